// The assembly dialogs and their node information window on a real
// document: what the document's factories build, the guided walk through
// the window's buttons, drops made with the mouse on the grid and in the
// zoom box, the restore on cancel, and the node numbers of the information
// window. With QD_SHOTS set to a folder, the dialogs are captured there
// mid-walk.
#include "AppSettings.h"
#include "ElemNodeInfoDlg.h"
#include "ElementTypes.h"
#include "FemProblem.h"
#include "GridPaint.h"
#include "ForceAssemblyDlg.h"
#include "ImageButton.h"
#include "ModalRuns.h"
#include "Pictures.h"
#include "ShellFixture.h"
#include "SolverPictureIds.h"
#include "StepDialogs.h"
#include "StiffnessAssemblyDlg.h"

#include <wx/dcmemory.h>
#include <wx/utils.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

class AssemblyDialogs : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        settings.nMode = MODE_EXAMPLE;
        SetAppSettings(&settings);
        prompt.SetTable(&SolverString);
        ASSERT_TRUE(doc.OnOpenDocument(Example("plate_tri3.gen")));
        ASSERT_NE(doc.pProblem, nullptr);
    }
    void TearDown() override
    {
        SetAppSettings(nullptr);
        ShellTest::TearDown();
    }

    template <class D>
    std::unique_ptr<D> Make(wxDialog* made)
    {
        D* d = dynamic_cast<D*>(made);
        EXPECT_NE(d, nullptr);
        if (!d)
            delete made;
        return std::unique_ptr<D>(d);
    }

    // Every stored cell of the stiffness map, row by row.
    std::vector<int> MapCells() const
    {
        std::vector<int> cells;
        const int n = doc.assemblyMap.GetRows();
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (doc.assemblyMap.InBand(i, j))
                    cells.push_back(doc.assemblyMap(i, j));
        return cells;
    }

    static void Pump()
    {
        for (int k = 0; k < 10; ++k) {
            wxYield();
            wxMilliSleep(10);
        }
    }

    static void Snap(wxWindow& w, const char* name)
    {
        const char* dir = std::getenv("QD_SHOTS");
        if (!dir)
            return;
        // Without a window manager a new window is not made active by itself,
        // and the theme would draw it in its inactive colours.
        w.Raise();
        w.SetFocus();
        w.Refresh();
        Pump();
        const wxRect r = w.GetScreenRect();
        const std::string g = wxString::Format("%dx%d+%d+%d", r.width, r.height, r.x, r.y).utf8_string();
        const std::string f = (wxString(dir) + "/" + name + ".png").utf8_string();
        const char* argv[] = {"import", "-window", "root", "-crop", g.c_str(), f.c_str(), nullptr};
        // Without NODISABLE the windows would be disabled, and drawn so, while the
        // screen is read.
        wxExecute(const_cast<char**>(argv), wxEXEC_SYNC | wxEXEC_NODISABLE);
    }

    static wxPoint Centre(const wxRect& r) { return wxPoint(r.x + r.width / 2, r.y + r.height / 2); }

    // The centre of global cell (row, column) of a dialog's grid.
    static wxPoint CellCentre(const CAssemblyDlg& d, int row, int column)
    {
        const CGridGeometry& g = d.GetGrid();
        return wxPoint((g.ColumnEdge(column - 1) + g.ColumnEdge(column)) / 2,
                       (g.RowEdge(row - 1) + g.RowEdge(row)) / 2);
    }

    CAppSettings settings;
    CQuarnoDoc doc;
};

} // namespace

