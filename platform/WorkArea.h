// Windows of the programs stand wholly inside the work area of a screen (the
// screen less the desktop's panels), title bar and borders included: a
// dialog placed beside a node near a screen edge, a panel placed beside a
// main window that the user moved partly off the screen, or a window at a
// position kept from a larger screen, never has its edge cut off. Every
// window that places itself finds its screen and its frame here.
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

// The size of window with the frame that the window manager draws round it,
// also before the window is first framed (the frame of its owner stands for
// its own then).
wxSize OuterSize(const wxTopLevelWindow& window);

// Moves window so that the top-left corner of its frame stands at wanted,
// or as near to it as the work area of the screen there lets the whole
// window stand inside that area.
void MoveInsideWorkArea(wxTopLevelWindow& window, const wxPoint& wanted);
