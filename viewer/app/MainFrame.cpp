/*
 * Builds the main window and sends its commands to the view, the application, the panels or the
 * drawing application. The constructor creates the bars, the view and the panels before it binds
 * the handlers that use them. A press on the button bar runs no command itself: it leaves its
 * index pending and signals a left press to the drawing application. The drop-down menus of the
 * tool bar are filled at each opening, together with the table aDropItems that OnDropCommand reads
 * back. The plain functions at the end find the frame through GetViewFrame.
 */
#include "MainFrame.h"
#include "ViewerStringIds.h"

#include "ButtonBar.h"
#include "Contours.h"
#include "FrameHooks.h"
#include "HelpViewer.h"
#include "KeyLocks.h"
#include "MenuTables.h"
#include "Modelo.h"
#include "PartialYield.h"
#include "Pictures.h"
#include "QuarnoviewApp.h"
#include "QuarnoviewDoc.h"
#include "QuarnoviewView.h"
#include "ViewCommands.h"
#include "ViewerPictureIds.h"
#include "ViewerUtil.h"
#include "Widgets.h"
#include "drawlib_wx.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

namespace {

wxString U8(const char* text)
{
    return wxString::FromUTF8(text);
}

}  // namespace

// Null without an application object or while the application has no frame, so callers test the
// result before using it.
CMainFrame* GetViewFrame()
{
    CQuarnoviewApp* app = GetViewApp();
    return app ? app->GetMainFrame() : nullptr;
}

