// The step dialogs' walk, press by press, without a window.
#include "ScriptedPrompt.h"
#include "StepWalk.h"
#include "StiffnessWalk.h"
#include "StringTable.h"
#include "WalkPresses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CStepWalk GuidedStiffness(int nodes, int gauss)
{
    CStepWalk walk(StiffnessWalkConfig(nodes, gauss), true, 0, gauss);
    walk.SetPairs(nodes);
    return walk;
}

} // namespace

// A 3-node triangle (one Gauss point): 9 blocks row by row, each selected
// then Bi, D, Bj, t, J, W, Kij; then "Total", "Ensam." and the end: 75 presses.
TEST(StepWalk, TriangleGuidedWalkTakes75PressesInOrder)
{
    CScriptedPrompt prompt;
    CStepWalk walk = GuidedStiffness(3, 1);
    const std::vector<std::string> block = {"select", "f193", "f194", "f195", "f163", "f196", "f164", "f199"};
    std::vector<std::string> expected;
    for (int k = 0; k < 9; ++k)
        expected.insert(expected.end(), block.begin(), block.end());
    expected.push_back("total");
    expected.push_back("finish");
    expected.push_back("end111");

    std::vector<std::string> got;
    std::vector<std::pair<int, int>> selected;
    int score = 0, messages = 0;
    for (int press = 1; press <= 100; ++press) {
        CStepOutcome o = walk.Accept();
        got.push_back(Describe(o));
        score += o.nScore;
        if (o.nMessage) {
            EXPECT_EQ(o.nMessage, 2000);
            EXPECT_EQ(press, 1);
            ++messages;
        }
        if (o.effect == STEP_SELECT)
            selected.push_back({walk.GetRow(), walk.GetColumn()});
        if (o.effect == STEP_FORMULA) {
            EXPECT_TRUE(walk.FormulasEnabled());
        }
        if (o.effect == STEP_END)
            break;
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(got.size(), 75u);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(score, 50);
    const std::vector<std::pair<int, int>> order = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2},
                                                    {2, 3}, {3, 1}, {3, 2}, {3, 3}};
    EXPECT_EQ(selected, order);
    EXPECT_TRUE(prompt.shown.empty());
}

// After the walk no formula button may read a point past the last one: the
// Gauss point stays within the rule and nothing is current.
TEST(StepWalk, WalkEndLeavesNoFormulaWindowOpenable)
{
    CStepWalk walk = GuidedStiffness(4, 4);
    int presses = 0;
    CStepOutcome o;
    do {
        o = walk.Accept();
        ++presses;
        EXPECT_GE(walk.GetGaussPoint(), 1);
        EXPECT_LE(walk.GetGaussPoint(), 4);
    } while (o.effect != STEP_TOTAL && presses < 1000);
    // 16 blocks x 4 points x (1 + 8 windows) + the press that opens "Total".
    EXPECT_EQ(presses, 16 * 4 * 9 + 1);
    EXPECT_TRUE(walk.IsWalkEnded());
    EXPECT_FALSE(walk.FormulasEnabled());
    EXPECT_FALSE(walk.Buttons(true).bFormulas);
    EXPECT_TRUE(walk.Buttons(true).bTotal);
    EXPECT_EQ(walk.Accept().effect, STEP_FINISH);
    EXPECT_FALSE(walk.FormulasEnabled());
}

TEST(StepWalk, QuadrilateralWalkVisitsEveryPointInTurn)
{
    CStepWalk walk = GuidedStiffness(4, 4);
    std::vector<int> pointOfSelect;
    for (int press = 0; press < 1000; ++press) {
        CStepOutcome o = walk.Accept();
        if (o.effect == STEP_SELECT)
            pointOfSelect.push_back(walk.GetGaussPoint());
        if (o.effect == STEP_FORMULA && o.nFormula == STIFF_ID_W2) {
            CStepOutcome next = walk.Accept();
            EXPECT_EQ(next.nFormula, STIFF_ID_KIJ);
        }
        if (o.effect == STEP_TOTAL)
            break;
    }
    ASSERT_EQ(pointOfSelect.size(), 64u);
    for (int k = 0; k < 64; ++k)
        EXPECT_EQ(pointOfSelect[k], k / 16 + 1);
}

