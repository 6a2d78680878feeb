/*
 * Draws, picks, reads and writes the distributed load on one side of an element. Segments cuts the
 * side into one or two straight pieces with load values at their ends, and drawing, picking and
 * region building all work on those pieces. Load values become lengths by one scale, a tenth of
 * the drawing size for the model's largest side load. A side read from a file holds only numbers
 * until Resolve finds the objects, and nothing is drawn or picked before its first two node
 * pointers are set.
 */
#include "Side.h"

#include "ElemTri3.h"
#include "LineCountFile.h"
#include "MeshGeometry.h"
#include "MeshModel.h"
#include "MeshPaint.h"
#include "Node.h"
#include "NumString.h"
#include "NumberWord.h"
#include "TextOut.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

namespace {

const char kDelimiters[] = " \n\t,:=";
const CPoint3D kUp(0.0, 0.0, 1.0);

CPoint3D WorldPoint(const CNode* n)
{
    return CPoint3D(n->dX, n->dY, 0.0);
}

// d × (0, 0, 1) of unit length: out of a counter-clockwise element.
CPoint3D Outward(const CPoint3D& d)
{
    // The product is (d.y, -d.x, 0): a side running along (1, 0, 0) gives (0, -1, 0), which is
    // below it. A side of no length gives the zero vector instead of a division by zero.
    CPoint3D n = d.Cross(kUp);
    const double length = n.Length();
    return length > 0 ? n / length : n;
}

// The seven corners of a filled arrow from tail to tip.
std::vector<CPoint3D> ArrowPolygon(const CPoint3D& tail, const CPoint3D& tip)
{
    // All measures are shares of the arrow's length. An arrow 100 long has a shaft 2 wide and a
    // head 8 wide that takes up the last 10 before the tip.
    const CPoint3D s = tail - tip;
    const double f = s.Length();
    const CPoint3D u = Outward(s);
    const CPoint3D k0 = tail + u * (0.01 * f);
    const CPoint3D k1 = k0 - s * 0.9;
    const CPoint3D k2 = k1 + u * (0.03 * f);
    const CPoint3D k4 = k2 - u * (0.08 * f);
    const CPoint3D k5 = k4 + u * (0.03 * f);
    const CPoint3D k6 = k5 + s * 0.9;
    return {k0, k1, k2, tip, k4, k5, k6};
}

std::vector<wxPoint> ToDevice(const CDrawContext& context, const std::vector<CPoint3D>& points)
{
    std::vector<wxPoint> device;
    for (const CPoint3D& p : points)
        device.push_back(context.WorldToDevice(p));
    return device;
}

// One diagram's corners: A1 and A2 above P1 and P2 along 1.1 n, and the
// widths e1 and e2 of its end strips (in units of d = P2 − P1).
struct DiagramCorners {
    CPoint3D d, a1, a2;
    double e1, e2;
};

DiagramCorners Corners(const CMeshModel& model, const CPoint3D& p1, const CPoint3D& p2, double q1, double q2)
{
    // The factor 1.1 makes this shape a little taller than the drawn diagram, so clipping does not
    // shave the arrows' ends at its line. With a drawing size of 50 and q1 half the maximum, l is
    // 5 and A1 lies 2.75 from P1. The maximum must not be zero; callers check that first.
    const double m = model.GetMaxSideLoad(), l = 0.1 * model.GetDrawingSize();
    const CPoint3D d = p2 - p1;
    const CPoint3D n = Outward(d) * 1.1;
    const CPoint3D a1 = p1 + n * (l * q1 / m), a2 = p2 + n * (l * q2 / m);
    return {d, a1, a2, 0.015 * (a1 - p1).Length(), 0.015 * (a2 - p2).Length()};
}

// The outline of one diagram (normal: also its two end strips), filled by
// the alternate rule.
std::vector<CPoint3D> DiagramOutline(const CMeshModel& model, const CPoint3D& p1, const CPoint3D& p2, double q1,
                                     double q2, bool normal)
{
    const DiagramCorners c = Corners(model, p1, p2, q1, q2);
    if (!normal)
        return {p1, c.a1, c.a2, p2};
    // The strips reach beyond both ends of the side, leaving room for half the width of the arrows
    // that stand exactly on P1 and P2.
    return {p1 - c.d * c.e1, c.a1 - c.d * c.e1, c.a1, c.a2, c.a2 + c.d * c.e2, p2 + c.d * c.e2};
}

using Polygon = std::vector<CPoint3D>;

// Twice the polygon's signed area, positive when counter-clockwise (y up).
double TwiceArea(const Polygon& p)
{
    // A unit square taken counter-clockwise gives 2; the same corners in reverse give -2.
    double a = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const CPoint3D& u = p[i];
        const CPoint3D& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a;
}

// The clip region of a diagram's arrows (the normal outline under the
// alternate rule) as pieces that are convex, counter-clockwise and of some
// area: the two end strips and the band between the side and A1 A2, two
// triangles meeting on the side when the values change sign. The arrows
// are clipped here, in world coordinates, and not by the device: a printer
// takes no clipping region of that shape, and a scaled one would take it in
// the wrong units.
std::vector<Polygon> ClipPieces(const CMeshModel& model, const CPoint3D& p1, const CPoint3D& p2, double q1,
                                double q2)
{
    const DiagramCorners c = Corners(model, p1, p2, q1, q2);
    // A zero value at an end makes that end's strip width zero; the area test below then drops the
    // strip.
    std::vector<Polygon> pieces = {{p1 - c.d * c.e1, c.a1 - c.d * c.e1, c.a1, p1},
                                   {p2, c.a2, c.a2 + c.d * c.e2, p2 + c.d * c.e2}};
    if ((q1 > 0 && q2 < 0) || (q1 < 0 && q2 > 0)) {
        // The point where the load passes through zero: q1 = 3 and q2 = -1 put it at 0.75 of the
        // side. Opposite signs keep the divisor away from zero.
        const CPoint3D x = p1 + c.d * (q1 / (q1 - q2));
        pieces.push_back({p1, c.a1, x});
        pieces.push_back({x, c.a2, p2});
    } else {
        pieces.push_back({p1, c.a1, c.a2, p2});
    }
    std::vector<Polygon> kept;
    for (Polygon& piece : pieces) {
        double perimeter = 0.0;
        for (size_t i = 0; i < piece.size(); ++i)
            perimeter += (piece[(i + 1) % piece.size()] - piece[i]).Length();
        const double area = TwiceArea(piece);
        // Measured against the squared perimeter, so the test works alike for a mesh in metres and
        // one in millimetres.
        if (std::fabs(area) <= 1e-12 * perimeter * perimeter)
            continue;
        // A negative load lies on the other side of the line, which turns its corners clockwise;
        // ClipToConvex would then take the outside for the inside.
        if (area < 0)
            std::reverse(piece.begin(), piece.end());
        kept.push_back(std::move(piece));
    }
    return kept;
}

// The part of subject inside the convex, counter-clockwise piece
// (Sutherland-Hodgman); fewer than three corners when nothing is inside.
Polygon ClipToConvex(const Polygon& subject, const Polygon& piece)
{
    // Each edge of the piece cuts what the edges before it have left, so the loop can stop as soon
    // as nothing remains.
    Polygon out = subject;
    for (size_t i = 0; i < piece.size() && !out.empty(); ++i) {
        const CPoint3D& a = piece[i];
        const CPoint3D edge = piece[(i + 1) % piece.size()] - a;
        // Two corners coincide where a load value is zero, as A1 then falls on P1. Such an edge
        // has no direction and cuts nothing.
        if (edge.x == 0.0 && edge.y == 0.0)
            continue;
        // Positive on the inner (left) side of the edge.
        auto inside = [&](const CPoint3D& p) { return edge.x * (p.y - a.y) - edge.y * (p.x - a.x); };
        const Polygon in = std::move(out);
        out.clear();
        for (size_t j = 0; j < in.size(); ++j) {
            const CPoint3D& p = in[j];
            const CPoint3D& q = in[(j + 1) % in.size()];
            const double sp = inside(p), sq = inside(q);
            // A corner exactly on the edge counts as inside, so neighbouring pieces meet without a
            // gap.
            if (sp >= 0)
                out.push_back(p);
            // The edge is crossed at the share sp / (sp - sq): values 3 and -1 give 0.75 of the
            // way from p to q. The two differ in sign here, so the divisor is not zero.
            if ((sp >= 0) != (sq >= 0))
                out.push_back(p + (q - p) * (sp / (sp - sq)));
        }
    }
    return out;
}

bool CanDraw(const CMeshModel& model)
{
    // Both values end up as divisors, the maximum load in the scale and the drawing size in the
    // number of arrows.
    return model.GetMaxSideLoad() != 0.0 && model.GetDrawingSize() != 0.0;
}

} // namespace

