/*
 * Sets the object's pen before drawing, since Draw itself takes no pen.
 */
#include "ConstructionDrawing.h"

#include "AuxGeometry.h"

int DrawConstruction(CAuxGeometry& object, wxDC& dc, wxWindow* view, CDrawContext& context, const wxPen& gridPen)
{
    object.SetDrawPen(gridPen);
    return object.Draw(dc, view, context) ? 1 : 0;
}
