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

wxRect DesktopRect()
{
    wxRect all;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        all.Union(wxDisplay(i).GetGeometry());
    return all;
}

wxRect KeptOnArea(const wxRect& area, const wxRect& saved, const wxSize& least)
{
    wxRect r = saved.Intersects(area) ? saved.Intersect(area) : area;
    r.SetSize(wxSize(std::min(area.width, std::max(r.width, least.x)),
                     std::min(area.height, std::max(r.height, least.y))));
    r.SetPosition(KeptInside(area, r.GetPosition(), r.GetSize()));
    return r;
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

wxRect SavedRectFromEdges(long long left, long long top, long long right, long long bottom)
{
    static constexpr long long kFar = 1 << 24;
    const auto limited = [](long long edge) { return int(std::clamp(edge, -kFar, kFar)); };
    return wxRect(wxPoint(limited(left), limited(top)),
                  wxSize(limited(right) - limited(left), limited(bottom) - limited(top)));
}

void PlaceAtSavedRect(wxTopLevelWindow& window, const wxRect& saved)
{
    const wxPoint middle(saved.x + saved.width / 2, saved.y + saved.height / 2);
    const wxRect placed = KeptOnArea(WorkAreaAt(middle), saved, window.GetMinSize());
    window.SetSize(placed);
    // Never framed without a window manager, where the size is right as given.
    window.Bind(wxEVT_IDLE, [&window, placed, pending = true](wxIdleEvent& event) mutable {
        event.Skip();
#ifdef __WXGTK__
        const auto& frame = window.m_decorSize;
        const bool framed = frame.left || frame.right || frame.top || frame.bottom;
#else
        const bool framed = true;
#endif
        if (!pending || !window.IsShownOnScreen() || !framed)
            return;
        pending = false;
        if (OuterRect(window) == placed || window.IsMaximized())
            return;
        window.SetSize(placed);
        // The window manager may not yet have placed the window as first
        // shown, too large for want of the frame's size: it moves it into
        // the work area once it gets to it, and the position asked for here
        // has to come after that move.
        AskFrameAt(window, placed.GetPosition());
    });
}
