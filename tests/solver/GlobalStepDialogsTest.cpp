// The boundary-conditions, global-system and reactions dialogs and the node
// information window: what they draw (read back from an off-screen picture),
// their buttons in modal runs, and the document's steps through the real
// dialogs. With QD_SHOTS set to a folder, each dialog is also captured there.
#include "AppSettings.h"
#include "BoundaryCondDlg.h"
#include "FemProblem.h"
#include "GlobalSystemDlg.h"
#include "CalcFlow.h"
#include "ModalRuns.h"
#include "NodeInfoDlg.h"
#include "ReactionsDlg.h"
#include "ShellFixture.h"
#include "SolvedSystemDlg.h"
#include "SolverPictureIds.h"
#include "StepDialogs.h"
#include "StepMaps.h"
#include "SystemGridPainter.h"
#include "SystemProblems.h"
#include "WindowShot.h"

#include <wx/checkbox.h>
#include <wx/dcmemory.h>

#include <functional>

namespace {

const wxColour GREY(0x7F, 0x7F, 0x7F);
const wxColour GREEN(0x00, 0xFF, 0x00);
const wxColour DARK_GREEN(0x00, 0x80, 0x00);
const wxColour RED(0xFF, 0x00, 0x00);
const wxColour BLUE(0x00, 0x00, 0xFF);

class GlobalStepDialogs : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        settings.nMode = MODE_EXERCISE;
        SetAppSettings(&settings);
        prompt.SetTable(&SolverString);
    }
    void TearDown() override
    {
        ResetStepDialogMakers();
        SetAppSettings(nullptr);
        ShellTest::TearDown();
    }

    CFemProblem* Open(const std::string& text)
    {
        EXPECT_TRUE(doc.OnOpenDocument(Problem("system.gen", text)));
        return doc.pProblem;
    }

    // The dialog's picture drawn on white, whole.
    template <class Dlg>
    static wxImage Picture(Dlg& d)
    {
        const wxSize size = d.GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            d.Draw(dc, wxRect(size));
        }
        return bitmap.ConvertToImage();
    }

    static wxColour At(const wxImage& img, const CGridRect& r)
    {
        const int x = (r.l + r.r) / 2, y = (r.t + r.b) / 2;
        return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
    }

    static int CountColour(const wxImage& img, const CGridRect& r, const wxColour& c)
    {
        int count = 0;
        for (int y = r.t; y <= r.b; ++y)
            for (int x = r.l; x <= r.r; ++x)
                if (wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y)) == c)
                    ++count;
        return count;
    }

    // Runs d modally; script presses its buttons while it is open. The
    // window's result, or -7 when the script left it open.
    template <class Dlg>
    static int Run(Dlg& d, const std::function<void(Dlg&)>& script)
    {
        return RunModalScript(d, [&d, &script] { script(d); });
    }

    template <class Dlg>
    static void Shot(Dlg& d, const char* name)
    {
        // Hiding a modal window would end its run.
        const bool shown = d.IsShown();
        d.Show();
        SnapWindow(d, name);
        if (!shown)
            d.Hide();
    }

    CAppSettings settings;
    CQuarnoDoc doc;
};

} // namespace

