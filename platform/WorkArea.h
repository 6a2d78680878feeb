// Windows of the programs stand wholly inside the work area of a screen (the
// screen less the desktop's panels), title bar and borders included: a
// dialog placed beside a node near a screen edge, a panel placed beside a
// main window that the user moved partly off the screen, a main window or a
// dialog at a position kept from a larger screen or from before a panel
// came, or the coordinate read-out under the pointer, never has its edge
// cut off or hidden. Every window that places itself at a point of its own
// finds its screen and its frame here; a window the toolkit centres on its
// owner or on the screen, and a floating bar, which the docking manager
// places, are left to them.
#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

// The top-left corner nearest to wanted at which a rectangle of size lies
// inside area; area's own top-left corner along a side where it is larger
// than area.
wxPoint KeptInside(const wxRect& area, const wxPoint& wanted, const wxSize& size);

// The whole screen that holds point, and its work area; the screen nearest
// to point when none holds it (a point below a window that runs past the
// bottom of its screen).
wxRect ScreenAt(const wxPoint& point);
wxRect WorkAreaAt(const wxPoint& point);
// The work area of the screen that holds the middle of window.
wxRect WorkAreaOf(const wxWindow& window);
// The box round every screen: where a position kept from an earlier run
// is looked for.
wxRect DesktopRect();

// Where a window whose frame's rectangle saved was kept from an earlier run
// comes back on area: saved clipped to area, or the whole area when the two
// do not meet; then grown to least where it is smaller, as far as area
// lets, and moved only as far as area needs.
wxRect KeptOnArea(const wxRect& area, const wxRect& saved, const wxSize& least);

// The size of window with the frame that the window manager draws round it,
// also before the window is first framed (the frame of its owner stands for
// its own then).
wxSize OuterSize(const wxTopLevelWindow& window);

// Moves window so that the top-left corner of its frame stands at wanted,
// or as near to it as the work area of the screen there lets the whole
// window stand inside that area.
void MoveInsideWorkArea(wxTopLevelWindow& window, const wxPoint& wanted);

// A rectangle kept in the settings as its edges (right and bottom
// exclusive), whatever numbers the file holds: each edge limited to a range
// far beyond any screen, so that nothing done with it overflows.
wxRect SavedRectFromEdges(long long left, long long top, long long right, long long bottom);

// Gives window, before it is first shown, the frame's rectangle saved from
// an earlier run, kept (as KeptOnArea) on the work area of the screen that
// holds the middle of saved, and no smaller than the window's least size.
// Until the window manager has framed the window, the toolkit does not know
// the frame and adds it to the size, and the window manager may move the
// window that came out too large: the rectangle is given once more when the
// toolkit knows the frame (not to a window maximized by then).
void PlaceAtSavedRect(wxTopLevelWindow& window, const wxRect& saved);
