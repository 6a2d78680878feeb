/*
 * Shows the welcome dialog and lets the user choose how problems are solved. The constructor only
 * builds the controls and loads the pictures; the public fields reach the controls later, in
 * OnInitDialog, so the caller has until the run to fill them. The two radio handlers keep nMode in
 * step with the clicks, and TransferDataFromWindow reads the mode and the check box once more on
 * acceptance. After a cancel nMode may therefore differ from what the caller put in, while
 * bNoShowAtStart is unchanged.
 */
#include "WelcomeDlg.h"

#include "AppSettings.h"
#include "HelpViewer.h"
#include "Pictures.h"
#include "SessionPictures.h"
#include "SessionText.h"
#include "SolverPictureIds.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcbuffer.h>
#include <wx/fontenum.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// "Ayuda" (57670 in the old templates; ids stay below 32767 here).
constexpr int ID_HELP_BUTTON = wxID_HELP;

wxString U8(const char* s) { return wxString::FromUTF8(s); }

} // namespace

CWelcomeDlg::CWelcomeDlg(wxWindow* parent)
    : wxDialog(parent, IDD, U8("Bienvenido a Quarnodel"))
{
    RegisterSessionPictures();
    bmpTop = LoadPicture(PIC_WELCOME_TOP);
    bmpCorner = LoadPicture(PIC_WELCOME_CORNER);
    // Verdana where it is installed, else Arial. The size below is in pixels: 35 high, with width
    // 0 leaving the width to the font.
    const char* face = wxFontEnumerator::IsValidFacename("Verdana") ? "Verdana" : "Arial";
    fontTitle = wxFont(wxFontInfo(wxSize(0, 35)).FaceName(face).Bold());
    strTitle = SessionText(STR_WELCOME_TITLE);

    // Places in dialog units; the picture panel fills the left side.
    SetClientSize(wxDLG_UNIT(this, wxSize(350, 151)));
    auto at = [this](int x, int y) { return wxDLG_UNIT(this, wxPoint(x, y)); };
    auto size = [this](int w, int h) { return wxDLG_UNIT(this, wxSize(w, h)); };

    panel = new wxPanel(this, IDC_PANEL, at(4, 4), size(144, 143), wxBORDER_NONE);
    // wxAutoBufferedPaintDC requires this style; the background is then not erased beforehand, so
    // DrawPanel has to cover the whole client area itself.
    panel->SetBackgroundStyle(wxBG_STYLE_PAINT);
    panel->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(panel);
        DrawPanel(dc, panel->GetClientSize());
    });
    // A disabled panel takes neither focus nor clicks, so keyboard navigation passes over the
    // picture.
    panel->Disable();

    new wxStaticText(this, wxID_ANY, U8("Usuario:"), at(156, 10), size(36, 8));
    editUser = new wxTextCtrl(this, IDC_USER, wxString(), at(196, 8), size(146, 12),
                              wxTE_READONLY);
    new wxStaticBox(this, wxID_ANY, U8(" Modo de resolución "), at(156, 27), size(186, 76));
    radioExample = new wxRadioButton(this, IDC_EXAMPLE, U8("Como ejemplo"), at(164, 41),
                                     size(150, 10), wxRB_GROUP);
    new wxStaticText(this, wxID_ANY, U8("Resolución guiada por el ordenador"), at(176, 53),
                     size(160, 8));
    radioExercise = new wxRadioButton(this, IDC_EXERCISE, U8("Como ejercicio (sin guía)"),
                                      at(164, 70), size(150, 10));
    new wxStaticText(this, wxID_ANY, U8("El usuario realiza la resolución del problema"),
                     at(176, 82), size(164, 8));
    checkNoShow = new wxCheckBox(this, IDC_NO_SHOW, U8("No mostrar al iniciar el programa    "),
                                 at(156, 109), size(186, 10));
    auto* ok = new wxButton(this, wxID_OK, U8("Aceptar"), at(176, 131), size(50, 14));
    new wxButton(this, wxID_CANCEL, U8("Cancelar"), at(234, 131), size(50, 14));
    new wxButton(this, ID_HELP_BUTTON, U8("Ayuda"), at(292, 131), size(50, 14));
    ok->SetDefault();

    radioExample->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { nMode = MODE_EXAMPLE; });
    radioExercise->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { nMode = MODE_EXERCISE; });
    // OnInitDialog does not skip the event, so the default handler, which would call
    // TransferDataToWindow, does not run.
    Bind(wxEVT_INIT_DIALOG, &CWelcomeDlg::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &CWelcomeDlg::OnHelp, this, ID_HELP_BUTTON);
}

// SetValue on a radio button sends no wxEVT_RADIOBUTTON, so nMode is not changed here. A value
// other than MODE_EXAMPLE selects the exercise button.
void CWelcomeDlg::OnInitDialog(wxInitDialogEvent&)
{
    editUser->ChangeValue(wxString::FromUTF8(strUser.c_str()));
    checkNoShow->SetValue(bNoShowAtStart != 0);
    if (nMode == MODE_EXAMPLE)
        radioExample->SetValue(true);
    else
        radioExercise->SetValue(true);
    if (auto* ok = FindWindow(wxID_OK)) {
        static_cast<wxButton*>(ok)->SetDefault();
        ok->SetFocus();
    }
    if (GetParent())
        CentreOnParent();
    else
        CentreOnScreen();
}

// wxDialog calls this for wxID_OK and closes only on true, so "Aceptar" ends the dialog without a
// further check.
bool CWelcomeDlg::TransferDataFromWindow()
{
    bNoShowAtStart = checkNoShow->GetValue() ? 1 : 0;
    nMode = radioExercise->GetValue() ? MODE_EXERCISE : MODE_EXAMPLE;
    return true;
}

void CWelcomeDlg::OnHelp(wxCommandEvent&)
{
    ShowHelpTopic(HelpTopicForTemplate(IDD), GetTitle().ToStdString(wxConvUTF8));
}

void CWelcomeDlg::DrawPanel(wxDC& dc, const wxSize& size)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);
    // Without the picture the black band is 47 pixels high, so the title starts at 47 + 6 = 53
    // pixels from the top.
    const int topHeight = bmpTop.IsOk() ? bmpTop.GetHeight() : 47;
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(0, 0, size.x, topHeight);
    if (bmpTop.IsOk())
        dc.DrawBitmap(bmpTop, 0, 0);
    if (bmpCorner.IsOk())
        dc.DrawBitmap(bmpCorner, size.x - bmpCorner.GetWidth(), size.y - bmpCorner.GetHeight());
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetFont(fontTitle);
    dc.SetTextForeground(wxColour(0x7F, 0x7F, 0x7F));
    dc.DrawText(wxString::FromUTF8(strTitle.c_str()), 6, topHeight + 6);
}
