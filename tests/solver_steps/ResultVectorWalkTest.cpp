// The strain and stress vector dialogs without a window: the walk over the
// (node, Gauss point) pairs, the element tables, and the vectors checked
// against mechanics.
#include "../kernel/ResultsTestSupport.h"
#include "ElementTypes.h"
#include "ResultVectorWalk.h"
#include "ScriptedPrompt.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct TypeCase {
    int type;
    const char* example;  // a bundled problem made of this type only
};

const TypeCase kTypeCases[] = {
    {ELEM_TRI3, "plate_tri3.gen"}, {ELEM_TRI6, "plate_tri6.gen"}, {ELEM_QU4, "plate_qu4.gen"},
    {ELEM_QU8, "plate_qu8.gen"},   {ELEM_QU9, "plate_qu9.gen"},
};

std::unique_ptr<CFemProblem> Solved(const std::string& name)
{
    auto p = results_test::OpenProblem(results_test::ExamplePath(name));
    if (!p || p->bError)
        return nullptr;
    ComputeProblem(*p);
    return p->HasSolution() ? std::move(p) : nullptr;
}

} // namespace

// Guided: per pair its formula windows one per press, then one press to the
// next pair, Gauss point by Gauss point; the press after the last window of
// the last pair ends the walk (25 points), one more closes with IDOK:
// 4·n·ngp + 1 presses for the strain, 5·n·ngp + 1 for the stress.
TEST(ResultVectorWalk, GuidedWalkVisitsEveryPairInOrder)
{
    CScriptedPrompt prompt;
    for (const TypeCase& c : kTypeCases) {
        const CResultElementType& t = ResultElementType(c.type);
        for (bool stress : {false, true}) {
            SCOPED_TRACE(std::to_string(c.type) + (stress ? " stress" : " strain"));
            const std::vector<int> windows = stress ? std::vector<int>{194, 193, 192, 195}
                                                    : std::vector<int>{193, 192, 272};
            CStepWalk walk(ResultWalkConfig(stress, t.nGauss), true, t.nNodes, t.nGauss);
            // Pair (1, 1) is current and visited before any press.
            EXPECT_EQ(walk.GetCurrent(), 1);
            EXPECT_EQ(walk.GetGaussPoint(), 1);
            EXPECT_TRUE(walk.IsMarkedAt(1, 1));
            EXPECT_TRUE(walk.FormulasEnabled());

            std::vector<std::pair<int, int>> pairs = {{1, 1}};
            int presses = 0, score = 0, messages = 0, finishPress = 0, autoOffPress = 0;
            size_t window = 0;
            for (;;) {
                const CStepOutcome o = walk.Accept();
                ++presses;
                score += o.nScore;
                if (o.nMessage) {
                    EXPECT_EQ(o.nMessage, 2003);
                    EXPECT_EQ(presses, 1);
                    ++messages;
                }
                if (o.effect == STEP_FORMULA) {
                    ASSERT_LT(window, windows.size());
                    EXPECT_EQ(o.nFormula, windows[window++]);
                } else if (o.effect == STEP_SELECT) {
                    EXPECT_EQ(window, windows.size());
                    window = 0;
                    pairs.push_back({walk.GetCurrent(), walk.GetGaussPoint()});
                } else if (o.effect == STEP_FINISH) {
                    finishPress = presses;
                } else if (o.effect == STEP_END) {
                    EXPECT_EQ(o.nCode, IDOK);
                    break;
                }
                if (!autoOffPress && !walk.Buttons(true).bAuto)
                    autoOffPress = presses;
                ASSERT_LT(presses, 2000);
            }
            const int per = static_cast<int>(windows.size()) + 1;
            EXPECT_EQ(presses, per * t.nNodes * t.nGauss + 1);
            EXPECT_EQ(finishPress, presses - 1);
            EXPECT_EQ(score, 25);
            EXPECT_EQ(messages, t.nGauss == 1 ? 1 : 0);
            // "Auto" goes off as the last pair becomes current.
            EXPECT_EQ(autoOffPress, per * (t.nNodes * t.nGauss - 1));
            ASSERT_EQ(pairs.size(), static_cast<size_t>(t.nNodes * t.nGauss));
            for (int k = 1; k <= t.nGauss; ++k)
                for (int i = 1; i <= t.nNodes; ++i)
                    EXPECT_EQ(pairs[(k - 1) * t.nNodes + i - 1], std::make_pair(i, k));
            // The last pair stays current with its windows.
            EXPECT_TRUE(walk.AllMarked());
            EXPECT_EQ(walk.GetCurrent(), t.nNodes);
            EXPECT_EQ(walk.GetGaussPoint(), t.nGauss);
            EXPECT_TRUE(walk.FormulasEnabled());
        }
    }
    EXPECT_TRUE(prompt.shown.empty());
}

