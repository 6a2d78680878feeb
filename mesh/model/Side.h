// CSide: one side of one element that carries a distributed load: the
// element, the side's two or three nodes in side order (a three-node side's
// node 2 is its middle node) and, at each node, the load component normal to
// the side and the one tangential to it (force per unit length). The
// document's side list owns every side; the side borrows its nodes and
// element.
#pragma once

#include "DrawContext.h"
#include "MeshTypes.h"
#include "Point3D.h"

#include <wx/gdicmn.h>

#include <string>
#include <vector>

class wxDC;
class CDeviceRegion;
class CLineCountFile;
class CMeshModel;
class CTextOut;

// One arrow of a load diagram: tail and tip in world coordinates.
struct CSideArrow {
    CPoint3D tail, tip;
};

class CSide {
public:
    CSide() = default;
    // Side index (1..4) of element: its nodes by the element's type.
    CSide(CElemTri3* element, int sideIndex);
    virtual ~CSide() = default;

    // Binds the numbers read from a file; false when not to be resolved or
    // when a node or the element is missing (found pointers stay).
    bool Resolve(const CNodeList& nodes, const CElementList& elements);
    bool Draw(wxDC* dc, const CDrawContext& context, const CMeshModel& model) const;
    bool HitTest(const wxPoint& p, const CDrawContext& context) const;
    bool GetPickRegion(CDeviceRegion& region, const CDrawContext& context) const;
    bool GetRegion(CDeviceRegion& region, const CDrawContext& context, const CMeshModel& model) const;
    bool IsSameSide(const CSide& other) const;
    bool IsThreeNode() const { return nNode3 != 0; }

    virtual int WriteFaceLoad(CTextOut& file) const;
    // The two-line record of the fixed-column file; counter gets 1 per line.
    virtual int ReadSideLoadRecord(CLineCountFile& file, int number, int& counter);

    // The arrows of the normal and of the tangential diagram of the segment
    // P1 → P2 with values q1, q2 (empty when the model's largest side load
    // or drawing size is 0). What Draw draws, for the tests and the view.
    static std::vector<CSideArrow> NormalArrows(const CMeshModel& model, const CPoint3D& p1, const CPoint3D& p2,
                                                double q1, double q2);
    static std::vector<CSideArrow> TangentialArrows(const CMeshModel& model, const CPoint3D& p1,
                                                    const CPoint3D& p2, double q1, double q2);

    int bUnresolved = 0;
    int nNumber = 0;
    int nElement = 0;
    int nNode1 = 0, nNode2 = 0, nNode3 = 0;
    int nSideIndex = 0;
    double dNormal1 = 0.0, dTangential1 = 0.0;
    double dNormal2 = 0.0, dTangential2 = 0.0;
    double dNormal3 = 0.0, dTangential3 = 0.0;
    CNode* pNode1 = nullptr;
    CNode* pNode2 = nullptr;
    CNode* pNode3 = nullptr;
    CElemTri3* pElement = nullptr;

private:
    struct Segment {
        CPoint3D p1, p2;
        double n1, n2, t1, t2;
    };
    std::vector<Segment> Segments() const;
};
