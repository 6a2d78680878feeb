// The side-load dialog's walk, the side's place on its element, its own
// coordinate and its load arrows; the loaded-side chooser's rules.
#include "LoadTracker.h"
#include "LoadedSideChoice.h"
#include "ModelTestSupport.h"
#include "ScriptedPrompt.h"
#include "SideLoadWalk.h"
#include "StepWalk.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// What a press asked for, as a short word; a select names the element node
// made current and the Gauss point.
std::string Effect(const CStepOutcome& o, const CStepWalk& walk, const CSideOnElement& side)
{
    switch (o.effect) {
    case STEP_SELECT:
        return "node" + std::to_string(side.NodeOfItem(walk.GetCurrent())) + "@" +
               std::to_string(walk.GetGaussPoint());
    case STEP_FORMULA: return std::to_string(o.nFormula);
    case STEP_TOTAL: return "total";
    case STEP_FINISH: return "finish";
    case STEP_END: return "end" + std::to_string(o.nCode);
    default: return "nothing";
    }
}

bool Finite(const CPoint3D& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Signed area test: > 0 when p lies left of the direction a -> b.
double LeftOf(const CPoint3D& a, const CPoint3D& b, const CPoint3D& p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

} // namespace

// One element with a load on its 2-node side, read as the kernel reads
// problems: the nodes of the side are those listed.
std::unique_ptr<CFemProblem> LoadedOnASide(const std::vector<modeltest::Node>& nodes, const std::vector<int>& side,
                                           const std::vector<double>& load1)
{
    modeltest::Mesh mesh;
    mesh.nodes = nodes;
    std::vector<int> element;
    for (int k = 1; k <= static_cast<int>(nodes.size()); ++k)
        element.push_back(k);
    mesh.elements = {element};
    mesh.supports = {{side[0], 11}, {side[1], 11}};
    mesh.sideLoads = {{1, side, load1, std::vector<double>(side.size(), 0.0)}};
    return modeltest::ReadMesh(mesh);
}

const std::vector<modeltest::Node> kTriangle = {{0, 0}, {2, 0}, {0.5, 1.5}};
const std::vector<modeltest::Node> kSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// A 2-node side walks the side element's two Gauss points, as a 3-node side
// does: in guided mode each side node at point 1 with its five windows, then
// each at point 2, "Total", the check mark and the end (27 presses, 50
// points); a side that wraps past the element's last node is walked in the
// element's order. In exercise mode point 2 can be chosen, and the marks
// stay per node: the two nodes, at whichever point, enable "Aceptar".
TEST(SideLoadWalk, TwoNodeSideWalksBothGaussPoints)
{
    CScriptedPrompt prompt;
    prompt.SetTable(SolverString);
    const std::vector<std::string> windows = {"166", "235", "196", "164", "236"};
    struct Case {
        const char* what;
        std::vector<modeltest::Node> nodes;
        std::vector<int> side;
        std::vector<int> walked;  // element nodes in walk order
    } cases[] = {
        {"triangle, side (2, 3)", kTriangle, {2, 3}, {2, 3}},
        {"quadrilateral, side (4, 1)", kSquare, {4, 1}, {1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = LoadedOnASide(c.nodes, c.side, {3.0, 1.0});
        ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
        const std::vector<double> xi = SideGaussPoints(p->sideElements[0]);
        ASSERT_EQ(xi.size(), 2u);
        EXPECT_NEAR(xi[0], -1.0 / std::sqrt(3.0), 1e-14);
        EXPECT_NEAR(xi[1], 1.0 / std::sqrt(3.0), 1e-14);

        std::vector<int> element;
        for (int k = 1; k <= static_cast<int>(c.nodes.size()); ++k)
            element.push_back(k);
        CSideOnElement side(element, c.side);
        CStepWalk walk(SideLoadWalkConfig(), true, side.GetItemCount(), static_cast<int>(xi.size()));
        std::vector<std::string> effects, expected;
        for (int k = 1; k <= 2; ++k)
            for (int node : c.walked) {
                expected.push_back("node" + std::to_string(node) + "@" + std::to_string(k));
                expected.insert(expected.end(), windows.begin(), windows.end());
            }
        expected.insert(expected.end(), {"total", "finish", "end1"});
        int score = 0;
        for (int press = 1; press <= 40 && (effects.empty() || effects.back().rfind("end", 0) != 0); ++press) {
            CStepOutcome o = walk.Accept();
            score += o.nScore;
            effects.push_back(Effect(o, walk, side));
        }
        EXPECT_EQ(effects, expected);
        EXPECT_EQ(score, 50);

        CStepWalk exercise(SideLoadWalkConfig(), false, side.GetItemCount(), static_cast<int>(xi.size()));
        EXPECT_TRUE(exercise.Choose(1));
        EXPECT_TRUE(exercise.SelectGaussPoint(2));
        EXPECT_TRUE(exercise.Buttons(true).bFormulas);
        EXPECT_FALSE(exercise.Buttons(true).bAccept);
        EXPECT_TRUE(exercise.Choose(2));
        EXPECT_TRUE(exercise.Buttons(true).bAccept);
    }
}

// The 4-node element's side (2, 3) of length 1 under 2000 at node 2 and
// 1000 at node 3, pressing into the element (-x): the parts of "Fi" at the
// two Gauss points add up to the consistent shares 833.333 and 666.667
// worked out by hand, which the side's force vector holds too. "W" reads
// weight 1 at either point, "Nip" of node 2 at point 1 (1 + 1/sqrt 3)/2.
TEST(SideLoadWalk, FiPartsOfBothGaussPointsAddUpToTheConsistentShares)
{
    CScriptedPrompt prompt;
    prompt.SetTable(SolverString);
    auto p = LoadedOnASide(kSquare, {2, 3}, {2000.0, 1000.0});
    ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
    const int g = static_cast<int>(SideGaussPoints(p->sideElements[0]).size());
    ASSERT_EQ(g, 2);
    const CVector total = p->ComputeSideLoadVector(1);
    const double exact[2] = {-5000.0 / 6, -4000.0 / 6};
    for (int position : {1, 2}) {
        const int node = position + 1;
        CVector sum(2);
        for (int k = 1; k <= g; ++k) {
            const CVector point = p->ComputeSideLoadAtGaussPoint(1, position, k);
            const CVector part = SidePointContribution(point);
            sum(1) += part(1);
            sum(2) += part(2);
            EXPECT_EQ(SideWeightText(point(7)),
                      "Cuadratura unidimensional\nValor del peso en el punto de Gauss:\n\nW = 1");
        }
        EXPECT_NEAR(sum(1), exact[position - 1], 1e-9) << node;
        EXPECT_NEAR(sum(2), 0.0, 1e-9) << node;
        EXPECT_NEAR(total(2 * node - 1), sum(1), 1e-9) << node;
        EXPECT_NEAR(total(2 * node), sum(2), 1e-9) << node;
    }
    EXPECT_EQ(SideNipText(2, p->ComputeSideLoadAtGaussPoint(1, 1, 1)(5)),
              "Valor en el punto de Gauss de la\nfunción de forma asociada al nodo 2:\nN(2): 0.79");
}

// A 6-node triangle loaded on (3, 4, 5): after the last node of Gauss point
// 1 the walk goes back to node 3 at point 2.
TEST(SideLoadWalk, ThreeNodeSideWalksEveryNodeAtEachGaussPoint)
{
    CScriptedPrompt prompt;
    CSideOnElement side({1, 2, 3, 4, 5, 6}, {3, 4, 5});
    CStepWalk walk(SideLoadWalkConfig(), true, side.GetItemCount(), 2);
    std::vector<std::string> selects;
    for (int press = 0; press < 40; ++press) {
        CStepOutcome o = walk.Accept();
        if (o.effect == STEP_SELECT)
            selects.push_back(Effect(o, walk, side));
        if (o.effect == STEP_END)
            break;
    }
    EXPECT_EQ(selects, (std::vector<std::string>{"node3@1", "node4@1", "node5@1", "node3@2", "node4@2", "node5@2"}));
}

// Exercise mode: a side node clicked becomes current and marked, nodes off
// the side need no click, and "Aceptar" is enabled by the click that marks
// the last side node. A picture click beside every mark of the 6-node
// local picture leaves no Gauss point: no formula window can open.
TEST(SideLoadWalk, ExerciseClicksMarkSideNodesAndTheLastEnablesAccept)
{
    CScriptedPrompt prompt;
    prompt.SetTable(SolverString);
    CSideOnElement side({1, 2, 3}, {3, 1});
    CStepWalk walk(SideLoadWalkConfig(), false, side.GetItemCount(), 2);
    EXPECT_EQ(side.ItemOfNode(2), 0);
    EXPECT_EQ(walk.Accept().effect, STEP_NOTHING);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Proceso inacabado.\nPulse Cancelar si quiere salir");
    EXPECT_TRUE(walk.Choose(side.ItemOfNode(3)));
    EXPECT_TRUE(walk.Choose(side.ItemOfNode(3)));  // twice: still current
    EXPECT_EQ(side.NodeOfItem(walk.GetCurrent()), 3);
    EXPECT_FALSE(walk.Buttons(true).bAccept);
    EXPECT_TRUE(walk.Buttons(true).bFormulas);
    walk.ClearChoice();
    EXPECT_TRUE(walk.IsMarked(side.ItemOfNode(3)));
    EXPECT_TRUE(walk.Choose(side.ItemOfNode(1)));
    EXPECT_TRUE(walk.Buttons(true).bAccept);
    EXPECT_TRUE(walk.Buttons(true).bTotal);

    CStepWalk six(SideLoadWalkConfig(), false, 3, 2);
    six.Choose(2);
    six.ClearGaussPoint();
    EXPECT_FALSE(six.Buttons(true).bFormulas);
    EXPECT_TRUE(six.SelectGaussPoint(2));
    EXPECT_TRUE(six.Buttons(true).bFormulas);
}

// Positions, side numbers and walk items of the listed nodes.
TEST(SideLoadWalk, SideNodesOnTheirElement)
{
    struct Case {
        std::vector<int> element, listed;
        std::vector<int> positions, numbers, items;  // per element node 1..n
    } cases[] = {
        // a triangle's side listed against the element's order
        {{7, 8, 9}, {9, 7}, {2, 0, 1}, {2, 0, 1}, {1, 0, 2}},
        // a 6-node triangle: the middle node is side number 3
        {{1, 2, 3, 4, 5, 6}, {3, 4, 5}, {0, 0, 1, 2, 3, 0}, {0, 0, 1, 3, 2, 0}, {0, 0, 1, 2, 3, 0}},
        // the side of an 8-node quadrilateral that wraps past its last node
        {{1, 2, 3, 4, 5, 6, 7, 8}, {7, 8, 1}, {3, 0, 0, 0, 0, 0, 1, 2}, {2, 0, 0, 0, 0, 0, 1, 3},
         {1, 0, 0, 0, 0, 0, 2, 3}},
        // a 2-node list written with a trailing 0
        {{5, 6, 7, 8}, {6, 7, 0}, {0, 1, 2, 0}, {0, 1, 2, 0}, {0, 1, 2, 0}},
    };
    for (const Case& c : cases) {
        CSideOnElement side(c.element, c.listed);
        EXPECT_TRUE(side.IsComplete());
        for (int node = 1; node <= side.GetNodeCount(); ++node) {
            EXPECT_EQ(side.PositionOfNode(node), c.positions[node - 1]) << node;
            EXPECT_EQ(side.SideNumberOfNode(node), c.numbers[node - 1]) << node;
            EXPECT_EQ(side.ItemOfNode(node), c.items[node - 1]) << node;
            if (c.numbers[node - 1]) {
                EXPECT_EQ(side.NodeOfSideNumber(c.numbers[node - 1]), node);
            }
        }
    }
    EXPECT_FALSE(CSideOnElement({1, 2, 3}, {3, 4}).IsComplete());
    EXPECT_EQ(CSideOnElement({1, 2, 3}, {3, 4}).ListedIndex(2), -1);
}

// The side's own coordinate: the chord's ends are -1 and +1, its middle 0;
// the way back returns the world point; a chord of no length stays finite.
TEST(SideLoadWalk, SideCoordinateRoundTrip)
{
    CSideChord chord(CPoint3D(1, 2, 0), CPoint3D(4, 6, 0));
    CPoint3D mid = chord.ToWorld(CPoint3D(0, 0, 0));
    EXPECT_DOUBLE_EQ(mid.x, 2.5);
    EXPECT_DOUBLE_EQ(mid.y, 4.0);
    EXPECT_NEAR(chord.ToLocal(CPoint3D(4, 6, 0)).x, 1.0, 1e-12);
    EXPECT_NEAR(chord.ToLocal(CPoint3D(1, 2, 0)).x, -1.0, 1e-12);
    const CPoint3D w(-3.5, 0.25, 0);
    const CPoint3D back = chord.ToWorld(chord.ToLocal(w));
    EXPECT_NEAR(back.x, w.x, 1e-12);
    EXPECT_NEAR(back.y, w.y, 1e-12);
    // b > 0 on the right of the chord's direction
    EXPECT_GT(chord.ToLocal(CPoint3D(4, 2, 0)).y, 0.0);

    CSideChord none(CPoint3D(1, 1, 0), CPoint3D(1, 1, 0));
    EXPECT_TRUE(Finite(none.ToLocal(CPoint3D(5, 5, 0))));
    EXPECT_TRUE(Finite(none.ToWorld(CPoint3D(0.3, 0.2, 0))));
}

// Normal arrows: on the right of the direction from the node passed first
// to the node passed second, one per interval plus the end; heads at the
// side or at the far end of the shafts. A side shorter than one interval
// keeps an arrow at each end, all finite; a side of no length draws none.
TEST(SideLoadWalk, NormalArrowRows)
{
    struct Case {
        int a, b;
        CPoint3D pa, pb;
        size_t heads;
    } cases[] = {
        {1, 2, {1, 0, 0}, {0, 1, 0}, 9},    // side (2, 3) of a triangle: |D| = 1.41, 8 intervals
        {2, 0, {0, 1, 0}, {0, 0, 0}, 7},    // side (3, 1), passed against the element's order
        {0, 1, {0, 0, 0}, {0.05, 0, 0}, 2}, // shorter than one interval
        {0, 1, {0, 0, 0}, {1e-300, 0, 0}, 2},
    };
    const double unit = 0.16;
    for (const Case& c : cases) {
        for (bool towards : {true, false}) {
            CArrowRow row = NormalLoadArrows(c.a, c.b, c.pa, c.pb, unit, towards);
            ASSERT_EQ(row.heads.size(), c.heads) << c.a << c.b;
            for (size_t i = 0; i < row.heads.size(); ++i) {
                const CArrowHead& h = row.heads[i];
                EXPECT_TRUE(Finite(h.apex) && Finite(h.left) && Finite(h.right));
                EXPECT_LT(LeftOf(c.pa, c.pb, row.shaftTo[i]), 0.0);
                // towards the side: the apex on the side, the shaft's foot
                const CPoint3D& expected = towards ? row.shaftFrom[i] : row.shaftTo[i];
                EXPECT_NEAR(h.apex.x, expected.x, 1e-12);
                EXPECT_NEAR(h.apex.y, expected.y, 1e-12);
            }
        }
    }
    EXPECT_TRUE(NormalLoadArrows(0, 1, CPoint3D(2, 2, 0), CPoint3D(2, 2, 0), unit, true).IsEmpty());
}

// Tangential heads point from one node towards the other along the side,
// on the normal row's side; at least one head on a very short side.
TEST(SideLoadWalk, TangentialArrowRows)
{
    const double unit = 0.12;
    const CPoint3D pa(0, 0, 0), pb(1, 0, 0);
    CArrowRow towardsB = TangentialLoadArrows(pa, pb, unit, true);
    CArrowRow towardsA = TangentialLoadArrows(pa, pb, unit, false);
    ASSERT_EQ(towardsB.heads.size(), 4u);  // |D| / (2·unit) = 4.17
    ASSERT_EQ(towardsA.heads.size(), 4u);
    for (const CArrowHead& h : towardsB.heads) {
        EXPECT_GT(h.apex.x, h.left.x);
        EXPECT_LT(h.apex.y, 0.0);  // right of a -> b: below
    }
    for (const CArrowHead& h : towardsA.heads)
        EXPECT_LT(h.apex.x, h.left.x);
    EXPECT_NEAR(towardsB.heads.back().apex.x, 1.0, 1e-12);
    EXPECT_NEAR(towardsA.heads.front().apex.x, 0.0, 1e-12);

    CArrowRow tiny = TangentialLoadArrows(pa, CPoint3D(1e-9, 0, 0), unit, true);
    ASSERT_EQ(tiny.heads.size(), 1u);
    EXPECT_TRUE(Finite(tiny.heads[0].apex) && Finite(tiny.heads[0].left) && Finite(tiny.heads[0].right));
    EXPECT_TRUE(TangentialLoadArrows(pb, pb, unit, false).IsEmpty());
}

// One Gauss point's share: (τ·J11 − σ·J12, σ·J11 + τ·J12)·N·W; the texts
// of "Nip" and "W".
TEST(SideLoadWalk, PointContributionAndMessages)
{
    CScriptedPrompt prompt;
    prompt.SetTable(SolverString);
    CVector point(8);
    const double values[8] = {2.0, 3.0, 0.5, -0.25, 2.0 / 3.0, 0.0, 1.0, 0.0};
    for (int k = 1; k <= 8; ++k)
        point(k) = values[k - 1];
    CVector f = SidePointContribution(point);
    EXPECT_DOUBLE_EQ(f(1), (3.0 * 0.5 + 2.0 * 0.25) * 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(f(2), (2.0 * 0.5 - 3.0 * 0.25) * 2.0 / 3.0);
    EXPECT_EQ(SideNipText(4, 2.0 / 3.0),
              "Valor en el punto de Gauss de la\nfunción de forma asociada al nodo 4:\nN(4): 0.67");
    EXPECT_EQ(SideWeightText(1.0), "Cuadratura unidimensional\nValor del peso en el punto de Gauss:\n\nW = 1");
}

TEST(SideLoadWalk, VectorPictureRows)
{
    EXPECT_EQ(VectorRowAt(0, 3, 150), 1);
    EXPECT_EQ(VectorRowAt(49, 3, 150), 1);
    EXPECT_EQ(VectorRowAt(50, 3, 150), 2);
    EXPECT_EQ(VectorRowAt(149, 3, 150), 3);
    EXPECT_EQ(VectorRowAt(150, 3, 150), 0);
    EXPECT_EQ(VectorRowAt(-1, 3, 150), 0);
    EXPECT_EQ(VectorRowAt(143, 9, 144), 9);
    EXPECT_EQ(VectorRowAt(10, 0, 144), 0);
}

// ---- The loaded-side chooser ------------------------------------------------------

TEST(LoadedSideChoice, ItemsListTheSidesNodesInTheTablesOrder)
{
    CScriptedPrompt prompt;
    prompt.SetTable(SolverString);
    CIntMatrix table(7, 3);
    table(5, 1) = 4;
    table(5, 2) = 9;
    table(7, 1) = 12;
    table(7, 2) = 15;
    table(7, 3) = 13;
    EXPECT_EQ(LoadedSideText(table, 5, 2), "Lado caregado, Nodos: 4, 9");
    EXPECT_EQ(LoadedSideText(table, 7, 3), "Lado caregado, Nodos: 12, 15, 13");
    const int list[4] = {5, 7, 0, 0};
    EXPECT_EQ(LoadedSideCount(list), 2);
    CLoadTracker tracker;
    int result = 0;
    EXPECT_EQ(LoadedSideAccept(tracker, list, 1, false, &result), LOADED_SIDE_TAKE);
    EXPECT_EQ(result, 7);
}

// Guided mode opens on the side the tracker found pending and refuses a side
// already computed; a cursor that names no pending side (the kind chosen
// directly, or left by an earlier choice) selects nothing, and "Aceptar"
// with nothing selected writes nothing and stays.
TEST(LoadedSideChoice, OpeningAndAcceptFollowTheTracker)
{
    const int list[4] = {3, 4, 8, 9};
    CLoadTracker tracker;
    for (int p = 1; p <= 4; ++p)
        tracker.SetSidePending(p, 1);
    tracker.SetSidePending(1, 0);
    tracker.NextPending();
    EXPECT_EQ(tracker.nSideCursor, 2);
    EXPECT_EQ(LoadedSideOpening(tracker, list, true), 1);
    EXPECT_EQ(LoadedSideOpening(tracker, list, false), 0);

    int result = -5;
    EXPECT_EQ(LoadedSideAccept(tracker, list, 0, true, &result), LOADED_SIDE_COMPUTED);
    EXPECT_EQ(result, 3);
    EXPECT_EQ(LoadedSideAccept(tracker, list, 0, false, &result), LOADED_SIDE_TAKE);
    // the fourth side of a quadrilateral has a flag of its own
    EXPECT_EQ(LoadedSideAccept(tracker, list, 3, true, &result), LOADED_SIDE_TAKE);
    EXPECT_EQ(result, 9);

    // The cursor goes stale once its side is computed.
    tracker.SetSidePending(2, 0);
    EXPECT_EQ(LoadedSideOpening(tracker, list, true), -1);
    CLoadTracker fresh;  // cursors at 0: side loads chosen directly
    fresh.SetSidePending(1, 1);
    EXPECT_EQ(LoadedSideOpening(fresh, list, true), -1);
    result = -5;
    for (int selection : {-1, 4, 7})
        EXPECT_EQ(LoadedSideAccept(fresh, list, selection, true, &result), LOADED_SIDE_STAY);
    EXPECT_EQ(result, -5);
    const int none[4] = {0, 0, 0, 0};
    EXPECT_EQ(LoadedSideOpening(fresh, none, false), -1);
}
