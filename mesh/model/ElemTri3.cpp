/*
 * Implements the pre-processor's triangle and, through the node count and the virtual corner
 * count, the elements derived from it. An element is built either by picking corners with AddNode,
 * which finishes it through Complete, or from a text line with ReadConnectivity followed by
 * ResolveNodes; drawing and side picking wait for bComplete. pNodes holds the current connectivity
 * and pPicked the corners in picking order, so that a pick can be undone. Nodes made for side
 * midpoints and centres stay in vPending until CommitPendingNodes moves them to the node list.
 */
#include "ElemTri3.h"

#include "ArcPoints.h"
#include "ElementBib.h"
#include "InvertDraw.h"
#include "MeshModel.h"
#include "MeshPaint.h"
#include "Node.h"
#include "NumString.h"
#include "TextOut.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

const char kDelimiters[] = " \n\t,:=";
// Marks an entry of ptCache, or ptCursor, that holds no device point yet.
const wxPoint kUnset(-1, -1);

CPoint3D WorldPoint(const CNode* n)
{
    return CPoint3D(n->dX, n->dY, 0.0);
}

CPoint3D Midpoint(const CNode* a, const CNode* b)
{
    return CPoint3D((a->dX + b->dX) * 0.5, (a->dY + b->dY) * 0.5, 0.0);
}

// The corner map's determinant for three or four corners (see the header).
double CornerDeterminant(CNode* const* c, int corners)
{
    for (int i = 0; i < corners; ++i) {
        if (!c[i])
            return 0.0;
    }
    // Triangle (0,0), (1,0), (0,1) gives 1, twice its area, and the same corners taken clockwise
    // give -1.
    if (corners == 3) {
        const double j11 = c[1]->dX - c[0]->dX, j12 = c[1]->dY - c[0]->dY;
        const double j21 = c[2]->dX - c[0]->dX, j22 = c[2]->dY - c[0]->dY;
        return j11 * j22 - j21 * j12;
    }
    // Derivatives of the bilinear shape functions at (5/9, 5/9).
    static const double dXi[4] = {-0.1111111111, 0.1111111111, 0.3888888889, -0.3888888889};
    static const double dEta[4] = {-0.1111111111, -0.3888888889, 0.3888888889, 0.1111111111};
    double j11 = 0, j12 = 0, j21 = 0, j22 = 0;
    // For the unit square j11 and j22 come to 0.5 and the other two to 0, so the result is 0.25, a
    // quarter of the area.
    for (int i = 0; i < 4; ++i) {
        j11 += dXi[i] * c[i]->dX;
        j12 += dXi[i] * c[i]->dY;
        j21 += dEta[i] * c[i]->dX;
        j22 += dEta[i] * c[i]->dY;
    }
    return j11 * j22 - j21 * j12;
}

}  // namespace

// Tells whether det is too small to have a reliable sign. The limit grows with the coordinates as
// well as the sides, because subtracting large coordinates loses digits: a longest side of 1 near
// 1e6 gives about 3.6e-9. The corners must not be null.
bool IsDeterminantRounding(double det, CNode* const* corners, int count)
{
    double longest = 0.0, magnitude = 0.0;
    for (int i = 0; i < count; ++i) {
        magnitude = std::max({magnitude, std::fabs(corners[i]->dX), std::fabs(corners[i]->dY)});
        for (int j = i + 1; j < count; ++j)
            longest = std::max(longest, std::hypot(corners[j]->dX - corners[i]->dX,
                                                   corners[j]->dY - corners[i]->dY));
    }
    const double epsilon = std::numeric_limits<double>::epsilon();
    // The negated comparison also returns true for a NaN determinant, and for coincident corners,
    // where both sides are 0.
    return !(std::fabs(det) > 16.0 * epsilon * longest * (longest + magnitude));
}

