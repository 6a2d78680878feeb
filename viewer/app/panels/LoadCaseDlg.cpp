/*
 * Offers the analyses and the steps of the selected one, and passes the two zero-based list
 * positions to choose_load_case on OK or on a double click on a step. The steps depend on the
 * analysis, so FillSteps rebuilds them at construction and after each change of analysis, going
 * back to the first step.
 */
#include "LoadCaseDlg.h"

#include "DialogChoices.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include <algorithm>

CLoadCaseDlg::CLoadCaseDlg(wxWindow* parent)
    : CViewerDialog(parent, IDD, "Caso de carga", 190, 130)
{
    new wxStaticText(this, wxID_ANY, Text("Análisis:"), At(7, 7), Size(60, 8));
    comboAnalyses = new wxChoice(this, IDC_ANALYSES, At(7, 17), Size(120, 14));
    new wxStaticText(this, wxID_ANY, Text("Pasos:"), At(7, 36), Size(60, 8));
    listSteps = new wxListBox(this, IDC_STEPS, At(7, 46), Size(120, 77));
    AddButtons(133, 17);
    for (const std::string& name : analysis_names())
        comboAnalyses->Append(Text(name));
    if (comboAnalyses->GetCount() > 0)
        comboAnalyses->SetSelection(0);
    FillSteps();
    Bind(wxEVT_CHOICE, &CLoadCaseDlg::OnAnalysis, this, IDC_ANALYSES);
    Bind(wxEVT_LISTBOX_DCLICK, &CLoadCaseDlg::OnOK, this, IDC_STEPS);
    Bind(wxEVT_BUTTON, &CLoadCaseDlg::OnOK, this, wxID_OK);
}

void CLoadCaseDlg::FillSteps()
{
    // An empty list reports wxNOT_FOUND (-1), which becomes 0 here.
    nAnalysis = std::max(comboAnalyses->GetSelection(), 0);
    listSteps->Clear();
    for (const std::string& label : step_labels(nAnalysis))
        listSteps->Append(Text(label));
    if (listSteps->GetCount() > 0)
        listSteps->SetSelection(0);
    nStep = 0;
}

void CLoadCaseDlg::OnAnalysis(wxCommandEvent&)
{
    FillSteps();
}

void CLoadCaseDlg::OnOK(wxCommandEvent&)
{
    nAnalysis = std::max(comboAnalyses->GetSelection(), 0);
    nStep = std::max(listSteps->GetSelection(), 0);
    // Without analyses both numbers are only clamped zeros, so no load case is chosen.
    if (comboAnalyses->GetCount() > 0)
        choose_load_case(nAnalysis, nStep);
    Finish(wxID_OK);
}
