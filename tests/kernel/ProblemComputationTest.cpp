// The one computation of a read problem: its stages, its progress, and the
// reactions it forms without keeping a copy of the assembled band.
#include "ProblemComputation.h"
#include "ResultsTestSupport.h"
#include "ScriptedPrompt.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace results_test;

namespace {

class ProblemComputationTest : public ::testing::Test {
protected:
    void SetUp() override { prompt.SetTable(SolverString); }
    CScriptedPrompt prompt;
};

bool SameBand(const CBandMatrix& a, const CBandMatrix& b)
{
    if (a.GetOrder() != b.GetOrder() || a.GetDiagonals() != b.GetDiagonals())
        return false;
    for (int k = 0; k < a.GetDiagonals(); ++k)
        for (int i = 0; i < a.GetOrder() - k; ++i)
            if (a.ppDiagonals[k][i] != b.ppDiagonals[k][i])
                return false;
    return true;
}

bool SameVector(const CVector& a, const CVector& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    for (int k = 1; k <= a.GetCount(); ++k)
        if (a(k) != b(k))
            return false;
    return true;
}

// On a problem solved iteratively (about 1 700 equations): the stages in
// order, the progress never going back and reaching 100 with steps inside
// the solution's share, the reactions equal to K0 u - f0 of the assembled
// system to the last bit, and K and f left as the solution saw them.
TEST_F(ProblemComputationTest, StagesProgressAndReactionsOfAnIterativeSolution)
{
    auto p = OpenProblem(ExamplePath("cook_qu8_fine.gen"));
    ASSERT_TRUE(p && !p->bError);
    ASSERT_GT(p->nTotalDofs, 200);

    std::vector<EComputationStage> stages;
    std::vector<int> percents;
    int elements = 0;
    CBandMatrix K0, Kc;
    CVector f0, fc;
    CComputationHooks hooks;
    hooks.progress = [&percents](int percent) { percents.push_back(percent); };
    hooks.element = [&elements](int e) { EXPECT_EQ(e, ++elements); };
    hooks.stage = [&](EComputationStage stage) {
        stages.push_back(stage);
        if (stage == EComputationStage::Assembled) {
            K0 = p->GetGlobalStiffness();
            f0 = p->GetGlobalForces();
        } else if (stage == EComputationStage::Constrained) {
            Kc = p->GetGlobalStiffness();
            fc = p->GetGlobalForces();
        }
        return true;
    };
    ASSERT_EQ(ComputeProblem(*p, hooks), 1);

    EXPECT_EQ(elements, p->nElements);
    EXPECT_EQ(stages, (std::vector<EComputationStage>{EComputationStage::Assembled,
                                                        EComputationStage::Constrained,
                                                        EComputationStage::Solved}));
    ASSERT_FALSE(percents.empty());
    for (size_t k = 1; k < percents.size(); ++k)
        EXPECT_LE(percents[k - 1], percents[k]);
    EXPECT_EQ(percents.back(), 100);
    int solving = 0;
    for (int percent : percents)
        solving += percent > 85 && percent < 95;
    EXPECT_GE(solving, 3) << "the solution reports its progress";

    const CVector expected = K0.MultiplyVector(p->u) - f0;
    ASSERT_EQ(p->R.GetCount(), expected.GetCount());
    for (int k = 1; k <= expected.GetCount(); ++k)
        EXPECT_EQ(p->R(k), std::fabs(expected(k)) <= 1e-12 ? 0.0 : expected(k)) << "equation " << k;
    EXPECT_TRUE(SameBand(p->K, Kc));
    EXPECT_TRUE(SameVector(p->f, fc));
}

// A stage that answers false ends the computation there: nothing is solved.
TEST_F(ProblemComputationTest, AStageHookStopsTheComputation)
{
    for (EComputationStage last : {EComputationStage::Assembled, EComputationStage::Constrained}) {
        auto p = OpenProblem(ExamplePath("plate_qu8.gen"));
        ASSERT_TRUE(p && !p->bError);
        CBandMatrix K0;
        CComputationHooks hooks;
        hooks.stage = [&](EComputationStage stage) {
            if (stage == EComputationStage::Assembled)
                K0 = p->GetGlobalStiffness();
            return stage != last;
        };
        EXPECT_EQ(ComputeProblem(*p, hooks), 0);
        EXPECT_FALSE(p->HasSolution());
        EXPECT_EQ(SameBand(p->K, K0), last == EComputationStage::Assembled);
    }
}

} // namespace