CSide::CSide(CElemTri3* element, int sideIndex) : nSideIndex(sideIndex), pElement(element)
{
    // Without an element the members keep their defaults. Otherwise pointers and numbers are
    // filled side by side, a null node getting number 0. There are three slots, so GetSideNodes
    // may return no more than three nodes.
    if (!element)
        return;
    nElement = element->GetNumber();
    const std::vector<CNode*> nodes = element->GetSideNodes(sideIndex);
    CNode** slots[3] = {&pNode1, &pNode2, &pNode3};
    int* numbers[3] = {&nNode1, &nNode2, &nNode3};
    for (size_t i = 0; i < nodes.size(); ++i) {
        *slots[i] = nodes[i];
        *numbers[i] = nodes[i] ? nodes[i]->nNumber : 0;
    }
}

bool CSide::Resolve(const CNodeList& nodes, const CElementList& elements)
{
    // True means that this very call completed the side; one that was already resolved gives
    // false, just like one that still lacks something.
    if (!bUnresolved)
        return false;
    for (const auto& n : nodes) {
        if (n->nNumber == nNode1)
            pNode1 = n.get();
        if (n->nNumber == nNode2)
            pNode2 = n.get();
        // Number 0 stands for a side without a third node and must not be looked up.
        if (nNode3 != 0 && n->nNumber == nNode3)
            pNode3 = n.get();
    }
    for (const auto& e : elements) {
        if (e->GetNumber() == nElement) {
            pElement = e.get();
            break;
        }
    }
    // Pointers found so far are kept when another is missing, and the side stays unresolved, so a
    // later call with fuller lists can finish it.
    if (pNode1 && pNode2 && pElement && (nNode3 == 0 || pNode3)) {
        bUnresolved = 0;
        return true;
    }
    return false;
}

