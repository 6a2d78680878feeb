// The assembly dialogs' walk without a window: placements on the map, their
// commit and restore, the guided presses, the drops of the exercise mode
// and the highlighted block's limits.
#include "AssemblyWalk.h"
#include "GridGeometry.h"
#include "ScriptedPrompt.h"
#include "SolverPictureIds.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

// A dense map for the tests: rows x columns states, all 0 unless set.
class CTestMap : public CAssemblyMapAccess {
public:
    CTestMap(int rows, int columns) : nRows(rows), nCols(columns), cells(rows * columns, 0) {}
    int Get(int r, int c) const override { return cells[(r - 1) * nCols + c - 1]; }
    void Set(int r, int c, int s) override
    {
        ASSERT_TRUE(r >= 1 && r <= nRows && c >= 1 && c <= nCols);
        cells[(r - 1) * nCols + c - 1] = s;
    }
    void CommitAll() override
    {
        for (int& s : cells)
            if (s > ASM_DONE_NONZERO)
                s -= 2;
    }
    int nRows, nCols;
    std::vector<int> cells;
};

// A triangle on global nodes 1, 4 and 2 of a 4-node problem (n = 8) whose
// element matrix holds (i + j) except exact zeros where i + j is a multiple
// of 5.
double TriangleKe(int i, int j)
{
    return (i + j) % 5 == 0 ? 0.0 : static_cast<double>(i + j);
}

const std::vector<int> kNodes = {1, 4, 2};

} // namespace

// Placement states: a zero gives 3 and a non-zero 4, whatever the cell held;
// only a cell already non-zero stays non-zero under a later exact zero.
TEST(AssemblyWalk, PlacedStateKeepsANonZeroCellNonZero)
{
    struct Case {
        int before;
        double value;
        int after;
    } cases[] = {
        {ASM_EMPTY, 0.0, ASM_NEW_ZERO},          {ASM_EMPTY, 2.5, ASM_NEW_NONZERO},
        {ASM_DONE_ZERO, 0.0, ASM_NEW_ZERO},      {ASM_DONE_ZERO, -1e-300, ASM_NEW_NONZERO},
        {ASM_DONE_NONZERO, 0.0, ASM_NEW_NONZERO}, {ASM_DONE_NONZERO, 1.0, ASM_NEW_NONZERO},
        {ASM_EMPTY, -0.0, ASM_NEW_ZERO},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlacedCellState(c.before, c.value), c.after) << c.before << " " << c.value;
}

