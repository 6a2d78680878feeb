// "Usuario": shows the user's name and the resolution mode of the settings.
#pragma once

#include <wx/dialog.h>

class wxStaticText;

class CUserInfoDlg : public wxDialog {
public:
    enum { IDC_USER = 313, IDC_MODE = 315, IDD = 201 };

    explicit CUserInfoDlg(wxWindow* parent);

    wxStaticText* textUser = nullptr;
    wxStaticText* textMode = nullptr;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnHelp(wxCommandEvent& event);
};
