// CElemTri3: the pre-processor's 3-node triangle, and the base of every
// element class of the mesh model (CElemQu4, CElemTri6, CElemQu8, CElemQu9).
//
// Every class keeps its nodes in the one array of this base, in the
// element's node order: corners counter-clockwise once complete; in the
// quadratic elements corners and mid-side nodes alternate (corner 1,
// mid 1-2, corner 2, ...), the 9-node quadrilateral's centre node last.
// While corners are being picked they stand in positions 1, 2, ... in
// picking order. Positions count from 1.
//
//        3                4-------3       5              7---6---5
//        |\               |       |       |\             |       |
//        | \              |       |       6 4            8   9   4
//        1--2             1-------2       |  \           |       |
//                                         1-2-3          1---2---3
//     ELEM_TRI3          ELEM_QU4       ELEM_TRI6      ELEM_QU8 / QU9
//
// An element serves as a finished element of the document, as the view's
// picking element (it collects clicked corners and completes itself), and
// as a just-read element that holds node numbers until ResolveNodes binds
// them. It never owns its nodes or its material, with one exception: the
// mid-side and centre nodes that a picking element has to create are held
// by it as pending nodes, outside the node list, until the document accepts
// the element (CMeshModel::AddPickedElement moves them into the list) or
// the pick is taken back or abandoned (they are deleted).
//
// The classes show no messages: operations answer 0 or 1.
#pragma once

#include "DrawContext.h"
#include "MeshGeometry.h"
#include "MeshTypes.h"

#include <wx/gdicmn.h>

#include <memory>
#include <unordered_map>
#include <vector>

class wxDC;
class CMeshModel;
class CNumString;
class CTextOut;
struct CPaintLegibility;

#include "ElementTypes.h"

// Whether det, a corner determinant of the corners given (3 or 4, none
// null), is zero as far as rounding can tell: |det| is at most 16 machine
// epsilons times L (L + M), L the longest distance between two corners and M
// the largest magnitude of their coordinates. Each coordinate carries a
// rounding of a few epsilons of M (a click, a grid, an intersection), and
// the determinant's own arithmetic a few epsilons of L squared; corners on
// one line stay within it at any size and distance from the origin, and an
// element beyond it has the same orientation however the solver computes
// its determinant from the same coordinates.
bool IsDeterminantRounding(double det, CNode* const* corners, int count);

class CElemTri3 {
public:
    CElemTri3();
    virtual ~CElemTri3();
    CElemTri3(const CElemTri3&) = delete;
    CElemTri3& operator=(const CElemTri3&) = delete;

    // Draws a complete element (0 when not complete): the outline filled with
    // the material's colour under "ColorMaterial", else with the DC's pen and
    // brush; the number label and the self-weight mark at the centroid.
    // With legibility, an element outside its painted part is skipped and
    // what does not fit is left out.
    virtual int Draw(wxDC* dc, const CDrawContext& context, const CMeshModel& model,
                     const CPaintLegibility* legibility = nullptr) const;
    // The device outline that Draw fills: the boundary nodes, or under
    // "DrawCurves" the quadratic sides as arcs of up to 10 points each.
    std::vector<wxPoint> GetOutline(const CDrawContext& context, const CMeshModel& model) const;
    // Device rectangle that a redraw of the element must cover.
    virtual CDeviceRect GetBoundingRect(const CDrawContext& context, const CMeshModel& model) const;
    // Inverting band through the picked corners and the cursor (x, y); with
    // erase, at the stored cursor position, so that drawing twice erases.
    virtual int DrawRubberBand(wxDC& dc, const CDrawContext& context, int x, int y, int erase);
    // The red box with a point beneath, about device point p; 1.
    int DrawWeightSymbol(wxDC* dc, const wxPoint& p) const;
    virtual int HitTest(const CDrawContext& context, const wxPoint& p) const;
    // 1-based number of the first side whose 20-pixel band holds p; 0 when
    // none does or the element is not complete.
    virtual int HitTestSide(const CDrawContext& context, const wxPoint& p) const;
    // The band of that side left in region (returned); null, with region
    // emptied, when none holds p; null, region untouched, when not complete.
    virtual CDeviceRegion* GetSideRegion(const CDrawContext& context, const wxPoint& p, CDeviceRegion& region) const;
    virtual int IsComplete() const { return bComplete; }
    virtual int NeedsResolve() const { return bNeedsResolve; }
    virtual int GetPickedCount() const { return nPicked; }
    // Empties a picking element; pending nodes are deleted. The material
    // index and the resolve flag stay.
    virtual void Reset();
    virtual int IsEmpty() const;
    // Duplicate test of two complete 3-node triangles (corners coincide in
    // any order); every other class answers 0.
    virtual int SameAsTri3(const CElemTri3& other) const;
    // Takes the state of a picking element of the same class: complete flag,
    // picked count, number, nodes, material, and its pending nodes.
    virtual CElemTri3& CopyFrom(CElemTri3& other);
    // Places the next corner; the last corner completes the element (see
    // the class comment). 0 when refused: complete, null, a corner already
    // placed at the same position, or stuck after a degenerate completion.
    virtual int AddNode(CNode* node, CNodeList& nodes);
    // Takes back the last corner picked, returning the element to
    // collecting. Only nodes that this pick created are deleted; a node that
    // was picked keeps its loads and supports. 0 when nothing was picked.
    virtual int RemoveLastNode(const CElementList& elements, CNodeList& nodes);
    virtual int HasNode(const CNode* node) const;
    virtual CDeviceRegion& GetRegion(const CDrawContext& context, CDeviceRegion& region) const;
    // The element's region united with the bands of all its sides.
    virtual CDeviceRegion& GetRegionWithSides(const CDrawContext& context, CDeviceRegion& region) const;
    // Binds the node numbers and material index read from a file; 0 when
    // there is nothing to bind or a node is missing (the element then stays
    // not complete). A material index outside the array binds no set: the
    // element keeps the number it was read with, and is saved with it.
    virtual int ResolveNodes(const CNodeList& nodes, const CMaterialArray& materials);
    // The same with the nodes found by number (NodesByNumber of the list):
    // binding every element of a large model then costs one pass, not one
    // pass over the nodes per element.
    int ResolveNodes(const std::unordered_map<int, CNode*>& byNumber, const CMaterialArray& materials);
    // The list's nodes by number; of nodes sharing a number the last wins,
    // as a scan of the list binds it.
    static std::unordered_map<int, CNode*> NodesByNumber(const CNodeList& nodes);
    virtual int GetType() const { return ELEM_TRI3; }
    int GetNumber() const { return nNumber; }
    void SetNumber(int number) { nNumber = number; }
    // Removes node from the list (and deletes it) unless another element of
    // the list has it; nothing when the list is empty.
    void DeleteNodeIfUnused(const CElementList& elements, CNodeList& nodes, CNode* node) const;
    // The same for each of the element's nodes; used when erasing a
    // finished element.
    virtual void DeleteUnusedNodes(const CElementList& elements, CNodeList& nodes) const;
    // Removes node from the list and deletes it; nothing when absent.
    static void RemoveNode(CNode* node, CNodeList& nodes);
    CNode* GetNode1() const { return GetNode(1); }
    CNode* GetNode2() const { return GetNode(2); }
    CNode* GetNode3() const { return GetNode(3); }
    CNode* GetNode8() const { return GetNode(8); }
    CNode* GetNode9() const { return GetNode(9); }
    // The centre node of a 9-node quadrilateral, null for every other class.
    CNode* GetCentreNode() const { return nNodes == 9 ? pNodes[8] : nullptr; }
    CElementBib* GetMaterial() const { return pMaterial; }
    // The set number a file gave the element (1-based), 0 when not read.
    int GetMaterialIndex() const { return nMaterialIndex; }
    void SetMaterial(CElementBib* material) { pMaterial = material; }
    // The file's line the element was read from (1-based), 0 when not read.
    int GetReadLine() const { return nReadLine; }
    void SetReadLine(int line) { nReadLine = line; }
    // The connectivity line: "%9d%8d%8d" then "%7d" per further node: number,
    // set number (-1 for 0), node numbers in node order.
    virtual int WriteConnectivity(CTextOut& file) const;
    // Number, material index, node numbers; a missing token reads 0. Marks
    // the element to be resolved.
    virtual int ReadConnectivity(const CNumString& line);
    // Neighbours around the boundary; null for null, for a node not held and
    // for the centre node.
    virtual CNode* GetPrevNode(const CNode* node) const;
    virtual CNode* GetNextNode(const CNode* node) const;

