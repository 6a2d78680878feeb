// "Acerca de Quarnodel Preproceso...": the program's name, purpose and the
// version of the running executable.
#pragma once

#include "MeshDialog.h"

#include "Version.h"

class wxStaticText;

class CMeshAboutDlg : public CMeshDialog {
public:
    enum { IDD = 100, IDC_VERSION = 183 };

    explicit CMeshAboutDlg(wxWindow* parent);

    // The version line as it reads for the file version v: "Versión " with
    // the version appended, then " Beta" and " Debug ..." as flagged.
    static std::string VersionLine(const std::string& templateText, const CFileVersion& v);

    // Fills the version line from v (the running executable's on show).
    void SetVersion(const CFileVersion& v);

    wxStaticText* textVersion = nullptr;

private:
    std::string strVersionTemplate; // the line's text as laid out
};