CMainFrame::CMainFrame(CQuarnoviewDoc* document)
    : wxFrame(nullptr, wxID_ANY, U8("Quarnodel PostProceso"), wxDefaultPosition, wxSize(1100, 780)),
      pDocument(document)
{
    // The first show waits for nothing: when the window manager is asked
    // for its decoration sizes before the first show, GTK maps the frame at
    // a few pixels wide and the tool bar is laid out at a negative width.
    // The frame is shown at the size given here and its decorations are
    // learnt from the first configure instead.
    m_deferShow = false;
    SetMinSize(wxSize(400, 300));
    MakeMenus();
    MakeToolBar();
    wxStatusBar* bar = CreateStatusBar(4);
    SetLockPaneWidths(bar, {-1});
    // Needs the status bar created above; the empty text puts the standing help prompt in the
    // first field.
    SetStatusMessage(std::string());
    // The lock keys can change while another window has the keyboard, so their state is read at
    // idle time instead of from key events. Skip lets the toolkit's own idle work go on. Without a
    // reader the panes show a default CKeyLocks.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        event.Skip();
        if (wxStatusBar* status = GetStatusBar())
            ShowKeyLocks(status, readKeyLocks ? readKeyLocks() : CKeyLocks());
    });

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    // The view is created before PanelsCreate, which anchors each panel to GetView(). In the sizer
    // the view has proportion 1 and takes the width that is left; the button bar has 0 and keeps
    // its own.
    pView = new CQuarnoviewView(this);
    pButtonBar = new CButtonBar(this);
    sizer->Add(pView, 1, wxEXPAND);
    sizer->Add(pButtonBar, 0, wxEXPAND);
    SetSizer(sizer);
    PanelsCreate(*this);

    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_TOOL_DROPDOWN, &CMainFrame::OnDropDown, this);
    // One range covers both blocks of drop-down ids, from the first isoarea to the last isoline.
    // It relies on the isoarea block lying below the isoline block, as does the comparison in
    // OnDropCommand.
    Bind(wxEVT_MENU, &CMainFrame::OnDropCommand, this, ID_DROP_ISOAREAS,
         ID_DROP_ISOLINES + ID_DROP_COUNT - 1);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { PressBarButton(e.GetId() - ID_BAR_FIRST); },
         ID_BAR_FIRST, ID_BAR_LAST);
    // "Postproceso" has nothing to work on until a model is read: greyed.
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
        // The button is known by its label, because the same button carries different texts as
        // menus change. If the menu's text is changed, this one must follow. The other branch
        // enables explicitly: a button greyed as "Postproceso" would otherwise stay grey when it
        // is given another label.
        wxButton* button = pButtonBar->GetButton(e.GetId() - ID_BAR_FIRST);
        if (button && button->GetLabel() == U8("Postproceso"))
            e.Enable(modelo && !modelo->file_name.empty());
        else
            e.Enable(true);
    }, ID_BAR_FIRST, ID_BAR_FIRST + CButtonBar::BUTTONS - 1);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowButtonBar(!pButtonBar->IsShown()); }, ID_VIEW_BUTTONBAR);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(pButtonBar->IsShown()); }, ID_VIEW_BUTTONBAR);
    // The toolkit's standard id for large icons serves here as the command that shows or hides the
    // tool bar. The size event makes the frame work out its client area again, so that the view
    // takes or gives up the bar's height.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (GetToolBar())
            GetToolBar()->Show(!GetToolBar()->IsShown());
        Layout();
        SendSizeEvent();
    }, wxID_VIEW_LARGEICONS);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(GetToolBar() && GetToolBar()->IsShown()); },
         wxID_VIEW_LARGEICONS);
    // Likewise the standard id for small icons shows or hides the status bar.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        GetStatusBar()->Show(!GetStatusBar()->IsShown());
        SendSizeEvent();
    }, wxID_VIEW_SMALLICONS);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(GetStatusBar()->IsShown()); },
         wxID_VIEW_SMALLICONS);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ValuesPanelToggle(*this); SetFocus(); }, ID_VIEW_VALUES);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { ValuesPanelUpdate(*this, e); }, ID_VIEW_VALUES);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { MaterialsPanelToggle(*this); SetFocus(); }, ID_VIEW_MATERIALS);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { MaterialsPanelUpdate(*this, e); }, ID_VIEW_MATERIALS);
    Bind(wxEVT_MENU, [](wxCommandEvent&) {
        // The information window and the "Postproceso" menu beside it: the
        // menu loop already running is shown again, none is started on top.
        toggle_info();
        request_postproceso();
    }, ID_VIEW_INFO);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(InfoPanelVisible(*this)); }, ID_VIEW_INFO);
    // The windows of the post-processor have no help topics of their own:
    // the context help gives the main window's.
    BindFrameHelp(*this, {wxID_HELP_CONTENTS, wxID_HELP, ID_HELP_CONTEXT}, get_string(STR_PROGRAM_TITLE),
                  [](int) { return HelpTopicForTemplate(IDR_MAINFRAME); });
    // The application's commands.
    Bind(wxEVT_MENU, [](wxCommandEvent&) { GetViewApp()->OnFileOpen(); }, wxID_OPEN);
    Bind(wxEVT_MENU, [](wxCommandEvent&) { GetViewApp()->OnAppAbout(); }, wxID_ABOUT);
    Bind(wxEVT_MENU, [](wxCommandEvent&) { GetViewApp()->OnFolders(); }, ID_OPT_FOLDERS);
    // Leaving by the menu raises the same close event as the close box, so OnClose handles both.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
    // The ids are consecutive, so the difference is the 0-based place in the recent file list:
    // wxID_FILE3 gives 2.
    Bind(wxEVT_MENU, [](wxCommandEvent& e) { GetViewApp()->OnRecentFile(e.GetId() - wxID_FILE1); },
         wxID_FILE1, wxID_FILE9);
    // Mouse events do not travel from a child window to its parent, so a handler bound to the
    // frame would not see clicks on the bars. The frame may lack a bar, hence the null test.
    for (wxWindow* bar : {static_cast<wxWindow*>(GetToolBar()), static_cast<wxWindow*>(GetStatusBar()),
                          static_cast<wxWindow*>(pButtonBar)})
        if (bar)
            bar->Bind(wxEVT_RIGHT_DOWN, &CMainFrame::OnBarsMenu, this);
    // Bound after the frame's own handlers: the toolkit tries the latest binding first, so where
    // the view binds an id already bound above, the view's handler is the one tried first.
    pView->BindCommands(*this);
    Layout();
}

