// The printed page of a mesh drawn on a memory device at the scales the
// preview gives it: every one-pixel line of the picture leaves a darker
// column or row where it falls, however small the page is shown. And the
// page printed to a PDF file through the toolkit's GTK printer device: the
// legend and the strip print their texts black beside the contours' colours,
// and the frame round the picture is black.
#include "ProgramFixture.h"

#include "MainFrame.h"
#include "PageLines.h"
#include "PrintedPage.h"
#include "QuarnoviewView.h"
#include "UserPrompt.h"
#include "ViewPrintout.h"

#include <wx/dcmemory.h>
#include <wx/defs.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

using namespace viewer_test;

namespace {

const char* const kAskQuit = "Desea salir  de Quarnodel PostProceso ?";

// The page as the view prints it on white at the user scale.
wxImage Printed(CQuarnoviewView& view, double scale)
{
    const wxSize size = view.PrintSize();
    wxBitmap page(static_cast<int>(std::ceil(size.x * scale)) + 2, static_cast<int>(std::ceil(size.y * scale)) + 2,
                  24);
    {
        wxMemoryDC dc(page);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetUserScale(scale, scale);
        view.PrintPage(dc);
    }
    return page.ConvertToImage();
}

}  // namespace

TEST_F(ProgramTest, ThePrintedMeshKeepsEveryLineAtThePreviewsScales)
{
    const std::string mesh = Example("plate_qu4");
    // The preview shows the page smaller than the view (its zoom from 10 %
    // to 100 % of a page on the screen); the printer larger.
    const double scales[] = {0.3, 0.45, 0.5, 0.7, 0.9, 1.6};
    const Outcome out = Run({"--nosplash", mesh}, {
        WaitBar(1, "Postproceso"), Click(1), WaitBar(0, "Geometría"),
        // "Malla" draws the whole mesh and leaves the menu.
        Click(0), WaitBar(0, "Malla"), Click(0), WaitBar(0, "Geometría"), WaitMs(300),
        Do([&scales](Script& s) {
            CQuarnoviewView& view = *s.Frame().GetView();
            view.PreparePrintPicture();
            const wxSize size = view.PrintSize();
            const wxSize area(size.x - view.nLegendWidth, size.y - view.nStripHeight);
            const wxImage whole = Printed(view, 1);
            for (const bool vertical : {true, false}) {
                const std::vector<CPageLine> lines = PageLines(whole, area, vertical);
                const std::string way = vertical ? "columns" : "rows";
                s.Log(way + " " + std::to_string(lines.size()));
                for (const double scale : scales) {
                    const wxImage page = Printed(view, scale);
                    std::string lost;
                    for (const CPageLine& line : lines)
                        if (!LineKept(page, line, scale, vertical))
                            lost += " " + std::to_string(line.from);
                    char text[64];
                    std::snprintf(text, sizeof text, "%s at %.2f lost:", way.c_str(), scale);
                    s.Log(text + lost);
                }
            }
        }),
        Close(), Answer(kAskQuit, IDYES),
    });
    for (const std::string& line : out.log)
        std::printf("%s\n", line.c_str());
    EXPECT_EQ(0, out.status);
    // The 4 x 2 mesh of the plate: five columns of element sides, three rows.
    EXPECT_TRUE(out.Logged("columns 5"));
    EXPECT_TRUE(out.Logged("rows 3"));
    for (const char* way : {"columns", "rows"})
        for (const double scale : scales) {
            char text[64];
            std::snprintf(text, sizeof text, "%s at %.2f lost:", way, scale);
            EXPECT_TRUE(out.Logged(text)) << text << " (the lines after it were lost)";
        }
}

