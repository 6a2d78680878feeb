// The element load dialogs on real problems: the point-load and self-weight
// dialogs of a triangle and a quadrilateral, driven press by press, their
// numbers against mechanics, and the load-type chooser over a tracker.
// With QD_SHOTS naming a folder, pictures of the dialogs mid-walk are
// written there for a person to look at.
#include "AppSettings.h"
#include "FemProblem.h"
#include "ForceAssemblyDlg.h"
#include "ImageButton.h"
#include "LoadTracker.h"
#include "LoadTypeDlg.h"
#include "ModalRun.h"
#include "Pictures.h"
#include "PointLoadDlg.h"
#include "SelfWeightDlg.h"
#include "SideLoadDlg.h"
#include "ShellFixture.h"
#include "ShotFolder.h"
#include "SolverPictureIds.h"
#include "SolverPictures.h"
#include "WindowShot.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/utils.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// One triangle, nodes 1 (0, 0), 2 (2, 0), 3 (0.5, 1.5), thickness 0.1,
// density 7850, self weight and a point load (0, -5) N at node 3.
std::string TriangleProblem(const std::string& pointLoad = "      NODE= 3 FX=0 FY=-5\n")
{
    return "QUARNODEL: Un triangulo\n"
           "START:\n"
           "CONTROL_DATA\n"
           "   GEOMETRY: 2D\n"
           "   PROBLEM_TYPE: PLANE_STRESS\n"
           "   DIMENSIONS: NPOIN= 3 NELEM= 1 /\n"
           "               NSETS= 1\n"
           "   POSTPROCESS_UNITS: STRESS_FORCE = NEWTONS STRESS_SURFACE = M2 /\n"
           "                      DISPLACEMENTS = M REACTIONS = NEWTONS\n"
           "END_CONTROL_DATA\n"
           "GENERAL_DATA\n"
           "  GEOMETRY: NO_INTERPOLATE    MESH = M\n"
           "        1       1       1      2      3\n"
           "        1        0.0        0.0\n"
           "        2        2.0        0.0\n"
           "        3        0.5        1.5\n"
           "  END_GEOMETRY\n"
           "  SETS\n"
           "   SET= 1 TYPE=1 NODES= 3\n"
           "     ELEMENT_DATA: INT_RULE=3 INT_POINTS= 1 MODEL=ELASTIC THICKNESS=0.1\n"
           "     MATERIAL_DATA: DENSI=7850 YOUNG=2.0e+11 POISS=0.3 DESCRIPTOR='Acero'\n"
           "   END_SET\n"
           "  END_SETS\n"
           "END_GENERAL_DATA\n"
           "INTERVAL_DATA: NSTEP=1\n"
           "  LOAD: NEW_LOAD\n"
           "    POINT_LOAD\n" + pointLoad +
           "    END_POINT_LOAD\n"
           "    GRAVITY_LOAD\n"
           "  END_LOAD\n"
           "  BOUNDARY: NEW_BOUNDARY\n"
           "       1 11  0.0  0.0\n"
           "       2 01  0.0  0.0\n"
           "  END_BOUNDARY\n"
           "END_INTERVAL_DATA\n"
           "STOP\n";
}

class LoadDialogs : public ExampleModeDocumentTest {};

// The shown child window that a click at p (client coordinates) would land
// on, or null when it reaches the dialog itself.
wxWindow* ChildAt(wxWindow& dialog, const wxPoint& p)
{
    for (wxWindow* child : dialog.GetChildren())
        if (child->IsShown() && child->GetRect().Contains(p))
            return child;
    return nullptr;
}

// With QD_SHOTS set, the dialog shown and captured there.
void ShowAndSnap(wxWindow& dialog, const std::string& name)
{
    dialog.Show();
    SnapWindow(dialog, name.c_str());
}

