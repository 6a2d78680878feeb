/*
 * Gives the dialogs their common frame: size and positions in dialog units, the three standard
 * buttons, the help command and the way a run ends.
 */
#include "ViewerDialog.h"

#include "HelpViewer.h"

#include <wx/button.h>

CViewerDialog::CViewerDialog(wxWindow* parent, int id, const std::string& caption, int width,
                             int height)
    : wxDialog(parent, id, wxString::FromUTF8(caption))
{
    SetClientSize(ConvertDialogToPixels(wxSize(width, height)));
    Bind(wxEVT_BUTTON, &CViewerDialog::OnHelp, this, IDC_HELP);
}

void CViewerDialog::Finish(int code)
{
    // EndModal is only allowed during a modal run.
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

wxPoint CViewerDialog::At(int x, int y)
{
    return ConvertDialogToPixels(wxPoint(x, y));
}

wxSize CViewerDialog::Size(int w, int h)
{
    return ConvertDialogToPixels(wxSize(w, h));
}

void CViewerDialog::AddButtons(int x, int y, bool row)
{
    // In a column, a start of (173, 7) puts the buttons at y 7, 25 and 43; in a row they are 56
    // units apart.
    const int dx = row ? 56 : 0, dy = row ? 0 : 18;
    auto* ok = new wxButton(this, wxID_OK, "Aceptar", At(x, y), Size(50, 14));
    new wxButton(this, wxID_CANCEL, "Cancelar", At(x + dx, y + dy), Size(50, 14));
    new wxButton(this, IDC_HELP, "Ayuda", At(x + 2 * dx, y + 2 * dy), Size(50, 14));
    ok->SetDefault();
}

void CViewerDialog::OnHelp(wxCommandEvent&)
{
    // The window id is the template number given to the constructor, and it selects the topic.
    ShowHelpTopic(HelpTopicForTemplate(GetId()), Utf8(GetTitle()));
}
