// The strain and stress vector dialogs in their windows: the class the
// document makes per element type, the guided walk's detail windows, the
// combo boxes, clicks on the pictures' marks and the mouse read-outs. The
// walk itself and the numbers are tested without a window (solver_steps).
// With QD_SHOTS set to a folder, the dialogs are also captured there.
#include "AppSettings.h"
#include "CalcFlow.h"
#include "ShotFolder.h"
#include "ElementTypes.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "ImageButton.h"
#include "ModalRun.h"
#include "ResultVectorDlg.h"
#include "ShellFixture.h"
#include "SolverPictureIds.h"
#include "TextFile.h"

#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/app.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

class ResultVectorDlgTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        settings.nMode = MODE_EXAMPLE;
        SetAppSettings(&settings);
        prompt.SetTable(&SolverString);
        // Detail windows and messages are answered at once; their titles kept.
        SetModalResponder([this](wxDialog& d) {
            windows.push_back(std::string(d.GetTitle().utf8_str()));
            return 1;
        });
    }
    void TearDown() override
    {
        SetAppSettings(nullptr);
        ShellTest::TearDown();
    }

    CFemProblem* Open(const std::string& path)
    {
        EXPECT_TRUE(doc.OnOpenDocument(path));
        windows.clear();
        return doc.pProblem;
    }

    std::unique_ptr<CResultVectorDlg> Make(bool stress, int element)
    {
        wxDialog* d = stress ? doc.CreateStressDialog(element) : doc.CreateStrainDialog(element);
        auto* r = dynamic_cast<CResultVectorDlg*>(d);
        EXPECT_NE(r, nullptr);
        if (!r)
            delete d;
        return std::unique_ptr<CResultVectorDlg>(r);
    }

    // The dialog's own pixels, shown and painted, into QD_SHOTS/name.png.
    static void Snap(wxDialog& d, const char* name)
    {
        const char* dir = std::getenv("QD_SHOTS");
        if (!dir)
            return;
        d.Show();
        d.Refresh();
        for (int k = 0; k < 20; ++k) {
            wxYield();
            wxMilliSleep(20);
        }
        const wxSize size = d.GetClientSize();
        wxBitmap shot(size.x, size.y, 24);
        {
            wxClientDC from(&d);
            wxMemoryDC to(shot);
            to.Blit(0, 0, size.x, size.y, &from, 0, 0);
        }
        shot.SaveFile(wxString(dir) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
        d.Hide();
    }

    CAppSettings settings;
    CQuarnoDoc doc;
    std::vector<std::string> windows;
};

} // namespace

