#include "MainFrm.h"

#include "AppSettings.h"
#include "FileNames.h"
#include "FlowBar.h"
#include "FlowDiagramDlg.h"
#include "HelpViewer.h"
#include "InfoView.h"
#include "MenuKeyText.h"
#include "OuterRect.h"
#include "PartialYield.h"
#include "PerfilView.h"
#include "Pictures.h"
#include "QuarnoApp.h"
#include "QuarnoDoc.h"
#include "QuarnoView.h"
#include "Registry.h"
#include "ShellStrings.h"
#include "SplashWnd.h"
#include "StatusGauge.h"
#include "WorkArea.h"

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/aui/floatpane.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/dnd.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

wxDEFINE_EVENT(wxEVT_FILE_CHANGED, wxCommandEvent);
wxIMPLEMENT_CLASS(CMainFrame, wxDocParentFrame);

namespace {

const char* const kPositionKey = "Software\\Ostrelka\\Quarnodel\\Position";
const char* const kBarsKey = "Software\\Ostrelka\\Quarnodel\\Bars";

// Names the session start among the asks that wait for a command's end.
const char kSessionStart = 0;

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
        const std::string path = FileSystemName(files[0]);
        app->CallAfter([app, path] { app->OpenDocumentFile(path); });
        return true;
    }
};

}  // namespace

wxAuiFloatingFrame* CBarDockManager::CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane)
{
    if (layOutForFloating)
        layOutForFloating(GetPane(pane.window));
    return CDockManager::CreateFloatingFrame(parent, pane);
}

bool CBarDockManager::PullBarsIntoDocks()
{
    // A bar that does not fit after the bars before it in its row goes, with
    // the bars after it, to a new row of its own just below (beside, on the
    // left or the right), where every button shows. Found first, then
    // carried out from the last row up, so that the rows made below a row
    // do not shift the rows still to be split.
    struct Wrap {
        int direction, layer, row;
        std::vector<wxAuiPaneInfo*> panes;  // the bars that go to the new row
    };
    std::vector<Wrap> wraps;
    bool moved = false;
    for (size_t i = 0; i < m_docks.GetCount(); ++i) {
        wxAuiDockInfo& dock = m_docks.Item(i);
        const int room = dock.IsHorizontal() ? dock.rect.width : dock.rect.height;
        if (!dock.toolbar || !dock.fixed || room <= 0)
            continue;
        // The lengths the manager packs the bars with, borders included.
        wxArrayInt positions, lengths;
        GetPanePositionsAndSizes(dock, positions, lengths);
        int end = 0;  // where the bars before this one end
        for (size_t j = 0; j < dock.panes.GetCount(); ++j) {
            wxAuiPaneInfo& pane = *dock.panes.Item(j);
            if (j > 0 && end + lengths[j] > room) {
                Wrap wrap{dock.dock_direction, dock.dock_layer, dock.dock_row, {}};
                for (size_t k = j; k < dock.panes.GetCount(); ++k)
                    wrap.panes.push_back(dock.panes.Item(k));
                wraps.push_back(wrap);
                break;
            }
            const int at = std::clamp(positions[j], end, std::max(end, room - lengths[j]));
            if (at != pane.dock_pos) {
                pane.Position(at);
                moved = true;
            }
            end = at + lengths[j];
        }
    }
    std::sort(wraps.begin(), wraps.end(), [](const Wrap& a, const Wrap& b) { return a.row > b.row; });
    for (const Wrap& wrap : wraps) {
        for (size_t i = 0; i < m_panes.GetCount(); ++i) {
            wxAuiPaneInfo& pane = m_panes.Item(i);
            if (pane.IsDocked() && pane.dock_direction == wrap.direction && pane.dock_layer == wrap.layer &&
                pane.dock_row > wrap.row)
                ++pane.dock_row;
        }
        // Packed from the start of the new row, in their order.
        int order = 0;
        for (wxAuiPaneInfo* pane : wrap.panes)
            pane->Row(wrap.row + 1).Position(order++);
        moved = true;
    }
    return moved;
}

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, "Quarnodel", wxDefaultPosition, wxSize(900, 640))
{
    SetMinSize(wxSize(300, 300));
    auiManager.layOutForFloating = [this](wxAuiPaneInfo& pane) { LayOutForFloating(pane); };
    auiManager.SetManagedWindow(this);
    CreateMenus();
    CreateToolBarButtons();
    CreateStatusPanes();
    RestorePosition();
    CreateFlowBar();
    CreateClient();
    RestoreBarLayout();

    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_ACTIVATE, &CMainFrame::OnActivate, this);
    Bind(wxEVT_START_SESSION, &CMainFrame::OnStartSession, this);
    Bind(wxEVT_FILE_CHANGED, &CMainFrame::OnFileChanged, this);
    Bind(wxEVT_MENU, &CMainFrame::OnViewFlowBar, this, ID_VIEW_FLOWBAR);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateViewFlowBar, this, ID_VIEW_FLOWBAR);
    Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        CallAfter(&CMainFrame::KeepDockedBarsInFrame);
    });

    UpdateTitle();
}

