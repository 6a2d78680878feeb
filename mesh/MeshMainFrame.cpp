/*
 * Builds the main window with its menus, status bar, drawing view and dockable bars, and routes
 * their commands to the view or to callbacks that the application sets. The order in the
 * constructor matters: the view and the bars must exist before BindCommands, which uses their
 * pointers. Layout changes pass through UpdateDocking, which holds the view's repainting back
 * meanwhile. The element type lives in the settings, from which the edit bar's box is filled and
 * to which a choice in it is written back. The placement is restored at construction and saved
 * when the window is asked to close.
 */
#include "MeshMainFrame.h"

#include "EditBar.h"
#include "HelpViewer.h"
#include "KeyLocks.h"
#include "MeshCommands.h"
#include "MeshDialogs.h"
#include "MeshPictureIds.h"
#include "MeshPrintout.h"
#include "PageSetup.h"
#include "MeshProgramStrings.h"
#include "MeshSettings.h"
#include "MeshSplash.h"
#include "MeshText.h"
#include "ModalRun.h"
#include "QuarnomeshDoc.h"
#include "QuarnomeshView.h"
#include "Pictures.h"
#include "PreviewFrame.h"
#include "Registry.h"
#include "StatusGauge.h"
#include "WorkArea.h"

#include <wx/aui/auibar.h>
#include <wx/artprov.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/statusbr.h>
#include <wx/wupdlock.h>

namespace {

// One entry of a bar. For a separator the other fields are not read; otherwise a picture number
// other than 0 wins over art.
struct ToolDef {
    int command;  // 0: separator
    int picture;  // our own picture number, 0: the toolkit's art
    const char* art;
    const char* tip;
};

const ToolDef kButtonBar[] = {
    {wxID_NEW, 0, wxART_NEW, "Nuevo"},
    {wxID_OPEN, 0, wxART_FILE_OPEN, "Abrir"},
    {wxID_SAVE, 0, wxART_FILE_SAVE, "Guardar"},
    {0, 0, nullptr, nullptr},
    {wxID_PRINT, 0, wxART_PRINT, "Imprimir"},
    {wxID_PREVIEW, 0, wxART_FIND, "Presentación preliminar"},
    {0, 0, nullptr, nullptr},
    {ID_ZOOM, MPIC_BUTTON_ZOOM, nullptr, "Zoom"},
    {ID_RESTORE_ZOOM, MPIC_BUTTON_RESTORE_ZOOM, nullptr, "Restaurar Zoom"},
    {ID_REDRAW, MPIC_BUTTON_REDRAW, nullptr, "Redibujar"},
    {0, 0, nullptr, nullptr},
    {ID_AXES, MPIC_BUTTON_AXES, nullptr, "Ejes"},
    {ID_GRID, MPIC_BUTTON_GRID, nullptr, "Rejilla"},
    {ID_RULERS, MPIC_BUTTON_RULERS, nullptr, "Regla"},
    {0, 0, nullptr, nullptr},
    {wxID_HELP_CONTENTS, 0, wxART_HELP_BOOK, "Indice"},
    {wxID_HELP_CONTEXT, 0, wxART_HELP, "Ayuda"},
};

const ToolDef kToolsBar[] = {
    {ID_AUX_LINE, MPIC_BUTTON_LINE, nullptr, "Linea"},
    {0, 0, nullptr, nullptr},
    {ID_AUX_HORZ, MPIC_BUTTON_HORIZONTAL, nullptr, "Horizontal"},
    {ID_AUX_VERT, MPIC_BUTTON_VERTICAL, nullptr, "Vertical"},
    {0, 0, nullptr, nullptr},
    {ID_AUX_CIRCLE, MPIC_BUTTON_CIRCLE, nullptr, "Círculo"},
};

// Commands whose button can stay pressed; the update-UI handlers in BindCommands set the state.
// The range test depends on how the ids are numbered: a new command numbered between ID_AUX_HORZ
// and ID_AUX_CIRCLE becomes a check tool as well.
bool IsCheckTool(int command)
{
    return command == ID_ZOOM || command == ID_AXES || command == ID_GRID || command == ID_RULERS ||
           (command >= ID_AUX_HORZ && command <= ID_AUX_CIRCLE);
}

wxAuiToolBar* MakeBar(wxWindow* parent, int id, const ToolDef* tools, size_t count)
{
    auto* bar = new wxAuiToolBar(parent, id, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER);
    bar->SetToolBitmapSize(wxSize(18, 18));
    for (size_t i = 0; i < count; ++i) {
        const ToolDef& t = tools[i];
        if (!t.command) {
            bar->AddSeparator();
            continue;
        }
        // Entries with a picture number carry a null art, so the art provider must be asked only
        // for the others.
        const wxBitmap bitmap = t.picture ? LoadPicture(t.picture)
                                          : wxArtProvider::GetBitmap(t.art, wxART_TOOLBAR, wxSize(18, 18));
        const wxString tip = wxString::FromUTF8(t.tip);
        // One text serves as both label and tooltip. Without the check kind, the Check calls of
        // the update-UI handlers would not show on the button.
        bar->AddTool(t.command, tip, bitmap, tip, IsCheckTool(t.command) ? wxITEM_CHECK : wxITEM_NORMAL);
    }
    // The toolbar computes its layout in Realize, so this has to follow the last AddTool.
    bar->Realize();
    return bar;
}

// The registered settings, or a local object while none is registered, so that callers need no
// null test. What is written to the local object does not reach settings registered later.
CMeshSettings& Settings()
{
    static CMeshSettings defaults;
    CMeshSettings* s = GetMeshSettings();
    return s ? *s : defaults;
}

// Listed in the order of the element-type indices, because OnElementTypeBox passes the box's
// selection straight to ElementTypeName. Entry 3, for example, has to be the 8-node quadrilateral,
// since index 3 there is "QU8". A new type needs the same place in both lists.
const char* const kTypeNames[NUM_ELEMENT_TYPES] = {"Triángulo 3 nodos", "Triángulo 6 nodos",
                                                   "Cuadrilátero 4 nodos", "Cuadrilátero 8 nodos",
                                                   "Cuadrilátero 9 nodos"};

} // namespace

