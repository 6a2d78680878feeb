// CDetailDlg: base of the small modal windows that the step dialogs' formula
// and "Total" buttons open. Each lays out its template in dialog units,
// carries "Aceptar" (DETAIL_ID_ACCEPT, default) and "Ayuda" (DETAIL_ID_HELP,
// help topic 0x20000 + template), optionally the "Fórmula" check box
// (DETAIL_ID_FORMULA), and centres itself.
//
// The formula windows show a picture first and the numbers on request:
// "Aceptar" closes in exercise mode or once the numbers were shown; in guided
// mode its first press turns to the numbers (ToggleToNumbers).
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <initializer_list>

class CFemElement;
class CFemProblem;
class wxCheckBox;

enum : int {
    DETAIL_ID_ACCEPT = 1,
    DETAIL_ID_HELP = wxID_HELP,  // "Ayuda"
    DETAIL_ID_FORMULA = 225,
    DETAIL_ID_PICTURE = 266,
    DETAIL_ID_PICTURE2 = 267,
    DETAIL_ID_FRAME = 251,  // the box around the cells or the picture
    // The text lines of the Gauss-point windows, from the top.
    DETAIL_ID_FIRST_COORDINATE = 208,
    DETAIL_ID_SECOND_COORDINATE = 207,
    DETAIL_ID_EMPTY_LINE = 209,
    DETAIL_ID_VALUE = 210,
};

// Whether a deactivation of dialog comes from a window of the program in
// front of it (a detail window or a message box: another dialog is shown).
// The step dialogs grey their buttons then; an open combo list also takes the
// focus, but is no dialog of ours.
bool OtherDialogShown(const wxWindow& dialog);

// The keyboard of a step dialog while other windows of the program (detail
// windows, node windows, message boxes) come and go in front of it.
//
// GTK drops the keyboard focus of a control that is greyed and does not give
// it back when the control is enabled again (the step dialogs grey their
// buttons while another window is in front), and a button clicked to open a
// window ("Num.") keeps the focus when that window goes: either way Return
// would no longer press "Aceptar". So once a window in front has gone, the
// keyboard goes to the dialog's default button, for Return as for Escape;
// while that button is greyed, to the dialog itself, where Return presses
// nothing and Escape still cancels. On any other activation (the first show,
// a return from another program) the control that had the keyboard keeps it,
// or the dialog takes it when no control of its own has it.
//
// Watches the dialog's activation from now on; defaultButton (owned by the
// dialog) becomes its default item.
void WatchStepKeyboard(wxDialog& dialog, wxWindow* defaultButton);
// A window that the dialog ran itself has gone: the keyboard goes to the
// default button now, whether or not an activation follows.
void KeyboardToDefaultButton(wxDialog& dialog);
// Presses of the left button on the dialog's own area (a picture drawn on
// it, a static, its background: no control of its own) go to press, when
// given, with the client point, and end there: the control with the
// keyboard keeps it. Left unhandled, a press makes wx give the keyboard to
// the dialog, which hands it on to the control that wx saw with it last, or
// to its first one; wx never sees the keyboard go into a drop-down list, so
// a click in a picture took it from the list to "Cancelar", and the next
// Return cancelled. A press on a control still gives it the keyboard.
void BindAreaPresses(wxWindow& dialog, std::function<void(const wxPoint&)> press = nullptr);

class CDetailDlg : public wxDialog {
public:
    // dlu: the template's size in dialog units.
    CDetailDlg(wxWindow* parent, int templateId, const wxString& caption, const wxSize& dlu);

    int GetTemplateId() const { return nTemplate; }
    // True once Return has turned a formula window to its numbers.
    bool IsToggled() const { return bToggled; }
    bool IsFormulaShown() const;
    // What the buttons do, callable from tests.
    virtual void OnAccept();
    virtual void OnFormula();
    // Escape and the close box: the run ends with IDCANCEL.
    void Cancel();

    // Moves control id dx pixels right (move) or moves only its right edge;
    // 0 when the dialog has no such control.
    int ShiftOrWidenControl(int id, int dx, bool move);
    // When the picture is wider than the client width of the control, the
    // window, the controls widen and the buttons on the right move by the
    // difference.
    void FitToPicture(int pictureId, int controlId, std::initializer_list<int> widen);

    // The control's rectangle in client coordinates.
    wxRect ControlRect(int id) const;

protected:
    wxPoint At(int x, int y) { return wxDLG_UNIT(this, wxPoint(x, y)); }
    wxSize Units(int w, int h) { return wxDLG_UNIT(this, wxSize(w, h)); }
    // "Aceptar" and "Ayuda" in the right column; with formula also the check
    // box (id formulaId), ticked.
    void AddButtons(bool formula, int formulaId = DETAIL_ID_FORMULA);
    // A hidden control standing for a picture area of the template.
    wxWindow* AddArea(int id, int x, int y, int w, int h);
    // The numbers are now shown: the picture must be redrawn.
    virtual void ShowChanged() { Refresh(); }

    int nTemplate;
    bool bToggled = false;
    wxCheckBox* checkFormula = nullptr;
    wxSize sizeUnits;

private:
    void OnHelp(wxCommandEvent&);
};

// The problem's element of that number (from 1), or null.
CFemElement* ProblemElement(CFemProblem* problem, int element);

// The scroll command (SB_* code) of a wx scroll event type.
int ScrollCommand(wxEventType type);
