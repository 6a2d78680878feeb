#include "MainFrm.h"

#include "AppSettings.h"
#include "HelpViewer.h"
#include "QuarnoApp.h"
#include "QuarnoDoc.h"
#include "QuarnoView.h"
#include "Registry.h"
#include "ShellStrings.h"
#include "SplashWnd.h"

#include <wx/artprov.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>

wxDEFINE_EVENT(wxEVT_FILE_CHANGED, wxCommandEvent);
wxIMPLEMENT_CLASS(CMainFrame, wxDocParentFrame);

namespace {

const char* const kPositionKey = "Software\\Ostrelka\\Quarnodel\\Position";

wxString U8(const std::string& s)
{
    return wxString::FromUTF8(s);
}

class CProblemDropTarget : public wxFileDropTarget {
public:
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override
    {
        CQuarnoApp* app = GetQuarnoApp();
        if (!app || files.empty())
            return false;
        // Opened after the drop has finished, so that the dragging program
        // is not kept waiting by the reading or its questions.
        const std::string path(files[0].utf8_str());
        app->CallAfter([app, path] { app->OpenDocumentFile(path); });
        return true;
    }
};

// Paints what changed now: a reading runs without returning to the event
// loop (which may not even run yet at start-up), and the progress bar must
// show all the same. Only window events are handled, never the user's input.
void ShowNow()
{
    if (!wxTheApp)
        return;
    wxEventLoopGuarantor loop;
    if (wxEventLoopBase* active = wxEventLoopBase::GetActive())
        active->YieldFor(wxEVT_CATEGORY_UI);
}

}  // namespace

CScreenRect PlaceSavedRect(const CScreenRect& saved, const CScreenRect& desktop)
{
    CScreenRect r;
    r.left = std::max(saved.left, desktop.left);
    r.top = std::max(saved.top, desktop.top);
    r.right = std::min(saved.right, desktop.right);
    r.bottom = std::min(saved.bottom, desktop.bottom);
    if (r.left >= r.right || r.top >= r.bottom)
        return desktop;
    return r;
}

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, "Quarnodel", wxDefaultPosition, wxSize(900, 640))
{
    SetMinSize(wxSize(300, 300));
    CreateMenus();
    CreateToolBarButtons();
    CreateStatusPanes();
    RestorePosition();
    CreateClient();

    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_ACTIVATE, &CMainFrame::OnActivate, this);
    Bind(wxEVT_START_SESSION, &CMainFrame::OnStartSession, this);
    Bind(wxEVT_FILE_CHANGED, &CMainFrame::OnFileChanged, this);
    Bind(wxEVT_MENU, &CMainFrame::OnViewFlowBar, this, ID_VIEW_FLOWBAR);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateViewFlowBar, this, ID_VIEW_FLOWBAR);
    Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
    // The help index opens the contents; F1 the main window's own topic
    // (resource 2).
    Bind(wxEVT_MENU, [](wxCommandEvent&) { ShowHelpTopic(0, "Quarnodel"); }, wxID_HELP_INDEX);
    Bind(wxEVT_MENU, [](wxCommandEvent&) { ShowHelpTopic(HelpTopicForTemplate(2), "Quarnodel"); },
         wxID_HELP);
    UpdateTitle();
}

CMainFrame::~CMainFrame()
{
    if (CQuarnoApp* app = GetQuarnoApp())
        if (app->GetMainFrame() == this)
            app->ForgetMainFrame();
}

void CMainFrame::CreateMenus()
{
    auto* file = new wxMenu;
    file->Append(ID_FILE_NEW_PROBLEM, U8("&Nuevo\tCtrl+N"));
    file->Append(wxID_OPEN, U8("&Abrir...\tCtrl+A"));
    file->Append(wxID_SAVEAS, U8("Gu&ardar como..."));
    file->AppendSeparator();
    file->Append(wxID_PRINT, U8("&Imprimir...\tCtrl+P"));
    file->Append(wxID_PREVIEW, U8("Presentación preli&minar"));
    file->Append(wxID_PRINT_SETUP, U8("Con&figurar impresora..."));
    file->AppendSeparator();
    file->Append(wxID_EXIT, U8("&Salir"));
    if (wxFileHistory* history = GetDocumentManager()->GetFileHistory()) {
        history->UseMenu(file);
        history->AddFilesToMenu(file);
    }

    auto* view = new wxMenu;
    view->AppendCheckItem(ID_VIEW_FLOWBAR, U8("Barra de &flujo"));

    auto* fonts = new wxMenu;
    fonts->Append(ID_FONT_ELEMENTS, U8("&Elementos"));
    fonts->Append(ID_FONT_NODES, U8("&Nodos"));
    auto* options = new wxMenu;
    options->Append(ID_USER, U8("&Usuario"));
    options->Append(ID_NEW_SESSION, U8("&Nueva sesión"));
    options->AppendSeparator();
    options->Append(ID_CONFIGURATION, U8("&Configuración"));
    options->AppendSubMenu(fonts, U8("&Fuentes"));

    auto* help = new wxMenu;
    help->Append(wxID_HELP_INDEX, U8("&Índice"));
    help->Append(wxID_HELP, U8("A&yuda\tF1"));
    help->AppendSeparator();
    help->Append(wxID_ABOUT, U8("&Acerca de Quarnodel..."));

    auto* bar = new wxMenuBar;
    bar->Append(file, U8("&Archivo"));
    bar->Append(view, U8("&Ver"));
    bar->Append(options, U8("&Opciones"));
    bar->Append(help, U8("A&yuda"));
    SetMenuBar(bar);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
}

