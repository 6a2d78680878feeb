// The problems that ship in examples/, each read, computed and written as
// the solver does, and their key results held against mechanics.
#include "ResultsPath.h"
#include "ResultsTestSupport.h"
#include "ScriptedPrompt.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

using namespace results_test;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A computed example: the model, its reactions and unconstrained forces, and
// the blocks of the results file it wrote.
struct Solved {
    std::unique_ptr<CFemProblem> problem;
    CVector reactions;
    CVector forces;
    std::vector<ResultsBlock> blocks;
};

class ExamplesTest : public ::testing::Test {
protected:
    void SetUp() override { prompt.SetTable(SolverString); }

    Solved Run(const std::string& name)
    {
        Solved s;
        s.problem = OpenProblem(ExamplePath(name));
        if (!s.problem || s.problem->bError) {
            ADD_FAILURE() << name << " was not read: "
                          << (s.problem ? s.problem->GetErrorText().GetText() : "unknown type");
            return s;
        }
        // The examples are written as the pre-processor writes: the reader
        // has nothing to report about them.
        EXPECT_EQ(s.problem->bReaderMessages, 0) << name;
        CComputationHooks hooks;
        hooks.stage = [&s](EComputationStage stage) {
            if (stage == EComputationStage::Assembled)
                s.forces = s.problem->GetGlobalForces();
            return true;
        };
        ComputeProblem(*s.problem, hooks);
        s.reactions = s.problem->R;
        EXPECT_TRUE(s.problem->HasSolution()) << name;
        const std::string mesh = folder.File("result.dat");
        EXPECT_EQ(s.problem->WriteResults(mesh, 2), 1) << name;
        s.blocks = ReadResultsFile(ResultsFilePath(mesh));
        return s;
    }

    // Node nearest to (x, y); 0 when the model has none.
    static int NodeAt(const CFemProblem& p, double x, double y)
    {
        int best = 0;
        double bestDistance = 1e300;
        for (int n = 1; n <= p.nPoints; ++n) {
            const double d = std::hypot(p.coordinates(n, 1) - x, p.coordinates(n, 2) - y);
            if (d < bestDistance) {
                bestDistance = d;
                best = n;
            }
        }
        return best;
    }

    static double SumOfComponent(const CVector& v, int component)
    {
        double sum = 0.0;
        for (int k = component; k <= v.GetCount(); k += 2)
            sum += v(k);
        return sum;
    }

    CScriptedPrompt prompt;
    CScratchFolder folder;
};

// The six blocks in the order and with the point counts the post-processor
// expects.
void ExpectCompleteResults(const Solved& s)
{
    ASSERT_EQ(s.blocks.size(), 6u);
    int gaussPoints = 0;
    for (int e = 1; e <= s.problem->nElements; ++e)
        gaussPoints += s.problem->elements[e - 1]->nGaussPoints;
    const std::size_t nodes = static_cast<std::size_t>(s.problem->nPoints);
    const std::size_t gauss = static_cast<std::size_t>(gaussPoints);
    EXPECT_EQ(s.blocks[0].rows.size(), gauss);
    EXPECT_EQ(s.blocks[1].rows.size(), nodes);
    EXPECT_EQ(s.blocks[2].rows.size(), gauss);
    EXPECT_EQ(s.blocks[3].rows.size(), gauss);
    EXPECT_EQ(s.blocks[4].rows.size(), nodes);
    EXPECT_EQ(s.blocks[5].rows.size(), nodes);
}

TEST_F(ExamplesTest, CantileverTipDeflectsAsATimoshenkoBeam)
{
    const Solved s = Run("cantilever_qu8.gen");
    ASSERT_TRUE(s.problem);
    ExpectCompleteResults(s);
    // 5 m x 0.5 m, t = 0.1 m, E = 210 GPa, nu = 0.3, 1200 N at the tip.
    const double L = 5.0, h = 0.5, t = 0.1, E = 2.1e11, nu = 0.3, P = 1200.0;
    const double I = t * h * h * h / 12.0;
    const double G = E / (2.0 * (1.0 + nu));
    const double bending = P * L * L * L / (3.0 * E * I);
    const double shear = P * L / (5.0 / 6.0 * G * t * h);
    const CVector tip = s.problem->GetNodeDisplacements(NodeAt(*s.problem, L, h / 2));
    EXPECT_NEAR(-tip(2), bending + shear, 0.02 * (bending + shear));

    // Every element line of the mesh file carries its 8 nodes and material
    // under the one caption.
    const std::string meshText = ReadText(folder.File("result.dat"));
    const std::string caption = "  elem_i   node1   node2   node3  material\n";
    ASSERT_NE(meshText.find(caption), std::string::npos);
    std::istringstream elementLines(meshText.substr(meshText.find(caption) + caption.size()));
    std::string line;
    int lines = 0;
    while (std::getline(elementLines, line)) {
        std::istringstream numbers(line);
        std::vector<int> fields;
        int value = 0;
        while (numbers >> value)
            fields.push_back(value);
        ASSERT_EQ(fields.size(), 10u) << line;
        EXPECT_EQ(fields[0], ++lines);
        EXPECT_EQ(line.size(), 80u);
    }
    EXPECT_EQ(lines, s.problem->nElements);

    // The clamped end carries the whole load and its moment P L.
    EXPECT_NEAR(SumOfComponent(s.reactions, 2), P, 1e-6 * P);
    double moment = 0.0;
    for (int n = 1; n <= s.problem->nPoints; ++n)
        moment += s.problem->coordinates(n, 1) * s.reactions(2 * n) -
                  s.problem->coordinates(n, 2) * s.reactions(2 * n - 1);
    EXPECT_NEAR(moment, P * L, 1e-6 * P * L);
}

