// The background of a reference-element picture: PIC_REFERENCE_TRIANGLE
// ((0,0)-(1,1)) or PIC_REFERENCE_SQUARE ((-1,-1)-(1,1)) scaled and
// placed so that its element box lands on the element the dialog draws
// through its context, whatever the picture control's size and shape. The
// control is filled black first; the picture is cut at its edges.
#pragma once

class CDrawContext;
class wxDC;

// Other pictures are stretched over the control as CDrawContext::DrawBitmap
// does.
void DrawReferencePicture(wxDC& dc, const CDrawContext& context, int picture);
