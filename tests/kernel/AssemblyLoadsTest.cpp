// Band width, assembly, point loads, self weight and side loads.
#include "ModelTestSupport.h"
#include "ScriptedPrompt.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modeltest;

namespace {

struct AssemblyLoads : testing::Test {
    CScriptedPrompt prompt;
    AssemblyLoads() { prompt.SetTable(SolverString); }

    static Mesh Rectangle(Shape shape, int nx, int ny, double w, double h) {
        Mesh mesh = StructuredMesh(shape, nx, ny, [=](int i, int j) {
            return Node{w * i / nx, h * j / ny};
        });
        mesh.supports = {{1, 11}};
        return mesh;
    }
};

TEST_F(AssemblyLoads, BandWidthFollowsTheLargestNodeSpread) {
    Mesh mesh;
    for (int n = 0; n < 40; ++n)
        mesh.nodes.push_back({double(n % 20), double(n / 20)});
    mesh.elements = {{1, 2, 22, 21}, {2, 3, 23, 22}, {1, 40, 21}};
    mesh.supports = {{1, 11}};
    prompt.Answer(IDYES);  // the triangle among quadrilaterals
    auto p = ReadMesh(mesh);
    ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
    EXPECT_EQ(p->GetNodeSpread(1), 21);
    EXPECT_EQ(p->GetNodeSpread(3), 39);
    EXPECT_EQ(p->GetBandWidth(), 81);
    EXPECT_EQ(p->K.GetDiagonals(), 80);

    Mesh one;
    one.nodes = {{0, 0}, {1, 0}, {0, 1}};
    one.elements = {{1, 2, 3}};
    one.supports = {{1, 11}};
    auto q = ReadMesh(one);
    EXPECT_EQ(q->GetBandWidth(), 7);
    EXPECT_EQ(q->K.GetDiagonals(), 6);
}

TEST_F(AssemblyLoads, AssemblyAddsEveryElementBlockOnce) {
    // Two triangles sharing a side: the assembled matrix equals the sum of
    // the element matrices placed at their equations.
    Mesh mesh = Rectangle(Shape::Tri3, 1, 1, 2.0, 1.0);
    auto p = ReadMesh(mesh);
    ASSERT_EQ(p->bError, 0);
    CMatrix full(8, 8);
    for (int e = 1; e <= 2; ++e) {
        const CMatrix Ke = p->ComputeElementStiffness(e);
        p->assembly(e);
        const CFemElement& element = *p->elements[e - 1];
        for (int i = 1; i <= 3; ++i)
            for (int a = 1; a <= 2; ++a)
                for (int k = 1; k <= 3; ++k)
                    for (int b = 1; b <= 2; ++b)
                        full(2 * (element.pNodes[i] - 1) + a, 2 * (element.pNodes[k] - 1) + b) +=
                            Ke(2 * (i - 1) + a, 2 * (k - 1) + b);
    }
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            EXPECT_DOUBLE_EQ(p->K(r, c), full(r, c)) << r << "," << c;
}

TEST_F(AssemblyLoads, PointLoadsAddUpAndShowInTheFirstElementOfTheirNode) {
    Mesh mesh = Rectangle(Shape::Qu4, 2, 1, 2.0, 1.0);  // nodes 1 2 3 / 4 5 6
    mesh.pointLoads = {{5, 1.0, -2.0}, {5, 0.5, -1.0}, {3, 0.0, -10.0}};
    auto p = ReadMesh(mesh);
    ASSERT_EQ(p->bError, 0);
    ASSERT_EQ(p->nPointLoads, 3);
    for (int n = 1; n <= p->nPoints; ++n)
        p->AssembleNodePointLoads(n);
    EXPECT_DOUBLE_EQ(p->f(9), 1.5);
    EXPECT_DOUBLE_EQ(p->f(10), -3.0);
    EXPECT_DOUBLE_EQ(p->f(6), -10.0);

    // Node 5 belongs to elements 1 (local 3) and 2 (local 4): shown in
    // element 1 only, with the later of its two loads.
    const CMatrix first = p->GetElementPointLoads(1);
    const CMatrix second = p->GetElementPointLoads(2);
    EXPECT_EQ(first(3, 1), 0.5);
    EXPECT_EQ(first(3, 2), -1.0);
    EXPECT_EQ(second(4, 1), 0.0);
    EXPECT_EQ(second(4, 2), 0.0);
    EXPECT_EQ(second(2, 2), -10.0);  // node 3 is only in element 2
    // Point loads never enter the element force vector.
    const CVector fe = p->ComputeElementLoadVector(1);
    for (int k = 1; k <= fe.GetCount(); ++k)
        EXPECT_EQ(fe(k), 0.0);
}

TEST_F(AssemblyLoads, SeveralPointLoadsOnOneElementEachShowAtTheFirstElementOfItsNode) {
    // Elements 1 (1 2 6 5), 2 (2 3 7 6) and 3 (3 4 8 7); node 6 is loaded
    // twice, nodes shared by two elements show in the lower-numbered one.
    Mesh mesh = Rectangle(Shape::Qu4, 3, 1, 3.0, 1.0);
    mesh.pointLoads = {{6, 1.0, 2.0}, {2, 3.0, 0.0}, {5, 0.0, -1.0}, {6, -4.0, 4.0}, {7, 5.0, 5.0}, {4, 0.0, 9.0}};
    auto p = ReadMesh(mesh);
    ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
    ASSERT_EQ(p->nPointLoads, 6);
    const struct {
        int element;
        int load[4];       // load shown at each element node, 0 none
        double fx[4], fy[4];
    } cases[] = {
        {1, {0, 2, 4, 3}, {0, 3, -4, 0}, {0, 0, 4, -1}},
        {2, {0, 0, 5, 0}, {0, 0, 5, 0}, {0, 0, 5, 0}},
        {3, {0, 6, 0, 0}, {0, 0, 0, 0}, {0, 9, 0, 0}},
    };
    const CIntMatrix cells = p->GetPointLoadCells();
    for (const auto& c : cases) {
        const CMatrix loads = p->GetElementPointLoads(c.element);
        ASSERT_EQ(loads.GetRows(), 4);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(cells(c.element, k), c.load[k - 1]) << c.element << "," << k;
            EXPECT_EQ(loads(k, 1), c.fx[k - 1]) << c.element << "," << k;
            EXPECT_EQ(loads(k, 2), c.fy[k - 1]) << c.element << "," << k;
        }
    }
}

