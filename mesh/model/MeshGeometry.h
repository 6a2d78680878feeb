// Coincidence of positions, the node lookup shared by the whole mesh model,
// and the device-pixel regions that picking, overlap and redraw work on.
#pragma once

#include "DrawContext.h"
#include "MeshTypes.h"
#include "Point3D.h"

#include <wx/gdicmn.h>

#include <vector>

class wxRegion;

// True when a = b or |a − b| / ((|a| + |b|) × 0.5) < 1e-5: a relative
// test, so 0 and 1e-12 differ and x and −x differ for every x ≠ 0.
bool IsNearlyEqual(double a, double b);
// Both x and both y nearly equal.
bool PointsCoincide(double x1, double y1, double x2, double y2);

// The first node of the list at the point (x and y nearly equal), or null.
CNode* FindNodeAt(const CNodeList& nodes, const CPoint3D& point);
// The first node of the list at the point; when there is none, a new node
// there, numbered list count + 1 and appended at the tail.
CNode* FindOrAddNode(const CPoint3D& point, CNodeList& nodes);

// A region of device pixels: the union of polygons (each filled by the
// alternate rule) and rectangles. Stands for the platform's polygon regions.
class CDeviceRegion {
public:
    void Clear() { polygons.clear(); }
    bool IsEmpty() const { return polygons.empty(); }
    void AddPolygon(const wxPoint* points, int n);
    void AddRect(const CDeviceRect& rc);
    void Union(const CDeviceRegion& other);
    bool Contains(const wxPoint& p) const;
    // Smallest rectangle holding every piece; empty for an empty region.
    CDeviceRect GetBox() const;
    // The same pixels as a toolkit region, for invalidating a window.
    wxRegion ToWxRegion() const;

    std::vector<std::vector<wxPoint>> polygons;
};

// Rectangle helpers with the platform's rules: right and bottom are one past
// the last pixel, an empty rectangle adds nothing to a union.
CDeviceRect MakeRect(int left, int top, int right, int bottom);
CDeviceRect InflateRect(const CDeviceRect& rc, int dx, int dy);
CDeviceRect PointRect(const wxPoint& p, int dx, int dy);
CDeviceRect UnionRect(const CDeviceRect& a, const CDeviceRect& b);
bool RectIsEmpty(const CDeviceRect& rc);
inline bool operator==(const CDeviceRect& a, const CDeviceRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