namespace {

// The 20-pixel band along the straight piece a → b (world points).
void AddBand(const CDrawContext& context, const CPoint3D& a, const CPoint3D& b, CDeviceRegion& band)
{
    const double w = context.PixelsToWorld(10);
    // The cross product with the z axis is perpendicular to the piece; scaled to 10 pixels, it is
    // applied to both sides.
    CPoint3D n = (b - a).Cross(CPoint3D(0.0, 0.0, 1.0));
    const double length = n.Length();
    // Coincident ends have no direction, and dividing by their length would spoil the polygon.
    if (length == 0.0 || !std::isfinite(length))
        return;
    n = n * (w / length);
    const wxPoint corners[4] = {context.WorldToDevice(a - n), context.WorldToDevice(a + n),
                                context.WorldToDevice(b + n), context.WorldToDevice(b - n)};
    band.AddPolygon(corners, 4);
}

} // namespace

CElemTri3::CElemTri3() : CElemTri3(3) {}

CElemTri3::CElemTri3(int nodes) : nNodes(nodes)
{
    std::fill(std::begin(ptCache), std::end(ptCache), kUnset);
    ptCursor = kUnset;
}

// Defined here, where CNode is a complete type, because destroying vPending deletes the nodes it
// owns.
CElemTri3::~CElemTri3() = default;

// Reads the boundary slots without a null check, so callers first make sure of bComplete or of the
// slots themselves.
std::vector<wxPoint> CElemTri3::BoundaryPoints(const CDrawContext& context) const
{
    std::vector<wxPoint> points;
    for (int i = 0; i < BoundaryCount(); ++i)
        points.push_back(context.WorldToDevice(WorldPoint(pNodes[i])));
    return points;
}

// Returns 0 only for an incomplete element; one skipped as outside the painted area still counts
// as drawn. Without a dc nothing is painted.
int CElemTri3::Draw(wxDC* dc, const CDrawContext& context, const CMeshModel& model,
                    const CPaintLegibility* legibility) const
{
    if (!bComplete)
        return 0;
    const CMeshDrawSettings& s = model.GetDrawSettings();
    bool weight = model.m_problem.bSelfWeight && s.bWeightLoad;
    bool numbers = s.bElementsNumbers != 0;
    const int count = BoundaryCount();
    CPoint3D centroid;
    for (int i = 0; i < count; ++i)
        centroid += WorldPoint(pNodes[i]);
    centroid /= count;

    const std::vector<wxPoint> outline = GetOutline(context, model);
    if (legibility && legibility->pPainted && !outline.empty()) {
        // The number box is 20 x 16 about the centre; the self-weight mark
        // reaches 17 pixels from it.
        wxRect box(outline[0], wxSize(1, 1));
        for (const wxPoint& p : outline)
            box.Union(wxRect(p, wxSize(1, 1)));
        const CDeviceRect& painted = *legibility->pPainted;
        // The painted area is widened by 17 pixels because the weight mark may stick out of a
        // small element that itself lies just outside.
        if (!box.Intersects(wxRect(painted.left - 17, painted.top - 17, painted.Width() + 34, painted.Height() + 34)))
            return 1;
        numbers = numbers && box.width >= 20 && box.height >= 16;
        // The mark spans 17 pixels to each side, and from 10 above to 17 below the centre: 34 by
        // 27.
        weight = weight && box.width >= 34 && box.height >= 27;
    }
    if (dc) {
        if (s.bColorMaterial && pMaterial) {
            CPenBrushScope keep(*dc);
            dc->SetBrush(wxBrush(MeshColour(pMaterial->GetColor())));
            dc->DrawPolygon(static_cast<int>(outline.size()), outline.data());
        } else {
            dc->DrawPolygon(static_cast<int>(outline.size()), outline.data());
        }
    }
    const wxPoint c = context.WorldToDevice(centroid);
    if (weight)
        DrawWeightSymbol(dc, c);
    if (numbers && dc) {
        const wxRect box(c.x - 10, c.y - 8, 20, 16);
        if (legibility && legibility->pLabels) {
            legibility->pLabels->Draw(*dc, nNumber, box);
        } else {
            CNumString text;
            text.Format("%d", nNumber);
            dc->DrawLabel(text.GetText(), box, wxALIGN_CENTER);
        }
    }
    return 1;
}

