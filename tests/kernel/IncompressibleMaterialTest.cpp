// Poisson's ratio 0.5 (an incompressible material): computable in plane
// stress, where D scales with E / (1 - nu^2), and refused with its reason in
// plane strain, where D divides by 1 - 2 nu. Both readers.
#include "KeywordTestSupport.h"
#include "ModelStrings.h"
#include "ModelTestSupport.h"
#include "PlaneStrainProblem.h"
#include "ProblemComputation.h"

#include <cstdio>

namespace {

std::string Filled(unsigned id, int number, double value)
{
    char text[512];
    std::snprintf(text, sizeof text, SolverString(id), number, value);
    return text;
}

} // namespace

// The two-quadrilateral strip of KeywordFile, 2 x 1, thickness 1, pulled at
// x = 2 by 5 + 5: a uniform stress sx = 10 that four-node elements carry
// exactly. Node 1 is held in x and y, node 4 in x only, so that
// ux = sx x / E and uy = -nu sx y / E.
TEST_F(KeywordTest, PoissonHalfIsComputedInPlaneStressAndRefusedInPlaneStrain)
{
    const double E = 1000.0, nu = 0.5, sx = 10.0;
    struct Case {
        const char* type;
        bool refused;
    } cases[] = {{"PLANE_STRESS", false}, {"PLANE_STRAIN", true}};
    for (const Case& c : cases) {
        KeywordFile f;
        f.control = Replace(f.control, "PLANE_STRESS", c.type);
        f.sets = Replace(f.sets, "POISS=0.25", "POISS=0.5");
        WriteText("problem.gen", f.Text());
        std::unique_ptr<CFemProblem> p;
        if (c.refused)
            p = std::make_unique<CPlaneStrainProblem>("problem.gen", FORMAT_KEYWORD);
        else
            p = std::make_unique<CPlaneStressProblem>("problem.gen", FORMAT_KEYWORD);
        if (c.refused) {
            EXPECT_EQ(p->bError, 1) << c.type;
            // END_SET is line 28.
            EXPECT_EQ(Warnings(), Prefix(28) + Replace(Text(5061), "%d", "1") + Text(5000));
            EXPECT_NE(Text(5061).find("deformación plana"), std::string::npos);
            continue;
        }
        ASSERT_EQ(p->bError, 0) << c.type << ": " << Warnings() << p->GetErrorText().GetText();
        CComputationHooks hooks;
        ComputeProblem(*p, hooks);
        ASSERT_TRUE(p->HasSolution());
        const double x[] = {0, 1, 2, 0, 1, 2}, y[] = {0, 0, 0, 1, 1, 1};
        for (int n = 1; n <= 6; ++n) {
            const CVector d = p->GetNodeDisplacements(n);
            EXPECT_NEAR(d(1), sx * x[n - 1] / E, 1e-12) << "node " << n;
            EXPECT_NEAR(d(2), -nu * sx * y[n - 1] / E, 1e-12) << "node " << n;
        }
        for (int e = 1; e <= 2; ++e) {
            const CVector s = p->ComputeStressAtGaussPoint(e, 1);
            EXPECT_NEAR(s(1), sx, 1e-9);
            EXPECT_NEAR(s(2), 0.0, 1e-9);
            EXPECT_NEAR(s(3), 0.0, 1e-9);
        }
    }
}

// A ratio above 0.5 is refused in both types, each message with the limit
// of its own type: plane stress takes 0.5 itself, plane strain does not.
TEST_F(KeywordTest, PoissonAboveHalfIsRefusedWithTheLimitOfTheProblemType)
{
    const struct {
        const char* type;
        const char* limit;
    } cases[] = {{"PLANE_STRESS", "no mayor que 0.50"}, {"PLANE_STRAIN", "menor que 0.50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        KeywordFile f;
        f.control = Replace(f.control, "PLANE_STRESS", c.type);
        f.sets = Replace(f.sets, "POISS=0.25", "POISS=0.51");
        WriteText("problem.gen", f.Text());
        std::unique_ptr<CFemProblem> p;
        if (c.type == std::string("PLANE_STRAIN"))
            p = std::make_unique<CPlaneStrainProblem>("problem.gen", FORMAT_KEYWORD);
        else
            p = std::make_unique<CPlaneStressProblem>("problem.gen", FORMAT_KEYWORD);
        EXPECT_EQ(p->bError, 1);
        EXPECT_EQ(Warnings(), Prefix(28) + "Error en el material 1: El Coeficiente de Poisson debe ser positivo y " +
                                  c.limit + "\n" + Text(5000));
    }
}

// The fixed-column reader: its material line carries nu, its control line
// (token 5) the problem type.
TEST(FixedColumnPoisson, HalfIsReadInPlaneStressAndRefusedInPlaneStrain)
{
    CScriptedPrompt prompt;
    prompt.SetTable(SolverString);
    const std::string stress =
        "1\nPlaca\n4 2 2 1 1 3 2 1 4 0 2 3 77\n1 1 1 2 3 0\n2 1 1 3 4\n1 0.0 0.0\n2 1.0 0.0\n"
        "3 1.0 1.0\n4 0.0 1.0\n1 11\n4 10\n1 1000.0 0.5 1.0 0.0\nCargas\n1 0 0\n3 0.0 -10.0\n4 0.0 0.0\n";
    auto p = modeltest::ReadFixed(stress, 1);
    EXPECT_EQ(p->bError, 0) << p->GetErrorText().GetText();

    std::string strain = stress;
    strain.replace(strain.find("4 2 2 1 1"), 9, "4 2 2 1 2");
    p = modeltest::ReadFixed(strain, 2);
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(p->GetErrorText().GetText(), Filled(IDS_ERROR_POISSON_STRAIN, 1, 0.5));
}