// Exercise: "Aceptar" does nothing until every (node, Gauss point) pair has
// been current, by node clicks or by a Gauss point chosen with a node
// current; "Auto" turns off at that moment and "Aceptar" ends with 25 points.
TEST(ResultVectorWalk, ExerciseAcceptsOnlyWhenEveryPairWasCurrent)
{
    CScriptedPrompt prompt;
    const CResultElementType& t = ResultElementType(ELEM_TRI6);
    CStepWalk walk(ResultWalkConfig(false, t.nGauss), false, t.nNodes, t.nGauss);
    std::vector<std::pair<int, int>> order;
    for (int i = t.nNodes; i >= 1; --i)
        for (int k = 1; k <= t.nGauss; ++k)
            order.push_back({i, k});
    int visited = 1;  // (1, 1) from the start
    for (const auto& [i, k] : order) {
        EXPECT_EQ(walk.Accept().effect, STEP_NOTHING);
        EXPECT_FALSE(walk.Buttons(true).bAccept);
        EXPECT_TRUE(walk.Buttons(true).bAuto);
        // The node first on even steps, the Gauss point first on odd ones.
        if ((i + k) % 2) {
            ASSERT_TRUE(walk.Choose(i));
            ASSERT_TRUE(walk.SelectGaussPoint(k));
        } else {
            ASSERT_TRUE(walk.SelectGaussPoint(k));
            ASSERT_TRUE(walk.Choose(i));
        }
        EXPECT_TRUE(walk.IsMarkedAt(i, k));
        if (!(i == 1 && k == 1))
            ++visited;
        if (visited < 18) {
            EXPECT_FALSE(walk.AllMarked()) << visited;
        }
    }
    EXPECT_TRUE(walk.AllMarked());
    EXPECT_TRUE(walk.Buttons(true).bAccept);
    EXPECT_FALSE(walk.Buttons(true).bAuto);
    EXPECT_FALSE(walk.Buttons(false).bAccept);  // behind a detail window
    EXPECT_FALSE(walk.SelectGaussPoint(4));
    EXPECT_FALSE(walk.SelectGaussPoint(0));
    const CStepOutcome o = walk.Accept();
    EXPECT_EQ(o.effect, STEP_END);
    EXPECT_EQ(o.nCode, IDOK);
    EXPECT_EQ(o.nScore, 25);
    EXPECT_TRUE(prompt.shown.empty());
}

// "Auto" ends at once with IDOK in both modes and scores 5, once; a guided
// cancel asks its dialog's question, an exercise cancel does not.
TEST(ResultVectorWalk, AutoEndsAndCancelAsksInGuidedModeOnly)
{
    for (bool stress : {false, true}) {
        for (bool guided : {true, false}) {
            CScriptedPrompt prompt;
            prompt.SetTable(&SolverString);
            CStepWalk walk(ResultWalkConfig(stress, 4), guided, 4, 4);
            if (guided)
                walk.Accept();
            CStepOutcome o = walk.Auto();
            EXPECT_EQ(o.effect, STEP_END);
            EXPECT_EQ(o.nCode, IDOK);
            EXPECT_EQ(o.nScore, 5);
            EXPECT_EQ(walk.Auto().nScore, 0);

            prompt.Answer(IDNO);
            prompt.Answer(IDYES);
            EXPECT_EQ(walk.Cancel(), guided ? 0 : IDCANCEL);
            if (guided) {
                EXPECT_EQ(walk.Cancel(), IDCANCEL);
                ASSERT_EQ(prompt.shown.size(), 2u);
                EXPECT_NE(prompt.shown[0].text.find(stress ? "de tensiones de este elemento" :
                                                             "de deformaciones de este elemento"),
                          std::string::npos);
            } else {
                EXPECT_TRUE(prompt.shown.empty());
            }
        }
    }
}

// Each combo entry's pair is the inverse of the element's own numbering,
// and the quadrilaterals' entries name that pair.
TEST(ResultVectorWalk, GaussPairsInvertTheElementsNumbering)
{
    for (const TypeCase& c : kTypeCases) {
        SCOPED_TRACE(c.example);
        auto p = results_test::OpenProblem(results_test::ExamplePath(c.example));
        ASSERT_TRUE(p && !p->bError);
        CFemElement* e = p->elements[0];
        const CResultElementType& t = ResultElementType(c.type);
        ASSERT_EQ(e->nType, c.type);
        EXPECT_EQ(t.nNodes, e->nNodes);
        EXPECT_EQ(t.nGauss, e->nGaussPoints);
        for (int k = 1; k <= t.nGauss; ++k) {
            int i = 0, j = 0;
            ASSERT_TRUE(GaussPairOfPoint(t, k, i, j));
            EXPECT_EQ(e->GetGaussPointIndex(i, j), k);
            if (t.bQuad) {
                char label[32];
                std::snprintf(label, sizeof label, "Punto de Gauss %d, %d", i, j);
                ASSERT_EQ(t.nGaussLabels, t.nGauss);
                EXPECT_STREQ(SolverString(t.gaussLabels[k - 1]), label);
            } else if (k > 1) {
                EXPECT_EQ(SolverString(t.gaussLabels[k - 2]), "Punto de Gauss " + std::to_string(k));
            }
        }
        int i = 0, j = 0;
        EXPECT_FALSE(GaussPairOfPoint(t, 0, i, j));
        EXPECT_FALSE(GaussPairOfPoint(t, t.nGauss + 1, i, j));
        // Node entries after the template's three: "Nodo 4" onwards.
        ASSERT_EQ(t.nNodeLabels, t.nNodes - 3);
        for (int n = 4; n <= t.nNodes; ++n)
            EXPECT_EQ(SolverString(t.nodeLabels[n - 4]), "Nodo " + std::to_string(n));
        // Reference nodes: the corners of the reference triangle or square.
        const double lo = t.localMin;
        EXPECT_EQ(t.local[0][0], lo);
        EXPECT_EQ(t.local[0][1], lo);
    }
    EXPECT_EQ(ResultElementType(4711).nType, ELEM_QU4);
}

