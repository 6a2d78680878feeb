// Jacobians, global derivatives and Gauss-point positions of the plane
// elements, the held-point caches, and the element's bookkeeping (nodes,
// copies, tables).
#include "ElementTestFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kTol = 1e-12;

// An affine map has the same Jacobian everywhere, so one set of coefficients gives the expected
// matrix at each Gauss point of each element type.
struct AffineMap {
    const char* name;
    double a11, a12, a21, a22, b1, b2;  // x = a11 xi + a12 eta + b1, y = a21 xi + a22 eta + b2

    std::pair<double, double> operator()(double xi, double eta) const
    {
        return {a11 * xi + a12 * eta + b1, a21 * xi + a22 * eta + b2};
    }
    // The sign tells the orientation: the sheared map gives 2.0 * 1.5 - 0.5 * 0.3 = 2.85, the
    // mirrored one -1.
    double Det() const { return a11 * a22 - a12 * a21; }
};

const AffineMap kMaps[] = {
    {"identity", 1, 0, 0, 1, 0, 0},
    {"sheared", 2.0, 0.5, 0.3, 1.5, 1.0, -2.0},
    // Mirrored: the nodes run clockwise in the plane.
    {"mirrored", 1, 0, 0, -1, 0, 0},
};

class ElementAffineTest : public ::testing::TestWithParam<std::tuple<int, AffineMap>> {};

