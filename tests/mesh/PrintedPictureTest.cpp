// The view's printout on the devices that printing and previewing hand it:
// the side-load arrows of the screen are on every page, and no device is
// asked for a clipping region it cannot take (the window tests' main turns
// any toolkit assertion into a failure).
#include "MeshPaint.h"
#include "MeshPrintout.h"
#include "MeshViewFixture.h"
#include "ScratchFolder.h"
#include "Side.h"

#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/dcps.h>

#include <sys/stat.h>

namespace {

class PrintedPicture : public MeshViewFixture {
protected:
    // A plate of two four-node elements pulled, like the example problem,
    // on its right edge; the upper side's load changes sign half-way up.
    void SetUp() override
    {
        MeshViewFixture::SetUp();
        ElementType("QU4");
        Mode(MODE_ELEMENT);
        for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 0.5}, {0.0, 0.5}})
            Click(x, y);
        for (auto [x, y] : {std::pair{0.0, 0.5}, {2.0, 0.5}, {2.0, 1.0}, {0.0, 1.0}})
            Click(x, y);
        ASSERT_EQ(model.m_elements.size(), 2u);
        const double values[2][2] = {{3, 3}, {3, -3}};
        int i = 0;
        for (const auto& element : model.m_elements) {
            auto side = std::make_unique<CSide>(element.get(), 2);   // the right edge
            side->dNormal1 = values[i][0];
            side->dNormal2 = values[i][1];
            view->AddSide(std::move(side));
            ++i;
        }
        view->OnInitialUpdate();
    }

    // Draws the printout on dc, a page of the dc's size.
    void PrintOn(wxDC& dc)
    {
        const wxSize page = dc.GetSize();
        CMeshPrintout printout(view);
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(96, 96);
        printout.SetPageSizePixels(page.x, page.y);
        printout.SetPaperRectPixels(wxRect(page));
        printout.OnPreparePrinting();
        printout.OnBeginPrinting();
        EXPECT_TRUE(printout.OnPrintPage(1));
        printout.OnEndPrinting();
        printout.SetDC(nullptr);
    }

    // The side-load arrows whose shaft shows in the picture drawn on dc,
    // out of those not at a side's end (the end ones run along the edges of
    // their diagram, drawn in the same colour).
    int ArrowsShown(wxMemoryDC& dc, wxBitmap& page, int& inner)
    {
        const wxColour load = MeshColour(model.GetDrawSettings().crDistrLoad);
        std::vector<wxPoint> shafts;
        for (const auto& side : model.m_sides) {
            const CPoint3D p1(side->pNode1->dX, side->pNode1->dY, 0), p2(side->pNode2->dX, side->pNode2->dY, 0);
            for (const CSideArrow& a : CSide::NormalArrows(model, p1, p2, side->dNormal1, side->dNormal2)) {
                if ((a.tip - p1).Length() < 1e-9 || (a.tip - p2).Length() < 1e-9)
                    continue;
                const wxPoint c = view->drawContext.WorldToDevice((a.tail + a.tip) * 0.5);
                shafts.emplace_back(dc.LogicalToDeviceX(c.x), dc.LogicalToDeviceY(c.y));
            }
        }
        dc.SelectObject(wxNullBitmap);
        const wxImage img = page.ConvertToImage();
        inner = static_cast<int>(shafts.size());
        int shown = 0;
        for (const wxPoint& s : shafts) {
            bool found = false;
            for (int dx = -1; dx <= 1 && !found; ++dx)
                for (int dy = -1; dy <= 1 && !found; ++dy) {
                    const int x = s.x + dx, y = s.y + dy;
                    if (x < 0 || y < 0 || x >= img.GetWidth() || y >= img.GetHeight())
                        continue;
                    // Nearer the load's colour than the page's white.
                    const int r = img.GetRed(x, y), g = img.GetGreen(x, y), b = img.GetBlue(x, y);
                    const auto near = [&](int cr, int cg, int cb) {
                        return (r - cr) * (r - cr) + (g - cg) * (g - cg) + (b - cb) * (b - cb);
                    };
                    found = near(load.Red(), load.Green(), load.Blue()) < near(255, 255, 255);
                }
            shown += found ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(PrintedPicture, EveryPageHoldsTheScreensSideLoadArrows)
{
    struct Case {
        const char* name;
        wxSize page;   // empty: the screen's own picture
    } cases[] = {
        {"pantalla", wxSize()},
        {"presentación preliminar", wxSize(480, 672)},   // a page shown smaller than the view
        {"impresora", wxSize(1654, 2339)},               // A4 at 200 pixels to the inch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxSize size = c.page.x > 0 ? c.page : view->GetClientSize();
        wxBitmap page(size, 24);
        wxMemoryDC dc(page);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        if (c.page.x > 0)
            PrintOn(dc);
        else
            view->OnDraw(dc, false);
        int inner = 0;
        const int shown = ArrowsShown(dc, page, inner);
        EXPECT_GE(inner, 8);
        EXPECT_EQ(shown, inner);
    }
}

// The printer's device takes no clipping region of a polygon's shape, as
// the PostScript device does not: the page is written without asking for one.
TEST_F(PrintedPicture, APrinterWithoutDeviceClippingGetsThePage)
{
    CScratchFolder folder;
    wxPrintData data;
    data.SetFilename(folder.path + "/pagina.ps");
    wxPostScriptDC dc(data);
    ASSERT_TRUE(dc.IsOk());
    ASSERT_TRUE(dc.StartDoc("Quarnomesh"));
    dc.StartPage();
    PrintOn(dc);
    dc.EndPage();
    dc.EndDoc();
    struct stat written {};
    ASSERT_EQ(::stat(data.GetFilename().utf8_str().data(), &written), 0);
    EXPECT_GT(written.st_size, 0);
}

} // namespace
