// CAuxGeometry: a construction object of the drawing kit, built point by
// point from clicks and then drawn, picked, snapped to and intersected with
// other construction objects. Points are world points with their device
// positions as last drawn or picked.
#pragma once

#include "DrawContext.h"
#include "Point3D.h"

#include <wx/gdicmn.h>
#include <wx/pen.h>

class wxDC;
class wxRegion;
class wxWindow;

enum {
    AUX_LINE = 900,
    AUX_LINE_HORZ = 901,
    AUX_LINE_VERT = 902,
    AUX_CIRCLE = 903,
};

class CAuxGeometry {
public:
    CAuxGeometry();
    virtual ~CAuxGeometry() = default;

    // True when drawn (false while incomplete); the DC's pen is left as found.
    virtual bool Draw(wxDC& dc, wxWindow* wnd, CDrawContext& context) = 0;
    // Rubber band towards device (x, y), erasing the previous one.
    virtual bool DrawTracking(wxDC& dc, int x, int y, CDrawContext& context) = 0;
    virtual bool DrawSelected(wxDC& dc, wxWindow* wnd, CDrawContext& context);
    // Ignored once complete.
    virtual CAuxGeometry& AddPoint(const wxPoint& device, const CPoint3D& world);
    // The pick region in device coordinates; false when none can be made.
    virtual bool GetRegion(wxRegion& region, CDrawContext& context) = 0;
    virtual int GetType() const = 0;
    virtual bool IsComplete() const { return bComplete != 0; }
    // index 0 or 1.
    virtual CPoint3D GetPoint(int index) const { return ptWorld[index == 1 ? 1 : 0]; }
    virtual wxPoint GetDevicePoint(int index) const { return ptDevice[index == 1 ? 1 : 0]; }
    virtual int GetPointCount() const { return nPointCount; }
    virtual bool HitTest(CDrawContext& context, const wxPoint& device);
    virtual CPoint3D SnapPoint(const CPoint3D& p) const = 0;
    // The intersection with other nearest the hint, or the hint when there
    // is none.
    virtual CPoint3D Intersect(const CAuxGeometry& other, const CPoint3D& hint) const = 0;
    // The pen that Draw uses from now on (a program that gives construction
    // objects a colour of its own sets it before drawing); until then, the
    // light-grey one-pixel pen.
    void SetDrawPen(const wxPen& pen) { penDraw = pen; }

    int bComplete;
    CPoint3D ptWorld[2];
    wxPoint ptDevice[2];
    int nPointCount;
    wxPoint ptTrack; // (-1, -1): no rubber band drawn yet
    wxPen penDraw;   // not Ok: the light-grey pen

protected:
    // Copies completeness, points and point count of any construction
    // object (count points of it), leaving no rubber band.
    void CopyFrom(const CAuxGeometry& other, int count);
    // The number of points that complete the object.
    virtual int PointsNeeded() const = 0;
    // The pen of Draw: the one set with SetDrawPen, else the light-grey
    // one-pixel pen of every construction object.
    wxPen GuidePen() const;
};

// The nearer of two candidates to hint; on a tie the second.
CPoint3D NearerToHint(const CPoint3D& first, const CPoint3D& second, const CPoint3D& hint);
