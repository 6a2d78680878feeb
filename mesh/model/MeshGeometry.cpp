/*
 * Decides when two positions count as one, finds or adds nodes by that test, and keeps regions of
 * device pixels as lists of polygons. Rectangles enter a region as four-corner polygons, so hit
 * test, box and conversion work on one kind of piece. The pieces are never merged: each is tested,
 * measured or converted by itself and the results are united.
 */
#include "MeshGeometry.h"

#include "Node.h"

#include <wx/region.h>

#include <algorithm>
#include <climits>
#include <cmath>

bool IsNearlyEqual(double a, double b)
{
    // Needed for 0 against 0, where the quotient would be 0/0 and the comparison false.
    if (a == b)
        return true;
    // For 1000 and 1000.005 this is 0.005 / 1000.0025, about 5e-6, so they count as equal.
    return std::fabs(a - b) / ((std::fabs(a) + std::fabs(b)) * 0.5) < 1e-5;
}

bool PointsCoincide(double x1, double y1, double x2, double y2)
{
    return IsNearlyEqual(x1, x2) && IsNearlyEqual(y1, y2);
}

CNode* FindNodeAt(const CNodeList& nodes, const CPoint3D& point)
{
    for (const auto& node : nodes) {
        if (PointsCoincide(node->dX, node->dY, point.x, point.y))
            return node.get();
    }
    return nullptr;
}

CNode* FindOrAddNode(const CPoint3D& point, CNodeList& nodes)
{
    if (CNode* found = FindNodeAt(nodes, point))
        return found;
    auto node = std::make_unique<CNode>();
    // The number is new as long as the list is numbered 1 to its size.
    node->nNumber = static_cast<int>(nodes.size()) + 1;
    node->dX = point.x;
    node->dY = point.y;
    nodes.push_back(std::move(node));
    return nodes.back().get();
}

void CDeviceRegion::AddPolygon(const wxPoint* points, int n)
{
    // Fewer than three points enclose no pixel.
    if (n >= 3)
        polygons.emplace_back(points, points + n);
}

void CDeviceRegion::AddRect(const CDeviceRect& rc)
{
    if (RectIsEmpty(rc))
        return;
    const wxPoint corners[4] = {{rc.left, rc.top}, {rc.right, rc.top}, {rc.right, rc.bottom}, {rc.left, rc.bottom}};
    AddPolygon(corners, 4);
}

void CDeviceRegion::Union(const CDeviceRegion& other)
{
    polygons.insert(polygons.end(), other.polygons.begin(), other.polygons.end());
}

namespace {

// Pixel (x, y) is inside when its centre is, by the alternate (even-odd) rule.
bool PolygonContains(const std::vector<wxPoint>& poly, const wxPoint& p)
{
    const double px = p.x + 0.5, py = p.y + 0.5;
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const double xi = poly[i].x, yi = poly[i].y, xj = poly[j].x, yj = poly[j].y;
        // The first test passes edges that cross the height of the centre, which also keeps yj -
        // yi from being 0. Corners are whole numbers and centres lie at .5, so a rectangle from 0
        // to 10 holds pixel 9 and not 10.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

} // namespace

bool CDeviceRegion::Contains(const wxPoint& p) const
{
    // Pieces that overlap do not cancel out; the even-odd rule works within one polygon.
    return std::any_of(polygons.begin(), polygons.end(),
                       [&](const std::vector<wxPoint>& poly) { return PolygonContains(poly, p); });
}

CDeviceRect CDeviceRegion::GetBox() const
{
    CDeviceRect box;
    for (const auto& poly : polygons) {
        int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
        for (const wxPoint& q : poly) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            r = std::max(r, q.x);
            b = std::max(b, q.y);
        }
        box = UnionRect(box, MakeRect(l, t, r, b));
    }
    return box;
}

wxRegion CDeviceRegion::ToWxRegion() const
{
    wxRegion region;
    // United one by one, for the same reason as in Contains.
    for (const auto& poly : polygons)
        region.Union(wxRegion(poly.size(), poly.data(), wxODDEVEN_RULE));
    return region;
}

CDeviceRect MakeRect(int left, int top, int right, int bottom)
{
    CDeviceRect rc;
    rc.left = std::min(left, right);
    rc.right = std::max(left, right);
    rc.top = std::min(top, bottom);
    rc.bottom = std::max(top, bottom);
    return rc;
}

CDeviceRect InflateRect(const CDeviceRect& rc, int dx, int dy)
{
    // Sides are not reordered, so a negative amount may turn the rectangle inside out; RectIsEmpty
    // then reports it empty.
    CDeviceRect r = rc;
    r.left -= dx;
    r.right += dx;
    r.top -= dy;
    r.bottom += dy;
    return r;
}

CDeviceRect PointRect(const wxPoint& p, int dx, int dy)
{
    // Covers 2·dx by 2·dy pixels: x = 10 with dx = 3 gives 7 to 12.
    return MakeRect(p.x - dx, p.y - dy, p.x + dx, p.y + dy);
}

bool RectIsEmpty(const CDeviceRect& rc)
{
    return rc.right <= rc.left || rc.bottom <= rc.top;
}

CDeviceRect UnionRect(const CDeviceRect& a, const CDeviceRect& b)
{
    if (RectIsEmpty(a))
        return b;
    if (RectIsEmpty(b))
        return a;
    return MakeRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom));
}
