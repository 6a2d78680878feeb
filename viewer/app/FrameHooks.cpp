// Stand-ins: the panels are not there yet (nothing is shown, the result
// label carries the title), the value entry and the result selection use the
// toolkit's plain dialogs, the working folder its folder chooser, and the
// other dialogs answer "cancelled".
#include "FrameHooks.h"

#include "MainFrame.h"
#include "Modelo.h"
#include "ResultsTree.h"

#include <wx/choicdlg.h>
#include <wx/dirdlg.h>
#include <wx/textdlg.h>

// ---- Panels ---------------------------------------------------------------------

void PanelsCreate(CMainFrame&) {}

void PanelsAfterRedraw(CMainFrame& frame, int result_shown)
{
    if (result_shown != 1 && result_shown != 2 && result_shown != 3)
        frame.SetResultLabel(std::string());
}

void ValuesPanelTexts(CMainFrame& frame, int, const std::string& result_name,
                      const std::string& component_name, float, float, int flag)
{
    std::string title = result_name;
    while (!title.empty() && title.back() == ' ')
        title.pop_back();
    if (flag == 0 && !component_name.empty())
        title += " " + component_name;
    frame.SetResultLabel(title);
}

void ValuesPanelLegend(CMainFrame&, const Legend&) {}
void MaterialsPanelFill(CMainFrame&, const std::vector<int>&) {}
void InfoPanelShow(CMainFrame&, const std::vector<std::string>*) {}
void InfoPanelRefill(CMainFrame&, const std::vector<std::string>&) {}
bool InfoPanelVisible(CMainFrame&) { return false; }

void ValuesPanelToggle(CMainFrame& frame)
{
    frame.bWantValues = !frame.bWantValues;
}

void ValuesPanelUpdate(CMainFrame&, wxUpdateUIEvent& event)
{
    event.Enable(false);
}

void MaterialsPanelToggle(CMainFrame& frame)
{
    frame.bWantMaterials = !frame.bWantMaterials;
}

void MaterialsPanelUpdate(CMainFrame&, wxUpdateUIEvent& event)
{
    event.Enable(false);
}

void PanelsPreview(CMainFrame&, bool) {}

// ---- Dialogs -------------------------------------------------------------------------

bool RunValueDialog(CMainFrame& frame, const std::string& prompt, std::string& answer)
{
    wxTextEntryDialog dialog(&frame, wxString::FromUTF8(prompt), wxString::FromUTF8("Quarnodel PostProceso"));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    answer = std::string(dialog.GetValue().utf8_str());
    return true;
}

bool RunResultDialog(CMainFrame& frame, bool vector_mode, int& result, int& component, int& colour_by_modulus)
{
    if (!modelo)
        return false;
    if (modelo->cur_analysis == NONE_SELECTED)
        select_analysis(0);
    if (modelo->cur_step == NONE_SELECTED)
        select_step(0);
    const Paso* step = current_step();
    if (!step)
        return false;
    wxArrayString names;
    std::vector<std::pair<int, int>> choices;
    const MenuModel& menu = step->result_menus[vector_mode ? RESULTS_VECTORS_MATRICES : RESULTS_NODAL];
    for (const MenuItem& item : menu.items) {
        if (item.action != MENU_RESULT || item.index < 0 || item.index >= static_cast<int>(step->results.size()))
            continue;
        const Resultado& r = *step->results[static_cast<std::size_t>(item.index)];
        for (int k = 0; k < static_cast<int>(r.components.size()); ++k) {
            names.Add(wxString::FromUTF8(r.name + ": " + r.components[static_cast<std::size_t>(k)].name));
            choices.emplace_back(item.index, k);
        }
    }
    if (choices.empty())
        return false;
    wxSingleChoiceDialog dialog(&frame, wxString(), wxString::FromUTF8("Selección de resultados"), names);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    result = choices[static_cast<std::size_t>(dialog.GetSelection())].first;
    component = choices[static_cast<std::size_t>(dialog.GetSelection())].second;
    colour_by_modulus = 1;
    return true;
}

bool RunGeometryDialog(CMainFrame&, GeometryRecord&) { return false; }
int RunLabelsDialog(CMainFrame&) { return 0; }
bool RunLoadCaseDialog(CMainFrame&) { return false; }
bool RunOptionsDialog(CMainFrame&, int&, float&, int&, int&) { return false; }
bool RunPostScriptDialog(CMainFrame&, int&, std::string&) { return false; }
bool RunPageSetupDialog(CMainFrame&, int&, int&, int&, int&) { return false; }

bool RunFolderDialog(wxWindow* parent, std::string& path)
{
    wxDirDialog dialog(parent, wxString::FromUTF8("Carpetas"), wxString::FromUTF8(path));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = std::string(dialog.GetPath().utf8_str());
    return true;
}