// A uniform tension is reproduced exactly by every element type (patch test),
// in the model and in the file.
class PlateTest : public ExamplesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlateTest, UniformTensionIsExact)
{
    const Solved s = Run(std::string("plate_") + GetParam() + ".gen");
    ASSERT_TRUE(s.problem);
    ExpectCompleteResults(s);
    const double sigma = 1.0e8, E = 2.1e11, nu = 0.3;
    for (int n = 1; n <= s.problem->nPoints; ++n) {
        const double x = s.problem->coordinates(n, 1), y = s.problem->coordinates(n, 2);
        const CVector d = s.problem->GetNodeDisplacements(n);
        EXPECT_NEAR(d(1), sigma * x / E, 1e-9 * sigma / E) << "node " << n;
        EXPECT_NEAR(d(2), -nu * sigma * y / E, 1e-9 * sigma / E) << "node " << n;
    }
    for (const std::size_t b : {3u, 5u}) {  // stresses at Gauss points and at nodes
        for (const auto& row : s.blocks[b].rows) {
            ASSERT_EQ(row.size(), 4u);
            EXPECT_NEAR(row[1], sigma, 1e-4 * sigma) << s.blocks[b].name << " point " << row[0];
            EXPECT_NEAR(row[2], 0.0, 1e-4 * sigma) << s.blocks[b].name << " point " << row[0];
            EXPECT_NEAR(row[3], 0.0, 1e-4 * sigma) << s.blocks[b].name << " point " << row[0];
        }
    }
    // The strains of the file: sigma / E along x, -nu sigma / E across.
    for (const auto& row : s.blocks[4].rows) {
        EXPECT_NEAR(row[1], sigma / E, 1e-4 * sigma / E);
        EXPECT_NEAR(row[2], -nu * sigma / E, 1e-4 * sigma / E);
    }
    // The supports hold the pull: 100 MPa over 1 m x 0.01 m.
    EXPECT_NEAR(SumOfComponent(s.reactions, 1), -sigma * 0.01, 1e-6 * sigma * 0.01);
}

INSTANTIATE_TEST_SUITE_P(Elements, PlateTest,
                         ::testing::Values("tri3", "tri6", "qu4", "qu8", "qu9"));

TEST_F(ExamplesTest, ThickCylinderFollowsLame)
{
    const Solved s = Run("cylinder_qu8.gen");
    ASSERT_TRUE(s.problem);
    ExpectCompleteResults(s);
    ASSERT_EQ(s.problem->nProblemType, 2);
    // Plane strain, a = 0.1 m, b = 0.2 m, p = 10 MPa inside.
    const double a = 0.1, b = 0.2, p = 1.0e7, E = 2.1e11, nu = 0.3;
    const double A = p * a * a / (b * b - a * a);
    const double B = p * a * a * b * b / (b * b - a * a);

    // Stresses at every Gauss point, turned into polar components.
    const auto& points = s.blocks[0].rows;
    const auto& stresses = s.blocks[3].rows;
    ASSERT_EQ(points.size(), stresses.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double x = points[k][1], y = points[k][2];
        const double r = std::hypot(x, y), c = x / r, sn = y / r;
        const double sxx = stresses[k][1], syy = stresses[k][2], sxy = stresses[k][3];
        const double radial = sxx * c * c + syy * sn * sn + 2.0 * sxy * sn * c;
        const double hoop = sxx * sn * sn + syy * c * c - 2.0 * sxy * sn * c;
        EXPECT_NEAR(radial, A - B / (r * r), 0.01 * p) << "Gauss point " << k + 1;
        EXPECT_NEAR(hoop, A + B / (r * r), 0.01 * p) << "Gauss point " << k + 1;
    }
    // Radial displacement of the bore and of the outer surface.
    for (const double r : {a, b}) {
        const double expected = (1.0 + nu) / E * ((1.0 - 2.0 * nu) * A * r + B / r);
        for (const double angle : {0.0, kPi / 4.0, kPi / 2.0}) {
            const int n = NodeAt(*s.problem, r * std::cos(angle), r * std::sin(angle));
            const CVector d = s.problem->GetNodeDisplacements(n);
            EXPECT_NEAR(d(1) * std::cos(angle) + d(2) * std::sin(angle), expected, 1e-3 * expected)
                << "r = " << r << ", angle " << angle;
        }
    }
    // The supports of the quarter carry the pressure on its bore: p * a
    // across each symmetry cut (per metre of length, t = 1 m).
    EXPECT_NEAR(SumOfComponent(s.reactions, 1), -p * a, 1e-3 * p * a);
    EXPECT_NEAR(SumOfComponent(s.reactions, 2), -p * a, 1e-3 * p * a);
}

