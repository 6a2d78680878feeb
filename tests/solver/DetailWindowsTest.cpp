// The step dialogs' detail windows: formula windows and their "Aceptar"
// rule in both modes, the Gauss-point windows, the scrolled tables and the
// matrix viewer. With QD_SHOTS set to a folder, each window is also captured
// there while it is open.
#include "AppSettings.h"
#include "ConstitutiveMatrixDlg.h"
#include "DetailRules.h"
#include "ElemForceVectorDlg.h"
#include "ElemMatrixDlg.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "FormulaButton.h"
#include "GaussWeightDlg.h"
#include "JacobianDetDlg.h"
#include "ModalRuns.h"
#include "Pictures.h"
#include "SelfWeightConstDlg.h"
#include "ShapeFunctionValueDlg.h"
#include "ShellFixture.h"
#include "ShowMatriuDlg.h"
#include "SolverPictureIds.h"
#include "StrainMatrixDlg.h"
#include "TractionVectorDlg.h"
#include "WindowShot.h"

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/utils.h>

#include <cstdlib>
#include <functional>

namespace {

// Common ground for the window tests: the settings start in guided mode and are lent to the
// program by address, so a test changes mode by writing settings.nMode, with no further call.
// Windows are built on the stack, driven by calling their handlers, and can still be read after
// their modal run has ended.
class DetailWindows : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        settings.nMode = MODE_EXAMPLE;
        SetAppSettings(&settings);
        prompt.SetTable(&SolverString);
    }
    void TearDown() override
    {
        // The program holds the address of a fixture member, so it is taken back before the
        // fixture goes away.
        SetAppSettings(nullptr);
        ShellTest::TearDown();
    }

    // A bare name is looked up among the examples, while a name with a slash, such as the path
    // Problem() returns, is opened as it stands. A failed open is recorded but does not stop the
    // test, so callers should check the pointer before using it.
    CFemProblem* Open(const std::string& example)
    {
        EXPECT_TRUE(doc.OnOpenDocument(example.find('/') == std::string::npos ? Example(example) : example));
        return doc.pProblem;
    }

    // Runs the window modally; script presses its buttons while it is open.
    // Returns the window's result, or -7 when the script left it open.
    int Run(CDetailDlg& d, const std::function<void(CDetailDlg&)>& script, const char* shot = nullptr)
    {
        // The capture comes before the script, so it shows the window as it opened; a script that
        // wants a later state calls Snap itself.
        return RunModalScript(d, [&d, &script, shot] {
            if (shot)
                Snap(d, shot);
            script(d);
        });
    }

    static void Snap(wxWindow& w, const char* name) { SnapWindow(w, name); }

    CAppSettings settings;
    CQuarnoDoc doc;
};

} // namespace