CMainFrame::~CMainFrame()
{
    ForgetAsk(this);
    ForgetAsk(&kSessionStart);
    auiManager.UnInit();
    // The menus go with the frame; the recent-file list outlives it.
    if (wxDocManager* manager = GetDocumentManager())
        if (wxMenuBar* bar = GetMenuBar())
            manager->FileHistoryRemoveMenu(bar->GetMenu(0));
    if (CQuarnoApp* app = GetQuarnoApp())
        if (app->GetMainFrame() == this)
            app->ForgetMainFrame();
}

void CMainFrame::CreateMenus()
{
    auto* file = new wxMenu;
    file->Append(ID_FILE_NEW_PROBLEM, U8("&Nuevo\tCtrl+N"));
    file->Append(wxID_OPEN, U8("&Abrir...\tCtrl+A"));
    file->Append(wxID_SAVEAS, U8("Gu&ardar como...\tCtrl+G"));
    file->Append(ID_POSTPROCESS, U8("&PostProceso\tCtrl+End"));
    file->AppendSeparator();
    file->Append(wxID_PRINT, U8("&Imprimir...\tCtrl+P"));
    file->Append(wxID_PREVIEW, U8("Presentación preli&minar"));
    file->Append(wxID_PRINT_SETUP, U8("Con&figurar impresora..."));
    file->AppendSeparator();
    file->Append(ID_FILE_SEND, U8("En&viar"));
    file->AppendSeparator();
    file->Append(wxID_EXIT, U8("&Salir"));

    auto* view = new wxMenu;
    view->AppendCheckItem(ID_ZOOM, U8("&Zoom"));
    view->Append(ID_RESTORE_ZOOM, U8("&Restaurar zoom"));
    view->AppendSeparator();
    view->AppendCheckItem(ID_VIEW_FLOWBAR, U8("Barra de &flujo"));

    auto* control = new wxMenu;
    control->AppendCheckItem(ID_STEP_STIFFNESS, U8("Matriz &rigidez elemental\tCtrl+K"));
    control->AppendCheckItem(ID_STEP_LOADS, U8("&Vector cargas elemental\tCtrl+F"));
    control->AppendCheckItem(ID_STEP_BOUNDARY, U8("&Condiciones de contorno\tCtrl+C"));
    control->Append(ID_STEP_SOLVE, U8("Resolución &sistema\tCtrl+S"));
    control->AppendCheckItem(ID_STEP_STRAINS, U8("&Deformaciones\tCtrl+D"));
    control->AppendCheckItem(ID_STEP_STRESSES, U8("&Tensiones\tCtrl+T"));
    control->AppendCheckItem(ID_STEP_REACTIONS, U8("Re&acciones\tCtrl+R"));
    control->AppendSeparator();
    control->Append(ID_DISPLACEMENTS, U8("D&esplazamientos"));
    control->AppendSeparator();
    // The keys are the numeric keypad's minus and plus, taken by the
    // frame's accelerator table; the menu shows them as "-" and "+".
    ShowMenuKeyText(control->Append(ID_STEP_BACK, U8("&Anterior")), 0x2d);
    ShowMenuKeyText(control->Append(ID_STEP_FORWARD, U8("&Siguiente")), 0x2b);
    // The help commands with F1 and Shift+F1. The windows of the main frame
    // have no help topics of their own: the context help gives the main
    // window's.
    BindFrameHelp(*this, {wxID_HELP_INDEX, wxID_HELP, wxID_HELP_CONTEXT}, "Quarnodel",
                  [](int) { return HelpTopicForTemplate(IDR_MAINFRAME); },
                  {{wxACCEL_NORMAL, WXK_NUMPAD_SUBTRACT, ID_STEP_BACK}, {wxACCEL_NORMAL, WXK_NUMPAD_ADD, ID_STEP_FORWARD}});
    control->Append(ID_THEORY, U8("&Teoría"));
    control->Append(ID_FLOW_DIAGRAM, U8("&Diagrama"));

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
    bar->Append(control, U8("&Control"));
    bar->Append(options, U8("&Opciones"));
    bar->Append(help, U8("A&yuda"));
    SetMenuBar(bar);
    if (wxDocManager* manager = GetDocumentManager()) {
        manager->FileHistoryUseMenu(file);
        manager->FileHistoryAddFilesToMenu(file);
    }
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
}

