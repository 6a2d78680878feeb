// The element stiffness dialog on real problems: the guided walk as the
// student presses it, with the windows it opens and their numbers; the
// exercise clicks; the pictures' read-outs; the factory's classes. With
// QD_SHOTS set to a folder, the dialog is captured mid-walk in both modes.
#include "AppSettings.h"
#include "ConstitutiveMatrixDlg.h"
#include "DetailDlg.h"
#include "FemElement.h"
#include "CalcFlow.h"
#include "ElemMatrixDlg.h"
#include "FemProblem.h"
#include "GaussWeightDlg.h"
#include "MessageDlg.h"
#include "ModalRun.h"
#include "Pictures.h"
#include "ShellFixture.h"
#include "ShotFolder.h"
#include "ShowMatriuDlg.h"
#include "SolverPictureIds.h"
#include "StepDialogs.h"
#include "StepWalk.h"
#include "StiffnessDlg.h"
#include "StiffnessWalk.h"
#include "StrainMatrixDlg.h"
#include "WindowShot.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

class StiffnessDialog : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        settings.nMode = MODE_EXAMPLE;
        settings.nMessages = MSG_ALWAYS;
        SetAppSettings(&settings);
        prompt.SetTable(&SolverString);
        // The windows the dialog opens are recorded, not shown.
        SetModalResponder([this](wxDialog& d) {
            Opened(d);
            return int(wxID_OK);
        });
    }
    void TearDown() override
    {
        SetModalResponder(nullptr);
        SetAppSettings(nullptr);
        ShellTest::TearDown();
    }

    CFemProblem* Open(const std::string& example, int mode)
    {
        settings.nMode = mode;
        EXPECT_TRUE(doc.OnOpenDocument(Example(example)));
        settings.nMode = mode;
        opened.clear();
        return doc.pProblem;
    }

    std::unique_ptr<CStiffnessDlg> Make(int element)
    {
        return std::unique_ptr<CStiffnessDlg>(static_cast<CStiffnessDlg*>(doc.CreateStiffnessDialog(element)));
    }

    // "t<template>" for a detail window, "msg" for an optional message, and
    // the viewer's matrices kept for a look.
    void Opened(wxDialog& d)
    {
        if (auto* viewer = dynamic_cast<CShowMatriuDlg*>(&d)) {
            partial = *static_cast<const CMatrix*>(viewer->pPartial);
            hasTotal = viewer->pTotal != nullptr;
            if (hasTotal)
                total = *static_cast<const CMatrix*>(viewer->pTotal);
        }
        if (auto* weight = dynamic_cast<CGaussWeightDlg*>(&d))
            weightIndex = weight->nWeightIndex;
        if (auto* detail = dynamic_cast<CDetailDlg*>(&d))
            opened.push_back("t" + std::to_string(detail->GetTemplateId()));
        else if (dynamic_cast<COptionalMessageDlg*>(&d))
            opened.push_back("msg");
        else
            opened.push_back("other");
    }

    // What the last press showed: a window, a box (the thickness) or nothing.
    std::string LastShown(std::size_t& windows, std::size_t& boxes)
    {
        std::string what = "none";
        if (opened.size() > windows)
            what = opened.back();
        else if (prompt.shown.size() > boxes)
            what = "box";
        windows = opened.size();
        boxes = prompt.shown.size();
        return what;
    }

    CAppSettings settings;
    CQuarnoDoc doc;
    std::vector<std::string> opened;
    CMatrix partial, total;
    bool hasTotal = false;
    int weightIndex = -1;
};

double MaxDiff(const CMatrix& a, const CMatrix& b)
{
    double d = 0.0;
    for (int i = 1; i <= a.GetRows(); ++i)
        for (int j = 1; j <= a.GetCols(); ++j)
            d = std::max(d, std::fabs(a(i, j) - b(i, j)));
    return d;
}

} // namespace