CMainFrame::~CMainFrame()
{
    // The close request that OnClose may have queued captures this frame and must not run once the
    // frame is gone.
    ForgetAsk(this);
}

void CMainFrame::MakeMenus()
{
    // Ownership passes upwards: each menu belongs to the menu bar once appended, and the menu bar
    // to the frame after SetMenuBar, so nothing here is deleted by hand. The text after "\t" is
    // also the accelerator, so changing it changes the key.
    auto* bar = new wxMenuBar;
    pFileMenu = new wxMenu;
    pFileMenu->Append(wxID_OPEN, U8("&Abrir...\tCtrl+O"));
    pFileMenu->AppendSeparator();
    pFileMenu->Append(wxID_PRINT, U8("Im&primir...\tCtrl+P"));
    pFileMenu->Append(ID_FILE_PAGE_SETUP, U8("Preparar Pá&gina"));
    pFileMenu->Append(wxID_PREVIEW, U8("Presentación pre&liminar"));
    pFileMenu->Append(wxID_PRINT_SETUP, U8("Configu&rar impresora..."));
    pFileMenu->AppendSeparator();
    pFileMenu->Append(ID_FILE_SEND, U8("En&viar"));
    pFileMenu->AppendSeparator();
    pFileMenu->Append(wxID_EXIT, U8("&Salir"));
    bar->Append(pFileMenu, U8("&Archivo"));

    auto* view = new wxMenu;
    view->AppendCheckItem(wxID_VIEW_LARGEICONS, U8("Barra de &herramientas"));
    view->AppendCheckItem(ID_VIEW_BUTTONBAR, U8("Barra de &botones"));
    view->AppendCheckItem(wxID_VIEW_SMALLICONS, U8("Lineas de e&stado"));
    view->AppendSeparator();
    view->AppendCheckItem(ID_VIEW_VALUES, U8("Valores &numericos"));
    view->AppendCheckItem(ID_VIEW_INFO, U8("&Información"));
    view->AppendCheckItem(ID_VIEW_MATERIALS, U8("&Materiales"));
    view->AppendSeparator();
    view->Append(ID_VIEW_ZOOM, U8("&Zoom"));
    view->Append(ID_VIEW_HOME, U8("Escala &original"));
    view->Append(ID_VIEW_PREVIOUS, U8("Escala &anterior"));
    bar->Append(view, U8("&Ver"));

    auto* post = new wxMenu;
    post->Append(ID_POST_GEOMETRY, U8("&Geometría"));
    post->Append(ID_POST_LABELS, U8("&Etiquetas"));
    post->AppendSeparator();
    post->AppendCheckItem(ID_POST_DEFORMED, U8("&Deformada"));
    post->AppendCheckItem(ID_POST_DEFORMED_ORIGINAL, U8("Deformada + &original"));
    post->AppendSeparator();
    post->Append(ID_POST_VECTORS, U8("&Vectores\tCtrl+V"));
    post->Append(ID_POST_ISOLINES, U8("Iso&lineas\tCtrl+L"));
    post->Append(ID_POST_ISOAREAS, U8("Iso&areas\tCtrl+F"));
    post->AppendSeparator();
    post->Append(ID_POST_POSTSCRIPT, U8("&Postscript"));
    bar->Append(post, U8("&Postproceso"));

    auto* options = new wxMenu;
    options->Append(ID_OPT_ADD_RESULTS, U8("&Añadir resultados"));
    options->Append(ID_OPT_LOAD_CASE, U8("&Selección estado de carga"));
    options->AppendSeparator();
    options->Append(ID_OPT_PREFERENCES, U8("&Preferencias"));
    options->Append(ID_OPT_COLOR, U8("&Color"));
    options->Append(ID_OPT_FONT, U8("&Fuente"));
    options->AppendSeparator();
    options->Append(ID_OPT_FOLDERS, U8("Car&petas"));
    bar->Append(options, U8("&Opciones"));

    auto* help = new wxMenu;
    help->Append(wxID_HELP_CONTENTS, U8("&Indice"));
    help->Append(ID_HELP_USING, U8("&Uso de la ayuda"));
    help->AppendSeparator();
    help->Append(wxID_ABOUT, U8("&Acerca de..."));
    bar->Append(help, U8("Ay&uda"));
    SetMenuBar(bar);
}

