// The element load dialogs' walks and the load-type chooser's rules, press
// by press, without a window.
#include "LoadTracker.h"
#include "LoadTypeChoice.h"
#include "Matrix.h"
#include "PointLoadWalk.h"
#include "ScriptedPrompt.h"
#include "SelfWeightWalk.h"
#include "StepWalk.h"
#include "WalkPresses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Presses "Aceptar" until the walk ends the dialog (at most 200 presses);
// the effects in order, the current item after each select, and the score.
struct CPresses {
    std::vector<std::string> effects;
    std::vector<int> selected;
    int score = 0;
};

CPresses PressToTheEnd(CStepWalk& walk)
{
    CPresses p;
    for (int press = 0; press < 200; ++press) {
        CStepOutcome o = walk.Accept();
        p.effects.push_back(Describe(o));
        p.score += o.nScore;
        if (o.effect == STEP_SELECT)
            p.selected.push_back(walk.GetCurrent());
        if (o.effect == STEP_END)
            break;
    }
    return p;
}

CMatrix Loads(int n, std::vector<std::pair<int, std::pair<double, double>>> loaded)
{
    CMatrix m(n, 2);
    for (auto& l : loaded) {
        m(l.first, 1) = l.second.first;
        m(l.first, 2) = l.second.second;
    }
    return m;
}

} // namespace

// A triangle loaded only at node 3: the node, its values, the total, the
// check mark, the end: five presses, 25 points.
TEST(PointLoadWalk, TriangleLoadedAtNodeThreeTakesFivePresses)
{
    CScriptedPrompt prompt;
    const CMatrix loads = Loads(3, {{3, {0.0, -5.0}}});
    CStepWalk walk(PointLoadWalkConfig(loads), true, 3, 1);
    CPresses p = PressToTheEnd(walk);
    EXPECT_EQ(p.effects, (std::vector<std::string>{"select", "f206", "total", "finish", "end1"}));
    EXPECT_EQ(p.selected, std::vector<int>{3});
    EXPECT_EQ(p.score, 25);
    EXPECT_TRUE(prompt.shown.empty());
}

// Which nodes the walk visits: only the loaded ones, in node order; a load
// with one non-zero component counts; with none the first press shows the
// total.
TEST(PointLoadWalk, VisitsLoadedNodesOnly)
{
    struct Case {
        CMatrix loads;
        std::vector<int> visited;
        bool hasLoads;
    };
    const Case cases[] = {
        {Loads(4, {{2, {1.0, 0.0}}, {4, {0.0, -2.0}}}), {2, 4}, true},
        {Loads(6, {{1, {-3.0, 0.0}}, {5, {1e-300, 0.0}}}), {1, 5}, true},
        {Loads(3, {}), {}, false},
        {Loads(9, {{9, {0.0, 1.0}}}), {9}, true},
    };
    for (const Case& c : cases) {
        CScriptedPrompt prompt;
        EXPECT_EQ(HasNodalLoads(c.loads), c.hasLoads);
        EXPECT_EQ(LoadedNodes(c.loads), c.visited);
        CStepWalk walk(PointLoadWalkConfig(c.loads), true, c.loads.GetRows(), 1);
        CPresses p = PressToTheEnd(walk);
        EXPECT_EQ(p.selected, c.visited);
        EXPECT_EQ(p.effects.size(), 2 * c.visited.size() + 3);
        EXPECT_EQ(p.effects[2 * c.visited.size()], "total");
    }
}

// Exercise mode: "Aceptar", "Total" enabled and "Auto" disabled only once
// every node is marked, loaded or not.
TEST(PointLoadWalk, ExerciseEnablesAcceptOnceEveryNodeIsMarked)
{
    CScriptedPrompt prompt;
    CStepWalk walk(PointLoadWalkConfig(Loads(4, {{1, {0.0, 1.0}}})), false, 4, 1);
    for (int node : {1, 2, 3}) {
        EXPECT_TRUE(walk.Choose(node));
        CStepButtons b = walk.Buttons(true);
        EXPECT_FALSE(b.bAccept);
        EXPECT_FALSE(b.bTotal);
        EXPECT_TRUE(b.bAuto);
    }
    walk.ClearChoice();  // a click beside every node
    EXPECT_TRUE(walk.IsMarked(3));
    EXPECT_EQ(Describe(walk.Accept()), "nothing");
    walk.Choose(4);
    CStepButtons b = walk.Buttons(true);
    EXPECT_TRUE(b.bAccept);
    EXPECT_TRUE(b.bTotal);
    EXPECT_FALSE(b.bAuto);
    EXPECT_FALSE(walk.Buttons(false).bAccept);  // behind a detail window
    CStepOutcome o = walk.Accept();
    EXPECT_EQ(Describe(o), "end1");
}

// "Auto" in guided mode: the next press shows the check mark at once, and
// only the 5 points of "Auto" are reported.
TEST(PointLoadWalk, AutoThenAcceptFinishesWithoutTheWalkScore)
{
    CScriptedPrompt prompt;
    CStepWalk walk(PointLoadWalkConfig(Loads(3, {{2, {0.0, 1.0}}})), true, 3, 1);
    int score = walk.Auto().nScore;
    EXPECT_TRUE(walk.AllMarked());
    EXPECT_FALSE(walk.Buttons(true).bAuto);
    CPresses p = PressToTheEnd(walk);
    EXPECT_EQ(p.effects, (std::vector<std::string>{"finish", "end1"}));
    EXPECT_EQ(score + p.score, 5);
}