// Each bundled plate's element type gets its own class, titled with the
// element's number; a code the factory does not know gets the 4-node
// quadrilateral's.
TEST_F(ResultVectorDlgTest, EachElementTypeGetsItsOwnClass)
{
    struct Case { const char* example; int type; int entries; };
    const Case cases[] = {{"plate_tri3.gen", ELEM_TRI3, 1}, {"plate_tri6.gen", ELEM_TRI6, 3},
                          {"plate_qu4.gen", ELEM_QU4, 4}, {"plate_qu8.gen", ELEM_QU8, 9},
                          {"plate_qu9.gen", ELEM_QU9, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        CFemProblem* p = Open(Example(c.example));
        ASSERT_NE(p, nullptr);
        auto strain = Make(false, 2);
        auto stress = Make(true, 2);
        ASSERT_TRUE(strain && stress);
        EXPECT_EQ(strain->Type().nType, c.type);
        EXPECT_EQ(stress->Type().nType, c.type);
        EXPECT_EQ(strain->GetTitle().utf8_string(), "Cálculo de deformaciones - Elemento 2");
        EXPECT_EQ(stress->GetTitle().utf8_string(), "Cálculo de tensiones - Elemento 2");
        EXPECT_EQ(static_cast<int>(strain->GaussCombo()->GetCount()), c.entries);
        EXPECT_EQ(static_cast<int>(strain->NodeCombo()->GetCount()), p->elements[1]->nNodes);
        EXPECT_EQ(strain->NodeCombo()->GetString(p->elements[1]->nNodes - 1).utf8_string(),
                  "Nodo " + std::to_string(p->elements[1]->nNodes));
        // Guided: the combos are the walk's, the formula buttons are live.
        EXPECT_FALSE(strain->GaussCombo()->IsEnabled());
        EXPECT_TRUE(strain->Button(RESULT_ID_E)->IsEnabled());
        EXPECT_TRUE(stress->Button(RESULT_ID_D)->IsEnabled());
        if (c.type == ELEM_QU4) {
            p->elements[1]->nType = 4711;
            EXPECT_EQ(Make(true, 2)->Type().nType, ELEM_QU4);
        }
    }
}

// Guided 3-node triangle: hint 3 and the B window first, then a and
// epsilon; the fourth press makes node 2 current; press 12 ends the walk
// with the tick on "Aceptar", press 13 ends with IDOK. The stress dialog
// opens D first and takes 16 presses.
TEST_F(ResultVectorDlgTest, GuidedTriangleOpensTheWindowsOfEachPair)
{
    ASSERT_NE(Open(Example("plate_tri3.gen")), nullptr);
    for (bool stress : {false, true}) {
        auto d = Make(stress, 1);
        ASSERT_TRUE(d);
        windows.clear();
        const int per = stress ? 5 : 4;
        for (int press = 1; press <= 3 * per; ++press) {
            d->OnAccept();
            if (press == per) {
                EXPECT_EQ(d->GetCurrentNode(), 2);
            }
        }
        const std::vector<std::string> pair = stress
            ? std::vector<std::string>{"Matriz constitutiva", "Matriz de deformaciones", "Desplazamientos - Nodo %",
                                       "Vector de tensiones"}
            : std::vector<std::string>{"Matriz de deformaciones", "Desplazamientos - Nodo %",
                                       "Vector de deformaciones"};
        // Message 2003 in its box, captioned with the program's name.
        std::vector<std::string> expected = {wxTheApp->GetAppDisplayName().utf8_string()};
        for (int node = 1; node <= 3; ++node)
            for (std::string w : pair) {
                const size_t mark = w.find('%');
                if (mark != std::string::npos)
                    w.replace(mark, 1, std::to_string(node));
                expected.push_back(w);
            }
        EXPECT_EQ(windows, expected);
        EXPECT_EQ(d->Button(1)->nBitmapID, PIC_CHECK);
        EXPECT_FALSE(d->Button(5)->IsEnabled());  // every pair visited
        d->SetReturnCode(0);
        d->OnAccept();
        EXPECT_EQ(d->GetReturnCode(), IDOK);
    }
}

// Exercise, 4-node quadrilateral: the Gauss combo lists the pairs, the third
// entry is pair (2, 2), shown on "E" as 22; "Aceptar" stays off until all
// 16 pairs were current; "Auto" ends at once with IDOK.
TEST_F(ResultVectorDlgTest, ExerciseCombosChooseThePairs)
{
    settings.nMode = MODE_EXERCISE;
    ASSERT_NE(Open(Example("plate_qu4.gen")), nullptr);
    auto d = Make(false, 1);
    ASSERT_TRUE(d);
    wxChoice* gauss = d->GaussCombo();
    ASSERT_EQ(gauss->GetCount(), 4u);
    EXPECT_EQ(gauss->GetString(0), "Punto de Gauss 1, 1");
    EXPECT_EQ(gauss->GetString(1), "Punto de Gauss 2, 1");
    EXPECT_EQ(gauss->GetString(2), "Punto de Gauss 2, 2");
    EXPECT_EQ(gauss->GetString(3), "Punto de Gauss 1, 2");
    EXPECT_TRUE(gauss->IsEnabled());
    EXPECT_FALSE(d->Button(1)->IsEnabled());
    d->OnGaussPointChange(2);
    int i = 0, j = 0;
    d->GetGaussPair(i, j);
    EXPECT_EQ(std::make_pair(i, j), std::make_pair(2, 2));
    EXPECT_EQ(d->GetGaussPoint(), 3);
    EXPECT_EQ(d->ButtonLabel(RESULT_ID_E, false).GetText(), "22");
    EXPECT_EQ(d->ButtonLabel(RESULT_ID_E, true).GetText(), "");
    EXPECT_EQ(d->ButtonLabel(RESULT_ID_BI, true).GetText(), "i");
    d->OpenFormula(RESULT_ID_E);
    EXPECT_EQ(windows.back(), "Vector de deformaciones");
    for (int node = 0; node < 4; ++node)
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(d->Button(1)->IsEnabled(), d->Walk().AllMarked());
            d->OnNodeChange(node);
            d->OnGaussPointChange(k);
            EXPECT_EQ(d->NodeCombo()->GetSelection(), node);
            EXPECT_TRUE(d->Walk().IsMarkedAt(node + 1, k + 1));
        }
    EXPECT_TRUE(d->Walk().AllMarked());
    EXPECT_TRUE(d->Button(1)->IsEnabled());
    EXPECT_FALSE(d->Button(5)->IsEnabled());
    d->SetReturnCode(0);
    d->OnAccept();
    EXPECT_EQ(d->GetReturnCode(), IDOK);

    auto again = Make(false, 1);
    again->OnAuto();
    EXPECT_EQ(again->GetReturnCode(), IDOK);
}