// Every cell of a force-vector picture lies in the dialog's client area
// with no control over its centre.
void ExpectCellsReachable(wxWindow& dialog, int cells, const std::function<wxRect(int)>& cell)
{
    std::vector<wxRect> rects;
    for (int k = 1; k <= cells; ++k)
        rects.push_back(cell(k));  // the side-load dialog places its picture at first use
    const wxRect client(dialog.GetClientSize());
    for (int k = 1; k <= cells; ++k) {
        const wxRect& r = rects[k - 1];
        const wxPoint centre(r.x + r.width / 2, r.y + r.height / 2);
        EXPECT_GT(r.height, 0) << "cell " << k;
        EXPECT_TRUE(client.Contains(r)) << "cell " << k;
        const wxWindow* over = ChildAt(dialog, centre);
        EXPECT_EQ(over, nullptr) << "cell " << k << " under control " << (over ? over->GetId() : 0);
    }
}

} // namespace

// A triangle loaded only at node 3, guided: the node with its degrees of
// freedom 5 and 6, its values, the total window, the check mark, the end.
TEST_F(LoadDialogs, PointLoadAtTheTrianglesThirdNodeTakesFivePresses)
{
    Open("tri.gen", TriangleProblem());
    CPointLoadDlg dlg(&doc, doc.pProblem, 1);
    EXPECT_TRUE(dlg.HasNodalLoads());
    EXPECT_EQ(dlg.GetTitle().utf8_string(), "Fuerzas puntuales nodales - Elemento 1");
    EXPECT_EQ(dlg.NodeText(), "Ningún nodo seleccionado");
    EXPECT_EQ(dlg.PanePicture(), PIC_POINT_LOAD_PANE_NONE);
    EXPECT_EQ(dlg.AcceptPicture(), PIC_NEXT);

    dlg.PressAccept();
    EXPECT_EQ(dlg.NodeText(), "Nodo: 3");
    EXPECT_EQ(dlg.PanePicture(), PIC_POINT_LOAD_PANE_SYMBOLS);
    EXPECT_EQ(dlg.PaneText(0), "5");
    EXPECT_EQ(dlg.PaneText(1), "6");
    dlg.PressAccept();
    EXPECT_FALSE(dlg.IsFormulaTicked());
    EXPECT_EQ(dlg.PanePicture(), PIC_POINT_LOAD_PANE_VALUES);
    EXPECT_EQ(dlg.PaneText(0), "0.00000");
    EXPECT_EQ(dlg.PaneText(1), "-5.00000");
    EXPECT_TRUE(dialogs.empty());
    dlg.PressAccept();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Vector de fuerzas del elemento"});
    EXPECT_EQ(dlg.NodeText(), "Ningún nodo seleccionado");
    dlg.PressAccept();
    EXPECT_EQ(dlg.AcceptPicture(), PIC_CHECK);
    dlg.SetReturnCode(0);
    dlg.PressAccept();
    EXPECT_EQ(dlg.GetReturnCode(), IDOK);
}

// Arrows lie on the node's side that faces the picture's centre, from 8 to 40
// pixels off the node, one per non-zero component.
TEST_F(LoadDialogs, PointLoadArrowsFaceThePicturesCentre)
{
    Open("tri.gen", TriangleProblem());
    CPointLoadDlg dlg(&doc, doc.pProblem, 1);
    dlg.loads(2, 1) = -3.0;  // node 2 is right of the centre
    dlg.loads(2, 2) = 0.0;
    const wxPoint c = dlg.GlobalNodePoint(2);
    auto shafts = dlg.ArrowShafts(2);
    ASSERT_EQ(shafts.size(), 1u);
    EXPECT_EQ(shafts[0].first, wxPoint(c.x - 8, c.y));
    EXPECT_EQ(shafts[0].second, wxPoint(c.x - 40, c.y));  // head at the far end, pointing left
    // Node 3 is at the top: a downward load hangs below it, head down.
    const wxPoint t = dlg.GlobalNodePoint(3);
    shafts = dlg.ArrowShafts(3);
    ASSERT_EQ(shafts.size(), 1u);
    EXPECT_EQ(shafts[0].first, wxPoint(t.x, t.y + 8));
    EXPECT_EQ(shafts[0].second, wxPoint(t.x, t.y + 40));
    EXPECT_TRUE(dlg.ArrowShafts(1).empty());
}