// A 3-node triangle in guided mode: the first press shows hint 0 and
// selects K11; every block then opens Bi, D, Bj, t, J, W and Kij, one per
// press; after K33 "Total", then "Ensam.", then the end with 111: 75 presses.
// Once the walk is over no formula button reads a point.
TEST_F(StiffnessDialog, TriangleGuidedWalkEndsAfter75Presses)
{
    CFemProblem* p = Open("plate_tri3.gen", MODE_EXAMPLE);
    ASSERT_NE(p, nullptr);
    std::unique_ptr<CStiffnessDlg> d = Make(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetTitle().utf8_string(), "Matriz de rigidez - Elemento 1");
    EXPECT_EQ(d->AcceptPicture(), PIC_NEXT);
    EXPECT_FALSE(d->FindWindow(STIFF_ID_GAUSS)->IsEnabled());
    EXPECT_FALSE(d->FindWindow(STIFF_ID_W2)->IsShown());

    const std::vector<std::string> block = {"none", "t140", "t129", "t140", "box", "t131", "t130", "t174"};
    std::vector<std::string> expected = {"msg"};
    for (int b = 0; b < 9; ++b)
        expected.insert(expected.end(), b == 0 ? block.begin() + 1 : block.begin(), block.end());
    expected.push_back("t202");  // "Total"
    expected.push_back("none");  // "Ensam."
    expected.push_back("none");  // the end

    std::vector<std::string> got;
    std::size_t windows = 0, boxes = 0;
    int presses = 0;
    d->SetReturnCode(0);
    while (d->GetReturnCode() == 0 && presses < 100) {
        d->OnAccept();
        ++presses;
        got.push_back(LastShown(windows, boxes));
        if (presses == 1) {
            EXPECT_EQ(d->GetRow(), 1);
            EXPECT_EQ(d->GetColumn(), 1);
            EXPECT_EQ(d->ButtonSubscript(STIFF_ID_KIJ), "11");
            EXPECT_EQ(d->ButtonSuperscript(STIFF_ID_KIJ), "");  // one point
            EXPECT_EQ(d->Text(STIFF_ID_SHAPE_TEXT), "Func. Forma N1");
        }
        if (got.back() == "t174") {
            // One point: the viewer offers the block only.
            EXPECT_FALSE(hasTotal);
            EXPECT_LT(MaxDiff(partial, d->Terms().Block(d->GetRow(), d->GetColumn())), 1e-9);
        }
    }
    EXPECT_EQ(presses, 75);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(d->GetReturnCode(), 111);
    EXPECT_EQ(d->AcceptPicture(), PIC_BUTTON_ASSEMBLE);
    ASSERT_GE(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text.rfind("Espesor del elemento: ", 0), 0u);

    // The walk is over: the point stays within the rule, the buttons are
    // off, and pressing them opens nothing.
    EXPECT_EQ(d->GetFirstIndex(), 1);
    EXPECT_FALSE(d->FormulaButtonsEnabled());
    for (int id : {STIFF_ID_KIJ, STIFF_ID_BI, STIFF_ID_D, STIFF_ID_BJ, STIFF_ID_T, STIFF_ID_J, STIFF_ID_W}) {
        EXPECT_FALSE(d->FindWindow(id)->IsEnabled()) << id;
        d->PressFormula(id);
    }
    EXPECT_EQ(LastShown(windows, boxes), "none");
    EXPECT_EQ(d->ButtonSubscript(STIFF_ID_KIJ), "i,j");
}

// A 6-node triangle's guided walk stops at its third point: after the walk
// the Gauss index is 3, never 4, and the formula buttons are off.
TEST_F(StiffnessDialog, SixNodeWalkNeverPassesItsLastPoint)
{
    ASSERT_NE(Open("plate_tri6.gen", MODE_EXAMPLE), nullptr);
    std::unique_ptr<CStiffnessDlg> d = Make(1);
    auto* combo = static_cast<wxChoice*>(d->FindWindow(STIFF_ID_GAUSS));
    ASSERT_EQ(combo->GetCount(), 3u);
    EXPECT_EQ(combo->GetString(2).utf8_string(), "Punto de Gauss 3");
    int presses = 0;
    d->SetReturnCode(0);
    while (d->GetReturnCode() == 0 && presses < 2000) {
        d->OnAccept();
        ++presses;
        EXPECT_LE(d->GetFirstIndex(), 3);
        EXPECT_GE(d->GetFirstIndex(), 1);
    }
    // 36 blocks x 3 points x (1 + 7 windows), "Total", "Ensam.", the end.
    EXPECT_EQ(presses, 36 * 3 * 8 + 3);
    EXPECT_EQ(d->GetFirstIndex(), 3);
    EXPECT_FALSE(d->FormulaButtonsEnabled());
}

