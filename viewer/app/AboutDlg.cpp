/*
 * Lays out the program information dialog in dialog units and leaves the version text to be
 * completed when the dialog is initialised. The constructor stores the line's prefix in
 * strVersionLine and binds the handler, which builds the label from that prefix and then centres
 * the dialog on its parent.
 */
#include "AboutDlg.h"
#include "ViewerStringIds.h"

#include "Pictures.h"
#include "Version.h"
#include "ViewerPictureIds.h"
#include "ViewerUtil.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

wxString U8(const std::string& s)
{
    return wxString::FromUTF8(s.c_str());
}

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent) : wxDialog(parent, IDD, U8("Información del programa"))
{
    SetClientSize(wxDLG_UNIT(this, wxSize(236, 84)));
    auto at = [this](int x, int y) { return wxDLG_UNIT(this, wxPoint(x, y)); };
    auto size = [this](int w, int h) { return wxDLG_UNIT(this, wxSize(w, h)); };
    // The toolkit's information icon stands in when the program's own picture is not available, so
    // the left column is not left empty.
    const wxBitmap icon = HasPicture(VPIC_PROGRAM_ICON) ? LoadPicture(VPIC_PROGRAM_ICON)
                                          : wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX);
    new wxStaticBitmap(this, wxID_ANY, icon, at(7, 9));
    new wxStaticText(this, wxID_ANY,
                     U8("Quarnodel PostProceso. Visualización de resultados del cálculo de estructuras por el "
                        "Método de los Elementos Finitos"),
                     at(40, 7), size(188, 24));
    strVersionLine = "Versión ";
    textVersion = new wxStaticText(this, IDC_VERSION, U8(strVersionLine), at(40, 33), size(188, 8));
    (new wxStaticText(this, IDC_VERSION2, U8("Versión "), at(40, 43), size(188, 8)))->Hide();
    new wxStaticText(this, wxID_ANY, U8("Ostrelka"), at(40, 45), size(188, 8));
    new wxStaticText(this, wxID_ANY, U8("Programa docente de la suite Quarnodel"), at(40, 55), size(188, 8));
    // Centred by hand: 93 + 50 / 2 = 118, half of the 236 units of client width. A change to
    // either width needs a new x.
    auto* ok = new wxButton(this, wxID_OK, U8("Aceptar"), at(93, 66), size(50, 14));
    ok->SetDefault();
    Bind(wxEVT_INIT_DIALOG, &CAboutDlg::OnInitDialog, this);
}

void CAboutDlg::OnInitDialog(wxInitDialogEvent&)
{
    // From the line's text as laid out, so that a second initialisation
    // does not append the version twice.
    textVersion->SetLabel(U8(ProgramVersionText(strVersionLine, get_string(STR_BETA), get_string(STR_DEBUG))));
    CentreOnParent();
}