// Exercise mode: clicks on the nodes mark them; a miss clears the
// selection; "Aceptar" and "Total" only once all three are marked.
TEST_F(LoadDialogs, PointLoadExerciseClicksMarkTheNodes)
{
    settings.nMode = MODE_EXERCISE;
    Open("tri.gen", TriangleProblem());
    CPointLoadDlg dlg(&doc, doc.pProblem, 1);
    EXPECT_EQ(dlg.AcceptPicture(), PIC_CHECK);
    for (int k : {1, 2}) {
        dlg.ClickAt(dlg.GlobalNodePoint(k) + wxPoint(3, -3));
        EXPECT_EQ(dlg.Walk().GetCurrent(), k);
    }
    dlg.ClickAt(dlg.GlobalNodePoint(1) + wxPoint(30, -30));
    EXPECT_EQ(dlg.Walk().GetCurrent(), 0);
    EXPECT_FALSE(dlg.TotalButton()->IsEnabled());
    dlg.ClickAt(dlg.LocalNodePoint(3));
    EXPECT_EQ(dlg.NodeText(), "Nodo: 3");
    EXPECT_TRUE(dlg.TotalButton()->IsEnabled());
    dlg.SetReturnCode(0);
    dlg.PressAccept();
    EXPECT_EQ(dlg.GetReturnCode(), IDOK);
}

// The triangle's read-outs: over node 2 of the element the reference point
// is (1, 0), over the reference node 3 the element's node 3 (within the
// pixel's width).
TEST_F(LoadDialogs, TriangleReadoutsMapTheElementOntoTheReference)
{
    Open("tri.gen", TriangleProblem());
    CPointLoadDlg dlg(&doc, doc.pProblem, 1);
    auto read = [&](int id, const char* format) {
        double u = -9, v = -9;
        EXPECT_EQ(std::sscanf(dlg.ReadoutText(id).c_str(), format, &u, &v), 2) << dlg.ReadoutText(id);
        return std::make_pair(u, v);
    };
    dlg.MoveAt(dlg.GlobalNodePoint(2));
    auto ab = read(LOADDLG_ID_READ_LOCAL, "a: %lf  b:%lf");
    EXPECT_NEAR(ab.first, 1.0, 0.02);
    EXPECT_NEAR(ab.second, 0.0, 0.02);
    auto xy = read(LOADDLG_ID_READ_GLOBAL, "x: %lf  y:%lf");
    EXPECT_NEAR(xy.first, 2.0, 0.02);
    EXPECT_NEAR(xy.second, 0.0, 0.02);
    dlg.MoveAt(dlg.LocalNodePoint(3));
    xy = read(LOADDLG_ID_READ_GLOBAL, "x: %lf  y:%lf");
    EXPECT_NEAR(xy.first, 0.5, 0.02);
    EXPECT_NEAR(xy.second, 1.5, 0.02);
    // Off the element the read-out goes on outside 0..1.
    dlg.MoveAt(dlg.GlobalNodePoint(2) + wxPoint(0, -5));
    ab = read(LOADDLG_ID_READ_LOCAL, "a: %lf  b:%lf");
    EXPECT_LT(1.0 - ab.first - ab.second, 0.0);
}

// The 3-node triangle's self weight: fi = (0, −ρ t A / 3) at every node, and
// the one Gauss point's part is the whole.
TEST_F(LoadDialogs, TriangleSelfWeightIsAThirdOfTheWeightAtEachNode)
{
    Open("tri.gen", TriangleProblem());
    CSelfWeightDlg dlg(&doc, doc.pProblem, 1);
    EXPECT_EQ(dlg.GetTitle().utf8_string(), "Fuerzas de peso propio - Elemento 1");
    const double area = 0.5 * std::fabs(2.0 * 1.5 - 0.0 * 0.5);
    const double expected = -7850.0 * 0.1 * area / 3.0;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_DOUBLE_EQ(dlg.NodeTotal(k)(1), 0.0);
        EXPECT_NEAR(dlg.NodeTotal(k)(2), expected, 1e-9 * std::fabs(expected));
        EXPECT_NEAR(dlg.NodeAtGaussPoint(k, 1)(2), dlg.NodeTotal(k)(2), 1e-12);
    }
    EXPECT_EQ(dlg.GaussList()->GetCount(), 1u);
    EXPECT_EQ(dlg.GaussList()->GetString(0).utf8_string(), "Punto de Gauss 1");
    EXPECT_DOUBLE_EQ(dlg.Density(), 7850.0);
    EXPECT_DOUBLE_EQ(dlg.Thickness(), 0.1);
}

