// The side-load dialog and the loaded-side chooser on real problems: the
// guided walk press by press, the exercise clicks, the numbers against the
// closed form of a load on a straight side, a side too short to hold an
// arrow interval, and the chooser's selection. With QD_SHOTS naming a
// folder, pictures of both dialogs mid-walk are written there for a person
// to look at.
#include "AppSettings.h"
#include "FemProblem.h"
#include "FormulaButton.h"
#include "ImageButton.h"
#include "LoadTracker.h"
#include "LoadedSideChoice.h"
#include "LoadedSideDlg.h"
#include "ModalRun.h"
#include "ShellFixture.h"
#include "ShotFolder.h"
#include "SideLoadDlg.h"
#include "SolverPictureIds.h"
#include "SolverPictures.h"
#include "WindowShot.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/listbox.h>
#include <wx/utils.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// A keyword problem of one element: coordinates and connectivity as given,
// supports at nodes 1 and 2, and the FACE_LOAD lines (loadedSides) as given.
std::string OneElement(int nodeCount, const std::string& element, const std::string& coordinates,
                       const std::string& loadedSides)
{
    return "QUARNODEL: Un lado cargado\n"
           "START:\n"
           "CONTROL_DATA\n"
           "   GEOMETRY: 2D\n"
           "   PROBLEM_TYPE: PLANE_STRESS\n"
           "   DIMENSIONS: NPOIN= " + std::to_string(nodeCount) + " NELEM= 1 /\n"
           "               NSETS= 1\n"
           "   POSTPROCESS_UNITS: STRESS_FORCE = NEWTONS STRESS_SURFACE = M2 /\n"
           "                      DISPLACEMENTS = M REACTIONS = NEWTONS\n"
           "END_CONTROL_DATA\n"
           "GENERAL_DATA\n"
           "  GEOMETRY: NO_INTERPOLATE    MESH = M\n" + element + coordinates +
           "  END_GEOMETRY\n"
           "  SETS\n"
           "   SET= 1 TYPE=1 NODES= " + std::to_string(nodeCount) + "\n"
           "     ELEMENT_DATA: INT_RULE=3 INT_POINTS= 1 MODEL=ELASTIC THICKNESS=0.1\n"
           "     MATERIAL_DATA: DENSI=7850 YOUNG=2.0e+11 POISS=0.3 DESCRIPTOR='Acero'\n"
           "   END_SET\n"
           "  END_SETS\n"
           "END_GENERAL_DATA\n"
           "INTERVAL_DATA: NSTEP=1\n"
           "  LOAD: NEW_LOAD\n"
           "    FACE_LOAD\n" + loadedSides +
           "    END_FACE_LOAD\n"
           "  END_LOAD\n"
           "  BOUNDARY: NEW_BOUNDARY\n"
           "       1 11  0.0  0.0\n"
           "       2 01  0.0  0.0\n"
           "  END_BOUNDARY\n"
           "END_INTERVAL_DATA\n"
           "STOP\n";
}

// Triangle 1 (0, 0), 2 (2, 0), 3 (0.5, 1.5); side (2, 3) with a uniform
// normal load sigma and tangential load tau.
std::string Triangle(double sigma, double tau, const std::string& third = "0.5        1.5")
{
    const std::string load = "GLOBAL FX=" + std::to_string(sigma) + " FY=" + std::to_string(tau);
    return OneElement(3, "        1       1       1      2      3\n",
                      "        1        0.0        0.0\n"
                      "        2        2.0        0.0\n"
                      "        3        " + third + "\n",
                      "      ELEM= 1 NODES= 2 3\n      " + load + " /\n      " + load + "\n");
}

// Six-node triangle on (0, 0), (2, 0), (0, 2), its corners 1, 3, 5; side
// (3, 4, 5) from (2, 0) to (0, 2) with the normal load growing linearly
// from sigma3 to sigma5, no tangential load.
std::string SixNodeTriangle(double sigma3, double sigma5)
{
    auto line = [](double v) { return "GLOBAL FX=" + std::to_string(v) + " FY=0"; };
    return OneElement(6, "        1       1       1      2      3      4      5      6\n",
                      "        1        0.0        0.0\n"
                      "        2        1.0        0.0\n"
                      "        3        2.0        0.0\n"
                      "        4        1.0        1.0\n"
                      "        5        0.0        2.0\n"
                      "        6        0.0        1.0\n",
                      "      ELEM= 1 NODES= 3 4 5\n      " + line(sigma3) + " /\n      " +
                          line((sigma3 + sigma5) / 2) + " /\n      " + line(sigma5) + "\n");
}

