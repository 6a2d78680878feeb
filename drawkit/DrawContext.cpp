/*
 * Maps world coordinates to device pixels and draws lines, polygons, circles, text and pictures
 * through that mapping. A fit runs in a fixed order: the device rectangle gives the usable extent
 * and aspect, these and the world window give the half extent, and its reciprocal becomes the
 * world scale. Line, polygon and text calls refuse to draw until an attach has set bReady, then
 * borrow a DC for the length of the call. ptCurrent carries the drawing position from one call to
 * the next, already turned by the view transform. Attaching also saves the window that ResetZoom
 * goes back to.
 */
#include "DrawContext.h"

#include "ColorTable.h"
#include "CrispDrawing.h"
#include "Pictures.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/settings.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Truncation toward zero, kept within the range of device coordinates (a
// window without extent sends the mapping to infinity).
int TruncToInt(double v)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(v))
        return 0;
    if (v > 1e9)
        return 1000000000;
    if (v < -1e9)
        return -1000000000;
    return static_cast<int>(v);
}

wxColour ToColour(COLORREF c)
{
    return wxColour(static_cast<unsigned char>(GetRValue(c)), static_cast<unsigned char>(GetGValue(c)),
                    static_cast<unsigned char>(GetBValue(c)));
}

wxPenStyle PenStyle(int style)
{
    switch (style) {
    case 1: return wxPENSTYLE_SHORT_DASH;
    case 2: return wxPENSTYLE_DOT;
    case 3: return wxPENSTYLE_DOT_DASH;
    case 4: return wxPENSTYLE_DOT_DASH;
    case 5: return wxPENSTYLE_TRANSPARENT;
    default: return wxPENSTYLE_SOLID;
    }
}

// The DC an operation draws on: the given one, the context's target, or a
// client DC of the window held for the length of the call.
class CDCLease {
public:
    CDCLease(wxDC* given, wxDC* target, wxWindow* wnd)
    {
        // The given DC and the target stay the caller's property; just the client DC made here is
        // owned, and it ends with the lease.
        if (given)
            pDC = given;
        else if (target)
            pDC = target;
        else if (wnd) {
            own = std::make_unique<wxClientDC>(wnd);
            pDC = own.get();
        }
    }
    wxDC* get() const { return pDC; }

private:
    wxDC* pDC = nullptr;
    std::unique_ptr<wxClientDC> own;
};

// Puts back pen, brush, text colour and background mode of a DC when the
// drawing call ends.
class CDCStateSaver {
public:
    explicit CDCStateSaver(wxDC& dc)
        : rDC(dc), pen(dc.GetPen()), brush(dc.GetBrush()), text(dc.GetTextForeground()),
          mode(dc.GetBackgroundMode())
    {
    }
    ~CDCStateSaver()
    {
        rDC.SetPen(pen.IsOk() ? pen : wxNullPen);
        rDC.SetBrush(brush.IsOk() ? brush : wxNullBrush);
        rDC.SetTextForeground(text);
        rDC.SetBackgroundMode(mode);
    }

private:
    wxDC& rDC;
    wxPen pen;
    wxBrush brush;
    wxColour text;
    int mode;
};

// The DC of a drawing call (as CDCLease finds it), its state put back and
// drawn on without smoothing for the length of the call; get() is nullptr
// when there is no DC.
class CDrawingScope {
public:
    CDrawingScope(wxDC* given, wxDC* target, wxWindow* wnd) : lease(given, target, wnd)
    {
        if (lease.get()) {
            saver.emplace(*lease.get());
            crisp.emplace(*lease.get());
        }
    }
    wxDC* get() const { return lease.get(); }

private:
    // Members are destroyed in reverse order, so smoothing and then pen, brush and text state are
    // put back while the leased DC still exists. The lease must therefore stay first.
    CDCLease lease;
    std::optional<CDCStateSaver> saver;
    std::optional<CCrispDrawing> crisp;
};

// The pen of a context's lines: width below 1 drawn as 1.
wxPen ContextPen(COLORREF colour, int width, int style)
{
    return wxPen(ToColour(colour), width < 1 ? 1 : width, PenStyle(style));
}

// Text colour and background of a context's text: opaque for mode 2.
void SetTextColours(wxDC& dc, COLORREF colour, int backgroundMode)
{
    dc.SetTextForeground(ToColour(colour));
    dc.SetBackgroundMode(backgroundMode == 2 ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT);
}

