// "Opciones de postscript": the printer the picture is written for and the
// file it goes to.
#pragma once

#include "ViewerDialog.h"

class wxRadioButton;
class wxTextCtrl;

class CPostScriptDlg : public CViewerDialog {
public:
    enum { IDD = 142, IDC_FILE = 1009, IDC_LASER = 1011, IDC_PHASER = 1012 };

    explicit CPostScriptDlg(wxWindow* parent);

    void OnOK(wxCommandEvent& event);

    int nPrinter = 0;  // 0 "Laser Writer II", 1 "Phaser II PXi" (colour)
    std::string strFile;
    wxRadioButton* radioLaser;
    wxRadioButton* radioPhaser;
    wxTextCtrl* editFile;
};