TEST(StepWalk, ExerciseMarksPairsWithTheirMirrors)
{
    CScriptedPrompt prompt;
    prompt.SetTable(&SolverString);
    CStepWalk walk(StiffnessWalkConfig(3, 1), false, 0, 1);
    walk.SetPairs(3);

    // Node 2 then node 3: K23 and K32.
    EXPECT_TRUE(walk.ChooseNode(2));
    EXPECT_EQ(walk.GetColumn(), STEP_NODE_WAITING);
    EXPECT_FALSE(walk.FormulasEnabled());
    EXPECT_TRUE(walk.ChooseNode(3));
    EXPECT_TRUE(walk.IsPairMarked(2, 3));
    EXPECT_TRUE(walk.IsPairMarked(3, 2));
    EXPECT_TRUE(walk.FormulasEnabled());
    // Node 2 then node 2: K22 only.
    walk.ChooseNode(2);
    EXPECT_FALSE(walk.FormulasEnabled());  // a new row waits for its column
    walk.ChooseNode(2);
    EXPECT_TRUE(walk.IsPairMarked(2, 2));
    EXPECT_FALSE(walk.IsPairMarked(1, 1));

    // "Aceptar" before every block is marked: STR_UNFINISHED, the dialog stays.
    EXPECT_FALSE(walk.Buttons(true).bAccept);
    CStepOutcome early = walk.Accept();
    EXPECT_EQ(early.effect, STEP_NOTHING);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Proceso inacabado.\nPulse Cancelar si quiere salir");
    EXPECT_EQ(prompt.shown[0].style, unsigned(MB_ICONINFORMATION));

    // Three more pairs complete the six that suffice for n = 3.
    walk.ChooseBlock(1, 1);
    walk.ChooseBlock(1, 2);
    EXPECT_FALSE(walk.AllMarked());
    walk.ChooseBlock(3, 1);
    walk.ChooseBlock(3, 3);
    EXPECT_TRUE(walk.AllMarked());
    EXPECT_TRUE(walk.Buttons(true).bAccept);
    EXPECT_TRUE(walk.Buttons(true).bTotal);
    EXPECT_FALSE(walk.Buttons(false).bAccept);  // behind a detail window

    CStepOutcome done = walk.Accept();
    EXPECT_EQ(done.effect, STEP_END);
    EXPECT_EQ(done.nCode, 111);
    EXPECT_EQ(done.nScore, 50);
    EXPECT_EQ(walk.Accept().nScore, 0);  // scored once only
}

TEST(StepWalk, ClicksOutsideTheRangesChangeNothing)
{
    CStepWalk walk(StiffnessWalkConfig(3, 3), false, 0, 3);
    walk.SetPairs(3);
    walk.ChooseBlock(1, 2);
    EXPECT_FALSE(walk.ChooseBlock(0, 2));
    EXPECT_FALSE(walk.ChooseNode(4));
    EXPECT_FALSE(walk.SelectGaussPoint(0));
    EXPECT_FALSE(walk.SelectGaussPoint(4));
    EXPECT_EQ(walk.GetGaussPoint(), 1);
    EXPECT_TRUE(walk.SelectGaussPoint(3));
    EXPECT_EQ(walk.GetRow(), 1);  // the block stays
    EXPECT_EQ(walk.GetColumn(), 2);
    walk.ClearChoice();
    EXPECT_EQ(walk.GetRow(), 0);
    EXPECT_FALSE(walk.FormulasEnabled());
    EXPECT_TRUE(walk.IsPairMarked(2, 1));  // marks are never undone
}