// Every element type gets its class, with its own pictures, from the
// document's factories; a code the factory does not know gets the 8-node
// quadrilateral's stiffness class and the 4-node quadrilateral's force class.
TEST_F(AssemblyDialogs, FactoriesBuildTheClassOfTheElementType)
{
    const int codes[] = {ELEM_TRI3, ELEM_TRI6, ELEM_QU4, ELEM_QU8, ELEM_QU9, 12345};
    const int stiffness[] = {PIC_GRID_3_RAISED, PIC_GRID_6_RAISED, PIC_GRID_4_RAISED, PIC_GRID_8_RAISED, PIC_GRID_9_RAISED, PIC_GRID_8_RAISED};
    const int force[] = {PIC_SELF_WEIGHT_VECTOR_3_RAISED, PIC_SELF_WEIGHT_VECTOR_6_RAISED, PIC_SELF_WEIGHT_VECTOR_4_RAISED, PIC_SELF_WEIGHT_VECTOR_8_RAISED, PIC_SELF_WEIGHT_VECTOR_9_RAISED, PIC_SELF_WEIGHT_VECTOR_4_RAISED};
    for (int k = 0; k < 6; ++k) {
        CStepDialogArgs args{&doc, doc.pProblem, 1};
        std::unique_ptr<wxDialog> s(MakeStepDialog(FAMILY_ASSEMBLY, codes[k], args));
        std::unique_ptr<wxDialog> f(MakeStepDialog(FAMILY_LOAD_ASSEMBLY, codes[k], args));
        ASSERT_NE(dynamic_cast<CStiffnessAssemblyDlg*>(s.get()), nullptr) << codes[k];
        ASSERT_NE(dynamic_cast<CForceAssemblyDlg*>(f.get()), nullptr) << codes[k];
        // The local picture takes the size of the type's picture.
        const wxSize ps = LoadPicture(stiffness[k]).GetSize();
        EXPECT_EQ(static_cast<CAssemblyDlg*>(s.get())->LocalRect().GetSize(), ps) << codes[k];
        EXPECT_EQ(static_cast<CAssemblyDlg*>(f.get())->LocalRect().GetSize(), LoadPicture(force[k]).GetSize());
    }
}

// Guided, 3-node triangle: 9 presses place the pairs (the ninth turns
// "Aceptar" into the check mark), the tenth ends with IDOK and commits;
// the map then holds 1 and 2 only, 2 wherever the element's Ke is not zero.
TEST_F(AssemblyDialogs, GuidedStiffnessWalkCommitsOnTheTenthPress)
{
    auto d = Make<CStiffnessAssemblyDlg>(doc.CreateAssemblyDialog(1));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetTitle(), wxString::FromUTF8("Ensamblaje matriz de rigidez - Elemento 1"));
    d->Show();
    CImageButton* accept = d->GetButton(ASM_ID_ACCEPT);
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->nBitmapID, PIC_NEXT);
    for (int press = 1; press <= 9; ++press) {
        d->OnOK();
        if (press == 4) {
            d->MoveBlock(1, 1);
            Snap(*d, "stiffness-guided-mid-walk");
        }
        EXPECT_EQ(accept->nBitmapID, press < 9 ? PIC_NEXT : PIC_CHECK) << press;
    }
    EXPECT_EQ(d->GetEndCode(), 0);
    d->OnOK();
    EXPECT_EQ(d->GetEndCode(), IDOK);

    const int n = doc.pProblem->nTotalDofs;
    int reached = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            EXPECT_LE(doc.assemblyMap(i, j), ASM_DONE_NONZERO);
            reached += doc.assemblyMap(i, j) != 0;
        }
    EXPECT_EQ(reached, 36);   // 9 pairs of 2 x 2 cells
    // Diagonal entries of a stiffness matrix are positive.
    const int g1 = doc.pProblem->connectivity(1, 1);
    EXPECT_EQ(doc.assemblyMap(2 * g1 - 1, 2 * g1 - 1), ASM_DONE_NONZERO);
}