void CMainFrame::MakeToolBar()
{
    pToolBar = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL);
    pToolBar->SetToolBitmapSize(wxSize(18, 18));
    pToolBar->SetName(wxString::FromUTF8("Stándard"));
    // 18 x 18 pictures: ours for the post-processor's own commands, the
    // toolkit's for the standard ones (open, print, preview, help).
    auto own = [this](int id, int picture, const char* tip, wxItemKind kind = wxITEM_NORMAL) {
        pToolBar->AddTool(id, wxString(), LoadPicture(picture), U8(tip), kind);
    };
    auto stock = [this](int id, const char* tip, const wxArtID& art) {
        pToolBar->AddTool(id, wxString(), wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(18, 18)), U8(tip));
    };
    stock(wxID_OPEN, "Abrir", wxART_FILE_OPEN);
    pToolBar->AddSeparator();
    stock(wxID_PRINT, "Imprimir", wxART_PRINT);
    stock(wxID_PREVIEW, "Presentación preliminar", wxART_FIND);
    pToolBar->AddSeparator();
    own(ID_VIEW_ZOOM, VPIC_BUTTON_ZOOM, "Zoom");
    own(ID_VIEW_HOME, VPIC_BUTTON_ORIGINAL_SCALE, "Escala original");
    pToolBar->AddSeparator();
    own(ID_POST_GEOMETRY, VPIC_BUTTON_GEOMETRY, "Geometría");
    own(ID_POST_LABELS, VPIC_BUTTON_LABELS, "Etiquetas");
    pToolBar->AddSeparator();
    own(ID_POST_DEFORMED, VPIC_BUTTON_DEFORMED, "Deformada", wxITEM_CHECK);
    own(ID_POST_DEFORMED_ORIGINAL, VPIC_BUTTON_DEFORMED_ORIGINAL, "Deformada + original", wxITEM_CHECK);
    pToolBar->AddSeparator();
    own(ID_POST_VECTORS, VPIC_BUTTON_VECTORS, "Vectores");
    // A drop-down tool has two parts: its face sends the plain command id, like the menu item,
    // while its arrow sends wxEVT_TOOL_DROPDOWN, which OnDropDown answers with a list of results
    // and components.
    own(ID_POST_ISOLINES, VPIC_BUTTON_ISOLINES, "Isolineas", wxITEM_DROPDOWN);
    own(ID_POST_ISOAREAS, VPIC_BUTTON_ISOAREAS, "Isoareas", wxITEM_DROPDOWN);
    pToolBar->AddSeparator();
    stock(wxID_HELP_CONTENTS, "Ayuda", wxART_HELP);
    stock(ID_HELP_CONTEXT, "Ayuda sobre...", wxART_QUESTION);
    pToolBar->AddSeparator();
    // One line always: a long result name is cut with an ellipsis rather
    // than wrapped under the tools.
    pResultLabel = new wxStaticText(pToolBar, ID_RESULT_LABEL, wxString(), wxDefaultPosition,
                                    wxSize(280, -1),
                                    wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    pResultLabel->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    pToolBar->AddControl(pResultLabel);
    // Tools and controls added before this call are laid out by it; one added later needs another
    // Realize.
    pToolBar->Realize();
}