CMeshMainFrame::CMeshMainFrame(wxDocManager* manager)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, wxString::FromUTF8(MeshText(MSTR_TITLE)),
                       wxDefaultPosition, wxSize(1000, 720))
{
    // Dragged smaller, the docked bars would be laid out below their
    // height, their lists and buttons at a few pixels.
    SetMinSize(wxSize(300, 300));
    // The manager needs its window before the panes are added and laid out.
    auiManager.SetManagedWindow(this);
    CreateMenus();
    CreateStatusBar(6);
    // Panes 1 and 2, the cursor's coordinates, are an eighth of the screen
    // width each; a narrow window leaves the message pane its own width.
    KeepCoordinatePaneWidths(GetStatusBar());
    GetStatusBar()->SetStatusText(wxString::FromUTF8(MeshText(MSTR_HELP_PROMPT)), 0);
    // Refreshing the panes on idle shows a lock key's change without a timer of our own. Skip lets
    // other idle handlers run too, and an empty readKeyLocks shows a default CKeyLocks.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        event.Skip();
        if (wxStatusBar* bar = GetStatusBar())
            ShowKeyLocks(bar, readKeyLocks ? readKeyLocks() : CKeyLocks());
    });
    pView = new CQuarnomeshView(this);
    auiManager.AddPane(pView, wxAuiPaneInfo().Name("view").CenterPane());
    CreateBars();
    FillElementTypeBox();
    BindCommands();
    RestorePlacement();
    // AddPane only records a pane; this lays them all out, after any stored size has been applied
    // to the frame.
    UpdateDocking();
}

CMeshMainFrame::~CMeshMainFrame()
{
    // The manager hooks into the frame's event handling and has to let go while the frame still
    // exists.
    auiManager.UnInit();
    // The menus go with the frame; the recent-file list outlives it.
    if (GetDocumentManager() && GetMenuBar())
        GetDocumentManager()->FileHistoryRemoveMenu(GetMenuBar()->GetMenu(0));
    if (onDestroyed)
        onDestroyed();
}

