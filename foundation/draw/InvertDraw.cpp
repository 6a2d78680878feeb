#include "InvertDraw.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <memory>

namespace {

// A graphics context on the DC's pixels that subtracts white from them
// (white − colour inverts each channel), with no smoothing, so that a second
// pass restores every pixel exactly.
std::unique_ptr<wxGraphicsContext> InvertingContext(wxDC& dc)
{
    std::unique_ptr<wxGraphicsContext> gc;
    if (auto* m = dynamic_cast<wxMemoryDC*>(&dc))
        gc.reset(wxGraphicsContext::Create(*m));
    else if (auto* w = dynamic_cast<wxWindowDC*>(&dc))
        gc.reset(wxGraphicsContext::Create(*w));
    if (!gc)
        return gc;
    if (!gc->SetCompositionMode(wxCOMPOSITION_DIFF))
        return nullptr;
    gc->SetAntialiasMode(wxANTIALIAS_NONE);
    gc->SetPen(wxPen(*wxWHITE, 1));
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
    return gc;
}

} // namespace

bool InvertLine(wxDC& dc, const wxPoint& a, const wxPoint& b)
{
    auto gc = InvertingContext(dc);
    if (!gc)
        return false;
    // The context itself moves one-pixel paths onto the pixel centres.
    wxGraphicsPath path = gc->CreatePath();
    path.MoveToPoint(a.x, a.y);
    path.AddLineToPoint(b.x, b.y);
    gc->StrokePath(path);
    return true;
}

bool InvertCircle(wxDC& dc, const wxPoint& centre, int radius)
{
    auto gc = InvertingContext(dc);
    if (!gc)
        return false;
    if (radius < 0)
        radius = -radius;
    wxGraphicsPath path = gc->CreatePath();
    path.AddCircle(centre.x, centre.y, radius);
    gc->StrokePath(path);
    return true;
}
