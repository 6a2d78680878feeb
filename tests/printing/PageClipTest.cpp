// A picture whose drawing runs past its rectangle (a side-load diagram that
// runs off the screen) prints as the view shows it: the page holds the
// picture's rectangle and nothing beyond it, on every sheet, printed and
// previewed. So too Quarnomesh's view with its rulers, whose ticks run from
// the world origin wherever a zoom or a resize left it.
#include "PageCases.h"
#include "PagePrintout.h"
#include "PageSetup.h"
#include "PrintedPage.h"
#include "QuarnomeshView.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <memory>

namespace {

// A picture of 400 x 300 pixels: a black band across its middle that runs
// 200 pixels past each side, and a black frame on its edges.
class COverflowingPicture : public CPagePrintout {
public:
    COverflowingPicture() : CPagePrintout("Quarnodel") {}

    static constexpr int kWidth = 400, kHeight = 300;

protected:
    wxSize PictureSize() const override { return wxSize(kWidth, kHeight); }
    void DrawPicture(wxDC& dc) override
    {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawRectangle(-200, kHeight / 2 - 10, kWidth + 400, 20);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(0, 0, kWidth, kHeight);
    }
};

TEST(PageClip, TheDrawingStopsAtThePicturesEdgesOnEverySheet)
{
    CScratchFolder folder;
    constexpr int dpi = 100;
    COverflowingPicture printout;
    const wxSize picture(COverflowingPicture::kWidth, COverflowingPicture::kHeight);
    for (const CSheet& sheet : Sheets()) {
        SCOPED_TRACE(sheet.name);
        const std::string pdf = folder.File("pagina.pdf");
        ASSERT_TRUE(PrintToPdf(printout, pdf, sheet));
        const wxImage page = RenderPdf(pdf, dpi);
        ASSERT_TRUE(page.IsOk());
        const CPageScale scale(picture, sheet, dpi);
        EXPECT_TRUE(InkInsidePicture(page, scale, sheet, dpi));
        // The band reaches both edges of the picture, and the frame is there.
        const wxRect place = scale.Picture();
        EXPECT_LE(std::abs(InkBounds(page).GetLeft() - place.GetLeft()), 1);
        EXPECT_LE(std::abs(InkBounds(page).GetRight() - place.GetRight()), 1);
    }
}

TEST(PageClip, ThePreviewShowsNothingBeyondThePicture)
{
    RunPageSetup().GetPrintData().SetPaperId(wxPAPER_A4);
    RunPageSetup().GetPrintData().SetOrientation(wxLANDSCAPE);
    auto* printout = new COverflowingPicture;
    std::unique_ptr<wxPrintPreview> preview(NewRunPreview(printout, nullptr));
    ASSERT_TRUE(preview);
    int pageW = 0, pageH = 0;
    printout->GetPageSizePixels(&pageW, &pageH);
    ASSERT_TRUE(pageW > 0 && pageH > 0);
    // Larger and smaller than the picture: drawn as it is, and shrunk.
    for (const double zoom : {0.6, 0.15}) {
        SCOPED_TRACE(zoom);
        wxBitmap bitmap(int(pageW * zoom), int(pageH * zoom), 24);
        wxRect area;
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            printout->SetDC(&dc);
            ASSERT_TRUE(printout->OnPrintPage(1));
            area = printout->PrintableArea();
            printout->SetDC(nullptr);
        }
        // Landscape: the picture fills the printable area's height, from its
        // corner, and the band stops at its sides.
        const double scale = std::min(double(area.width) / COverflowingPicture::kWidth,
                                      double(area.height) / COverflowingPicture::kHeight);
        wxRect place(area.x, area.y, int(COverflowingPicture::kWidth * scale), int(COverflowingPicture::kHeight * scale));
        place.Inflate(1);
        const wxRect ink = InkBounds(bitmap.ConvertToImage());
        EXPECT_TRUE(place.Contains(ink)) << "ink from (" << ink.x << ", " << ink.y << ") to (" << ink.GetRight()
                                         << ", " << ink.GetBottom() << "), picture from (" << place.x << ", "
                                         << place.y << ") to (" << place.GetRight() << ", " << place.GetBottom() << ")";
        EXPECT_GT(area.x, 0);
        EXPECT_GT(area.y, 0);
    }
}

