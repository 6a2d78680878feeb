// The pre-processor draws its construction lines and circles in the view's
// grid pen (the user's "Grid" colour) instead of the drawing kit's own.
#pragma once

class CAuxGeometry;
class CDrawContext;
class wxDC;
class wxPen;
class wxWindow;

// 1 when drawn, 0 for an object not yet complete. The pen stays the
// object's for its later drawings until set again.
int DrawConstruction(CAuxGeometry& object, wxDC& dc, wxWindow* view, CDrawContext& context, const wxPen& gridPen);
