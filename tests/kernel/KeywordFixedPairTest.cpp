// One problem written in the keyword format and in the fixed-column format
// reads into the same model: the same global stiffness, forces and
// displacements.
#include "KeywordTestSupport.h"
#include "ProblemComputation.h"
#include "PlaneStrainProblem.h"

#include <cmath>

namespace {

const std::string DATA = std::string(QD_SOURCE_DIR) + "/tests/kernel/data/keyword/";

// The computation the document runs when it opens a problem.
void Compute(CFemProblem& p)
{
    ComputeProblem(p);
}

template <class Problem>
void ExpectSameSystem(const std::string& name)
{
    Problem keyword(DATA + name + ".gen", FORMAT_KEYWORD);
    Problem fixed(DATA + name + ".fix", FORMAT_FIXED);
    ASSERT_EQ(keyword.bError, 0) << keyword.GetErrorText().GetText();
    ASSERT_EQ(fixed.bError, 0) << fixed.GetErrorText().GetText();
    EXPECT_EQ(keyword.bReaderMessages, 0);
    ASSERT_EQ(keyword.nTotalDofs, fixed.nTotalDofs);

    Compute(keyword);
    Compute(fixed);
    ASSERT_TRUE(keyword.HasSolution());
    ASSERT_TRUE(fixed.HasSolution());
    const int n = keyword.nTotalDofs;
    CBandMatrix kK = keyword.GetGlobalStiffness(), fK = fixed.GetGlobalStiffness();
    double scale = 0.0;
    for (int i = 1; i <= n; ++i)
        scale = std::max(scale, std::fabs(fK(i, i)));
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            EXPECT_NEAR(kK(i, j), fK(i, j), 1e-12 * scale) << name << " K(" << i << ", " << j << ")";
    CVector kf = keyword.GetGlobalForces(), ff = fixed.GetGlobalForces();
    for (int i = 1; i <= n; ++i)
        EXPECT_NEAR(kf(i), ff(i), 1e-9) << name << " f(" << i << ")";
    for (int i = 1; i <= n; ++i)
        EXPECT_NEAR(keyword.u(i), fixed.u(i), 1e-12 + 1e-9 * std::fabs(fixed.u(i))) << name << " u(" << i << ")";
}

} // namespace

TEST_F(KeywordTest, TensionPlateIsTheSameProblemInBothFormats)
{
    ExpectSameSystem<CPlaneStressProblem>("tension");

    // Uniform tension of 10 N/m² on a 2 x 1 plate, E = 1000, nu = 0.25,
    // t = 1: u = sigma x / E, v = -nu sigma y / E at every node.
    CPlaneStressProblem p(DATA + "tension.gen", FORMAT_KEYWORD);
    Compute(p);
    for (int node = 1; node <= p.nPoints; ++node) {
        double x = p.coordinates(node, 1), y = p.coordinates(node, 2);
        CVector d = p.GetNodeDisplacements(node);
        EXPECT_NEAR(d(1), 10.0 * x / 1000.0, 1e-12) << node;
        EXPECT_NEAR(d(2), -0.25 * 10.0 * y / 1000.0, 1e-12) << node;
    }
}

TEST_F(KeywordTest, PlateWithSelfWeightAndSideLoadsIsTheSameProblemInBothFormats)
{
    // The keyword file has CR LF line ends and its mesh in centimetres.
    ExpectSameSystem<CPlaneStrainProblem>("loaded");
    CPlaneStrainProblem p(DATA + "loaded.gen", FORMAT_KEYWORD);
    EXPECT_EQ(p.nLoadedSides, 2);
    EXPECT_EQ(p.loadFlags(2), 1);
    EXPECT_DOUBLE_EQ(p.coordinates(6, 1), 2.0);
}

TEST_F(KeywordTest, FixedColumnCountsBeyondWhatTheFileHoldsAreRefused)
{
    // Counts that no file of this size can describe are refused before the
    // model is sized by them, in both formats.
    std::string fixed = ReadText(DATA + "tension.fix");
    const char* controls[] = {
        "2000000000 2 2 1 1 4 2 1 4 0 2 3 0",
        "6 2000000000 2 1 1 4 2 1 4 0 2 3 0",
        "6 2 2 1 1 4 2 2000000000 4 0 2 3 0",
    };
    for (const char* control : controls) {
        std::string text = fixed;
        text.replace(text.find("6 2 2 1 1 4 2 1 4 0 2 3 0"), 25, control);
        WriteText("big.fix", text);
        CPlaneStressProblem p("big.fix", FORMAT_FIXED);
        EXPECT_EQ(p.bError, 1) << control;
        EXPECT_EQ(p.GetErrorText().GetText(), Text(129)) << control;
    }
    // A side-load count beyond the file.
    std::string sides = ReadText(DATA + "loaded.fix");
    sides.replace(sides.find("\n2\n2 6 5 0"), 3, "\n2000000000\n");
    WriteText("sides.fix", sides);
    CPlaneStrainProblem p("sides.fix", FORMAT_FIXED);
    EXPECT_EQ(p.bError, 1);
    EXPECT_EQ(p.GetErrorText().GetText(), Text(129));
}

TEST_F(KeywordTest, LoadedSidesThatCannotBePlacedAreRefusedInBothFormats)
{
    // Neither reaches the side-load step: a side listed for an element that
    // does not hold it, and the side between two corners of a quadrilateral
    // collapsed into a triangle (its Jacobian stays positive).
    struct Case {
        const char* name;
        std::string error;
    } cases[] = {
        {"side_off_element", "Error en la lectura de datos:\nEl lado cargado 2 no es un lado del elemento 1."},
        {"side_no_length", "Error en la lectura de datos:\nLos nodos extremos del lado cargado 1 del elemento 1 "
                           "están en el mismo punto: el lado no tiene longitud."},
    };
    for (const Case& c : cases) {
        for (int format : {FORMAT_KEYWORD, FORMAT_FIXED}) {
            const std::string path = DATA + c.name + (format == FORMAT_KEYWORD ? ".gen" : ".fix");
            CPlaneStrainProblem p(path, format);
            EXPECT_EQ(p.bError, 1) << path;
            EXPECT_EQ(p.GetErrorText().GetText(), c.error) << path;
        }
    }
}
