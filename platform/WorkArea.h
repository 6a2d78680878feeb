// Windows of the programs stand wholly inside the work area of a screen (the
// screen less the desktop's panels), title bar and borders included: a
// dialog placed beside a node near a screen edge, or at a position kept from
// a larger screen, never has its buttons cut off by the edge.
#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

// The top-left corner nearest to wanted at which a rectangle of size lies
// inside area; area's own top-left corner along a side where it is larger
// than area.
wxPoint KeptInside(const wxRect& area, const wxPoint& wanted, const wxSize& size);

// The work area of the screen that holds point; of the first screen when no
// screen holds it.
wxRect WorkAreaAt(const wxPoint& point);

// Moves window so that the top-left corner of its frame stands at wanted,
// or as near to it as the work area of the screen there lets the whole
// window stand inside that area.
void MoveInsideWorkArea(wxTopLevelWindow& window, const wxPoint& wanted);
