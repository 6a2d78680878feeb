// The mesh view: what it draws for the strip (elements, the point load, the
// supports, node labels), checked by pixels of an off-screen picture, and
// the printed page, fitted to the paper with the screen's aspect.
#include "ShellFixture.h"

#include "GridProblem.h"

#include "FontChooserDlg.h"
#include "MainFrm.h"
#include "QuarnoView.h"

#include <wx/dcmemory.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include "MessageDlg.h"
#include <wx/image.h>
#include <wx/print.h>

#include <cmath>

namespace {

const wxColour kBlue(0, 0, 255);  // "ElemBrush" by default
const wxColour kRed(255, 0, 0);   // "PunctualLoad" and "Supports" by default

wxColour PixelAt(const wxImage& image, const wxPoint& p)
{
    if (p.x < 0 || p.y < 0 || p.x >= image.GetWidth() || p.y >= image.GetHeight())
        return wxColour();
    return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
}

}  // namespace

class ViewDraw : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        const std::string path = Problem("tira.gen", StripProblem(true));
        ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash", path})));
        app->GetMainFrame()->SetSize(0, 0, 900, 640);
        wxYield();
        doc = app->GetActiveDocument();
        ASSERT_NE(doc, nullptr);
        view = doc->GetMainView();
        ASSERT_NE(view, nullptr);
        view->OnInitialUpdate();
    }

    // The view's picture at the canvas's size, as the screen shows it.
    wxImage Render(const char* pngName)
    {
        const wxSize size = view->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(view->backgroundBrush);
            dc.Clear();
            view->OnDraw(&dc);
        }
        bitmap.SaveFile(wxString("/tmp/") + pngName, wxBITMAP_TYPE_PNG);
        return bitmap.ConvertToImage();
    }

    wxPoint Device(double x, double y) const
    {
        return view->drawContext.WorldToDevice(CPoint3D(x, y, 0.0));
    }

    CQuarnoDoc* doc = nullptr;
    CQuarnoView* view = nullptr;
};

TEST_F(ViewDraw, ElementsLoadsAndSupportsAreDrawnWhereTheProblemPutsThem)
{
    const wxImage image = Render("quarno_view_strip.png");

    // Element interiors in the element brush.
    EXPECT_EQ(PixelAt(image, Device(0.25, 0.75)), kBlue);
    EXPECT_EQ(PixelAt(image, Device(1.75, 0.75)), kBlue);
    // Outside the mesh: the background.
    EXPECT_EQ(PixelAt(image, Device(1.0, 1.5)), wxColour(ColourFromRef(app->settings->crBackground)));

    // Point load (0, -5) at node 5: one 40-pixel arrow downwards, nothing
    // in the other directions.
    const wxPoint n5 = Device(2.0, 0.0);
    EXPECT_EQ(PixelAt(image, n5 + wxPoint(0, 30)), kRed);
    EXPECT_NE(PixelAt(image, n5 + wxPoint(0, 45)), kRed);
    EXPECT_NE(PixelAt(image, n5 + wxPoint(0, -30)), kRed);
    EXPECT_NE(PixelAt(image, n5 + wxPoint(30, 0)), kRed);
    EXPECT_NE(PixelAt(image, n5 + wxPoint(-30, 0)), kRed);

    // Fixed supports: below node 1 (lower half of the window), above node 2.
    const wxPoint n1 = Device(0.0, 0.0), n2 = Device(0.0, 1.0);
    EXPECT_EQ(PixelAt(image, n1 + wxPoint(-12, 10)), kRed);
    EXPECT_NE(PixelAt(image, n1 + wxPoint(-12, -10)), kRed);
    EXPECT_EQ(PixelAt(image, n2 + wxPoint(-12, -10)), kRed);
}

TEST_F(ViewDraw, NodeLabelBoxFollowsTheNodeFont)
{
    // The default node font is 14 high and 6 wide: s = 7, raised to 10.
    EXPECT_EQ(view->NodeLabelHalfSide(), 10);
    app->settings->lfNodes.lfHeight = -30;
    app->settings->lfNodes.lfWidth = 8;
    EXPECT_EQ(view->NodeLabelHalfSide(), 18);  // (30 + 1) / 2 + 3
}

