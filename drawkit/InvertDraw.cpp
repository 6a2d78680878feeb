#include "InvertDraw.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <functional>
#include <memory>

namespace {

// Strokes path with white subtracted from the pixels under it (white −
// colour inverts each channel), without smoothing, so that a second pass
// restores every pixel exactly. The DC's own graphics context is used where
// it has one (keeping its origin and scale), and is left as found.
bool StrokeInverting(wxDC& dc, const std::function<void(wxGraphicsPath&)>& build)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    std::unique_ptr<wxGraphicsContext> own;
    if (!gc) {
        if (auto* m = dynamic_cast<wxMemoryDC*>(&dc))
            own.reset(wxGraphicsContext::Create(*m));
        else if (auto* w = dynamic_cast<wxWindowDC*>(&dc))
            own.reset(wxGraphicsContext::Create(*w));
        gc = own.get();
    }
    if (!gc)
        return false;
    const wxCompositionMode oldMode = gc->GetCompositionMode();
    const wxAntialiasMode oldAntialias = gc->GetAntialiasMode();
    if (!gc->SetCompositionMode(wxCOMPOSITION_DIFF))
        return false;
    gc->SetAntialiasMode(wxANTIALIAS_NONE);
    gc->SetPen(wxPen(*wxWHITE, 1));
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
    wxGraphicsPath path = gc->CreatePath();
    build(path);
    gc->StrokePath(path);
    gc->SetCompositionMode(oldMode);
    gc->SetAntialiasMode(oldAntialias);
    // The DC keeps its own pen and brush; hand them back to the context.
    gc->SetPen(dc.GetPen());
    gc->SetBrush(dc.GetBrush());
    return true;
}

} // namespace

bool InvertLine(wxDC& dc, const wxPoint& a, const wxPoint& b)
{
    // The context itself moves one-pixel paths onto the pixel centres.
    return StrokeInverting(dc, [&](wxGraphicsPath& path) {
        path.MoveToPoint(a.x, a.y);
        path.AddLineToPoint(b.x, b.y);
    });
}

bool InvertCircle(wxDC& dc, const wxPoint& centre, int radius)
{
    return StrokeInverting(dc, [&](wxGraphicsPath& path) {
        path.AddCircle(centre.x, centre.y, radius < 0 ? -radius : radius);
    });
}