void CMainFrame::CreateToolBarButtons()
{
    wxAuiToolBar* bar = wndToolBar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                      wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER);
    bar->SetToolBitmapSize(wxSize(18, 18));
    const wxSize size(18, 18);
    auto art = [&](const wxArtID& id) { return wxArtProvider::GetBitmap(id, wxART_TOOLBAR, size); };
    RegisterFlowPictures();
    auto step = [&](int n) {
        wxImage image = LoadPicture(CFlowDiagramDlg::pictureIds[n - 1]).ConvertToImage();
        return wxBitmap(image.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH));
    };
    auto tool = [&](int id, const char* tip, const wxBitmap& bitmap, wxItemKind kind = wxITEM_NORMAL) {
        bar->AddTool(id, U8(tip), bitmap, U8(tip), kind);
    };
    tool(ID_FILE_NEW_PROBLEM, "Nuevo", art(wxART_NEW));
    tool(wxID_OPEN, "Abrir", art(wxART_FILE_OPEN));
    tool(wxID_SAVEAS, "Guardar como", art(wxART_FILE_SAVE_AS));
    bar->AddSeparator();
    tool(wxID_PRINT, "Imprimir", art(wxART_PRINT));
    tool(wxID_PREVIEW, "Presentación preliminar", art(wxART_FIND));
    bar->AddSeparator();
    tool(ID_ZOOM, "Zoom", art(wxART_PLUS), wxITEM_CHECK);
    tool(ID_RESTORE_ZOOM, "Restaurar zoom", art(wxART_UNDO));
    bar->AddSeparator();
    tool(ID_STEP_STIFFNESS, "Matriz rigidez", step(1), wxITEM_CHECK);
    tool(ID_STEP_LOADS, "Vector de cargas", step(2), wxITEM_CHECK);
    bar->AddSeparator();
    tool(ID_STEP_BOUNDARY, "Contorno", step(3), wxITEM_CHECK);
    tool(ID_STEP_SOLVE, "Resolución", step(4));
    bar->AddSeparator();
    tool(ID_STEP_STRAINS, "Deformaciones", step(5), wxITEM_CHECK);
    tool(ID_STEP_STRESSES, "Tensiones", step(6), wxITEM_CHECK);
    tool(ID_STEP_REACTIONS, "Reacciones", step(7), wxITEM_CHECK);
    bar->AddSeparator();
    tool(ID_POSTPROCESS, "Postproceso", art(wxART_EXECUTABLE_FILE));
    bar->AddSeparator();
    tool(wxID_HELP_INDEX, "Índice ayuda", art(wxART_HELP_BOOK));
    tool(wxID_HELP_CONTEXT, "Ayuda", art(wxART_HELP));
    bar->Realize();
    bar->SetName(U8(ShellText(STR_TOOLBAR_TITLE)));
    // No command shows the tool bar again: floating, it has no close box.
    auiManager.AddPane(bar, wxAuiPaneInfo().Name("toolbar").Caption(bar->GetName()).ToolbarPane().Top().Row(0)
                                .CloseButton(false));
    bar->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        CallAfter(&CMainFrame::KeepDockedBarsInFrame);
    });
}

void CMainFrame::CreateFlowBar()
{
    wndFlowBar = new CFlowBar;
    if (!wndFlowBar->Create(this))
        return;
    auiManager.AddPane(wndFlowBar, wxAuiPaneInfo().Name("flowbar").Caption(wndFlowBar->GetName())
                                       .ToolbarPane().Top().Row(1));
    // A move to another side resizes the bar; its arrangement follows once
    // the docking has settled.
    wndFlowBar->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        CallAfter(&CMainFrame::UpdateFlowBarLayout);
    });
}