// Exercise: a pair dropped with the mouse on its transposed place or on a
// cell of the right place other than its first beeps and unmarks; on its
// first cell it stays, also when dropped in the zoom box. Cancel gives the
// map back exactly as it was.
TEST_F(AssemblyDialogs, ExerciseDropsAndCancelRestoresTheMap)
{
    settings.nMode = MODE_EXERCISE;
    // An earlier element's marks, which the restore must keep.
    {
        auto first = Make<CStiffnessAssemblyDlg>(doc.CreateAssemblyDialog(2));
        first->Show();
        first->OnAuto();
        first->OnOK();
        ASSERT_EQ(first->GetEndCode(), IDOK);
    }
    const std::vector<int> before = MapCells();

    auto d = Make<CStiffnessAssemblyDlg>(doc.CreateAssemblyDialog(1));
    ASSERT_TRUE(d);
    d->Show();
    EXPECT_FALSE(d->GetButton(ASM_ID_ACCEPT)->IsEnabled());
    CAssemblyWalk& walk = d->GetWalk();
    const int item = walk.ItemOf(2, 1);
    const int row = walk.RowStart(item), column = walk.ColumnStart(item);
    ASSERT_NE(row, column);

    const wxPoint wrong[] = {CellCentre(*d, column, row), CellCentre(*d, row + 1, column),
                             CellCentre(*d, row, column + 1), wxPoint(2, 2)};
    for (const wxPoint& p : wrong) {
        d->OnLButtonDown(Centre(d->ItemRect(item)));
        ASSERT_TRUE(walk.IsDragging());
        d->OnLButtonUp(p);
        EXPECT_FALSE(walk.IsMarked(item));
        EXPECT_EQ(MapCells(), before);
    }
    d->OnLButtonDown(Centre(d->ItemRect(item)));
    d->OnLButtonUp(CellCentre(*d, row, column));
    EXPECT_TRUE(walk.IsPlaced(item));
    EXPECT_GE(doc.assemblyMap(row, column), ASM_NEW_ZERO);

    // In the zoom box: the block brought to the pair (3, 3), whose first
    // cell is then the box's top-left cell.
    const int other = walk.ItemOf(3, 3);
    d->OnLButtonDown(CellCentre(*d, walk.RowStart(other), walk.ColumnStart(other)));
    EXPECT_EQ(walk.BlockRow(), std::min(walk.RowStart(other), walk.Limit()));
    d->OnToggleHighlight();
    ASSERT_TRUE(walk.IsZoom());
    if (walk.BlockRow() == walk.RowStart(other) && walk.BlockColumn() == walk.ColumnStart(other)) {
        const wxRect z = d->ZoomRect();
        d->OnLButtonDown(Centre(d->ItemRect(other)));
        d->OnLButtonUp(wxPoint(z.x + 2, z.y + 2));
        EXPECT_TRUE(walk.IsPlaced(other));
    }
    Snap(*d, "stiffness-exercise-zoom");

    // A click on the grid in zoom mode only turns the box off.
    const int r0 = walk.BlockRow();
    d->OnLButtonDown(CellCentre(*d, 1, 1));
    EXPECT_FALSE(walk.IsZoom());
    EXPECT_EQ(walk.BlockRow(), r0);

    d->OnCancel();
    EXPECT_EQ(d->GetEndCode(), IDCANCEL);
    EXPECT_EQ(MapCells(), before);
}

// The last cell of the grid puts the block at n - m + 1 both ways, and a
// move beyond it is refused; the captions follow the block.
TEST_F(AssemblyDialogs, BlockCaptionsFollowTheClampedBlock)
{
    auto d = Make<CStiffnessAssemblyDlg>(doc.CreateAssemblyDialog(1));
    d->Show();
    const int n = doc.pProblem->nTotalDofs;   // 30
    d->OnLButtonDown(CellCentre(*d, n, n));
    EXPECT_EQ(d->GetWalk().BlockRow(), n - 5);
    EXPECT_EQ(d->GetWalk().BlockColumn(), n - 5);
    EXPECT_EQ(d->GetText(ASM_ID_COLUMNS), "25, 26, 27, 28, 29, 30");
    EXPECT_EQ(d->GetText(ASM_ID_ROWS), "25\n26\n27\n28\n29\n30");
    // The numbers stand in order, apart, inside the dialog, beside the block
    // at the grid's end: from no lower than its first row to its last one.
    const CGridGeometry& g = d->GetGrid();
    const wxRect client(d->GetClientSize());
    const std::vector<wxRect> rows = d->RowLabelRects(), columns = d->ColumnLabelRects();
    ASSERT_EQ(rows.size(), 6u);
    ASSERT_EQ(columns.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_TRUE(client.Contains(rows[k])) << k;
        EXPECT_TRUE(client.Contains(columns[k])) << k;
        if (k > 0) {
            EXPECT_GT(rows[k].y, rows[k - 1].GetBottom()) << k;
            EXPECT_GT(columns[k].x, columns[k - 1].GetRight()) << k;
        }
    }
    EXPECT_LE(rows.front().y, g.RowEdge(n - 6));
    EXPECT_GE(rows.back().GetBottom(), g.RowEdge(n - 1));
    EXPECT_LE(columns.front().x, g.ColumnEdge(n - 6));
    EXPECT_GE(columns.back().GetRight(), g.ColumnEdge(n - 1));
    d->MoveBlock(1, 0);
    EXPECT_EQ(d->GetWalk().BlockColumn(), n - 5);
    d->MoveBlock(-1, -1);
    EXPECT_EQ(d->GetText(ASM_ID_ROWS), "24\n25\n26\n27\n28\n29");
}