// Node 4 of the pulled strip is fixed in x: eliminating equation 7 turns its
// row and column green, beyond the band too, its diagonal dark green, and f(7)
// green (a zero prescribed value); cancelling brings back every colour.
TEST_F(GlobalStepDialogs, BoundaryDialogDrawsTheEliminationsAndRestoresOnCancel)
{
    CFemProblem* p = Open(PulledStripProblem());
    ASSERT_NE(p, nullptr);
    const int n = p->nTotalDofs;
    ASSERT_EQ(n, 12);
    CBoundaryCondDlg d(p, 4, &doc.globalK0, &doc.globalF0, &doc.nonZeroK, &doc.nonZeroF);
    EXPECT_EQ(d.GetTitle().utf8_string(), "Condiciones de contorno - Nodo 4");
    EXPECT_EQ(d.GetPrescribedIndex(), 2);
    EXPECT_FALSE(d.FindWindow(SYS_ID_ACCEPT)->IsEnabled());
    const CSystemGridLayout& g = d.Layout();
    wxImage before = Picture(d);
    EXPECT_EQ(At(before, g.Cell(7, 7)), GREY);
    EXPECT_EQ(At(before, g.Cell(7, 12)), *wxWHITE);
    // Band 11 < 12: the red boundary starts at the top of column 11.
    EXPECT_GT(CountColour(before, {g.X(11) - 1, g.Area().t, g.X(11) + 1, g.Y(1)}, RED), 0);

    const CGridRect row7 = g.Cell(7, 7);
    d.ClickAt(wxPoint(g.Cell(7, 2).l + 2, row7.t + 2), false);
    EXPECT_EQ(d.Step().GetSelected(), 7);
    EXPECT_EQ(d.LabelText().utf8_string(), "Numeración global: 7");
    prompt.Answer(IDNO);  // STR_ALL_ELIMINATED
    d.OnApplyCondition();
    wxImage after = Picture(d);
    EXPECT_EQ(At(after, g.Cell(7, 7)), DARK_GREEN);
    for (int j : {1, 6, 12}) {
        EXPECT_EQ(At(after, g.Cell(7, j)), GREEN) << j;
        EXPECT_EQ(At(after, g.Cell(j, 7)), GREEN) << j;
    }
    EXPECT_EQ(At(after, g.Entry(g.FColumn(), 7)), GREEN);
    EXPECT_FALSE(d.FindWindow(SYS_ID_ACCEPT)->IsEnabled());  // complete, but "No" was answered
    Shot(d, "166-boundary-exercise");

    d.Show();
    d.OnCancelPress();
    EXPECT_EQ(At(Picture(d), g.Cell(7, 7)), GREY);
    EXPECT_EQ(doc.nonZeroK(7, 7), NZ_NONZERO);
    d.Hide();
}

// The last elimination of node 4 is painted before STR_ALL_ELIMINATED asks whether
// to finish: the student sees row and column 7 green while answering.
TEST_F(GlobalStepDialogs, BoundaryDialogPaintsTheEliminationBeforeItAsks)
{
    CFemProblem* p = Open(PulledStripProblem());
    ASSERT_NE(p, nullptr);
    CBoundaryCondDlg d(p, 4, &doc.globalK0, &doc.globalF0, &doc.nonZeroK, &doc.nonZeroF);
    d.Show();
    for (int k = 0; k < 10; ++k)
        wxYield();
    // Each paint notes whether row 7 was drawn eliminated.
    bool paintedEliminated = false;
    d.Bind(wxEVT_PAINT, [&](wxPaintEvent& e) {
        paintedEliminated = paintedEliminated || d.CellColour(7, 1) == static_cast<long>(MakeRGB(0x00, 0xFF, 0x00));
        e.Skip();
    });
    const CGridRect row7 = d.Layout().Cell(7, 7);
    d.ClickAt(wxPoint(row7.l + 2, row7.t + 2), false);
    ASSERT_EQ(d.Step().GetSelected(), 7);

    struct Peek : CUserPrompt {
        CScriptedPrompt& base;
        std::function<void()> onBox;
        explicit Peek(CScriptedPrompt& b) : base(b) {}
        int MessageBox(const std::string& text, const std::string& caption, unsigned style) override
        {
            onBox();
            return base.MessageBox(text, caption, style);
        }
        std::string LoadString(unsigned id) override { return base.LoadString(id); }
    } peek(prompt);
    bool paintedBeforeQuestion = false;
    peek.onBox = [&] { paintedBeforeQuestion = paintedEliminated; };
    SetUserPrompt(&peek);
    prompt.Answer(IDNO);  // STR_ALL_ELIMINATED
    d.OnApplyCondition();
    SetUserPrompt(&prompt);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_TRUE(paintedBeforeQuestion);
    d.Hide();
}