// A 4-node quadrilateral in guided mode walks its points in the order
// (1,1), (2,1), (2,2), (1,2); each block opens the second W before Kij, and
// the Kij viewer's point terms add up to its block for every block.
TEST_F(StiffnessDialog, QuadrilateralWalkOrderAndItsTermsAddUpToTheBlock)
{
    ASSERT_NE(Open("plate_qu4.gen", MODE_EXAMPLE), nullptr);
    std::unique_ptr<CStiffnessDlg> d = Make(1);
    std::vector<std::pair<int, int>> pairs;
    std::vector<std::vector<CMatrix>> sums(16);
    std::size_t windows = 0, boxes = 0;
    std::string before;
    int presses = 0;
    d->SetReturnCode(0);
    while (d->GetReturnCode() == 0 && presses < 1000) {
        d->OnAccept();
        ++presses;
        const std::string shown = LastShown(windows, boxes);
        if (shown == "none" && d->FormulaButtonsEnabled()) {
            if (pairs.empty() || pairs.back() != std::make_pair(d->GetFirstIndex(), d->GetSecondIndex()))
                pairs.push_back({d->GetFirstIndex(), d->GetSecondIndex()});
            EXPECT_EQ(d->ButtonSuperscript(STIFF_ID_KIJ),
                      std::to_string(d->GetFirstIndex()) + std::to_string(d->GetSecondIndex()));
        }
        if (shown == "t130" && before == "t130") {
            EXPECT_EQ(weightIndex, d->GetSecondIndex());  // the second "W"
        }
        if (shown == "t174") {
            EXPECT_EQ(before, "t130");
            ASSERT_TRUE(hasTotal);
            const int item = (d->GetRow() - 1) * 4 + d->GetColumn() - 1;
            sums[item].push_back(partial);
            EXPECT_LT(MaxDiff(total, d->Terms().Block(d->GetRow(), d->GetColumn())), 1e-9);
        }
        before = shown;
    }
    const std::vector<std::pair<int, int>> order = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    EXPECT_EQ(pairs, order);
    EXPECT_EQ(presses, 16 * 4 * 9 + 3);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const std::vector<CMatrix>& terms = sums[(i - 1) * 4 + j - 1];
            ASSERT_EQ(terms.size(), 4u);
            CMatrix sum = terms[0] + terms[1] + terms[2] + terms[3];
            const CMatrix block = d->Terms().Block(i, j);
            const double scale = std::max(1.0, std::fabs(block(1, 1)) + std::fabs(block(2, 2)));
            EXPECT_LT(MaxDiff(sum, block), 1e-12 * scale) << i << "," << j;
        }
}