// A 1 x 1 square of the strip: each node carries a quarter of the weight,
// and the four Gauss points' parts add up to it.
TEST_F(LoadDialogs, QuadrilateralSelfWeightPartsSumToTheNodesShare)
{
    Open("strip.gen", StripProblem(true));
    CSelfWeightDlg dlg(&doc, doc.pProblem, 2);
    const double quarter = -7850.0 * 0.1 * 1.0 / 4.0;
    for (int k = 1; k <= 4; ++k) {
        double sum = 0.0;
        for (int g = 1; g <= 4; ++g)
            sum += dlg.NodeAtGaussPoint(k, g)(2);
        EXPECT_NEAR(dlg.NodeTotal(k)(2), quarter, 1e-9);
        EXPECT_NEAR(sum, quarter, 1e-9);
    }
    // The list: entry k - 1 is Gauss point k, labelled with its pair.
    ASSERT_EQ(dlg.GaussList()->GetCount(), 4u);
    EXPECT_EQ(dlg.GaussList()->GetString(2).utf8_string(), "Punto de Gauss 2, 2");
    int i, j;
    dlg.GaussPair(3, i, j);
    EXPECT_EQ(i * 10 + j, 22);
}

// Guided self weight on a triangle: per node the selection then Nip, ro, c,
// J, W and Fi windows; "Fi" carries the node as subscript.
TEST_F(LoadDialogs, SelfWeightGuidedWalkOpensTheFormulaWindowsInOrder)
{
    Open("tri.gen", TriangleProblem());
    CSelfWeightDlg dlg(&doc, doc.pProblem, 1);
    EXPECT_FALSE(dlg.GaussList()->IsEnabled());
    dlg.PressAccept();
    EXPECT_EQ(dlg.ShapeLabel(), "Func. Forma N1");
    EXPECT_EQ(dlg.FiSubscript(), "1");
    EXPECT_EQ(dlg.FiSuperscript(), "");
    EXPECT_EQ(dlg.CellPicture(1), PIC_SELF_WEIGHT_VECTOR_3_CURRENT);
    EXPECT_EQ(dlg.CellPicture(2), PIC_SELF_WEIGHT_VECTOR_3_RAISED);
    for (int press = 0; press < 6; ++press)
        dlg.PressAccept();
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Funciones de forma", "Constantes fuerzas equivalentes peso propio",
                                                 "Vector c", "Determinante del jacobiano",
                                                 "Peso punto de Gauss", "Subvector de fuerzas"}));
    dlg.PressAccept();
    EXPECT_EQ(dlg.ShapeLabel(), "Func. Forma N2");
    EXPECT_EQ(dlg.CellPicture(1), PIC_SELF_WEIGHT_VECTOR_3_DONE);
}

