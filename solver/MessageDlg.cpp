#include "MessageDlg.h"

#include "HintSwitches.h"
#include "SessionText.h"
#include "UserPrompt.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

struct ButtonDef {
    int id;        // control
    unsigned text; // string-table caption
    int code;      // result
};

// The buttons of each set of style bits 0-3, from top to bottom.
const ButtonDef kSets[6][3] = {
    {{192, 173, IDOK}, {0, 0, 0}, {0, 0, 0}},
    {{164, 173, IDOK}, {165, 174, IDCANCEL}, {0, 0, 0}},
    {{192, 176, IDRETRY}, {193, 178, IDIGNORE}, {163, 177, IDABORT}},
    {{192, 180, IDNO}, {193, 174, IDCANCEL}, {163, 179, IDYES}},
    {{164, 179, IDYES}, {165, 180, IDNO}, {0, 0, 0}},
    {{164, 176, IDRETRY}, {165, 174, IDCANCEL}, {0, 0, 0}},
};

} // namespace

const int CMessageDlg::buttonIds[NUM_BUTTONS] = {
    IDC_BTN_TOP, IDC_BTN_MIDDLE, IDC_BTN_BOTTOM, IDC_BTN2_TOP, IDC_BTN2_MIDDLE,
};

CMessageDlg::CMessageDlg(wxWindow* parent, const std::string& text, const std::string& caption,
                         int style)
    : wxDialog(parent, wxID_ANY, "Error", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      strMessage(text), strCaption(caption), nStyle(style)
{
    // Places in dialog units, as the box was laid out: buttons 50 x 14 at
    // x = 183, the icon at the left, the text beside it, the check box below.
    SetClientSize(wxDLG_UNIT(this, wxSize(240, 82)));
    const struct { int id; int y; } kPlaces[NUM_BUTTONS] = {
        {IDC_BTN_TOP, 7}, {IDC_BTN_MIDDLE, 26}, {IDC_BTN_BOTTOM, 47},
        {IDC_BTN2_TOP, 7}, {IDC_BTN2_MIDDLE, 26},
    };
    for (int i = 0; i < NUM_BUTTONS; ++i) {
        buttons[i] = new wxButton(this, kPlaces[i].id, wxString(),
                                  wxDLG_UNIT(this, wxPoint(183, kPlaces[i].y)),
                                  wxDLG_UNIT(this, wxSize(50, 14)));
        buttons[i]->Bind(wxEVT_SET_FOCUS, [this, id = kPlaces[i].id](wxFocusEvent& e) {
            nFocusId = id;
            e.Skip();
        });
    }
    iconCtrl = new wxStaticBitmap(this, IDC_ICON, wxNullBitmap, wxDLG_UNIT(this, wxPoint(7, 7)),
                                  wxDLG_UNIT(this, wxSize(21, 20)));
    textCtrl = new wxStaticText(this, IDC_TEXT, wxString(), wxDLG_UNIT(this, wxPoint(35, 7)),
                                wxDLG_UNIT(this, wxSize(140, 56)), wxST_NO_AUTORESIZE);
    checkDontShow = new wxCheckBox(this, IDC_DONT_SHOW,
                                   wxString::FromUTF8("Desactivar el mensaje a partir de ahora"),
                                   wxDLG_UNIT(this, wxPoint(7, 68)),
                                   wxDLG_UNIT(this, wxSize(170, 10)));
    checkDontShow->Hide();
    checkDontShow->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
        nFocusId = 0;
        e.Skip();
    });

    SetEscapeId(wxID_NONE);
    SetAffirmativeId(wxID_NONE);
    Bind(wxEVT_INIT_DIALOG, &CMessageDlg::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &CMessageDlg::OnButton, this);
    Bind(wxEVT_CHAR_HOOK, &CMessageDlg::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMessageDlg::OnClose, this);
}

int CMessageDlg::Show(const std::string& text, const std::string& caption, int style)
{
    CMessageDlg dlg(nullptr, text, caption, style);
    return RunModal(dlg);
}

wxButton* CMessageDlg::GetButtonById(int id) const
{
    for (int i = 0; i < NUM_BUTTONS; ++i)
        if (buttonIds[i] == id)
            return buttons[i];
    return nullptr;
}

int CMessageDlg::ResultCodeOf(int id) const
{
    for (int i = 0; i < NUM_BUTTONS; ++i)
        if (buttonIds[i] == id)
            return resultCodes[i];
    return 0;
}