TEST_F(GlobalStepDialogs, GuidedBoundaryStepThroughTheRealDialogRecordsTheNode)
{
    settings.nMode = MODE_EXAMPLE;
    Open(PulledStripProblem());
    doc.pFlow->nStep = STEP_BOUNDARY;
    int presses = 0;
    SetStepDialogMaker(FAMILY_BOUNDARY, 0, [&presses](const CStepDialogArgs& a) {
        auto* d = new CBoundaryCondDlg(a.pProblem, a.nNumber, &a.pDoc->globalK0, &a.pDoc->globalF0,
                                       &a.pDoc->nonZeroK, &a.pDoc->nonZeroF);
        d->CallAfter([d, &presses] {
            // A click below the node's equations first: the walk still
            // eliminates both before it offers to finish.
            const CGridRect last = d->Layout().Cell(12, 12);
            d->ClickAt(wxPoint(last.l + 1, last.t + 1), false);
            for (int k = 0; k < 3 && d->IsModal(); ++k) {
                if (k == 1)
                    Shot(*d, "166-boundary-guided");
                d->OnAccept();
                ++presses;
            }
        });
        return d;
    });
    prompt.Answer(IDCANCEL);  // the offer to go on is not reached: node 4 remains
    doc.DoBoundaryStep(1);
    EXPECT_EQ(presses, 3);
    EXPECT_TRUE(doc.pFlow->IsBoundaryDone(1));
    EXPECT_EQ(doc.nonZeroK(1, 1), NZ_DONE_NONZERO);
    EXPECT_EQ(doc.nonZeroK(2, 2), NZ_DONE_NONZERO);
    EXPECT_EQ(doc.nonZeroF(2), NZ_DONE_ZERO);
}

TEST_F(GlobalStepDialogs, NodeInformationShowsSupportAndNumbers)
{
    CFemProblem* p = Open(PulledStripProblem());
    CBoundaryCondDlg d(p, 4, &doc.globalK0, &doc.globalF0, &doc.nonZeroK, &doc.nonZeroF);
    CNodeInfoDlg* info = d.NodeInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->IsShown());
    EXPECT_EQ(info->GetTitle().utf8_string(), "Numeración global - Nodo 4");
    EXPECT_EQ(info->DofText().utf8_string(), "7, 8");
    EXPECT_EQ(info->GetSupportPicture(), PIC_SUPPORT_ROLLER_WALL);
    EXPECT_EQ(CNodeInfoDlg::SupportPicture(*p, 1), PIC_SUPPORT_PIN);
    EXPECT_EQ(CNodeInfoDlg::SupportPicture(*p, 3), 0);
    d.OnNodeInfo();
    EXPECT_TRUE(info->IsShown());
    SnapWindow(*info, "169-node-info");
    wxCommandEvent cancel(wxEVT_BUTTON, SYS_ID_CANCEL);
    info->ProcessWindowEvent(cancel);
    EXPECT_FALSE(info->IsShown());
    d.OnNodeInfo();
    EXPECT_TRUE(info->IsShown());
    EXPECT_EQ(info->DofText().utf8_string(), "7, 8");
    info->Hide();
}

// The pulled strip after the supports: eliminated rows show only their
// diagonal, the fixed u entries are empty, the band lines stand; the tip of
// the f column is pushed inside the picture.
TEST_F(GlobalStepDialogs, GlobalSystemDrawsTheSolvedSystemAndItsTip)
{
    CFemProblem* p = Open(PulledStripProblem());
    CGlobalSystemDlg d(p);
    const CSystemGridLayout& g = d.Layout();
    const wxImage img = Picture(d);
    EXPECT_EQ(At(img, g.Cell(1, 1)), GREY);
    EXPECT_EQ(At(img, g.Cell(1, 3)), *wxWHITE);  // eliminated row
    EXPECT_EQ(At(img, g.Cell(3, 3)), GREY);
    EXPECT_EQ(At(img, g.Entry(g.UColumn(), 1)), *wxWHITE);  // fixed
    EXPECT_EQ(At(img, g.Entry(g.UColumn(), 5)), GREY);
    EXPECT_EQ(At(img, g.Entry(g.FColumn(), 5)), GREY);      // the load at node 3
    EXPECT_GT(CountColour(img, g.Area(), RED), 0);

    d.MoveSelection(0, -1);  // row 1 up: beeps
    EXPECT_EQ(d.Cursor().GetRow(), 1);
    for (int k = 0; k < 13; ++k)
        d.MoveSelection(1, 0);
    EXPECT_EQ(d.Cursor().GetColumn(), 14);
    EXPECT_EQ(d.LabelText().utf8_string(), "Numeración global: 1");
    d.OnToggleDetail();
    EXPECT_EQ(d.SelectedRect().r, g.FColumn().r);
    EXPECT_EQ(d.TipText(), "f (1): 0");
    d.ClickAt(wxPoint(g.Cell(5, 3).l + 1, g.Cell(5, 3).t + 1), true);  // double click: tip off
    EXPECT_EQ(d.Cursor().GetColumn(), 3);
    EXPECT_FALSE(d.Cursor().IsTipOn());
    EXPECT_EQ(d.LabelText().utf8_string(), "Numeración global: 5, 3");
    d.OnToggleDetail();
    Shot(d, "179-global-system");
    EXPECT_EQ(Run<CGlobalSystemDlg>(d, [](CGlobalSystemDlg& w) { w.OnAccept(); }), IDOK);
}