// Guided: the first "Aceptar" shows the numbers, the second closes.
// Exercise: the first closes. Guided, box cleared and ticked again: closes.
TEST_F(DetailWindows, FormulaWindowsToggleAndClose)
{
    CFemProblem* p = Open(Problem("strip.gen", StripProblem(true)));
    ASSERT_NE(p, nullptr);
    CMatrix D = p->GetConstitutiveMatrix(1);
    {
        CConstitutiveMatrixDlg d(p, 1, D);
        EXPECT_EQ(d.nFormulaBitmap, PIC_CONSTITUTIVE_PLANE_STRESS);
        int pressesToClose = 0;
        EXPECT_EQ(Run(d, [&](CDetailDlg& w) {
            EXPECT_TRUE(w.IsFormulaShown());
            w.OnAccept();
            ++pressesToClose;
            // Still modal after the first press: that press only swapped the formula for the
            // numbers.
            EXPECT_TRUE(w.IsModal());
            EXPECT_FALSE(w.IsFormulaShown());
            Snap(w, "129-constitutive-numbers");
            w.OnAccept();
            ++pressesToClose;
        }, "129-constitutive-formula"), 1);
        EXPECT_EQ(pressesToClose, 2);
        // Read after the window closed: the 3 x 3 matrix has left nine labels on the picture,
        // which now carries brackets in place of the formula.
        ASSERT_EQ(d.pPicture->arrLabels.size(), 9u);
        EXPECT_EQ(d.pPicture->nBitmapID, PIC_MATRIX_BRACKETS);
    }
    {
        // Set before the window is built and put back afterwards, since the next block relies on
        // guided mode again.
        settings.nMode = MODE_EXERCISE;
        CJacobianDetDlg d(p, 1, p->elements[0]->GetJacobian(1)->Transpose());
        EXPECT_EQ(Run(d, [](CDetailDlg& w) { w.OnAccept(); }), 1);
        settings.nMode = MODE_EXAMPLE;
    }
    {
        CJacobianDetDlg d(p, 1, p->elements[0]->GetJacobian(1)->Transpose());
        EXPECT_EQ(Run(d, [](CDetailDlg& w) {
            // SetValue on a wxCheckBox sends no event, so the handler has to be called by hand
            // after each change.
            auto* box = static_cast<wxCheckBox*>(w.FindWindow(DETAIL_ID_FORMULA));
            box->SetValue(false);
            w.OnFormula();
            Snap(w, "131-jacobian-numbers");
            box->SetValue(true);
            w.OnFormula();
            w.OnAccept();  // toggled already: closes at once
        }, "131-jacobian-formula"), 1);
    }
    {
        // The traction window: J12 of 3e-17 reads "= 0".
        CVector v(4);
        v(1) = 0.0;
        v(2) = -100.0;
        v(3) = 0.5;
        v(4) = 3e-17;
        CTractionVectorDlg d(v);
        EXPECT_EQ(Run(d, [](CDetailDlg& w) {
            w.OnAccept();
            EXPECT_TRUE(w.IsModal());
            Snap(w, "163-traction-values");
            w.OnAccept();
        }, "163-traction-formula"), 1);
        // ValueText brings the equals sign along, and a whole number such as -100 gets no
        // decimals.
        EXPECT_EQ(d.ValueText(4), "= 0");
        EXPECT_EQ(d.ValueText(1), "= 0");
        EXPECT_EQ(d.ValueText(2), "= -100");
        EXPECT_EQ(d.ValueText(3), "= 0.5");
    }
}