// Guided, 3-node triangle: 9 presses place K11, K12, ..., K33 in that order
// (the ninth also finishes and scores 25), the tenth ends with IDOK and
// commits 3 -> 1 and 4 -> 2 over the whole map.
TEST(AssemblyWalk, GuidedTriangleTakesNinePlusOnePressesAndCommits)
{
    CScriptedPrompt prompt;
    CTestMap map(8, 8);
    map.Set(7, 7, ASM_DONE_ZERO);     // from an earlier element, outside this one
    map.Set(1, 1, ASM_DONE_NONZERO);  // reached again
    map.Set(1, 8, ASM_DONE_NONZERO);  // reached again by an exact zero: stays non-zero
    CAssemblyWalk walk(true, 8, 2, kNodes, true, &map, TriangleKe);
    ASSERT_EQ(walk.GetItemCount(), 9);
    EXPECT_EQ(walk.AcceptPicture(), PIC_NEXT);

    int score = 0;
    std::vector<std::pair<int, int>> order;
    for (int press = 1; press <= 9; ++press) {
        CStepOutcome o = walk.Accept();
        score += o.nScore;
        EXPECT_EQ(o.effect, press < 9 ? STEP_SELECT : STEP_FINISH) << press;
        const int item = walk.GetWalk().GetCurrent();
        order.push_back({walk.RowNodeOf(item), walk.ColumnNodeOf(item)});
        EXPECT_TRUE(walk.IsPlaced(item));
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3},
                                                        {3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(score, 25);
    EXPECT_TRUE(walk.IsFinished());
    EXPECT_EQ(walk.AcceptPicture(), PIC_CHECK);
    EXPECT_FALSE(walk.AutoEnabled());

    // Before the commit: the pair (2, 1) sits at global rows 7..8 (node 4),
    // columns 1..2 (node 1), with Ke rows 3..4 and columns 1..2.
    EXPECT_EQ(map.Get(7, 1), ASM_NEW_NONZERO);  // Ke(3,1) = 4
    EXPECT_EQ(map.Get(8, 2), ASM_NEW_NONZERO);  // Ke(4,2) = 6
    EXPECT_EQ(map.Get(8, 1), ASM_NEW_ZERO);     // Ke(4,1) = 5 -> exact zero
    EXPECT_EQ(map.Get(7, 7), ASM_NEW_NONZERO);  // Ke(3,3) = 6 over an earlier zero
    EXPECT_EQ(map.Get(2, 7), ASM_NEW_ZERO);     // Ke(2,3) = 5 -> exact zero
    EXPECT_EQ(map.Get(1, 8), ASM_NEW_NONZERO);  // Ke(1,4) = 5 over an earlier non-zero
    EXPECT_EQ(map.Get(5, 5), ASM_EMPTY);        // node 3 belongs to no node of the element

    CStepOutcome end = walk.Accept();
    EXPECT_EQ(end.effect, STEP_END);
    EXPECT_EQ(end.nCode, IDOK);
    EXPECT_EQ(end.nScore, 0);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            EXPECT_LE(map.Get(r, c), ASM_DONE_NONZERO) << r << "," << c;
    EXPECT_EQ(map.Get(8, 1), ASM_DONE_ZERO);
    EXPECT_EQ(map.Get(7, 1), ASM_DONE_NONZERO);
    EXPECT_EQ(map.Get(1, 1), ASM_DONE_NONZERO);
    EXPECT_EQ(map.Get(1, 8), ASM_DONE_NONZERO);
    EXPECT_EQ(map.Get(2, 7), ASM_DONE_ZERO);
}

// Guided force vector of a triangle: 3 + 1 presses, nodes in local order.
TEST(AssemblyWalk, GuidedForceVectorTakesThreePlusOnePresses)
{
    CScriptedPrompt prompt;
    CTestMap map(8, 1);
    // fe: node 1 unloaded (exact zeros), node 2 loaded in y, node 3 in x.
    const double fe[7] = {0, 0.0, 0.0, 0.0, -3.0, 2.0, 0.0};
    CAssemblyWalk walk(true, 8, 2, kNodes, false, &map, [&](int i, int) { return fe[i]; });
    ASSERT_EQ(walk.GetItemCount(), 3);
    EXPECT_EQ(walk.Accept().effect, STEP_SELECT);
    EXPECT_EQ(walk.Accept().effect, STEP_SELECT);
    CStepOutcome third = walk.Accept();
    EXPECT_EQ(third.effect, STEP_FINISH);
    EXPECT_EQ(third.nScore, 25);
    const std::vector<int> expected = {ASM_NEW_ZERO, ASM_NEW_ZERO, ASM_NEW_NONZERO, ASM_NEW_ZERO,
                                       ASM_EMPTY,    ASM_EMPTY,    ASM_NEW_ZERO,    ASM_NEW_NONZERO};
    EXPECT_EQ(map.cells, expected);
    CStepOutcome end = walk.Accept();
    EXPECT_EQ(end.effect, STEP_END);
    EXPECT_EQ(map.cells, (std::vector<int>{1, 1, 2, 1, 0, 0, 1, 2}));
}

// Cancel gives the map back byte for byte, after drops or after "Auto"; in
// guided mode only once the student confirms STR_ASSEMBLY_CANCEL.
TEST(AssemblyWalk, CancelRestoresTheMapExactly)
{
    CScriptedPrompt prompt;
    prompt.SetTable(&SolverString);
    for (bool guided : {false, true}) {
        CTestMap map(8, 8);
        for (int k = 0; k < 64; ++k)
            map.cells[k] = (k * 7) % 3;   // states 0..2 of earlier elements
        const std::vector<int> before = map.cells;
        CAssemblyWalk walk(guided, 8, 2, kNodes, true, &map, TriangleKe);
        if (!guided) {
            ASSERT_TRUE(walk.Pick(2, 1));
            ASSERT_TRUE(walk.Drop(7, 1));
        } else {
            walk.Accept();
        }
        walk.Auto();
        EXPECT_NE(map.cells, before);
        if (guided) {
            prompt.Answer(IDNO);
            EXPECT_EQ(walk.Cancel(), 0);
            EXPECT_NE(map.cells, before);
            EXPECT_EQ(prompt.shown.back().text, SolverString(STR_ASSEMBLY_CANCEL));
            prompt.Answer(IDYES);
        }
        EXPECT_EQ(walk.Cancel(), IDCANCEL);
        EXPECT_EQ(map.cells, before) << (guided ? "guided" : "exercise");
    }
}

// Exercise: only the block's exact first cell takes a drop; the transposed
// place, any other cell of the right place and a miss of the grid beep
// (false), leave the map alone and unmark the block.
TEST(AssemblyWalk, OnlyTheExactFirstCellTakesADrop)
{
    CScriptedPrompt prompt;
    CTestMap map(8, 8);
    CAssemblyWalk walk(false, 8, 2, kNodes, true, &map, TriangleKe);
    // Pair (row node 2, column node 1): rows 7..8, columns 1..2.
    const std::pair<int, int> wrong[] = {{1, 7}, {8, 2}, {7, 2}, {8, 1}, {-1, -1}, {1, 1}};
    for (auto [row, column] : wrong) {
        ASSERT_TRUE(walk.Pick(2, 1));
        EXPECT_TRUE(walk.IsMarked(walk.ItemOf(2, 1)));
        EXPECT_FALSE(walk.Drop(row, column)) << row << "," << column;
        EXPECT_FALSE(walk.IsMarked(walk.ItemOf(2, 1)));
        EXPECT_EQ(map.cells, std::vector<int>(64, 0));
    }
    ASSERT_TRUE(walk.Pick(2, 1));
    EXPECT_TRUE(walk.Drop(7, 1));
    EXPECT_TRUE(walk.IsPlaced(walk.ItemOf(2, 1)));
    EXPECT_FALSE(walk.Pick(2, 1));   // placed: a press on it does nothing
    EXPECT_EQ(map.Get(7, 1), ASM_NEW_NONZERO);
    EXPECT_EQ(map.Get(1, 7), ASM_EMPTY);
    EXPECT_FALSE(walk.Pick(0, 1));
    EXPECT_FALSE(walk.Pick(1, 4));
}

// Exercise: "Aceptar" refuses (STR_ASSEMBLY_UNFINISHED) until every block is placed;
// "Auto" after some drops completes the rest, scores 5 and nothing more.
TEST(AssemblyWalk, ExerciseAcceptWaitsForEveryBlockAndAutoScoresFiveOnly)
{
    CScriptedPrompt prompt;
    prompt.SetTable(&SolverString);
    CTestMap map(8, 1);
    CAssemblyWalk walk(false, 8, 2, kNodes, false, &map, [](int, int) { return 1.0; });
    EXPECT_FALSE(walk.AcceptEnabled());
    EXPECT_EQ(walk.AcceptPicture(), PIC_CHECK);
    ASSERT_TRUE(walk.Pick(3, 1));
    EXPECT_TRUE(walk.Drop(3, 1));     // node 3 is global node 2: rows 3..4
    CStepOutcome refused = walk.Accept();
    EXPECT_EQ(refused.effect, STEP_NOTHING);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, SolverString(STR_ASSEMBLY_UNFINISHED));

    CStepOutcome automatic = walk.Auto();
    EXPECT_EQ(automatic.nScore, 5);
    EXPECT_TRUE(walk.AllPlaced());
    EXPECT_TRUE(walk.AcceptEnabled());
    EXPECT_FALSE(walk.AutoEnabled());
    CStepOutcome end = walk.Accept();
    EXPECT_EQ(end.effect, STEP_END);
    EXPECT_EQ(end.nScore, 0);
    EXPECT_EQ(map.cells, (std::vector<int>{2, 2, 2, 2, 0, 0, 2, 2}));
}

