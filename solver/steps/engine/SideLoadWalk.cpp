/*
 * Supplies the numbers, texts and drawing geometry for a load on one element side. CSideOnElement
 * matches the side's nodes to the element's once, in its constructor, and its lookups translate
 * between local node, position, side number and list item. CSideChord converts between world
 * points and the side's own coordinate, and the arrow functions return rows of lines and heads for
 * a caller to draw.
 */
#include "SideLoadWalk.h"

#include "FemElement.h"
#include "SolverStringIds.h"
#include "UserPrompt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

CStepWalkConfig SideLoadWalkConfig()
{
    CStepWalkConfig c;
    c.nCancelQuestion = STR_CANCEL_QUESTION;
    c.nIncompleteMessage = STR_UNFINISHED;
    c.nAutoScore = 5;
    c.nDoneScore = 50;
    c.bTotalAtEnd = true;
    c.formulas = {SIDE_ID_C, SIDE_ID_NIP, SIDE_ID_JT, SIDE_ID_W, SIDE_ID_FI};
    return c;
}

std::vector<double> SideGaussPoints(const CFemElement* side)
{
    std::vector<double> xi;
    // At most two points are used, stored from index 1. A null side gives none, and the 0.0 added
    // below then keeps the list from being empty.
    const int count = side ? std::min(side->nGaussPoints, 2) : 0;
    for (int k = 1; k <= count; ++k)
        xi.push_back(side->pGaussPoints[k].x);
    if (xi.empty())
        xi.push_back(0.0);
    return xi;
}

// ---- The side on its element ---------------------------------------------------

CSideOnElement::CSideOnElement(const std::vector<int>& elementNodes, const std::vector<int>& sideNodes)
    : elementNodes(elementNodes)
{
    nSide = 0;
    for (int k = 0; k < 3 && k < static_cast<int>(sideNodes.size()) && sideNodes[k] > 0; ++k)
        nSide = k + 1;
    bComplete = nSide >= 2;
    for (int p = 0; p < nSide; ++p) {
        const auto at = std::find(elementNodes.begin(), elementNodes.end(), sideNodes[p]);
        listed[p] = at == elementNodes.end() ? -1 : static_cast<int>(at - elementNodes.begin());
        bComplete = bComplete && listed[p] >= 0;
    }
    // Items follow the local node order, not the side's: element {10, 20, 30} with side {30, 10}
    // gives nodes 1 and 3.
    for (int node = 1; node <= GetNodeCount(); ++node)
        if (PositionOfNode(node) > 0)
            items.push_back(node);
}

int CSideOnElement::ListedIndex(int position) const
{
    return position >= 1 && position <= nSide ? listed[position - 1] : -1;
}

int CSideOnElement::PositionOfNode(int node) const
{
    // The node >= 1 test matters because a side node not found is stored as -1, which node 0 would
    // match.
    for (int p = 1; p <= nSide; ++p)
        if (node >= 1 && listed[p - 1] == node - 1)
            return p;
    return 0;
}

int CSideOnElement::SideNumberOfNode(int node) const
{
    const int p = PositionOfNode(node);
    // On a three-node side positions 1, 2, 3 become side numbers 1, 3, 2; a two-node side keeps
    // its positions.
    if (nSide == 3 && p >= 2)
        return p == 2 ? 3 : 2;
    return p;
}

int CSideOnElement::ItemOfNode(int node) const
{
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k] == node)
            return static_cast<int>(k) + 1;
    return 0;
}

int CSideOnElement::NodeOfSideNumber(int number) const
{
    for (int node = 1; node <= GetNodeCount(); ++node)
        if (number >= 1 && SideNumberOfNode(node) == number)
            return node;
    return 0;
}

int CSideOnElement::NodeOfItem(int item) const
{
    return item >= 1 && item <= GetItemCount() ? items[item - 1] : 0;
}

// ---- The side's own coordinate -----------------------------------------------------

CSideChord::CSideChord(const CPoint3D& first, const CPoint3D& last)
    : p1(first), dx(last.x - first.x), dy(last.y - first.y)
{
    const double square = dx * dx + dy * dy;
    // Makes the chord run from -1 to 1: with length 4, k = 2 / 16 = 0.125 and the far end gets
    // 0.125 * 16 - 1 = 1. Coincident ends give k = 0 instead of a division by zero.
    k = square > 0.0 && std::isfinite(2.0 / square) ? 2.0 / square : 0.0;
}

CPoint3D CSideChord::ToLocal(const CPoint3D& world) const
{
    const double x = world.x - p1.x, y = world.y - p1.y;
    return CPoint3D(k * (x * dx + y * dy) - 1.0, k * (x * dy - y * dx), 0.0);
}

CPoint3D CSideChord::ToWorld(const CPoint3D& local) const
{
    // Undoes ToLocal: local x = 1 gives along = 1, the chord's last point. A chord without length
    // sends every finite point to p1.
    const double along = (local.x + 1.0) / 2.0, across = local.y / 2.0;
    return CPoint3D(p1.x + along * dx + across * dy, p1.y + along * dy - across * dx, 0.0);
}