// Sets colour to table entry index when the table has one; returns the
// colour it replaced (or kept).
COLORREF SetFromTable(COLORREF& colour, int index)
{
    COLORREF old = colour;
    // TableColor would answer black for an index outside the table; the check keeps the present
    // colour instead.
    if (index >= 0 && index < COLOR_TABLE_SIZE)
        colour = TableColor(index);
    return old;
}

CDeviceRect ClientRect(wxWindow* wnd)
{
    CDeviceRect r;
    if (wnd) {
        wxSize s = wnd->GetClientSize();
        r.right = s.x;
        r.bottom = s.y;
    }
    return r;
}

} // namespace

bool RectHasArea(int x1, int y1, int x2, int y2)
{
    return y1 != y2 && x1 != x2;
}

CDrawContext::CDrawContext()
    : pWnd(nullptr), ptMin(1, 1, 0), ptMax(0, 0, 0), dDeviceExtent(0.0), dHalfExtent(1.0),
      dWorldScale(1.0), bReady(0), bViewTransform(0), bTransparent(0), bCentered(0),
      nPenStyle(0), nPenWidth(0), nFillMode(2), nTextBkMode(1), nCircleDivisor(10),
      nMargin(20), crPen(TableColor(30)), crBrush(TableColor(29)), crText(TableColor(30))
{
    ptWindowCenter = (ptMin + ptMax) / 2.0;
}

// Stores the window without refitting: ptCenter, dHalfExtent and dWorldScale keep their old values
// until the next FitDevice. A window set after attaching is also not the one ResetZoom restores,
// unless the context is attached again.
void CDrawContext::SetWindow(const CPoint3D& corner1, const CPoint3D& corner2)
{
    ptMin = corner1;
    ptMax = corner2;
    ptWindowCenter = (ptMin + ptMax) / 2.0;
}

void CDrawContext::Recentre()
{
    ptDevCenter = wxPoint((rcDevice.left + rcDevice.right) / 2, (rcDevice.top + rcDevice.bottom) / 2);
}

void CDrawContext::FitDevice(const CDeviceRect& rc)
{
    rcDevice = rc;
    Recentre();
    UpdateDeviceExtent(-1);
    FitWindow();
    // A window shrunk to a point has no half extent; the earlier scale is kept rather than
    // dividing by zero.
    if (dHalfExtent > 0)
        dWorldScale = 1.0 / dHalfExtent;
}

void CDrawContext::AttachToView(wxWindow* view)
{
    pWnd = view;
    ptOrigin = wxPoint(0, 0);
    FitDevice(ClientRect(view));
    bReady = 1;
    ptSavedMin = ptMin;
    ptSavedMax = ptMax;
}

void CDrawContext::AttachToControl(wxWindow* dialog, int controlId)
{
    AttachToControl(dialog, dialog ? dialog->FindWindow(controlId) : nullptr);
}

void CDrawContext::AttachToControl(wxWindow* dialog, wxWindow* control)
{
    if (!dialog || !control)
        return;
    // The control may sit in panels of the dialog: add up the positions.
    wxPoint pos = control->GetPosition() + control->GetClientAreaOrigin();
    // The walk stops before adding the dialog's own position, so pos is relative to the dialog,
    // which is the window drawn on.
    for (wxWindow* w = control->GetParent(); w && w != dialog; w = w->GetParent())
        pos += w->GetPosition() + w->GetClientAreaOrigin();
    wxSize size = control->GetClientSize();
    pWnd = dialog;
    ptOrigin = pos;
    CDeviceRect rc;
    rc.left = pos.x;
    rc.top = pos.y;
    rc.right = pos.x + size.x;
    rc.bottom = pos.y + size.y;
    FitDevice(rc);
    bReady = 1;
    ptSavedMin = ptMin;
    ptSavedMax = ptMax;
}

void CDrawContext::UpdateDeviceExtent(int margin)
{
    rcUsable = rcDevice;
    ptAspect = CPoint3D(std::abs(rcDevice.right - rcDevice.left), std::abs(rcDevice.bottom - rcDevice.top), 0);
    if (ptAspect.Length() > 0)
        ptAspect.Normalize();
    // The margin argument counts only while nMargin is -1. With nMargin 20, a 400 by 300 device
    // leaves 360 by 260, and dDeviceExtent is the shorter side, 260.
    int m = nMargin == -1 ? margin : nMargin;
    rcUsable.left += m;
    rcUsable.top += m;
    rcUsable.right -= m;
    rcUsable.bottom -= m;
    int w = rcUsable.Width(), h = rcUsable.Height();
    dDeviceExtent = w > h ? h : w;
}

