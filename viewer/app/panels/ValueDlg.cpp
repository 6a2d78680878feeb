/*
 * Asks for one text value in a modal dialog and hands back both the text and the place where the
 * dialog stood. The constructor builds the controls and keeps the wished position; the first show
 * event settles it. Either button then records the current position before ending the run, but
 * only OK copies the text to strValue.
 */
#include "ValueDlg.h"

#include "DialogChoices.h"
#include "WorkArea.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

CValueDlg::CValueDlg(wxWindow* parent, const std::string& prompt, const wxPoint& position)
    : CViewerDialog(parent, IDD, "Introducción de valores", 230, 62),
      ptPos(position), strPrompt(prompt)
{
    new wxStaticText(this, IDC_PROMPT, Text(prompt), At(7, 7), Size(160, 16));
    editValue = new wxTextCtrl(this, IDC_VALUE, wxString(), At(7, 28), Size(160, 12));
    AddButtons(173, 7);
    editValue->SetFocus();
    Bind(wxEVT_SHOW, &CValueDlg::OnShow, this);
    Bind(wxEVT_BUTTON, &CValueDlg::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CValueDlg::OnCancel, this, wxID_CANCEL);
}

void CValueDlg::OnShow(wxShowEvent& event)
{
    // Later show events leave the dialog where the user has moved it.
    if (event.IsShown() && !bPlaced) {
        bPlaced = true;
        PlaceAtStoredPosition();
        editValue->SetFocus();
    }
    event.Skip();
}

void CValueDlg::PlaceAtStoredPosition()
{
    const wxSize size = OuterSize(*this);
    const wxRect desktop = DesktopRect();
    // UNPLACED in both coordinates means that no position is stored.
    if (ptPos != wxPoint(UNPLACED, UNPLACED) &&
        placement_on_desktop(ptPos.x, ptPos.y, size.x, size.y,
                             ScreenRect{desktop.x, desktop.y, desktop.width, desktop.height}))
        MoveInsideWorkArea(*this, ptPos);
    else
        ptPos = GetPosition();
}

void CValueDlg::OnOK(wxCommandEvent&)
{
    ptPos = GetPosition();
    strValue = Utf8(editValue->GetValue());
    Finish(wxID_OK);
}

void CValueDlg::OnCancel(wxCommandEvent&)
{
    ptPos = GetPosition();
    Finish(wxID_CANCEL);
}