// Guided "Auto": the next press finds nothing left and finishes, the one
// after ends.
TEST(AssemblyWalk, GuidedAutoThenFinishThenEnd)
{
    CScriptedPrompt prompt;
    CTestMap map(8, 8);
    CAssemblyWalk walk(true, 8, 2, kNodes, true, &map, TriangleKe);
    walk.Accept();
    EXPECT_EQ(walk.Auto().nScore, 5);
    CStepOutcome finish = walk.Accept();
    EXPECT_EQ(finish.effect, STEP_FINISH);
    EXPECT_EQ(finish.nScore, 0);
    EXPECT_EQ(walk.Accept().effect, STEP_END);
}

// The highlighted block stays within 1 .. n - m + 1: moves beyond beep and
// do not move, a click beyond is lowered to the limit.
TEST(AssemblyWalk, BlockMovesClampToTheGrid)
{
    CTestMap map(10, 10);
    CAssemblyWalk walk(true, 10, 2, kNodes, true, &map, TriangleKe);   // m = 6, limit 5
    EXPECT_EQ(walk.Limit(), 5);
    EXPECT_FALSE(walk.MoveBlock(-1, 0));
    EXPECT_FALSE(walk.MoveBlock(0, -1));
    EXPECT_TRUE(walk.MoveBlock(1, 1));
    EXPECT_EQ(walk.BlockColumn(), 2);
    EXPECT_EQ(walk.BlockRow(), 2);
    walk.SetBlockAt(10, 10);    // the grid's last cell
    EXPECT_EQ(walk.BlockRow(), 5);
    EXPECT_EQ(walk.BlockColumn(), 5);
    EXPECT_FALSE(walk.MoveBlock(1, 0));
    EXPECT_FALSE(walk.MoveBlock(0, 1));
    EXPECT_TRUE(walk.MoveBlock(-1, -1));

    CTestMap column(10, 1);
    CAssemblyWalk force(true, 10, 2, kNodes, false, &column, nullptr);
    force.SetBlockAt(9, 7);
    EXPECT_EQ(force.BlockRow(), 5);
    EXPECT_EQ(force.BlockColumn(), 1);
    EXPECT_FALSE(force.MoveBlock(1, 0));
    EXPECT_FALSE(force.MoveBlock(0, 1));
    EXPECT_TRUE(force.MoveBlock(0, -4));
    EXPECT_FALSE(force.MoveBlock(0, -1));
}