void CMainFrame::SetStatusMessage(const std::string& text)
{
    if (!GetStatusBar())
        return;
    // Before the window system has given the bar its size (a file read
    // while the window is being mapped) its field has no room: a passing
    // text is not written, and no empty rectangle is redrawn.
    wxRect field;
    // Only a rectangle that was obtained and has no area stops the text. If the bar cannot give a
    // rectangle, the text is written all the same.
    if (GetStatusBar()->GetFieldRect(0, field) && (field.width <= 0 || field.height <= 0))
        return;
    // An empty text means "nothing to report" and brings the help prompt back, so callers clear a
    // message by passing an empty string.
    SetStatusText(wxString::FromUTF8(text.empty() ? get_string(STR_HELP_PROMPT) : text), 0);
}

void CMainFrame::SetResultLabel(const std::string& text)
{
    if (pResultLabel)
        pResultLabel->SetLabel(wxString::FromUTF8(text));
}

std::string CMainFrame::GetResultLabel() const
{
    return pResultLabel ? std::string(pResultLabel->GetLabel().utf8_str()) : std::string();
}

int CMainFrame::SetPrompt(const std::string& text)
{
    strPrompt = text;
    return text.empty() ? 0 : 1;
}

// Asks with the prompt last given to SetPrompt, and returns 1 after OK or 0 after a cancel. The
// old answer is cleared before the dialog opens, so a cancel cannot leave the previous value to be
// read by GetAnswer. An empty text confirmed with OK still returns 1.
int CMainFrame::AskValue()
{
    strAnswer.clear();
    std::string answer;
    if (!RunValueDialog(*this, strPrompt, answer))
        return 0;
    strAnswer = answer;
    return 1;
}

void CMainFrame::PressBarButton(int index)
{
    if (index < 0 || index > ID_BAR_LAST - ID_BAR_FIRST)
        return;
    // The index must be in place before the press is signalled, since the press itself does not
    // say which button it came from. The focus then goes to the view, so that keys such as Esc
    // reach the running menu.
    set_pending_button(index);
    mswin_leftdown();
    if (pView)
        pView->SetFocus();
}

void CMainFrame::ShowButtonBar(bool show)
{
    pButtonBar->Show(show);
    Layout();
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    if (IsInputHeldBack()) {
        // The close box pressed while a drawing pumps the window events:
        // whether to leave is asked once the drawing waits for the user.
        if (event.CanVeto())
            event.Veto();
        // The deferred Close() comes through this handler again, so the test is repeated: if
        // another drawing is then holding input back, the request is queued once more.
        AskWhenAnswerable(this, [this] { Close(); });
        return;
    }
    CQuarnoviewApp* app = GetViewApp();
    // The process ends in the application's exit, whatever the depth of the
    // drawing application; the window itself is never destroyed here.
    if (event.CanVeto())
        event.Veto();
    // The event has been vetoed where possible, so whether the program ends is settled in this
    // call and not by the toolkit.
    if (app)
        app->CloseMainWindow();
}

// Fills the menu with one submenu for each result and one item for each component. The counter n
// runs on across submenus, so that item base + n always matches aDropItems[n]. With results 0 and
// 1 of three and two components, the second result's first component has n = 3 and the entry
// {name, 1, 0}. Without a current step both menu and table stay empty.
void CMainFrame::FillDropMenu(wxMenu& menu, int base)
{
    aDropItems.clear();
    const Paso* step = current_step();
    if (!step)
        return;
    // The results of the step's nodal menu, less its "Atrás".
    const MenuModel& nodal = step->result_menus[RESULTS_NODAL];
    int n = 0;
    for (const MenuItem& item : nodal.items) {
        if (item.action != MENU_RESULT)
            continue;
        const int i = item.index;
        // The index comes from the menu's data and not from the results list, so it is checked
        // before it is used; an item that points outside the list is left out.
        if (i < 0 || i >= static_cast<int>(step->results.size()))
            continue;
        const Resultado& r = *step->results[static_cast<std::size_t>(i)];
        // A copy, because one leading space is taken off for display while the result keeps its
        // name.
        std::string name = r.name;
        if (!name.empty() && name[0] == ' ')
            name.erase(0, 1);
        auto* sub = new wxMenu;
        for (int k = 0; k < static_cast<int>(r.components.size()); ++k) {
            const std::string& component = r.components[static_cast<std::size_t>(k)].name;
            // Items past the command range are shown but do nothing.
            sub->Append(base + n, wxString::FromUTF8(component));
            aDropItems.push_back({component, i, k});
            ++n;
        }
        menu.AppendSubMenu(sub, wxString::FromUTF8(name));
    }
}