// The text after a tab becomes the accelerator, so here Ctrl+A opens and Ctrl+G saves. New, open,
// save and exit have no binding in BindCommands: wxDocParentFrame and the document manager handle
// those standard ids.
void CMeshMainFrame::CreateMenus()
{
    auto* file = new wxMenu;
    file->Append(wxID_NEW, "&Nuevo\tCtrl+N");
    file->Append(wxID_OPEN, wxString::FromUTF8("&Abrir...\tCtrl+A"));
    file->Append(wxID_SAVE, "&Guardar\tCtrl+G");
    file->Append(wxID_SAVEAS, wxString::FromUTF8("Guardar &como..."));
    file->AppendSeparator();
    file->Append(wxID_PRINT, wxString::FromUTF8("Im&primir...\tCtrl+P"));
    file->Append(wxID_PREVIEW, wxString::FromUTF8("Presentación pre&liminar"));
    file->AppendSeparator();
    file->Append(wxID_EXIT, "&Salir");
    // Registers this menu for the recent files. The destructor takes menu 0 of the bar off the
    // list again, so the file menu must stay the first one appended to the bar.
    GetDocumentManager()->FileHistoryUseMenu(file);
    // Registering a menu does not fill it: files already in the history have to be added
    // separately.
    GetDocumentManager()->FileHistoryAddFilesToMenu(file);

    auto* edit = new wxMenu;
    edit->Append(ID_PROBLEM, "&Problema");
    edit->Append(ID_RENUMBER, wxString::FromUTF8("&Renumeración"));
    edit->Append(ID_UNITS, "Sistema de unidades");

    auto* view = new wxMenu;
    view->AppendCheckItem(ID_VIEW_EDITBAR, wxString::FromUTF8("Barra de e&dición"));
    view->AppendCheckItem(ID_VIEW_TOOLS, "Barra de &herramientas");
    view->AppendSeparator();
    view->AppendCheckItem(ID_ZOOM, "&Zoom");
    view->Append(ID_RESTORE_ZOOM, "&Restaurar Zoom");
    view->Append(ID_REDRAW, "Redib&ujar\tCtrl+R");
    view->AppendSeparator();
    view->AppendCheckItem(ID_AXES, "&Ejes");
    view->AppendCheckItem(ID_GRID, "Re&jilla");
    view->AppendCheckItem(ID_RULERS, "Re&gla");

    auto* tools = new wxMenu;
    // The ticks in this menu follow the view rather than the click: the update-UI handlers tick
    // the entry whose mode equals the view's nMode.
    tools->AppendCheckItem(ID_MODE_NODE, "&Nodo");
    tools->AppendCheckItem(ID_MODE_ELEMENT, "&Elemento");
    tools->AppendCheckItem(ID_MODE_ERASE, "&Borrador");
    tools->AppendSeparator();
    tools->AppendCheckItem(ID_MODE_POINT_LOAD, "&Puntual");
    tools->AppendCheckItem(ID_MODE_SIDE_LOAD, "&Repartida en lado");
    tools->AppendSeparator();
    tools->AppendCheckItem(ID_MODE_FIX_X, "Coaccionado &X");
    tools->AppendCheckItem(ID_MODE_FIX_XY, "&Coaccionado X-Y");
    tools->AppendCheckItem(ID_MODE_FIX_Y, "Coaccionado &Y");
    tools->AppendSeparator();
    tools->AppendCheckItem(ID_AUX_LINE, "&Linea");
    tools->AppendCheckItem(ID_AUX_HORZ, "&Horizontal");
    tools->AppendCheckItem(ID_AUX_VERT, "&Vertical");
    tools->AppendCheckItem(ID_AUX_CIRCLE, wxString::FromUTF8("&Círculo"));

    auto* library = new wxMenu;
    library->Append(ID_MATERIAL, "&Material\tCtrl+M");
    library->Append(ID_ELEMENT_TYPE, "&Elemento\tCtrl+E");

    auto* options = new wxMenu;
    options->Append(ID_DRAW_OPTIONS, "&Dibujo");
    options->Append(ID_COLORS, "&Colores");
    options->Append(ID_FONT, "&Fuente");
    options->Append(ID_FOLDERS, "C&arpetas");

    auto* help = new wxMenu;
    help->Append(wxID_HELP_CONTENTS, "&Indice");
    help->Append(wxID_ABOUT, "&Acerca de...");

    auto* bar = new wxMenuBar;
    bar->Append(file, "&Archivo");
    bar->Append(edit, wxString::FromUTF8("&Edición"));
    bar->Append(view, "&Ver");
    bar->Append(tools, "&Herramientas");
    bar->Append(library, "&Biblioteca");
    bar->Append(options, "&Opciones");
    bar->Append(help, "Ay&uda");
    SetMenuBar(bar);
}