TEST_F(ViewDraw, NothingIsDrawnWithoutAProblem)
{
    doc->CloseProblem();
    const wxImage image = Render("quarno_view_empty.png");
    const wxColour background(ColourFromRef(app->settings->crBackground));
    for (int x = 0; x < image.GetWidth(); x += 7)
        for (int y = 0; y < image.GetHeight(); y += 7)
            ASSERT_EQ(PixelAt(image, {x, y}), background) << x << "," << y;
}

TEST_F(ViewDraw, PrintedPageHoldsTheScreenPictureWithItsAspect)
{
    const wxSize client = view->GetClientSize();
    const int pageW = 1000, pageH = 2000;
    std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout());
    ASSERT_TRUE(printout);
    EXPECT_TRUE(printout->HasPage(1));
    EXPECT_FALSE(printout->HasPage(2));

    wxBitmap bitmap(pageW, pageH, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        printout->SetDC(&dc);
        printout->SetPageSizePixels(pageW, pageH);
        printout->SetPaperRectPixels(wxRect(0, 0, pageW, pageH));
        printout->SetPPIScreen(96, 96);
        printout->SetPPIPrinter(96, 96);
        ASSERT_TRUE(printout->OnPrintPage(1));
        printout->SetDC(nullptr);
    }
    bitmap.SaveFile("/tmp/quarno_print_strip.png", wxBITMAP_TYPE_PNG);
    const wxImage image = bitmap.ConvertToImage();

    // One scale for both axes: the page's width bounds it here.
    const double scale = std::min(double(pageW) / client.x, double(pageH) / client.y);
    auto onPage = [&](double x, double y) {
        const wxPoint p = Device(x, y);
        return wxPoint(int(p.x * scale), int(p.y * scale));
    };
    EXPECT_EQ(PixelAt(image, onPage(0.25, 0.75)), kBlue);
    EXPECT_EQ(PixelAt(image, onPage(1.75, 0.25)), kBlue);
    EXPECT_EQ(PixelAt(image, onPage(1.0, 1.5)), *wxWHITE);
    EXPECT_EQ(PixelAt(image, onPage(2.0, 0.0) + wxPoint(0, int(30 * scale))), kRed);
}

TEST_F(ViewDraw, FontCommandChangesTheElementFontAndColourAndTheViewsFollow)
{
    SetModalResponder([&](wxDialog& dialog) {
        auto* fonts = dynamic_cast<CFontChooserDlg*>(&dialog);
        if (!fonts)
            return int(wxID_CANCEL);
        fonts->listFaces->SetStringSelection("DejaVu Sans");
        fonts->choiceStyle->SetSelection(2);  // "Negrita"
        fonts->spinSize->SetValue(20);
        fonts->pickColour->SetColour(wxColour(0, 128, 0));
        return int(wxID_OK);
    });
    wxCommandEvent command(wxEVT_MENU, ID_FONT_ELEMENTS);
    app->OnFontElements(command);
    EXPECT_EQ(app->settings->crTextElem, MakeRGB(0, 128, 0));
    EXPECT_EQ(app->settings->lfElements.lfWeight, 700);
    EXPECT_EQ(app->settings->crTextNodes, 0u);  // the node colour stays

    // A configuration change reaches the views' drawing objects.
    app->settings->crElemBrush = MakeRGB(255, 255, 0);
    app->UpdateAllDocuments();
    EXPECT_EQ(view->elementBrush.GetColour(), wxColour(255, 255, 0));
}

// A side of length L = 1 in a model whose larger extent is L and whose
// largest side load is 10.
class SideLoadArrowsTest : public ViewDraw {
protected:
    int Arrows(bool normal, double va, double vb)
    {
        return SideLoadArrows(view->drawContext, 10.0, 1.0, normal, a, b, va, vb, outline, arrows);
    }

