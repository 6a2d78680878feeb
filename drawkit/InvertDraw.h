// Marks that invert the pixels under them: drawing the same mark twice
// gives the picture back. Used for rubber-band feedback.
#pragma once

#include <wx/gdicmn.h>

class wxDC;

// One-pixel segment from a to b, end point included. False when the DC
// cannot take an inverting drawing (the mark is then not drawn).
bool InvertLine(wxDC& dc, const wxPoint& a, const wxPoint& b);
// One-pixel circle of the given radius about centre.
bool InvertCircle(wxDC& dc, const wxPoint& centre, int radius);