void CDrawContext::FitWindow()
{
    double xmin = ptMin.x, xmax = ptMax.x, ymin = ptMin.y, ymax = ptMax.y;
    ptCenter = CPoint3D((xmin + xmax) / 2, (ymin + ymax) / 2, 0);
    double a = std::fabs((xmax - xmin) / 2), b = std::fabs((ymax - ymin) / 2);
    // Aspects of window and device; a side of zero length makes no aspect,
    // and the window is then fitted by its longer half alone.
    if (a > 0 && ptAspect.x > 0) {
        // n and o are height over width of window and device. For a 100 by 50 window (a = 50, b =
        // 25, n = 0.5), margins aside, a 400 by 100 device has o = 0.25 and a becomes 25, so the
        // height just fits at 2 pixels per unit. A 400 by 300 device has o = 0.75 and a becomes
        // 37.5, so the width just fits at 4 pixels per unit. In other cases the longer half
        // decides.
        double n = b / a, o = ptAspect.y / ptAspect.x;
        if (o < n && n < 1) {
            a *= n;
            b *= n;
        }
        if (n < o && o < 1) {
            a *= o;
            b *= o;
        }
    }
    dHalfExtent = a > b ? a : b;
}

// q is in world units times dWorldScale, so the window centre is divided by dHalfExtent to match.
// The centre lands on ptDevCenter, and one unit is half of dDeviceExtent: 130 pixels for an extent
// of 260. The negative factor turns y upward.
wxPoint CDrawContext::MapToDevice(const CPoint3D& q) const
{
    double e = dDeviceExtent;
    CPoint3D c = dHalfExtent != 0 ? ptCenter / dHalfExtent : CPoint3D();
    return wxPoint(ptDevCenter.x + TruncToInt((q.x - c.x) * e * 0.5),
                   ptDevCenter.y + TruncToInt((q.y - c.y) * e * (-0.5)));
}

// Inverse of MapToDevice except for the fraction of a pixel lost there. A zero extent is replaced
// by 1 to keep the division finite, and z comes back as the window centre's, which FitWindow sets
// to 0.
CPoint3D CDrawContext::MapFromDevice(const wxPoint& p) const
{
    double e = dDeviceExtent != 0 ? dDeviceExtent : 1.0;
    CPoint3D c = dHalfExtent != 0 ? ptCenter / dHalfExtent : CPoint3D();
    return CPoint3D((p.x - ptDevCenter.x) * 2.0 / e, (p.y - ptDevCenter.y) * (-2.0) / e, 0) + c;
}

wxPoint CDrawContext::WorldToDevice(const CPoint3D& p) const
{
    return MapToDevice(p * dWorldScale);
}

CPoint3D CDrawContext::DeviceToWorld(const wxPoint& p) const
{
    CPoint3D q = MapFromDevice(p);
    return dWorldScale != 0 ? q / dWorldScale : q;
}

double CDrawContext::PixelsToWorld(int n) const
{
    // The difference cancels the centre, leaving scale alone: with an extent of 260 and a half
    // extent of 50, 10 pixels are 10 * 2 / 260 * 50, about 3.85 world units.
    return (DeviceToWorld(wxPoint(n, 0)) - DeviceToWorld(wxPoint(0, 0))).Length();
}

void CDrawContext::SetViewDirection(double dx, double dy, double dz)
{
    double g = std::sqrt(dx * dx + dy * dy), l = std::sqrt(dx * dx + dy * dy + dz * dz);
    // The earlier view stays in force in this case. Past this point g is above zero, and l is at
    // least g, so neither division below has a zero divisor.
    if (g == 0)
        return; // a view straight along z has no defined turn
    double s1 = dy / g, c1 = dx / g, s2 = dz / l, c2 = g / l;
    CMatrix4 t, r1, r2, r3;
    t.Element(4, 1) = -dx;
    t.Element(4, 2) = -dy;
    t.Element(4, 3) = -dz;
    r1.Element(1, 1) = s1;
    r1.Element(1, 2) = c1;
    r1.Element(2, 1) = -c1;
    r1.Element(2, 2) = s1;
    r2.Element(2, 2) = -s2;
    r2.Element(2, 3) = c2;
    r2.Element(3, 2) = c2;
    r2.Element(3, 3) = -s2;
    r3.Element(1, 1) = -1;
    // Transform multiplies a row vector by the matrix, so the leftmost factor acts first: t, with
    // its offsets in row 4, comes before the others and r3 comes last.
    mView = t * r1 * r2 * r3;
    bViewTransform = 1;
}