// Exercise: a click on the vector's second cell makes node 2 current; a
// click on empty picture space clears it and node 2 stays marked.
TEST_F(LoadDialogs, SelfWeightExerciseClicksKeepTheMarks)
{
    settings.nMode = MODE_EXERCISE;
    Open("strip.gen", StripProblem(true));
    CSelfWeightDlg dlg(&doc, doc.pProblem, 2);
    const wxRect cell = dlg.CellRect(2);
    dlg.ClickAt(wxPoint(cell.x + 2, cell.y + cell.height / 2));
    EXPECT_EQ(dlg.Walk().GetCurrent(), 2);
    EXPECT_EQ(dlg.ShapePicture(), PIC_SHAPE_QU4_N2);
    const wxRect global = dlg.FindWindow(LOADDLG_ID_GLOBAL)->GetRect();
    dlg.ClickAt(wxPoint(global.x + 1, global.y + 1));
    EXPECT_EQ(dlg.Walk().GetCurrent(), 0);
    EXPECT_EQ(dlg.ShapeLabel(), "");
    EXPECT_EQ(dlg.ShapePicture(), PIC_SHAPE_QUAD_NONE);
    EXPECT_EQ(dlg.CellPicture(2), PIC_SELF_WEIGHT_VECTOR_4_DONE);
    EXPECT_EQ(dlg.CellPicture(1), PIC_SELF_WEIGHT_VECTOR_4_RAISED);
    // "Punto de Gauss 2, 2" is point 3 of the rule: "Fi" shows "22", both
    // weights index 2.
    dlg.ChooseGaussPoint(3);
    EXPECT_EQ(dlg.Walk().GetGaussPoint(), 3);
    dlg.ClickAt(dlg.GlobalNodePoint(1));
    EXPECT_EQ(dlg.FiSuperscript(), "22");
    EXPECT_EQ(dlg.FiSubscript(), "1");
    EXPECT_EQ(dlg.WeightSubscript(false), "2");
    EXPECT_EQ(dlg.WeightSubscript(true), "2");
}

// Guided cancel asks STR_CANCEL_QUESTION: "No" keeps the dialog, "Sí" ends it with
// IDCANCEL; in exercise mode it ends at once.
TEST_F(LoadDialogs, GuidedCancelAsksFirst)
{
    Open("tri.gen", TriangleProblem());
    CSelfWeightDlg dlg(&doc, doc.pProblem, 1);
    dlg.SetReturnCode(0);
    prompt.Answer(IDNO);
    dlg.PressCancel();
    EXPECT_EQ(dlg.GetReturnCode(), 0);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Está seguro de que quiere anular el cálculo ?");
    prompt.Answer(IDYES);
    dlg.PressCancel();
    EXPECT_EQ(dlg.GetReturnCode(), IDCANCEL);

    settings.nMode = MODE_EXERCISE;
    CPointLoadDlg exercise(&doc, doc.pProblem, 1);
    prompt.shown.clear();
    exercise.PressEnter(STEP_ID_CANCEL);
    EXPECT_EQ(exercise.GetReturnCode(), IDCANCEL);
    EXPECT_TRUE(prompt.shown.empty());
}

// "Auto" in guided mode before any step: every cell greyed, "Total" and
// "Aceptar" enabled; the next press shows the check mark, the one after
// closes.
TEST_F(LoadDialogs, SelfWeightAutoFinishesTheWalk)
{
    Open("strip.gen", StripProblem(true));
    CSelfWeightDlg dlg(&doc, doc.pProblem, 1);
    dlg.PressAuto();
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(dlg.CellPicture(k), PIC_SELF_WEIGHT_VECTOR_4_DONE);
    EXPECT_TRUE(dlg.TotalButton()->IsEnabled());
    dlg.PressAccept();
    EXPECT_EQ(dlg.AcceptPicture(), PIC_CHECK);
    dlg.SetReturnCode(0);
    dlg.PressAccept();
    EXPECT_EQ(dlg.GetReturnCode(), IDOK);
}

// The chooser with self weight only, in exercise mode; then "Auto".
TEST_F(LoadDialogs, LoadTypeChooserShowsThePendingKinds)
{
    settings.nMode = MODE_EXERCISE;
    CLoadTracker tracker;
    tracker.SetKindPending(2, 1);
    CLoadTypeDlg dlg(&tracker);
    EXPECT_EQ(dlg.GetTitle().utf8_string(), "Fuerzas nodales equivalentes");
    EXPECT_FALSE(dlg.KindButton(1)->IsEnabled());
    EXPECT_TRUE(dlg.KindButton(2)->IsEnabled());
    EXPECT_FALSE(dlg.KindButton(3)->IsEnabled());
    EXPECT_FALSE(dlg.AssembleButton()->IsEnabled());
    EXPECT_TRUE(dlg.AutoButton()->IsEnabled());
    dlg.PressEnter(5);  // Enter on "Auto" does nothing
    EXPECT_TRUE(tracker.IsKindPending(2));
    dlg.PressAuto();
    EXPECT_FALSE(tracker.IsKindPending(2));
    EXPECT_TRUE(dlg.AssembleButton()->IsEnabled());
    EXPECT_FALSE(dlg.KindButton(2)->IsEnabled());
    dlg.PressAssemble();
    EXPECT_EQ(dlg.GetReturnCode(), 111);
}