std::vector<wxPoint> CElemTri3::GetOutline(const CDrawContext& context, const CMeshModel& model) const
{
    if (!bComplete)
        return {};
    const std::vector<wxPoint> device = BoundaryPoints(context);
    if (!IsQuadratic() || !model.GetDrawSettings().bDrawCurves)
        return device;
    const int count = BoundaryCount();
    std::vector<wxPoint> outline;
    for (int k = 0; k < CornerCount(); ++k) {
        // Side k uses its corner, its midside node and the next corner; the modulo brings the last
        // side back to node 0, as 2 * 3 + 2 = 8 does with 8 boundary nodes.
        wxPoint arc[10] = {device[2 * k], device[2 * k + 1], device[(2 * k + 2) % count]};
        // Goes in as the capacity of arc and is read back as the number of points to copy.
        int n = 10;
        ArcPoints(arc, &n);
        // The sampler runs by angle: an arc that starts away from the side's
        // first node is taken backwards.
        const bool reversed =
            std::abs(arc[0].y - device[2 * k].y) >= 2 || std::abs(arc[0].x - device[2 * k].x) >= 2;
        for (int i = 0; i < n; ++i)
            outline.push_back(arc[reversed ? n - 1 - i : i]);
    }
    // The last side ends on the first corner again; DrawPolygon closes the figure itself, so the
    // repeated point is dropped.
    outline.pop_back();
    return outline;
}

int CElemTri3::DrawWeightSymbol(wxDC* dc, const wxPoint& p) const
{
    if (!dc)
        return 1;
    CPenBrushScope keep(*dc);
    dc->SetPen(wxPen(wxColour(255, 0, 0), 1));
    const int left = p.x - 12, top = p.y - 10, right = p.x + 12, bottom = p.y + 10;
    // Traces a box with an arrowhead below it, ending at the starting point so that the open
    // polyline closes.
    const wxPoint path[] = {{left, top},   {right, top},       {right, bottom}, {right + 5, bottom},
                            {p.x, bottom + 7}, {left - 5, bottom}, {left, bottom},  {left, top}};
    dc->DrawLines(8, path);
    return 1;
}

// Also works on a partly picked element, since empty slots are skipped. Each node adds its own
// rectangle, obtained by calling its Draw without a dc.
CDeviceRect CElemTri3::GetBoundingRect(const CDrawContext& context, const CMeshModel& model) const
{
    CDeviceRect rc;
    for (int i = 0; i < BoundaryCount(); ++i) {
        if (!pNodes[i])
            continue;
        const wxPoint p = context.WorldToDevice(WorldPoint(pNodes[i]));
        rc = UnionRect(rc, MakeRect(p.x, p.y, p.x + 1, p.y + 1));
        rc = UnionRect(rc, pNodes[i]->Draw(nullptr, context, model));
    }
    return rc;
}

// Inverts the outline from the placed corners to the cursor. With erase set, the stored cursor is
// kept and x, y are ignored, so the same lines are inverted again and vanish. Erasing must
// therefore come before a node is added or removed, as nPicked shapes the path.
int CElemTri3::DrawRubberBand(wxDC& dc, const CDrawContext& context, int x, int y, int erase)
{
    if (bComplete)
        return 0;
    // The last corner completes the element, so at most CornerCount() - 1 corners need caching.
    const int placed = std::min(nPicked, CornerCount() - 1);
    for (int i = 0; i < placed; ++i) {
        if (pNodes[i] && ptCache[i] == kUnset)
            ptCache[i] = context.WorldToDevice(WorldPoint(pNodes[i]));
    }
    if (ptCursor == kUnset) {
        if (erase)
            return 0;
        ptCursor = wxPoint(x, y);
    } else if (!erase) {
        ptCursor = wxPoint(x, y);
    }
    if (placed == 0)
        return 0;
    std::vector<wxPoint> path(ptCache, ptCache + placed);
    path.push_back(ptCursor);
    // From two corners on the path returns to the first: corner 0, corner 1, cursor, corner 0.
    if (placed > 1)
        path.push_back(ptCache[0]);
    for (size_t i = 0; i + 1 < path.size(); ++i)
        InvertLine(dc, path[i], path[i + 1]);
    return 1;
}