class SideLoad : public ExampleModeDocumentTest {};

bool Finite(const CPoint3D& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

// Side (2, 3) of a triangle, guided: at Gauss point 1 node 2 and its
// windows c1, Nip, JT, W, Fi, node 3 and its five; the same at Gauss point
// 2, selected in the list; the element force vector; the check mark; the
// end. Twenty-seven presses. "W" reads weight 1, "Nip" the shape function
// at xi = -1/sqrt 3 and +1/sqrt 3, "Fi" names its point.
TEST_F(SideLoad, TriangleSideTwoThreeWalksBothGaussPoints)
{
    Open("tri.gen", Triangle(3.0, 1.0));
    CSideLoadDlg dlg(&doc, doc.pProblem, 1, 1);
    dlg.Show();
    EXPECT_EQ(dlg.GetTitle().utf8_string(), "Fuerzas repartidas sobre un lado  - Elemento 1");
    EXPECT_EQ(dlg.AcceptPicture(), PIC_NEXT);
    EXPECT_EQ(dlg.CellLook(1), SIDE_CELL_OFF);
    EXPECT_EQ(dlg.CellLook(2), SIDE_CELL_RAISED);
    ASSERT_EQ(dlg.GaussList()->GetCount(), 2u);
    EXPECT_EQ(dlg.GaussList()->GetString(1).utf8_string(), "Punto de Gauss 2");

    const char* nip[2][2] = {{"0.79", "0.21"}, {"0.21", "0.79"}};  // [point][node 2, 3]
    int press = 0;
    for (int k = 1; k <= 2; ++k) {
        for (int node : {2, 3}) {
            SCOPED_TRACE("Gauss point " + std::to_string(k) + ", node " + std::to_string(node));
            prompt.shown.clear();
            dialogs.clear();
            dlg.PressAccept();
            ++press;
            EXPECT_EQ(dlg.CurrentNode(), node);
            EXPECT_EQ(dlg.CurrentGaussPoint(), k);
            EXPECT_EQ(dlg.GaussList()->GetSelection(), k - 1);
            EXPECT_EQ(dlg.CellLook(node), SIDE_CELL_CURRENT);
            EXPECT_EQ(dlg.ShapeLabel(), node == 2 ? "Func. Forma N1" : "Func. Forma N2");
            EXPECT_EQ(dlg.FiSubscript(), std::to_string(node));
            EXPECT_EQ(dlg.FiSuperscript(), "(" + std::to_string(k) + ")");
            EXPECT_EQ(dlg.WeightSubscript(), std::to_string(k));
            for (int window = 0; window < 5; ++window, ++press)
                dlg.PressAccept();
            ASSERT_EQ(prompt.shown.size(), 3u);
            EXPECT_EQ(prompt.shown[0].text, "En los problemas de elasticidad plana\nla constante c vale siempre 1");
            EXPECT_EQ(prompt.shown[1].text, "Valor en el punto de Gauss de la\nfunción de forma asociada al nodo " +
                                                std::to_string(node) + ":\nN(" + std::to_string(node) +
                                                "): " + nip[k - 1][node - 2]);
            EXPECT_EQ(prompt.shown[2].text, "Cuadratura unidimensional\nValor del peso en el punto de Gauss:\n\nW = 1");
            EXPECT_EQ(dialogs, (std::vector<std::string>{"Vector de tensiones", "Subvector de fuerzas"}));
        }
    }
    EXPECT_EQ(press, 24);
    EXPECT_EQ(dlg.CellLook(2), SIDE_CELL_DONE);
    dlg.PressAccept();  // 25
    EXPECT_EQ(dialogs.back(), "Vector de fuerzas del elemento");
    EXPECT_EQ(dlg.CurrentNode(), 0);
    dlg.PressAccept();  // 26
    EXPECT_EQ(dlg.AcceptPicture(), PIC_CHECK);
    dlg.SetReturnCode(0);
    dlg.PressAccept();  // 27
    EXPECT_EQ(dlg.GetReturnCode(), IDOK);
}

// A 4-node element pressed on its side (2, 3) of length 1 by 2000 at node 2
// and 1000 at node 3: the dialog lists both Gauss points, shows the sum of
// the points' parts in its second pane, and the parts of "Fi" at the two
// points add up to the consistent shares L(2 q2 + q3)/6 = 833.333 and
// L(q2 + 2 q3)/6 = 666.667 along -x, which the side's force vector holds.
// The local picture marks the points at xi = -1/sqrt 3 and +1/sqrt 3 and
// none at xi = 0.
TEST_F(SideLoad, QuadrilateralSidePartsAddUpToTheConsistentShares)
{
    settings.nMode = MODE_EXERCISE;
    Open("square.gen", OneElement(4, "        1       1       1      2      3      4\n",
                                  "        1        0.0        0.0\n"
                                  "        2        1.0        0.0\n"
                                  "        3        1.0        1.0\n"
                                  "        4        0.0        1.0\n",
                                  "      ELEM= 1 NODES= 2 3\n      GLOBAL FX=2000 FY=0 /\n"
                                  "      GLOBAL FX=1000 FY=0\n"));
    CSideLoadQu4Dlg dlg(&doc, doc.pProblem, 1, 1);
    ASSERT_EQ(dlg.GetGaussCount(), 2);
    ASSERT_EQ(dlg.GaussList()->GetCount(), 2u);
    auto* pane = dynamic_cast<CFormulaButton*>(dlg.FindWindow(SIDE_ID_PANE_TERM));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->nBitmapID, PIC_SIDE_LOAD_GAUSS_SUM);
    const double exact[2] = {-5000.0 / 6, -4000.0 / 6};
    for (int node : {2, 3}) {
        EXPECT_NEAR(dlg.NodeTotal(node)(1), exact[node - 2], 1e-9) << node;
        EXPECT_NEAR(dlg.NodeTotal(node)(2), 0.0, 1e-9) << node;
        dlg.ClickAt(dlg.GlobalNodePoint(node));
        ASSERT_EQ(dlg.CurrentNode(), node);
        CVector sum(2);
        for (int k : {1, 2}) {
            dlg.ChooseGaussPoint(k);
            EXPECT_EQ(dlg.FiSuperscript(), "(" + std::to_string(k) + ")");
            const CVector part = dlg.NodePart(node);
            EXPECT_LT(std::fabs(part(1)), std::fabs(exact[node - 2]));
            sum(1) += part(1);
            sum(2) += part(2);
        }
        EXPECT_NEAR(sum(1), exact[node - 2], 1e-9) << node;
        EXPECT_NEAR(sum(2), 0.0, 1e-9) << node;
    }
    EXPECT_TRUE(dlg.FindWindow(1)->IsEnabled());

    wxBitmap bitmap(dlg.GetClientSize());
    {
        wxMemoryDC dc(bitmap);
        dlg.Paint(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    const wxPoint first = dlg.SideNodePoint(2), last = dlg.SideNodePoint(3);  // xi = -1, +1
    auto at = [&](double xi) {
        const double t = (xi + 1.0) / 2.0;
        return wxPoint(static_cast<int>(std::lround(first.x + t * (last.x - first.x))),
                       static_cast<int>(std::lround(first.y + t * (last.y - first.y))));
    };
    auto black = [&](const wxPoint& p) {
        return image.GetRed(p.x, p.y) == 0 && image.GetGreen(p.x, p.y) == 0 && image.GetBlue(p.x, p.y) == 0;
    };
    for (double xi : {-1.0 / std::sqrt(3.0), 1.0 / std::sqrt(3.0)}) {
        // inside the mark: filled black over the side's cyan line
        for (int d = -3; d <= 3; ++d)
            EXPECT_TRUE(black(at(xi) + wxPoint(d, 0))) << xi << " " << d;
    }
    // the middle of the side is line, not mark
    const wxPoint middle = at(0.0);
    EXPECT_EQ(image.GetGreen(middle.x, middle.y), 255);
    EXPECT_EQ(image.GetBlue(middle.x, middle.y), 255);
}

// Uniform loads on the straight side (2, 3): each end takes half of
// L·(σ n + τ t), t the unit tangent from node 2 to node 3 and n the tangent
// turned a quarter turn anticlockwise; node 1 takes nothing. σ pushes the
// heads onto the side from outside the element; τ adds a tangential row.
TEST_F(SideLoad, TwoNodeSideGivesHalfTheResultantToEachEnd)
{
    const double sigma = 3.0, tau = -2.0;
    Open("tri.gen", Triangle(sigma, tau));
    CSideLoadDlg dlg(&doc, doc.pProblem, 1, 1);
    const double tx = -1.5, ty = 1.5, L = std::hypot(tx, ty);
    const double fx = L * (sigma * -ty / L + tau * tx / L), fy = L * (sigma * tx / L + tau * ty / L);
    for (int node : {2, 3}) {
        EXPECT_NEAR(dlg.NodeTotal(node)(1), fx / 2, 1e-12) << node;
        EXPECT_NEAR(dlg.NodeTotal(node)(2), fy / 2, 1e-12) << node;
    }
    EXPECT_EQ(dlg.NodeTotal(1)(1), 0.0);
    EXPECT_EQ(dlg.NodeTotal(1)(2), 0.0);

    // Heads on the side, shafts outside: node 1 lies on the other side of
    // the line 2 -> 3 than the shafts' far ends.
    const std::vector<CArrowRow> rows = dlg.LoadArrows();
    ASSERT_EQ(rows.size(), 2u);
    const CPoint3D p2(2, 0, 0), p3(0.5, 1.5, 0);
    auto left = [&](const CPoint3D& p) { return (p3.x - p2.x) * (p.y - p2.y) - (p3.y - p2.y) * (p.x - p2.x); };
    for (size_t i = 0; i < rows[0].shaftTo.size(); ++i) {
        EXPECT_NEAR(left(rows[0].heads[i].apex), 0.0, 1e-9);
        EXPECT_LT(left(rows[0].shaftTo[i]), 0.0);
    }
    EXPECT_GT(left(CPoint3D(0, 0, 0)), 0.0);
}

// A 6-node triangle's side (3, 4, 5) under a load growing linearly along it:
// Gauss point 1 and 2 each give a part, the parts add up to the total, and
// the totals are the closed form L/6·σ3, L/3·(σ3 + σ5), L/6·σ5 along the
// inward normal. "Nip" of the middle node reads 1 − ξ² = 0.67 at both points.
TEST_F(SideLoad, ThreeNodeSidePartsAddUpToTheClosedForm)
{
    settings.nMode = MODE_EXERCISE;
    const double s3 = 2.0, s5 = 4.0;
    Open("tri6.gen", SixNodeTriangle(s3, s5));
    CSideLoadTri6Dlg dlg(&doc, doc.pProblem, 1, 1);
    ASSERT_EQ(dlg.GetGaussCount(), 2);
    const double L = std::hypot(2.0, 2.0), nx = -1.0 / std::sqrt(2.0), ny = nx;  // inward: towards (0, 0)
    const double expected[3] = {L / 6 * s3, L / 3 * (s3 + s5), L / 6 * s5};
    for (int k = 0; k < 3; ++k) {
        const int node = 3 + k;
        EXPECT_NEAR(dlg.NodeTotal(node)(1), expected[k] * nx, 1e-12) << node;
        EXPECT_NEAR(dlg.NodeTotal(node)(2), expected[k] * ny, 1e-12) << node;
    }

    for (int node : {3, 4, 5}) {
        dlg.ClickAt(dlg.GlobalNodePoint(node));
        ASSERT_EQ(dlg.CurrentNode(), node);
        CVector sum(2);
        for (int k : {1, 2}) {
            dlg.ChooseGaussPoint(k);
            const CVector part = dlg.NodePart(node);
            sum(1) += part(1);
            sum(2) += part(2);
            EXPECT_EQ(dlg.FiSuperscript(), "(" + std::to_string(k) + ")");
        }
        EXPECT_NEAR(sum(1), dlg.NodeTotal(node)(1), 1e-12) << node;
        EXPECT_NEAR(sum(2), dlg.NodeTotal(node)(2), 1e-12) << node;
    }

    dlg.ClickAt(dlg.GlobalNodePoint(4));
    EXPECT_EQ(dlg.ShapeLabel(), "Func. Forma N3");
    EXPECT_EQ(dlg.ShapePicture(), PIC_SIDE_SHAPE_MIDDLE);
    for (int k : {1, 2}) {
        dlg.ChooseGaussPoint(k);
        prompt.shown.clear();
        wxCommandEvent press(wxEVT_BUTTON, SIDE_ID_NIP);
        dlg.ProcessWindowEvent(press);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text,
                  "Valor en el punto de Gauss de la\nfunción de forma asociada al nodo 4:\nN(4): 0.67");
    }
}

// Exercise mode: a click on a node off the side, or on its force-vector
// row, is a click beside the nodes; each click on a side node runs the
// completion check, so the click that marks the last one enables "Aceptar"
// and "Total" at once. Beside every mark of the local picture no Gauss
// point stays selected (both sides have two) and the formula buttons go
// grey.
TEST_F(SideLoad, ExerciseClicksEnableAcceptOnTheLastSideNode)
{
    settings.nMode = MODE_EXERCISE;
    Open("tri.gen", Triangle(3.0, 0.0));
    CSideLoadDlg dlg(&doc, doc.pProblem, 1, 1);
    wxWindow* accept = dlg.FindWindow(1);
    ASSERT_NE(accept, nullptr);
    EXPECT_FALSE(accept->IsEnabled());
    EXPECT_EQ(dlg.AcceptPicture(), PIC_CHECK);

    dlg.ClickAt(dlg.GlobalNodePoint(2));
    EXPECT_EQ(dlg.CurrentNode(), 2);
    dlg.ClickAt(dlg.GlobalNodePoint(1));
    EXPECT_EQ(dlg.CurrentNode(), 0);
    EXPECT_EQ(dlg.CurrentGaussPoint(), 1);
    const wxRect row1 = dlg.CellRect(1);
    dlg.ClickAt(row1.GetTopLeft() + wxPoint(2, 2));
    EXPECT_EQ(dlg.CurrentNode(), 0);
    EXPECT_FALSE(accept->IsEnabled());
    const wxRect row3 = dlg.CellRect(3);
    dlg.ClickAt(row3.GetTopLeft() + wxPoint(2, 2));
    EXPECT_EQ(dlg.CurrentNode(), 3);
    EXPECT_TRUE(accept->IsEnabled());
    EXPECT_TRUE(dlg.TotalButton()->IsEnabled());
    const wxRect triangleLocal = dlg.FindWindow(SIDEDLG_ID_LOCAL)->GetRect();
    dlg.ClickAt(triangleLocal.GetTopLeft() + wxPoint(3, 3));
    EXPECT_EQ(dlg.CurrentNode(), 0);
    EXPECT_EQ(dlg.CurrentGaussPoint(), 0);
    EXPECT_EQ(dlg.GaussList()->GetSelection(), wxNOT_FOUND);
    dlg.SetReturnCode(0);
    dlg.PressAccept();
    EXPECT_EQ(dlg.GetReturnCode(), IDOK);

    Open("tri6.gen", SixNodeTriangle(1.0, 1.0));
    CSideLoadTri6Dlg six(&doc, doc.pProblem, 1, 1);
    six.ClickAt(six.SideNodePoint(4));
    EXPECT_EQ(six.CurrentNode(), 4);
    EXPECT_TRUE(six.FindWindow(SIDE_ID_W)->IsEnabled());
    const wxRect local = six.FindWindow(SIDEDLG_ID_LOCAL)->GetRect();
    six.ClickAt(local.GetTopLeft() + wxPoint(3, 3));
    EXPECT_EQ(six.CurrentNode(), 0);
    EXPECT_EQ(six.CurrentGaussPoint(), 0);
    EXPECT_EQ(six.GaussList()->GetSelection(), wxNOT_FOUND);
    six.ClickAt(six.SideNodePoint(5));
    EXPECT_FALSE(six.FindWindow(SIDE_ID_W)->IsEnabled());
    six.ChooseGaussPoint(2);
    EXPECT_TRUE(six.FindWindow(SIDE_ID_W)->IsEnabled());
    EXPECT_EQ(six.WeightSubscript(), "2");
}

// A side a ten-millionth of the element long: every arrow row still has its
// arrows, every point is finite, the read-outs of the local picture stay
// numbers, and the pictures paint.
TEST_F(SideLoad, AVeryShortSideDrawsWithoutNaN)
{
    Open("short.gen", Triangle(-3.0, 2.0, "2.0        1.0e-7"));
    CSideLoadDlg dlg(&doc, doc.pProblem, 1, 1);
    const std::vector<CArrowRow> rows = dlg.LoadArrows();
    ASSERT_EQ(rows.size(), 2u);
    for (const CArrowRow& row : rows) {
        EXPECT_FALSE(row.IsEmpty());
        EXPECT_TRUE(Finite(row.lineFrom) && Finite(row.lineTo));
        for (const CArrowHead& h : row.heads)
            EXPECT_TRUE(Finite(h.apex) && Finite(h.left) && Finite(h.right));
    }
    dlg.MoveAt(dlg.SideNodePoint(2) + wxPoint(3, -2));
    EXPECT_EQ(dlg.ReadoutText(SIDEDLG_ID_READ_GLOBAL).find("nan"), std::string::npos);
    EXPECT_EQ(dlg.ReadoutText(SIDEDLG_ID_READ_LOCAL).find("nan"), std::string::npos);
    wxBitmap bitmap(dlg.GetClientSize());
    wxMemoryDC dc(bitmap);
    dlg.Paint(dc);
}

// The mouse over the local picture at ξ = 0 puts the global cross-hair on
// the middle of the chord.
TEST_F(SideLoad, ReadOutsFollowTheSidesCoordinate)
{
    Open("tri.gen", Triangle(3.0, 0.0));
    CSideLoadDlg dlg(&doc, doc.pProblem, 1, 1);
    const wxPoint middle = (dlg.SideNodePoint(2) + dlg.SideNodePoint(3)) / 2;
    wxMouseEvent move(wxEVT_MOTION);  // the mouse itself, not a call
    move.SetPosition(middle);
    dlg.ProcessWindowEvent(move);
    const wxPoint chordMiddle = (dlg.GlobalNodePoint(2) + dlg.GlobalNodePoint(3)) / 2;
    EXPECT_LE(std::abs(dlg.CrossGlobal().x - chordMiddle.x), 2);
    EXPECT_LE(std::abs(dlg.CrossGlobal().y - chordMiddle.y), 2);
    EXPECT_EQ(dlg.ReadoutText(SIDEDLG_ID_READ_GLOBAL), "x: 1.25  y:0.75");
    // Over node 3 (within the pixel the device point rounds to): a = 1, b = 0.
    dlg.MoveAt(dlg.GlobalNodePoint(3));
    double a = 9, b = 9;
    ASSERT_EQ(std::sscanf(dlg.ReadoutText(SIDEDLG_ID_READ_LOCAL).c_str(), "a: %lf  b:%lf", &a, &b), 2);
    EXPECT_NEAR(a, 1.0, 0.03);
    EXPECT_NEAR(b, 0.0, 0.03);
}

// ---- The loaded-side chooser ------------------------------------------------------

// Guided, with the tracker's cursor naming no pending side (side loads chosen
// directly): nothing is selected and "Aceptar" neither ends nor writes; a
// side already computed is refused with STR_SIDE_COMPUTED; a pending one ends the
// chooser with its number. A double click acts as "Aceptar".
TEST_F(SideLoad, ChooserRefusesAcceptWithNothingSelected)
{
    Open("tri.gen", Triangle(3.0, 0.0));
    CLoadTracker tracker;
    tracker.SetSidePending(1, 1);
    tracker.SetSidePending(2, 1);
    tracker.SetSidePending(1, 0);
    const int sides[4] = {1, 1, 0, 0};
    int result = -7;
    CLoadedSideDlg dlg(&tracker, sides, &result, doc.pProblem);
    ASSERT_EQ(dlg.List()->GetCount(), 2u);
    EXPECT_EQ(dlg.List()->GetString(0).utf8_string(), "Lado caregado, Nodos: 2, 3");
    EXPECT_EQ(dlg.List()->GetSelection(), wxNOT_FOUND);
    dlg.SetReturnCode(0);
    dlg.PressAccept();
    EXPECT_EQ(dlg.GetReturnCode(), 0);
    EXPECT_EQ(result, -7);
    EXPECT_TRUE(prompt.shown.empty());

    dlg.List()->SetSelection(0);
    dlg.PressAccept();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Atención: Este lado ya está calculado");
    EXPECT_EQ(dlg.GetReturnCode(), 0);

    dlg.List()->SetSelection(1);
    wxCommandEvent dclick(wxEVT_LISTBOX_DCLICK, LOADED_SIDE_ID_LIST);
    dlg.List()->GetEventHandler()->ProcessEvent(dclick);
    EXPECT_EQ(dlg.GetReturnCode(), IDOK);
    EXPECT_EQ(result, 1);

    // Once the tracker has moved on to a pending side, guided mode opens there.
    tracker.NextPending();
    CLoadedSideDlg next(&tracker, sides, &result, doc.pProblem);
    EXPECT_EQ(next.List()->GetSelection(), 1);
}

// ---- Pictures for a person to look at ----------------------------------------------

namespace {

class SideLoadShots : public SideLoad {
protected:
    void SetUp() override
    {
        SideLoad::SetUp();
        ASSERT_FALSE(ShotFolder().empty());
    }
};

// A square loaded on its right side (2, 3) and its top side (3, 4).
std::string Square()
{
    return OneElement(4, "        1       1       1      2      3      4\n",
                      "        1        0.0        0.0\n"
                      "        2        1.0        0.0\n"
                      "        3        1.0        1.0\n"
                      "        4        0.0        1.0\n",
                      "      ELEM= 1 NODES= 2 3\n      GLOBAL FX=-1 FY=0 /\n      GLOBAL FX=-1 FY=0\n"
                      "      ELEM= 1 NODES= 3 4\n      GLOBAL FX=0 FY=2 /\n      GLOBAL FX=0 FY=2\n");
}

} // namespace

// Each dialog brought to a state of its walk and captured, then hidden.
TEST_F(SideLoadShots, DialogsMidWalk)
{
    struct Shot {
        const char* name;
        int mode;
        std::function<void(const char*)> take;  // opens, walks and captures under the name
    };
    const Shot shots[] = {
        {"side-load-tri3-mid-walk", MODE_EXAMPLE,
         [&](const char* name) {
             Open("tri.gen", Triangle(3.0, 1.0));
             CSideLoadDlg dlg(&doc, doc.pProblem, 1, 1);
             for (int press = 0; press < 7; ++press)
                 dlg.PressAccept();
             dlg.MoveAt((dlg.SideNodePoint(2) + dlg.SideNodePoint(3)) / 2 + wxPoint(10, 0));
             SnapShown(dlg, name);
         }},
        {"side-load-tri6-exercise", MODE_EXERCISE,
         [&](const char* name) {
             Open("tri6.gen", SixNodeTriangle(2.0, -4.0));
             CSideLoadTri6Dlg dlg(&doc, doc.pProblem, 1, 1);
             dlg.ClickAt(dlg.GlobalNodePoint(4));
             dlg.ChooseGaussPoint(2);
             SnapShown(dlg, name);
         }},
        {"side-load-short-side", MODE_EXAMPLE,
         [&](const char* name) {
             Open("short.gen", Triangle(-3.0, 2.0, "2.0        1.0e-7"));
             CSideLoadDlg dlg(&doc, doc.pProblem, 1, 1);
             dlg.PressAccept();
             SnapShown(dlg, name);
         }},
        {"loaded-side-chooser", MODE_EXAMPLE,
         [&](const char* name) {
             Open("square.gen", Square());
             CLoadTracker tracker;
             tracker.SetSidePending(1, 0);
             tracker.SetSidePending(2, 1);
             tracker.NextPending();
             const int sides[4] = {1, 2, 0, 0};
             int result = 0;
             CLoadedSideDlg dlg(&tracker, sides, &result, doc.pProblem);
             SnapShown(dlg, name);
         }},
        {"side-load-qu4-top", MODE_EXAMPLE,
         [&](const char* name) {
             Open("square.gen", Square());
             CSideLoadQu4Dlg dlg(&doc, doc.pProblem, 1, 2);
             for (int press = 0; press < 3; ++press)
                 dlg.PressAccept();
             SnapShown(dlg, name);
         }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        settings.nMode = shot.mode;
        shot.take(shot.name);
    }
}
