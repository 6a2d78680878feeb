#include "DetailDlg.h"

#include "AppSettings.h"
#include "CenterDialog.h"
#include "ControlWithKeyboard.h"
#include "DetailRules.h"
#include "FemProblem.h"
#include "HelpViewer.h"
#include "Pictures.h"
#include "ShowInFront.h"
#include "SolverPictures.h"
#include "UserPrompt.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/toplevel.h>
#include <wx/stattext.h>

#include <memory>

CDetailDlg::CDetailDlg(wxWindow* parent, int templateId, const wxString& caption, const wxSize& dlu)
    : wxDialog(parent, wxID_ANY, caption), nTemplate(templateId), sizeUnits(dlu)
{
    RegisterSolverPictures();
    SetClientSize(wxDLG_UNIT(this, dlu));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAccept(); }, DETAIL_ID_ACCEPT);
    Bind(wxEVT_BUTTON, &CDetailDlg::OnHelp, this, DETAIL_ID_HELP);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) {
        if (checkFormula && e.GetEventObject() == checkFormula)
            OnFormula();
        else
            e.Skip();
    });
    Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
        if (e.IsShown())
            CenterDialog(this);
        e.Skip();
    });
    // No button of the window bears the toolkit's cancel id: Escape and the
    // close box end it here, as a cancel.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE)
            Cancel();
        else
            e.Skip();
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Cancel(); });
    BindAreaPresses(*this);
}

void CDetailDlg::Cancel()
{
    if (IsModal())
        EndModal(IDCANCEL);
    else
        Hide();
}

void CDetailDlg::AddButtons(bool formula, int formulaId)
{
    const int x = sizeUnits.x - 57;
    auto* ok = new wxButton(this, DETAIL_ID_ACCEPT, wxString::FromUTF8("Aceptar"), At(x, 7), Units(50, 14));
    ok->SetDefault();
    new wxButton(this, DETAIL_ID_HELP, wxString::FromUTF8("Ayuda"), At(x, 25), Units(50, 14));
    if (formula) {
        // The toolkit's own height: a box lower than its indicator is refused.
        checkFormula = new wxCheckBox(this, formulaId, wxString::FromUTF8("Fórmula"), At(x, 48),
                                      wxSize(Units(50, 10).x, -1));
        checkFormula->SetValue(true);
    }
}

wxWindow* CDetailDlg::AddArea(int id, int x, int y, int w, int h)
{
    auto* area = new wxStaticText(this, id, wxString(), At(x, y), Units(w, h));
    area->Hide();
    return area;
}

wxRect CDetailDlg::ControlRect(int id) const
{
    wxWindow* w = FindWindow(id);
    return w ? w->GetRect() : wxRect();
}

bool CDetailDlg::IsFormulaShown() const
{
    return checkFormula && checkFormula->GetValue();
}

void CDetailDlg::OnAccept()
{
    if (!checkFormula) {
        EndModal(DETAIL_ID_ACCEPT);
        return;
    }
    const CAppSettings* settings = GetAppSettings();
    const bool exercise = settings && settings->nMode == MODE_EXERCISE;  // read at the press
    if (FormulaWindowCloses(exercise, bToggled)) {
        EndModal(DETAIL_ID_ACCEPT);
        return;
    }
    checkFormula->SetValue(false);
    OnFormula();
    bToggled = true;
}

void CDetailDlg::OnFormula()
{
    bToggled = true;
    ShowChanged();
}

int CDetailDlg::ShiftOrWidenControl(int id, int dx, bool move)
{
    wxWindow* w = FindWindow(id);
    if (!w)
        return 0;
    wxRect r = w->GetRect();
    if (move)
        r.x += dx;
    else
        r.width += dx;
    w->SetSize(r);
    return 1;
}

