// Scripted clicks on the pre-processor's view: elements of each kind, the
// overlap question, supports, loads, erasing, node moves and merges.
#include "MeshViewFixture.h"

#include "MeshDialogs.h"
#include "MeshProgramStrings.h"
#include "Side.h"

#include <wx/textctrl.h>

namespace {

class Editing : public MeshViewFixture {};

TEST_F(Editing, ThreeClicksBuildATriangle)
{
    ElementType("TRI3");
    Mode(MODE_ELEMENT);
    Click(1, 1);
    Click(8, 1);
    EXPECT_TRUE(model.m_elements.empty());
    Click(1, 8);
    ASSERT_EQ(model.m_elements.size(), 1u);
    const CElemTri3& e = *model.m_elements.front();
    EXPECT_EQ(e.GetType(), ELEM_TRI3);
    EXPECT_EQ(e.GetNumber(), 1);
    EXPECT_EQ(e.GetMaterial(), model.m_materials[0].get());
    EXPECT_EQ(model.m_nodes.size(), 3u);
    EXPECT_EQ(e.GetNode1(), NodeAt(1, 1));
    EXPECT_TRUE(model.IsModifiedFlag());
    EXPECT_TRUE(prompt.shown.empty());
    // Clicking again inside the triangle places no node (MSTR_NODE_IN_ELEMENT).
    Click(2, 2);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, MeshText(MSTR_NODE_IN_ELEMENT));
    EXPECT_EQ(model.m_nodes.size(), 3u);
}

TEST_F(Editing, QuadraticQuadrilateralsGetTheirMidsideAndCentreNodes)
{
    ElementType("QU8");
    Mode(MODE_ELEMENT);
    for (auto [x, y] : {std::pair{1.0, 1.0}, {5.0, 1.0}, {5.0, 5.0}, {1.0, 5.0}})
        Click(x, y);
    ASSERT_EQ(model.m_elements.size(), 1u);
    EXPECT_EQ(model.m_elements.front()->GetType(), ELEM_QU8);
    EXPECT_EQ(model.m_nodes.size(), 8u);
    EXPECT_NE(NodeAt(3, 1), nullptr);
    EXPECT_EQ(model.m_elements.front()->GetNode2(), NodeAt(3, 1));

    // A nine-node quadrilateral beside it, sharing the side x = 5: the
    // shared nodes are reused and the neighbours do not count as overlapping.
    ElementType("QU9");
    for (auto [x, y] : {std::pair{5.0, 1.0}, {9.0, 1.0}, {9.0, 5.0}, {5.0, 5.0}})
        Click(x, y);
    ASSERT_EQ(model.m_elements.size(), 2u);
    EXPECT_TRUE(prompt.shown.empty());
    const CElemTri3& q9 = *model.m_elements.back();
    EXPECT_EQ(q9.GetType(), ELEM_QU9);
    EXPECT_EQ(q9.GetNumber(), 2);
    EXPECT_EQ(q9.GetCentreNode(), NodeAt(7, 3));
    EXPECT_EQ(model.m_nodes.size(), 8u + 6u);  // the shared side's mid node too
}

TEST_F(Editing, OverlapQuestionAnsweredNoTakesBackTheLastNode)
{
    ElementType("QU4");
    Mode(MODE_ELEMENT);
    for (auto [x, y] : {std::pair{3.0, 3.0}, {6.0, 3.0}, {6.0, 6.0}, {3.0, 6.0}})
        Click(x, y);
    ASSERT_EQ(model.m_elements.size(), 1u);
    // A band across it: every corner outside, the outline overlapping.
    prompt.Answer(IDNO);
    for (auto [x, y] : {std::pair{1.0, 4.0}, {8.0, 4.0}, {8.0, 5.0}, {1.0, 5.0}})
        Click(x, y);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, MeshText(MSTR_ELEMENT_OVERLAP));
    EXPECT_EQ(prompt.shown[0].style & MB_DEFMASK, unsigned(MB_DEFBUTTON2));
    EXPECT_EQ(model.m_elements.size(), 1u);
    EXPECT_EQ(view->pNewElement->GetPickedCount(), 3);
    EXPECT_EQ(NodeAt(1, 5), nullptr);  // the node of the refused click went
    // The next click places the last corner elsewhere; it still overlaps,
    // and Yes keeps the element.
    prompt.Answer(IDYES);
    Click(1, 9);
    EXPECT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(model.m_elements.size(), 2u);
    EXPECT_EQ(view->pNewElement->GetPickedCount(), 0);
}