std::vector<CSide::Segment> CSide::Segments() const
{
    std::vector<Segment> segments;
    if (!pNode1 || !pNode2)
        return segments;
    // Node 2 is the middle node of a three-node side. Both segments use its values, so the diagram
    // runs on without a step there.
    segments.push_back({WorldPoint(pNode1), WorldPoint(pNode2), dNormal1, dNormal2, dTangential1, dTangential2});
    if (pNode3)
        segments.push_back({WorldPoint(pNode2), WorldPoint(pNode3), dNormal2, dNormal3, dTangential2, dTangential3});
    return segments;
}

std::vector<CSideArrow> CSide::NormalArrows(const CMeshModel& model, const CPoint3D& p1, const CPoint3D& p2, double q1,
                                            double q2)
{
    std::vector<CSideArrow> arrows;
    const double m = model.GetMaxSideLoad(), l = 0.1 * model.GetDrawingSize();
    const CPoint3D d = p2 - p1;
    if (!CanDraw(model) || d.Length() == 0.0)
        return arrows;
    const CPoint3D n = Outward(d);
    const CPoint3D a1 = p1 + n * (l * q1 / m), a2 = p2 + n * (l * q2 / m);
    // About three arrows to each length l, and at least one interval: a side 10 long with l = 5
    // has k = 6 and so seven arrows, both ends included.
    const int k = std::max(1, static_cast<int>(3.0 * d.Length() / l));
    const CPoint3D step = d / k;
    const CPoint3D along = a2 - a1;
    for (int i = 0; i <= k; ++i) {
        const CPoint3D q = p1 + step * i;
        // Where the line through q along n meets the line A1 A2.
        const double det = n.x * (-along.y) - n.y * (-along.x);
        // Used when the two lines count as parallel; the arrow then gets the full length l.
        CPoint3D t = q + n * l;
        if (std::fabs(det) > 1e-300) {
            const CPoint3D r = a1 - q;
            // Solves q + s n = A1 + t along for s. With q1 = 0 and q2 at the maximum, the arrow
            // halfway along the side gets s = l / 2.
            const double s = (r.x * (-along.y) - r.y * (-along.x)) / det;
            t = q + n * s;
        }
        // Leaves out the arrow where the load is zero, which has no direction to be drawn in.
        if ((t - q).Length() > 1e-9 * l)
            arrows.push_back({t, q});
    }
    return arrows;
}