CPoint3D CDrawContext::Transform(const CPoint3D& p) const
{
    const double v[4] = {p.x, p.y, p.z, 1.0};
    double r[3];
    for (int j = 1; j <= 3; ++j) {
        r[j - 1] = 0;
        for (int i = 1; i <= 4; ++i)
            r[j - 1] += v[i - 1] * mView.Element(i, j);
    }
    return CPoint3D(r[0], r[1], r[2]);
}

wxPoint CDrawContext::Project(const CPoint3D& p) const
{
    return WorldToDevice(bViewTransform ? Transform(p) : p);
}

int CDrawContext::LineTo(const CPoint3D& p, wxDC* given)
{
    if (!bReady)
        return 0;
    CDrawingScope scope(given, pTargetDC, pWnd);
    if (!scope.get())
        return 0;
    wxDC& dc = *scope.get();
    dc.SetPen(ContextPen(crPen, nPenWidth, nPenStyle));
    dc.SetBrush(wxBrush(ToColour(crBrush)));
    // ptCurrent is kept after the view transform, so just the new point is transformed. Calling
    // Project on ptCurrent would apply the view twice.
    CPoint3D q = bViewTransform ? Transform(p) : p;
    wxPoint a = WorldToDevice(ptCurrent), b = WorldToDevice(q);
    dc.DrawLine(a, b);
    ptCurrent = q;
    return 1;
}

int CDrawContext::Polygon(const CPoint3D* points, int n, wxDC* given)
{
    if (!bReady || !points || n < 2)
        return 0;
    CDrawingScope scope(given, pTargetDC, pWnd);
    if (!scope.get())
        return 0;
    wxDC& dc = *scope.get();
    dc.SetPen(ContextPen(crPen, nPenWidth, nPenStyle));

    if (n > 2 && ptLight.Length() > 0) {
        // Flat shading from the normal of the first three points; fabs makes the winding order
        // irrelevant. A cosine of 1 gives entry 0, 0.75 gives 10 - 7 = 3, and 0 gives 10.
        // Collinear points have no normal and keep the brush. The shade stays in crBrush for later
        // calls.
        CPoint3D v = (points[1] - points[0]).Cross(points[2] - points[1]);
        double lv = v.Length();
        if (lv > 0) {
            double cosine = std::fabs(v.Dot(ptLight)) / (lv * ptLight.Length());
            int entry = 10 - static_cast<int>(10 * cosine);
            crBrush = TableColor(entry < 0 ? 0 : entry);
        }
    }
    dc.SetBrush(wxBrush(ToColour(crBrush)));
    dc.SetBackgroundMode(nFillMode == 1 ? wxBRUSHSTYLE_TRANSPARENT : wxBRUSHSTYLE_SOLID);

    // The extra slot repeats the first point, because DrawLines does not close the outline as
    // DrawPolygon does. When no vertex falls inside rcDevice, nothing is drawn and the result is
    // 0.
    std::vector<wxPoint> dev(static_cast<size_t>(n) + 1);
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        dev[i] = Project(points[i]);
        inside = inside || rcDevice.Contains(dev[i].x, dev[i].y);
    }
    dev[n] = dev[0];
    if (!inside)
        return 0;
    if (nFillMode == 1)
        dc.DrawLines(n + 1, dev.data());
    else
        dc.DrawPolygon(n, dev.data());
    return 1;
}

int CDrawContext::Circle(const CPoint3D& centre, double radius, wxDC* dc)
{
    if (!bReady)
        return 0;
    const double toRad = 0.0017453292519944445; // radians per tenth of a degree
    // Steps are whole tenths of a degree: a divisor of 10 gives 360, or ten chords of 36 degrees.
    // Divisors above 3600 divide to 0, which would keep the loop below from advancing, hence the
    // minimum of 1.
    int step = nCircleDivisor > 0 ? 3600 / nCircleDivisor : 360;
    if (step < 1)
        step = 1;
    const CPoint3D start = centre + CPoint3D(radius, 0, 0);
    ptCurrent = bViewTransform ? Transform(start) : start;
    int result = 1;
    // A failed chord does not stop the loop; the result is 1 just when each LineTo succeeded. The
    // chords move ptCurrent along, leaving it at the last one's end.
    for (int a = step; a <= 3600; a += step)
        result &= LineTo(centre + CPoint3D(radius * std::cos(a * toRad), radius * std::sin(a * toRad), 0), dc);
    return result;
}