// The polygon joins the boundary nodes by straight lines even where GetOutline draws arcs. One
// empty slot leaves the region empty.
CDeviceRegion& CElemTri3::GetRegion(const CDrawContext& context, CDeviceRegion& region) const
{
    region.Clear();
    for (int i = 0; i < BoundaryCount(); ++i) {
        if (!pNodes[i])
            return region;
    }
    const std::vector<wxPoint> points = BoundaryPoints(context);
    region.AddPolygon(points.data(), static_cast<int>(points.size()));
    return region;
}

int CElemTri3::HitTest(const CDrawContext& context, const wxPoint& p) const
{
    CDeviceRegion region;
    return GetRegion(context, region).Contains(p) ? 1 : 0;
}

// Sides count from 1, and a number out of range gives an empty list. Side 3 of a linear triangle
// is pNodes[2], pNodes[0]; side 4 of a quadratic quadrilateral is pNodes[6], pNodes[7], pNodes[0].
std::vector<CNode*> CElemTri3::GetSideNodes(int k) const
{
    const int corners = CornerCount();
    if (k < 1 || k > corners)
        return {};
    if (!IsQuadratic())
        return {pNodes[k - 1], pNodes[k % corners]};
    const int count = BoundaryCount();
    return {pNodes[2 * k - 2], pNodes[2 * k - 1], pNodes[(2 * k) % count]};
}

// Adds to the band without clearing it, which GetRegionWithSides relies on. A quadratic side
// contributes two pieces, one on each side of its midside node.
void CElemTri3::SideBand(const CDrawContext& context, int k, CDeviceRegion& band) const
{
    const std::vector<CNode*> side = GetSideNodes(k);
    for (size_t i = 0; i + 1 < side.size(); ++i) {
        if (side[i] && side[i + 1])
            AddBand(context, WorldPoint(side[i]), WorldPoint(side[i + 1]), band);
    }
}

int CElemTri3::HitTestSide(const CDrawContext& context, const wxPoint& p) const
{
    if (!bComplete)
        return 0;
    // Bands overlap near the corners; the side with the lowest number wins there.
    for (int k = 1; k <= CornerCount(); ++k) {
        CDeviceRegion band;
        SideBand(context, k, band);
        if (band.Contains(p))
            return k;
    }
    return 0;
}

CDeviceRegion* CElemTri3::GetSideRegion(const CDrawContext& context, const wxPoint& p, CDeviceRegion& region) const
{
    if (!bComplete)
        return nullptr;
    const int k = HitTestSide(context, p);
    region.Clear();
    if (k == 0)
        return nullptr;
    SideBand(context, k, region);
    return &region;
}

CDeviceRegion& CElemTri3::GetRegionWithSides(const CDrawContext& context, CDeviceRegion& region) const
{
    GetRegion(context, region);
    for (int k = 1; k <= CornerCount(); ++k)
        SideBand(context, k, region);
    return region;
}

// Slots pointing at pending nodes are emptied before the nodes are destroyed, otherwise pNodes
// would dangle.
void CElemTri3::ClearPending()
{
    for (auto& pending : vPending) {
        for (CNode*& slot : pNodes) {
            if (slot == pending.get())
                slot = nullptr;
        }
    }
    vPending.clear();
}

void CElemTri3::Reset()
{
    ClearPending();
    std::fill(std::begin(ptCache), std::end(ptCache), kUnset);
    ptCursor = kUnset;
    nNumber = 0;
    std::fill(std::begin(pNodes), std::end(pNodes), nullptr);
    std::fill(std::begin(pPicked), std::end(pPicked), nullptr);
    bComplete = 0;
    nPicked = 0;
    pMaterial = nullptr;
}

int CElemTri3::IsEmpty() const
{
    return std::all_of(std::begin(pNodes), std::end(pNodes), [](const CNode* n) { return n == nullptr; }) ? 1 : 0;
}