void CDetailDlg::FitToPicture(int pictureId, int controlId, std::initializer_list<int> widen)
{
    const int dx = LoadPicture(pictureId).GetWidth() - ControlRect(controlId).width;
    if (dx <= 0)
        return;
    wxRect r = GetRect();
    r.width += dx;
    SetSize(r);
    for (int id : widen)
        ShiftOrWidenControl(id, dx, false);
    ShiftOrWidenControl(DETAIL_ID_ACCEPT, dx, true);
    ShiftOrWidenControl(DETAIL_ID_HELP, dx, true);
    if (checkFormula)
        ShiftOrWidenControl(checkFormula->GetId(), dx, true);
}

void CDetailDlg::OnHelp(wxCommandEvent&)
{
    ShowHelpTopic(HelpTopicForTemplate(nTemplate), GetTitle().utf8_string());
}

CFemElement* ProblemElement(CFemProblem* problem, int element)
{
    if (!problem || element < 1 || element > static_cast<int>(problem->elements.size()))
        return nullptr;
    return problem->elements[element - 1];
}

int ScrollCommand(wxEventType t)
{
    if (t == wxEVT_SCROLL_LINEUP) return SB_LINEUP;
    if (t == wxEVT_SCROLL_LINEDOWN) return SB_LINEDOWN;
    if (t == wxEVT_SCROLL_PAGEUP) return SB_PAGEUP;
    if (t == wxEVT_SCROLL_PAGEDOWN) return SB_PAGEDOWN;
    if (t == wxEVT_SCROLL_THUMBTRACK) return SB_THUMBTRACK;
    if (t == wxEVT_SCROLL_THUMBRELEASE) return SB_THUMBPOSITION;
    if (t == wxEVT_SCROLL_TOP) return SB_TOP;
    if (t == wxEVT_SCROLL_BOTTOM) return SB_BOTTOM;
    return SB_ENDSCROLL;
}


namespace {

// Activation without a window of ours before it: the control that had the
// keyboard keeps it, else the dialog takes it. The toolkit is asked, not
// FindFocus, which does not know a drop-down list with the keyboard: the
// list's open popup deactivates the dialog, and at each choice the dialog's
// SetFocus would give the keyboard to the control that FindFocus knew last
// ("Cancelar", focused at the start).
void RegainKeyboard(wxDialog& dialog)
{
    if (!ControlWithKeyboard(dialog))
        dialog.SetFocus();
}

} // namespace

void KeyboardToDefaultButton(wxDialog& dialog)
{
    wxWindow* button = dialog.GetDefaultItem();
    if (button && button->IsShownOnScreen() && button->IsEnabled())
        button->SetFocus();
    else
        dialog.SetFocusIgnoringChildren();
}

void BindAreaPresses(wxWindow& dialog, std::function<void(const wxPoint&)> press)
{
    dialog.Bind(wxEVT_LEFT_DOWN, [press](wxMouseEvent& e) {
        if (press)
            press(e.GetPosition());
    });
}

void WatchStepKeyboard(wxDialog& dialog, wxWindow* defaultButton)
{
    dialog.SetDefaultItem(defaultButton);
    auto windowInFront = std::make_shared<bool>(false);
    wxDialog* d = &dialog;
    dialog.Bind(wxEVT_ACTIVATE, [d, windowInFront](wxActivateEvent& e) {
        e.Skip();
        if (!e.GetActive()) {
            if (OtherDialogShown(*d))
                *windowInFront = true;
            return;
        }
        const bool back = *windowInFront;
        *windowInFront = false;
        // Once the dialog's own handlers have enabled its buttons again;
        // not where a box came in front meanwhile (Escape typed as the
        // dialog became active asks its question at once): the box keeps
        // the keys, and the dialog's next activation gives them back.
        d->CallAfter([d, back] {
            // Ended meanwhile (Escape typed as it became active): down, it
            // asks for nothing.
            if (!ShownByToolkit(*d) || AnotherWindowInFront(*d))
                return;
            if (back)
                KeyboardToDefaultButton(*d);
            else
                RegainKeyboard(*d);
        });
    });
}

bool OtherDialogShown(const wxWindow& dialog)
{
    for (wxWindow* w : wxTopLevelWindows)
        if (w != &dialog && w->IsShown() && dynamic_cast<wxDialog*>(w))
            return true;
    return false;
}
