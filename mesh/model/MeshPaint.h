// Small drawing helpers of the mesh model: colours, and a scope that sets a
// DC's pen and brush and gives the caller's back at its end.
#pragma once

#include "ColorRef.h"
#include "DrawContext.h"
#include "NumberLabels.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

inline wxColour MeshColour(COLORREF c)
{
    return wxColour(static_cast<unsigned char>(GetRValue(c)), static_cast<unsigned char>(GetGValue(c)),
                    static_cast<unsigned char>(GetBValue(c)));
}

class CPenBrushScope {
public:
    explicit CPenBrushScope(wxDC& dc) : dc(dc), pen(dc.GetPen()), brush(dc.GetBrush()) {}
    ~CPenBrushScope()
    {
        dc.SetPen(pen.IsOk() ? pen : wxNullPen);
        dc.SetBrush(brush.IsOk() ? brush : wxNullBrush);
    }
    CPenBrushScope(const CPenBrushScope&) = delete;
    CPenBrushScope& operator=(const CPenBrushScope&) = delete;

private:
    wxDC& dc;
    wxPen pen;
    wxBrush brush;
};

// What one repaint of the whole view draws beyond the switches: set by the
// view for each node and element it draws. Only an element that meets
// *pPainted is drawn, and its number and self-weight mark only where they
// fit inside it on the screen; a node's circle and number only where its
// nearest neighbour is far enough on the screen to read them.
struct CPaintLegibility {
    const CDeviceRect* pPainted = nullptr;
    const CNumberLabels* pLabels = nullptr;  // numbers' text measured once
    bool bNodeCircle = true;
    bool bNodeNumber = true;
};
