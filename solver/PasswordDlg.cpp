#include "PasswordDlg.h"

#include "SessionText.h"
#include "UserPrompt.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CPasswordDlg::CPasswordDlg(wxWindow* parent)
    : wxDialog(parent, IDD, "Cambiar Password")
{
    SetClientSize(wxDLG_UNIT(this, wxSize(186, 62)));
    auto at = [this](int x, int y) { return wxDLG_UNIT(this, wxPoint(x, y)); };
    auto size = [this](int w, int h) { return wxDLG_UNIT(this, wxSize(w, h)); };
    new wxStaticText(this, wxID_ANY, "Nuevo password:", at(7, 9), size(62, 8));
    editNew = new wxTextCtrl(this, IDC_NEW, wxString(), at(72, 7), size(107, 12), wxTE_PASSWORD);
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Verificación"), at(7, 26), size(62, 8));
    editVerify =
        new wxTextCtrl(this, IDC_VERIFY, wxString(), at(72, 24), size(107, 12), wxTE_PASSWORD);
    auto* ok = new wxButton(this, wxID_OK, "Aceptar", at(37, 42), size(50, 14));
    new wxButton(this, wxID_CANCEL, "Cancelar", at(99, 42), size(50, 14));
    ok->SetDefault();
    Bind(wxEVT_BUTTON, &CPasswordDlg::OnOK, this, wxID_OK);
}

void CPasswordDlg::OnOK(wxCommandEvent&)
{
    if (editNew->GetValue() != editVerify->GetValue()) {
        AppMessageBox(SessionText(STR_PASSWORD_FAILED), MB_OK | MB_ICONEXCLAMATION);
        editNew->Clear();
        editVerify->Clear();
        editNew->SetFocus();
        return;
    }
    strPassword = editNew->GetValue().utf8_string();
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}