int CDrawContext::TextOut(const std::string& text, wxDC* given)
{
    if (!bReady)
        return 0;
    CDrawingScope scope(given, pTargetDC, pWnd);
    if (!scope.get())
        return 0;
    wxDC& dc = *scope.get();
    SetTextColours(dc, crText, nTextBkMode);
    // ptCurrent is already transformed, so WorldToDevice is used and not Project; writing text
    // does not move it.
    dc.DrawText(wxString::FromUTF8(text), WorldToDevice(ptCurrent));
    return 1;
}

COLORREF CDrawContext::SetPenColor(int index)
{
    return SetFromTable(crPen, index);
}

COLORREF CDrawContext::SetBrushColor(int index)
{
    return SetFromTable(crBrush, index);
}

wxPoint CDrawContext::GetBitmapOrigin(int bitmapId) const
{
    if (!bCentered)
        return ptOrigin;
    wxBitmap bmp = LoadPicture(bitmapId);
    int w = bmp.IsOk() ? bmp.GetWidth() : 0, h = bmp.IsOk() ? bmp.GetHeight() : 0;
    // A picture that cannot be loaded counts as 0 by 0 and yields the middle of the rectangle; one
    // larger than the rectangle gets a negative offset, such as (100 - 120) / 2 = -10.
    return ptOrigin + wxPoint((rcDevice.Width() - w) / 2, (rcDevice.Height() - h) / 2);
}

int CDrawContext::DrawBitmap(wxDC* given, int bitmapId, int x, int y, int mapped)
{
    CDCLease lease(given, pTargetDC, pWnd);
    if (!lease.get())
        return 0;
    wxBitmap bmp = mapped ? LoadMappedPicture(bitmapId) : LoadPicture(bitmapId);
    if (!bmp.IsOk())
        return 0;
    wxPoint at;
    if (bCentered) {
        at = GetBitmapOrigin(bitmapId);
    } else {
        at = ptOrigin + wxPoint(x, y);
        int w = rcDevice.Width(), h = rcDevice.Height();
        if (w <= 0 || h <= 0)
            return 0;
        // Uncentred pictures are stretched to the device rectangle. Nearest-neighbour scaling
        // blends no new colours, so the exact match with the mask colour below still works.
        if (w != bmp.GetWidth() || h != bmp.GetHeight())
            bmp = wxBitmap(bmp.ConvertToImage().Scale(w, h, wxIMAGE_QUALITY_NEAREST));
    }
    if (bTransparent) {
        // Combining by AND leaves the background wherever the picture is
        // white; white (or the colour white was mapped to) is made
        // see-through instead. The pictures are drawn in black and greys on
        // white.
        wxImage img = bmp.ConvertToImage();
        const COLORREF see = mapped ? SysColor(wxSYS_COLOUR_BTNHIGHLIGHT) : MakeRGB(255, 255, 255);
        img.SetMaskColour(static_cast<unsigned char>(GetRValue(see)),
                          static_cast<unsigned char>(GetGValue(see)),
                          static_cast<unsigned char>(GetBValue(see)));
        bmp = wxBitmap(img);
        lease.get()->DrawBitmap(bmp, at, true);
    } else {
        lease.get()->DrawBitmap(bmp, at, false);
    }
    return 1;
}

void CDrawContext::ResetZoom(int left, int top, int right, int bottom)
{
    ptMin = ptSavedMin;
    ptMax = ptSavedMax;
    CDeviceRect rc;
    rc.left = left;
    rc.top = top;
    rc.right = right;
    rc.bottom = bottom;
    FitDevice(rc);
}

bool CDrawContext::ZoomToRect(int x1, int y1, int x2, int y2)
{
    if (!RectHasArea(x1, y1, x2, y2)) {
        wxBell();
        return false;
    }
    // A refusal gives back the mapping as it was, not a new fit of the old
    // window: the caller may have changed the margin for the zoom alone.
    const CDrawContext before = *this;
    // Both corners must be converted before rcDevice and the fit change, since DeviceToWorld uses
    // the current mapping. They may come in either order: FitWindow takes absolute half sizes and
    // the mean as centre.
    CPoint3D newMin = DeviceToWorld(wxPoint(x1, y1)), newMax = DeviceToWorld(wxPoint(x2, y2));
    if (pWnd)
        rcDevice = ClientRect(pWnd);
    ptMin = newMin;
    ptMax = newMax;
    Recentre();
    UpdateDeviceExtent(-1);
    FitWindow();
    // Limits how far in a zoom can go: a window 0.08 units wide and 0.06 high has a half extent of
    // at most 0.04 and is refused.
    if (dHalfExtent >= 0.05) {
        dWorldScale = 1.0 / dHalfExtent;
        return true;
    }
    *this = before;
    wxBell();
    return false;
}

