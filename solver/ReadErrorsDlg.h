// "Errores de lectura": shows a text file (a reader's report) read-only.
// Nothing opens it yet.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

class CReadErrorsDlg : public wxDialog {
public:
    enum { IDC_TEXT = 383, IDD = 354 };

    // fileName: the file to show, or empty for none.
    CReadErrorsDlg(wxWindow* parent, const std::string& fileName = std::string());

    std::string strFileName;
    wxTextCtrl* editText = nullptr;

private:
    void OnInitDialog(wxInitDialogEvent& event);
};
