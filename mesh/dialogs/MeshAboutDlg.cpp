/*
 * Builds the about box and fills its version line. The constructor first creates the label with
 * the bare template, then SetVersion replaces it with the text VersionLine composes from the
 * template and the program file's version.
 */
#include "MeshAboutDlg.h"

#include "MeshPictureIds.h"
#include "MeshPictureSet.h"
#include "MeshProgramStrings.h"
#include "MeshText.h"
#include "Pictures.h"

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

CMeshAboutDlg::CMeshAboutDlg(wxWindow* parent)
    : CMeshDialog(parent, IDD, "Acerca de Quarnodel Preproceso...", 235, 124)
{
    RegisterMeshPictures();
    // Loaded after the pictures are registered; if no icon comes back, its place stays empty and
    // the texts do not move.
    wxBitmap icon = LoadPicture(MPIC_ICON);
    if (icon.IsOk())
        new wxStaticBitmap(this, wxID_ANY, icon, At(11, 17));
    new wxStaticText(this, wxID_ANY,
                     wxString::FromUTF8("Quarnodel PreProceso.\nCálculo de estructuras por el "
                                        "Método de los Elementos Finitos"),
                     At(40, 17), Size(185, 36));
    strVersionTemplate = "Versión ";
    textVersion = new wxStaticText(this, IDC_VERSION, wxString::FromUTF8(strVersionTemplate),
                                   At(40, 60), Size(185, 10));
    auto* ok = new wxButton(this, wxID_OK, "Aceptar", At(92, 100), Size(50, 14));
    ok->SetDefault();
    SetVersion(GetProgramFileVersion());
    CentreOnParent();
}

std::string CMeshAboutDlg::VersionLine(const std::string& templateText, const CFileVersion& v)
{
    return ProgramVersionText(templateText, MeshText(MSTR_BETA), MeshText(MSTR_DEBUG), v);
}

void CMeshAboutDlg::SetVersion(const CFileVersion& v)
{
    // Composed from the stored template, not from the current label, so a repeated call replaces
    // the version instead of appending to it.
    textVersion->SetLabel(wxString::FromUTF8(VersionLine(strVersionTemplate, v)));
}
