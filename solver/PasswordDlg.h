// "Cambiar Password": a new password typed twice. Nothing opens it yet.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

class CPasswordDlg : public wxDialog {
public:
    enum { IDC_NEW = 284, IDC_VERIFY = 285, IDD = 200 };

    explicit CPasswordDlg(wxWindow* parent);

    // "Aceptar": accepted only when both texts agree; otherwise the user is
    // told, both edits are emptied and the dialog stays open.
    void OnOK(wxCommandEvent& event);

    std::string strPassword;   // the accepted password
    wxTextCtrl* editNew = nullptr;
    wxTextCtrl* editVerify = nullptr;
};