void CMeshMainFrame::CreateBars()
{
    pButtonBar = MakeBar(this, ID_BUTTON_BAR, kButtonBar, std::size(kButtonBar));
    auiManager.AddPane(pButtonBar, wxAuiPaneInfo().Name("buttons").Caption(MeshText(MSTR_TOOLBAR)).ToolbarPane().Top().Row(0));
    pEditBar = new CEditBar(this);
    auiManager.AddPane(pEditBar, wxAuiPaneInfo().Name("edit").Caption(wxString::FromUTF8(MeshText(MSTR_EDITBAR)))
                                     .ToolbarPane().Top().Row(1));
    pToolsBar = MakeBar(this, ID_TOOLS_BAR, kToolsBar, std::size(kToolsBar));
    // Shares row 1 with the edit bar, in second place. This docked place lasts until OnShowFirst
    // floats the bar.
    auiManager.AddPane(pToolsBar, wxAuiPaneInfo().Name("tools").Caption(MeshText(MSTR_TOOLS)).ToolbarPane().Top().Row(1).Position(1));
    // Docking the bar on another side reaches it as a change of size. The check is put off with
    // CallAfter because it may lay the docks out again, which should not happen inside the layout
    // that sent this event.
    pEditBar->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        CallAfter([this] { UpdateEditBarLayout(); });
    });
}

void CMeshMainFrame::UpdateEditBarLayout()
{
    wxAuiPaneInfo& pane = auiManager.GetPane(pEditBar);
    if (!pane.IsOk())
        return;
    // The pane remembers its last docking side while it floats, so the direction counts only when
    // the bar is docked; a floating bar is laid out horizontally.
    const bool vertical = pane.IsDocked() && (pane.dock_direction == wxAUI_DOCK_LEFT || pane.dock_direction == wxAUI_DOCK_RIGHT);
    // This test also ends a cycle: the layout below resizes the bar, which queues this method once
    // more, and the second call finds nothing to change.
    if (vertical == pEditBar->IsVerticalLayout())
        return;
    pEditBar->SetVerticalLayout(vertical);
    // The pane keeps the best size it was given earlier, so it needs the new one before the docks
    // are laid out.
    pane.BestSize(pEditBar->GetBestSize());
    UpdateDocking();
}

void CMeshMainFrame::FillElementTypeBox()
{
    wxChoice* box = pEditBar->boxType;
    box->Clear();
    for (const char* name : kTypeNames)
        box->Append(wxString::FromUTF8(name));
    // When the box had to be refitted, the bar's best size is passed on to its pane, which would
    // otherwise keep the earlier one.
    if (pEditBar->FitBox(box)) {
        wxAuiPaneInfo& pane = auiManager.GetPane(pEditBar);
        if (pane.IsOk()) {
            pane.BestSize(pEditBar->GetBestSize());
            UpdateDocking();
        }
    }
    // A stored name that is not in the list gives -1 and leaves the box without a selection.
    // SetSelection sends no choice event, so filling the box does not run OnElementTypeBox.
    const int index = ElementTypeIndex(Settings().m_elementType);
    box->SetSelection(index >= 0 ? index : wxNOT_FOUND);
}

void CMeshMainFrame::OnElementTypeBox()
{
    const int sel = pEditBar->boxType->GetSelection();
    // With nothing selected (-1) the stored type stays as it is; the view is told in either case.
    if (sel >= 0 && sel < NUM_ELEMENT_TYPES)
        Settings().m_elementType = ElementTypeName(sel);
    pView->OnElementTypeChanged();
    // Gives the keyboard back to the drawing; otherwise the arrow keys would go on changing the
    // box.
    pView->SetFocus();
}