TEST_F(LoadDialogs, GuidedChooserLeadsToTheFirstPendingKind)
{
    CLoadTracker tracker;
    tracker.SetKindPending(1, 1);
    tracker.SetKindPending(2, 1);
    CLoadTypeDlg dlg(&tracker);
    EXPECT_EQ(dlg.AssembleButton()->GetLabel().utf8_string(), "Aceptar");
    EXPECT_EQ(dlg.AssembleButton()->nBitmapID, PIC_NEXT);
    dlg.PressAssemble();
    EXPECT_EQ(dlg.GetReturnCode(), 193);
    dlg.PressEnter(194);
    EXPECT_EQ(dlg.GetReturnCode(), 194);
    dlg.PressEnter(2);
    EXPECT_EQ(dlg.GetReturnCode(), IDCANCEL);
}

// ---- Pictures for a person to look at ------------------------------------------------

namespace {

class LoadShots : public LoadDialogs {
protected:
    void SetUp() override
    {
        LoadDialogs::SetUp();
        ASSERT_FALSE(ShotFolder().empty());
    }
};

} // namespace

// Each dialog brought to a state of its walk and captured; it is hidden
// before the next one shows, so that none covers another.
TEST_F(LoadShots, DialogsMidWalk)
{
    struct Shot {
        const char* name;
        int mode;
        std::function<void(const char*)> take;  // opens, walks and captures under the name
    };
    const Shot shots[] = {
        {"point-load-tri3-symbols", MODE_EXAMPLE,
         [&](const char* name) {
             Open("tri.gen", TriangleProblem());
             CPointLoadDlg dlg(&doc, doc.pProblem, 1);
             dlg.PressAccept();
             SnapShown(dlg, name);
         }},
        {"point-load-tri3-values", MODE_EXAMPLE,
         [&](const char* name) {
             Open("tri.gen", TriangleProblem());
             CPointLoadDlg dlg(&doc, doc.pProblem, 1);
             dlg.PressAccept();
             dlg.PressAccept();
             dlg.MoveAt(dlg.GlobalNodePoint(2) + wxPoint(-20, -10));
             SnapShown(dlg, name);
         }},
        {"point-load-qu4-exercise", MODE_EXERCISE,
         [&](const char* name) {
             Open("strip.gen", StripProblem(true));
             CPointLoadDlg dlg(&doc, doc.pProblem, 2);
             dlg.ClickAt(dlg.GlobalNodePoint(2));
             dlg.ClickAt(dlg.GlobalNodePoint(1));
             SnapShown(dlg, name);
         }},
        {"self-weight-tri3", MODE_EXAMPLE,
         [&](const char* name) {
             Open("tri.gen", TriangleProblem());
             CSelfWeightDlg dlg(&doc, doc.pProblem, 1);
             for (int k = 0; k < 9; ++k)
                 dlg.PressAccept();
             dlg.MoveAt(dlg.FindWindow(LOADDLG_ID_LOCAL)->GetRect().GetPosition() + wxPoint(50, 90));
             SnapShown(dlg, name);
         }},
        {"self-weight-qu4", MODE_EXAMPLE,
         [&](const char* name) {
             Open("strip.gen", StripProblem(true));
             CSelfWeightDlg dlg(&doc, doc.pProblem, 2);
             for (int k = 0; k < 17; ++k)
                 dlg.PressAccept();
             SnapShown(dlg, name);
         }},
        {"load-type-guided", MODE_EXAMPLE,
         [&](const char* name) {
             CLoadTracker tracker;
             tracker.SetKindPending(1, 1);
             tracker.SetKindPending(2, 1);
             CLoadTypeDlg dlg(&tracker);
             SnapShown(dlg, name);
         }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        settings.nMode = shot.mode;
        shot.take(shot.name);
    }
}

// Every element type, on the shipped plates: the self-weight vector of
// element 1 adds up to its weight −ρ t A (straight sides: A from the
// corners), and the guided point-load walk runs to its end. The self-weight
// walk, every formula window opened on the way, runs for a triangle and a
// quadrilateral with more than one Gauss point (presses 0: not walked).
TEST_F(LoadDialogs, EveryElementTypeWalksToTheEndAndWeighsItsArea)
{
    struct Case {
        const char* file;
        std::vector<int> corners;
        int presses;  // self weight: per Gauss point and node, the selection and its windows; then 3
    };
    const Case cases[] = {
        {"plate_tri3.gen", {1, 2, 3}, 0},
        {"plate_tri6.gen", {1, 3, 5}, 3 * 6 * 7 + 3},
        {"plate_qu4.gen", {1, 2, 3, 4}, 4 * 4 * 8 + 3},
        {"plate_qu8.gen", {1, 3, 5, 7}, 0},
        {"plate_qu9.gen", {1, 3, 5, 7}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(doc.OnOpenDocument(Example(c.file))) << app->strReadMessage.GetText();
        std::unique_ptr<wxDialog> made(doc.CreateSelfWeightDialog(1));
        auto* dlg = dynamic_cast<CSelfWeightDlg*>(made.get());
        ASSERT_NE(dlg, nullptr);
        double area = 0.0;
        for (size_t k = 0; k < c.corners.size(); ++k) {
            const int a = doc.pProblem->connectivity(1, c.corners[k]);
            const int b = doc.pProblem->connectivity(1, c.corners[(k + 1) % c.corners.size()]);
            area += doc.coordsCopy(a, 1) * doc.coordsCopy(b, 2) - doc.coordsCopy(b, 1) * doc.coordsCopy(a, 2);
        }
        area = std::fabs(area) / 2.0;
        double fy = 0.0;
        for (int k = 1; k <= dlg->GetNodeCount(); ++k)
            fy += dlg->NodeTotal(k)(2);
        const double weight = -dlg->Density() * dlg->Thickness() * area;
        EXPECT_NEAR(fy, weight, 1e-9 * std::fabs(weight));

        int presses = 0;
        if (c.presses > 0) {
            dialogs.clear();
            dlg->SetReturnCode(0);
            while (dlg->GetReturnCode() == 0 && presses < 1000) {
                dlg->PressAccept();
                ++presses;
            }
            EXPECT_EQ(presses, c.presses);
            EXPECT_EQ(dlg->GetReturnCode(), IDOK);
            EXPECT_EQ(dialogs.back(), "Vector de fuerzas del elemento");
        }

        std::unique_ptr<wxDialog> point(doc.CreatePointLoadDialog(1));
        auto* pl = dynamic_cast<CPointLoadDlg*>(point.get());
        ASSERT_NE(pl, nullptr);
        pl->SetReturnCode(0);
        presses = 0;
        while (pl->GetReturnCode() == 0 && presses < 100) {
            pl->PressAccept();
            ++presses;
        }
        EXPECT_EQ(pl->GetReturnCode(), IDOK);
    }
}

// The 8- and 9-node plates' element 7 carries a side load: in exercise mode
// every force-vector cell of the self-weight, side-load and force assembly
// dialogs stands clear of the Gauss-point list and inside the dialog, and a
// click on it reaches its node.
TEST_F(LoadDialogs, EveryForceVectorCellTakesAClick)
{
    settings.nMode = MODE_EXERCISE;
    for (const char* file : {"plate_qu8.gen", "plate_qu9.gen"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(doc.OnOpenDocument(Example(file))) << app->strReadMessage.GetText();
        const int element = 7;
        std::unique_ptr<wxDialog> made(doc.CreateSelfWeightDialog(element));
        auto* weight = dynamic_cast<CSelfWeightDlg*>(made.get());
        ASSERT_NE(weight, nullptr);
        const int n = weight->GetNodeCount();
        ASSERT_GE(n, 8);
        SCOPED_TRACE("self weight");
        ExpectCellsReachable(*weight, n, [weight](int k) { return weight->CellRect(k); });
        for (int k : {1, 2, n}) {
            const wxRect r = weight->CellRect(k);
            weight->ClickAt(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
            EXPECT_EQ(weight->Walk().GetCurrent(), k);
        }
        ShowAndSnap(*weight, std::string("149-self-weight-") + file);

        std::unique_ptr<wxDialog> sideMade(doc.CreateSideLoadDialog(element, 1));
        auto* side = dynamic_cast<CSideLoadDlg*>(sideMade.get());
        ASSERT_NE(side, nullptr);
        SCOPED_TRACE("side load");
        ExpectCellsReachable(*side, n, [side](int k) { return side->CellRect(k); });
        int onSide = 0;
        for (int k = 1; k <= n; ++k) {
            if (side->CellLook(k) == SIDE_CELL_OFF)
                continue;
            ++onSide;
            const wxRect r = side->CellRect(k);
            side->ClickAt(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
            EXPECT_EQ(side->CurrentNode(), k);
        }
        EXPECT_EQ(onSide, 3);
        ShowAndSnap(*side, std::string("146-side-load-") + file);

        std::unique_ptr<wxDialog> asmMade(doc.CreateLoadAssemblyDialog(element));
        auto* assembly = dynamic_cast<CForceAssemblyDlg*>(asmMade.get());
        ASSERT_NE(assembly, nullptr);
        SCOPED_TRACE("force assembly");
        // The drag takes the mouse, which a window must be shown to take.
        assembly->Show();
        ExpectCellsReachable(*assembly, n, [assembly](int k) { return assembly->ItemRect(k); });
        for (int k : {1, 2}) {
            const wxRect r = assembly->ItemRect(k);
            assembly->OnLButtonDown(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
            EXPECT_TRUE(assembly->GetWalk().IsDragging()) << k;
            EXPECT_TRUE(assembly->GetWalk().IsMarked(k)) << k;
            assembly->OnLButtonUp(wxPoint(-1, -1));
        }
        ShowAndSnap(*assembly, std::string("164-force-assembly-") + file);
    }
}

// The force-vector pictures of each element type, in their four looks
// (raised, greyed, sunken, off the side), share one size that splits into
// one whole-pixel cell per node.
TEST_F(LoadDialogs, ForceVectorPicturesShareTheirTypesSize)
{
    struct Case {
        int nodes;
        wxSize size;
        std::vector<int> pictures;
    };
    const Case cases[] = {
        {3,
         {150, 150},
         {PIC_SELF_WEIGHT_VECTOR_3_RAISED, PIC_SELF_WEIGHT_VECTOR_3_DONE, PIC_SELF_WEIGHT_VECTOR_3_CURRENT,
          PIC_SIDE_LOAD_VECTOR_3_OFF}},
        {6,
         {150, 150},
         {PIC_SELF_WEIGHT_VECTOR_6_RAISED, PIC_SELF_WEIGHT_VECTOR_6_DONE, PIC_SELF_WEIGHT_VECTOR_6_CURRENT,
          PIC_SIDE_LOAD_VECTOR_6_OFF}},
        {4,
         {148, 148},
         {PIC_SELF_WEIGHT_VECTOR_4_RAISED, PIC_SELF_WEIGHT_VECTOR_4_DONE, PIC_SELF_WEIGHT_VECTOR_4_CURRENT,
          PIC_SIDE_LOAD_VECTOR_4_OFF}},
        {8,
         {138, 144},
         {PIC_SELF_WEIGHT_VECTOR_8_RAISED, PIC_SELF_WEIGHT_VECTOR_8_DONE, PIC_SELF_WEIGHT_VECTOR_8_CURRENT,
          PIC_SIDE_LOAD_VECTOR_8_OFF}},
        {9,
         {138, 144},
         {PIC_SELF_WEIGHT_VECTOR_9_RAISED, PIC_SELF_WEIGHT_VECTOR_9_DONE, PIC_SELF_WEIGHT_VECTOR_9_CURRENT,
          PIC_SIDE_LOAD_VECTOR_9_OFF}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.size.y % c.nodes, 0) << c.nodes;
        for (int id : c.pictures)
            EXPECT_EQ(LoadPicture(id).GetSize(), c.size) << id;
    }
}