void CMainFrame::UpdateFlowBarLayout()
{
    if (!wndFlowBar)
        return;
    wxAuiPaneInfo& pane = auiManager.GetPane(wndFlowBar);
    if (!pane.IsOk())
        return;
    int mode = CFlowBar::LM_COMMIT;
    if (!pane.IsDocked())
        mode |= CFlowBar::LM_HORZ;
    else if (pane.dock_direction == wxAUI_DOCK_LEFT || pane.dock_direction == wxAUI_DOCK_RIGHT)
        mode |= CFlowBar::LM_VERTDOCK;
    else
        mode |= CFlowBar::LM_HORZDOCK;
    const int wasHidden = wndFlowBar->bComboHidden;
    const wxSize size = wndFlowBar->CalcDynamicLayout(-1, mode);
    if (wasHidden == wndFlowBar->bComboHidden && pane.best_size == size)
        return;
    pane.BestSize(size);
    auiManager.Update();
}

namespace {

// The tool bar's arrangement is the toolkit's own business (it stands the
// bar on end on the left or the right), reached here through a class that
// names it.
struct ToolBarArrangement : wxAuiToolBar {
    using wxAuiToolBar::SetOrientation;
};
void (wxAuiToolBar::*const LayOut)(int) = &ToolBarArrangement::SetOrientation;

}  // namespace

void CMainFrame::LayOutForFloating(wxAuiPaneInfo& pane)
{
    // Floating, a bar lies horizontally whichever side it came from (on end
    // it would run off a small screen), in a window made for that
    // arrangement: the size of an earlier window, or of the dock it left,
    // is not kept.
    wxSize size;
    if (wndFlowBar && pane.window == wndFlowBar) {
        size = wndFlowBar->CalcDynamicLayout(-1, CFlowBar::LM_HORZ | CFlowBar::LM_COMMIT);
    } else if (wndToolBar && pane.window == wndToolBar) {
        (wndToolBar->*LayOut)(wxHORIZONTAL);
        wndToolBar->Realize();
        size = wndToolBar->GetHintSize(wxAUI_DOCK_TOP);
    } else {
        return;
    }
    pane.BestSize(size).FloatingSize(wxDefaultSize);
}

void CMainFrame::KeepDockedBarsInFrame()
{
    // Called after every size change of the window or a bar: it changes the
    // layout only when a bar can come further inside, so that the sizes the
    // update gives do not bring it back for ever.
    // A row split in two may need splitting again: each pass leaves one bar
    // fewer in some row, so there are never more passes than bars.
    const size_t bars = auiManager.GetAllPanes().GetCount();
    for (size_t pass = 0; pass < bars && auiManager.PullBarsIntoDocks(); ++pass)
        auiManager.Update();
}

bool CMainFrame::IsFlowBarShown() const
{
    // The manager's lookup is not const, the pane is only read.
    auto& manager = const_cast<CBarDockManager&>(auiManager);
    return wndFlowBar && manager.GetPane(wndFlowBar).IsShown();
}

void CMainFrame::CreateStatusPanes()
{
    wxStatusBar* bar = CreateStatusBar(6);
    // Panes 1 and 2 are half of a plain pane, a quarter of the screen width.
    KeepCoordinatePaneWidths(bar);
    const int styles[6] = {wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL};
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
    pProfilePane = new CPerfilPane(wndSplitterRight);
    pInfoPane = new CInfoPane(wndSplitterRight);
    // Each pane keeps some room in a small window: the mesh and the right
    // column a usable width, the band profile and the step text a few lines.
    wndSplitter->SetMinimumPaneSize(MIN_PANE_WIDTH);
    wndSplitterRight->SetMinimumPaneSize(MIN_PANE_HEIGHT);

    auiManager.AddPane(wndSplitter, wxAuiPaneInfo().Name("panes").CenterPane());
    // The panes get their sizes before anything is drawn in them: a square
    // mesh view as high as the client area, the band profile as high as the
    // right column is wide.
    auiManager.Update();
    const wxSize client = wndSplitter->GetSize();
    const int width = std::max<int>(2 * MIN_PANE_WIDTH + 20, client.GetWidth());
    const int height = std::max<int>(2 * MIN_PANE_HEIGHT + 20, client.GetHeight());
    const int meshWidth = std::clamp<int>(height, MIN_PANE_WIDTH, width - MIN_PANE_WIDTH);
    const int profileHeight = std::clamp<int>(width - meshWidth, MIN_PANE_HEIGHT, height - MIN_PANE_HEIGHT);
    wndSplitterRight->SplitHorizontally(pProfilePane, pInfoPane, profileHeight);
    wndSplitter->SplitVertically(pMeshCanvas, wndSplitterRight, meshWidth);
    // A new window size keeps the sashes where they stand as fractions of
    // the width and of the right column's height: each splitter shares out
    // the change of its size by that fraction as it takes the new size, so
    // that every pane gets its final size, and is drawn, once.
    for (wxSplitterWindow* splitter : {wndSplitter, wndSplitterRight}) {
        splitter->Bind(wxEVT_SIZE, [splitter, last = 0](wxSizeEvent& e) mutable {
            e.Skip();
            const bool vertical = splitter->GetSplitMode() == wxSPLIT_VERTICAL;
            const wxSize size = splitter->GetClientSize();
            if (last > 0)
                splitter->SetSashGravity(std::clamp(double(splitter->GetSashPosition()) / last, 0.0, 1.0));
            last = vertical ? size.x : size.y;
        });
    }
}

