// The view in a frame shown on the display and painted by the toolkit: what
// a user sees after a command, read back from the window's own pixels.
#include "MeshViewFixture.h"

#include "LineHorz.h"
#include "Side.h"
#include "WaitUntil.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <functional>

namespace {

class ShownView : public MeshViewFixture {
protected:
    void SetUp() override
    {
        MeshViewFixture::SetUp();
        frame->Show();
        Settle();
    }

    // Lets the toolkit paint what is pending.
    void Settle()
    {
        for (int i = 0; i < 30; ++i) {
            wxYield();
            wxMilliSleep(10);
        }
        view->Update();
    }

    // The view's pixels as the display holds them.
    wxImage Shown()
    {
        const wxSize size = view->GetClientSize();
        wxClientDC own(view);
        wxBitmap bitmap(size.x, size.y, 24);
        wxMemoryDC mem(bitmap);
        mem.Blit(0, 0, size.x, size.y, &own, 0, 0);
        mem.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    // A triangle (0, 0), (6, 0), (0, 6) whose first side carries a normal
    // load (its arrows clip themselves to its diagram); a positive one
    // presses from outside, its diagram below the triangle.
    void TriangleWithSideLoad(double normal = -50)
    {
        ElementType("TRI3");
        Mode(MODE_ELEMENT);
        for (auto [x, y] : {std::pair{0.0, 0.0}, {6.0, 0.0}, {0.0, 6.0}})
            Click(x, y);
        auto side = std::make_unique<CSide>(model.m_elements.front().get(), 1);
        side->dNormal1 = side->dNormal2 = side->dNormal3 = normal;
        view->AddSide(std::move(side));
        Mode(MODE_NONE);
    }

    // The view's pixels once shown holds for them, or as they stand at the
    // deadline of a state: the toolkit paints on its own clock, later on a
    // busy machine.
    wxImage ShownWhen(const std::function<bool(const wxImage&)>& shown)
    {
        wxImage img;
        WaitUntil([&] {
            view->Update();
            img = Shown();
            return shown(img);
        });
        return img;
    }

    static wxColour Pixel(const wxImage& img, const wxPoint& p)
    {
        return wxColour(img.GetRed(p.x, p.y), img.GetGreen(p.x, p.y), img.GetBlue(p.x, p.y));
    }
};

// A triangle with a side load (its arrows clip themselves) under rulers
// switched on after the first paint; later changes must still show.
TEST_F(ShownView, RulersToggledOnAShownWindowDrawAndKeepDrawing)
{
    TriangleWithSideLoad();
    Settle();

    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour axes = ColourFromRef(settings.crAxes);
    const wxSize c = view->GetClientSize();
    ASSERT_EQ(view->bRulers, 0);
    view->OnToggleRulers();
    Settle();
    const int w = view->nRulerWidth;
    ASSERT_GE(w, 18);
    // Inside each band, between two ticks of the model's size.
    const wxPoint leftBand(w / 4, c.y / 2 + 3), bottomBand(c.x / 2 + 3, c.y - w / 4);
    auto banded = [&](const wxImage& img) { return Pixel(img, leftBand) == face && Pixel(img, bottomBand) == face; };
    wxImage img = ShownWhen(banded);
    EXPECT_TRUE(banded(img));

    view->OnToggleAxes();
    const wxPoint arrow = At(0, 0) + wxPoint(0, -15);   // the y arrow's left edge
    auto withAxes = [&](const wxImage& img) { return Pixel(img, arrow) == axes; };
    // The axes may show before the repaint that keeps the bands has ended.
    img = ShownWhen([&](const wxImage& img) { return withAxes(img) && banded(img); });
    EXPECT_TRUE(withAxes(img));
    EXPECT_TRUE(banded(img));

    view->OnToggleRulers();
    img = ShownWhen([&](const wxImage& img) { return Pixel(img, leftBand) != face && withAxes(img); });
    EXPECT_NE(Pixel(img, leftBand), face);
    EXPECT_TRUE(withAxes(img));
}

// A refit takes in the side-load diagrams, which stand outside the nodes.
TEST_F(ShownView, RefitKeepsSideLoadDiagramsInView)
{
    TriangleWithSideLoad(50);
    view->OnRedraw();
    CDeviceRegion region;
    ASSERT_TRUE(model.m_sides.front()->GetRegion(region, view->drawContext, model));
    const CDeviceRect box = region.GetBox();
    const wxSize c = view->GetClientSize();
    EXPECT_GE(box.top, 0);
    EXPECT_LE(box.bottom, c.y);
    EXPECT_GE(box.left, 0);
    EXPECT_LE(box.right, c.x);
    EXPECT_EQ(view->ptMin.y, 0);   // the fitted box itself is the nodes'
}

// Construction lines take the colour the user gave the grid.
TEST_F(ShownView, ConstructionLinesAreDrawnInTheGridColour)
{
    settings.crGrid = MakeRGB(200, 0, 120);
    view->OnUpdate();
    auto line = std::make_unique<CLineHorz>();
    line->AddPoint(At(0, 5), CPoint3D(0, 5, 0));
    ASSERT_TRUE(line->IsComplete());
    model.m_auxGeometry.push_back(std::move(line));
    view->Refresh();
    const wxPoint onLine(view->GetClientSize().x / 3, At(0, 5).y);
    const wxImage img = ShownWhen([&](const wxImage& img) { return Pixel(img, onLine) == wxColour(200, 0, 120); });
    EXPECT_EQ(Pixel(img, onLine), wxColour(200, 0, 120));
}

// A side load clips its arrows and lifts the clip: what is drawn after it
// (here a construction line across the whole width) still stays off the
// ruler bands.
TEST_F(ShownView, RulersKeepTheSceneOffTheirBandsAfterASideLoad)
{
    TriangleWithSideLoad();
    settings.crGrid = MakeRGB(200, 0, 120);
    view->OnUpdate();
    auto line = std::make_unique<CLineHorz>();
    line->AddPoint(At(0, 6.5), CPoint3D(0, 6.5, 0));   // between two ruler ticks
    model.m_auxGeometry.push_back(std::move(line));
    view->OnToggleRulers();
    const int y = At(0, 6.5).y;
    const wxPoint inside(view->GetClientSize().x / 2, y), band(view->nRulerWidth / 2, y);
    const wxImage img = ShownWhen([&](const wxImage& img) { return Pixel(img, inside) == wxColour(200, 0, 120); });
    EXPECT_EQ(Pixel(img, inside), wxColour(200, 0, 120));
    EXPECT_EQ(Pixel(img, band), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}

} // namespace
