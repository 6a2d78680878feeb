/*
 * Gives derived dialogs their frame: the constructor wires help, centring and presses in the
 * client area, and the helpers create controls from positions in dialog units. Controls are found
 * again by id, so no pointers to them are kept. A derived class hands over its reactions through
 * BindCancel() and BindClicks(), and closes through EndWith().
 */
#include "SystemDlg.h"

#include "AppSettings.h"
#include "CenterDialog.h"
#include "DetailDlg.h"
#include "HelpViewer.h"
#include "SolverPictures.h"

#include <wx/stattext.h>

// Rows count downwards, so up is -1. Any other id gives (0, 0).
wxPoint ArrowStep(int id)
{
    switch (id) {
    case SYS_ID_UP: return {0, -1};
    case SYS_ID_DOWN: return {0, 1};
    case SYS_ID_RIGHT: return {1, 0};
    case SYS_ID_UP_RIGHT: return {1, -1};
    case SYS_ID_DOWN_RIGHT: return {1, 1};
    case SYS_ID_LEFT: return {-1, 0};
    case SYS_ID_UP_LEFT: return {-1, -1};
    case SYS_ID_DOWN_LEFT: return {-1, 1};
    default: return {0, 0};
    }
}

CSystemDlg::CSystemDlg(wxWindow* parent, int templateId, const wxString& caption, const wxSize& dlu, long style)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, style), nTemplate(templateId)
{
    RegisterSolverPictures();
    SetClientSize(wxDLG_UNIT(this, dlu));
    Bind(wxEVT_BUTTON,
         [this](wxCommandEvent&) {
             ShowHelpTopic(HelpTopicForTemplate(nTemplate), GetTitle().utf8_string());
         },
         SYS_ID_HELP);
    Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
        if (e.IsShown())
            CenterDialog(this);
        e.Skip();
    });
    // areaClick is tested at each press, not when binding, so BindClicks() may be called later by
    // the derived constructor.
    BindAreaPresses(*this, [this](const wxPoint& p) {
        if (areaClick)
            areaClick(p, false);
    });
}

CImageButton* CSystemDlg::AddButton(int id, const char* caption, int picture, int x, int y, int w, int h,
                                    bool withCaption)
{
    auto* b = new CImageButton;
    b->Create(this, id, wxString::FromUTF8(caption), At(x, y), Units(w, h));
    b->nBitmapID = picture;
    if (withCaption) {
        b->nAlign = 0;
        b->bShowCaption = 1;
    }
    // Called once the picture and caption fields are set; SetButtonPicture() calls it again after
    // changing the picture.
    b->Setup();
    if (id == SYS_ID_ACCEPT)
        WatchStepKeyboard(*this, b);
    return b;
}

wxWindow* CSystemDlg::AddArea(int id, int x, int y, int w, int h)
{
    // Hidden, the control still has a rectangle, which ControlRect() returns.
    auto* area = new wxStaticText(this, id, wxString(), At(x, y), Units(w, h));
    area->Hide();
    return area;
}

wxStaticText* CSystemDlg::AddText(int id, const char* text, int x, int y, int w, int h, long style)
{
    return new wxStaticText(this, id, wxString::FromUTF8(text), At(x, y), Units(w, h), style | wxST_NO_AUTORESIZE);
}

// The cast also gives null when the id belongs to another kind of control, such as a plain
// wxButton.
CImageButton* CSystemDlg::Button(int id) const
{
    return dynamic_cast<CImageButton*>(FindWindow(id));
}

void CSystemDlg::SetButtonPicture(int id, int picture)
{
    if (CImageButton* b = Button(id)) {
        b->nBitmapID = picture;
        b->Setup();
        b->Refresh();
    }
}

wxRect CSystemDlg::ControlRect(int id) const
{
    wxWindow* w = FindWindow(id);
    return w ? w->GetRect() : wxRect();
}

void CSystemDlg::BindCancel(std::function<void()> cancel)
{
    // Turns off the dialog's own Escape handling, leaving the key to the hook below. The close
    // handler does not skip its event, so the window stays until cancel ends it.
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CLOSE_WINDOW, [cancel](wxCloseEvent&) { cancel(); });
    Bind(wxEVT_CHAR_HOOK, [cancel](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE)
            cancel();
        else
            e.Skip();
    });
}

void CSystemDlg::BindClicks(std::function<void(const wxPoint&, bool)> click)
{
    // Single presses arrive through the handler bound in the constructor, so only double clicks
    // need binding here.
    areaClick = click;
    Bind(wxEVT_LEFT_DCLICK, [click](wxMouseEvent& e) { click(e.GetPosition(), true); });
}

void CSystemDlg::EndWith(int code)
{
    // EndModal() is valid only during a modal run.
    if (IsModal()) {
        EndModal(code);
    } else {
        SetReturnCode(code);
        Hide();
    }
}

void CSystemDlg::Score(int points)
{
    if (points <= 0)
        return;
    if (CAppSettings* settings = GetAppSettings())
        settings->AddScore(points);
}

bool CSystemDlg::ReadGuided()
{
    const CAppSettings* settings = GetAppSettings();
    // Without settings the mode is guided.
    return !settings || settings->nMode != MODE_EXERCISE;
}