// "Auto" scores 5 once, marks everything, and the walk's score never comes
// on top of it.
TEST(StepWalk, AutoMarksAllAndScoresOnce)
{
    for (bool guided : {true, false}) {
        CStepWalk walk(StiffnessWalkConfig(3, 1), guided, 0, 1);
        walk.SetPairs(3);
        EXPECT_FALSE(walk.Buttons(true).bTotal);
        CStepOutcome a = walk.Auto();
        EXPECT_EQ(a.nScore, 5);
        EXPECT_TRUE(walk.AllMarked());
        EXPECT_TRUE(walk.Buttons(true).bTotal);
        EXPECT_TRUE(walk.Buttons(true).bAccept);
        EXPECT_EQ(walk.Auto().nScore, 0);
        if (guided) {
            CStepOutcome f = walk.Accept();
            EXPECT_EQ(f.effect, STEP_FINISH);
            EXPECT_EQ(f.nScore, 0);
        }
        CStepOutcome e = walk.Accept();
        EXPECT_EQ(e.effect, STEP_END);
        EXPECT_EQ(e.nCode, 111);
        EXPECT_EQ(e.nScore, 0);
    }
}

TEST(StepWalk, CancelAsksOnlyInGuidedMode)
{
    CScriptedPrompt prompt;
    prompt.SetTable(&SolverString);
    CStepWalk exercise(StiffnessWalkConfig(3, 1), false, 0, 1);
    EXPECT_EQ(exercise.Cancel(), IDCANCEL);
    EXPECT_TRUE(prompt.shown.empty());

    CStepWalk guided(StiffnessWalkConfig(3, 1), true, 0, 1);
    prompt.Answer(IDNO);
    prompt.Answer(IDYES);
    EXPECT_EQ(guided.Cancel(), 0);
    EXPECT_EQ(guided.Cancel(), IDCANCEL);
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].style, unsigned(MB_ICONQUESTION | MB_YESNO));
    EXPECT_NE(prompt.shown[0].text.find("matriz de rigidez"), std::string::npos);

    // A dialog configured without a question closes at once in both modes.
    CStepWalk plain(CStepWalkConfig(), true, 2, 1);
    EXPECT_EQ(plain.Cancel(), IDCANCEL);
    EXPECT_EQ(prompt.shown.size(), 2u);
}

TEST(StepWalk, EnterGoesToTheFocusedButton)
{
    CStepWalk walk(StiffnessWalkConfig(3, 1), true, 0, 1);
    struct Case { int focus, command; };
    for (Case c : {Case{111, 111}, Case{2, 2}, Case{5, 5}, Case{57670, 57670}, Case{1, 0},
                   Case{272, 0}, Case{199, 0}})
        EXPECT_EQ(walk.RouteEnter(c.focus), c.command) << c.focus;
    CStepWalk ok(CStepWalkConfig(), true, 1, 1);
    EXPECT_EQ(ok.RouteEnter(1), 1);
    EXPECT_EQ(ok.RouteEnter(111), 0);
}

// Plain items (not pairs), no "Total" at the end, an OK result: the shape of
// the load dialogs.
TEST(StepWalk, PlainItemsWithoutTotalFinishOnTheLastPress)
{
    CStepWalkConfig c;
    c.formulas = {10, 11};
    c.bTotalAtEnd = false;
    CStepWalk walk(c, true, 2, 2);
    std::vector<std::string> got;
    for (int press = 0; press < 50; ++press) {
        CStepOutcome o = walk.Accept();
        got.push_back(Describe(o));
        if (o.effect == STEP_END)
            break;
    }
    const std::vector<std::string> expected = {"select", "f10", "f11", "select", "f10", "f11",
                                               "select", "f10", "f11", "select", "f10", "f11",
                                               "finish", "end1"};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(walk.Buttons(false).bAccept, true);  // guided: all marked
}