// One 3-node triangle: 6 equations, 2 per node, 3 nodes, D = 2, M = 6,
// solved directly; band 7 >= 6 draws no red line.
TEST_F(GlobalStepDialogs, OneTriangleSummaryAndNoBandLines)
{
    CFemProblem* p = Open(OneTriangleProblem());
    ASSERT_NE(p, nullptr);
    CGlobalSystemDlg d(p);
    EXPECT_EQ(CountColour(Picture(d), d.Layout().Area(), RED), 0);
    CSolvedSystemDlg summary(p, &d);
    EXPECT_EQ(summary.Text(SOLVED_ID_METHOD).utf8_string(), "Método de resolución: \nDescomposición de Cholesky");
    EXPECT_EQ(summary.Text(SOLVED_ID_ITERATIONS).utf8_string(), "");
    EXPECT_EQ(summary.Text(SOLVED_ID_EQUATIONS).utf8_string(), "Número de ecuaciones y de incógnitas [n]: 6");
    EXPECT_EQ(summary.Text(SOLVED_ID_DOFS).utf8_string(), "-     Número de grados de libertad [n1]: 2");
    EXPECT_EQ(summary.Text(SOLVED_ID_NODES).utf8_string(), "-     Número de puntos nodales [n2]: 3");
    EXPECT_EQ(summary.Text(SOLVED_ID_BAND).utf8_string(), "Ancho de banda [M]: 6");
    EXPECT_NE(summary.Text(SOLVED_ID_DIFFERENCE).utf8_string().find("[D]: 2"), std::string::npos);
    Shot(summary, "177-solved-system");
}

// A strip of 101 node pairs has 202 equations: the kernel iterated, and the
// summary says so with the count and the residual.
TEST_F(GlobalStepDialogs, SummaryOfALargeSystemTellsTheIteration)
{
    CFemProblem* p = Open(PulledStripProblem());
    ASSERT_NE(p, nullptr);
    // The same strip's system, grown past the direct limit, solved by the kernel.
    p->nTotalDofs = 202;
    p->K = CBandMatrix(202, 3);
    p->f = CVector(202);
    for (int i = 1; i <= 202; ++i) {
        p->K(i, i) = 4.0;
        if (i < 202)
            p->K(i, i + 1) = -1.0;
        p->f(i) = 1.0;
    }
    ASSERT_EQ(p->Solve(), 1);
    CSolvedSystemDlg summary(p, nullptr);
    EXPECT_EQ(summary.Text(SOLVED_ID_METHOD).utf8_string(),
              "Método de resolución: \nMétodo de los gradientes conjugados");
    const std::string iterations = summary.Text(SOLVED_ID_ITERATIONS).utf8_string();
    EXPECT_EQ(iterations.rfind("-     Iteraciones: ", 0), 0u) << iterations;
    EXPECT_NE(iterations.find("Residuo relativo"), std::string::npos);
    EXPECT_EQ(summary.Text(SOLVED_ID_EQUATIONS).utf8_string(), "Número de ecuaciones y de incógnitas [n]: 202");
    Shot(summary, "177-solved-system-iterative");
}

