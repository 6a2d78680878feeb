// The preview shows each program's page smaller than the view, at the
// zooms its bar offers: every element side of the mesh, a line one pixel
// wide on the screen, still shows on the previewed page, lighter where it
// is shrunk but there.
#include "ShellFixture.h"

#include "PageCases.h"
#include "PageLines.h"
#include "PageSetup.h"
#include "PagePrintout.h"
#include "PrintedPage.h"
#include "QuarnoPage.h"
#include "QuarnoView.h"

#include <wx/dcmemory.h>

#include <memory>
#include <string>

namespace {

class PreviewLines : public ShellTest {
protected:
    // Quarno's view of the plate of eight-node elements.
    CPrintedPage QuarnoPlate() { return QuarnoMeshPage(*app, Example("plate_qu8.gen")); }
};

// The page printout drawn on a white page of size pixels, and its printable
// area there.
wxImage Drawn(CPagePrintout& printout, const wxSize& size, wxRect* area)
{
    return PrintedOnWhite(printout, size, [&] { *area = printout.PrintableArea(); });
}

TEST_F(PreviewLines, EveryMeshLineShowsAtEachZoom)
{
    CMeshPage mesh;
    CPrintedPage pages[] = {QuarnoPlate(), mesh.Page()};
    // The sides inside the mesh, light on the elements' fill in Quarno and
    // dark in Quarnomesh. The plate: four elements across and two up (three
    // inner columns, one row); Quarnomesh's plate: one element across and
    // two up (one row).
    const size_t columns[] = {3, 0}, rows[] = {1, 1};
    for (size_t n = 0; n < 2; ++n) {
        CPrintedPage& page = pages[n];
        SCOPED_TRACE(page.program);
        auto* printout = dynamic_cast<CPagePrintout*>(page.printout.get());
        ASSERT_NE(printout, nullptr);
        // The picture at its own size: the lines to keep.
        wxRect area;
        const wxImage whole = Drawn(*printout, page.picture, &area);
        ASSERT_EQ(area, wxRect(wxPoint(0, 0), page.picture));
        // Element sides run far; numbers and support signs do not.
        const std::vector<CPageLine> vertical = PageLines(whole, page.picture, true, 120);
        const std::vector<CPageLine> horizontal = PageLines(whole, page.picture, false, 120);
        EXPECT_EQ(vertical.size(), columns[n]);
        EXPECT_EQ(horizontal.size(), rows[n]);
        // The preview's pages at its zooms, on an upright and a landscape
        // A4 sheet: the page in screen pixels, times the zoom.
        for (const wxPrintOrientation orientation : {wxPORTRAIT, wxLANDSCAPE}) {
            RunPageSetup().GetPrintData().SetPaperId(wxPAPER_A4);
            RunPageSetup().GetPrintData().SetOrientation(orientation);
            auto* shrunk = dynamic_cast<CPagePrintout*>(page.another());
            ASSERT_NE(shrunk, nullptr);
            std::unique_ptr<wxPrintPreview> preview(NewRunPreview(shrunk, nullptr));
            ASSERT_TRUE(preview);
            int pageW = 0, pageH = 0, screenX = 0, screenY = 0, printerX = 0, printerY = 0;
            shrunk->GetPageSizePixels(&pageW, &pageH);
            shrunk->GetPPIScreen(&screenX, &screenY);
            shrunk->GetPPIPrinter(&printerX, &printerY);
            ASSERT_TRUE(pageW > 0 && pageH > 0 && printerX > 0 && printerY > 0);
            for (const int zoom : {30, 45, 55, 70, 85, 100}) {
                SCOPED_TRACE(std::to_string(zoom) + " % " + (orientation == wxLANDSCAPE ? "landscape" : "upright"));
                const wxSize size(pageW * screenX * zoom / (100 * printerX), pageH * screenY * zoom / (100 * printerY));
                const wxImage shown = Drawn(*shrunk, size, &area);
                ASSERT_TRUE(wxRect(size).Contains(area));
                const double scale =
                    std::min(double(area.width) / page.picture.x, double(area.height) / page.picture.y);
                const wxImage picture = shown.GetSubImage(area);
                for (const CPageLine& line : vertical)
                    EXPECT_TRUE(LineKept(picture, line, scale, true)) << "column " << line.from;
                for (const CPageLine& line : horizontal)
                    EXPECT_TRUE(LineKept(picture, line, scale, false)) << "row " << line.from;
            }
        }
    }
}

}  // namespace
