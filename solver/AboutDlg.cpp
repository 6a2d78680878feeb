#include "AboutDlg.h"

#include "Pictures.h"
#include "SessionPictures.h"
#include "SessionText.h"
#include "SolverPictureIds.h"

#include <wx/button.h>
#include <wx/image.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

wxString U8(const std::string& s) { return wxString::FromUTF8(s.c_str()); }

} // namespace

CAboutDlg::CAboutDlg(wxWindow* parent)
    : wxDialog(parent, IDD, U8("Información del programa"))
{
    SetClientSize(wxDLG_UNIT(this, wxSize(236, 74)));
    auto at = [this](int x, int y) { return wxDLG_UNIT(this, wxPoint(x, y)); };
    auto size = [this](int w, int h) { return wxDLG_UNIT(this, wxSize(w, h)); };

    RegisterSessionPictures();
    wxBitmap picture = LoadPicture(PIC_WELCOME_CORNER);
    if (picture.IsOk()) {
        wxImage icon = picture.ConvertToImage().Scale(64, 44, wxIMAGE_QUALITY_HIGH);
        new wxStaticBitmap(this, wxID_ANY, wxBitmap(icon), at(7, 9));
    }
    new wxStaticText(this, wxID_ANY, U8("Quarno, el programa de cálculo de Quarnodel"),
                     at(52, 9), size(170, 8));
    new wxStaticText(this, wxID_ANY,
                     U8("Elasticidad plana por elementos finitos, paso a paso"), at(52, 20),
                     size(170, 8));
    new wxStaticText(this, wxID_ANY, U8("Ostrelka"), at(52, 31), size(170, 8));
    strVersionLine = "Versión ";
    textVersion = new wxStaticText(this, IDC_VERSION, U8(strVersionLine), at(52, 42), size(170, 8));
    auto* ok = new wxButton(this, wxID_OK, U8("Aceptar"), at(93, 56), size(50, 14));
    ok->SetDefault();
    Bind(wxEVT_INIT_DIALOG, &CAboutDlg::OnInitDialog, this);
}

void CAboutDlg::OnInitDialog(wxInitDialogEvent&)
{
    // From the line's text as laid out, so that a second initialisation
    // does not append the version twice.
    CFileVersion v = ProgramFileVersion();
    textVersion->SetLabel(U8(ProgramVersionText(strVersionLine, SessionText(STR_VERSION_BETA),
                                                SessionText(STR_VERSION_DEBUG), v)));
    CentreOnParent();
}
