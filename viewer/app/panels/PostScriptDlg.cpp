/*
 * Asks for a printer and a file name. The controls are copied to nPrinter and strFile in OnOK
 * alone, so after a cancel both keep the values they had.
 */
#include "PostScriptDlg.h"

#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CPostScriptDlg::CPostScriptDlg(wxWindow* parent)
    : CViewerDialog(parent, IDD, "Opciones de postscript", 200, 80)
{
    new wxStaticBox(this, wxID_ANY, "Impresora", At(7, 4), Size(125, 44));
    radioLaser = new wxRadioButton(this, IDC_LASER, "Laser Writer II", At(14, 16), Size(110, 10),
                                   wxRB_GROUP);
    radioPhaser = new wxRadioButton(this, IDC_PHASER, "Phaser II PXi", At(14, 30), Size(110, 10));
    new wxStaticText(this, wxID_ANY, "Archivo:", At(7, 58), Size(30, 8));
    editFile = new wxTextCtrl(this, IDC_FILE, wxString(), At(40, 56), Size(92, 12));
    AddButtons(143, 7);
    radioLaser->SetValue(true);
    Bind(wxEVT_BUTTON, &CPostScriptDlg::OnOK, this, wxID_OK);
}

void CPostScriptDlg::OnOK(wxCommandEvent&)
{
    // Testing one button is enough: the two share a group and the first starts selected.
    nPrinter = radioPhaser->GetValue() ? 1 : 0;
    strFile = Utf8(editFile->GetValue());
    Finish(wxID_OK);
}