// Compares positions, not node pointers, and accepts the corners in any order or direction.
// Materials play no part.
int CElemTri3::SameAsTri3(const CElemTri3& other) const
{
    if (GetType() != ELEM_TRI3 || other.GetType() != ELEM_TRI3 || !bComplete || !other.IsComplete())
        return 0;
    for (int i = 0; i < 3; ++i) {
        if (!pNodes[i] || !other.pNodes[i])
            return 0;
    }
    for (int i = 0; i < 3; ++i) {
        bool found = false;
        for (int j = 0; j < 3 && !found; ++j)
            found = PointsCoincide(pNodes[i]->dX, pNodes[i]->dY, other.pNodes[j]->dX, other.pNodes[j]->dY);
        if (!found)
            return 0;
    }
    return 1;
}

// Takes over the other element's pending nodes instead of duplicating them. The other element
// still points at them but no longer owns them, so they last only as long as this element keeps or
// commits them.
CElemTri3& CElemTri3::CopyFrom(CElemTri3& other)
{
    // Without this test ClearPending would destroy the nodes about to be taken over.
    if (&other == this)
        return *this;
    bComplete = other.IsComplete();
    nPicked = other.GetPickedCount();
    nNumber = other.nNumber;
    std::copy(std::begin(other.pNodes), std::end(other.pNodes), std::begin(pNodes));
    std::copy(std::begin(other.pPicked), std::end(other.pPicked), std::begin(pPicked));
    pMaterial = other.pMaterial;
    ClearPending();
    vPending = std::move(other.vPending);
    other.vPending.clear();
    return *this;
}

// Returns 1 whenever the corner is taken, even if Complete then refuses the shape; in that case
// nPicked equals the corner count, and further picks are rejected until RemoveLastNode.
int CElemTri3::AddNode(CNode* node, CNodeList& nodes)
{
    const int corners = CornerCount();
    if (bComplete || !node || nPicked >= corners)
        return 0;
    for (int i = 0; i < nPicked; ++i) {
        if (PointsCoincide(node->dX, node->dY, pNodes[i]->dX, pNodes[i]->dY))
            return 0;
    }
    pNodes[nPicked] = node;
    pPicked[nPicked] = node;
    // bComplete must still be 0 while Complete runs, because GetCorners then reads adjacent slots
    // rather than every second one.
    if (nPicked == corners - 1)
        bComplete = Complete(nodes);
    ++nPicked;
    // A finished element counts its generated nodes too: the fourth pick of an 8-node element
    // takes nPicked from 3 to 4, then to 8.
    if (bComplete)
        nPicked = nNodes;
    return 1;
}

void CElemTri3::GetCorners(CNode* (&corners)[4]) const
{
    // Corners sit in slots 0, 1, 2, 3 while picking and in 0, 2, 4, 6 once a quadratic element is
    // complete. A triangle's fourth entry is null.
    for (int k = 0; k < 4; ++k)
        corners[k] = k < CornerCount() ? pNodes[IsQuadratic() && bComplete ? 2 * k : k] : nullptr;
}

double CElemTri3::JacobianDeterminant() const
{
    CNode* corners[4];
    GetCorners(corners);
    return CornerDeterminant(corners, CornerCount());
}

int CElemTri3::CheckOrientation()
{
    const double det = JacobianDeterminant();
    CNode* corners[4];
    GetCorners(corners);
    // The null test has to come first, since IsDeterminantRounding dereferences the corners.
    if (std::find(corners, corners + CornerCount(), nullptr) != corners + CornerCount() ||
        IsDeterminantRounding(det, corners, CornerCount()))
        return 0;
    // Corners stand in positions 1.. while picked; a complete quadratic
    // element is counter-clockwise already.
    if (det < 0 && !(IsQuadratic() && bComplete)) {
        // Swapping two opposite ends of the walk reverses it: (0,0), (0,1), (1,0) with determinant
        // -1 becomes (1,0), (0,1), (0,0) with 1. pPicked keeps the picking order.
        if (CornerCount() == 3)
            std::swap(pNodes[0], pNodes[2]);
        else
            std::swap(pNodes[1], pNodes[3]);
    }
    return 1;
}