// Force vector, guided: 3 presses place the nodes, the fourth ends. The
// element carries a side load in x on its nodes 13 and 14; node 10 and the
// y entries get exact zeros.
TEST_F(AssemblyDialogs, GuidedForceWalkMarksTheLoadedEntries)
{
    auto d = Make<CForceAssemblyDlg>(doc.CreateLoadAssemblyDialog(13));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetTitle(), wxString::FromUTF8("Ensamblaje vector de fuerzas - Elemento 13"));
    d->Show();
    d->OnOK();
    d->OnOK();
    Snap(*d, "force-guided-mid-walk");
    EXPECT_EQ(doc.loadMap(19), ASM_NEW_ZERO);   // node 10, x
    EXPECT_EQ(doc.loadMap(25), ASM_NEW_NONZERO);  // node 13, x
    EXPECT_EQ(doc.loadMap(26), ASM_NEW_ZERO);     // node 13, y
    EXPECT_EQ(doc.loadMap(27), ASM_EMPTY);        // node 14: its turn is next
    d->OnOK();
    EXPECT_EQ(d->GetButton(ASM_ID_ACCEPT)->nBitmapID, PIC_CHECK);
    d->OnOK();
    EXPECT_EQ(d->GetEndCode(), IDOK);
    EXPECT_EQ(doc.loadMap(27), ASM_DONE_NONZERO);
    EXPECT_EQ(doc.loadMap(28), ASM_DONE_ZERO);
}

// The node information window: hidden until "Num.", the equation numbers
// of a picked node, a beep and empty texts away from every node, and
// hidden again (not destroyed) by "Cancelar" with its texts kept.
TEST_F(AssemblyDialogs, NodeInfoShowsTheNumbersOfThePickedNode)
{
    auto d = Make<CForceAssemblyDlg>(doc.CreateLoadAssemblyDialog(13));
    CElemNodeInfoDlg* info = d->GetNodeInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->IsShown());
    d->Show();
    d->OnNodeInfo();
    EXPECT_TRUE(info->IsShown());
    EXPECT_EQ(info->GetTitle(), wxString::FromUTF8("Numeración nodal - Elemento 13"));
    // Element 13 joins global nodes 10, 13 and 14.
    ASSERT_EQ(info->GetGlobalNode(1), 10);
    info->OnClickLocalView(info->LocalNodePoint(2));
    EXPECT_EQ(info->GetText(NODEINFO_ID_GLOBAL_NUMBER), "13");
    EXPECT_EQ(info->GetText(NODEINFO_ID_LOCAL_NUMBER), "2");
    EXPECT_EQ(info->GetText(NODEINFO_ID_EQUATIONS), "25, 26");
    info->OnClickGlobalView(info->GlobalNodePoint(1) + wxPoint(7, -7));
    EXPECT_EQ(info->GetText(NODEINFO_ID_EQUATIONS), "19, 20");

    // The mouse over the global picture marks the matching local point;
    // leaving both pictures takes the mark away and empties the read-outs.
    info->OnMouseAt(info->GlobalNodePoint(3));
    EXPECT_EQ(info->GetText(NODEINFO_ID_LOCAL_COORDS), "a: 0.00  b:1.00");
    EXPECT_NE(info->ptLocalCross, wxPoint(-1, -1));
    Snap(*info, "node-info-triangle");
    // And back: the local corner of node 2 is global node 13 at (2, 0).
    info->OnMouseAt(info->LocalNodePoint(2));
    EXPECT_EQ(info->GetText(NODEINFO_ID_GLOBAL_COORDS), "x: 2.00  y:0.00");
    EXPECT_NE(info->ptGlobalCross, wxPoint(-1, -1));
    EXPECT_EQ(info->ptLocalCross, wxPoint(-1, -1));
    info->OnMouseAt(wxPoint(1, 1));
    EXPECT_EQ(info->ptLocalCross, wxPoint(-1, -1));
    EXPECT_EQ(info->ptGlobalCross, wxPoint(-1, -1));
    EXPECT_EQ(info->GetText(NODEINFO_ID_LOCAL_COORDS), "");
    EXPECT_EQ(info->GetText(NODEINFO_ID_GLOBAL_COORDS), "");

    info->OnClickGlobalView(wxPoint(0, 0));
    EXPECT_EQ(info->GetPickedNode(), 0);
    EXPECT_EQ(info->GetText(NODEINFO_ID_EQUATIONS), "");
    info->OnClickLocalView(info->LocalNodePoint(3));
    info->OnCancel();
    EXPECT_FALSE(info->IsShown());
    d->OnNodeInfo();
    info->Close();   // the close box
    EXPECT_FALSE(info->IsShown());
    d->OnNodeInfo();
    EXPECT_EQ(info->GetText(NODEINFO_ID_LOCAL_NUMBER), "3");
}