TEST_F(Editing, EraserTakesSupportThenLoadThenNode)
{
    CNode* node = view->AddNodeAt(CPoint3D(5, 5, 0));
    ASSERT_NE(node, nullptr);
    node->bFixX = 1;
    node->dFy = -100;
    Mode(MODE_ERASE);
    Click(5, 5);
    EXPECT_EQ(node->bFixX, 0);
    EXPECT_EQ(node->dFy, -100);
    Click(5, 5);
    EXPECT_EQ(node->dFy, 0);
    EXPECT_EQ(model.m_nodes.size(), 1u);
    Click(5, 5);
    EXPECT_TRUE(model.m_nodes.empty());
}

TEST_F(Editing, SupportsReplaceEachOtherAndLoadsComeFromTheDialog)
{
    CNode* node = view->AddNodeAt(CPoint3D(2, 2, 0));
    Mode(MODE_FIX_X);
    Click(2, 2);
    EXPECT_EQ(node->bFixX, 1);
    EXPECT_EQ(node->bFixY, 0);
    Mode(MODE_FIX_Y);
    Click(2, 2);
    EXPECT_EQ(node->bFixX, 0);
    EXPECT_EQ(node->bFixY, 1);

    AnswerDialogs([](wxDialog& d) {
        auto& dlg = dynamic_cast<CPointForceDlg&>(d);
        EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8("Editar fuerzas puntuales - Nodo 1"));
        dlg.editFx->ChangeValue("12,5");
        dlg.editFy->ChangeValue("-3");
    });
    Mode(MODE_POINT_LOAD);
    Click(2, 2);
    EXPECT_EQ(node->dFx, 12);
    EXPECT_EQ(node->dFy, -3);
}

TEST_F(Editing, SideLoadOnASideTwiceEditsTheSameLoad)
{
    ElementType("QU4");
    Mode(MODE_ELEMENT);
    for (auto [x, y] : {std::pair{1.0, 1.0}, {5.0, 1.0}, {5.0, 5.0}, {1.0, 5.0}})
        Click(x, y);
    double value = -10;
    AnswerDialogs([&value](wxDialog& d) {
        auto& dlg = dynamic_cast<CSideForceDlg&>(d);
        EXPECT_FALSE(dlg.ThirdRowShown());
        dlg.edits[0][0]->ChangeValue(wxString::Format("%g", value));
        dlg.edits[1][0]->ChangeValue(wxString::Format("%g", value));
        wxCommandEvent ok;
        dlg.OnOK(ok);
    });
    Mode(MODE_SIDE_LOAD);
    Click(3, 5);  // the top side
    ASSERT_EQ(model.m_sides.size(), 1u);
    EXPECT_EQ(model.m_sides.front()->dNormal1, -10);
    value = -20;
    Click(3, 5);
    ASSERT_EQ(model.m_sides.size(), 1u);
    EXPECT_EQ(model.m_sides.front()->dNormal2, -20);
    EXPECT_EQ(model.GetMaxSideLoad(), 20);

    // Erasing the element takes its side load and its nodes.
    Mode(MODE_ERASE);
    Click(3, 3);
    EXPECT_TRUE(model.m_elements.empty());
    EXPECT_TRUE(model.m_sides.empty());
    EXPECT_TRUE(model.m_nodes.empty());
}

TEST_F(Editing, NodesMoveMergeAndRefuseOccupiedPlaces)
{
    ElementType("TRI3");
    Mode(MODE_ELEMENT);
    Click(1, 1);
    Click(5, 1);
    Click(1, 5);
    CNode* loose = view->AddNodeAt(CPoint3D(8, 8, 0));
    Mode(MODE_NODE);
    // Onto another node's place, answering No to the merge: refused, dropped.
    Click(5, 1);
    EXPECT_EQ(view->pMovingNode, NodeAt(5, 1));
    prompt.Answer(IDNO);
    Click(1, 1);
    EXPECT_EQ(view->pMovingNode, nullptr);
    EXPECT_NE(NodeAt(5, 1), nullptr);
    // A plain move.
    Click(5, 1);
    Click(6, 2);
    EXPECT_NE(NodeAt(6, 2), nullptr);
    // Merging the loose node into a corner of the triangle.
    Click(8, 8);
    EXPECT_EQ(view->pMovingNode, loose);
    prompt.Answer(IDYES);
    Click(6, 2);
    EXPECT_EQ(view->pMovingNode, nullptr);
    EXPECT_EQ(model.m_nodes.size(), 3u);
}