TEST_F(AssemblyLoads, SelfWeightIsTheWeightOfEachElement) {
    for (Shape shape : {Shape::Tri3, Shape::Qu4, Shape::Tri6, Shape::Qu8, Shape::Qu9}) {
        Mesh mesh = StructuredMesh(shape, 1, 1, [](int i, int j) {
            static const Node c[2][2] = {{{0, 0}, {0.2, 1.5}}, {{2.0, 0.1}, {1.8, 1.2}}};
            return c[i][j];
        });
        mesh.supports = {{1, 11}};
        mesh.materials = {{1000.0, 0.2, 0.3, 7.5}};
        mesh.selfWeight = true;
        auto p = ReadMesh(mesh);
        ASSERT_EQ(p->bError, 0);
        double area = 0.0, weight = 0.0, sumOfPoints = 0.0;
        for (int e = 1; e <= p->nElements; ++e) {
            const CFemElement& element = *p->elements[e - 1];
            // Shoelace area of the corners (every other node on quadratic sides).
            const int step = element.nNodes >= 6 ? 2 : 1;
            const int corners = element.nNodes == 9 ? 8 : element.nNodes;
            double a = 0.0;
            for (int k = 1; k <= corners; k += step) {
                const int next = k + step > corners ? 1 : k + step;
                const int m = element.pNodes[k], n = element.pNodes[next];
                a += p->coordinates(m, 1) * p->coordinates(n, 2) -
                     p->coordinates(n, 1) * p->coordinates(m, 2);
            }
            area += a / 2.0;
            const CVector fe = p->ComputeElementLoadVector(e);
            const CVector all = p->ComputeSelfWeightVector(e, 0);
            for (int k = 1; k <= element.nNodes; ++k) {
                EXPECT_EQ(fe(2 * k - 1), 0.0);
                EXPECT_NEAR(fe(2 * k), all(2 * k), 1e-14);
                weight += fe(2 * k);
            }
            for (int g = 1; g <= element.nGaussPoints; ++g) {
                const CVector part = p->ComputeSelfWeightVector(e, g);
                for (int k = 1; k <= element.nNodes; ++k)
                    sumOfPoints += part(2 * k);
            }
        }
        EXPECT_NEAR(weight, -7.5 * 0.3 * area, 1e-12) << int(shape);
        EXPECT_NEAR(sumOfPoints, weight, 1e-12);
    }

    // Density 0 with self weight on would lose the load without a word: the
    // model refuses it.
    Mesh mesh = Rectangle(Shape::Qu4, 1, 1, 1.0, 1.0);
    mesh.selfWeight = true;
    auto p = ReadMesh(mesh);
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(p->GetErrorText().GetText(),
              "Error en los datos del material 1:\nLa densidad (0) no puede ser negativa, y con "
              "peso propio debe ser mayor que 0.");
}