// A plate under a uniform pull of 100 MPa (E = 210 GPa, nu = 0.3, plane
// stress): at every Gauss point of every element the strain vector is
// (sigma/E, -nu sigma/E, 0) and the stress vector (sigma, 0, 0), each the
// sum of its node terms.
TEST(ResultVectorTerms, UniformTensionAtEveryGaussPoint)
{
    const double sigma = 1.0e8, E = 2.1e11, nu = 0.3;
    for (const TypeCase& c : kTypeCases) {
        SCOPED_TRACE(c.example);
        auto p = Solved(c.example);
        ASSERT_TRUE(p);
        for (int e = 1; e <= p->nElements; ++e) {
            const int ngp = p->elements[e - 1]->nGaussPoints, n = p->elements[e - 1]->nNodes;
            for (int k = 1; k <= ngp; ++k) {
                for (bool stress : {false, true}) {
                    CVector sum(3), partial(3);
                    for (int i = 1; i <= n; ++i)
                        sum = sum + ResultNodeTerm(*p, e, i, k, stress);
                    const CVector total = ResultVectorAt(*p, e, k, stress, 2, &partial);
                    const double scale = stress ? sigma : sigma / E;
                    const double want[3] = {stress ? sigma : sigma / E, stress ? 0.0 : -nu * sigma / E, 0.0};
                    for (int r = 1; r <= 3; ++r) {
                        EXPECT_NEAR(total(r), want[r - 1], 1e-6 * scale) << "element " << e << " point " << k;
                        EXPECT_NEAR(sum(r), total(r), 1e-9 * scale);
                        EXPECT_EQ(partial(r), ResultNodeTerm(*p, e, 2, k, stress)(r));
                    }
                }
            }
        }
    }
}

// Away from a uniform field: on a bent cantilever (8-node quadrilaterals)
// and a thick cylinder in plane strain, the stress vector is D times the
// strain vector with D from E and nu, and the strain vector is the one the
// problem model computes for its results.
TEST(ResultVectorTerms, StressIsDTimesStrain)
{
    const double E = 2.1e11;
    for (const char* name : {"cantilever_qu8.gen", "cylinder_qu8.gen"}) {
        SCOPED_TRACE(name);
        auto p = Solved(name);
        ASSERT_TRUE(p);
        const double nu = p->materials(p->elementMaterial(1), 2);
        ASSERT_NEAR(p->materials(p->elementMaterial(1), 1), E, 1.0);
        double D[3][3] = {};
        if (p->nProblemType == 1) {
            const double f = E / (1 - nu * nu);
            D[0][0] = D[1][1] = f;
            D[0][1] = D[1][0] = f * nu;
            D[2][2] = f * (1 - nu) / 2;
        } else {
            const double f = E / ((1 + nu) * (1 - 2 * nu));
            D[0][0] = D[1][1] = f * (1 - nu);
            D[0][1] = D[1][0] = f * nu;
            D[2][2] = f * (1 - 2 * nu) / 2;
        }
        double largest = 0.0;
        for (int e = 1; e <= p->nElements; ++e) {
            for (int k = 1; k <= p->elements[e - 1]->nGaussPoints; ++k) {
                const CVector strain = ResultVectorAt(*p, e, k, false);
                const CVector stress = ResultVectorAt(*p, e, k, true);
                const CVector model = p->ComputeStrainAtGaussPoint(e, k);
                for (int r = 1; r <= 3; ++r) {
                    double want = 0.0;
                    for (int s = 1; s <= 3; ++s)
                        want += D[r - 1][s - 1] * strain(s);
                    EXPECT_NEAR(stress(r), want, 1e-9 * E * strain.Norm(0) + 1e-6);
                    EXPECT_NEAR(strain(r), model(r), 1e-9 * strain.Norm(0) + 1e-18);
                    largest = std::max(largest, std::fabs(stress(r)));
                }
            }
        }
        EXPECT_GT(largest, 1.0e5);  // the problems are loaded
    }
}
