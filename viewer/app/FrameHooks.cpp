// The panels and dialogs as the frame, the view, the application and the
// drawing code reach them.
#include "FrameHooks.h"

#include "Contours.h"
#include "FolderDlg.h"
#include "GeometryDlg.h"
#include "InfoPanel.h"
#include "LabelsDlg.h"
#include "LoadCaseDlg.h"
#include "MainFrame.h"
#include "MaterialsPanel.h"
#include "MenuTables.h"
#include "ModalRun.h"
#include "Modelo.h"
#include "OptionsDlg.h"
#include "PageSetupDlg.h"
#include "Panels.h"
#include "PostScriptDlg.h"
#include "QuarnoviewApp.h"
#include "QuarnoviewView.h"
#include "ResultDlg.h"
#include "UserPrompt.h"
#include "ValueDlg.h"
#include "ValuesPanel.h"

namespace {

CValuesPanel* Values()
{
    CMainFrame* frame = GetViewFrame();
    return frame ? frame->pValuesPanel : nullptr;
}

CMaterialsPanel* Materials()
{
    CMainFrame* frame = GetViewFrame();
    return frame ? frame->pMaterialsPanel : nullptr;
}

CInfoPanel* Info()
{
    CMainFrame* frame = GetViewFrame();
    return frame ? frame->pInfoPanel : nullptr;
}

// A panel comes up without the keyboard: the window manager would give it
// to a window that it maps, and the keys (Alt and a letter for the menus,
// Esc for the running command) would no longer reach the main window.
void ShowPanel(CPanelWindow& panel)
{
    panel.ShowWithoutActivating();
}

// Set while the frame waits for the keyboard to come back to it: a panel
// shown just as the frame has given the keyboard up for a moment (to a
// dialog that has just closed) is where the window manager may send it
// back, the panel being the window mapped last beside the dialog.
bool g_focusBack = false;

// The program's window that is shown and has the keyboard, or null (none
// has it, as while a dialog that has just closed gives it back).
wxTopLevelWindow* ActiveWindow()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* top = dynamic_cast<wxTopLevelWindow*>(w); top && top->IsShown() && top->IsActive())
            return top;
    return nullptr;
}

// The frame takes the focus back from a panel just shown: keys go on
// reaching the view and its menus. Only from a panel: a window in front
// that is no panel keeps the keyboard (the print preview, whose picture is
// drawn again as it opens; a dialog asking for a value), where the toolkit
// would make the frame the active window again. onlyWhileActive: only
// while the frame has the keyboard, for a panel that was already up (a
// redraw asks for it again): elsewhere the user has clicked a panel, maybe
// while the picture was still being drawn, and a panel the user clicks
// keeps the keyboard (the focus given to the view of an inactive frame
// makes the toolkit ask the window manager for the frame).
void FocusBack(bool onlyWhileActive = false)
{
    CMainFrame* frame = GetViewFrame();
    if (!frame)
        return;
    wxTopLevelWindow* active = ActiveWindow();
    if (active && active != frame && !dynamic_cast<CPanelWindow*>(active))
        return;
    if (onlyWhileActive && !frame->IsActive())
        return;
    if (frame->GetView())
        frame->GetView()->SetFocus();
    else
        frame->SetFocus();
    if (!frame->IsActive())
        g_focusBack = true;
}

// "Valores numericos" and "Materiales" of the View menu: a panel that is
// visible and shows something goes away and is no longer wanted; otherwise
// it comes and is wanted.
template <class Panel> void TogglePanel(Panel* panel, int& want)
{
    if (!panel)
        return;
    if (panel->IsShown() && panel->bShown) {
        panel->Hide();
        want = 0;
    } else {
        ShowPanel(*panel);
        want = 1;
    }
    FocusBack();
}

// The command is there while the panel shows something, ticked while it is
// visible.
template <class Panel> void UpdatePanel(const Panel* panel, wxUpdateUIEvent& event)
{
    event.Enable(panel && panel->bShown);
    event.Check(panel && panel->IsShown());
}

// What the picture asks of a panel: show marks it as showing something; the
// window follows only while the user wants the panel.
template <class Panel> void ShowWanted(Panel* panel, int want, int show)
{
    panel->bShown = show;
    const bool justShown = want && show && !panel->IsShown();
    if (justShown)
        ShowPanel(*panel);
    else if (want && !show && panel->IsShown())
        panel->Hide();
    if (show)
        FocusBack(!justShown);
}

} // namespace

// ---- Panels ---------------------------------------------------------------------

