// "Configuración de la carpeta de trabajo": the examples folder, typed,
// taken from the current folder or chosen in the folder browser; OK only
// with a folder that exists.
#pragma once

#include "ViewerDialog.h"

class wxTextCtrl;

class CFolderDlg : public CViewerDialog {
public:
    enum { IDD = 145, IDC_PATH = 184, IDC_CURRENT = 185, IDC_BROWSE = 1027 };

    CFolderDlg(wxWindow* parent, const std::string& path);

    void OnUseCurrent(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    std::string strPath;
    wxTextCtrl* editPath;

private:
    std::string strGiven;  // the folder given, which the box shows as FolderInBox tells
};