void CMeshMainFrame::OnElementTypeCommand()
{
    // The box is refilled from the settings, not from the dialog, so the dialog must have stored
    // its choice there when it returns wxID_OK. The view is told after a cancel too.
    CElementTypeDlg dlg(this);
    if (RunModal(dlg) == wxID_OK)
        FillElementTypeBox();
    pView->OnElementTypeChanged();
}

bool CMeshMainFrame::IsBarShown(wxWindow* bar)
{
    return auiManager.GetPane(bar).IsShown();
}

void CMeshMainFrame::ToggleBar(wxWindow* bar)
{
    wxAuiPaneInfo& pane = auiManager.GetPane(bar);
    // Show only sets a flag in the pane; the bar appears or goes when the docks are laid out.
    pane.Show(!pane.IsShown());
    UpdateDocking();
}

void CMeshMainFrame::UpdateTitle()
{
    wxString title = wxString::FromUTF8(MeshText(MSTR_TITLE));
    // A modified document called "puente" gives "puente* - " followed by the program's title. With
    // no current document the program's title stands alone.
    if (wxDocument* doc = GetDocumentManager()->GetCurrentDocument())
        title = doc->GetUserReadableName() + (doc->IsModified() ? "*" : "") + " - " + title;
    // Setting the title only when it differs spares the window manager needless updates.
    if (GetTitle() != title)
        SetTitle(title);
}

void CMeshMainFrame::ShowReadProgress(int percent)
{
    wxStatusBar* bar = GetStatusBar();
    if (!bar)
        return;
    // The pointer also marks that a reading is under way: the gauge is made once, then reused
    // until EndReadProgress clears the pointer.
    if (!pReadGauge)
        pReadGauge = ShowStatusGauge(*bar, 0, wxString::FromUTF8(MeshText(MSTR_READING)), wxID_ANY);
    SetStatusGauge(*pReadGauge, percent);
}

void CMeshMainFrame::EndReadProgress()
{
    // A reading that never reported progress has no gauge, and the status text is then left alone.
    if (!pReadGauge)
        return;
    pReadGauge->Destroy();
    // Cleared so that the next reading makes a gauge of its own instead of using the destroyed
    // one.
    pReadGauge = nullptr;
    if (wxStatusBar* bar = GetStatusBar())
        bar->SetStatusText(wxString::FromUTF8(MeshText(MSTR_HELP_PROMPT)), 0);
}

void CMeshMainFrame::RestorePlacement()
{
    const std::string key = CMeshSettings::SectionKey("Window");
    int found = 0;
    // The presence of "Left" stands for the whole set, because SavePlacement writes the four
    // values together. Without it the frame keeps the default size from the constructor.
    const int left = RegReadDword(key, "Left", &found);
    if (!found)
        return;
    const int top = RegReadDword(key, "Top"), width = RegReadDword(key, "Width"),
              height = RegReadDword(key, "Height");
    // Added in 64 bits, since stored values can exceed an int together: 2147483000 + 1000 is
    // already past its limit of 2147483647.
    const long long right = (long long)left + width, bottom = (long long)top + height;
    // A rectangle ending at or before the origin is ignored: a left of -1200 with a width of 1000
    // gives a right edge of -200. A left or top of exactly -1 is refused as well.
    if (left == -1 || top == -1 || right <= 0 || bottom <= 0)
        return;
    PlaceAtSavedRect(*this, SavedRectFromEdges(left, top, right, bottom));
}

// Stores width and height rather than the right and bottom edges; RestorePlacement adds them to
// the corner again.
void CMeshMainFrame::SavePlacement()
{
    const std::string key = CMeshSettings::SectionKey("Window");
    const wxRect r = GetRect();
    // The scope object covers the writes that follow it, so it has to stand before the first of
    // them and live to the end of the method.
    const CSettingsWriteScope once;
    RegWriteDword(key, "Left", r.x);
    RegWriteDword(key, "Top", r.y);
    RegWriteDword(key, "Width", r.width);
    RegWriteDword(key, "Height", r.height);
}