void CMainFrame::OnDropDown(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (id != ID_POST_ISOAREAS && id != ID_POST_ISOLINES) {
        event.Skip();
        return;
    }
    // The menu can live on the stack because PopupMenu returns only after the menu has been
    // dismissed. The submenus belong to it and go with it.
    wxMenu menu;
    FillDropMenu(menu, id == ID_POST_ISOAREAS ? ID_DROP_ISOAREAS : ID_DROP_ISOLINES);
    // No step, or a step without nodal results, gives no items, and an empty popup is not opened.
    if (menu.GetMenuItemCount() == 0)
        return;
    // Under the pointer, which is on the button's arrow.
    PopupMenu(&menu);
}

void CMainFrame::OnDropCommand(wxCommandEvent& event)
{
    const int id = event.GetId();
    const bool areas = id < ID_DROP_ISOLINES;
    // The base is taken off according to the block: ID_DROP_ISOLINES + 4 gives n = 4, the same
    // entry as ID_DROP_ISOAREAS + 4. Both menus are filled in the same order, so one table serves
    // both.
    const int n = id - (areas ? ID_DROP_ISOAREAS : ID_DROP_ISOLINES);
    if (n < 0 || n >= static_cast<int>(aDropItems.size()))
        return;
    // Copied, not referenced: a drawing pumps window events, and a drop-down opened meanwhile
    // clears and refills the table.
    const DropItem item = aDropItems[static_cast<std::size_t>(n)];
    if (areas)
        draw_isoareas(item.result, item.component);
    else
        draw_isolines(item.result, item.component);
}

// The items carry the same ids as those of the View menu, so the frame's handlers already bound
// run them and set their ticks.
void CMainFrame::OnBarsMenu(wxMouseEvent& event)
{
    wxMenu menu;
    menu.AppendCheckItem(wxID_VIEW_LARGEICONS, U8("Barra de &herramientas"));
    menu.AppendCheckItem(ID_VIEW_BUTTONBAR, U8("&Barra de botones"));
    menu.AppendCheckItem(wxID_VIEW_SMALLICONS, U8("Linea de e&stado"));
    wxWindow* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    // The click is given relative to the bar, but PopupMenu expects the frame's coordinates, so
    // the point goes through screen coordinates. Without a source window the position is used as
    // it stands.
    const wxPoint at = source ? ScreenToClient(source->ClientToScreen(event.GetPosition())) : event.GetPosition();
    PopupMenu(&menu, at);
}

// ---- Plain functions ------------------------------------------------------------

void set_status_text(const std::string& text)
{
    if (CMainFrame* frame = GetViewFrame())
        frame->SetStatusMessage(text);
}

void send_open_command()
{
    if (CMainFrame* frame = GetViewFrame()) {
        wxCommandEvent open(wxEVT_MENU, wxID_OPEN);
        // Processed at once and not queued: the open command has finished when this function
        // returns.
        frame->GetEventHandler()->ProcessEvent(open);
    }
}

int ask_value()
{
    CMainFrame* frame = GetViewFrame();
    // Without a frame the result is 0, which callers cannot tell from a cancelled dialog.
    return frame ? frame->AskValue() : 0;
}