TEST_F(Editing, ConstructionLinesAttractNewNodes)
{
    Mode(MODE_AUX_HORZ);
    Click(0, 4);
    ASSERT_EQ(model.m_auxGeometry.size(), 1u);
    Mode(MODE_AUX_VERT);
    Click(6, 0);
    ASSERT_EQ(model.m_auxGeometry.size(), 2u);
    // A click near the crossing takes the crossing.
    const CPoint3D snapped = view->SnapClickPoint(At(6.1, 4.1));
    const double pixel = view->drawContext.PixelsToWorld(1);
    EXPECT_NEAR(snapped.x, 6, pixel);
    EXPECT_NEAR(snapped.y, 4, pixel);
    // The grid snaps when no construction line is near.
    view->bGrid = 1;
    const CPoint3D g = view->SnapClickPoint(At(2.8, 8.6));
    EXPECT_NEAR(g.x, 3, 1e-9);
    EXPECT_NEAR(g.y, 9, 1e-9);
}

// A band of 4 pixels would make a window smaller than the smallest shown:
// the zoom is refused and the picture stays where it was.
TEST_F(Editing, ARefusedZoomLeavesThePictureAsItWas)
{
    const wxPoint corners[] = {At(0, 0), At(10, 10)};
    const wxPoint from = At(5, 5), to = from + wxPoint(4, 4);
    ASSERT_LT(4 * view->drawContext.PixelsToWorld(1) / 2, 0.05);
    Mode(MODE_ZOOM);
    view->OnLButtonDown(from);
    view->OnMouseMove(to);
    view->OnLButtonUp(to);
    EXPECT_EQ(view->nMode, MODE_ZOOM);
    EXPECT_EQ(At(0, 0), corners[0]);
    EXPECT_EQ(At(10, 10), corners[1]);
}

// New or opened documents in every mode: the view keeps no pointer into the
// old model (AddressSanitizer checks every step here).
TEST_F(Editing, NoStalePointerAfterTheModelEmptiesInAnyMode)
{
    const int modes[] = {MODE_NONE, MODE_ZOOM, MODE_ERASE, MODE_NODE, MODE_ELEMENT, MODE_SIDE_LOAD,
                         MODE_POINT_LOAD, MODE_FIX_X, MODE_FIX_XY, MODE_FIX_Y, MODE_AUX_CIRCLE,
                         MODE_AUX_LINE, MODE_AUX_HORZ, MODE_AUX_VERT};
    SetModalResponder([](wxDialog&) { return int(wxID_CANCEL); });
    for (int mode : modes) {
        for (bool reopen : {false, true}) {
            model.DeleteContents();
            view->OnInitialUpdate();
            ElementType("QU8");
            Mode(MODE_ELEMENT);
            for (auto [x, y] : {std::pair{1.0, 1.0}, {5.0, 1.0}, {5.0, 5.0}, {1.0, 5.0}})
                Click(x, y);
            Click(6, 6);  // an element half built, its first corner placed
            Click(7, 1);
            Mode(MODE_NODE);
            Click(1, 1);  // a node picked to be moved
            Mode(mode);
            view->OnMouseMove(At(3, 7));
            // The document empties (New), or empties and reads (Open); the view
            // hears of it only afterwards, if at all.
            model.DeleteContents();
            if (reopen)
                view->OnInitialUpdate();
            view->OnMouseMove(At(2, 2));
            view->Update();
            view->Refresh();
            view->Update();
            Click(2, 2);
            Click(4, 4);
            view->OnRButtonDown(At(3, 3));
            view->ModeCleanup();
            Mode(MODE_NODE);
            Click(3, 3);
            Mode(MODE_ELEMENT);
            EXPECT_EQ(view->pMovingNode == nullptr || std::any_of(model.m_nodes.begin(), model.m_nodes.end(),
                      [this](const std::unique_ptr<CNode>& n) { return n.get() == view->pMovingNode; }),
                      true);
        }
    }
}

} // namespace