std::vector<CSideArrow> CSide::TangentialArrows(const CMeshModel& model, const CPoint3D& p1, const CPoint3D& p2,
                                                double q1, double q2)
{
    std::vector<CSideArrow> arrows;
    const double l = 0.1 * model.GetDrawingSize();
    const CPoint3D d = p2 - p1;
    if (!CanDraw(model) || d.Length() == 0.0)
        return arrows;
    const CPoint3D n = Outward(d);
    // One arrow to each length l, and one at least, so a side shorter than l still shows its load.
    const int k = std::max(1, static_cast<int>(d.Length() / l));
    const CPoint3D step = d / k;
    // Positive values use the row outside the side, negative ones the row inside. When the sign
    // changes both rows are made in full length, and the clipping in Draw keeps of each only the
    // stretch where its sign holds.
    const bool positive = q1 >= 0 && q2 >= 0, negative = q1 <= 0 && q2 <= 0;
    const bool both = !positive && !negative;
    for (int row = 0; row < 2; ++row) {
        const bool outside = row == 0;
        if (!(both || (outside ? positive : negative)))
            continue;
        const CPoint3D offset = n * (outside ? l / 5 : -l / 5);
        for (int i = 0; i < k; ++i) {
            const CPoint3D q = p1 + step * i + offset;
            // The arrow fills 0.8 of its step, so a gap separates it from the next. The two rows
            // take the ends in opposite order and thus point opposite ways.
            const CPoint3D r = q + step * 0.8;
            arrows.push_back(outside ? CSideArrow{r, q} : CSideArrow{q, r});
        }
    }
    return arrows;
}

