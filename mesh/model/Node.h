// CNode: the pre-processor's mesh node, a numbered point of the plane that
// may carry a point load and supports in X and Y. The document's node list
// owns every node; elements and loaded sides only point to nodes.
//
// Device points come from the drawing context; device y grows downward.
#pragma once

#include "DrawContext.h"
#include "MeshTypes.h"

#include <wx/gdicmn.h>

#include <string>
#include <vector>

class wxDC;
class CDeviceRegion;
class CMeshModel;
class CTextOut;
struct CPaintLegibility;

class CNode {
public:
    CNode() = default;
    virtual ~CNode() = default;

    // Draws marker, point-load arrows, support symbol and number label
    // under the model's drawing switches; with no dc only measures. Returns
    // the device rectangle that the drawing covers.
    // With legibility, what it leaves out is not drawn (the rectangle stays
    // the whole one).
    CDeviceRect Draw(wxDC* dc, const CDrawContext& context, const CMeshModel& model,
                     const CPaintLegibility* legibility = nullptr) const;
    // Point (px, py): the arrows of the non-zero load components, each
    // 45 pixels long, in the PunctualLoad colour; returns their rectangle.
    CDeviceRect DrawPointLoad(wxDC* dc, const wxPoint& p, const CMeshModel& model) const;
    // The support symbol, facing away from the window's centre; returns its
    // rectangle (a little larger when only measured).
    CDeviceRect DrawSupport(wxDC* dc, const CDrawContext& context, const wxPoint& p,
                            const CMeshModel& model) const;
    // True when p lies in the 20 × 20 pixel square about the node.
    bool HitTest(const wxPoint& p, const CDrawContext& context) const;
    // The region that the node's drawing covers; false when none was made.
    bool GetRegion(const CDrawContext& context, const CMeshModel& model, CDeviceRegion& region) const;
    // Appends the elements of the model that use the node, in list order;
    // false (list untouched) when the model has no elements.
    bool GetElements(std::vector<CElemTri3*>& list, const CMeshModel& model) const;
    // Inverting lines from (x, y) to the node's neighbours in every element
    // that uses it; false when the model has no elements.
    bool DrawRubberBand(wxDC& dc, const CDrawContext& context, const CMeshModel& model, int x, int y) const;

    // True for a coordinate a mesh can hold: a finite number within
    // ±kMaxCoordinate. Beyond it (in any of the length units) a value is a
    // slip of the keyboard or of a program, and squares of coordinate
    // differences in the drawing and the element geometry would overflow.
    static constexpr double kMaxCoordinate = 1.0e15;
    static bool IsCoordinateValid(double value);

    // Lines of the keyword problem file.
    virtual int WriteCoordinateLine(CTextOut& file) const;
    virtual int WriteFixityLine(CTextOut& file, int count) const;
    virtual int WritePointLoadLine(CTextOut& file, int unused) const;
    // Node line of either layout: number, x, y. False for a number 0 and
    // for a coordinate that IsCoordinateValid refuses.
    virtual int ReadCoordinateLine(const std::string& line);
    // Fixed-column prescribed line: false when token 1 names another node;
    // token 2: 10 fixes X, 1 (or 01) Y, 11 both, anything else neither.
    virtual int ReadFixityLine(const std::string& line);
    // Fixed-column point load: false when token 1 names another node.
    virtual int ReadPointLoadLine(const std::string& line);

    // The number label's rectangle for the model's font. Where the node's number is written: below and to the right of the
    // node, or on the side away from its support symbol (above it when the
    // symbol hangs below, to its left when the symbol stands to its right).
    CDeviceRect LabelRect(const wxPoint& p, const CDrawContext& context, const CMeshModel& model) const;
    // The sides a support symbol is drawn towards, in client pixels: x +1
    // right or -1 left, y +1 below or -1 above (away from the window's
    // centre).
    void SupportSides(const CDrawContext& context, int& sx, int& sy) const;

    int nNumber = 0;
    double dX = 0.0, dY = 0.0;
    double dFx = 0.0, dFy = 0.0;      // point load, global X and Y; 0: none
    int bFixX = 0, bFixY = 0;         // non-zero: that displacement is prescribed
    double dPrescribedX = 0.0, dPrescribedY = 0.0;
};