int CElemTri3::Complete(CNodeList& nodes)
{
    const int corners = CornerCount();
    if (!CheckOrientation())
        return 0;
    if (!IsQuadratic())
        return 1;
    // The corners are copied because interleaving overwrites them: mids[0] goes into slot 1, where
    // the second corner stood.
    CNode* c[4] = {};
    std::copy(pNodes, pNodes + corners, c);
    CNode* mids[4] = {};
    auto nodeAt = [&](const CPoint3D& point) -> CNode* {
        // Reusing a node already at the point lets neighbouring elements share their midside
        // nodes.
        if (CNode* found = FindNodeAt(nodes, point))
            return found;
        auto created = std::make_unique<CNode>();
        created->dX = point.x;
        created->dY = point.y;
        vPending.push_back(std::move(created));
        // The pointer stays valid when vPending grows, as only the owning pointers move, not the
        // nodes.
        return vPending.back().get();
    };
    for (int k = 0; k < corners; ++k)
        mids[k] = nodeAt(Midpoint(c[k], c[(k + 1) % corners]));
    for (int k = 0; k < corners; ++k) {
        pNodes[2 * k] = c[k];
        pNodes[2 * k + 1] = mids[k];
    }
    // Midpoint of two opposite side midpoints: for corners (0,0), (2,0), (2,2), (0,2) it joins
    // (1,0) and (1,2) at (1,1).
    if (nNodes == 9)
        pNodes[8] = nodeAt(Midpoint(mids[0], mids[2]));
    return 1;
}

// Hands ownership to the list while pNodes keeps pointing at the same objects. With 12 nodes
// listed, the next two become 13 and 14.
void CElemTri3::CommitPendingNodes(CNodeList& nodes)
{
    for (auto& pending : vPending) {
        pending->nNumber = static_cast<int>(nodes.size()) + 1;
        nodes.push_back(std::move(pending));
    }
    vPending.clear();
}

int CElemTri3::RemoveLastNode(const CElementList&, CNodeList&)
{
    if (nPicked == 0)
        return 0;
    const int corners = CornerCount();
    // A complete 8-node element has nPicked 8 but only four picked corners, so undoing leaves
    // three.
    const int picked = std::min(nPicked, corners);
    ClearPending();
    std::fill(std::begin(pNodes), std::end(pNodes), nullptr);
    // Restoring from pPicked undoes both the orientation swap and the interleaved midside nodes.
    std::copy(pPicked, pPicked + picked - 1, pNodes);
    pPicked[picked - 1] = nullptr;
    if (picked - 1 < 3)
        ptCache[picked - 1] = kUnset;
    nPicked = picked - 1;
    bComplete = 0;
    return 1;
}

int CElemTri3::HasNode(const CNode* node) const
{
    // Without this test a null argument would match an empty slot.
    if (!node)
        return 0;
    return std::find(pNodes, pNodes + nNodes, node) != pNodes + nNodes ? 1 : 0;
}

// Lets a caller resolve many elements with a single pass over the nodes. If a number occurs twice,
// the later node wins.
std::unordered_map<int, CNode*> CElemTri3::NodesByNumber(const CNodeList& nodes)
{
    std::unordered_map<int, CNode*> byNumber;
    byNumber.reserve(nodes.size());
    for (const auto& node : nodes)
        byNumber[node->nNumber] = node.get();
    return byNumber;
}

int CElemTri3::ResolveNodes(const CNodeList& nodes, const CMaterialArray& materials)
{
    if (!bNeedsResolve)
        return 0;
    return ResolveNodes(NodesByNumber(nodes), materials);
}

// Turns the numbers kept by ReadConnectivity into pointers. If a node is missing it returns 0 and
// leaves bNeedsResolve set, so a later call can try again; the material is assigned and marked
// used even then.
int CElemTri3::ResolveNodes(const std::unordered_map<int, CNode*>& byNumber, const CMaterialArray& materials)
{
    if (!bNeedsResolve)
        return 0;
    for (int k = 0; k < nNodes; ++k) {
        const auto found = byNumber.find(nLoaded[k]);
        if (found != byNumber.end())
            pNodes[k] = found->second;
    }
    pMaterial = nullptr;
    // Material indices count from 1, so index 1 is materials[0]; anything out of range leaves no
    // material.
    if (nMaterialIndex >= 1 && nMaterialIndex <= static_cast<int>(materials.size()))
        pMaterial = materials[nMaterialIndex - 1].get();
    if (pMaterial)
        pMaterial->bUsed = 1;
    for (int k = 0; k < nNodes; ++k) {
        if (!pNodes[k])
            return 0;
    }
    bComplete = 1;
    bNeedsResolve = 0;
    nPicked = nNodes;
    return 1;
}

