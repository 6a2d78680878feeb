#include "WorkArea.h"

#include "OuterRect.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <climits>

wxPoint KeptInside(const wxRect& area, const wxPoint& wanted, const wxSize& size)
{
    return wxPoint(std::max(area.x, std::min(wanted.x, area.GetRight() + 1 - size.x)),
                   std::max(area.y, std::min(wanted.y, area.GetBottom() + 1 - size.y)));
}

namespace {

// The index of the screen that holds point, else of the one nearest to it.
unsigned DisplayAt(const wxPoint& point)
{
    const int holding = wxDisplay::GetFromPoint(point);
    if (holding != wxNOT_FOUND)
        return unsigned(holding);
    unsigned nearest = 0;
    long long best = LLONG_MAX;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxRect r = wxDisplay(i).GetGeometry();
        const long long dx = std::max({0, r.x - point.x, point.x - r.GetRight()});
        const long long dy = std::max({0, r.y - point.y, point.y - r.GetBottom()});
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = i;
        }
    }
    return nearest;
}

} // namespace

wxRect ScreenAt(const wxPoint& point)
{
    return wxDisplay(DisplayAt(point)).GetGeometry();
}

wxRect WorkAreaAt(const wxPoint& point)
{
    return wxDisplay(DisplayAt(point)).GetClientArea();
}

wxRect WorkAreaOf(const wxWindow& window)
{
    const wxRect r = window.GetScreenRect();
    return WorkAreaAt(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
}

// As the display has it once the window is framed. Before that, the
// toolkit's figure, which adds the frame it last saw round a window of this
// kind; when it has seen none (a window made before any was framed, as the
// panels are with their main window), the frame round the window's owner
// stands for it.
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

void MoveInsideWorkArea(wxTopLevelWindow& window, const wxPoint& wanted)
{
    window.Move(KeptInside(WorkAreaAt(wanted), wanted, OuterSize(window)));
}
