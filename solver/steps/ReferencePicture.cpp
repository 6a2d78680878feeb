/*
 * Places a bitmap so that the element box inside it falls on the same box in the context's world
 * coordinates. Two opposite corners of the element are converted to pixels, their distance gives
 * the scale, and only the part inside the control is drawn.
 */
#include "ReferencePicture.h"

#include "DrawContext.h"
#include "Pictures.h"
#include "SolverPictureIds.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>

#include <cmath>

namespace {

// Both pictures are 158 x 138 pixels with the element's box from (30, 20)
// to (128, 118).
constexpr double kBoxLeft = 30, kBoxTop = 20, kBoxSide = 98;

} // namespace

void DrawReferencePicture(wxDC& dc, const CDrawContext& context, int picture)
{
    const CDeviceRect& r = context.rcDevice;
    const wxRect area(r.left, r.top, r.Width(), r.Height());
    if (picture != PIC_REFERENCE_TRIANGLE && picture != PIC_REFERENCE_SQUARE) {
        // The context arrives const, so DrawBitmap works on a copy.
        CDrawContext c = context;
        c.DrawBitmap(&dc, picture, 0, 0, 0);
        return;
    }
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(area);
    const wxBitmap bmp = LoadPicture(picture);
    if (!bmp.IsOk() || area.IsEmpty())
        return;
    const double low = picture == PIC_REFERENCE_SQUARE ? -1.0 : 0.0;
    const wxPoint bottomLeft = context.WorldToDevice(CPoint3D(low, low, 0));
    const wxPoint topRight = context.WorldToDevice(CPoint3D(1, 1, 0));
    // Device y grows downwards, hence the swapped subtraction. A box 196 pixels wide gives sx =
    // 196 / 98 = 2, so the bitmap starts 30 * 2 = 60 pixels left of it.
    const double sx = (topRight.x - bottomLeft.x) / kBoxSide, sy = (bottomLeft.y - topRight.y) / kBoxSide;
    // A collapsed or mirrored box has no usable scale; the control then stays black.
    if (sx <= 0 || sy <= 0)
        return;
    const wxRect placed(bottomLeft.x - static_cast<int>(std::lround(kBoxLeft * sx)),
                        topRight.y - static_cast<int>(std::lround(kBoxTop * sy)),
                        static_cast<int>(std::lround(bmp.GetWidth() * sx)),
                        static_cast<int>(std::lround(bmp.GetHeight() * sy)));
    const wxRect shown = placed.Intersect(area);
    if (shown.IsEmpty())
        return;
    const wxImage scaled = bmp.ConvertToImage().Scale(placed.width, placed.height, wxIMAGE_QUALITY_HIGH);
    // The offset is taken relative to the scaled image. GetSubImage needs a rectangle within the
    // image, which the intersection ensures.
    const wxImage part = scaled.GetSubImage(wxRect(shown.GetPosition() - placed.GetPosition(), shown.GetSize()));
    dc.DrawBitmap(wxBitmap(part), shown.GetPosition());
}
