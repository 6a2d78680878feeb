/*
 * Keeps the points, the completion flag and the pick test that construction objects share.
 * AddPoint stores device and world positions in pairs until PointsNeeded is met, which marks the
 * object complete and closes it to further points. HitTest depends on the derived class to supply
 * the region.
 */
#include "AuxGeometry.h"

#include <wx/dc.h>
#include <wx/region.h>

CAuxGeometry::CAuxGeometry()
    : bComplete(0), nPointCount(0), ptTrack(-1, -1)
{
}

// Reads through the virtual getters, so other may be of another kind; count must not exceed 2, the
// size of both arrays.
void CAuxGeometry::CopyFrom(const CAuxGeometry& other, int count)
{
    bComplete = other.IsComplete() ? 1 : 0;
    for (int i = 0; i < count; ++i) {
        ptWorld[i] = other.GetPoint(i);
        ptDevice[i] = other.GetDevicePoint(i);
    }
    nPointCount = other.GetPointCount();
    ptTrack = wxPoint(-1, -1);
}

bool CAuxGeometry::DrawSelected(wxDC&, wxWindow*, CDrawContext&)
{
    return true;
}

CAuxGeometry& CAuxGeometry::AddPoint(const wxPoint& device, const CPoint3D& world)
{
    if (bComplete || nPointCount >= 2)
        return *this;
    ptDevice[nPointCount] = device;
    ptWorld[nPointCount] = world;
    ++nPointCount;
    if (nPointCount >= PointsNeeded())
        bComplete = 1;
    return *this;
}

bool CAuxGeometry::HitTest(CDrawContext& context, const wxPoint& device)
{
    wxRegion region;
    if (!GetRegion(region, context))
        return false;
    return region.Contains(device) == wxInRegion;
}

wxPen CAuxGeometry::GuidePen() const
{
    if (penDraw.IsOk())
        return penDraw;
    return wxPen(wxColour(192, 192, 192), 1, wxPENSTYLE_SOLID);
}

CPoint3D NearerToHint(const CPoint3D& first, const CPoint3D& second, const CPoint3D& hint)
{
    return (second - hint).Length() <= (first - hint).Length() ? second : first;
}
