/*
 * Draws plane finite elements into a device context: outline, number and self-weight mark. When
 * called for an element, the installed drawer gathers pens, settings and the painted area from the
 * view into a style and hands it to DrawPlaneElement. That function turns nodes into device points
 * through ElementOutline and ElementCentre, drops what cannot be seen, and puts the pen and brush
 * back at the end. Apart from the one static drawer object, nothing is kept between calls.
 */
#include "ElementDraw.h"

#include "AppSettings.h"
#include "ArcPoints.h"
#include "CrispDrawing.h"
#include "FemProblem.h"
#include "NumString.h"
#include "QuarnoDoc.h"
#include "QuarnoView.h"

#include <wx/dc.h>

namespace {

// The types with a middle node on each side, which gives the three points an arc needs.
bool IsCurvable(int type)
{
    return type == ELEM_TRI6 || type == ELEM_QU8 || type == ELEM_QU9;
}

// Relies on the plane types being consecutive from ELEM_TRI3 to ELEM_QU9; a plane type numbered
// outside that range would draw nothing.
bool IsPlane(int type)
{
    return type >= ELEM_TRI3 && type <= ELEM_QU9;
}

// k counts from 1, as do the node numbers' rows and the coordinate columns. The callers have
// checked pCoordinates already.
CPoint3D NodePoint(const CFemElement& e, int k)
{
    const CMatrix& xy = *e.pCoordinates;
    const int node = e.pNodes[k];
    return CPoint3D(xy(node, 1), xy(node, 2), 0.0);
}

// A device box (left, top, right, bottom; right and bottom excluded) that
// shares some pixel with the device rectangle.
bool BoxMeetsDevice(int l, int t, int r, int b, const CDrawContext& context)
{
    CDeviceRect box;
    box.left = l;
    box.top = t;
    box.right = r;
    box.bottom = b;
    return box.Intersects(context.rcDevice);
}

// The style is rebuilt for each element, so a changed setting or pen takes effect at the next
// draw. Without settings the three switches keep their default, off.
class CViewElementDrawer : public CElementDrawer {
public:
    int DrawElement(const CFemElement& element, wxDC* dc, CQuarnoView* view) override
    {
        if (!dc || !view || !IsPlane(element.nType))
            return 0;
        CElementDrawStyle style;
        style.elementPen = view->elementPen;
        style.elementBrush = view->elementBrush;
        style.selfWeightPen = view->selfWeightPen;
        if (const CAppSettings* s = GetAppSettings()) {
            style.bNumbers = s->bDrawNosElem != 0;
            style.bSelfWeight = s->bDrawForcesPes != 0;
            style.bCurvedSides = s->bDrawCostatsCorbs != 0;
        }
        // The setting alone is not enough: the mark also needs a problem whose load flag 2 is set,
        // so a missing document or problem turns it off.
        if (style.bSelfWeight) {
            CQuarnoDoc* doc = view->GetQuarnoDoc();
            CFemProblem* problem = doc ? doc->pProblem : nullptr;
            style.bSelfWeight = problem && problem->GetLoadTypeFlags()(2) != 0;
        }
        // These point into the view rather than copying; the style does not outlive this call.
        style.pPainted = &view->rcPainted;
        style.pLabels = &view->elementLabels;
        return DrawPlaneElement(element, *dc, view->drawContext, style);
    }
};

CViewElementDrawer g_viewDrawer;

} // namespace

int OutlineNodeCount(const CFemElement& element)
{
    if (!IsPlane(element.nType))
        return 0;
    return element.nType == ELEM_QU9 ? 8 : element.nNodes;
}

// The mean of the nodes, not the centre of area: corners (0,0), (2,0), (2,2), (0,2) sum to (4,4)
// and give (1,1). The early return also keeps n = 0 out of the division.
CPoint3D ElementCentre(const CFemElement& element)
{
    const int n = OutlineNodeCount(element);
    CPoint3D sum;
    if (n == 0 || !element.pCoordinates)
        return sum;
    for (int k = 1; k <= n; ++k)
        sum += NodePoint(element, k);
    return sum / n;
}