bool CSide::Draw(wxDC* dc, const CDrawContext& context, const CMeshModel& model) const
{
    if (!pNode1 || !pNode2 || !dc || model.GetMaxSideLoad() == 0.0)
        return false;
    // A drawing of no size has nothing to scale by, yet counts as done.
    if (model.GetDrawingSize() == 0.0)
        return true;
    CPenBrushScope keep(*dc);
    const CMeshDrawSettings& settings = model.GetDrawSettings();
    const double m = model.GetMaxSideLoad(), l = 0.1 * model.GetDrawingSize();
    // Normal loads first, then tangential ones in their own colour, so the tangential diagram lies
    // on top where they overlap.
    for (int pass = 0; pass < 2; ++pass) {
        const bool normal = pass == 0;
        const wxColour colour = MeshColour(normal ? settings.crDistrLoad : settings.crDistrLoadTan);
        dc->SetPen(wxPen(colour, 1));
        dc->SetBrush(wxBrush(colour));
        for (const Segment& s : Segments()) {
            const double q1 = normal ? s.n1 : s.t1, q2 = normal ? s.n2 : s.t2;
            // Judged for each segment, so a three-node side may show a diagram on one half only.
            if (q1 == 0.0 && q2 == 0.0)
                continue;
            const CPoint3D n = Outward(s.p2 - s.p1);
            // The true diagram, without the factor 1.1 and the strips of the clip shape. The line
            // is left open from P2 back to P1, as that is the side itself.
            const std::vector<CPoint3D> outline = {s.p1, s.p1 + n * (l * q1 / m), s.p2 + n * (l * q2 / m), s.p2};
            const std::vector<wxPoint> line = ToDevice(context, outline);
            dc->DrawLines(static_cast<int>(line.size()), line.data());
            const std::vector<Polygon> clip = ClipPieces(model, s.p1, s.p2, q1, q2);
            const auto arrows = normal ? NormalArrows(model, s.p1, s.p2, q1, q2)
                                       : TangentialArrows(model, s.p1, s.p2, q1, q2);
            for (const CSideArrow& a : arrows) {
                // A tail and tip on the same pixel would give a mere dot.
                if (context.WorldToDevice(a.tail) == context.WorldToDevice(a.tip))
                    continue;
                const Polygon arrow = ArrowPolygon(a.tail, a.tip);
                // An arrow may lie across several pieces and is then drawn in parts; pen and brush
                // share one colour, so the joins do not show.
                for (const Polygon& piece : clip) {
                    const Polygon kept = ClipToConvex(arrow, piece);
                    if (kept.size() < 3)
                        continue;
                    const std::vector<wxPoint> poly = ToDevice(context, kept);
                    dc->DrawPolygon(static_cast<int>(poly.size()), poly.data());
                }
            }
        }
    }
    return true;
}

bool CSide::GetPickRegion(CDeviceRegion& region, const CDrawContext& context) const
{
    // Cleared before the checks, so a caller that ignores false holds an empty region and not an
    // old one.
    region.Clear();
    if (!pNode1 || !pNode2)
        return false;
    // The width is set in pixels, 26.4 with the factor, and turned into world units, so the side
    // is as easy to hit at any zoom.
    const double w = 1.1 * context.PixelsToWorld(24);
    for (const Segment& s : Segments()) {
        const CPoint3D d = s.p2 - s.p1;
        const CPoint3D e = Outward(d) * w;
        // The band lies on the outer side only. Its base is longer than the side by a tenth at
        // each end: for a side 10 long, 12 at the base and 10 at the outer edge.
        const std::vector<wxPoint> band =
            ToDevice(context, {s.p1 - d * 0.1, s.p1 + e, s.p2 + e, s.p2 + d * 0.1});
        region.AddPolygon(band.data(), static_cast<int>(band.size()));
    }
    return !region.IsEmpty();
}

bool CSide::HitTest(const wxPoint& p, const CDrawContext& context) const
{
    CDeviceRegion region;
    return GetPickRegion(region, context) && region.Contains(p);
}

bool CSide::GetRegion(CDeviceRegion& region, const CDrawContext& context, const CMeshModel& model) const
{
    region.Clear();
    // Unlike GetPickRegion, which works without loads, this needs the load scale that the
    // diagram's outline divides by.
    if (!pNode1 || !pNode2 || model.GetMaxSideLoad() == 0.0 || !CanDraw(model))
        return false;
    for (int pass = 0; pass < 2; ++pass) {
        const bool normal = pass == 0;
        for (const Segment& s : Segments()) {
            const double q1 = normal ? s.n1 : s.t1, q2 = normal ? s.n2 : s.t2;
            if (q1 == 0.0 && q2 == 0.0)
                continue;
            const std::vector<wxPoint> poly = ToDevice(context, DiagramOutline(model, s.p1, s.p2, q1, q2, normal));
            region.AddPolygon(poly.data(), static_cast<int>(poly.size()));
        }
    }
    CDeviceRegion pick;
    if (!GetPickRegion(pick, context))
        return false;
    // The pick band is added even where the diagram is thin or absent, so the region takes in the
    // strip that reacts to the mouse as well.
    region.Union(pick);
    return true;
}