void CMainFrame::ShowSplashIfEnabled()
{
    CSplashWnd::ShowSplash(this, [] {
        const CAppSettings* settings = GetAppSettings();
        return settings && settings->bSessionStarted;
    });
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
    PlaceAtSavedRect(*this, SavedRectFromEdges(left, top, right, bottom));
}

void CMainFrame::RestoreBarLayout()
{
    const std::string layout = RegReadString(kBarsKey, "Layout");
    if (!layout.empty() && auiManager.LoadPerspective(wxString::FromUTF8(layout), false)) {
        // The captions are the program's, whatever the saved text says; the
        // tool bar always shows (no command could show it again).
        auiManager.GetPane(wndToolBar).Caption(wndToolBar->GetName()).CloseButton(false).Show();
        auiManager.GetPane(wndFlowBar).Caption(wndFlowBar->GetName());
    }
    auiManager.Update();
    UpdateFlowBarLayout();
    KeepDockedBarsInFrame();
}

void CMainFrame::SaveBarLayout()
{
    RegWriteString(kBarsKey, "Layout", std::string(auiManager.SavePerspective().utf8_str()));
}

void CMainFrame::SavePosition()
{
    const wxRect r = OuterRect(*this);
    const CSettingsWriteScope once;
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

void CMainFrame::DoGiveHelp(const wxString& help, bool show)
{
    if (show && help.empty())
        return;
    wxDocParentFrame::DoGiveHelp(help, show);
}

int CMainFrame::BeginProgress()
{
    bProgress = 1;
    wxStatusBar* bar = GetStatusBar();
    if (!bar)
        return 1;
    delete pProgress;
    pProgress = ShowStatusGauge(*bar, PANE_PROMPT, U8(ShellText(STR_READING)), ID_PROGRESS);
    return 1;
}

void CMainFrame::SetProgress(int position)
{
    if (pProgress)
        SetStatusGauge(*pProgress, position);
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

void CMainFrame::SetFlowComboSel(int index)
{
    wxChoice* combo = wndFlowBar ? wndFlowBar->wndStepCombo : nullptr;
    if (!combo)
        return;
    const int count = int(combo->GetCount());
    combo->SetSelection(index >= 0 && index < count ? index : wxNOT_FOUND);
}

int CMainFrame::GetFlowComboSel() const
{
    wxChoice* combo = wndFlowBar ? wndFlowBar->wndStepCombo : nullptr;
    if (!combo)
        return -1;
    const int sel = combo->GetSelection();
    return sel == wxNOT_FOUND ? -1 : sel;
}

// ---- Handlers -------------------------------------------------------------------

void CMainFrame::OnClose(wxCloseEvent& event)
{
    if (IsInputHeldBack() && event.CanVeto()) {
        // The close box pressed while a command waits or reads: whether to
        // leave the example is asked once the command is over.
        event.Veto();
        AskWhenAnswerable(this, [this] { Close(); });
        return;
    }
    SavePosition();
    SaveBarLayout();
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
    // The splash may go (its timer) while a command holds the input back:
    // the welcome dialog waits until it can be answered.
    AskWhenAnswerable(&kSessionStart, [] {
        if (CQuarnoApp* app = GetQuarnoApp())
            app->StartSession();
    });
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
    if (!wndFlowBar)
        return;
    const bool show = !IsFlowBarShown();
    auiManager.GetPane(wndFlowBar).Show(show);
    auiManager.Update();
}

void CMainFrame::OnUpdateViewFlowBar(wxUpdateUIEvent& event)
{
    const CAppSettings* settings = GetAppSettings();
    if (settings && settings->nMode == MODE_EXERCISE) {
        event.Enable(false);
        return;
    }
    event.Enable(true);
    event.Check(IsFlowBarShown());
}

void CMainFrame::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    wxStatusBar* bar = GetStatusBar();
    if (!bar)
        return;
    ShowKeyLocks(bar, readKeyLocks ? readKeyLocks() : CKeyLocks());
}