// Exercise mode on an 8-node quadrilateral: node clicks in the pictures
// choose a block and mark its mirror, a click on a Gauss point moves the
// point only, a click on nothing clears the choice; "Aceptar" stays off
// until every block is marked, answers STR_UNFINISHED meanwhile, and scores once.
TEST_F(StiffnessDialog, ExerciseClicksMarkPairsAndAcceptChecksCompleteness)
{
    ASSERT_NE(Open("plate_qu8.gen", MODE_EXERCISE), nullptr);
    std::unique_ptr<CStiffnessDlg> d = Make(1);
    EXPECT_EQ(d->AcceptPicture(), PIC_BUTTON_ASSEMBLE);
    EXPECT_FALSE(d->FindWindow(STEP_ID_ACCEPT)->IsEnabled());
    EXPECT_TRUE(d->FindWindow(STIFF_ID_GAUSS)->IsEnabled());

    d->OnClickGlobalView(d->GlobalNodePoint(2));
    EXPECT_EQ(d->GetColumn(), STEP_NODE_WAITING);
    EXPECT_EQ(d->Text(STIFF_ID_SHAPE_TEXT), "Func. Forma N2");
    EXPECT_FALSE(d->FormulaButtonsEnabled());
    d->OnClickLocalView(d->LocalNodePoint(3));
    EXPECT_TRUE(d->Walk().IsPairMarked(2, 3));
    EXPECT_TRUE(d->Walk().IsPairMarked(3, 2));
    EXPECT_TRUE(d->FormulaButtonsEnabled());
    EXPECT_TRUE(d->FindWindow(STIFF_ID_KIJ)->IsEnabled());
    EXPECT_EQ(d->ButtonSubscript(STIFF_ID_KIJ), "23");

    // Gauss point 6 is the pair (3, 2); the block stays.
    d->OnClickLocalView(d->LocalGaussPoint(6));
    EXPECT_EQ(d->GetFirstIndex(), 3);
    EXPECT_EQ(d->GetSecondIndex(), 2);
    EXPECT_EQ(static_cast<wxChoice*>(d->FindWindow(STIFF_ID_GAUSS))->GetSelection(), 5);
    EXPECT_EQ(d->GetRow(), 2);
    EXPECT_EQ(d->ButtonSubscript(STIFF_ID_W2), "2");
    d->PressFormula(STIFF_ID_W2);
    EXPECT_EQ(opened.back(), "t130");
    EXPECT_EQ(weightIndex, 2);

    // Empty picture space: no block, no formula, no shape-function label.
    const wxRect global = d->FindWindow(STIFF_ID_GLOBAL)->GetRect();
    d->OnClickGlobalView(global.GetTopLeft() + wxPoint(1, 1));
    EXPECT_EQ(d->GetRow(), 0);
    EXPECT_EQ(d->Text(STIFF_ID_SHAPE_TEXT), "");
    EXPECT_FALSE(d->FormulaButtonsEnabled());

    // The grid: a click in cell (5, 7).
    const wxRect grid = d->GridRect();
    EXPECT_EQ(grid.GetSize(), wxSize(144, 144));
    d->OnClickGrid(grid.GetTopLeft() + wxPoint(18 * 6 + 3, 18 * 4 + 3));
    EXPECT_EQ(d->GetRow(), 5);
    EXPECT_EQ(d->GetColumn(), 7);
    EXPECT_TRUE(d->Walk().IsPairMarked(7, 5));

    d->OnAccept();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Proceso inacabado.\nPulse Cancelar si quiere salir");
    EXPECT_EQ(d->GetReturnCode(), 0);

    for (int i = 1; i <= 8; ++i)
        for (int j = i; j <= 8; ++j)
            d->OnClickGrid(grid.GetTopLeft() + wxPoint(18 * (j - 1) + 9, 18 * (i - 1) + 9));
    EXPECT_TRUE(d->Walk().AllMarked());
    EXPECT_TRUE(d->FindWindow(STEP_ID_ACCEPT)->IsEnabled());
    EXPECT_TRUE(d->FindWindow(STIFF_ID_TOTAL)->IsEnabled());
    d->OnAccept();
    EXPECT_EQ(d->GetReturnCode(), 111);
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_TRUE(d->Walk().IsCredited());
}