TEST_F(ExamplesTest, DamBaseCarriesItsWeight)
{
    const Solved s = Run("dam_qu4.gen");
    ASSERT_TRUE(s.problem);
    ExpectCompleteResults(s);
    // 24 kN/m³ over a trapezoid of bases 4 m and 1 m, 6 m high, 1 m thick.
    const double weight = 24000.0 * 1.0 * (4.0 + 1.0) / 2.0 * 6.0;
    EXPECT_NEAR(SumOfComponent(s.reactions, 2), weight, 1e-9 * weight);
    EXPECT_NEAR(SumOfComponent(s.reactions, 1), 0.0, 1e-9 * weight);
    // The resultant passes through the section's centroid: x = (B² + BC + C²) / (3 (B + C)).
    double moment = 0.0;
    for (int i = 1; i <= s.problem->nPrescribed; ++i) {
        const int n = s.problem->prescribedNodes(i);
        moment += s.problem->coordinates(n, 1) * s.reactions(2 * n);
    }
    EXPECT_NEAR(moment / weight, (16.0 + 4.0 + 1.0) / 15.0, 1e-6);

    // The file holds displacements in millimetres and stresses in tonnes
    // per square metre, as the problem asks.
    EXPECT_EQ(s.problem->nForceUnit, 2);
    EXPECT_EQ(s.problem->nDisplacementUnit, 2);
    for (int n = 1; n <= s.problem->nPoints; ++n) {
        const CVector d = s.problem->GetNodeDisplacements(n);
        const auto& row = s.blocks[1].rows[static_cast<std::size_t>(n - 1)];
        EXPECT_NEAR(row[2], d(2) * 1000.0, 1e-5 * std::fabs(d(2) * 1000.0) + 1e-12);
    }
    for (int e = 1; e <= s.problem->nElements; ++e) {
        for (int g = 1; g <= s.problem->elements[e - 1]->nGaussPoints; ++g) {
            const CVector stress = s.problem->ComputeStressAtGaussPoint(e, g);
            const auto& row = s.blocks[3].rows[static_cast<std::size_t>((e - 1) * 4 + g - 1)];
            EXPECT_NEAR(row[2], stress(2) * 1e-4, 1e-5 * std::fabs(stress(2) * 1e-4) + 1e-9);
        }
    }
}

// NAFEMS LE1: target syy = 92.7 MPa at D = (2, 0).
TEST_F(ExamplesTest, EllipticMembraneFineMeshReachesTheTargetAtD)
{
    const Solved s = Run("le1_fine_qu8.gen");
    ASSERT_TRUE(s.problem);
    ExpectCompleteResults(s);
    const int d = NodeAt(*s.problem, 2.0, 0.0);
    ASSERT_NEAR(s.problem->coordinates(d, 1), 2.0, 1e-9);
    const auto& nodal = s.blocks[5].rows[static_cast<std::size_t>(d - 1)];
    EXPECT_NEAR(nodal[2], 92.7e6, 0.02 * 92.7e6);
}

TEST_F(ExamplesTest, EllipticMembraneCoarseMeshIsInEquilibrium)
{
    const Solved s = Run("le1_coarse_qu8.gen");
    ASSERT_TRUE(s.problem);
    ExpectCompleteResults(s);
    // 10 MPa outward on the outer quarter ellipse (t = 0.1 m) pulls each
    // symmetry cut with p t times the outer semi-axis across it.
    const double pt = 1.0e7 * 0.1;
    EXPECT_NEAR(SumOfComponent(s.reactions, 1), -pt * 2.75, 2e-3 * pt * 2.75);
    EXPECT_NEAR(SumOfComponent(s.reactions, 2), -pt * 3.25, 2e-3 * pt * 3.25);
}

