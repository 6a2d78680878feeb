// "Acerca de Quarnodel...": the program's title, maker and version.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxStaticText;

class CAboutDlg : public wxDialog {
public:
    enum { IDC_VERSION = 356, IDD = 100 };

    explicit CAboutDlg(wxWindow* parent);

    wxStaticText* textVersion = nullptr;
    std::string strVersionLine;   // the version line's own text, "Versión "

private:
    void OnInitDialog(wxInitDialogEvent& event);
};