// A 6-node triangle with a bent side: the marks of the world picture stand
// at the straight triangle's points, and a click on mark k (inside its
// square, right and bottom edges outside) selects Gauss point k, in both
// pictures.
TEST_F(ResultVectorDlgTest, ClickOnASixNodeTrianglesMarkSelectsItsPoint)
{
    settings.nMode = MODE_EXERCISE;
    // Element 1 of the plate: corners 1, 11, 13; mid-side node 6 moved off
    // the side from (0.25, 0) to (0.25, -0.1).
    std::string text = ReadFile(Example("plate_tri6.gen"));
    const std::string from = "        6        0.250000        0.000000";
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "        6        0.250000       -0.100000");
    ASSERT_NE(Open(Problem("bent_tri6.gen", text)), nullptr);
    auto d = Make(false, 1);
    ASSERT_TRUE(d);
    d->SetSize(d->GetSize());  // contexts attached to the laid-out pictures
    CFemElement* e = doc.pProblem->elements[0];
    bool moved = false;
    for (int k = 1; k <= 3; ++k) {
        const CElemPoint own = e->GetGaussPointPosition(k);
        moved = moved || std::abs(own.y - d->GlobalGauss(k).y) > 1e-3;
    }
    EXPECT_TRUE(moved);
    const int r = d->nNodeRadius;
    for (bool global : {true, false}) {
        for (int k : {3, 2, 1}) {
            SCOPED_TRACE(std::to_string(k) + (global ? " global" : " local"));
            const wxPoint mark = global ? d->GlobalGaussPoint(k) : d->LocalGaussPoint(k);
            // Away from every node's square.
            for (int n = 1; n <= 6; ++n)
                ASSERT_FALSE(CResultVectorDlg::InSquare(global ? d->GlobalNodePoint(n) : d->LocalNodePoint(n),
                                                        mark, 2 * r));
            d->OnGaussPointChange(k == 1 ? 1 : 0);
            const int before = d->GetGaussPoint();
            auto click = [&](const wxPoint& p) {
                global ? d->OnClickGlobalView(p) : d->OnClickLocalView(p);
            };
            click(mark + wxPoint(r, 0));  // the right edge: outside
            EXPECT_EQ(d->GetGaussPoint(), before);
            click(mark + wxPoint(r - 1, r - 1));
            EXPECT_EQ(d->GetGaussPoint(), k);
            EXPECT_TRUE(d->Walk().IsMarkedAt(d->GetCurrentNode(), k));
        }
    }
    // A click on node 4's circle makes node 4 current.
    d->OnClickLocalView(d->LocalNodePoint(4));
    EXPECT_EQ(d->GetCurrentNode(), 4);
    Snap(*d, "result-strain-tri6-bent");
}

