// CDrawContext: maps a window of world coordinates onto a device rectangle
// (a view's client area, or the rectangle of a control inside a dialog) and
// draws into it, optionally through a 3-D viewing transform.
//
// World y grows upward, device y downward. Drawing operations take a device
// context when given one; otherwise the one set with SetTargetDC (a paint
// handler's, or an off-screen bitmap's), otherwise a client DC of the window.
// Pens and brushes are made for each call and released at its end.
//
// For a control, rcDevice is in the dialog's client coordinates.
#pragma once

#include "ColorRef.h"
#include "Matrix4.h"
#include "Point3D.h"

#include <wx/gdicmn.h>

#include <string>

class wxDC;
class wxWindow;

// A device rectangle as the drawing code stores it: right and bottom are one
// past the last pixel.
struct CDeviceRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool Intersects(const CDeviceRect& r) const
    {
        return left < r.right && r.left < right && top < r.bottom && r.top < bottom &&
               left < right && top < bottom && r.left < r.right && r.top < r.bottom;
    }
};

// True when y1 ≠ y2 and x1 ≠ x2.
bool RectHasArea(int x1, int y1, int x2, int y2);

class CDrawContext {
public:
    CDrawContext();

    void SetWindow(const CPoint3D& corner1, const CPoint3D& corner2);
    void AttachToView(wxWindow* view);
    // The control's client rectangle in the dialog's client coordinates
    // becomes the device rectangle. A control that is missing leaves the
    // context as it was.
    void AttachToControl(wxWindow* dialog, int controlId);
    void AttachToControl(wxWindow* dialog, wxWindow* control);

    void UpdateDeviceExtent(int margin);
    void FitWindow();

    wxPoint WorldToDevice(const CPoint3D& p) const;
    CPoint3D DeviceToWorld(const wxPoint& p) const;
    CPoint3D DeviceToWorld(int x, int y) const { return DeviceToWorld(wxPoint(x, y)); }
    // The two halves of the mapping: q is a world point already multiplied
    // by dWorldScale; MapFromDevice gives such a point back.
    wxPoint MapToDevice(const CPoint3D& q) const;
    CPoint3D MapFromDevice(const wxPoint& p) const;
    double PixelsToWorld(int n) const;

    void SetViewDirection(double dx, double dy, double dz);
    CPoint3D Transform(const CPoint3D& p) const;

    // 1 when drawn, 0 when not ready (or no device context to draw on).
    int LineTo(const CPoint3D& p, wxDC* dc = nullptr);
    // points: n world points. 1 when drawn, 0 when nothing was drawn.
    int Polygon(const CPoint3D* points, int n, wxDC* dc = nullptr);
    int Circle(const CPoint3D& centre, double radius, wxDC* dc = nullptr);
    int TextOut(const std::string& text, wxDC* dc = nullptr);

    // Colour-table index; the previous colour is returned. An index outside
    // the table changes nothing.
    COLORREF SetPenColor(int index);
    COLORREF SetBrushColor(int index);

    // bitmapId: a picture registered with the platform's pictures.
    int DrawBitmap(wxDC* dc, int bitmapId, int x, int y, int mapped);
    wxPoint GetBitmapOrigin(int bitmapId) const;

    void ResetZoom(int left, int top, int right, int bottom);
    bool ZoomToRect(int x1, int y1, int x2, int y2);

    // Where drawing goes when no DC is given; null: a client DC of pWnd.
    // The DC stays the caller's.
    void SetTargetDC(wxDC* dc) { pTargetDC = dc; }

    wxWindow* pWnd;
    wxPoint ptDevCenter;
    wxPoint ptOrigin;
    CDeviceRect rcDevice;
    CDeviceRect rcUsable;
    CPoint3D ptCenter;
    CPoint3D ptAspect;
    CPoint3D ptMin, ptMax;
    CPoint3D ptWindowCenter;
    CPoint3D ptSavedMin, ptSavedMax;
    CPoint3D ptCurrent;
    CPoint3D ptLight;
    CMatrix4 mView;
    double dDeviceExtent;
    double dHalfExtent;
    double dWorldScale;
    int bReady;
    int bViewTransform;
    int bTransparent;
    int bCentered;
    int nPenStyle, nPenWidth;  // PS_* style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
    int nFillMode;             // 1 closed outline, 2 filled polygon
    int nTextBkMode;           // 1 transparent, 2 opaque
    int nCircleDivisor;
    int nMargin;               // pixels; -1: the value passed to UpdateDeviceExtent
    COLORREF crPen, crBrush, crText;

private:
    void Recentre();
    void FitDevice(const CDeviceRect& rc);
    wxPoint Project(const CPoint3D& p) const;

    wxDC* pTargetDC = nullptr;
};
