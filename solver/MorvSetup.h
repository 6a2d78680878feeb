// Finding Morv, the outside pre- and post-processor, through "morv.ini" in
// the system folder, and the question asked when an interface file would be
// overwritten. The detection and installation themselves are members of
// CAppSettings (DetectMorv, InstallMorvInterface).
#pragma once

#include <wx/dialog.h>

#include <string>

// The folder that holds "morv.ini" (the system folder; "/etc" unless set).
std::string MorvIniFolder();
void SetMorvIniFolder(const std::string& folder);

// Morv's folder as named by the first "MORVDEFAULT" line of the file at
// iniPath; empty when the file cannot be read or holds no such line.
std::string ReadMorvFolder(const std::string& iniPath);

// Morv's executable when "morv.ini" names an existing folder holding it;
// otherwise an empty text.
std::string FindMorvExecutable();

// The folder "Quarno.morv" beside the executable at morvPath (relative to
// the working folder when morvPath holds no folder).
std::string MorvInterfaceFolder(const std::string& morvPath);

// "PathMORVInterface" of the problem-file type: where the interface files
// are installed with the suite.
std::string MorvInterfaceSource();

// Asks whether an existing file may be overwritten. Ends with 6 "Si" (the
// default), 7 "No", 402 "Si a todo", 403 "No a todo", or 2 on Escape and
// the close box.
class COverwriteDlg : public wxDialog {
public:
    enum { IDC_ICON = 401, IDC_YES_ALL = 402, IDC_NO_ALL = 403, IDC_FILE = 404, IDD = 372 };

    explicit COverwriteDlg(wxWindow* parent);

    std::string strFileName;

    // What the buttons do; public so that tests can press them.
    void PressButton(int code);

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnButton(wxCommandEvent& event);
};