    // Node i (1 ≤ i ≤ the node count), null otherwise.
    CNode* GetNode(int i) const { return i >= 1 && i <= nNodes ? pNodes[i - 1] : nullptr; }
    int GetNodeCount() const { return nNodes; }
    // Puts replacement wherever the element points to old.
    void ReplaceNode(const CNode* old, CNode* replacement);
    // Of the corner map, at a fixed point: the triangle's constant one; the
    // quadrilateral's at (5/9, 5/9). 0 when a corner is missing.
    double JacobianDeterminant() const;
    // 0 for a degenerate element; else turns clockwise corners round and 1.
    int CheckOrientation();
    // Node numbers read from a file, in node order; position i from 1.
    int GetLoadedNodeNumber(int i) const { return i >= 1 && i <= nNodes ? nLoaded[i - 1] : 0; }
    // Pending nodes (created by the completion, not yet in the node list).
    int GetPendingCount() const { return static_cast<int>(vPending.size()); }
    // Numbers the pending nodes list count + 1, ... and appends them.
    void CommitPendingNodes(CNodeList& nodes);
    // The nodes of side k (1-based, 1..3 or 1..4) in side order, 2 or 3.
    std::vector<CNode*> GetSideNodes(int k) const;

protected:
    CElemTri3(int nodes);
    virtual int CornerCount() const { return 3; }
    // Nodes around the boundary: all but a centre node.
    int BoundaryCount() const { return nNodes == 9 ? 8 : nNodes; }
    bool IsQuadratic() const { return nNodes > CornerCount(); }
    // The corner nodes in corner order (null where not placed): positions
    // 1.. while picked, every second node of a complete quadratic element.
    void GetCorners(CNode* (&corners)[4]) const;

    int bComplete = 0;
    int bNeedsResolve = 0;
    int nPicked = 0;
    int nMaterialIndex = 0;   // 1-based, as read; 0 when not read
    int nNumber = 0;
    int nReadLine = 0;
    CNode* pNodes[9] = {};
    int nLoaded[9] = {};
    CNode* pPicked[4] = {};   // corners in picking order
    wxPoint ptCache[3];       // device positions of the first picked corners; (-1, -1) unset
    wxPoint ptCursor;         // last cursor position of the band; (-1, -1) unset
    CElementBib* pMaterial = nullptr;
    int nNodes = 3;
    std::vector<std::unique_ptr<CNode>> vPending;

private:
    // Orientation and, for the quadratic elements, the mid-side (and centre)
    // nodes; 1 when the element is complete.
    int Complete(CNodeList& nodes);
    void ClearPending();
    // Device points of the boundary nodes in order.
    std::vector<wxPoint> BoundaryPoints(const CDrawContext& context) const;
    // The band of side k (union of the bands of its straight pieces).
    void SideBand(const CDrawContext& context, int k, CDeviceRegion& band) const;
};