    const CPoint3D a{0.0, 0.0, 0.0}, b{1.0, 0.0, 0.0};
    CPoint3D outline[4];
    std::vector<CSideLoadArrow> arrows;
};

TEST_F(SideLoadArrowsTest, NormalLoadStandsATenthOffWithThirtyIntervals)
{
    ASSERT_EQ(Arrows(true, 10.0, 10.0), 1);
    // The normal is the side turned clockwise: below a side that runs in +x.
    EXPECT_NEAR(outline[1].y, -0.1, 1e-12);
    EXPECT_NEAR(outline[2].y, -0.1, 1e-12);
    ASSERT_EQ(arrows.size(), 31u);
    for (const CSideLoadArrow& arrow : arrows) {
        EXPECT_NEAR(arrow.from.y, -0.1, 1e-12);  // from the outline
        EXPECT_NEAR(arrow.to.y, 0.0, 1e-12);     // tip on the side
        EXPECT_NEAR(arrow.from.x, arrow.to.x, 1e-12);
    }
    EXPECT_NEAR(arrows.back().to.x, 1.0, 1e-12);
}

TEST_F(SideLoadArrowsTest, TangentialLoadHasTenArrowsAlongTheSide)
{
    ASSERT_EQ(Arrows(false, 10.0, 10.0), 1);
    ASSERT_EQ(arrows.size(), 10u);
    for (const CSideLoadArrow& arrow : arrows) {
        EXPECT_NEAR(arrow.to.x - arrow.from.x, 0.08, 1e-12);  // forward, 0.08 L long
        EXPECT_NEAR(arrow.from.y, -0.02, 1e-12);              // 0.02 L off the side
        EXPECT_NEAR(arrow.to.y, -0.02, 1e-12);
    }
}

TEST_F(SideLoadArrowsTest, ASideShorterThanTheStandOffStillHasItsArrow)
{
    // A twentieth of the model: shorter than the tenth the load stands off.
    const CPoint3D end{0.05, 0.0, 0.0};
    for (bool normal : {true, false}) {
        ASSERT_EQ(SideLoadArrows(view->drawContext, 10.0, 1.0, normal, a, end, 10.0, 10.0, outline, arrows), 1);
        EXPECT_GE(arrows.size(), 1u) << (normal ? "normal" : "tangential");
    }
}

TEST_F(SideLoadArrowsTest, OppositeEndValuesCrossTheSideAndPairTheArrows)
{
    ASSERT_EQ(Arrows(true, 5.0, -5.0), 1);
    EXPECT_LT(outline[1].y, 0.0);
    EXPECT_GT(outline[2].y, 0.0);
    // Arrows too short for a pixel, the middle one above all, are left out.
    EXPECT_LT(arrows.size(), 31u);
    EXPECT_GE(arrows.size(), 27u);
    for (const CSideLoadArrow& arrow : arrows)
        EXPECT_GT(std::fabs(arrow.to.x - 0.5), 1e-9);

    ASSERT_EQ(Arrows(false, 5.0, -5.0), 1);
    ASSERT_EQ(arrows.size(), 20u);
    for (size_t k = 0; k < arrows.size(); k += 2) {
        EXPECT_GT(arrows[k].to.x, arrows[k].from.x);
        EXPECT_LT(arrows[k + 1].to.x, arrows[k + 1].from.x);
    }
}

TEST_F(SideLoadArrowsTest, NothingWhenTheScaleIsZero)
{
    EXPECT_EQ(SideLoadArrows(view->drawContext, 0.0, 1.0, true, a, b, 1.0, 1.0, outline, arrows), 0);
    EXPECT_EQ(SideLoadArrows(view->drawContext, 10.0, 0.0, false, a, b, 1.0, 1.0, outline, arrows), 0);
    EXPECT_TRUE(arrows.empty());
}