// Grid geometry: the edges of the integer arithmetic, hit tests with the
// right and bottom edges excluded, and the cells that meet a pixel range,
// also when cells are narrower than a pixel.
TEST(GridGeometry, EdgesHitsAndVisibleRanges)
{
    CGridGeometry g{10, 20, 100, 100, 7, 7};
    EXPECT_EQ(g.ColumnEdge(0), 10);
    EXPECT_EQ(g.ColumnEdge(1), 24);   // 100 / 7 truncated
    EXPECT_EQ(g.ColumnEdge(7), 110);
    int r = 0, c = 0;
    EXPECT_TRUE(g.CellAt(10, 20, r, c));
    EXPECT_EQ(r, 1);
    EXPECT_EQ(c, 1);
    EXPECT_TRUE(g.CellAt(109, 119, r, c));
    EXPECT_EQ(r, 7);
    EXPECT_EQ(c, 7);
    EXPECT_FALSE(g.CellAt(110, 50, r, c));
    EXPECT_FALSE(g.CellAt(50, 120, r, c));
    EXPECT_FALSE(g.CellAt(9, 50, r, c));

    int first = 0, last = 0;
    ASSERT_TRUE(g.ColumnsIn(24, 25, first, last));   // the first pixel of column 2
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 2);
    ASSERT_TRUE(g.ColumnsIn(0, 1000, first, last));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 7);
    EXPECT_FALSE(g.ColumnsIn(110, 200, first, last));

    // 50 000 rows over 500 pixels: pixel 250 holds exactly rows 25 001..25 100.
    CGridGeometry big{0, 0, 500, 500, 50000, 50000};
    ASSERT_TRUE(big.RowsIn(250, 251, first, last));
    EXPECT_EQ(first, 25001);
    EXPECT_EQ(last, 25100);
    ASSERT_TRUE(big.RowsIn(499, 600, first, last));
    EXPECT_EQ(last, 50000);
}

// The numbers of a block's rows or columns: beside their own rows when these
// are tall enough, else packed in order near the block and inside the room
// given, on two lines when one does not hold them.
TEST(GridGeometry, BlockLabelsStandBesideTheirRowsOrPackedNearTheBlock)
{
    auto centres = [](const std::vector<CLabelPlace>& p) {
        std::vector<int> c;
        for (const CLabelPlace& q : p)
            c.push_back(q.centre);
        return c;
    };
    // Rows 20 px tall, labels 14: each beside its row.
    EXPECT_EQ(centres(PlaceBlockLabels({100, 120, 140, 160}, 14, 0, 400, false)), (std::vector<int>{110, 130, 150}));
    // Rows 2 px tall, labels 14 apart, centred on the block (centre 103).
    EXPECT_EQ(centres(PlaceBlockLabels({100, 102, 104, 106}, 14, 0, 400, false)), (std::vector<int>{89, 103, 117}));
    // The same block at the bottom of the room: moved up inside it.
    EXPECT_EQ(centres(PlaceBlockLabels({396, 397, 398, 399}, 14, 0, 400, false)), (std::vector<int>{365, 379, 393}));
    // And at its top: moved down.
    EXPECT_EQ(centres(PlaceBlockLabels({0, 1, 2, 3}, 14, 5, 400, false)), (std::vector<int>{12, 26, 40}));

    // 18 labels 30 px wide in 300 px: two lines, 15 px apart, alternating.
    std::vector<int> edges;
    for (int k = 0; k <= 18; ++k)
        edges.push_back(150 + k);
    const std::vector<CLabelPlace> two = PlaceBlockLabels(edges, 30, 0, 300, true);
    ASSERT_EQ(two.size(), 18u);
    for (std::size_t k = 0; k < two.size(); ++k) {
        EXPECT_EQ(two[k].line, static_cast<int>(k % 2)) << k;
        EXPECT_GE(two[k].centre - 15, 0) << k;
        EXPECT_LE(two[k].centre + 15, 300) << k;
        if (k >= 2) {
            EXPECT_GE(two[k].centre - two[k - 2].centre, 30) << k;  // no overlap on a line
        }
    }
    // Without a second line they keep one, in order.
    const std::vector<CLabelPlace> one = PlaceBlockLabels(edges, 30, 0, 300, false);
    for (const CLabelPlace& p : one)
        EXPECT_EQ(p.line, 0);
}
