#include "CenterDialog.h"

#include "WorkArea.h"

#include <wx/toplevel.h>

void CenterDialog(wxWindow* window, wxWindow* other)
{
    if (!window)
        return;
    if (!other) {
        window->CentreOnParent();
        return;
    }
    wxRect ref = other->GetScreenRect();
    wxSize size = window->GetSize();
    wxPoint pos(ref.x + (ref.width - size.x) / 2, ref.y + (ref.height - size.y) / 2);
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(window)) {
        MoveInsideWorkArea(*top, pos);
        return;
    }
    if (wxWindow* parent = window->GetParent())
        pos = parent->ScreenToClient(pos);
    window->Move(pos);
}
