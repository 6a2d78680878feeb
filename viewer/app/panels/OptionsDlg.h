// "Opciones del programa": the contour settings, either a fixed interval
// between levels or the numbers of colours and of lines.
#pragma once

#include "DialogChoices.h"
#include "ViewerDialog.h"

class wxCheckBox;
class wxTextCtrl;

class COptionsDlg : public CViewerDialog {
public:
    enum { IDD = 143, IDC_INTERVAL = 1009, IDC_COLOURS = 1010, IDC_LINES = 1011, IDC_FIXED = 1013 };

    COptionsDlg(wxWindow* parent, const OptionsRecord& record);

    // Reads every field into the record; on a wrong one says so, puts the
    // focus there and answers false.
    bool ReadFields();
    void OnFixed(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    int bFixed = 0;
    float fInterval = 0;
    int nColours = 0;
    int nLines = 0;
    wxCheckBox* boxFixed;
    wxTextCtrl* editInterval;
    wxTextCtrl* editColours;
    wxTextCtrl* editLines;

    OptionsRecord Record() const { return {bFixed, fInterval, nColours, nLines}; }

private:
    void EnableFields();
};