void PanelsCreate(CMainFrame& frame)
{
    frame.pValuesPanel = new CValuesPanel(&frame);
    frame.pInfoPanel = new CInfoPanel(&frame);
    frame.pMaterialsPanel = new CMaterialsPanel(&frame);
    CMainFrame* f = &frame;
    for (CPanelWindow* panel : std::initializer_list<CPanelWindow*>{
             frame.pValuesPanel, frame.pInfoPanel, frame.pMaterialsPanel}) {
        panel->SetAnchor(frame.GetView());
        // The keyboard handed to a panel before the frame had it back goes
        // to the frame (on GTK a request to the window manager to activate
        // it); a panel that the user clicks later keeps it.
        panel->Bind(wxEVT_ACTIVATE, [f](wxActivateEvent& e) {
            e.Skip();
            if (e.GetActive() && g_focusBack)
                f->Raise();
        });
    }
    frame.Bind(wxEVT_ACTIVATE, [](wxActivateEvent& e) {
        e.Skip();
        if (e.GetActive())
            g_focusBack = false;
    });
    frame.pValuesPanel->SetClosed([f] {
        f->bWantValues = 0;
        f->pValuesPanel->Hide();
    });
    frame.pMaterialsPanel->SetClosed([f] {
        f->bWantMaterials = 0;
        f->pMaterialsPanel->Hide();
    });
    // Closing the information panel hides it and brings the Postproceso
    // menu back: the loop that runs is shown again, none is started on top
    // of it however often the panel is closed.
    frame.pInfoPanel->SetClosed([f] {
        if (modelo && modelo->show_info)
            toggle_info();
        else
            f->pInfoPanel->Hide();
        request_postproceso();
        FocusBack();
    });
}

void PanelsAfterRedraw(CMainFrame&, int result_shown)
{
    values_panel_keep_title(result_shown == 1 || result_shown == 2 || result_shown == 3);
    values_panel_show(result_shown == 2 || result_shown == 3);
    materials_show(result_shown == 0);
    if (modelo && modelo->show_info)
        info_refresh();
}

void ValuesPanelTexts(CMainFrame&, int result, const std::string& result_name,
                      const std::string& component_name, float min, float max, int flag)
{
    legend_texts(result, result_name, component_name, min, max, flag);
}

void ValuesPanelLegend(CMainFrame& frame, const Legend& legend)
{
    if (frame.pValuesPanel)
        frame.pValuesPanel->DrawLegend(legend);
}

void MaterialsPanelFill(CMainFrame& frame, const std::vector<int>& materials)
{
    if (frame.pMaterialsPanel)
        frame.pMaterialsPanel->DrawMaterials(materials);
}

void InfoPanelShow(CMainFrame& frame, const std::vector<std::string>* lines)
{
    if (lines && frame.pInfoPanel)
        frame.pInfoPanel->SetLines(*lines);
    info_show(lines != nullptr);
}

void InfoPanelRefill(CMainFrame& frame, const std::vector<std::string>& lines)
{
    if (frame.pInfoPanel)
        frame.pInfoPanel->SetLines(lines);
}

bool InfoPanelVisible(CMainFrame& frame)
{
    return frame.pInfoPanel && frame.pInfoPanel->IsShown();
}

void ValuesPanelToggle(CMainFrame& frame)
{
    TogglePanel(frame.pValuesPanel, frame.bWantValues);
}

void ValuesPanelUpdate(CMainFrame& frame, wxUpdateUIEvent& event)
{
    UpdatePanel(frame.pValuesPanel, event);
}

void MaterialsPanelToggle(CMainFrame& frame)
{
    TogglePanel(frame.pMaterialsPanel, frame.bWantMaterials);
}

void MaterialsPanelUpdate(CMainFrame& frame, wxUpdateUIEvent& event)
{
    UpdatePanel(frame.pMaterialsPanel, event);
}

void PanelsPreview(CMainFrame& frame, bool entering)
{
    CValuesPanel* panel = frame.pValuesPanel;
    if (!panel)
        return;
    if (entering) {
        frame.bValuesBeforePreview = panel->IsShown() && panel->bShown;
        panel->Hide();
        frame.bWantValues = 0;
    } else if (frame.bValuesBeforePreview) {
        ShowPanel(*panel);
        frame.bWantValues = 1;
        // The preview closing gives up the keyboard as the panel comes.
        FocusBack();
    }
}

// ---- The panels as the drawing code reaches them ----------------------------------