bool CSide::IsSameSide(const CSide& other) const
{
    // The order counts: nodes 4, 7 and nodes 7, 4 are different sides. The element and the load
    // values are not compared.
    return nNode1 == other.nNode1 && nNode2 == other.nNode2 && nNode3 == other.nNode3;
}

// Writes the components node by node, while ReadSideLoadRecord takes them component by component.
// The result is 1 in every case, so the loop in WriteFaceLoads goes on.
int CSide::WriteFaceLoad(CTextOut& file) const
{
    file.WriteString("      ELEM=");
    file.WriteInt(nElement, 7);
    file.WriteString(" NODES=");
    file.WriteInt(nNode1, 7);
    file.WriteInt(nNode2, 7);
    if (IsThreeNode())
        file.WriteInt(nNode3, 7);
    file.WriteString("\n      GLOBAL FX=");
    file.WriteFormatted(dNormal1, "%g");
    file.WriteString(" FY=");
    file.WriteFormatted(dTangential1, "%g");
    file.WriteString(" /\n             FX=");
    file.WriteFormatted(dNormal2, "%g");
    file.WriteString(" FY=");
    file.WriteFormatted(dTangential2, "%g");
    if (!IsThreeNode()) {
        file.WriteString("\n");
        return 1;
    }
    file.WriteString(" /\n             FX=");
    file.WriteFormatted(dNormal3, "%g");
    file.WriteString(" FY=");
    file.WriteFormatted(dTangential3, "%g");
    file.WriteString("\n");
    return 1;
}

// Takes two lines, the numbers and then the values, and raises counter once for each line read. A
// zero element, first or second node number returns 0 before the second line is read. The result 1
// means a side with a load, ready for Resolve.
int CSide::ReadSideLoadRecord(CLineCountFile& file, int number, int& counter)
{
    bUnresolved = 0;
    nNumber = number;
    char buffer[512];
    file.ReadString(buffer, sizeof buffer);
    ++counter;
    const CNumString first(buffer);
    nElement = first.GetTokenInt(1, kDelimiters);
    if (nElement == 0)
        return 0;
    nNode1 = first.GetTokenInt(2, kDelimiters);
    if (nNode1 == 0)
        return 0;
    nNode2 = first.GetTokenInt(3, kDelimiters);
    if (nNode2 == 0)
        return 0;
    nNode3 = first.GetTokenInt(4, kDelimiters);
    file.ReadString(buffer, sizeof buffer);
    ++counter;
    const CNumString second(buffer);
    // Two components at each node: n, n, t, t on a 2-node side, n, n, n,
    // t, t, t on a 3-node side.
    double* const two[] = {&dNormal1, &dNormal2, &dTangential1, &dTangential2};
    double* const three[] = {&dNormal1, &dNormal2, &dNormal3, &dTangential1, &dTangential2, &dTangential3};
    double* const* values = nNode3 == 0 ? two : three;
    // A two-node record does not fill these, and leftovers from earlier use would count as a load
    // in the test below.
    dNormal3 = dTangential3 = 0.0;
    for (int k = 0; k < (nNode3 == 0 ? 4 : 6); ++k) {
        // A missing word passes as 0.0; a word that is not a whole finite number rejects the
        // record, with the values before it already stored.
        if (!ReadFiniteToken(second, k + 1, *values[k]))
            return 0;
    }
    for (double v : {dNormal1, dNormal2, dNormal3, dTangential1, dTangential2, dTangential3}) {
        if (v != 0.0) {
            // Set only for a record that is kept, as Resolve does nothing without it.
            bUnresolved = 1;
            return 1;
        }
    }
    return 0;
}