// Quarnomesh's plate with Ver > Regla on, the world origin (the plate's
// lower left corner) left below the view: by a zoom on the plate's upper
// right part, and by a view made lower than the one the picture was fitted
// to. The page shows the view, rulers included, and no tick or "0" below it.
TEST(PageClip, QuarnomeshRulersStopAtTheViewsEdges)
{
    const struct {
        const char* what;
        bool zoom;  // else the view made lower
    } cases[] = {{"zoomed", true}, {"resized", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CMeshPage mesh;
        CPrintedPage page = mesh.Page();
        ASSERT_TRUE(page.printout);
        CQuarnomeshView& view = mesh.View();
        view.OnToggleRulers();
        ASSERT_TRUE(view.bRulers);
        if (c.zoom) {
            ASSERT_TRUE(mesh.ZoomOnTheUpperRight());
        } else {
            const wxPoint origin = view.drawContext.WorldToDevice(CPoint3D(0, 0, 0));
            view.SetSize(0, 0, page.picture.x, origin.y - 60);
        }
        const wxSize picture = view.GetClientSize();
        const wxPoint origin = view.drawContext.WorldToDevice(CPoint3D(0, 0, 0));
        ASSERT_GT(origin.y, picture.y) << "the origin is not below the view: nothing to show";

        CScratchFolder folder;
        constexpr int dpi = 100;
        for (const CSheet& sheet : {Sheets()[0], Sheets()[1]}) {
            SCOPED_TRACE(sheet.name);
            const std::string pdf = folder.File("regla.pdf");
            ASSERT_TRUE(PrintToPdf(*page.printout, pdf, sheet));
            const wxImage printed = RenderPdf(pdf, dpi);
            ASSERT_TRUE(printed.IsOk());
            EXPECT_TRUE(InkInsidePicture(printed, CPageScale(picture, sheet, dpi), sheet, dpi));
        }
        // The preview's page at a zoom where the picture is drawn as it is,
        // not shrunk from a bitmap of its own size: a page twice the view's
        // width.
        RunPageSetup().GetPrintData().SetPaperId(wxPAPER_A4);
        RunPageSetup().GetPrintData().SetOrientation(wxPORTRAIT);
        auto* shown = dynamic_cast<CPagePrintout*>(page.another());
        ASSERT_NE(shown, nullptr);
        std::unique_ptr<wxPrintPreview> preview(NewRunPreview(shown, nullptr));
        ASSERT_TRUE(preview);
        int pageW = 0, pageH = 0;
        shown->GetPageSizePixels(&pageW, &pageH);
        wxRect area;
        ASSERT_TRUE(pageW > 0 && pageH > 0);
        const double zoom = 2.0 * picture.x / pageW;
        const wxImage previewed = PrintedOnWhite(*shown, wxSize(int(pageW * zoom), int(pageH * zoom)),
                                                 [&] { area = shown->PrintableArea(); });
        const double scale = std::min(double(area.width) / picture.x, double(area.height) / picture.y);
        ASSERT_GE(scale, 1.0);
        wxRect place(area.x, area.y, int(picture.x * scale), int(picture.y * scale));
        place.Inflate(1);
        const wxRect ink = InkBounds(previewed);
        EXPECT_TRUE(place.Contains(ink)) << "ink from (" << ink.x << ", " << ink.y << ") to (" << ink.GetRight()
                                         << ", " << ink.GetBottom() << "), the view from (" << place.x << ", "
                                         << place.y << ") to (" << place.GetRight() << ", " << place.GetBottom() << ")";
    }
}

}  // namespace
