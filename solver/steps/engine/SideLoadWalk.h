// The side-load dialog without its window: the walk's table, where the loaded
// side lies on its element, the side's own coordinate, the rows of load
// arrows, one Gauss point's share of a node's force and the texts of the
// "Nip" and "W" messages.
//
// Terms. The side's node list is its row of the problem's loaded-side table:
// first, second and, on a 3-node side, third node, the middle node second.
// A node's position is its place in that list (1..s). Its side number is how
// the dialog labels it: 1 the first listed node (ξ = -1), 2 the last listed
// node (ξ = +1), 3 the middle node (ξ = 0). The walk's items are the side's
// nodes in the element's local order (item 1 the first of them). Element
// nodes count from 1.
#pragma once

#include "Matrix.h"
#include "Point3D.h"
#include "StepWalk.h"

#include <string>
#include <vector>

class CFemElement;

// Controls of the side-load dialog.
enum : int {
    SIDE_ID_W = 164,
    SIDE_ID_C = 166,
    SIDE_ID_JT = 196,
    SIDE_ID_NIP = 235,
    SIDE_ID_FI = 236,
    SIDE_ID_PANE_SUM = 270,
    SIDE_ID_PANE_TERM = 271,
    SIDE_ID_GAUSS = 272,
    SIDE_ID_TOTAL = 319,
    SIDE_ID_SHAPE_LABEL = 198,
};

// Guided: per node and Gauss point the windows "c1", "Nip", "JT", "W", "Fi",
// one per press; "Total" after the last node of the last point.
CStepWalkConfig SideLoadWalkConfig();

// The natural coordinates ξ of the side element's Gauss points, in its
// order: the points the dialog lists, marks and walks, whatever the side's
// node count. At most two (the Gauss-point list has two entries); a side
// element that is missing or has no rule gives the one point ξ = 0.
std::vector<double> SideGaussPoints(const CFemElement* side);

class CSideOnElement {
public:
    // elementNodes: the global numbers of the element's nodes 1..n in local
    // order; sideNodes: the side's listed global numbers (2 or 3; a trailing
    // 0 ends a 2-node list).
    CSideOnElement(const std::vector<int>& elementNodes, const std::vector<int>& sideNodes);

    int GetNodeCount() const { return static_cast<int>(elementNodes.size()); }
    int GetSideNodeCount() const { return nSide; }
    // Every listed node is a node of the element.
    bool IsComplete() const { return bComplete; }
    // The 0-based element index of the node at position 1..s; -1 otherwise.
    int ListedIndex(int position) const;
    // Element node 1..n: its position, its side number, its walk item; 0
    // for a node off the side.
    int PositionOfNode(int node) const;
    int SideNumberOfNode(int node) const;
    int ItemOfNode(int node) const;
    // Back to the element node (0 when there is none).
    int NodeOfSideNumber(int number) const;
    int NodeOfItem(int item) const;
    int GetItemCount() const { return static_cast<int>(items.size()); }

private:
    std::vector<int> elementNodes;
    int nSide = 0;
    int listed[3] = {-1, -1, -1};
    std::vector<int> items;  // element nodes on the side, in element order
    bool bComplete = false;
};

// The side's chord from its first listed node P1 to its last, and the map
// between world points and the side's own coordinates (a along the chord,
// -1 at P1 and +1 at the last node; b across it, positive on the right of
// the direction P1 -> last). A chord of no length maps everything to (-1, 0)
// and back to P1, without dividing by it.
struct CSideChord {
    CSideChord(const CPoint3D& first, const CPoint3D& last);

    CPoint3D ToLocal(const CPoint3D& world) const;
    CPoint3D ToWorld(const CPoint3D& local) const;

    CPoint3D p1;
    double dx, dy;
    double k;  // 2 / (dx² + dy²); 0 for a chord of no length
};

// One row of load arrows in world coordinates: the line the row stands on,
// the shafts (normal rows only) and the filled heads.
struct CArrowHead {
    CPoint3D apex, left, right;
};
struct CArrowRow {
    CPoint3D lineFrom, lineTo;
    std::vector<CPoint3D> shaftFrom, shaftTo;
    std::vector<CArrowHead> heads;
    bool IsEmpty() const { return heads.empty(); }
};

// Arrows across the side from element node index a to b (0-based), offset
// by unit (the world length of 16 pixels) to the right of the direction a ->
// b; heads touching the side (towardsSide) or at the far end of the shafts.
// One arrow at least per interval of unit along the side, so a side shorter
// than one interval still gets its arrow at each end; a side of no length
// gets no row.
CArrowRow NormalLoadArrows(int a, int b, const CPoint3D& pa, const CPoint3D& pb, double unit, bool towardsSide);
// Heads along the side, on the same side as the normal row, offset by unit
// (the world length of 12 pixels), one per interval of 2 units and at least
// one; pointing towards b or back towards a.
CArrowRow TangentialLoadArrows(const CPoint3D& pa, const CPoint3D& pb, double unit, bool towardsB);

// One Gauss point's share of a side node's force, from the kernel's point
// vector (σ, τ, J11, J12, N, 0, W, 0): x = (τ·J11 - σ·J12)·N·W and
// y = (σ·J11 + τ·J12)·N·W.
CVector SidePointContribution(const CVector& point);

// The "Nip" message: STR_SHAPE_VALUE, then "%d:\nN(%d): " with the element node,
// then the shape-function value with 2 decimals.
std::string SideNipText(int node, double value);
// The "W" message: STR_GAUSS_WEIGHT with the weight.
std::string SideWeightText(double weight);

// The force-vector picture: n rows of height H / n (integer); the row
// (1..n) under y pixels from its top, 0 outside the picture.
int VectorRowAt(int y, int rows, int height);
