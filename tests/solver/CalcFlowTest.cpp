// The flow's bookkeeping without a document: flags per element and prescribed
// node, the step sequence, and the list positions.
#include "CalcFlow.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row per stage, wrapping the stage's query, its all-done test and its mark, so that one loop
// can put every stage through the same checks. The lambdas take the flow as an argument and hold
// no state, so the table can be built again at will and used on whichever flow a test has made.
struct StageOps {
    const char* name;
    bool elements;  // counted over elements, else prescribed nodes
    std::function<int(CCalcFlow&, int)> is;
    std::function<int(CCalcFlow&)> all;
    std::function<int(CCalcFlow&, int)> set;
};

std::vector<StageOps> Stages()
{
    return {
        {"stiffness", true, [](CCalcFlow& f, int i) { return f.IsStiffnessDone(i); },
         [](CCalcFlow& f) { return f.AllStiffnessDone(); }, [](CCalcFlow& f, int i) { return f.SetStiffnessDone(i); }},
        {"loads", true, [](CCalcFlow& f, int i) { return f.IsLoadDone(i); },
         [](CCalcFlow& f) { return f.AllLoadsDone(); }, [](CCalcFlow& f, int i) { return f.SetLoadDone(i); }},
        {"boundary", false, [](CCalcFlow& f, int i) { return f.IsBoundaryDone(i); },
         [](CCalcFlow& f) { return f.AllBoundaryDone(); }, [](CCalcFlow& f, int i) { return f.SetBoundaryDone(i); }},
        {"strains", true, [](CCalcFlow& f, int i) { return f.IsStrainDone(i); },
         [](CCalcFlow& f) { return f.AllStrainsDone(); }, [](CCalcFlow& f, int i) { return f.SetStrainDone(i); }},
        {"stresses", true, [](CCalcFlow& f, int i) { return f.IsStressDone(i); },
         [](CCalcFlow& f) { return f.AllStressesDone(); }, [](CCalcFlow& f, int i) { return f.SetStressDone(i); }},
        {"reactions", false, [](CCalcFlow& f, int i) { return f.IsReactionDone(i); },
         [](CCalcFlow& f) { return f.AllReactionsDone(); }, [](CCalcFlow& f, int i) { return f.SetReactionDone(i); }},
    };
}

}  // namespace

TEST(CalcFlow, EveryStageMarksOnlyInsideItsCountAndIsAllDoneOnlyWhenEveryFlagIsSet)
{
    for (const StageOps& stage : Stages()) {
        SCOPED_TRACE(stage.name);
        // The two counts differ on purpose: a node stage that measured itself against the elements
        // would accept index 3 as count + 1 and fail below.
        CCalcFlow flow(3, 2, nullptr);
        const int count = stage.elements ? 3 : 2;
        EXPECT_EQ(flow.nStep, STEP_NONE);
        EXPECT_EQ(stage.all(flow), 0);
        // Outside 1..count: queries read 0, marks change nothing and return
        // their argument.
        EXPECT_EQ(stage.set(flow, 0), 0);
        EXPECT_EQ(stage.set(flow, count + 1), count + 1);
        EXPECT_EQ(stage.is(flow, 0), 0);
        EXPECT_EQ(stage.is(flow, count + 1), 0);
        for (int i = 1; i <= count; ++i) {
            // Asked before each mark, so the answer must still be 0 with all flags but the last
            // one set.
            EXPECT_EQ(stage.all(flow), 0);
            EXPECT_EQ(stage.set(flow, i), i);
            EXPECT_EQ(stage.is(flow, i), 1);
        }
        EXPECT_EQ(stage.all(flow), 1);
        // One stage's marks leave the others alone.
        int othersDone = 0;
        // Index 1 lies inside both counts and was marked above, so a mark that leaked into another
        // stage's flags would read 1 here.
        for (const StageOps& other : Stages())
            if (other.name != stage.name)
                othersDone += other.is(flow, 1);
        EXPECT_EQ(othersDone, 0);
    }
}

TEST(CalcFlow, AStageWithNothingToCountIsAllDone)
{
    // With no prescribed nodes there is no flag left open, so both node stages answer 1 at once;
    // the two unmarked elements keep the stiffness stage at 0.
    CCalcFlow flow(2, 0, nullptr);
    EXPECT_EQ(flow.AllBoundaryDone(), 1);
    EXPECT_EQ(flow.AllReactionsDone(), 1);
    EXPECT_EQ(flow.AllStiffnessDone(), 0);
}

TEST(CalcFlow, NextAndPreviousStepStopAtTheEnds)
{
    // {start, after NextStep, after PreviousStep}
    const int table[9][3] = {
        {0, 1, 0}, {1, 2, 1}, {2, 3, 1}, {3, 4, 2}, {4, 5, 3},
        {5, 6, 4}, {6, 7, 5}, {7, 8, 6}, {8, 8, 8},
    };
    for (const auto& row : table) {
        // Two flows, so that going back starts from the row's own step and not from where NextStep
        // ended. Step 1 is the lowest that going back reaches, and 8 stays 8 both ways: a finished
        // flow is not reopened.
        CCalcFlow forward(1, 1, nullptr), back(1, 1, nullptr);
        forward.nStep = back.nStep = row[0];
        forward.NextStep();
        back.PreviousStep();
        EXPECT_EQ(forward.nStep, row[1]) << "NextStep from " << row[0];
        EXPECT_EQ(back.nStep, row[2]) << "PreviousStep from " << row[0];
    }
}

TEST(CalcFlow, ListPositionsMapToStepsAndEverythingElseToTheEnd)
{
    for (int i = 0; i <= 7; ++i)
        EXPECT_EQ(StepFromIndex(i), i);
    // Position 8 is the first one past the direct mapping; negative and far too large positions
    // end up at the same step, so a caller needs no range check.
    EXPECT_EQ(StepFromIndex(8), STEP_FINISHED);
    EXPECT_EQ(StepFromIndex(-1), STEP_FINISHED);
    EXPECT_EQ(StepFromIndex(100), STEP_FINISHED);
}

TEST(CalcFlow, CompletingMarksTheEarlierStepsOnly)
{
    CCalcFlow flow(2, 2, nullptr);
    flow.CompleteElementSteps();
    // Each all-done answer is 0 or 1, so a sum of 2 needs both stages complete.
    EXPECT_EQ(flow.AllStiffnessDone() + flow.AllLoadsDone(), 2);
    EXPECT_EQ(flow.AllBoundaryDone(), 0);
    EXPECT_EQ(flow.bSolved, 0);
    flow.CompleteUpToSolve();
    EXPECT_EQ(flow.AllBoundaryDone(), 1);
    EXPECT_EQ(flow.bSolved, 1);
    // A sum of 0 shows that solving leaves each of the three later stages open.
    EXPECT_EQ(flow.AllStrainsDone() + flow.AllStressesDone() + flow.AllReactionsDone(), 0);
}