TEST_F(AssemblyLoads, SideLoadsGiveTheResultantOfTheirTractions) {
    // A 2-node side from (0,0) to (2,0) of a counter-clockwise triangle:
    // a unit pressure pushes into the element (+y), a unit traction along
    // the side from its first node to its last (+x); each node takes half.
    Mesh mesh;
    mesh.nodes = {{0, 0}, {2, 0}, {0, 1}};
    mesh.elements = {{1, 2, 3}};
    mesh.supports = {{1, 11}};
    mesh.sideLoads = {{1, {1, 2}, {1, 1}, {0, 0}}, {1, {1, 2}, {0, 0}, {1, 1}}};
    auto p = ReadMesh(mesh);
    ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
    const CVector pressure = p->ComputeSideLoadVector(1);
    const CVector traction = p->ComputeSideLoadVector(2);
    const double expectPressure[6] = {0, 1, 0, 1, 0, 0};
    const double expectTraction[6] = {1, 0, 1, 0, 0, 0};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_NEAR(pressure(k), expectPressure[k - 1], 1e-15);
        EXPECT_NEAR(traction(k), expectTraction[k - 1], 1e-15);
    }
    // Both sides of the element reach its force vector.
    const CVector fe = p->ComputeElementLoadVector(1);
    for (int k = 1; k <= 6; ++k)
        EXPECT_NEAR(fe(k), expectPressure[k - 1] + expectTraction[k - 1], 1e-15);

    // Gauss point 1 of the side, at xi = -1/sqrt(3), weight 1.
    const CVector point = p->ComputeSideLoadAtGaussPoint(1, 2, 1);
    EXPECT_DOUBLE_EQ(point(1), 1.0);  // q1
    EXPECT_EQ(point(2), 0.0);  // q2
    EXPECT_EQ(point(3), 1.0);  // dx/dxi
    EXPECT_EQ(point(4), 0.0);  // dy/dxi
    EXPECT_NEAR(point(5), (1.0 - 1.0 / std::sqrt(3.0)) / 2.0, 1e-15);  // N2
    EXPECT_EQ(point(7), 1.0);  // weight

    // With the side-load flag cleared the sides stay out of the vector.
    p->loadFlags(4) = 0;
    const CVector none = p->ComputeElementLoadVector(1);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(none(k), 0.0);
}

