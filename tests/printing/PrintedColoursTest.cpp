// The page each program prints, printed to a PDF file through the toolkit's
// GTK printer device as "Imprimir a un archivo" prints it, on A4 and Letter
// sheets upright and landscape, and rendered with Ghostscript: the picture
// lies in the sheet's printable area, fitted with its aspect from the
// area's corner, and nothing is drawn outside it; every number prints in
// its text colour, those beside the mesh black on the white paper, and the
// elements keep their fill.
#include "ShellFixture.h"

#include "PageCases.h"
#include "PrintedPage.h"
#include "QuarnoPage.h"
#include "QuarnoView.h"
#include "ScratchFolder.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <memory>

namespace {

bool Near(const wxImage& image, int x, int y, const wxColour& c, int tolerance)
{
    return std::abs(image.GetRed(x, y) - c.Red()) <= tolerance &&
           std::abs(image.GetGreen(x, y) - c.Green()) <= tolerance &&
           std::abs(image.GetBlue(x, y) - c.Blue()) <= tolerance;
}

// Pixels of the number's colour in its box on the page, the node's circle
// left out.
int NumberPixels(const wxImage& page, const CPageScale& scale, const CPrintedNumber& number)
{
    const wxRect box = scale(number.box).Intersect(wxRect(0, 0, page.GetWidth(), page.GetHeight()));
    const wxPoint node = scale(number.node);
    const int clear = int(5 * scale.Scale()) + 1;
    int count = 0;
    for (int y = box.GetTop(); y <= box.GetBottom(); ++y)
        for (int x = box.GetLeft(); x <= box.GetRight(); ++x)
            if (std::max(std::abs(x - node.x), std::abs(y - node.y)) > clear &&
                Near(page, x, y, number.colour, 60))
                ++count;
    return count;
}

// Where the picture's ink lies, drawn by the printout at its own size on
// white.
wxRect PictureInk(wxPrintout& printout, const wxSize& picture)
{
    return InkBounds(PrintedOnWhite(printout, picture));
}

// Quarno's view of a strip of two elements (Quarnomesh's view of a plate
// of two is made beside it).
class PrintedColours : public ShellTest {
protected:
    // Nodes 1, 3 and 5 along the strip's lower edge, with their numbers
    // below it; node 1 fixed, node 5 loaded downwards.
    CPrintedPage QuarnoPage()
    {
        CQuarnoView* view = nullptr;
        CPrintedPage page = QuarnoMeshPage(*app, Problem("tira.gen", StripProblem(true)), &view);
        if (!view)
            return page;
        const CAppSettings& s = *app->settings;
        const int half = view->NodeLabelHalfSide();
        for (int n : {1, 3, 5}) {
            const wxPoint q = view->NodePoint(n);
            page.numbers.push_back({"node " + std::to_string(n), wxRect(q.x, q.y, 2 * half, 2 * half), q,
                                    ColourFromRef(s.crTextNodes)});
        }
        for (int e : {1, 2}) {
            const wxPoint c = view->drawContext.WorldToDevice(CPoint3D(e - 0.5, 0.5, 0.0));
            page.numbers.push_back({"element " + std::to_string(e), wxRect(c.x - 10, c.y - 8, 20, 16),
                                    wxPoint(-100, -100), ColourFromRef(s.crTextElem)});
            page.fills.push_back({"element " + std::to_string(e), c + wxPoint(0, 40), ColourFromRef(s.crElemBrush)});
        }
        return page;
    }
};

TEST_F(PrintedColours, PicturesFitThePrintableAreaAndKeepTheirColours)
{
    CScratchFolder folder;
    CMeshPage mesh;
    CPrintedPage pages[] = {QuarnoPage(), mesh.Page()};
    constexpr int dpi = 100;
    for (CPrintedPage& page : pages) {
        ASSERT_TRUE(page.printout) << page.program;
        ASSERT_GE(page.numbers.size(), 4u) << page.program;
        for (const CSheet& sheet : Sheets()) {
            SCOPED_TRACE(page.program + " on " + sheet.name);
            const std::string pdf = folder.File(page.program + ".pdf");
            ASSERT_TRUE(PrintToPdf(*page.printout, pdf, sheet));
            const wxImage printed = RenderPdf(pdf, dpi);
            ASSERT_TRUE(printed.IsOk());
            const CPageScale scale(page.picture, sheet, dpi);
            ASSERT_GT(scale.Scale(), 0.5);  // digits of several pixels
            EXPECT_TRUE(InkInsidePicture(printed, scale, sheet, dpi));
            // The drawing's extent where the picture's puts it.
            const wxRect expected = scale(PictureInk(*page.printout, page.picture));
            const wxRect ink = InkBounds(printed);
            const int near = 2 + int(scale.Scale());
            EXPECT_NEAR(ink.GetLeft(), expected.GetLeft(), near);
            EXPECT_NEAR(ink.GetTop(), expected.GetTop(), near);
            EXPECT_NEAR(ink.GetRight(), expected.GetRight(), near);
            EXPECT_NEAR(ink.GetBottom(), expected.GetBottom(), near);
            for (const CPrintedNumber& number : page.numbers)
                EXPECT_GE(NumberPixels(printed, scale, number), 6) << number.what << "'s number";
            for (const CPrintedFill& fill : page.fills) {
                const wxPoint at = scale(fill.at);
                EXPECT_TRUE(Near(printed, at.x, at.y, fill.colour, 8)) << fill.what << "'s fill";
            }
        }
    }
}

}  // namespace