// Local coordinates of the 6-node triangle's mid-side nodes 2, 4 and 6.
TEST_F(AssemblyDialogs, NodeInfoLocalCoordinatesOfTheSixNodeTriangle)
{
    CQuarnoDoc tri6doc;
    ASSERT_TRUE(tri6doc.OnOpenDocument(Example("plate_tri6.gen")));
    auto d = Make<CStiffnessAssemblyDlg>(tri6doc.CreateAssemblyDialog(1));
    ASSERT_TRUE(d);
    CElemNodeInfoDlg* info = d->GetNodeInfo();
    ASSERT_NE(dynamic_cast<CElemNodeInfoTri6Dlg*>(info), nullptr);
    ASSERT_EQ(info->GetNodeCount(), 6);
    const double expected[3][2] = {{0.5, 0.0}, {0.5, 0.5}, {0.0, 0.5}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(info->GetLocalCoords(2 * k + 2).x, expected[k][0]);
        EXPECT_EQ(info->GetLocalCoords(2 * k + 2).y, expected[k][1]);
    }
    EXPECT_EQ(d->GetWalk().GetItemCount(), 36);
}

// Exercise, force vector: each node's block goes to its first row only, in
// any order; after the last drop STR_ASSEMBLY_FINISHED offers to leave, and Yes accepts.
TEST_F(AssemblyDialogs, ExerciseForceDropsThenLeaveOnYes)
{
    settings.nMode = MODE_EXERCISE;
    auto d = Make<CForceAssemblyDlg>(doc.CreateLoadAssemblyDialog(13));
    ASSERT_TRUE(d);
    d->Show();
    CAssemblyWalk& walk = d->GetWalk();
    for (int k : {3, 1, 2}) {
        const int row = walk.RowStart(k);
        d->OnLButtonDown(Centre(d->ItemRect(k)));
        ASSERT_TRUE(walk.IsDragging()) << k;
        d->OnLButtonUp(CellCentre(*d, row + 1, 1));   // the block's second row
        EXPECT_FALSE(walk.IsMarked(k));
        EXPECT_EQ(doc.loadMap(row), ASM_EMPTY);
        if (k == 2)
            prompt.Answer(IDYES);
        d->OnLButtonDown(Centre(d->ItemRect(k)));
        d->OnLButtonUp(CellCentre(*d, row, 1));
        EXPECT_TRUE(walk.IsPlaced(k)) << k;
    }
    ASSERT_FALSE(prompt.shown.empty());
    EXPECT_EQ(prompt.shown.back().text, SolverString(STR_ASSEMBLY_FINISHED));
    EXPECT_EQ(d->GetEndCode(), IDOK);
    EXPECT_EQ(doc.loadMap(25), ASM_DONE_NONZERO);
    EXPECT_EQ(doc.loadMap(20), ASM_DONE_ZERO);
}

