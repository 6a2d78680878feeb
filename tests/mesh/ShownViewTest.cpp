// The view in a frame shown on the display and painted by the toolkit: what
// a user sees after a command, read back from the window's own pixels.
#include "MeshViewFixture.h"

#include "LineHorz.h"
#include "Side.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/utils.h>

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

    static wxColour Pixel(const wxImage& img, const wxPoint& p)
    {
        return wxColour(img.GetRed(p.x, p.y), img.GetGreen(p.x, p.y), img.GetBlue(p.x, p.y));
    }
};

// A triangle with a side load (its arrows clip themselves) under rulers
// switched on after the first paint; later changes must still show.
TEST_F(ShownView, RulersToggledOnAShownWindowDrawAndKeepDrawing)
{
    ElementType("TRI3");
    Mode(MODE_ELEMENT);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {6.0, 0.0}, {0.0, 6.0}})
        Click(x, y);
    auto side = std::make_unique<CSide>(model.m_elements.front().get(), 1);
    side->dNormal1 = side->dNormal2 = side->dNormal3 = -50;
    view->AddSide(std::move(side));
    Mode(MODE_NONE);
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
    wxImage img = Shown();
    EXPECT_EQ(Pixel(img, leftBand), face);
    EXPECT_EQ(Pixel(img, bottomBand), face);

    view->OnToggleAxes();
    Settle();
    img = Shown();
    const wxPoint o = At(0, 0);
    EXPECT_EQ(Pixel(img, {o.x, o.y - 15}), axes);   // the y arrow's left edge
    EXPECT_EQ(Pixel(img, leftBand), face);

    view->OnToggleRulers();
    Settle();
    img = Shown();
    EXPECT_NE(Pixel(img, leftBand), face);
    EXPECT_EQ(Pixel(img, {o.x, o.y - 15}), axes);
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
    Settle();
    const wxImage img = Shown();
    EXPECT_EQ(Pixel(img, {view->GetClientSize().x / 3, At(0, 5).y}), wxColour(200, 0, 120));
}

} // namespace
