// Circular arcs through three device points, for the curved sides of 6-, 8-
// and 9-node elements. Device points are pixels (ints).
#pragma once

#include "Point3D.h"

#include <wx/gdicmn.h>

class wxDC;

// The circle through p0, p1, p2: x, y = centre, z = radius. When p0 and p1,
// or p1 and p2, lie on one device row, or the three are collinear, the
// circle is not finite (its radius is infinite). Always returns true.
bool CircleThrough3Points(const wxPoint& p0, const wxPoint& p1, const wxPoint& p2, CPoint3D& circle);

// pts holds p0, p1, p2. With dc, draws the arc with the DC's current pen
// (two straight segments when no finite arc passes through the points).
// With n, replaces pts by *n points along the arc (pts must have room for
// them), from the smallest angle to the largest whatever the order given;
// leaves the three points and sets *n = 3 when there is no finite arc.
void ArcThrough3Points(wxDC* dc, const CPoint3D& circle, wxPoint* pts, int* n);

// The arc through pts[0..2] sampled into *n points (see above). False, with
// nothing changed, when pts or n is missing.
bool ArcPoints(wxPoint* pts, int* n);