std::vector<wxPoint> ElementOutline(const CFemElement& element, const CDrawContext& context,
                                    bool curvedSides)
{
    const int n = OutlineNodeCount(element);
    std::vector<wxPoint> corners;
    if (n == 0 || !element.pCoordinates)
        return corners;
    for (int k = 1; k <= n; ++k)
        corners.push_back(context.WorldToDevice(NodePoint(element, k)));
    // With straight sides the middle nodes stay in the polygon, so a 6-node triangle gives six
    // points.
    if (!curvedSides || !IsCurvable(element.nType))
        return corners;

    // Each side runs corner, middle node, corner; the last side ends at
    // node 1.
    std::vector<wxPoint> outline;
    const int sides = n / 2;
    for (int s = 1; s <= sides; ++s) {
        // The modulo closes the ring: for a 6-node triangle side 3 takes indices 4, 5 and 6 % 6 =
        // 0. The other seven places are room for ArcPoints, which gets the capacity in count and
        // leaves there the number of points to read.
        wxPoint arc[10] = {corners[2 * s - 2], corners[2 * s - 1], corners[(2 * s) % n]};
        const wxPoint first = arc[0];
        int count = 10;
        ArcPoints(arc, &count);
        // The arc comes back in its own angular order; a first point right
        // of or below the first corner means it runs backwards along the side.
        const bool reversed = arc[0].x - first.x >= 2 || arc[0].y - first.y >= 2;
        for (int i = 0; i < count; ++i)
            outline.push_back(arc[reversed ? count - 1 - i : i]);
    }
    // The last point repeats the first corner of side 1.
    outline.pop_back();
    return outline;
}

// An element outside the painted area also returns 1; 0 is kept for elements that cannot be drawn
// at all. That exit comes before the pen and brush change, so it has nothing to restore.
int DrawPlaneElement(const CFemElement& element, wxDC& dc, const CDrawContext& context,
                     const CElementDrawStyle& style)
{
    if (!IsPlane(element.nType) || !element.pCoordinates)
        return 0;
    std::vector<wxPoint> outline = ElementOutline(element, context, style.bCurvedSides);
    const wxPoint c = context.WorldToDevice(ElementCentre(element));
    // The number box is 20 x 16 about the centre, the self-weight mark
    // reaches 17 pixels from it.
    bool numbers = style.bNumbers, selfWeight = style.bSelfWeight;
    if (style.pPainted && !outline.empty()) {
        // Each point counts as one pixel, so x from 100 to 119 gives a width of 20, just enough
        // for the number.
        wxRect box(outline[0], wxSize(1, 1));
        for (const wxPoint& p : outline)
            box.Union(wxRect(p, wxSize(1, 1)));
        // The painted area grows by 17 pixels on each side, the mark's furthest reach, hence 34 on
        // the width and height.
        if (!box.Intersects(wxRect(style.pPainted->left - 17, style.pPainted->top - 17,
                                   style.pPainted->Width() + 34, style.pPainted->Height() + 34)))
            return 1;
        numbers = numbers && box.width >= 20 && box.height >= 16;
        // The mark spans 17 pixels to each side of the centre, 34 in all, and from 10 above to 17
        // below, 27 in all.
        selfWeight = selfWeight && box.width >= 34 && box.height >= 27;
    }

    const wxPen oldPen = dc.GetPen();
    const wxBrush oldBrush = dc.GetBrush();
    CCrispDrawing crisp(dc);
    dc.SetPen(style.elementPen);
    dc.SetBrush(style.elementBrush);
    if (outline.size() >= 2)
        dc.DrawPolygon(static_cast<int>(outline.size()), outline.data());

    if (numbers && BoxMeetsDevice(c.x - 10, c.y - 8, c.x + 10, c.y + 8, context)) {
        const wxRect box(c.x - 10, c.y - 8, 20, 16);
        if (style.pLabels) {
            style.pLabels->Draw(dc, element.nNumber, box);
        } else {
            CNumString text;
            text.Format("%d", element.nNumber);
            dc.DrawLabel(wxString::FromUTF8(text.GetText()), box, wxALIGN_CENTER);
        }
    }

    if (selfWeight) {
        dc.SetPen(style.selfWeightPen);
        const int l = c.x - 12, t = c.y - 10, r = c.x + 12, b = c.y + 10;
        if (BoxMeetsDevice(l, t, r, b, context)) {
            // A 24 × 20 box whose bottom is an arrowhead 7 pixels deep.
            wxPoint mark[8] = {{l, t}, {r, t}, {r, b}, {r + 5, b}, {c.x, b + 7}, {l - 5, b}, {l, b}, {l, t}};
            dc.DrawLines(8, mark);
        }
    }

    // If the context had no valid pen or brush to begin with, the null object is set instead of an
    // invalid copy.
    dc.SetPen(oldPen.IsOk() ? oldPen : wxNullPen);
    dc.SetBrush(oldBrush.IsOk() ? oldBrush : wxNullBrush);
    return 1;
}

// Passes the address of a static object, so the drawer stays valid for as long as the program
// runs.
void InstallElementDrawer()
{
    SetElementDrawer(&g_viewDrawer);
}