// Read-outs: over a triangle's world picture the local picture follows with
// (L2, L3) and a cross-hair; over a quadrilateral's local picture only its
// own coordinates, no cross-hair; outside both, both labels empty.
TEST_F(ResultVectorDlgTest, ReadoutsFollowTheMouse)
{
    ASSERT_NE(Open(Example("plate_tri3.gen")), nullptr);
    auto d = Make(false, 1);
    ASSERT_TRUE(d);
    d->OnMouseMove(d->GlobalNodePoint(2));
    double a = -1, b = -1;
    ASSERT_EQ(std::sscanf(d->GetReadout(false).utf8_string().c_str(), "a: %lf  b:%lf", &a, &b), 2);
    EXPECT_NEAR(a, 1.0, 0.02);  // within a pixel
    EXPECT_NEAR(b, 0.0, 0.02);
    const wxPoint cross = d->GetCrossHair(false);
    EXPECT_NEAR(cross.x, d->LocalNodePoint(2).x, 2);
    EXPECT_NEAR(cross.y, d->LocalNodePoint(2).y, 2);
    d->OnMouseMove(d->LocalNodePoint(3));
    const CPoint3D n3 = d->GlobalNode(3);
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(d->GetReadout(true).utf8_string().c_str(), "x: %lf  y:%lf", &x, &y), 2);
    EXPECT_NEAR(x, n3.x, 0.02);
    EXPECT_NEAR(y, n3.y, 0.02);
    EXPECT_NE(d->GetCrossHair(true), wxPoint(-1, -1));
    d->OnMouseMove(wxPoint(-1, -1));
    EXPECT_EQ(d->GetReadout(true), "");
    EXPECT_EQ(d->GetReadout(false), "");
    EXPECT_EQ(d->GetCrossHair(true), wxPoint(-1, -1));

    ASSERT_NE(Open(Example("plate_qu4.gen")), nullptr);
    auto q = Make(true, 1);
    const wxRect local = q->LocalPicture();
    q->OnMouseMove(local.GetTopLeft() + wxPoint(local.width / 2, local.height / 2));
    EXPECT_EQ(q->GetReadout(false).substr(0, 3), "x: ");
    EXPECT_EQ(q->GetReadout(true), "");
    EXPECT_EQ(q->GetCrossHair(true), wxPoint(-1, -1));
    EXPECT_EQ(q->GetCrossHair(false), wxPoint(-1, -1));
}

// The "<=" after the vector's button shows whole: its label is at least as
// wide and as high as the text in the label's font, and the text lies clear
// of the formula buttons.
TEST_F(ResultVectorDlgTest, LessOrEqualSignShowsWhole)
{
    ASSERT_NE(Open(Example("plate_tri3.gen")), nullptr);
    for (bool stress : {false, true}) {
        SCOPED_TRACE(stress ? "stress" : "strain");
        auto d = Make(stress, 1);
        ASSERT_TRUE(d);
        wxWindow* sign = nullptr;
        for (wxWindow* w : d->GetChildren())
            if (w->GetLabel() == "<=")
                sign = w;
        ASSERT_NE(sign, nullptr);
        wxClientDC dc(sign);
        dc.SetFont(sign->GetFont());
        const wxSize text = dc.GetTextExtent("<=");
        const wxRect r = sign->GetRect();
        EXPECT_GE(r.width, text.x);
        EXPECT_GE(r.height, text.y);
        const wxRect drawn(r.GetPosition(), text);
        for (int id : {RESULT_ID_A, RESULT_ID_BI, RESULT_ID_D, RESULT_ID_S, RESULT_ID_E}) {
            if (wxWindow* button = d->FindWindow(id)) {
                EXPECT_FALSE(button->GetRect().Intersects(drawn)) << "button " << id;
            }
        }
    }
}

