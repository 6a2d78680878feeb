// "Información del programa": Quarnoview's description, maker and version.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxStaticText;

class CAboutDlg : public wxDialog {
public:
    enum { IDC_VERSION = 356, IDC_VERSION2 = 357, IDD = 100 };

    explicit CAboutDlg(wxWindow* parent);

    wxStaticText* textVersion = nullptr;
    std::string strVersionLine;  // IDC_VERSION's own text, "Versión "

private:
    void OnInitDialog(wxInitDialogEvent& event);
};