// A load that varies linearly along a straight side of length L, with
// values q1 and q2 at its ends, gives the ends the consistent shares
// L(2 q1 + q2)/6 and L(q1 + 2 q2)/6 (a 3-node side with its middle value
// between: L q1/6, L(q1 + q3)/3, L q3/6), worked out here by hand for each
// side. A uniform load keeps its halves L q/2.
TEST_F(AssemblyLoads, LinearSideLoadsGiveTheirConsistentShares) {
    struct Case {
        const char* what;
        std::vector<Node> nodes;
        std::vector<int> element;
        modeltest::SideLoad side;
        std::vector<double> expected;  // (fx, fy) of each side node, in the side's order
    } cases[] = {
        // pressure into the unit square's right side: 2000 at node 2, 1000 at node 3
        {"4-node element, side 2-3", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {1, 2, 3, 4},
         {1, {2, 3}, {2000, 1000}, {0, 0}}, {-5000.0 / 6, 0, -4000.0 / 6, 0}},
        // water pressure falling to 0 along a side of length 5: qL/3 and qL/6
        // on the inward normal (-0.6, -0.8)
        {"3-node triangle, triangular load", {{0, 0}, {4, 0}, {0, 3}}, {1, 2, 3},
         {1, {2, 3}, {10, 0}, {0, 0}}, {-10, -40.0 / 3, -5, -20.0 / 3}},
        // traction 3 -> 6 along the square's top side, from node 3 to node 4 (-x)
        {"4-node element, traction", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {1, 2, 3, 4},
         {1, {3, 4}, {0, 0}, {3, 6}}, {-2, 0, -2.5, 0}},
        {"uniform load", {{0, 0}, {4, 0}, {0, 3}}, {1, 2, 3}, {1, {1, 2}, {7, 7}, {0, 0}}, {0, 14, 0, 14}},
        // the 8-node element's bottom side (0,0)-(1.5,0)-(3,0) under 2, 3, 4
        {"3-node side", {{0, 0}, {1.5, 0}, {3, 0}, {3, 0.5}, {3, 1}, {1.5, 1}, {0, 1}, {0, 0.5}},
         {1, 2, 3, 4, 5, 6, 7, 8}, {1, {1, 2, 3}, {2, 3, 4}, {0, 0, 0}}, {0, 1, 0, 6, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh mesh;
        mesh.nodes = c.nodes;
        mesh.elements = {c.element};
        mesh.supports = {{1, 11}};
        mesh.sideLoads = {c.side};
        auto p = ReadMesh(mesh);
        ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
        const CVector v = p->ComputeSideLoadVector(1);
        const CVector fe = p->ComputeElementLoadVector(1);
        double sum = 0.0;
        for (std::size_t k = 0; k < c.side.nodes.size(); ++k) {
            const int node = c.side.nodes[k];  // element node = global node here
            EXPECT_NEAR(v(2 * node - 1), c.expected[2 * k], 1e-9) << "node " << node;
            EXPECT_NEAR(v(2 * node), c.expected[2 * k + 1], 1e-9) << "node " << node;
            sum += std::fabs(c.expected[2 * k]) + std::fabs(c.expected[2 * k + 1]);
        }
        double total = 0.0;
        for (int k = 1; k <= v.GetCount(); ++k) {
            total += std::fabs(v(k));
            EXPECT_NEAR(fe(k), v(k), 1e-9);
        }
        EXPECT_NEAR(total, sum, 1e-9);  // nothing on the nodes off the side
    }
}

// The 4-node element held at nodes 2 and 3, loaded on the side between
// them: the free nodes 1 and 4 carry nothing and stay put, so the
// reactions are the side's shares turned round: 833.333 and 666.667.
TEST_F(AssemblyLoads, ReactionsTakeTheConsistentSharesOfALinearSideLoad) {
    Mesh mesh;
    mesh.nodes = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.elements = {{1, 2, 3, 4}};
    mesh.supports = {{2, 11}, {3, 11}};
    mesh.sideLoads = {{1, {2, 3}, {2000, 1000}, {0, 0}}};
    auto p = ReadMesh(mesh);
    ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
    Compute(*p);
    ASSERT_TRUE(p->HasSolution());
    EXPECT_NEAR(p->R(3), 5000.0 / 6, 1e-6);
    EXPECT_NEAR(p->R(5), 4000.0 / 6, 1e-6);
    for (int eq : {4, 6})
        EXPECT_NEAR(p->R(eq), 0.0, 1e-6);
    for (int n : {1, 4}) {
        EXPECT_NEAR(p->GetNodeDisplacements(n)(1), 0.0, 1e-15);
        EXPECT_NEAR(p->GetNodeDisplacements(n)(2), 0.0, 1e-15);
    }
}

TEST_F(AssemblyLoads, ThreeNodeSideSpreadsOneSixthFourSixthsOneSixth) {
    // Qu8 on [0, 3] x [0, 1]; its top side runs from node 5 (3,1) over
    // node 6 to node 7 (0,1); the side from 7 over 8 back to node 1 closes
    // the boundary.
    Mesh mesh = Rectangle(Shape::Qu8, 1, 1, 3.0, 1.0);
    const std::vector<int>& n = mesh.elements[0];
    mesh.sideLoads = {{1, {n[4], n[5], n[6]}, {2, 2, 2}, {0, 0, 0}},
                      {1, {n[6], n[7], n[0]}, {0, 0, 0}, {5, 5, 5}}};
    auto p = ReadMesh(mesh);
    ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
    const CVector top = p->ComputeSideLoadVector(1);
    // Pressure 2 over length 3 pushes down into the element: 6 in total.
    EXPECT_NEAR(top(10), -1.0, 1e-13);
    EXPECT_NEAR(top(12), -4.0, 1e-13);
    EXPECT_NEAR(top(14), -1.0, 1e-13);
    const CVector left = p->ComputeSideLoadVector(2);
    // Traction 5 along the left side (downwards, from node 7 to node 1).
    EXPECT_NEAR(left(14), -5.0 / 6.0, 1e-13);
    EXPECT_NEAR(left(16), -20.0 / 6.0, 1e-13);
    EXPECT_NEAR(left(2), -5.0 / 6.0, 1e-13);
    double total = 0.0;
    for (int k = 1; k <= 16; ++k)
        total += std::fabs(top(k)) + std::fabs(left(k));
    EXPECT_NEAR(total, 6.0 + 5.0, 1e-12);
}

TEST_F(AssemblyLoads, LinearTriangleJacobian) {
    Mesh mesh;
    mesh.nodes = {{0, 0}, {2, 0}, {0, 1}};
    mesh.elements = {{1, 2, 3}};
    mesh.supports = {{1, 11}};
    auto p = ReadMesh(mesh);
    const CMatrix J = p->ComputeJacobian(1, 1);
    EXPECT_EQ(J(1, 1), 2.0);
    EXPECT_EQ(J(1, 2), 0.0);
    EXPECT_EQ(J(2, 1), 0.0);
    EXPECT_EQ(J(2, 2), 1.0);
}

} // namespace
