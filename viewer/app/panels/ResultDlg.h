// "Selección de resultados": a result of the current step and one of its
// components, for isolines and isoareas (nodal results) or for vectors
// (vector and tensor results, with the "Color módulo" box).
#pragma once

#include "DialogChoices.h"
#include "ViewerDialog.h"

#include <vector>

class wxCheckBox;
class wxChoice;
class wxListBox;

class CResultDlg : public CViewerDialog {
public:
    enum { IDD = 132, IDC_RESULTS = 1001, IDC_COMPONENTS = 1005, IDC_MODULUS = 1009 };

    CResultDlg(wxWindow* parent, bool vector_mode);

    void OnInit(wxInitDialogEvent& event);
    void OnResult(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    wxListBox* listComponents;
    wxChoice* comboResults;
    wxCheckBox* boxModulus;
    int bColourModulus = 0;
    int nResult = -1;  // index in the current step; -1 when none is listed
    int nComponent = 0;
    int bVectorMode = 0;

private:
    void FillComponents();
    std::vector<ResultEntry> entries;
};