// This element is left out of the search, so it may still be in the list when its nodes are given
// up. An empty list deletes nothing.
void CElemTri3::DeleteNodeIfUnused(const CElementList& elements, CNodeList& nodes, CNode* node) const
{
    if (elements.empty() || !node)
        return;
    for (const auto& e : elements) {
        if (e.get() != this && e->HasNode(node))
            return;
    }
    RemoveNode(node, nodes);
}

// Afterwards pNodes may still point at destroyed nodes, so they must not be dereferenced.
void CElemTri3::DeleteUnusedNodes(const CElementList& elements, CNodeList& nodes) const
{
    if (elements.empty())
        return;
    // Copied first: the walk may not read slots of a node already deleted.
    std::vector<CNode*> own(pNodes, pNodes + nNodes);
    std::sort(own.begin(), own.end());
    own.erase(std::unique(own.begin(), own.end()), own.end());
    for (CNode* node : own)
        DeleteNodeIfUnused(elements, nodes, node);
}

// Erasing the list entry destroys the node, as the list owns it. Remaining nodes keep their
// numbers.
void CElemTri3::RemoveNode(CNode* node, CNodeList& nodes)
{
    if (!node)
        return;
    auto it = std::find_if(nodes.begin(), nodes.end(), [&](const std::unique_ptr<CNode>& n) { return n.get() == node; });
    if (it != nodes.end())
        nodes.erase(it);
}

// Both arrays change, otherwise RemoveLastNode would bring the old node back. A null old would
// fill the empty slots.
void CElemTri3::ReplaceNode(const CNode* old, CNode* replacement)
{
    for (CNode*& slot : pNodes) {
        if (slot == old)
            slot = replacement;
    }
    for (CNode*& slot : pPicked) {
        if (slot == old)
            slot = replacement;
    }
}

int CElemTri3::WriteConnectivity(CTextOut& file) const
{
    // Without a material the index read earlier is written back, and 0 becomes -1, which
    // ResolveNodes also treats as no material.
    int set = pMaterial ? pMaterial->nNumber : nMaterialIndex;
    if (set == 0)
        set = -1;
    file.WriteInt(nNumber, 9);
    file.WriteInt(set, 8);
    // An unresolved slot falls back on its loaded number, so the connectivity survives being
    // written before it is resolved.
    for (int k = 0; k < nNodes; ++k)
        file.WriteInt(pNodes[k] ? pNodes[k]->nNumber : nLoaded[k], k == 0 ? 8 : 7);
    file.WriteString("\n");
    return 1;
}

// Stores numbers only, in the order WriteConnectivity writes them; the pointers wait for
// ResolveNodes.
int CElemTri3::ReadConnectivity(const CNumString& line)
{
    nNumber = line.GetTokenInt(1, kDelimiters);
    nMaterialIndex = line.GetTokenInt(2, kDelimiters);
    for (int k = 0; k < nNodes; ++k)
        nLoaded[k] = line.GetTokenInt(3 + k, kDelimiters);
    bNeedsResolve = 1;
    return 1;
}

CNode* CElemTri3::GetPrevNode(const CNode* node) const
{
    const int count = BoundaryCount();
    for (int i = 0; node && i < count; ++i) {
        if (pNodes[i] == node)
            return pNodes[(i + count - 1) % count];
    }
    return nullptr;
}

// Follows the boundary slots, midside nodes included; a null node or one not on the boundary gives
// null.
CNode* CElemTri3::GetNextNode(const CNode* node) const
{
    const int count = BoundaryCount();
    for (int i = 0; node && i < count; ++i) {
        if (pNodes[i] == node)
            return pNodes[(i + 1) % count];
    }
    return nullptr;
}