// ---- Load arrows -------------------------------------------------------------------

namespace {

// The unit normal D × (0, 0, 1) of D, false when D has no length.
bool UnitNormal(const CPoint3D& d, CPoint3D& normal)
{
    const double length = std::hypot(d.x, d.y);
    if (!(length > 0.0) || !std::isfinite(length))
        return false;
    normal = CPoint3D(d.y / length, -d.x / length, 0.0);
    return true;
}

// Intervals of a row: at least one, so that a side shorter on screen than
// one interval keeps its arrows and nothing divides by zero.
int Intervals(double length, double interval)
{
    if (!(interval > 0.0))
        return 1;
    const double m = std::floor(length / interval);
    // The bounds are tested before the cast, so a huge quotient is never converted to int; length
    // 10 with interval 3 gives 3.
    return m >= 1.0 && m < 10000.0 ? static_cast<int>(m) : (m >= 10000.0 ? 10000 : 1);
}

} // namespace

CArrowRow NormalLoadArrows(int a, int b, const CPoint3D& pa, const CPoint3D& pb, double unit, bool towardsSide)
{
    CArrowRow row;
    CPoint3D from = pa, to = pb;
    double s = -1.0;
    // Swapping the ends reverses d and its normal, so s turns over too and h stays the same; only
    // the order of the arrows changes. From (0, 0) to (4, 0) with unit 1, h is (0, -1) either way.
    if (b < a) {
        std::swap(from, to);
        s = 1.0;
    }
    const CPoint3D d = from - to;
    CPoint3D n;
    if (!UnitNormal(d, n) || !(unit > 0.0))
        return row;
    const CPoint3D h = n * (s * unit);
    row.lineFrom = from + h;
    row.lineTo = to + h;
    const int m = Intervals(d.Length(), unit);
    const CPoint3D spread = d / (6.0 * m);
    for (int i = 0; i <= m; ++i) {
        // m intervals take m + 1 arrows; the last uses the end point itself, so rounding cannot
        // shift it.
        const CPoint3D c = i < m ? from - d * (double(i) / m) : to;
        row.shaftFrom.push_back(c);
        row.shaftTo.push_back(c + h);
        CArrowHead head;
        if (towardsSide) {
            head.apex = c;
            head.left = c + h * 0.25 + spread;
            head.right = c + h * 0.25 - spread;
        } else {
            head.apex = c + h;
            head.left = c + h * 0.75 + spread;
            head.right = c + h * 0.75 - spread;
        }
        row.heads.push_back(head);
    }
    return row;
}

CArrowRow TangentialLoadArrows(const CPoint3D& pa, const CPoint3D& pb, double unit, bool towardsB)
{
    CArrowRow row;
    const CPoint3D d = pa - pb;
    CPoint3D n;
    if (!UnitNormal(d, n) || !(unit > 0.0))
        return row;
    const CPoint3D h = n * -unit;
    row.lineFrom = pa + h;
    row.lineTo = pb + h;
    const int m = Intervals(d.Length(), 2.0 * unit);
    const CPoint3D step = (pb - pa) / m;
    const CPoint3D across = n * (0.35 * unit);
    // One head per interval, at the end it points to: with m = 4, steps 1 to 4 towards pb, 0 to 3
    // towards pa.
    for (int i = towardsB ? 1 : 0; i <= (towardsB ? m : m - 1); ++i) {
        CArrowHead head;
        head.apex = pa + step * i + h;
        const CPoint3D base = towardsB ? head.apex - step * 0.25 : head.apex + step * 0.25;
        head.left = base + across;
        head.right = base - across;
        row.heads.push_back(head);
    }
    return row;
}

// ---- Numbers and texts --------------------------------------------------------------

CVector SidePointContribution(const CVector& point)
{
    CVector f(2);
    // Entries are read by position up to index 6, so a shorter vector returns before any read.
    if (point.nCount < 7)
        return f;
    const double sigma = point.pValues[0], tau = point.pValues[1];
    const double j11 = point.pValues[2], j12 = point.pValues[3];
    const double nw = point.pValues[4] * point.pValues[6];
    f(1) = (tau * j11 - sigma * j12) * nw;
    f(2) = (sigma * j11 + tau * j12) * nw;
    return f;
}

std::string SideNipText(int node, double value)
{
    char text[128];
    std::snprintf(text, sizeof text, "%d:\nN(%d): %.2f", node, node, value);
    return LoadResourceString(STR_SHAPE_VALUE) + text;
}

std::string SideWeightText(double weight)
{
    char text[512];
    // The resource string is itself the format, so its conversion must take one double; text
    // beyond 511 characters is cut.
    std::snprintf(text, sizeof text, LoadResourceString(STR_GAUSS_WEIGHT).c_str(), weight);
    return text;
}

int VectorRowAt(int y, int rows, int height)
{
    if (rows < 1 || height < rows || y < 0 || y >= height)
        return 0;
    // Multiplying before dividing keeps the fraction: 3 rows over height 100 put y = 50 in 150 /
    // 100 + 1 = row 2.
    const int row = y * rows / height + 1;
    return row <= rows ? row : 0;
}