// A 3-node triangle's self weight: per node the selection, then Nip, ro, c,
// J, W and Fi; after node 3 the total: 3·7 + 3 = 24 presses.
TEST(SelfWeightWalk, TriangleWalksEveryNodeThroughSixWindows)
{
    CScriptedPrompt prompt;
    CStepWalk walk(SelfWeightWalkConfig(3), true, 3, 1);
    CPresses p = PressToTheEnd(walk);
    const std::vector<std::string> node = {"select", "f235", "f163", "f166", "f196", "f164", "f236"};
    std::vector<std::string> expected;
    for (int k = 0; k < 3; ++k)
        expected.insert(expected.end(), node.begin(), node.end());
    expected.insert(expected.end(), {"total", "finish", "end1"});
    EXPECT_EQ(p.effects, expected);
    EXPECT_EQ(p.selected, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p.score, 50);
}

// A 4-node quadrilateral adds the second weight before "Fi" and runs every
// node at each of its four Gauss points; the point stays at the last one.
TEST(SelfWeightWalk, QuadrilateralRunsNodesAtEveryGaussPoint)
{
    CScriptedPrompt prompt;
    EXPECT_EQ(SelfWeightWalkConfig(4).formulas,
              (std::vector<int>{235, 163, 166, 196, 164, 165, 236}));
    EXPECT_EQ(SelfWeightWalkConfig(6).formulas, (std::vector<int>{235, 163, 166, 196, 164, 236}));
    CStepWalk walk(SelfWeightWalkConfig(4), true, 4, 4);
    std::vector<int> points;
    for (int press = 0; press < 200 && !walk.IsWalkEnded(); ++press)
        if (walk.Accept().effect == STEP_SELECT)
            points.push_back(walk.GetGaussPoint());
    EXPECT_EQ(points, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4}));
    EXPECT_EQ(walk.GetGaussPoint(), 4);
    EXPECT_FALSE(walk.FormulasEnabled());
    // "Auto" stays enabled once every node is marked.
    EXPECT_TRUE(walk.Buttons(true).bAuto);
}

// The chooser as it opens, per mode, for the kinds pending.
TEST(LoadTypeChoice, OpeningButtonsFollowThePendingKinds)
{
    CLoadTracker selfWeight;
    selfWeight.SetKindPending(2, 1);
    CLoadTypeButtons b = LoadTypeOpening(selfWeight, false);
    EXPECT_FALSE(b.bKind[1]);
    EXPECT_TRUE(b.bKind[2]);
    EXPECT_FALSE(b.bKind[3]);
    EXPECT_FALSE(b.bKind[4]);
    EXPECT_FALSE(b.bAssemble);
    EXPECT_TRUE(b.bAuto);
    EXPECT_EQ(LoadTypeAssemble(selfWeight), LOADTYPE_SELF_WEIGHT);

    // After the self weight was accepted: nothing pending.
    selfWeight.SetKindPending(2, 0);
    b = LoadTypeOpening(selfWeight, false);
    EXPECT_TRUE(b.bAssemble);
    EXPECT_FALSE(b.bAuto);
    EXPECT_EQ(LoadTypeAssemble(selfWeight), LOADTYPE_ASSEMBLE);

    // Guided, point loads and self weight: "Aceptar" leads to 193, then 194,
    // then the assembly.
    CLoadTracker both;
    both.SetKindPending(1, 1);
    both.SetKindPending(2, 1);
    EXPECT_TRUE(LoadTypeOpening(both, true).bAcceptLook);
    EXPECT_EQ(LoadTypeAssemble(both), LOADTYPE_POINT);
    both.SetKindPending(1, 0);
    EXPECT_EQ(LoadTypeAssemble(both), LOADTYPE_SELF_WEIGHT);
    both.SetKindPending(2, 0);
    b = LoadTypeOpening(both, true);
    EXPECT_FALSE(b.bAcceptLook);
    EXPECT_TRUE(b.bAssemble);
    EXPECT_EQ(LoadTypeAssemble(both), LOADTYPE_ASSEMBLE);

    // Sides: the first pending side is under the cursor.
    CLoadTracker sides;
    sides.SetSidePending(2, 1);
    EXPECT_EQ(LoadTypeAssemble(sides), LOADTYPE_SIDES);
    EXPECT_EQ(sides.nSideCursor, 2);
}

// "Auto" with three kinds pending: assembling next, though nothing was
// computed; the side flags stay.
TEST(LoadTypeChoice, AutoClearsTheKindsAndLeadsToTheAssembly)
{
    CLoadTracker t;
    t.SetKindPending(1, 1);
    t.SetKindPending(2, 1);
    t.SetSidePending(1, 1);
    CLoadTypeButtons b = LoadTypeAuto(t);
    EXPECT_TRUE(b.bAssemble);
    EXPECT_FALSE(b.bAuto);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(b.bKind[k]);
        EXPECT_FALSE(t.IsKindPending(k));
    }
    EXPECT_TRUE(t.IsSidePending(1));
    EXPECT_EQ(LoadTypeAssemble(t), LOADTYPE_ASSEMBLE);
}

TEST(LoadTypeChoice, EnterActsOnTheFocusedControlExceptAuto)
{
    for (int id : {2, 111, 193, 194, 195, 196, 57670})
        EXPECT_EQ(LoadTypeEnter(id), id);
    for (int id : {5, 1, 0, 197})
        EXPECT_EQ(LoadTypeEnter(id), 0);
    EXPECT_EQ(LoadTypeButtonOfKind(0), LOADTYPE_ASSEMBLE);
    EXPECT_EQ(LoadTypeButtonOfKind(5), LOADTYPE_ASSEMBLE);
}