// Guided mode ignores clicks in the pictures; "Auto" marks everything at
// once, the next press turns "Aceptar" into "Ensam.", the one after ends.
TEST_F(StiffnessDialog, GuidedIgnoresClicksAndAutoFinishesInTwoPresses)
{
    ASSERT_NE(Open("plate_qu9.gen", MODE_EXAMPLE), nullptr);
    std::unique_ptr<CStiffnessDlg> d = Make(1);
    // Behind a detail window the dialog's own buttons are off; a deactivation
    // with no window of ours in front (an open combo list) leaves them on.
    wxActivateEvent inactive(wxEVT_ACTIVATE, false), active(wxEVT_ACTIVATE, true);
    d->GetEventHandler()->ProcessEvent(inactive);
    EXPECT_TRUE(d->FindWindow(STEP_ID_CANCEL)->IsEnabled());
    {
        CElemMatrixDlg detail(CMatrix(6, 6));
        detail.Show();
        d->GetEventHandler()->ProcessEvent(inactive);
        detail.Hide();
    }
    for (int id : {int(STEP_ID_ACCEPT), int(STEP_ID_CANCEL), int(wxID_HELP), int(STEP_ID_AUTO)})
        EXPECT_FALSE(d->FindWindow(id)->IsEnabled()) << id;
    d->GetEventHandler()->ProcessEvent(active);
    for (int id : {int(STEP_ID_ACCEPT), int(STEP_ID_CANCEL), int(wxID_HELP), int(STEP_ID_AUTO)})
        EXPECT_TRUE(d->FindWindow(id)->IsEnabled()) << id;
    d->OnClickGlobalView(d->GlobalNodePoint(1));
    EXPECT_EQ(d->GetRow(), 0);
    // Enter acts on the focused control: the Gauss-point list does nothing,
    // "Auto" marks everything.
    d->OnEnter(STIFF_ID_GAUSS);
    EXPECT_FALSE(d->Walk().AllMarked());
    d->OnEnter(STEP_ID_AUTO);
    EXPECT_TRUE(d->Walk().AllMarked());
    EXPECT_TRUE(d->FindWindow(STIFF_ID_TOTAL)->IsEnabled());
    d->SetReturnCode(0);
    d->OnAccept();
    EXPECT_EQ(d->AcceptPicture(), PIC_BUTTON_ASSEMBLE);
    EXPECT_EQ(d->FindWindow(STEP_ID_ACCEPT)->GetLabel().utf8_string(), "Ensam.");
    EXPECT_EQ(d->GetReturnCode(), 0);
    d->OnAccept();
    EXPECT_EQ(d->GetReturnCode(), 111);

    // Cancel asks in guided mode, and "No" keeps the dialog.
    std::unique_ptr<CStiffnessDlg> e = Make(2);
    e->SetReturnCode(0);
    prompt.Answer(IDNO);
    e->OnCancelPress();
    EXPECT_EQ(e->GetReturnCode(), 0);
    prompt.Answer(IDYES);
    e->OnCancelPress();
    EXPECT_EQ(e->GetReturnCode(), wxID_CANCEL);
}

// The read-outs: over a node of the world picture the reference read-out
// names that node's reference coordinates, and the other way round.
TEST_F(StiffnessDialog, ReadOutsMapBetweenThePictures)
{
    ASSERT_NE(Open("plate_tri3.gen", MODE_EXERCISE), nullptr);
    std::unique_ptr<CStiffnessDlg> d = Make(3);
    const CFemElement* e = doc.pProblem->elements[2];
    d->ShowLocalCoords(d->LocalNodePoint(2));
    const CElemPoint n2 = e->GetNodePosition(2);
    char text[64];
    std::snprintf(text, sizeof text, "x: %.2f  y:%.2f", n2.x, n2.y);
    EXPECT_EQ(d->Text(STIFF_ID_XY), text);
    EXPECT_EQ(d->Text(STIFF_ID_AB), "a: 1.00  b:0.00");
    // Within a pixel of node 3, whose reference point is (0, 1).
    d->ShowGlobalCoords(d->GlobalNodePoint(3));
    double a = -9, b = -9;
    ASSERT_EQ(std::sscanf(d->Text(STIFF_ID_AB).c_str(), "a: %lf  b:%lf", &a, &b), 2);
    EXPECT_NEAR(a, 0.0, 0.03);
    EXPECT_NEAR(b, 1.0, 0.03);
    // Leaving the pictures empties both read-outs.
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    leave.SetPosition(wxPoint(-5, -5));
    d->GetEventHandler()->ProcessEvent(leave);
    EXPECT_EQ(d->Text(STIFF_ID_XY), "");
    EXPECT_EQ(d->Text(STIFF_ID_AB), "");
    CPoint3D local = d->GlobalToLocal(d->LocalToGlobal(CPoint3D(0.25, 0.5, 0)));
    EXPECT_NEAR(local.x, 0.25, 1e-12);
    EXPECT_NEAR(local.y, 0.5, 1e-12);
    // The 3-node triangle's shown shape function, for the cursor's height.
    d->OnClickGlobalView(d->GlobalNodePoint(2));
    EXPECT_DOUBLE_EQ(d->ShapeFunctionValue(0.25, 0.5), 0.25);
    EXPECT_DOUBLE_EQ(d->ShapeFunctionValue(0.75, 0.5), -1.0);
}