void legend_texts(int result, const std::string& result_name, const std::string& component_name,
                  double min, double max, int flag)
{
    CMainFrame* frame = GetViewFrame();
    if (!frame)
        return;
    if (flag == 1) {
        frame->SetResultLabel(vector_title(result, result_name));
        return;
    }
    const ValuesTexts texts = contour_texts(result, result_name, component_name, min, max);
    if (frame->pValuesPanel)
        frame->pValuesPanel->SetTexts(texts.title, texts.min, texts.max);
    frame->SetResultLabel(texts.title);
}

void values_panel_show(int show)
{
    CMainFrame* frame = GetViewFrame();
    CValuesPanel* panel = Values();
    if (!panel)
        return;
    if (!panel->bKeepTitle)
        frame->SetResultLabel(std::string());
    ShowWanted(panel, frame->bWantValues, show);
}

void values_panel_keep_title(int flag)
{
    if (CValuesPanel* p = Values())
        p->bKeepTitle = flag;
}

void materials_show(int show)
{
    CMainFrame* frame = GetViewFrame();
    if (CMaterialsPanel* panel = Materials())
        ShowWanted(panel, frame->bWantMaterials, show);
}

void info_refresh()
{
    CInfoPanel* panel = Info();
    if (panel && panel->IsShown())
        panel->Refresh(false);
}

void info_show(int show)
{
    CInfoPanel* panel = Info();
    if (!panel)
        return;
    if (show) {
        const bool justShown = !panel->IsShown();
        ShowPanel(*panel);
        panel->Refresh(false);
        FocusBack(!justShown);
    } else {
        panel->Hide();
    }
}

// ---- Dialogs -------------------------------------------------------------------------

bool RunValueDialog(CMainFrame& frame, const std::string& prompt, std::string& answer)
{
    CQuarnoviewApp* app = GetViewApp();
    CValueDlg dlg(&frame, prompt, app ? app->ptInputDialog : wxPoint(UNPLACED, UNPLACED));
    const int code = RunModal(dlg);
    if (app)
        app->ptInputDialog = dlg.ptPos;
    if (code != wxID_OK)
        return false;
    answer = dlg.strValue;
    return true;
}

bool RunResultDialog(CMainFrame& frame, bool vector_mode, int& result, int& component,
                     int& colour_by_modulus)
{
    CResultDlg dlg(&frame, vector_mode);
    if (RunModal(dlg) != wxID_OK || dlg.nResult < 0)
        return false;
    result = dlg.nResult;
    component = dlg.nComponent;
    colour_by_modulus = dlg.bColourModulus;
    return true;
}

bool RunGeometryDialog(CMainFrame& frame, GeometryRecord& record)
{
    CGeometryDlg dlg(&frame, record);
    if (RunModal(dlg) != wxID_OK)
        return false;
    record = dlg.rec;
    return true;
}

int RunLabelsDialog(CMainFrame& frame)
{
    CLabelsDlg dlg(&frame);
    const int code = RunModal(dlg);
    return code == wxID_CANCEL ? 0 : code;
}

bool RunLoadCaseDialog(CMainFrame& frame)
{
    CLoadCaseDlg dlg(&frame);
    if (RunModal(dlg) != wxID_OK)
        return false;
    // The information panel names the load case: it follows the choice.
    refresh_model_info();
    return true;
}

bool RunOptionsDialog(CMainFrame& frame, OptionsRecord& record)
{
    COptionsDlg dlg(&frame, record);
    if (RunModal(dlg) != wxID_OK)
        return false;
    record = dlg.Record();
    return true;
}

bool RunPostScriptDialog(CMainFrame& frame, int& printer, std::string& file)
{
    CPostScriptDlg dlg(&frame);
    if (RunModal(dlg) != wxID_OK)
        return false;
    printer = dlg.nPrinter;
    file = dlg.strFile;
    return true;
}

bool RunPageSetupDialog(CMainFrame& frame, int& black_white, int& legend, int& strip, int& date)
{
    CPageSetupDlg dlg(&frame);
    dlg.bBlackWhite = black_white;
    dlg.bLegend = legend;
    dlg.bInfoBar = strip;
    dlg.bDate = date;
    if (RunModal(dlg) != wxID_OK)
        return false;
    black_white = dlg.bBlackWhite;
    legend = dlg.bLegend;
    strip = dlg.bInfoBar;
    date = dlg.bDate;
    return true;
}

bool RunWorkingFolderDialog(wxWindow* parent, std::string& path)
{
    CFolderDlg dlg(parent, path);
    if (RunModal(dlg) != wxID_OK)
        return false;
    path = dlg.strPath;
    return true;
}