void CMainFrame::CreateToolBarButtons()
{
    wxToolBar* bar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);
    const wxSize size(18, 18);
    auto art = [&](const wxArtID& id) { return wxArtProvider::GetBitmap(id, wxART_TOOLBAR, size); };
    bar->AddTool(ID_FILE_NEW_PROBLEM, U8("Nuevo"), art(wxART_NEW), U8("Nuevo"));
    bar->AddTool(wxID_OPEN, U8("Abrir"), art(wxART_FILE_OPEN), U8("Abrir"));
    bar->AddTool(wxID_SAVEAS, U8("Guardar como"), art(wxART_FILE_SAVE_AS), U8("Guardar como"));
    bar->AddSeparator();
    bar->AddTool(wxID_PRINT, U8("Imprimir"), art(wxART_PRINT), U8("Imprimir"));
    bar->AddTool(wxID_PREVIEW, U8("Presentación preliminar"), art(wxART_FIND),
                 U8("Presentación preliminar"));
    bar->AddSeparator();
    bar->AddTool(wxID_HELP_INDEX, U8("Índice ayuda"), art(wxART_HELP_BOOK), U8("Índice ayuda"));
    bar->AddTool(wxID_HELP, U8("Ayuda"), art(wxART_HELP), U8("Ayuda"));
    bar->Realize();
    bar->SetName(U8(ShellText(STR_TOOLBAR_TITLE)));
}

void CMainFrame::CreateStatusPanes()
{
    wxStatusBar* bar = CreateStatusBar(6);
    // Panes 1 and 2 are half of a plain pane, a quarter of the screen width.
    const int half = std::max(60, wxSystemSettings::GetMetric(wxSYS_SCREEN_X) / 8);
    wxClientDC dc(bar);
    dc.SetFont(bar->GetFont());
    const int lock = dc.GetTextExtent("SCRL").GetWidth() + 12;
    const int widths[6] = {-1, half, half, lock, lock, lock};
    const int styles[6] = {wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL};
    bar->SetStatusWidths(6, widths);
    bar->SetStatusStyles(6, styles);
    SetStatusText(U8(ShellText(STR_HELP_PROMPT)), PANE_PROMPT);
}

void CMainFrame::CreateClient()
{
    wndSplitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxSP_3D | wxSP_LIVE_UPDATE);
    pMeshCanvas = new CQuarnoCanvas(wndSplitter);
    wndSplitterRight = new wxSplitterWindow(wndSplitter, wxID_ANY, wxDefaultPosition,
                                            wxDefaultSize, wxSP_3D | wxSP_LIVE_UPDATE);
    // The band-profile and step-text panes come with the computation flow.
    pProfilePane = new wxPanel(wndSplitterRight);
    pInfoPane = new wxPanel(wndSplitterRight);
    const wxSize client = GetClientSize();
    // A square mesh view as high as the client area; the band profile as high
    // as the right column is wide.
    wndSplitter->SetMinimumPaneSize(20);
    wndSplitterRight->SetMinimumPaneSize(20);
    wndSplitterRight->SplitHorizontally(pProfilePane, pInfoPane,
                                        std::max(20, client.GetWidth() - client.GetHeight()));
    wndSplitter->SplitVertically(pMeshCanvas, wndSplitterRight, std::max(20, client.GetHeight()));
}

void CMainFrame::ShowSplashIfEnabled()
{
    CSplashWnd::ShowSplash(this);
}

void CMainFrame::AcceptDroppedFiles()
{
    SetDropTarget(new CProblemDropTarget);
}

void CMainFrame::UpdateTitle()
{
    wxString docTitle = U8(ShellText(STR_UNTITLED));
    if (CQuarnoApp* app = GetQuarnoApp())
        if (CQuarnoDoc* doc = app->GetActiveDocument())
            docTitle = doc->GetTitle();
    SetTitle(docTitle + " - Quarnodel");
}

// ---- Position -------------------------------------------------------------------

