/*
 * Lets the user pick the next kind of load and hands the choice to the caller as the dialog's
 * return code: a kind button ends with its own id, "Ensamb." with the code LoadTypeAssemble gives,
 * "Cancelar" with IDCANCEL. "Auto" updates the buttons and leaves the dialog open. The tracker
 * decides which kinds can be pressed; it is used without a null test and must outlive the dialog.
 * ShowPending reads it again at construction, after "Auto" and when the window is shown.
 */
#include "LoadTypeDlg.h"

#include "DetailDlg.h"
#include "HelpViewer.h"
#include "ImageButton.h"
#include "LoadTracker.h"
#include "LoadTypeChoice.h"
#include "QuarnoDoc.h"
#include "SolverPictureIds.h"
#include "SolverStringIds.h"
#include "StepWalk.h"
#include "UserPrompt.h"
#include "WorkArea.h"

#include <wx/button.h>
#include <wx/stattext.h>

namespace {

enum : int {
    ID_HELP = wxID_HELP,  // "Ayuda"
};

// Kinds count from 1, so entry 0 is unused and a kind indexes its text directly, as in
// kindButtons.
const char* const kKindTexts[5] = {nullptr, "Fuerzas puntuales nodales", "Peso propio",
                                   "Fuerzas distribuidas sobre un elemento", "Fuerzas repartidas sobre un lado"};

CImageButton* ImageButton(wxWindow* parent, int id, const char* caption, const wxPoint& at, const wxSize& size,
                          int bitmap)
{
    auto* b = new CImageButton;
    b->Create(parent, id, wxString::FromUTF8(caption), at, size);
    b->nBitmapID = bitmap;
    b->nAlign = 0;
    b->bShowCaption = 1;
    b->Setup();
    return b;
}

} // namespace

CLoadTypeDlg::CLoadTypeDlg(CLoadTracker* tracker, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Fuerzas nodales equivalentes")), pTracker(tracker),
      bGuided(CQuarnoDoc::IsGuided())
{
    // The font comes first because the dialog units below depend on it.
    SetFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS)));
    SetClientSize(wxDLG_UNIT(this, wxSize(217, 124)));
    auto at = [this](int x, int y) { return wxDLG_UNIT(this, wxPoint(x, y)); };
    auto units = [this](int w, int h) { return wxDLG_UNIT(this, wxSize(w, h)); };
    new wxStaticText(this, wxID_ANY,
                     wxString::FromUTF8("Para calcular el vector de fuerzas equivalentes escoja una de las "
                                        "siguientes opciones"),
                     at(7, 5), units(145, 26));
    // The rows are 22 units apart: kinds 1 to 4 start at y = 34, 56, 78 and 100.
    for (int k = 1; k <= 4; ++k)
        kindButtons[k] = new wxButton(this, LoadTypeButtonOfKind(k), wxString::FromUTF8(kKindTexts[k]),
                                      at(7, 34 + 22 * (k - 1)), units(145, 15));
    btnAssemble = ImageButton(this, LOADTYPE_ASSEMBLE, "Ensamb.", at(160, 7), units(50, 18), PIC_BUTTON_ASSEMBLE);
    btnCancel = ImageButton(this, STEP_ID_CANCEL, "Cancelar", at(160, 29), units(50, 18), PIC_CANCEL);
    btnHelp = ImageButton(this, ID_HELP, "Ayuda", at(160, 51), units(50, 18), PIC_HELP);
    btnAuto = ImageButton(this, STEP_ID_AUTO, "Auto", at(160, 73), units(50, 18), PIC_AUTO_COMPUTER);

    const CLoadTypeButtons b = LoadTypeOpening(*pTracker, bGuided);
    // In this look the button changes its picture and label but keeps the id LOADTYPE_ASSEMBLE, so
    // a press still goes to PressAssemble. Setup follows once both are changed.
    if (b.bAcceptLook) {
        btnAssemble->nBitmapID = PIC_NEXT;
        btnAssemble->SetLabel(wxString::FromUTF8(LoadResourceString(STR_ACCEPT)));
        btnAssemble->Setup();
    }
    btnAssemble->Enable(b.bAssemble);
    btnAuto->Enable(b.bAuto);
    ShowPending();

    SetEscapeId(STEP_ID_CANCEL);
    // One handler serves the four kinds; the id in the event tells which button was pressed.
    for (int k = 1; k <= 4; ++k)
        Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { PressKind(e.GetId()); }, LoadTypeButtonOfKind(k));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressAssemble(); }, LOADTYPE_ASSEMBLE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressCancel(); }, STEP_ID_CANCEL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressAuto(); }, STEP_ID_AUTO);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        ShowHelpTopic(HelpTopicForTemplate(IDD), GetTitle().utf8_string());
    }, ID_HELP);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { PressCancel(); });
    BindAreaPresses(*this);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        // "Cancelar" is owner-drawn: the toolkit's Escape finds no button to press.
        if (e.GetKeyCode() == WXK_ESCAPE) {
            PressCancel();
            return;
        }
        if (e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER) {
            // As the key is not skipped, the focused button does not receive it as well; with no
            // focus, id 0 is passed on.
            wxWindow* focus = FindFocus();
            PressEnter(focus ? focus->GetId() : 0);
            return;
        }
        e.Skip();
    });
    // Centred on the screen, and the kinds not pending greyed on every show.
    Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
        e.Skip();
        const wxRect now = GetScreenRect();
        const wxRect screen = ScreenAt(wxPoint(now.x + now.width / 2, now.y + now.height / 2));
        const wxSize size = OuterSize(*this);
        // The space left over is halved on each side: a screen 1920 wide and a window 400 wide put
        // the left edge 760 from the screen's. The outer size is used so that the frame counts
        // too.
        MoveInsideWorkArea(*this, wxPoint(screen.x + (screen.width - size.x) / 2,
                                          screen.y + (screen.height - size.y) / 2));
        ShowPending();
    });
}

