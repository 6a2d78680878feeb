/*
 * Lets the user type, browse for or take over a working folder. The buttons update strPath and the
 * box together, but OnOK reads the box again, so the box decides. The caller finds the result in
 * strPath after the dialog ends with OK.
 */
#include "FolderDlg.h"
#include "ViewerStringIds.h"

#include "FileDialogs.h"
#include "FileNames.h"
#include "UserPrompt.h"
#include "ViewerUtil.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CFolderDlg::CFolderDlg(wxWindow* parent, const std::string& path)
    : CViewerDialog(parent, IDD, "Configuración de la carpeta de trabajo", 270, 66), strPath(path), strGiven(path)
{
    new wxStaticText(this, wxID_ANY, "Carpeta de ejemplos:", At(7, 9), Size(70, 8));
    editPath = new wxTextCtrl(this, IDC_PATH, DisplayFileName(path), At(80, 7), Size(160, 12));
    new wxButton(this, IDC_BROWSE, "...", At(244, 7), Size(19, 12));
    new wxButton(this, IDC_CURRENT, "Usar la carpeta actual como carpeta predeterminada",
                 At(7, 25), Size(200, 14));
    AddButtons(97, 46, true);
    Bind(wxEVT_BUTTON, &CFolderDlg::OnUseCurrent, this, IDC_CURRENT);
    Bind(wxEVT_BUTTON, &CFolderDlg::OnBrowse, this, IDC_BROWSE);
    Bind(wxEVT_BUTTON, &CFolderDlg::OnOK, this, wxID_OK);
}

void CFolderDlg::OnUseCurrent(wxCommandEvent&)
{
    // The box changes only when a folder was taken.
    if (TakeCurrentFolder(strPath, MB_OK))
        editPath->ChangeValue(Text(strPath));
}

void CFolderDlg::OnBrowse(wxCommandEvent&)
{
    wxDirDialog dlg(this, Text(get_string(STR_CHOOSE_EXAMPLES_FOLDER)));
    // The browser starts from what is typed now, not from the last accepted folder.
    std::string folder = FolderInBox(Utf8(editPath->GetValue()), strGiven);
    if (!RunFolderDialog(dlg, folder))
        return;
    strPath = folder;
    editPath->ChangeValue(Text(folder));
}

void CFolderDlg::OnOK(wxCommandEvent&)
{
    strPath = FolderInBox(Utf8(editPath->GetValue()), strGiven);
    // A refused folder leaves the dialog open, with strPath already holding the typed text.
    if (!CheckTypedFolder(strPath, get_string(STR_NO_SUCH_FOLDER), MB_OK))
        return;
    Finish(wxID_OK);
}