// A grid of 50 000 equations: painting reads only the band of the rows in
// the repainted area, and a single mark in a cell far narrower than a pixel
// still shows in its pixel.
TEST(GridPaint, LargeGridsReadOnlyWhatIsShownAndKeepEveryMark)
{
    const int n = 50000, band = 50;
    CGridGeometry g{0, 0, 500, 500, n, n};
    CGridPaintStyle style;
    style.brushes = {wxNullBrush, wxBrush(*wxRED)};
    style.nBand = band;
    long long reads = 0;
    auto state = [&reads](int i, int j) {
        ++reads;
        return i == 25001 && j == 25001 ? 1 : 0;
    };
    wxBitmap bmp(500, 500);
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    PaintGridCells(dc, g, wxRect(0, 0, 500, 500), state, style);
    EXPECT_LE(reads, static_cast<long long>(n) * (2 * band - 1));
    dc.SelectObject(wxNullBitmap);
    const wxImage img = bmp.ConvertToImage();
    EXPECT_EQ(img.GetRed(250, 250), 255);
    EXPECT_EQ(img.GetGreen(250, 250), 0);
    EXPECT_EQ(img.GetGreen(251, 251), 255);

    // Ten pixels square: some thousand rows, each across its band only.
    reads = 0;
    wxMemoryDC small(bmp);
    PaintGridCells(small, g, wxRect(100, 100, 10, 10), state, style);
    EXPECT_GT(reads, 0);
    EXPECT_LE(reads, 1002LL * (2 * band - 1));
}

// Run modally as the document runs it: the ending press gives ShowModal's
// result, 1 for an accepted walk and 2 for a cancel.
TEST_F(AssemblyDialogs, ModalRunEndsWithTheWalksCode)
{
    auto d = Make<CForceAssemblyDlg>(doc.CreateLoadAssemblyDialog(13));
    EXPECT_EQ(RunModalScript(*d,
                             [&d] {
                                 for (int press = 0; press < 4; ++press)
                                     d->OnOK();
                             }),
              IDOK);

    settings.nMode = MODE_EXERCISE;
    auto c = Make<CStiffnessAssemblyDlg>(doc.CreateAssemblyDialog(2));
    EXPECT_EQ(RunModalScript(*c, [&c] { c->OnCancel(); }), IDCANCEL);
}

// Two node circles that overlap (a sliver triangle whose nodes 2 and 3 lie
// a pixel apart in the picture): the smaller local number wins.
TEST_F(AssemblyDialogs, NodeInfoOverlappingCirclesPickTheSmallerNumber)
{
    std::string text = StripProblem(true);
    auto replace = [&text](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("NPOIN= 6 NELEM= 2", "NPOIN= 3 NELEM= 1");
    replace("        1       1       1      3      4      2\n"
            "        2       1       3      5      6      4\n",
            "        1       1       1      2      3\n");
    replace("        1        0.0        0.0\n"
            "        2        0.0        1.0\n"
            "        3        1.0        0.0\n"
            "        4        1.0        1.0\n"
            "        5        2.0        0.0\n"
            "        6        2.0        1.0\n",
            "        1        0.0        0.0\n"
            "        2       10.0        0.0\n"
            "        3       10.0        0.05\n");
    replace("NODES= 4", "NODES= 3");
    replace("INT_POINTS= 4", "INT_POINTS= 1");
    replace("      NODE= 5 FX=0 FY=-5\n", "      NODE= 3 FX=0 FY=-5\n");
    CQuarnoDoc sliver;
    ASSERT_TRUE(sliver.OnOpenDocument(Problem("sliver.gen", text)));
    auto d = Make<CStiffnessAssemblyDlg>(sliver.CreateAssemblyDialog(1));
    ASSERT_TRUE(d);
    CElemNodeInfoDlg* info = d->GetNodeInfo();
    const wxPoint p2 = info->GlobalNodePoint(2), p3 = info->GlobalNodePoint(3);
    ASSERT_LE(std::abs(p2.y - p3.y), 4);
    info->OnClickGlobalView(p3);
    EXPECT_EQ(info->GetPickedNode(), 2);
    EXPECT_EQ(info->GetText(NODEINFO_ID_EQUATIONS), "3, 4");
}