// Node 4 of the pulled strip: x fixed and pulled, y free. The guided walk
// frames row 7 in blue (never the free row 8), then the check mark, then the
// end; "Fórmula" swaps the grid for the picture and refuses clicks.
TEST_F(GlobalStepDialogs, ReactionsDialogFramesNonZeroReactionsAndSwapsForTheFormula)
{
    settings.nMode = MODE_EXAMPLE;
    CFemProblem* p = Open(PulledStripProblem());
    ASSERT_NE(p, nullptr);
    ASSERT_NE(doc.reactions(7), 0.0);
    ASSERT_EQ(doc.reactions(8), 0.0);
    CReactionsDlg d(p, 4, &doc.globalK0, &doc.globalF0, &doc.reactions);
    EXPECT_EQ(d.GetTitle().utf8_string(), "Cálculo de reacciones - Nodo 4");
    const CSystemGridLayout& g = d.Layout();
    wxImage img = Picture(d);
    EXPECT_EQ(At(img, g.Entry(g.RColumn(), 7)), GREY);
    EXPECT_EQ(At(img, g.Entry(g.RColumn(), 8)), *wxWHITE);
    EXPECT_EQ(At(img, g.Entry(g.RColumn(), 5)), *wxWHITE);  // a free equation
    EXPECT_EQ(At(img, g.Cell(1, 3)), GREY);                   // K* before the supports

    d.OnAccept();
    EXPECT_EQ(d.Walk().GetFramedEquation(), 7);
    img = Picture(d);
    const CGridRect row7 = g.Entry(g.UColumn(), 7);
    EXPECT_GT(CountColour(img, {g.RColumn().l - 1, row7.t - 1, g.FColumn().r + 1, row7.t - 1}, BLUE), 0);
    Shot(d, "180-reactions-guided");

    d.ClickAt(wxPoint(g.Cell(2, 5).l + 1, g.Cell(2, 5).t + 1), false);
    EXPECT_EQ(d.LabelText().utf8_string(), "Grados de libertad: 2, 5");
    d.SetFormula(true);
    EXPECT_EQ(d.LabelText().utf8_string(), "");
    for (int id : {SYS_ID_UP_LEFT, SYS_ID_TIP, SYS_ID_DOWN_RIGHT})
        EXPECT_FALSE(d.FindWindow(id)->IsEnabled());
    EXPECT_FALSE(d.ClickAt(wxPoint(g.Cell(6, 6).l + 1, g.Cell(6, 6).t + 1), true));
    EXPECT_EQ(d.Walk().Cursor().GetRow(), 2);
    Shot(d, "180-reactions-formula");
    d.SetFormula(false);
    EXPECT_EQ(d.LabelText().utf8_string(), "Grados de libertad: 2, 5");
    EXPECT_TRUE(d.FindWindow(SYS_ID_TIP)->IsEnabled());

    EXPECT_EQ(Run<CReactionsDlg>(d, [](CReactionsDlg& w) {
        w.OnAccept();  // nothing more: the check mark
        EXPECT_EQ(w.Walk().AcceptPicture(), PIC_CHECK);
        EXPECT_TRUE(w.IsModal());
        w.OnAccept();
    }), IDOK);
}

