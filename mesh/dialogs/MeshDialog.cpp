/*
 * Lays out dialogs in dialog units, turns numbers into field texts and back, and ends or places
 * the window. Derived constructors create their controls through At and Size, which give pixels
 * for the dialog's font. FitClientToControls has to run once the controls exist, and placement
 * once the size is final, since both read the current pixel geometry.
 */
#include "MeshDialog.h"

#include "Node.h"
#include "NumString.h"
#include "UserPrompt.h"
#include "WorkArea.h"

#include <wx/button.h>

#include <algorithm>
#include <cstdlib>

CMeshDialog::CMeshDialog(wxWindow* parent, int id, const std::string& caption, int width,
                         int height)
    : wxDialog(parent, id, wxString::FromUTF8(caption))
{
    SetClientSize(wxDLG_UNIT(this, wxSize(width, height)));
}

void CMeshDialog::Finish(int code)
{
    // EndModal is valid only while a modal loop runs; otherwise the code is stored for
    // GetReturnCode to give back.
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

bool CMeshDialog::CheckCoordinates(double x, double y)
{
    if (CNode::IsCoordinateValid(x) && CNode::IsCoordinateValid(y))
        return true;
    CNumString text;
    text.Format("Coordenada fuera de rango: escriba un número entre %g y %g.", -CNode::kMaxCoordinate,
                CNode::kMaxCoordinate);
    AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

double CMeshDialog::FirstTokenValue(const wxString& text)
{
    CNumString s(std::string(text.utf8_str()));
    return std::atof(s.GetToken(1, " \n\t,:=").c_str());
}

wxString CMeshDialog::Format(const char* format, double value)
{
    CNumString s;
    s.Format(format, value);
    return wxString::FromUTF8(s.GetText());
}

wxPoint CMeshDialog::At(int x, int y)
{
    return wxDLG_UNIT(this, wxPoint(x, y));
}

wxSize CMeshDialog::Size(int w, int h)
{
    return wxDLG_UNIT(this, wxSize(w, h));
}

wxSize CMeshDialog::ChoiceSize(int w)
{
    return wxSize(Size(w, 0).x, -1);
}

wxButton* CMeshDialog::DotsButton(int id, const wxPoint& at, const wxSize& size)
{
    return new wxButton(this, id, "...", at, size, wxBU_EXACTFIT);
}

void CMeshDialog::PlaceBelowPoint(const wxPoint& screen)
{
    const wxSize size = GetSize();
    // A dialog 200 pixels high, called for a point at y 300, gets its top edge at 400 unless the
    // work area stops it.
    MoveInsideWorkArea(*this, wxPoint(screen.x - size.x / 2, screen.y + size.y / 2));
}

void CMeshDialog::FitClientToControls()
{
    wxSize client = GetClientSize();
    const wxSize margin = Size(7, 7);
    for (wxWindow* child : GetChildren()) {
        if (!child->IsShown())
            continue;
        const wxRect r = child->GetRect();
        // GetRight is the last pixel inside the rectangle: a control at x 10 and 50 wide gives 59,
        // and the 1 added makes the needed width 60 plus the margin.
        client.x = std::max(client.x, r.GetRight() + 1 + margin.x);
        client.y = std::max(client.y, r.GetBottom() + 1 + margin.y);
    }
    if (client != GetClientSize())
        SetClientSize(client);
}

void CMeshDialog::ShiftFromTemplatePlace()
{
    MoveInsideWorkArea(*this, GetPosition() + wxPoint(30, 30));
}

void CMeshDialog::AddOkCancel(int x, int y, int x2, int y2, const char* okText)
{
    auto* ok = new wxButton(this, wxID_OK, wxString::FromUTF8(okText), At(x, y), Size(50, 14));
    new wxButton(this, wxID_CANCEL, "Cancelar", At(x2, y2), Size(50, 14));
    ok->SetDefault();
}