TEST_F(ExamplesTest, CooksMembraneLoadedEdgeDeflection)
{
    const Solved s = Run("cook_qu8_fine.gen");
    ASSERT_TRUE(s.problem);
    ExpectCompleteResults(s);
    EXPECT_NEAR(SumOfComponent(s.reactions, 2), -1.0, 1e-6);
    // The published converged deflection, 23.96, is that of the middle of
    // the loaded edge, (48, 52).
    const CVector middle = s.problem->GetNodeDisplacements(NodeAt(*s.problem, 48.0, 52.0));
    EXPECT_NEAR(middle(2), 23.96, 0.01 * 23.96);
}

// The older fixed-column layout goes to results the same way. The column
// (1 m wide, 2 m high, 0.5 m thick, 2000 N/m³) carries 500 N/m on its head
// and stands on a base pressed up by 2500 N/m, so it is in equilibrium
// without its two supports; its exact field, sigma_yy = -q / t - g (H - y)
// and nothing else, is quadratic and the eight-node elements hold it.
TEST_F(ExamplesTest, FixedColumnFileGoesToResultsToo)
{
    auto problem = OpenProblem(std::string(QD_SOURCE_DIR) + "/tests/kernel/data/results/column_q8.fix",
                               FORMAT_FIXED);
    ASSERT_TRUE(problem && !problem->bError);
    ComputeProblem(*problem);
    ASSERT_TRUE(problem->HasSolution());
    const CVector reactions = problem->R;
    const double E = 1.0e7, nu = 0.25, t = 0.5, g = 2000.0, H = 2.0, q = 500.0;
    const double A = -q / t - g * H;
    for (int n = 1; n <= problem->nPoints; ++n) {
        const double x = problem->coordinates(n, 1), y = problem->coordinates(n, 2);
        // The supports at (0, 0) and at (1, 0) in y fix the rigid motion.
        const double u = -nu * (A + g * y) * x / E + nu * g * y / (2.0 * E);
        const double v = (A * y + g * y * y / 2.0) / E + nu * g * x * x / (2.0 * E) - nu * g * x / (2.0 * E);
        const CVector d = problem->GetNodeDisplacements(n);
        EXPECT_NEAR(d(1), u, 1e-9 * std::fabs(A) / E) << "node " << n;
        EXPECT_NEAR(d(2), v, 1e-9 * std::fabs(A) / E) << "node " << n;
    }
    for (int k = 1; k <= reactions.GetCount(); ++k)
        EXPECT_NEAR(reactions(k), 0.0, 1e-6 * q) << "equation " << k;

    ASSERT_EQ(problem->WriteResults(folder.File("column.dat"), 2), 1);
    const std::vector<ResultsBlock> blocks = ReadResultsFile(folder.File("column.res"));
    ASSERT_EQ(blocks.size(), 6u);
    for (std::size_t k = 0; k < blocks[0].rows.size(); ++k) {
        const double y = blocks[0].rows[k][2];
        const auto& stress = blocks[3].rows[k];
        EXPECT_NEAR(stress[1], 0.0, 1e-6 * std::fabs(A));
        EXPECT_NEAR(stress[2], A + g * y, 1e-5 * std::fabs(A)) << "Gauss point " << k + 1;
        EXPECT_NEAR(stress[3], 0.0, 1e-6 * std::fabs(A));
    }
}

// A file saved with carriage returns gives the same problem and results.
TEST_F(ExamplesTest, CarriageReturnsChangeNothing)
{
    std::string text = ReadText(ExamplePath("cylinder_qu8.gen"));
    std::string crlf;
    for (const char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    WriteText(folder.File("crlf.gen"), crlf);
    auto withCr = OpenProblem(folder.File("crlf.gen"));
    auto plain = OpenProblem(ExamplePath("cylinder_qu8.gen"));
    ASSERT_TRUE(withCr && plain && !withCr->bError && !plain->bError);
    ComputeProblem(*withCr);
    ComputeProblem(*plain);
    ASSERT_EQ(withCr->nTotalDofs, plain->nTotalDofs);
    for (int k = 1; k <= plain->nTotalDofs; ++k)
        ASSERT_EQ(withCr->u(k), plain->u(k)) << "equation " << k;
    EXPECT_EQ(withCr->nProblemType, 2);
    EXPECT_EQ(withCr->nLoadedSides, plain->nLoadedSides);
}

TEST_F(ExamplesTest, LessonSizedCookMembraneIsSolvedDirectly)
{
    const Solved s = Run("cook_qu4.gen");
    ASSERT_TRUE(s.problem);
    ExpectCompleteResults(s);
    EXPECT_LE(s.problem->nTotalDofs, 200);
    EXPECT_NEAR(SumOfComponent(s.reactions, 2), -1.0, 1e-9);
    // Published for four-node quadrilaterals on the 4 x 4 mesh: 18.30.
    const CVector middle = s.problem->GetNodeDisplacements(NodeAt(*s.problem, 48.0, 52.0));
    EXPECT_NEAR(middle(2), 18.30, 0.005);
}

} // namespace