// le1_fine_qu8 has 506 equations: a K cell is narrower than a pixel, and the
// R, u and f columns keep a width that a click finds; the R column is filled
// at node 1's y reaction and nowhere at its free x equation.
TEST_F(GlobalStepDialogs, ReactionsOfALargeProblemKeepColumnsToClick)
{
    ASSERT_TRUE(doc.OnOpenDocument(Example("le1_fine_qu8.gen")));
    CFemProblem* p = doc.pProblem;
    ASSERT_EQ(p->nTotalDofs, 506);
    CReactionsDlg d(p, 1, &doc.globalK0, &doc.globalF0, &doc.reactions);
    const CSystemGridLayout& g = d.Layout();
    ASSERT_LT(g.Area().Width(), 506);
    const struct {
        CGridRect column;
        int position;
    } columns[] = {{g.RColumn(), GRID_COLUMN_R}, {g.UColumn(), 507}, {g.FColumn(), 508}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.position);
        EXPECT_GE(c.column.Width(), 6);
        // The top pixel row is equation 1's, the bottom one among the last
        // (a pixel row holds more than one equation).
        d.ClickAt(wxPoint((c.column.l + c.column.r) / 2, c.column.b - 1), false);
        EXPECT_EQ(d.Walk().Cursor().GetColumn(), c.position);
        EXPECT_GE(d.Walk().Cursor().GetRow(), 505);
        EXPECT_EQ(d.LabelText().utf8_string(), "Grados de libertad: " + std::to_string(d.Walk().Cursor().GetRow()));
        d.ClickAt(wxPoint((c.column.l + c.column.r) / 2, c.column.t), false);
        EXPECT_EQ(d.Walk().Cursor().GetColumn(), c.position);
        EXPECT_EQ(d.LabelText().utf8_string(), "Grados de libertad: 1");
    }
    EXPECT_TRUE(d.IsCellFilled(2, GRID_COLUMN_R));
    EXPECT_FALSE(d.IsCellFilled(1, GRID_COLUMN_R));
    const wxImage img = Picture(d);
    EXPECT_GT(CountColour(img, g.RColumn(), GREY), 0);
    EXPECT_GT(CountColour(img, g.UColumn(), GREY), 0);
    d.OnToggleDetail();
    Shot(d, "180-reactions-le1-fine");
}

TEST_F(GlobalStepDialogs, BuiltInMakersBuildTheNodeAndSystemDialogs)
{
    Open(PulledStripProblem());
    CStepDialogArgs args{&doc, doc.pProblem, 4};
    for (EStepFamily family : {FAMILY_BOUNDARY, FAMILY_GLOBAL_SYSTEM, FAMILY_REACTIONS}) {
        wxDialog* d = MakeStepDialog(family, args);
        ASSERT_NE(d, nullptr) << family;
        EXPECT_EQ(dynamic_cast<CBoundaryCondDlg*>(d) != nullptr, family == FAMILY_BOUNDARY);
        EXPECT_EQ(dynamic_cast<CGlobalSystemDlg*>(d) != nullptr, family == FAMILY_GLOBAL_SYSTEM);
        EXPECT_EQ(dynamic_cast<CReactionsDlg*>(d) != nullptr, family == FAMILY_REACTIONS);
        delete d;
    }
}

// A system of 50 000 equations with a band of 300 (the strip's problem with
// its system swapped): cells of a fraction of a pixel still show where the
// band is filled, the rest stays empty, and the u and f columns keep a width.
TEST_F(GlobalStepDialogs, HugeSystemShowsItsBandByPixels)
{
    CFemProblem* p = Open(PulledStripProblem());
    ASSERT_NE(p, nullptr);
    const int n = 50000;
    p->nTotalDofs = n;
    p->K = CBandMatrix(n, 300);
    p->u = CVector(n);
    p->f = CVector(n);
    for (int i = 1; i <= n; ++i)
        for (int j = i; j < i + 300 && j <= n; j += 7)
            p->K(i, j) = 1.0;
    p->f(n / 2) = 1.0;
    CGlobalSystemDlg d(p);
    const CSystemGridLayout& g = d.Layout();
    EXPECT_GE(g.UColumn().Width(), 4);
    EXPECT_GE(g.FColumn().Width(), 4);
    const wxImage img = Picture(d);
    const CGridRect& a = g.Area();
    const int mid = (a.l + a.r) / 2;
    auto colour = [&img](int x, int y) { return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y)); };
    EXPECT_NE(colour(mid, (a.t + a.b) / 2), *wxWHITE);        // on the diagonal
    EXPECT_EQ(colour(a.l + 10, a.b - 10), *wxWHITE);         // far below the band
    EXPECT_EQ(colour(a.r - 10, a.t + 10), *wxWHITE);         // far above it
    EXPECT_EQ(CountColour(img, {a.l + 1, a.t + 1, a.r - 1, a.t + 1}, GREY) < a.Width() / 2, true);  // no line wall
    EXPECT_GT(CountColour(img, g.FColumn(), GREY), 0);       // f(n / 2)
    Shot(d, "179-global-system-huge");
}
