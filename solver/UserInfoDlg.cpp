#include "UserInfoDlg.h"

#include "AppSettings.h"
#include "HelpViewer.h"
#include "SessionText.h"

#include <wx/button.h>
#include <wx/stattext.h>

namespace {

// "Ayuda" (57670 in the old templates; ids stay below 32767 here).
constexpr int ID_HELP_BUTTON = wxID_HELP;

wxString U8(const std::string& s) { return wxString::FromUTF8(s.c_str()); }

} // namespace

CUserInfoDlg::CUserInfoDlg(wxWindow* parent)
    : wxDialog(parent, IDD, U8("Información usuario"))
{
    SetClientSize(wxDLG_UNIT(this, wxSize(200, 62)));
    auto at = [this](int x, int y) { return wxDLG_UNIT(this, wxPoint(x, y)); };
    auto size = [this](int w, int h) { return wxDLG_UNIT(this, wxSize(w, h)); };
    new wxStaticText(this, wxID_ANY, U8("Usuario:"), at(7, 9), size(70, 8));
    textUser = new wxStaticText(this, IDC_USER, wxString(), at(80, 9), size(113, 8));
    new wxStaticText(this, wxID_ANY, U8("Modo de resolución:"), at(7, 23), size(70, 8));
    textMode = new wxStaticText(this, IDC_MODE, wxString(), at(80, 23), size(113, 8));
    auto* ok = new wxButton(this, wxID_OK, U8("Aceptar"), at(27, 41), size(50, 14));
    new wxButton(this, wxID_CANCEL, U8("Cancelar"), at(83, 41), size(50, 14));
    new wxButton(this, ID_HELP_BUTTON, U8("Ayuda"), at(139, 41), size(50, 14));
    ok->SetDefault();
    Bind(wxEVT_INIT_DIALOG, &CUserInfoDlg::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &CUserInfoDlg::OnHelp, this, ID_HELP_BUTTON);
}

void CUserInfoDlg::OnInitDialog(wxInitDialogEvent&)
{
    const CAppSettings* settings = GetAppSettings();
    if (settings) {
        textUser->SetLabel(U8(settings->strUserName));
        textMode->SetLabel(U8(SessionText(settings->nMode == MODE_EXERCISE ? 112 : 111)));
    }
    CentreOnParent();
}

void CUserInfoDlg::OnHelp(wxCommandEvent&)
{
    ShowHelpTopic(HelpTopicForTemplate(IDD), GetTitle().ToStdString(wxConvUTF8));
}
