#include "ColorTable.h"
#include "DrawContext.h"
#include "OffscreenPicture.h"
#include "TestView.h"
#include "Pictures.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <cmath>

namespace {

// A 400 × 300 view and an off-screen picture of the same size.
class DrawContextTest : public ::testing::Test, protected COffscreenPicture, protected CTestView {
protected:
    DrawContextTest() : COffscreenPicture(400, 300), CTestView(400, 300) {}
    void Attach(double x0, double y0, double x1, double y1)
    {
        ctx.SetWindow(CPoint3D(x0, y0, 0), CPoint3D(x1, y1, 0));
        ctx.AttachToView(view);
        ctx.SetTargetDC(&dc);
    }
    static COLORREF Pixel(const wxImage& img, int x, int y)
    {
        return MakeRGB(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
    }

    CDrawContext ctx;
};

} // namespace

TEST(DrawContextDefaults, AsConstructed)
{
    CDrawContext c;
    EXPECT_EQ(c.bReady, 0);
    EXPECT_EQ(c.nMargin, 20);
    EXPECT_EQ(c.nFillMode, 2);
    EXPECT_EQ(c.crPen, MakeRGB(0, 0, 0));
    EXPECT_EQ(c.crBrush, MakeRGB(255, 255, 255));
    // Nothing is drawn before attachment.
    EXPECT_EQ(c.LineTo(CPoint3D(1, 1, 0)), 0);
    CPoint3D tri[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    EXPECT_EQ(c.Polygon(tri, 3), 0);
}

TEST(ColorTable, EntriesAsComposedColours)
{
    EXPECT_EQ(TableColor(24), 0xFF0000u); // blue: 65536 · 255
    EXPECT_EQ(TableColor(0), MakeRGB(63, 0, 63));
    EXPECT_EQ(TableColor(20), MakeRGB(255, 0, 0));
    EXPECT_EQ(TableColor(36), MakeRGB(0, 128, 0));
    EXPECT_EQ(TableColor(37), MakeRGB(0, 0, 0));
    CDrawContext c;
    EXPECT_EQ(c.SetBrushColor(24), MakeRGB(255, 255, 255));
    EXPECT_EQ(c.crBrush, MakeRGB(0, 0, 255));
    EXPECT_EQ(c.SetBrushColor(99), MakeRGB(0, 0, 255)); // refused
    EXPECT_EQ(c.crBrush, MakeRGB(0, 0, 255));
}

TEST_F(DrawContextTest, SquareWindowOnALandscapeDevice)
{
    Attach(-5, -5, 5, 5);
    EXPECT_EQ(ctx.dDeviceExtent, 260);
    EXPECT_DOUBLE_EQ(ctx.dHalfExtent, 5);
    EXPECT_DOUBLE_EQ(ctx.dWorldScale, 0.2);
    EXPECT_EQ(ctx.ptDevCenter, wxPoint(200, 150));
    EXPECT_EQ(ctx.WorldToDevice(CPoint3D(5, 5, 0)), wxPoint(330, 20));
    EXPECT_EQ(ctx.WorldToDevice(CPoint3D(0, 0, 0)), wxPoint(200, 150));
    EXPECT_EQ(ctx.WorldToDevice(CPoint3D(-5, -5, 0)), wxPoint(70, 280));
    EXPECT_NEAR(ctx.PixelsToWorld(26), 1.0, 1e-12);
}

TEST_F(DrawContextTest, FitFollowsTheAspectsOfWindowAndDevice)
{
    struct Case {
        double x0, y0, x1, y1, half;
    } cases[] = {
        {-10, -5, 10, 5, 7.5}, // both halves scaled by the device aspect 0.75
        {0, 0, 10, 8, 4},      // both halves scaled by the window aspect 0.8
        {5, 5, -5, -5, 5},     // corners in either order
        {0, 0, 2, 20, 10},     // tall window: the height decides
    };
    for (const Case& c : cases) {
        CDrawContext fresh;
        ctx = fresh;
        Attach(c.x0, c.y0, c.x1, c.y1);
        EXPECT_DOUBLE_EQ(ctx.dHalfExtent, c.half) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
    }
}

TEST_F(DrawContextTest, WorldToDeviceAndBackWithinOnePixel)
{
    for (auto w : {std::array<double, 4>{-5, -5, 5, 5}, std::array<double, 4>{100, 20, 130, 80},
                   std::array<double, 4>{-0.3, -0.1, 0.2, 0.05}}) {
        CDrawContext fresh;
        ctx = fresh;
        Attach(w[0], w[1], w[2], w[3]);
        for (int x = 0; x <= 400; x += 37)
            for (int y = 0; y <= 300; y += 29) {
                wxPoint back = ctx.WorldToDevice(ctx.DeviceToWorld(wxPoint(x, y)));
                EXPECT_LE(std::abs(back.x - x), 1);
                EXPECT_LE(std::abs(back.y - y), 1);
            }
        // A world point comes back within the world size of one pixel.
        CPoint3D p((w[0] + w[2]) / 3, (w[1] + w[3]) / 3, 0);
        CPoint3D q = ctx.DeviceToWorld(ctx.WorldToDevice(p));
        EXPECT_LE((q - p).Length(), ctx.PixelsToWorld(2));
    }
}

TEST_F(DrawContextTest, ZoomAndItsRefusals)
{
    Attach(-5, -5, 5, 5);
    EXPECT_FALSE(RectHasArea(1, 2, 3, 2));
    EXPECT_FALSE(ctx.ZoomToRect(100, 50, 100, 120)); // zero width
    EXPECT_DOUBLE_EQ(ctx.dHalfExtent, 5);
    EXPECT_EQ(ctx.WorldToDevice(CPoint3D(5, 5, 0)), wxPoint(330, 20));

    // A rectangle a few pixels wide would go below the smallest half-extent.
    EXPECT_FALSE(ctx.ZoomToRect(200, 150, 201, 151));
    EXPECT_DOUBLE_EQ(ctx.dHalfExtent, 5);
    EXPECT_DOUBLE_EQ(ctx.dWorldScale, 0.2);
    EXPECT_DOUBLE_EQ(ctx.ptMin.x, -5);

    // Zoom onto the upper right quarter of the world window.
    wxPoint a = ctx.WorldToDevice(CPoint3D(0, 0, 0)), b = ctx.WorldToDevice(CPoint3D(5, 5, 0));
    EXPECT_TRUE(ctx.ZoomToRect(a.x, a.y, b.x, b.y));
    EXPECT_NEAR(ctx.dHalfExtent, 2.5, 0.03);
    wxPoint centre = ctx.WorldToDevice(CPoint3D(2.5, 2.5, 0));
    EXPECT_NEAR(centre.x, 200, 2);
    EXPECT_NEAR(centre.y, 150, 2);

    ctx.ResetZoom(0, 0, 400, 300);
    EXPECT_DOUBLE_EQ(ctx.dHalfExtent, 5);
    EXPECT_EQ(ctx.WorldToDevice(CPoint3D(5, 5, 0)), wxPoint(330, 20));
}

// A caller may set another margin for the zoom alone (Quarno zooms without
// one). A refused zoom leaves the mapping fitted with the margin of the last
// fit: the 10 × 10 window in 400 × 300 less 20 pixels maps 26 pixels to the
// world unit, (5, 5) at (200 + 130, 150 − 130).
TEST_F(DrawContextTest, ARefusedZoomLeavesTheMappingWhateverTheZoomsMargin)
{
    for (int zoomMargin : {20, 0, -1, 45}) {
        SCOPED_TRACE(zoomMargin);
        ctx = CDrawContext();
        Attach(-5, -5, 5, 5);
        ctx.nMargin = zoomMargin;
        EXPECT_FALSE(ctx.ZoomToRect(200, 150, 202, 152));
        EXPECT_EQ(ctx.WorldToDevice(CPoint3D(5, 5, 0)), wxPoint(330, 20));
        EXPECT_EQ(ctx.WorldToDevice(CPoint3D(-5, -5, 0)), wxPoint(70, 280));
        EXPECT_DOUBLE_EQ(ctx.dDeviceExtent, 260);
        EXPECT_DOUBLE_EQ(ctx.dHalfExtent, 5);
        EXPECT_DOUBLE_EQ(ctx.ptMax.x, 5);
    }
}

TEST_F(DrawContextTest, ControlRectangleInDialogCoordinates)
{
    auto* panel = new wxPanel(view, wxID_ANY, wxPoint(30, 40), wxSize(120, 80));
    auto* control = new wxPanel(panel, 4711, wxPoint(10, 5), wxSize(60, 50));
    ctx.SetWindow(CPoint3D(-1, -1, 0), CPoint3D(1, 1, 0));
    ctx.nMargin = 5;
    ctx.AttachToControl(view, 4711);
    EXPECT_EQ(ctx.ptOrigin, wxPoint(40, 45));
    EXPECT_EQ(ctx.rcDevice.left, 40);
    EXPECT_EQ(ctx.rcDevice.bottom, 95);
    EXPECT_EQ(ctx.ptDevCenter, wxPoint(70, 70));
    EXPECT_EQ(ctx.dDeviceExtent, 40);
    EXPECT_EQ(ctx.WorldToDevice(CPoint3D(1, 1, 0)), wxPoint(90, 50));

    RegisterPicture(9100, [] { return wxBitmap(20, 10, 24); });
    ctx.bCentered = 1;
    EXPECT_EQ(ctx.GetBitmapOrigin(9100), wxPoint(40 + 20, 45 + 20));
    ctx.bCentered = 0;
    EXPECT_EQ(ctx.GetBitmapOrigin(9100), wxPoint(40, 45));
    (void)control;

    CDrawContext none;
    none.AttachToControl(view, 999); // no such control: nothing happens
    EXPECT_EQ(none.bReady, 0);
}

TEST_F(DrawContextTest, ViewTransformLooksAlongTheGivenDirection)
{
    Attach(-1, -1, 1, 1);
    ctx.SetViewDirection(1.7, -1.0, 1.0);
    EXPECT_EQ(ctx.bViewTransform, 1);
    // The eye point goes to the origin; a point along the view direction
    // beyond the eye lies on the axis of view (x = y = 0).
    CPoint3D eye = ctx.Transform(CPoint3D(1.7, -1.0, 1.0));
    EXPECT_NEAR(eye.Length(), 0, 1e-12);
    CPoint3D ahead = ctx.Transform(CPoint3D(0, 0, 0));
    EXPECT_NEAR(ahead.x, 0, 1e-12);
    EXPECT_NEAR(ahead.y, 0, 1e-12);
    // The horizontal across the view direction becomes the screen's x.
    double g = std::hypot(1.7, 1.0);
    CPoint3D across(1.0 / g, 1.7 / g, 0);
    CPoint3D a = ctx.Transform(CPoint3D(0.3, 0.2, 0.1));
    CPoint3D b = ctx.Transform(CPoint3D(0.3, 0.2, 0.1) + across);
    EXPECT_NEAR(b.x - a.x, 1, 1e-12);
    EXPECT_NEAR(b.y - a.y, 0, 1e-12);
    // A vertical axis stays vertical on the screen.
    CPoint3D z0 = ctx.Transform(CPoint3D(0, 0, 0)), z1 = ctx.Transform(CPoint3D(0, 0, 1));
    EXPECT_NEAR(z1.x - z0.x, 0, 1e-12);
    EXPECT_GT(z1.y - z0.y, 0);
}

TEST_F(DrawContextTest, FilledPolygonTakesTheBrushColour)
{
    Attach(-5, -5, 5, 5);
    ctx.SetBrushColor(24);
    ctx.SetPenColor(30);
    CPoint3D tri[3] = {{-4, -4, 0}, {4, -4, 0}, {0, 4, 0}};
    EXPECT_EQ(ctx.Polygon(tri, 3), 1);
    wxImage img = Picture();
    EXPECT_EQ(Pixel(img, 200, 200), MakeRGB(0, 0, 255));        // inside
    EXPECT_EQ(Pixel(img, 100, 60), MakeRGB(255, 255, 255));     // outside
    wxPoint corner = ctx.WorldToDevice(tri[0]);
    EXPECT_EQ(Pixel(img, corner.x + 4, corner.y - 2), MakeRGB(0, 0, 255));

    // Outline mode leaves the inside alone.
    dc.Clear();
    ctx.nFillMode = 1;
    EXPECT_EQ(ctx.Polygon(tri, 3), 1);
    img = Picture();
    EXPECT_EQ(Pixel(img, 200, 200), MakeRGB(255, 255, 255));
    EXPECT_EQ(Pixel(img, 200, corner.y), MakeRGB(0, 0, 0)); // bottom edge
}

TEST_F(DrawContextTest, PolygonWithNoVertexInsideIsNotDrawn)
{
    Attach(-5, -5, 5, 5);
    ctx.SetBrushColor(25);
    // A triangle that covers the whole device with every vertex outside it.
    CPoint3D tri[3] = {{-100, -100, 0}, {100, -100, 0}, {0, 100, 0}};
    EXPECT_EQ(ctx.Polygon(tri, 3), 0);
    EXPECT_EQ(Pixel(Picture(), 200, 150), MakeRGB(255, 255, 255));
    CPoint3D one[1] = {{0, 0, 0}};
    EXPECT_EQ(ctx.Polygon(one, 1), 0);
}

TEST_F(DrawContextTest, ShadingPicksTheRampEntryFromTheLight)
{
    Attach(-5, -5, 5, 5);
    CPoint3D face[3] = {{-2, -2, 0}, {2, -2, 0}, {0, 2, 0}}; // normal along z
    struct Case {
        CPoint3D light;
        int entry;
    } cases[] = {
        {CPoint3D(0, 0, 1), 0},   // facing the light
        {CPoint3D(0, 0, -3), 0},  // from behind: |cos| counts
        {CPoint3D(1, 0, 0), 10},  // edge-on
        {CPoint3D(1, 0, 1), 3},   // cos 45° = 0.707: 10 − 7
    };
    for (const Case& c : cases) {
        ctx.ptLight = c.light;
        ctx.Polygon(face, 3);
        EXPECT_EQ(ctx.crBrush, TableColor(c.entry));
    }
}

TEST_F(DrawContextTest, LineEndsWhereTheMappingPutsItsPoints)
{
    Attach(-5, -5, 5, 5);
    ctx.SetPenColor(25);
    ctx.ptCurrent = CPoint3D(-4, 0, 0);
    EXPECT_EQ(ctx.LineTo(CPoint3D(4, 0, 0)), 1);
    EXPECT_DOUBLE_EQ(ctx.ptCurrent.x, 4);
    wxImage img = Picture();
    wxPoint a = ctx.WorldToDevice(CPoint3D(-4, 0, 0)), b = ctx.WorldToDevice(CPoint3D(4, 0, 0));
    EXPECT_EQ(Pixel(img, a.x, a.y), MakeRGB(255, 0, 0));
    EXPECT_EQ(Pixel(img, b.x - 1, b.y), MakeRGB(255, 0, 0));
    EXPECT_EQ(Pixel(img, a.x - 2, a.y), MakeRGB(255, 255, 255));
    EXPECT_EQ(Pixel(img, b.x + 2, b.y), MakeRGB(255, 255, 255));
    EXPECT_EQ(Pixel(img, a.x + 10, a.y + 2), MakeRGB(255, 255, 255));
}

TEST_F(DrawContextTest, BitmapsStretchedOrCentred)
{
    Attach(-5, -5, 5, 5);
    RegisterPicture(9101, [] {
        wxImage img(10, 10);
        img.SetRGB(wxRect(0, 0, 10, 10), 0, 0, 0);
        img.SetRGB(wxRect(0, 0, 5, 10), 255, 255, 255); // left half white
        return wxBitmap(img);
    });
    ctx.bCentered = 1;
    EXPECT_EQ(ctx.DrawBitmap(&dc, 9101, 0, 0, 0), 1);
    wxImage img = Picture();
    EXPECT_EQ(Pixel(img, 197, 147), MakeRGB(255, 255, 255));
    EXPECT_EQ(Pixel(img, 202, 147), MakeRGB(0, 0, 0));
    EXPECT_EQ(Pixel(img, 210, 147), MakeRGB(255, 255, 255)); // beyond it

    // Stretched over the whole device rectangle; with the transparent flag
    // the white half leaves what was there.
    dc.SetBrush(wxBrush(wxColour(0, 255, 0)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, 400, 300);
    ctx.bCentered = 0;
    ctx.bTransparent = 1;
    EXPECT_EQ(ctx.DrawBitmap(&dc, 9101, 0, 0, 0), 1);
    img = Picture();
    EXPECT_EQ(Pixel(img, 50, 150), MakeRGB(0, 255, 0));
    EXPECT_EQ(Pixel(img, 350, 150), MakeRGB(0, 0, 0));
    EXPECT_EQ(ctx.DrawBitmap(&dc, 424242, 0, 0, 0), 0);
}

TEST_F(DrawContextTest, WindowWithoutExtentKeepsTheScale)
{
    Attach(3, 3, 3, 3);
    EXPECT_EQ(ctx.dHalfExtent, 0);
    EXPECT_EQ(ctx.dWorldScale, 1.0);
    EXPECT_EQ(ctx.bReady, 1);
    ctx.WorldToDevice(CPoint3D(3, 3, 0)); // any answer, but no failure
    ctx.DeviceToWorld(wxPoint(10, 10));
}

TEST_F(DrawContextTest, CircleAsAChainOfSegments)
{
    Attach(-5, -5, 5, 5);
    ctx.SetPenColor(24);
    EXPECT_EQ(ctx.Circle(CPoint3D(0, 0, 0), 4), 1);
    wxImage img = Picture();
    wxPoint right = ctx.WorldToDevice(CPoint3D(4, 0, 0)), top = ctx.WorldToDevice(CPoint3D(0, 4, 0));
    EXPECT_EQ(Pixel(img, right.x, right.y), MakeRGB(0, 0, 255));
    // Ten chords of 36 degrees: the top lies on a chord a little inside.
    bool found = false;
    for (int dy = 0; dy <= 6 && !found; ++dy)
        found = Pixel(img, top.x, top.y + dy) == MakeRGB(0, 0, 255);
    EXPECT_TRUE(found);
    EXPECT_EQ(Pixel(img, 200, 150), MakeRGB(255, 255, 255));
    EXPECT_NEAR(ctx.ptCurrent.x, 4, 1e-9); // closed where it started
    EXPECT_NEAR(ctx.ptCurrent.y, 0, 1e-9);
}