void CLoadTypeDlg::ShowPending()
{
    // Needs all four buttons, so the constructor calls it only after creating them.
    for (int k = 1; k <= 4; ++k)
        kindButtons[k]->Enable(pTracker->IsKindPending(k));
}

void CLoadTypeDlg::End(int code)
{
    SetReturnCode(code);
    // Outside a modal run the code is only stored, as EndModal would be invalid there.
    if (IsModal())
        EndModal(code);
}

void CLoadTypeDlg::PressKind(int id)
{
    End(id);
}

void CLoadTypeDlg::PressAssemble()
{
    End(LoadTypeAssemble(*pTracker));
}

void CLoadTypeDlg::PressAuto()
{
    // The dialog stays open here, so the new states are applied at once and the kinds are read
    // from the tracker again.
    const CLoadTypeButtons b = LoadTypeAuto(*pTracker);
    btnAssemble->Enable(b.bAssemble);
    btnAuto->Enable(b.bAuto);
    ShowPending();
}

void CLoadTypeDlg::PressCancel()
{
    End(IDCANCEL);
}

void CLoadTypeDlg::PressEnter(int focusedId)
{
    // The help button carries wxID_HELP in this dialog, while LoadTypeEnter works with
    // STEP_ID_HELP, so the id is translated before the call. A result of 0 means Enter does
    // nothing.
    const int command = LoadTypeEnter(focusedId == ID_HELP ? STEP_ID_HELP : focusedId);
    if (command == STEP_ID_CANCEL)
        PressCancel();
    else if (command == LOADTYPE_ASSEMBLE)
        PressAssemble();
    else if (command == STEP_ID_HELP)
        ShowHelpTopic(HelpTopicForTemplate(IDD), GetTitle().utf8_string());
    else if (command != 0)
        PressKind(command);
}
