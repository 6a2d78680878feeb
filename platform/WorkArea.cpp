#include "WorkArea.h"

#include "OuterRect.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>

wxPoint KeptInside(const wxRect& area, const wxPoint& wanted, const wxSize& size)
{
    return wxPoint(std::max(area.x, std::min(wanted.x, area.GetRight() + 1 - size.x)),
                   std::max(area.y, std::min(wanted.y, area.GetBottom() + 1 - size.y)));
}

wxRect WorkAreaAt(const wxPoint& point)
{
    const int index = wxDisplay::GetFromPoint(point);
    return wxDisplay(index == wxNOT_FOUND ? 0u : unsigned(index)).GetClientArea();
}

namespace {

// The size of window with the frame that the window manager draws round it:
// as the display has it once the window is framed. Before that, the
// toolkit's figure, which adds the frame it last saw round a window of this
// kind; when it has seen none, the frame round the window's owner stands
// for it.
wxSize OuterSize(const wxTopLevelWindow& window)
{
    if (FrameExtra(window) != wxSize(0, 0))
        return OuterRect(window).GetSize();
    wxSize size = window.GetSize();
    if (size == window.GetClientSize())
        if (auto* owner = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window.GetParent())))
            size += FrameExtra(*owner);
    return size;
}

} // namespace

void MoveInsideWorkArea(wxTopLevelWindow& window, const wxPoint& wanted)
{
    window.Move(KeptInside(WorkAreaAt(wanted), wanted, OuterSize(window)));
}
