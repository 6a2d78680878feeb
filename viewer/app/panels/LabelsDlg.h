// "Etiquetas": which labels the picture carries. The dialog ends with the
// code of the choice (LABELS_NONE .. LABELS_GAUSS), with IDOK when none is
// selected, or with wxID_CANCEL.
#pragma once

#include "ViewerDialog.h"

class wxCheckBox;
class wxRadioButton;

class CLabelsDlg : public CViewerDialog {
public:
    enum { IDD = 130, IDC_USE = 1002 };

    explicit CLabelsDlg(wxWindow* parent);

    void OnUse(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    int bUseLabels = 1;
    wxCheckBox* boxUse;
    wxRadioButton* radios[4];  // 1003 nodes, 1004 elements, 1005 both, 1006 Gauss points
};