TEST_P(ElementAffineTest, JacobianIsTheMapAndGaussPointsAreItsImages)
{
    const int type = std::get<0>(GetParam());
    const AffineMap map = std::get<1>(GetParam());
    MappedElement m(type, map);
    CFemElement& e = *m.element;

    for (int g = 1; g <= e.nGaussPoints; ++g) {
        // Copied by value, so that later calls on the element cannot change the matrix being
        // compared.
        const CMatrix J = *e.GetJacobian(g);
        // J = [[dx/dxi, dy/dxi], [dx/deta, dy/deta]]
        EXPECT_NEAR(J(1, 1), map.a11, kTol) << "point " << g;
        // Rows follow the natural coordinates and columns the plane ones, so a21 stands at (1, 2)
        // and a12 at (2, 1). The sheared map, with 0.3 and 0.5 there, tells the matrix from its
        // transpose.
        EXPECT_NEAR(J(1, 2), map.a21, kTol) << "point " << g;
        EXPECT_NEAR(J(2, 1), map.a12, kTol) << "point " << g;
        EXPECT_NEAR(J(2, 2), map.a22, kTol) << "point " << g;
        EXPECT_NEAR(e.GetJacobianDeterminant(g), map.Det(), kTol);

        // The expected position comes from the map itself, not from shape functions, which makes
        // it an independent check of the interpolation.
        const auto image = map(e.pGaussPoints[g].x, e.pGaussPoints[g].y);
        const CElemPoint p = e.GetGaussPointPosition(g);
        EXPECT_NEAR(p.x, image.first, kTol) << "point " << g;
        EXPECT_NEAR(p.y, image.second, kTol) << "point " << g;
        EXPECT_EQ(p.z, 0.0);
        EXPECT_EQ(p.tag, 0);
        // The same result taken as a CPoint3D must keep x and y and carry w = 1.
        const CPoint3D drawn = e.GetGaussPointPosition(g);
        EXPECT_EQ(drawn.x, p.x);
        EXPECT_EQ(drawn.y, p.y);
        EXPECT_EQ(drawn.w, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(PlaneElements, ElementAffineTest,
                         ::testing::Combine(::testing::ValuesIn(kPlaneTypes),
                                            ::testing::ValuesIn(kMaps)));

// On a distorted element (curved sides for the quadratic ones) the global
// derivatives still reproduce the gradient of a linear field exactly, and
// the Gauss points lie at the interpolated positions.
class ElementDistortedTest : public ::testing::TestWithParam<int> {};

// The derivatives of the shape functions satisfy sum G(1, k) x_k = 1, sum G(1, k) y_k = 0 and sum
// G(1, k) = 0, whatever the shape of the element. Summed with the nodal values of f they therefore
// return cx, the constant 4 dropping out; the second row returns cy in the same way.
TEST_P(ElementDistortedTest, GlobalDerivativesReproduceLinearField)
{
    const int type = GetParam();
    const auto map = [](double xi, double eta) {
        return std::make_pair(3.0 + 2.0 * xi + 0.4 * eta + 0.15 * xi * eta + 0.1 * eta * eta,
                              -1.0 + 0.2 * xi + 1.5 * eta - 0.12 * xi * xi);
    };
    MappedElement m(type, map);
    CFemElement& e = *m.element;
    const double cx = 2.5, cy = -1.75;  // field f = 4 + cx x + cy y

    for (int g = 1; g <= e.nGaussPoints; ++g) {
        // The inverse is a separate matrix taken before the geometry is prepared again, so it
        // stays valid while the element recomputes its own results.
        const CMatrix invJ = e.GetJacobian(g)->Inverse();
        // A null pointer leaves the element to find the inverse Jacobian itself, the other form
        // supplies it; both must give the same gradient. The casts give both entries the one
        // pointer type that the loop and the method need.
        for (CMatrix* given : {static_cast<CMatrix*>(nullptr), const_cast<CMatrix*>(&invJ)}) {
            e.PrepareGeometry();  // forget the held point: both forms compute afresh
            const CMatrix& G = *e.GetGlobalDerivatives(given, g);
            double fx = 0.0, fy = 0.0;
            for (int k = 1; k <= e.nNodes; ++k) {
                const double f = 4.0 + cx * m.coords(k, 1) + cy * m.coords(k, 2);
                fx += G(1, k) * f;
                fy += G(2, k) * f;
            }
            EXPECT_NEAR(fx, cx, 1e-11) << "point " << g;
            EXPECT_NEAR(fy, cy, 1e-11) << "point " << g;
        }
        if (type == ELEM_TRI3)
            continue;  // its geometry is linear whatever the map
        // The reference position is the sum of N_k times the node coordinates, formed here from a
        // copy of the shape functions.
        const CVector N = *e.ShapeFunctions(e.pGaussPoints[g].x, e.pGaussPoints[g].y);
        double x = 0.0, y = 0.0;
        for (int k = 1; k <= e.nNodes; ++k) {
            x += N(k) * m.coords(k, 1);
            y += N(k) * m.coords(k, 2);
        }
        const CElemPoint p = e.GetGaussPointPosition(g);
        EXPECT_NEAR(p.x, x, kTol);
        EXPECT_NEAR(p.y, y, kTol);
    }
}

INSTANTIATE_TEST_SUITE_P(PlaneElements, ElementDistortedTest, ::testing::ValuesIn(kPlaneTypes));

TEST(ElementGeometry, LinearTriangleFromItsCorners)
{
    // Exchanging corners 2 and 3 only reverses the orientation: the determinant, twice the signed
    // area of 1, turns from 2 to -2, while the centroid (2/3, 1/3) stays the same.
    for (bool clockwise : {false, true}) {
        CMatrix coords(3, 2);
        coords(1, 1) = 0; coords(1, 2) = 0;
        coords(2, 1) = 2; coords(2, 2) = 0;
        coords(3, 1) = 0; coords(3, 2) = 1;
        const int ccw[3] = {1, 2, 3};
        const int cw[3] = {1, 3, 2};
        // With a number and nodes the constructor computes the geometry at once.
        CFemTri3 t(7, &coords, clockwise ? cw : ccw, nullptr);
        const CMatrix& J = *t.GetJacobian(1);
        if (!clockwise) {
            EXPECT_DOUBLE_EQ(J(1, 1), 2.0);
            EXPECT_DOUBLE_EQ(J(1, 2), 0.0);
            EXPECT_DOUBLE_EQ(J(2, 1), 0.0);
            EXPECT_DOUBLE_EQ(J(2, 2), 1.0);
            const CMatrix& G = *t.GetGlobalDerivatives(nullptr, 1);
            // For corners (0, 0), (2, 0), (0, 1) the shape functions are 1 - x/2 - y, x/2 and y;
            // the rows hold their x and y derivatives.
            const double expected[2][3] = {{-0.5, 0.5, 0.0}, {-1.0, 0.0, 1.0}};
            for (int i = 1; i <= 2; ++i)
                for (int k = 1; k <= 3; ++k)
                    EXPECT_DOUBLE_EQ(G(i, k), expected[i - 1][k - 1]);
        }
        EXPECT_DOUBLE_EQ(t.GetJacobianDeterminant(1), clockwise ? -2.0 : 2.0);
        const CElemPoint p = t.GetGaussPointPosition(1);
        EXPECT_NEAR(p.x, 2.0 / 3, 1e-15);
        EXPECT_NEAR(p.y, 1.0 / 3, 1e-15);
    }
}

TEST(ElementGeometry, LinearTriangleSeesMovedNodesAfterPrepare)
{
    // Only nonzero entries are set here, as a new CMatrix starts with zeros; node 1 is the origin.
    CMatrix coords(3, 2);
    coords(2, 1) = 1.0;
    coords(3, 2) = 1.0;
    const int nodes[3] = {1, 2, 3};
    CFemTri3 t(1, &coords, nodes, nullptr);
    EXPECT_DOUBLE_EQ(t.GetJacobianDeterminant(1), 1.0);
    coords(2, 1) = 3.0;
    // The triangle reads the matrix through a pointer but keeps the geometry it computed in the
    // constructor. Moving node 2 from x = 1 to x = 3 thus leaves the determinant at 1 until
    // PrepareGeometry is called, which makes it 3.
    EXPECT_DOUBLE_EQ(t.GetJacobianDeterminant(1), 1.0);
    t.PrepareGeometry();
    EXPECT_DOUBLE_EQ(t.GetJacobianDeterminant(1), 3.0);
}

// A quadrilateral whose Jacobian differs from point to point.
struct DistortedQu4 : MappedElement {
    // The xi eta terms make dx/dxi = 1 + 0.3 eta and dy/deta = 1 + 0.2 xi, so a result held for
    // the wrong point shows up as a wrong number.
    DistortedQu4()
        : MappedElement(ELEM_QU4, [](double xi, double eta) {
              return std::make_pair(xi + 0.3 * xi * eta, eta + 0.2 * xi * eta + 0.1 * xi);
          })
    {
    }
};

TEST(ElementHeldPoint, RepeatedRequestReturnsTheHeldJacobian)
{
    DistortedQu4 m;
    CFemElement& e = *m.element;
    const CMatrix J2 = *e.GetJacobian(2);
    // Equal pointers alone would not prove that the right point is held, hence the check of
    // nJacobianPoint as well.
    CMatrix* first = e.GetJacobian(2);
    EXPECT_EQ(first, e.GetJacobian(2));
    EXPECT_EQ(static_cast<CFemQu4&>(e).nJacobianPoint, 2);

    const CMatrix J3 = *e.GetJacobian(3);
    // Makes sure that the two points really differ, without which the comparison below would prove
    // nothing. Between Gauss points at +-0.577 the diagonal terms change by about 0.35 or 0.23,
    // far above 1e-3.
    EXPECT_GT(std::fabs(J3(1, 1) - J2(1, 1)) + std::fabs(J3(2, 2) - J2(2, 2)), 1e-3);
    // Point 3 has been requested in between, so this answer must match the first one for point 2
    // and not the latest.
    const CMatrix again = *e.GetJacobian(2);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            EXPECT_DOUBLE_EQ(again(i, j), J2(i, j));
}

// The held results never outlive the point they belong to: a direct call
// of ShapeDerivatives for another point, or a changed node, must not leak
// into the next answer.
TEST(ElementHeldPoint, NoStaleResultAfterDirectCalls)
{
    // The reference comes from an element that has been asked for no other point.
    DistortedQu4 fresh;
    const int g = 2;
    const CMatrix expected = *fresh.element->GetGlobalDerivatives(nullptr, g);

    for (bool giveInverse : {false, true}) {
        DistortedQu4 m;
        CFemElement& e = *m.element;
        // Besides giving the inverse, this request makes g the held point, so the direct call that
        // follows disturbs an element that already has results for g.
        const CMatrix invJ = e.GetJacobian(g)->Inverse();
        e.ShapeDerivatives(0.9, -0.9);  // a dialog evaluating another point
        const CMatrix& G = giveInverse ? *e.GetGlobalDerivatives(const_cast<CMatrix*>(&invJ), g)
                                       : *e.GetGlobalDerivatives(nullptr, g);
        for (int i = 1; i <= 2; ++i)
            for (int k = 1; k <= 4; ++k)
                EXPECT_DOUBLE_EQ(G(i, k), expected(i, k)) << giveInverse;
    }

    DistortedQu4 m;
    CFemElement& e = *m.element;
    const double before = e.GetJacobianDeterminant(1);
    // Node 3 moves from (1.3, 1.3) to (2.3, 2.3) in the coordinate matrix, a change the element is
    // not told about.
    m.coords(3, 1) += 1.0;
    m.coords(3, 2) += 1.0;
    // A node change forgets the held point...
    ASSERT_EQ(e.SetNode(3, 3), 1);
    // SetNode wrote the number that was already there, so the new determinant comes from dropping
    // the held point and not from a different node.
    const double after = e.GetJacobianDeterminant(1);
    EXPECT_NE(before, after);
    // ...and so does preparing the geometry again after coordinates moved.
    m.coords(3, 1) -= 1.0;
    m.coords(3, 2) -= 1.0;
    // Requests point 1 once more before the geometry is prepared, so that there are results for
    // PrepareGeometry to discard.
    e.GetGlobalDerivatives(nullptr, 1);
    e.PrepareGeometry();
    EXPECT_DOUBLE_EQ(e.GetJacobianDeterminant(1), before);
}

TEST(ElementBookkeeping, SetNodeAcceptsOnlyItsPositions)
{
    for (int type : kPlaneTypes) {
        auto e = NewPlaneElement(type, 1, nullptr, nullptr);
        // Positions run from 1 to nNodes, so 0 and nNodes + 1 are refused with 0; for the 3-node
        // triangle these are 0 and 4.
        EXPECT_EQ(e->SetNode(0, 5), 0);
        EXPECT_EQ(e->SetNode(e->nNodes + 1, 5), 0);
        EXPECT_EQ(e->SetNode(e->nNodes, 42), 1);
        EXPECT_EQ(e->pNodes[e->nNodes], 42);
        // Nodes not yet given are 0, and the refused calls must not have written into a
        // neighbouring position.
        for (int k = 1; k < e->nNodes; ++k)
            EXPECT_EQ(e->pNodes[k], 0);
    }
}

TEST(ElementBookkeeping, NodePositionsAndPointInside)
{
    MappedElement m(ELEM_QU8, [](double xi, double eta) {
        return std::make_pair(10.0 + xi, 20.0 + eta);
    });
    CFemElement& e = *m.element;
    // Corners and mid-side nodes alternate around the 8-node element, so node 5 is the corner xi =
    // eta = 1, which the map carries to (11, 21).
    const CElemPoint p = e.GetNodePosition(5);
    EXPECT_DOUBLE_EQ(p.x, 11.0);
    EXPECT_DOUBLE_EQ(p.y, 21.0);
    EXPECT_EQ(p.z, 0.0);
    EXPECT_EQ(p.tag, 0);

    // The element covers 9 to 11 in x and 19 to 21 in y. The second point lies close to a corner,
    // and the last two leave the element in one direction each.
    EXPECT_EQ(e.IsPointInside(10.0, 20.0), 1);
    EXPECT_EQ(e.IsPointInside(10.9, 19.2), 1);
    EXPECT_EQ(e.IsPointInside(12.5, 20.0), 0);
    EXPECT_EQ(e.IsPointInside(10.0, 25.0), 0);
}

TEST(ElementBookkeeping, CopyHasSameNodesAndFreshState)
{
    MappedElement m(ELEM_QU9, [](double xi, double eta) {
        return std::make_pair(2.0 * xi, eta);
    });
    // The derived type is needed for the members set and compared below; each of the three
    // statements that follow leaves state that a copy must not take over.
    auto& source = static_cast<CFemQu9&>(*m.element);
    source.gaussValues(1, 1) = 5.0;
    source.GetJacobian(4);
    // The coordinate matrix serves only as a non-null table address here; its contents are not
    // used as loads.
    source.SetSideLoadTable1(&m.coords);

    CFemQu9 copy(source);
    EXPECT_EQ(copy.nType, ELEM_QU9);
    EXPECT_EQ(copy.nNumber, source.nNumber);
    EXPECT_EQ(copy.pCoordinates, &m.coords);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(copy.pNodes[k], k);
    EXPECT_EQ(copy.gaussValues(1, 1), 0.0);
    EXPECT_EQ(copy.nJacobianPoint, 0);
    EXPECT_EQ(copy.pSideLoad1, nullptr);
    // Each element needs a Jacobian matrix of its own, otherwise a request on the copy would
    // overwrite the result held by the source.
    EXPECT_NE(copy.pJ.get(), source.pJ.get());
    // With no point held, the copy has to compute this from the shared coordinates: 2 * 1 for the
    // map (2 xi, eta).
    EXPECT_DOUBLE_EQ(copy.GetJacobianDeterminant(4), 2.0);

    // A copied linear triangle has its geometry at once.
    CMatrix coords(3, 2);
    coords(2, 1) = 4.0;
    coords(3, 2) = 1.0;
    const int nodes[3] = {1, 2, 3};
    CFemTri3 tri(2, &coords, nodes, nullptr);
    CFemTri3 tcopy(tri);
    EXPECT_DOUBLE_EQ(tcopy.GetJacobianDeterminant(1), 4.0);
}

TEST(ElementBookkeeping, BaseOperationsOfElementsThatDoNotOverrideThem)
{
    // A side element keeps the base class's plane operations.
    CFemLine2 side(1, nullptr, nullptr, nullptr);
    const CElemPoint p = side.GetGaussPointPosition(1);
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 0.0);
    EXPECT_EQ(p.z, 0.0);
    EXPECT_EQ(p.tag, 0);
    EXPECT_EQ(side.ShapeFunctions(0.0, 0.0), nullptr);
    EXPECT_EQ(side.GetJacobian(1), nullptr);
    EXPECT_EQ(side.GetJacobianDeterminant(1), 0.0);
    EXPECT_EQ(side.GetGaussPointIndex(3, 2), 3);
    // Distinct nonzero values, so that any write by the base version would be seen.
    int a = 7, b = 8, c = 9;
    side.GetSideNodes(1, &a, &b, &c);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 8);
    EXPECT_EQ(c, 9);

    CFemTri6 tri(1, nullptr, nullptr, nullptr);
    EXPECT_EQ(tri.LineShapeFunctions(0.0), nullptr);
    EXPECT_EQ(tri.GetSideLoad1(1), 0.0);

    CMatrix table(2, 2);
    // The return value tells whether a table was given. A null argument yields 0 and leaves the
    // table set before in place, as the check of pSideLoad1 shows.
    EXPECT_EQ(tri.SetSideLoadTable1(&table), 1);
    EXPECT_EQ(tri.SetSideLoadTable1(nullptr), 0);
    EXPECT_EQ(tri.pSideLoad1, &table);
    EXPECT_EQ(tri.SetSideLoadTable2(nullptr), 0);
    EXPECT_EQ(tri.pSideLoad2, nullptr);

    // Without an installed drawer nothing is drawn.
    EXPECT_EQ(tri.Draw(nullptr, nullptr), 0);
}

// Returns 1 where an element without a drawer returns 0, so the result of Draw shows whether the
// call arrived here; the numbers show which elements did and in what order.
class RecordingDrawer : public CElementDrawer {
public:
    int DrawElement(const CFemElement& element, wxDC*, CQuarnoView*) override
    {
        drawn.push_back(element.nNumber);
        return 1;
    }
    std::vector<int> drawn;
};

TEST(ElementBookkeeping, PlaneElementsDrawThroughTheInstalledDrawer)
{
    RecordingDrawer drawer;
    // The drawer is shared by all elements and is a local object of this test, so it must be
    // removed again before the test ends, or later Draw calls would use a dead pointer.
    SetElementDrawer(&drawer);
    CFemTri3 tri(3, nullptr, nullptr, nullptr);
    CFemQu8 quad(4, nullptr, nullptr, nullptr);
    CFemLine3 side(5, nullptr, nullptr, nullptr);
    EXPECT_EQ(tri.Draw(nullptr, nullptr), 1);
    EXPECT_EQ(quad.Draw(nullptr, nullptr), 1);
    // Side elements do not go through the drawer even when one is installed: the result is 0 and
    // number 5 is missing from the list.
    EXPECT_EQ(side.Draw(nullptr, nullptr), 0);
    SetElementDrawer(nullptr);
    EXPECT_EQ(drawer.drawn, (std::vector<int>{3, 4}));
}

} // namespace