void CMeshMainFrame::UpdateDocking()
{
    // Freezes the view until this object is destroyed at the end of the method, after Update. It
    // must therefore be a named local, and pView must already exist.
    wxWindowUpdateLocker deferred(pView);
    auiManager.Update();
}

void CMeshMainFrame::OnShowFirst()
{
    // Each time the frame is shown a call is queued; the flag lets only the first one through, so
    // that a bar moved later is not floated again.
    if (!bFirstShow)
        return;
    bFirstShow = 0;
    const wxRect r = GetRect();
    wxAuiPaneInfo& pane = auiManager.GetPane(pToolsBar);
    // Three quarters across and one quarter down the frame: a frame of 1000 × 720 at (100, 50)
    // puts the bar at (850, 230).
    pane.Float().FloatingPosition(r.x + r.width * 3 / 4, r.y + r.height / 4);
    UpdateDocking();
}

void CMeshMainFrame::OnPrint()
{
    CMeshPrintout printout(pView);
    PrintWithRunSetup(this, printout);
}

void CMeshMainFrame::OnPrintPreview()
{
    wxAuiPaneInfo& pane = auiManager.GetPane(pEditBar);
    // Noted before the bar is hidden, because EndPreview decides from this flag whether to show it
    // again.
    pView->bEditBarWasVisible = pane.IsShown();
    if (pane.IsShown()) {
        // Hiding a docked bar gives its room to the view, whose client size is the picture size
        // that CMeshPrintout reports.
        pane.Hide();
        UpdateDocking();
    }
    // A wxPrintPreview takes one printout for the screen and another for printing from the
    // preview, and owns both; hence two heap objects.
    wxPrintPreview* preview = NewRunPreview(new CMeshPrintout(pView), new CMeshPrintout(pView));
    if (!preview) {
        // The toolkit could set up no page: no preview, and the bar comes back at once.
        EndPreview();
        return;
    }
    auto* frame = new CPreviewFrame(preview, this, wxString::FromUTF8("Presentación preliminar"));
    frame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
        // The bar comes back first; Skip then lets the preview frame's own close handling go on.
        EndPreview();
        e.Skip();
    });
    // A preview frame creates its canvas and control bar in Initialize, which has to come before
    // Show.
    frame->Initialize();
    frame->Show();
}

void CMeshMainFrame::EndPreview()
{
    if (pView->bEditBarWasVisible) {
        auiManager.GetPane(pEditBar).Show();
        UpdateDocking();
        // Clearing the flag makes a further call do nothing, so a bar that the user hides
        // afterwards is not brought back.
        pView->bEditBarWasVisible = 0;
    }
}

unsigned MeshHelpTopic(int windowId)
{
    constexpr unsigned kCommandBase = 0x10000;
    // Both ends of the range count. An id of 2771, if it lies within it, gives 65536 + 32771 =
    // 98307; ids outside take the main window's topic.
    if (windowId >= MeshCommandId(32768) && windowId <= MeshCommandId(33001))
        return kCommandBase + unsigned(windowId + 30000);
    return HelpTopicForTemplate(CMeshMainFrame::IDR_MAINFRAME);
}