TEST_F(ProgramTest, ThePrintedContoursFitEachSheetWithTheirLegendStripAndFrameBlack)
{
    // Cook's membrane: stresses that vary, a legend of many bands.
    const std::string mesh = Example("cook_qu4");
    const std::string pdf = folder.File("pagina.pdf");
    const Outcome out = Run({"--nosplash", mesh}, {
        WaitBar(1, "Postproceso"), Click(1), WaitBar(0, "Geometría"),
        // Isoáreas of the step's nodal results, their first component.
        // Each click once the menu it is meant for is up: the results, then
        // the components of "Tensiones".
        Click(7), WaitBar(0, "Desplazamientos"), Click(2), WaitBarNot(0, "Desplazamientos"), Click(0),
        WaitBar(0, "Geometría"),
        Do([&pdf](Script& s) {
            CQuarnoviewView& view = *s.Frame().GetView();
            view.PreparePrintPicture();
            CViewPrintout printout(view);
            constexpr int dpi = 100;
            for (const CSheet& sheet : Sheets()) {
                const std::string on = std::string(sheet.name) + ": ";
                if (!PrintToPdf(printout, pdf, sheet)) {
                    s.Log(on + "not printed");
                    continue;
                }
                const wxImage page = RenderPdf(pdf, dpi);
                if (!page.IsOk()) {
                    s.Log(on + "not rendered");
                    continue;
                }
                // The picture, its legend column on the right and its strip
                // below, in the view's pixels.
                const wxSize whole = view.PrintSize();
                const int w = whole.x - view.nLegendWidth, h = whole.y - view.nStripHeight;
                const int middle = whole.y / 2;
                const CPageScale scale(whole, sheet, dpi);
                const ::testing::AssertionResult inside = InkInsidePicture(page, scale, sheet, dpi);
                s.Log(on + (inside ? std::string("ink inside") : inside.message()));
                auto black = [&page](int x, int y) {
                    return x >= 0 && y >= 0 && x < page.GetWidth() && y < page.GetHeight() &&
                           page.GetRed(x, y) + page.GetGreen(x, y) + page.GetBlue(x, y) < 120;
                };
                struct Text {
                    const char* what;
                    wxRect box;
                } texts[] = {
                    {"Leyenda", wxRect(w + 5, 5, 60, 16)},
                    {"Min", wxRect(w + 5, middle + 35, 60, 12)},
                    {"Max", wxRect(w + 5, middle + 45, 60, 12)},
                    {"file name", wxRect(5, h + 5, 100, 14)},
                };
                for (const Text& t : texts) {
                    const wxRect box = scale(t.box);
                    int dark = 0;
                    for (int y = box.GetTop(); y <= box.GetBottom(); ++y)
                        for (int x = box.GetLeft(); x <= box.GetRight(); ++x)
                            dark += black(x, y) ? 1 : 0;
                    s.Log(on + t.what + (dark >= 6 ? " black" : " not black: " + std::to_string(dark)));
                }
                // The frame round the whole page: the picture's left and top
                // sides (drawn after the legend), the legend column's right
                // side and the strip's foot, each a line on the edge, black
                // along the middle half of its length.
                struct Side {
                    const char* what;
                    bool vertical;
                    int at;  // the side's column or row, in the view's pixels
                } sides[] = {
                    {"left", true, 0}, {"right", true, whole.x - 1}, {"top", false, 0}, {"foot", false, whole.y - 1},
                };
                for (const Side& side : sides) {
                    const int span = side.vertical ? whole.y : whole.x;
                    const int low = int(std::floor(side.at * scale.Scale())) - 1;
                    const int high = int(std::ceil((side.at + 1) * scale.Scale())) + 1;
                    int along = 0, length = 0;
                    for (int k = span / 4; k < 3 * span / 4; ++k) {
                        const wxPoint p = side.vertical ? scale(wxPoint(0, k)) : scale(wxPoint(k, 0));
                        const wxPoint origin = scale(wxPoint(0, 0));
                        bool dark = false;
                        for (int a = low; a <= high && !dark; ++a)
                            dark = side.vertical ? black(origin.x + a, p.y) : black(p.x, origin.y + a);
                        along += dark ? 1 : 0;
                        ++length;
                    }
                    s.Log(on + side.what + (along == length ? " side black" : " side not black"));
                }
                // The colour bar: 25 pixels wide from 30 below the column's
                // top to 30 below its middle.
                const wxRect bar = scale(wxRect(w + 5, 30, 25, middle));
                std::set<unsigned long> colours;
                for (int y = bar.GetTop() + 2; y < bar.GetBottom() - 2; ++y) {
                    const int x = bar.x + bar.width / 2;
                    colours.insert((page.GetRed(x, y) << 16) | (page.GetGreen(x, y) << 8) | page.GetBlue(x, y));
                }
                s.Log(on + "bar colours " + std::string(colours.size() >= 8 ? "many" : std::to_string(colours.size())));
            }
        }),
        Close(), Answer(kAskQuit, IDYES),
    });
    for (const std::string& line : out.log)
        std::printf("%s\n", line.c_str());
    EXPECT_EQ(0, out.status);
    for (const CSheet& sheet : Sheets())
        for (const char* text : {"ink inside", "Leyenda black", "Min black", "Max black", "file name black",
                                 "left side black", "right side black", "top side black", "foot side black",
                                 "bar colours many"})
            EXPECT_TRUE(out.Logged(std::string(sheet.name) + ": " + text)) << sheet.name << ": " << text;
}