// The factory makes the class of each element type, with its grid at its
// picture's size; the three looks of each grid have one size.
TEST_F(StiffnessDialog, FactoryMakesEveryTypeWithItsGrid)
{
    struct Case {
        const char* file;
        int nodes, grid, raised, done, current;
    };
    for (Case c : {Case{"plate_tri3.gen", 3, 150, 114, 195, 117}, Case{"plate_tri6.gen", 6, 150, 198, 202, 201},
                   Case{"plate_qu4.gen", 4, 148, 227, 229, 228}, Case{"plate_qu8.gen", 8, 144, 245, 247, 246},
                   Case{"plate_qu9.gen", 9, 144, 263, 264, 265}}) {
        SCOPED_TRACE(c.file);
        ASSERT_NE(Open(c.file, MODE_EXAMPLE), nullptr);
        std::unique_ptr<CStiffnessDlg> d = Make(1);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(c.nodes == 6, dynamic_cast<CStiffnessTri6Dlg*>(d.get()) != nullptr);
        EXPECT_EQ(c.nodes == 4, dynamic_cast<CStiffnessQu4Dlg*>(d.get()) != nullptr);
        EXPECT_EQ(c.nodes == 8, dynamic_cast<CStiffnessQu8Dlg*>(d.get()) != nullptr);
        EXPECT_EQ(c.nodes == 9, dynamic_cast<CStiffnessQu9Dlg*>(d.get()) != nullptr);
        EXPECT_EQ(d->GridRect().GetSize(), wxSize(c.grid, c.grid));
        for (int id : {c.raised, c.done, c.current})
            EXPECT_EQ(LoadPicture(id).GetSize(), wxSize(c.grid, c.grid)) << id;
        EXPECT_EQ(d->FindWindow(STIFF_ID_W2)->IsShown(), c.nodes != 3 && c.nodes != 6);
    }
}

// The reference picture lies on the element drawn over it, however the
// picture control is shaped: its axes run along the triangle's legs and
// through the square's middle, on past the node circles of (1, 0) and
// (0, 1) to their arrows.
TEST_F(StiffnessDialog, ReferenceAxesRunThroughTheDrawnElement)
{
    for (const char* file : {"plate_tri3.gen", "plate_qu4.gen"}) {
        SCOPED_TRACE(file);
        ASSERT_NE(Open(file, MODE_EXERCISE), nullptr);
        std::unique_ptr<CStiffnessDlg> d = Make(1);
        ASSERT_NE(d, nullptr);
        const wxSize size = d->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            d->PaintAll(dc);
        }
        const wxImage img = bitmap.ConvertToImage();
        // Something drawn (not the black ground) at p or a pixel beside it.
        auto drawn = [&img](const wxPoint& p) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (img.GetRed(p.x + dx, p.y + dy) > 60)
                        return true;
            return false;
        };
        const bool square = std::string(file).find("qu4") != std::string::npos;
        // Where (1, 0) and (0, 1) are drawn: nodes 2 and 3 of the triangle,
        // the middles of the square's sides.
        const wxPoint xEnd = square ? (d->LocalNodePoint(2) + d->LocalNodePoint(3)) / 2 : d->LocalNodePoint(2);
        const wxPoint yEnd = square ? (d->LocalNodePoint(3) + d->LocalNodePoint(4)) / 2 : d->LocalNodePoint(3);
        EXPECT_TRUE(drawn(xEnd + wxPoint(12, 0)));
        EXPECT_TRUE(drawn(yEnd - wxPoint(0, 12)));
    }
}

