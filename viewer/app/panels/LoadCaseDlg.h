// "Caso de carga": an analysis and one of its steps become the current load
// case of the model.
#pragma once

#include "ViewerDialog.h"

class wxChoice;
class wxListBox;

class CLoadCaseDlg : public CViewerDialog {
public:
    enum { IDD = 144, IDC_ANALYSES = 1001, IDC_STEPS = 1005 };

    explicit CLoadCaseDlg(wxWindow* parent);

    void OnAnalysis(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    wxListBox* listSteps;
    wxChoice* comboAnalyses;
    int nAnalysis = 0;
    int nStep = 0;

private:
    void FillSteps();
};