void CMainFrame::RestorePosition()
{
    int found = 0;
    const int left = RegReadDword(kPositionKey, "Left", &found);
    const int top = found ? RegReadDword(kPositionKey, "Top", &found) : -1;
    const int right = found ? RegReadDword(kPositionKey, "Right", &found) : -1;
    const int bottom = found ? RegReadDword(kPositionKey, "Bottom", &found) : -1;
    if (!found || left == -1 || top == -1 || right <= 0 || bottom <= 0)
        return;
    const wxRect desk = wxDisplay(0u).GetGeometry();
    const CScreenRect placed = PlaceSavedRect(
        {left, top, right, bottom}, {desk.x, desk.y, desk.x + desk.width, desk.y + desk.height});
    SetSize(placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top);
}

void CMainFrame::SavePosition()
{
    const wxRect r = GetRect();
    RegWriteDword(kPositionKey, "Left", r.x);
    RegWriteDword(kPositionKey, "Top", r.y);
    RegWriteDword(kPositionKey, "Right", r.x + r.width);
    RegWriteDword(kPositionKey, "Bottom", r.y + r.height);
}

// ---- Status bar -----------------------------------------------------------------

void CMainFrame::SetPromptText(CNumString text)
{
    if (bProgress)
        return;
    SetStatusText(U8(text.GetText()), PANE_PROMPT);
    if (wxStatusBar* bar = GetStatusBar())
        bar->Update();
}

int CMainFrame::BeginProgress()
{
    bProgress = 1;
    wxStatusBar* bar = GetStatusBar();
    if (!bar)
        return 1;
    wxRect r;
    bar->GetFieldRect(PANE_PROMPT, r);
    const wxString reading = U8(ShellText(STR_READING));
    wxClientDC dc(bar);
    dc.SetFont(bar->GetFont());
    const int textWidth = dc.GetTextExtent(reading).GetWidth() + 8;
    r.x += textWidth;
    r.width = std::max(10, r.width - textWidth);
    SetStatusText(reading, PANE_PROMPT);
    delete pProgress;
    pProgress = new wxGauge(bar, ID_PROGRESS, 100, r.GetPosition(), r.GetSize());
    pProgress->SetValue(0);
    bar->Update();
    ShowNow();
    return 1;
}

void CMainFrame::SetProgress(int position)
{
    const int value = std::clamp(position, 0, 100);
    if (pProgress && pProgress->GetValue() != value) {
        pProgress->SetValue(value);
        ShowNow();
    }
}

int CMainFrame::EndProgress()
{
    bProgress = 0;
    if (pProgress) {
        pProgress->Destroy();
        pProgress = nullptr;
    }
    if (GetStatusBar())
        SetStatusText(U8(ShellText(STR_HELP_PROMPT)), PANE_PROMPT);
    return 1;
}

void CMainFrame::SetFlowComboSel(int)
{
    // No flow bar yet: nothing to select.
}

int CMainFrame::GetFlowComboSel() const
{
    return -1;
}

// ---- Handlers -------------------------------------------------------------------

void CMainFrame::OnClose(wxCloseEvent& event)
{
    SavePosition();
    CQuarnoApp* app = GetQuarnoApp();
    if (app && !app->SaveAllModified() && event.CanVeto()) {
        event.Veto();
        return;
    }
    // Every document agreed to close: the document manager must not ask again.
    for (wxDocument* doc : GetDocumentManager()->GetDocumentsVector())
        doc->Modify(false);
    if (CSplashWnd* splash = CSplashWnd::GetSplashWnd())
        splash->Destroy();
    Destroy();
}

void CMainFrame::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (!event.GetActive())
        return;
    if (CQuarnoApp* app = GetQuarnoApp())
        app->CheckDocumentFiles();
}

void CMainFrame::OnStartSession(wxCommandEvent&)
{
    if (CQuarnoApp* app = GetQuarnoApp())
        app->StartSession();
}

void CMainFrame::OnFileChanged(wxCommandEvent&)
{
    if (CQuarnoApp* app = GetQuarnoApp())
        if (CQuarnoDoc* doc = app->GetActiveDocument()) {
            doc->OnFileChanged();
            UpdateTitle();
        }
}

void CMainFrame::OnViewFlowBar(wxCommandEvent&)
{
    bFlowBarShown = !bFlowBarShown;
}

void CMainFrame::OnUpdateViewFlowBar(wxUpdateUIEvent& event)
{
    const CAppSettings* settings = GetAppSettings();
    if (settings && settings->nMode == MODE_EXERCISE) {
        event.Enable(false);
        return;
    }
    event.Enable(true);
    event.Check(bFlowBarShown);
}

void CMainFrame::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    wxStatusBar* bar = GetStatusBar();
    if (!bar)
        return;
    const wxString caps = wxGetKeyState(WXK_CAPITAL) ? "MAY" : "";
    const wxString num = wxGetKeyState(WXK_NUMLOCK) ? "NUM" : "";
    if (bar->GetStatusText(PANE_CAPS) != caps)
        bar->SetStatusText(caps, PANE_CAPS);
    if (bar->GetStatusText(PANE_NUM) != num)
        bar->SetStatusText(num, PANE_NUM);
}