// Mid-walk screenshots of a triangle and an 8-node quadrilateral in both
// modes, and of the other types in one mode each, for a look by eye.
class StiffnessShots : public StiffnessDialog {};

TEST_F(StiffnessShots, MidWalkInBothModes)
{
    ASSERT_FALSE(ShotFolder().empty());
    struct Case {
        const char* file;
        int mode;
        const char* name;
    };
    for (Case c : {Case{"plate_tri3.gen", MODE_EXAMPLE, "109-stiffness-tri3-guided"},
                   Case{"plate_tri3.gen", MODE_EXERCISE, "109-stiffness-tri3-exercise"},
                   Case{"plate_qu8.gen", MODE_EXAMPLE, "109-stiffness-qu8-guided"},
                   Case{"plate_qu8.gen", MODE_EXERCISE, "109-stiffness-qu8-exercise"},
                   Case{"plate_tri6.gen", MODE_EXAMPLE, "109-stiffness-tri6-guided"},
                   Case{"plate_qu4.gen", MODE_EXERCISE, "109-stiffness-qu4-exercise"},
                   Case{"plate_qu9.gen", MODE_EXERCISE, "109-stiffness-qu9-exercise"}}) {
        ASSERT_NE(Open(c.file, c.mode), nullptr);
        std::unique_ptr<CStiffnessDlg> d = Make(2);
        if (c.mode == MODE_EXAMPLE) {
            // Into the second block's row, at a later Gauss point for the quadrilateral.
            const int presses = c.file[6] == 't' ? 8 * 4 + 1 : 9 * 64 * 4 + 9 * 10 + 1;
            for (int k = 0; k < presses; ++k)
                d->OnAccept();
        } else {
            d->OnClickGlobalView(d->GlobalNodePoint(2));
            d->OnClickGlobalView(d->GlobalNodePoint(1));
            d->OnClickGrid(d->GridRect().GetTopLeft() + wxPoint(2, 2));
            d->OnClickGlobalView(d->GlobalNodePoint(3));
            d->OnClickLocalView(d->LocalNodePoint(c.file[6] == 't' ? 2 : std::min(5, d->Walk().GetPairCount())));
        }
        d->Show();
        // Without a window manager nothing activates the dialog.
        wxActivateEvent active(wxEVT_ACTIVATE, true);
        d->GetEventHandler()->ProcessEvent(active);
        d->ShowLocalCoords(d->LocalNodePoint(1) + wxPoint(20, -12));
        SnapWindow(*d, c.name);
        d->Hide();
    }
}

// The document's stiffness step opens this dialog through its factory; its
// "Aceptar" (111) leads on to the assembly dialog of the same element.
TEST_F(StiffnessDialog, StiffnessStepRunsTheDialogThenAsksForAssembly)
{
    ASSERT_NE(Open("plate_qu4.gen", MODE_EXERCISE), nullptr);
    std::vector<int> assembled;
    SetStepDialogMaker(FAMILY_ASSEMBLY, CLASS_QU4, [&assembled](const CStepDialogArgs& a) -> wxDialog* {
        assembled.push_back(a.nNumber);
        return nullptr;
    });
    std::string seen;
    wxTheApp->CallAfter([&seen] {
        for (wxWindow* w : wxTopLevelWindows) {
            auto* d = dynamic_cast<CStiffnessQu4Dlg*>(w);
            if (d && d->IsModal()) {
                seen = d->GetTitle().utf8_string();
                d->OnAuto();
                d->OnAccept();
            }
        }
    });
    doc.DoStiffnessStep(3);
    ResetStepDialogMakers();
    EXPECT_EQ(seen, "Matriz de rigidez - Elemento 3");
    EXPECT_EQ(assembled, std::vector<int>{3});
    EXPECT_FALSE(doc.pFlow->IsStiffnessDone(3));  // no assembly dialog, nothing recorded
}