void CMeshMainFrame::BindCommands()
{
    // The handlers hold the view's pointer itself. The view is a child of this frame and is not
    // replaced, so the pointer stays good while commands arrive.
    CQuarnomeshView* v = pView;
    // Binds by id alone. wxWidgets reports a tool click with the same event type as a menu choice,
    // so a menu item and a button sharing an id run the same handler.
    auto on = [this](int id, std::function<void()> f) {
        Bind(wxEVT_MENU, [f](wxCommandEvent&) { f(); }, id);
    };
    on(ID_ZOOM, [v] { v->OnZoom(); });
    on(ID_RESTORE_ZOOM, [v] { v->OnRestoreZoom(); });
    on(ID_REDRAW, [v] { v->OnRedraw(); });
    on(ID_AXES, [v] { v->OnToggleAxes(); });
    on(ID_GRID, [v] { v->OnToggleGrid(); });
    on(ID_RULERS, [v] { v->OnToggleRulers(); });
    const int modes[][2] = {{ID_MODE_ERASE, MODE_ERASE},         {ID_MODE_NODE, MODE_NODE},
                            {ID_MODE_ELEMENT, MODE_ELEMENT},     {ID_MODE_SIDE_LOAD, MODE_SIDE_LOAD},
                            {ID_MODE_POINT_LOAD, MODE_POINT_LOAD}, {ID_MODE_FIX_X, MODE_FIX_X},
                            {ID_MODE_FIX_XY, MODE_FIX_XY},       {ID_MODE_FIX_Y, MODE_FIX_Y},
                            {ID_AUX_CIRCLE, MODE_AUX_CIRCLE},    {ID_AUX_LINE, MODE_AUX_LINE},
                            {ID_AUX_HORZ, MODE_AUX_HORZ},        {ID_AUX_VERT, MODE_AUX_VERT}};
    for (const auto& m : modes) {
        // Copied out because the handlers run long after this local table is gone.
        const int mode = m[1];
        on(m[0], [v, mode] { v->SetModeCommand(mode); });
        Bind(wxEVT_UPDATE_UI, [v, mode](wxUpdateUIEvent& e) { e.Check(v->nMode == mode); }, m[0]);
    }
    // Zoom stands outside the table because its command runs OnZoom instead of SetModeCommand; its
    // tick still comes from nMode.
    Bind(wxEVT_UPDATE_UI, [v](wxUpdateUIEvent& e) { e.Check(v->nMode == MODE_ZOOM); }, ID_ZOOM);
    Bind(wxEVT_UPDATE_UI, [v](wxUpdateUIEvent& e) { e.Check(v->bAxes != 0); }, ID_AXES);
    Bind(wxEVT_UPDATE_UI, [v](wxUpdateUIEvent& e) { e.Check(v->bGrid != 0); }, ID_GRID);
    Bind(wxEVT_UPDATE_UI, [v](wxUpdateUIEvent& e) { e.Check(v->bRulers != 0); }, ID_RULERS);
    on(ID_PROBLEM, [v] { v->OnProblem(); });
    on(ID_MATERIAL, [v] { v->OnMaterial(); });
    on(ID_DRAW_OPTIONS, [v] { v->OnDrawingOptions(); });
    on(ID_COLORS, [v] { v->OnColors(); });
    on(ID_FONT, [v] { v->OnFont(); });
    on(ID_RENUMBER, [v] { v->OnRenumber(); });
    on(ID_UNITS, [v] { v->OnUnits(); });
    on(ID_ELEMENT_TYPE, [this] { OnElementTypeCommand(); });
    on(ID_VIEW_EDITBAR, [this] { ToggleBar(pEditBar); });
    on(ID_VIEW_TOOLS, [this] { ToggleBar(pToolsBar); });
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(IsBarShown(pEditBar)); }, ID_VIEW_EDITBAR);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(IsBarShown(pToolsBar)); }, ID_VIEW_TOOLS);
    on(ID_FOLDERS, [this] {
        // Tested when the command arrives, so the application can set the callback after the frame
        // is built.
        if (onFolders)
            onFolders();
    });
    on(wxID_ABOUT, [this] {
        if (onAbout)
            onAbout();
    });
    // The window clicked in the context help asks for its topic: a
    // command's own (0x10000 + its id), else the main window's.
    BindFrameHelp(*this, {wxID_HELP_CONTENTS, wxID_HELP, wxID_HELP_CONTEXT}, "Quarnomesh", MeshHelpTopic);
    pEditBar->boxType->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnElementTypeBox(); });
    pEditBar->boxMaterial->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
        pView->OnMaterialChanged(e.GetSelection());
        pView->SetFocus();
    });
    // The rectangle is saved on the close request, while the window still has it; Skip then lets
    // the normal closing continue.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
        SavePlacement();
        e.Skip();
    });
    Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
        e.Skip();
        // The event also comes when the frame is hidden, which must not use up the first show.
        if (e.IsShown())
            CallAfter([this] { OnShowFirst(); });
    });
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& e) {
        e.Skip();
        // The callback waits until the activation has been handled, so a dialog it might open does
        // not interrupt the change of focus.
        if (e.GetActive())
            CallAfter([this] {
                if (onActivated)
                    onActivated();
            });
    });
}