TEST_F(ShellTest, RollersFaceAwayFromTheCentreOfTheMesh)
{
    const std::string boundary = "       1 11  0.0  0.0\n"
                                 "       2 11  0.0  0.0\n"
                                 "       5 10  0.0  0.0\n"   // x only, right of the centre
                                 "       6 01  0.0  0.0\n";  // y only, above the centre
    const std::string path = Problem("rodillos.gen", StripProblem(true, "PLANE_STRESS", boundary));
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash", path})));
    app->GetMainFrame()->SetSize(0, 0, 900, 640);
    wxYield();
    CQuarnoView* view = app->GetActiveDocument()->GetMainView();
    ASSERT_NE(view, nullptr);
    view->OnInitialUpdate();
    const wxSize size = view->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        view->OnDraw(&dc);
    }
    bitmap.SaveFile("/tmp/quarno_view_rollers.png", wxBITMAP_TYPE_PNG);
    const wxImage image = bitmap.ConvertToImage();
    auto device = [&](double x, double y) {
        return view->drawContext.WorldToDevice(CPoint3D(x, y, 0.0));
    };
    const wxPoint n5 = device(2.0, 0.0), n6 = device(2.0, 1.0);
    EXPECT_EQ(PixelAt(image, n5 + wxPoint(13, -8)), kRed);   // to the right of node 5
    EXPECT_NE(PixelAt(image, n5 + wxPoint(-13, -8)), kRed);
    EXPECT_EQ(PixelAt(image, n6 + wxPoint(-8, -13)), kRed);  // above node 6
    EXPECT_NE(PixelAt(image, n6 + wxPoint(-8, 13)), kRed);
}

// 50 x 50 elements in a small window: nodes at most 8 pixels apart,
// elements smaller than a number. Node circles, node numbers and element numbers (all
// in black) cannot be read and are left out; zoomed in on a corner they are
// drawn again.
TEST_F(ViewDraw, CrowdedCirclesAndNumbersAreLeftOutUntilZoomedIn)
{
    app->GetMainFrame()->SetSize(0, 0, 400, 420);
    wxYield();
    prompt.Answer(IDYES);  // the strip's example is left
    ASSERT_NE(app->OpenDocumentFile(Problem("rejilla.gen", GridProblem(50))), nullptr);
    view->OnInitialUpdate();
    const wxSize size = view->GetClientSize();
    ASSERT_LT(std::max(size.x, size.y), 400);
    struct Case {
        const char* what;
        int* setting;
    } cases[] = {
        {"node circles", &app->settings->bDrawShowNodes},
        {"node numbers", &app->settings->bDrawNosNodes},
        {"element numbers", &app->settings->bDrawNosElem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Case& other : cases)
            *other.setting = &other == &c ? 1 : 0;
        view->OnInitialUpdate();
        EXPECT_EQ(CountDarkPixels(Render("quarno_view_crowded.png")), 0);
        // Three elements across fill the view.
        const wxPoint a = Device(0.0, 0.75), b = Device(0.75, 0.0);
        ASSERT_TRUE(view->drawContext.ZoomToRect(a.x, a.y, b.x, b.y));
        EXPECT_GT(CountDarkPixels(Render("quarno_view_crowded_zoomed.png")), 20);
    }
}

// A band of 4 pixels would make a window smaller than the smallest the view
// shows: the zoom is refused, the picture stays where it was with its margin
// of 60 pixels, and the view stays in zoom mode for another drag.
TEST_F(ViewDraw, ARefusedZoomLeavesThePictureAsItWas)
{
    const wxPoint corners[] = {Device(0.0, 0.0), Device(2.0, 1.0)};
    const wxPoint from = view->GetCanvas()->CalcScrolledPosition(Device(1.0, 0.5));
    const wxPoint to = from + wxPoint(4, 4);
    ASSERT_LT(4 * view->drawContext.PixelsToWorld(1) / 2, 0.05);
    wxCommandEvent zoom(wxEVT_MENU);
    view->OnZoom(zoom);
    view->OnLButtonDown(from);
    view->OnMouseMove(to, true);
    view->OnLButtonUp(to);
    EXPECT_EQ(view->bZoomMode, 1);
    EXPECT_EQ(view->drawContext.nMargin, 60);
    EXPECT_EQ(Device(0.0, 0.0), corners[0]);
    EXPECT_EQ(Device(2.0, 1.0), corners[1]);
}