// Both dialogs of an 8-node quadrilateral and a 3-node triangle a few
// presses into the guided walk, the mouse over the world picture.
class ResultVectorShots : public ResultVectorDlgTest {};

TEST_F(ResultVectorShots, BothDialogsMidWalk)
{
    ASSERT_FALSE(ShotFolder().empty());
    for (const char* example : {"plate_qu8.gen", "plate_tri3.gen"}) {
        ASSERT_NE(Open(Example(example)), nullptr);
        for (bool stress : {false, true}) {
            auto d = Make(stress, 3);
            d->OnAccept();
            d->OnAccept();
            d->OnMouseMove(d->GlobalNodePoint(1) + wxPoint(6, -9));
            const std::string name = std::string(stress ? "result-stress-" : "result-strain-") +
                                     std::string(example).substr(6, 3);
            Snap(*d, name.c_str());
        }
    }
}

// The document's strain and stress steps with the real dialogs, on a bundled
// plate of each element type: guided, the last element walked press by press
// to its IDOK is recorded and, the others being done, the offer to go on is
// made; in exercise mode "Auto" closes the dialog and nothing is recorded.
TEST_F(ResultVectorDlgTest, StrainAndStressStepsCompleteOnEachElementType)
{
    for (const char* example : {"plate_tri3.gen", "plate_tri6.gen", "plate_qu4.gen", "plate_qu8.gen", "plate_qu9.gen"}) {
        for (int mode : {MODE_EXAMPLE, MODE_EXERCISE}) {
            SCOPED_TRACE(std::string(example) + (mode == MODE_EXAMPLE ? " guided" : " exercise"));
            settings.nMode = mode;
            CFemProblem* p = Open(Example(example));
            ASSERT_TRUE(p && doc.pFlow);
            for (bool stress : {false, true}) {
                prompt.shown.clear();
                int presses = 0, ran = 0;
                for (int e = 1; e < p->nElements; ++e)
                    stress ? doc.pFlow->SetStressDone(e) : doc.pFlow->SetStrainDone(e);
                for (int e = p->nElements; e <= p->nElements; ++e) {
                    // Runs inside the dialog's modal loop.
                    wxTheApp->CallAfter([&] {
                        for (wxWindow* w : wxTopLevelWindows) {
                            auto* d = dynamic_cast<CResultVectorDlg*>(w);
                            if (!d || !d->IsModal())
                                continue;
                            ++ran;
                            EXPECT_EQ(d->IsStress(), stress);
                            if (mode == MODE_EXERCISE)
                                d->OnAuto();
                            for (int k = 0; k < 1000 && d->IsModal(); ++k, ++presses)
                                d->OnAccept();
                        }
                    });
                    stress ? doc.DoStressStep(e) : doc.DoStrainStep(e);
                }
                EXPECT_EQ(ran, 1);
                if (mode == MODE_EXAMPLE) {
                    const CFemElement* last = p->elements[p->nElements - 1];
                    EXPECT_EQ(presses, (stress ? 5 : 4) * last->nNodes * last->nGaussPoints + 1);
                    EXPECT_TRUE(stress ? doc.pFlow->AllStressesDone() : doc.pFlow->AllStrainsDone());
                    const std::string offer = SolverString(stress ? 83 : 81);
                    int offers = 0;
                    for (const auto& box : prompt.shown)
                        offers += box.text == offer;
                    EXPECT_EQ(offers, 1);
                } else {
                    EXPECT_EQ(presses, 0);
                    EXPECT_FALSE(stress ? doc.pFlow->IsStressDone(p->nElements) : doc.pFlow->IsStrainDone(p->nElements));
                }
            }
        }
    }
}