// The numbers the constants and traction windows write stand beside their
// symbols: a gap of white between symbol and number, the symbol's ink on the
// number's own rows within a few pixels to its left.
TEST_F(DetailWindows, ValuesStandBesideTheirSymbols)
{
    CFemProblem* p = Open(Problem("strip.gen", StripProblem(true)));
    ASSERT_NE(p, nullptr);
    CSelfWeightConstDlg constants(p, 7850.0, 0.1);
    CVector v(4);
    v(1) = 0.0;
    v(2) = -100.0;
    v(3) = 0.5;
    v(4) = 0.0;
    CTractionVectorDlg traction(v);
    // No modal loop is running here, which is fine because this first press only switches the view
    // and does not end the window.
    traction.OnAccept();  // guided: from the formula to the numbers
    ASSERT_FALSE(traction.IsFormulaShown());
    // Drawing and measuring go through functions, so that one loop serves both window classes. The
    // entries count from 1, as ValueText does.
    struct Case {
        wxDialog* window;
        std::vector<int> entries;
        std::function<void(wxDC&)> draw;
        std::function<wxRect(wxDC&, int)> rect;
    };
    const Case cases[] = {
        {&constants, {1, 2}, [&](wxDC& dc) { constants.DrawPicture(dc); },
         [&](wxDC& dc, int k) { return constants.ValueRect(dc, k); }},
        {&traction, {1, 2, 3, 4}, [&](wxDC& dc) { traction.DrawPicture(dc); },
         [&](wxDC& dc, int k) { return traction.ValueRect(dc, k); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->GetTitle().utf8_string());
        const wxSize size = c.window->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        std::vector<wxRect> rects;
        {
            // The inner block ends the DC's life, which releases the bitmap before it is converted
            // to an image.
            wxMemoryDC dc(bitmap);
            // A memory DC does not start with the window's font; without this line the text and
            // the rectangles measured on the DC would differ from those on screen.
            dc.SetFont(c.window->GetFont());
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            c.draw(dc);
            for (int k : c.entries)
                rects.push_back(c.rect(dc, k));
        }
        const wxImage img = bitmap.ConvertToImage();
        // On the white background a red channel under half counts as ink, which leaves out the
        // pale edges of smoothed letters.
        auto ink = [&img](int x, int y) { return img.GetRed(x, y) < 128; };
        for (const wxRect& r : rects) {
            SCOPED_TRACE(r.x);
            ASSERT_TRUE(wxRect(size).Contains(r));
            int gap = 0, symbol = 0;
            // Walks left from the number, column by column over the number's own rows, for at most
            // 30 pixels, and stops at the first column with ink. For a number at x = 100 and a
            // symbol ending at 95, columns 99 to 96 make a gap of 4 and symbol becomes 95.
            for (int x = r.x - 1; x >= r.x - 30 && x >= 0 && !symbol; --x) {
                bool any = false;
                for (int y = r.y; y < r.y + r.height; ++y)
                    any = any || ink(x, y);
                if (any)
                    symbol = x;
                else
                    ++gap;
            }
            EXPECT_GE(gap, 3);
            // Needed beside the gap check: with no ink found the gap would be large and pass, but
            // symbol would still be 0.
            EXPECT_GT(symbol, 0);
        }
    }
}

TEST_F(DetailWindows, PlaneStrainShowsItsOwnFormula)
{
    CFemProblem* p = Open(Problem("strain.gen", StripProblem(true, "PLANE_STRAIN")));
    ASSERT_NE(p, nullptr);
    CConstitutiveMatrixDlg d(p, 1, p->GetConstitutiveMatrix(1));
    EXPECT_EQ(d.nFormulaBitmap, PIC_CONSTITUTIVE_PLANE_STRAIN);
    // In guided mode the picture opens on the formula, so it can be checked without running the
    // window.
    EXPECT_EQ(d.pPicture->nBitmapID, PIC_CONSTITUTIVE_PLANE_STRAIN);
}

// A picture narrower than its control changes nothing; a wider one widens
// the window and the control by exactly the difference and keeps the buttons
// as far from the right edge as before.
TEST_F(DetailWindows, WiderPictureWidensItsWindowByItsExtraWidth)
{
    CFemProblem* p = Open(Problem("strip.gen", StripProblem(true)));
    // Only the layout matters here, so the matrix is left unfilled.
    CJacobianDetDlg d(p, 1, CMatrix(2, 2));
    const int control = d.ControlRect(DETAIL_ID_PICTURE).width;
    const wxSize before = d.GetSize();
    // GetRight is the last pixel inside the button, so this is one more than the free space; the
    // same measure is taken after widening, so the extra pixel cancels out.
    const int okGap = before.x - d.ControlRect(DETAIL_ID_ACCEPT).GetRight();
    // The width is captured by value, so the registered maker does not depend on this test's
    // locals.
    RegisterPicture(9001, [control] { return wxBitmap(control - 20, 30, 24); });
    d.FitToPicture(9001, DETAIL_ID_PICTURE, {DETAIL_ID_PICTURE});
    EXPECT_EQ(d.GetSize(), before);
    RegisterPicture(9002, [control] { return wxBitmap(control + 40, 30, 24); });
    d.FitToPicture(9002, DETAIL_ID_PICTURE, {DETAIL_ID_PICTURE});
    EXPECT_EQ(d.GetSize().x, before.x + 40);
    EXPECT_EQ(d.GetSize().y, before.y);
    EXPECT_EQ(d.ControlRect(DETAIL_ID_PICTURE).width, control + 40);
    EXPECT_EQ(d.GetSize().x - d.ControlRect(DETAIL_ID_ACCEPT).GetRight(), okGap);
    EXPECT_EQ(d.ShiftOrWidenControl(4242, 5, true), 0);
}

TEST_F(DetailWindows, GaussPointWindowsFindThePointFromItsPair)
{
    // 3 x 3 rule: the one-dimensional weights 8/9 and 5/9.
    CFemProblem* p = Open("cantilever_qu8.gen");
    ASSERT_NE(p, nullptr);
    for (int index : {1, 2, 3}) {
        CGaussWeightDlg d(p, 1, 2, 3, 0);
        // Overrides the index the constructor worked out. The text is made in FillLines, so that
        // has to run after the change. The three-point rule is symmetric: 5/9 at both ends, 8/9 in
        // the middle.
        d.nWeightIndex = index;
        d.FillLines();
        EXPECT_EQ(d.LineText(DETAIL_ID_VALUE), index == 2 ? "Valor del peso: 0.888889" : "Valor del peso: 0.555556");
        if (index == 2)
            Run(d, [](CDetailDlg&) {}, "130-gauss-weight");
    }

    // 4-node quadrilateral: the pair (2, 2) is point 3 in every window.
    CQuarnoDoc quad;
    // A document of its own, so that opening the quadrilateral does not replace the problem held
    // by the fixture's document.
    ASSERT_TRUE(quad.OnOpenDocument(Problem("strip.gen", StripProblem(true))));
    CFemProblem* q = quad.pProblem;
    CFemElement* e = q->elements[0];
    // Counting row by row would make (2, 2) point 4. The element answers 3, so its own numbering
    // must be asked for and not computed from the pair.
    ASSERT_EQ(e->GetGaussPointIndex(2, 2), 3);
    char x[64], y[64];
    // Point 3 is read from slot 3: the array is indexed by the point number, counted from 1.
    std::snprintf(x, sizeof x, "Primera coordenada: %f", e->pGaussPoints[3].x);
    std::snprintf(y, sizeof y, "Segunda coordenada: %f", e->pGaussPoints[3].y);
    CGaussWeightDlg w(q, 1, 2, 2, 0);
    w.FillLines();
    EXPECT_EQ(w.LineText(DETAIL_ID_FIRST_COORDINATE), x);
    EXPECT_EQ(w.LineText(DETAIL_ID_SECOND_COORDINATE), y);
    EXPECT_EQ(w.LineText(DETAIL_ID_VALUE), "Valor del peso: 1.000000");
    // 0.622008 is a bilinear corner function at the nearest point of the 2 x 2 rule: (1 +
    // 0.57735)^2 / 4.
    CShapeFunctionValueDlg s(q, 1, 2, 2, 0, 3, 0.622008);
    s.FillLines();
    EXPECT_EQ(s.LineText(DETAIL_ID_FIRST_COORDINATE), x);
    EXPECT_EQ(s.LineText(DETAIL_ID_VALUE), "N(3): 0.622008");
    // An empty script only opens the window for its capture; Run then gives -7, which is ignored.
    Run(s, [](CDetailDlg&) {}, "151-shape-function-value");

    // The last argument chooses the transposed form: 1 here, 0 for the plain window further down.
    CStrainMatrixDlg b(q, 1, 2, 2, 0, 3, 1);
    // The window gets only the pair (2, 2), so equal derivatives prove that it looked up point 3.
    const CMatrix global = *e->GetGlobalDerivatives(3);
    for (int r = 1; r <= 2; ++r)
        for (int k = 1; k <= 4; ++k)
            EXPECT_DOUBLE_EQ(b.globalDeriv(r, k), global(r, k));
    Run(b, [](CDetailDlg& w) {
        w.OnAccept();
        Snap(w, "140-strain-matrix-numbers");
    }, "140-strain-matrix-formula-transposed");
    CStrainMatrixDlg plain(q, 1, 1, 1, 0, 2, 0);
    Run(plain, [](CDetailDlg&) {}, "140-strain-matrix-formula");

    CSelfWeightConstDlg c(q, 7850.0, 0.1);
    Run(c, [](CDetailDlg&) {}, "152-self-weight-constants");
}

// A 3-node triangle's 6 x 6 matrix: columns 0..3, rows 0..1; values without
// decimals.
TEST_F(DetailWindows, ElementMatrixScrollsOverItsRanges)
{
    CMatrix K(6, 6);
    // Each value names its own place, so a wrong offset shows at once: K(6, 6) is 6006.67 and
    // reads "6007".
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            K(i, j) = 1000.0 * i + j + 0.67;
    K(1, 1) = 12345.67;
    CElemMatrixDlg d(K);
    // Range less thumb is the last position a wxScrollBar can take: 6 columns with 3 in view leave
    // 3, and 6 rows with 5 in view leave 1.
    EXPECT_EQ(d.barH->GetRange() - d.barH->GetThumbSize(), 3);
    EXPECT_EQ(d.barV->GetRange() - d.barV->GetThumbSize(), 1);
    EXPECT_EQ(d.CellText(1, 1), "12346");
    // Row 0 and column 0 of the cells are headings and hold the matrix's column and row numbers.
    EXPECT_EQ(d.CellText(0, 1), "1");
    // The bars at the toolkit's thickness cover no cell and stay inside.
    const wxRect client(d.GetClientSize());
    for (wxScrollBar* bar : {d.barH, d.barV}) {
        EXPECT_TRUE(client.Contains(bar->GetRect()));
        // The corner cell (0, 0), where the two headings meet, is left out.
        for (int a = 0; a < 6; ++a)
            for (int c = a == 0 ? 1 : 0; c < 4; ++c)
                EXPECT_FALSE(d.cells[a][c].Intersects(bar->GetRect())) << a << " " << c;
    }
    Run(d, [](CDetailDlg&) {}, "202-element-matrix");
    d.Scroll(true, SB_RIGHT, 0);
    EXPECT_EQ(d.nHOffset, 3);
    EXPECT_EQ(d.barH->GetThumbPosition(), 3);
    // Headings move with the offset: cell column 1 plus offset 3 is matrix column 4.
    EXPECT_EQ(d.CellText(0, 1), "4");
    EXPECT_EQ(d.CellText(0, 3), "6");
    // Already at the end, so one more step must leave the offset at 3.
    d.Scroll(true, SB_LINERIGHT, 0);
    EXPECT_EQ(d.nHOffset, 3);
    d.Scroll(false, SB_BOTTOM, 0);
    EXPECT_EQ(d.CellText(1, 0), "2");
    EXPECT_EQ(d.CellText(5, 0), "6");
    // Cell (5, 3) with offsets 1 down and 3 across is K(6, 6).
    EXPECT_EQ(d.CellText(5, 3), "6007");
    d.Scroll(true, SB_LEFT, 0);
    EXPECT_EQ(d.CellText(0, 1), "1");
}

TEST_F(DetailWindows, ForceVectorScrollsOnlyWhenItDoesNotFit)
{
    CVector six(6);
    for (int k = 1; k <= 6; ++k)
        six(k) = -0.5 * k;
    // The window has six rows, so six entries fit exactly and the bar has nothing to do.
    CElemForceVectorDlg small(six);
    EXPECT_FALSE(small.bar->IsEnabled());
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(small.IndexText(r), std::to_string(r + 1));
    EXPECT_EQ(small.ValueText(0), "-0.5000");
    Run(small, [](CDetailDlg&) {}, "203-element-force-vector");

    CVector big(18);
    CElemForceVectorDlg d(big);
    EXPECT_TRUE(d.bar->IsEnabled());
    d.Scroll(SB_BOTTOM, 0);
    // 18 entries less 6 visible rows give 12, and the last row then shows entry 12 + 5 + 1 = 18.
    EXPECT_EQ(d.nOffset, 12);
    EXPECT_EQ(d.IndexText(5), "18");
    d.Scroll(SB_LINEDOWN, 0);
    EXPECT_EQ(d.nOffset, 12);
    d.Scroll(SB_TOP, 0);
    EXPECT_EQ(d.nOffset, 0);
}

TEST_F(DetailWindows, ViewerOffersWhatItWasGivenAndNeedsTwoPressesAfterAFormula)
{
    CMatrix partial(2, 2), total(2, 2);
    partial(1, 1) = 1.5;
    partial(1, 2) = 123456789.0;
    partial(2, 1) = -2.0;
    partial(2, 2) = 0.000012345678;
    total(1, 1) = 7.0;
    {
        // The title is followed by the partial object, the formula picture (0 for none), the
        // accumulated object and the total. With a single object there is nothing to choose, so
        // the radio buttons stay hidden.
        CShowMatriuDlg d(CNumString("Submatriz de Rigidez"), &partial, 0, nullptr, nullptr);
        EXPECT_FALSE(d.radios[0]->IsShown());
        EXPECT_EQ(d.ShownObject(), VIEWER_ID_PARTIAL);
        // Numbers are padded on the left to five characters and cut to six significant digits,
        // with an exponent for very large or very small ones.
        EXPECT_EQ(d.CellText(1, 1), "  1.5");
        EXPECT_EQ(d.CellText(1, 2), "1.23457e+08");
        EXPECT_EQ(d.CellText(2, 2), "1.23457e-05");
        // Four equal cells tile the picture.
        const wxRect area = d.ControlRect(DETAIL_ID_PICTURE);
        EXPECT_EQ(d.CellRect(1, 1).width, area.width / 2);
        EXPECT_EQ(d.CellRect(2, 2).GetRight(), area.GetRight());
        // Without a formula picture there is nothing to switch from, so one press closes even in
        // guided mode.
        EXPECT_EQ(Run(d, [](CDetailDlg& w) { w.OnAccept(); }, "174-viewer-partial"), 1);
    }
    {
        CShowMatriuDlg d(CNumString("Submatriz de Rigidez"), &partial, 0, nullptr, &total);
        EXPECT_TRUE(d.radios[0]->GetValue());
        EXPECT_FALSE(d.radios[1]->IsEnabled());
        EXPECT_EQ(d.radios[1]->GetLabel(), "Acumulado");
        EXPECT_TRUE(d.radios[2]->IsEnabled());
        // Selecting this button clears the others of its group, and CellText asks for the chosen
        // object at each call, so no handler has to run.
        d.radios[2]->SetValue(true);
        EXPECT_EQ(d.CellText(1, 1), "    7");
        Run(d, [](CDetailDlg&) {}, "174-viewer-partial-total");
    }
    {
        CVector v(3);
        v(1) = 1.0;
        CShowMatriuDlg d(CNumString("Vector c"), &v, PIC_MATRIX_BRACKETS, nullptr, nullptr);
        EXPECT_TRUE(d.IsFormulaShown());
        // While the formula is on view no object counts as shown.
        EXPECT_EQ(d.ShownObject(), 0);
        int presses = 0;
        EXPECT_EQ(Run(d, [&](CDetailDlg& w) {
            auto* box = static_cast<wxCheckBox*>(w.FindWindow(VIEWER_ID_FORMULA));
            box->SetValue(false);  // cleared by hand: still two presses
            w.OnFormula();
            w.OnAccept();
            ++presses;
            // A window that closed too early is not pressed again; the count then stays at 1 and
            // fails the check after the run.
            if (w.IsModal()) {
                w.OnAccept();
                ++presses;
            }
        }, "174-viewer-formula"), 1);
        EXPECT_EQ(presses, 2);
        // A vector is laid out as one column, so its cells are as wide as the whole picture.
        EXPECT_EQ(d.GridRows(), 3);
        EXPECT_EQ(d.CellRect(2, 1).width, d.ControlRect(DETAIL_ID_PICTURE).width);
    }
    {
        // The mode needs no putting back, since this is the last block and each test gets a new
        // fixture.
        settings.nMode = MODE_EXERCISE;
        CVector v(3);
        CShowMatriuDlg d(CNumString("Vector c"), &v, PIC_MATRIX_BRACKETS, nullptr, nullptr);
        EXPECT_EQ(Run(d, [](CDetailDlg& w) { w.OnAccept(); }), 1);
    }
}