void CMessageDlg::OnInitDialog(wxInitDialogEvent& event)
{
    if (bInitDone)
        return;
    bInitDone = true;
    SetupButtons(nStyle & MB_TYPEMASK);
    SetupIcon(nStyle & MB_ICONMASK);
    SetTitle(wxString::FromUTF8(strCaption.c_str()));
    textCtrl->SetLabel(wxString::FromUTF8(strMessage.c_str()));
    textCtrl->Wrap(wxDLG_UNIT(this, wxSize(140, 0)).GetWidth());
    OnShowBox();
}

void CMessageDlg::SetupButtons(int set)
{
    nButtonSet = set >= 0 && set < 6 ? set : -1;
    if (nButtonSet < 0)
        return;
    for (const ButtonDef& b : kSets[nButtonSet]) {
        if (!b.id)
            continue;
        for (int i = 0; i < NUM_BUTTONS; ++i) {
            if (buttonIds[i] == b.id) {
                resultCodes[i] = b.code;
                buttons[i]->SetLabel(wxString::FromUTF8(SessionText(b.text).c_str()));
            }
        }
    }
}

void CMessageDlg::SetupIcon(int icon)
{
    wxArtID art;
    switch (icon) {
    case MB_ICONHAND: art = wxART_ERROR; break;
    case MB_ICONQUESTION: art = wxART_QUESTION; break;
    case MB_ICONEXCLAMATION: art = wxART_WARNING; break;
    default: art = wxART_INFORMATION; break;
    }
    iconCtrl->SetBitmap(wxArtProvider::GetBitmap(art, wxART_MESSAGE_BOX));
}

void CMessageDlg::OnShowBox()
{
    CentreOnScreen();
    for (int i = 0; i < NUM_BUTTONS; ++i)
        buttons[i]->Show(resultCodes[i] != 0);
    // Until a default bit moves it, the focus rests on the first shown
    // button in the order of the controls.
    nFocusId = 0;
    for (int i = 0; i < NUM_BUTTONS && !nFocusId; ++i)
        if (resultCodes[i])
            nFocusId = buttonIds[i];
    SetDefaultButton(nStyle & MB_DEFMASK);
    if (wxButton* b = GetButtonById(nFocusId)) {
        b->SetDefault();
        b->SetFocus();
    }
}

void CMessageDlg::SetDefaultButton(int bits)
{
    int id = 0;
    const bool twoButtons = nButtonSet == 1 || nButtonSet == 4 || nButtonSet == 5;
    const bool threeButtons = nButtonSet == 2 || nButtonSet == 3;
    if (bits == MB_DEFBUTTON2) {
        if (twoButtons)
            id = IDC_BTN2_MIDDLE;
        else if (threeButtons)
            id = IDC_BTN_TOP;
    } else if (bits == MB_DEFBUTTON3) {
        if (nButtonSet == 0)
            id = IDC_BTN_TOP;
        else if (twoButtons)
            id = IDC_BTN2_TOP;
        else if (threeButtons)
            id = IDC_BTN_MIDDLE;
    }
    if (id)
        nFocusId = id;
}

void CMessageDlg::Finish(int code)
{
    bDontShowAgain = checkDontShow->IsShown() && checkDontShow->GetValue() ? 1 : 0;
    if (IsModal())
        EndModal(code);
    else {
        SetReturnCode(code);
        wxDialog::Show(false);
    }
}

void CMessageDlg::PressButton(int id)
{
    int code = ResultCodeOf(id);
    if (code)
        Finish(code);
}

void CMessageDlg::PressEnter()
{
    if (nFocusId)
        PressButton(nFocusId);
}

void CMessageDlg::PressEscape()
{
    Finish(IDCANCEL);
}

void CMessageDlg::OnButton(wxCommandEvent& event)
{
    if (ResultCodeOf(event.GetId()))
        PressButton(event.GetId());
    else
        event.Skip();
}

void CMessageDlg::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        PressEnter();
        break;
    case WXK_ESCAPE:
        PressEscape();
        break;
    default:
        event.Skip();
    }
}

void CMessageDlg::OnClose(wxCloseEvent&)
{
    PressEscape();
}

COptionalMessageDlg::COptionalMessageDlg(wxWindow* parent, const std::string& text,
                                         const std::string& caption, int style)
    : CMessageDlg(parent, text, caption, style)
{
}

void COptionalMessageDlg::OnShowBox()
{
    CMessageDlg::OnShowBox();
    checkDontShow->Show();
}

int ShowOptionalMessage(int id, const std::string& text, const std::string& caption, int style)
{
    CHintSwitches* switches = GetHintSwitches();
    const int n = id - 2000;
    if (!switches || !switches->HintShows(n))
        return 1;
    COptionalMessageDlg dlg(nullptr, text, caption, style);
    int result = RunModal(dlg);
    if (dlg.bDontShowAgain)
        switches->SilenceHint(n);
    return result;
}
