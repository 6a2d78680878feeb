// The printed page of a mesh drawn on a memory device at the scales the
// preview gives it: every one-pixel line of the picture leaves a darker
// column or row where it falls, however small the page is shown. And the
// page printed to a PDF file through the toolkit's GTK printer device: the
// legend and the strip print their texts black beside the contours' colours,
// and the frame round the picture is black.
#include "ProgramFixture.h"

#include "MainFrame.h"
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

// How far a pixel is from white: 0 for white, 765 for black.
int Darkness(const wxImage& image, int x, int y)
{
    return 765 - image.GetRed(x, y) - image.GetGreen(x, y) - image.GetBlue(x, y);
}

// A line of the picture: the columns (or rows) it covers and the pixels
// along it that are drawn.
struct Line {
    int from = 0, to = 0;
    std::vector<int> along;
    int darkness = 0;
};

// The page's pixel at a position across and along lines that run one way.
int At(const wxImage& image, bool vertical, int across, int along)
{
    return vertical ? Darkness(image, across, along) : Darkness(image, along, across);
}

// The lines of the picture (area: its size in the view's pixels) printed
// at scale 1: columns, or rows, with at least 30 dark pixels; neighbours
// make one line. The page's frame on the picture's edges is left out.
std::vector<Line> Lines(const wxImage& page, const wxSize& area, bool vertical)
{
    const int across = vertical ? area.x : area.y;
    const int along = vertical ? area.y : area.x;
    std::vector<Line> lines;
    for (int a = 3; a < across - 3; ++a) {
        Line line;
        line.from = line.to = a;
        for (int b = 3; b < along - 3; ++b) {
            const int d = At(page, vertical, a, b);
            if (d > 200) {
                line.along.push_back(b);
                line.darkness = std::max(line.darkness, d);
            }
        }
        if (line.along.size() < 30)
            continue;
        if (!lines.empty() && lines.back().to == a - 1)
            lines.back().to = a;
        else
            lines.push_back(line);
    }
    return lines;
}

// True when the line printed at scale shows at nine in ten of its drawn
// pixels: within a device pixel of where it falls, a pixel at least a third
// as dark as the line averaged over the device pixel that holds it (its
// darkness times the scale, when the page is shrunk).
bool Kept(const wxImage& page, const Line& line, double scale, bool vertical)
{
    const int size = vertical ? page.GetWidth() : page.GetHeight();
    const int length = vertical ? page.GetHeight() : page.GetWidth();
    const int low = std::max(0, static_cast<int>(std::floor(line.from * scale)) - 1);
    const int high = std::min(size - 1, static_cast<int>(std::floor((line.to + 1) * scale)) + 1);
    const int need = std::max(30, static_cast<int>(line.darkness * std::min(scale, 1.0) / 3));
    size_t light = 0;
    for (const int b : line.along) {
        const int B = std::min(length - 1, static_cast<int>((b + 0.5) * scale));
        int darkest = 0;
        for (int a = low; a <= high; ++a)
            darkest = std::max(darkest, At(page, vertical, a, B));
        if (darkest < need)
            ++light;
    }
    return light * 10 <= line.along.size();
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
                const std::vector<Line> lines = Lines(whole, area, vertical);
                const std::string way = vertical ? "columns" : "rows";
                s.Log(way + " " + std::to_string(lines.size()));
                for (const double scale : scales) {
                    const wxImage page = Printed(view, scale);
                    std::string lost;
                    for (const Line& line : lines)
                        if (!Kept(page, line, scale, vertical))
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

TEST_F(ProgramTest, ThePrintedContoursKeepTheirLegendStripAndFrameBlack)
{
    // Cook's membrane: stresses that vary, a legend of many bands.
    const std::string mesh = Example("cook_qu4");
    const std::string pdf = folder.File("pagina.pdf");
    const Outcome out = Run({"--nosplash", mesh}, {
        WaitBar(1, "Postproceso"), Click(1), WaitBar(0, "Geometría"),
        // Isoáreas of the step's nodal results, their first component.
        Click(7), WaitBarNot(0, "Geometría"), Click(2), WaitBarNot(1, "Zoom"), Click(0),
        WaitBar(0, "Geometría"),
        Do([&pdf](Script& s) {
            CQuarnoviewView& view = *s.Frame().GetView();
            view.PreparePrintPicture();
            CViewPrintout printout(view);
            if (!PrintToPdf(printout, pdf)) {
                s.Log("not printed");
                return;
            }
            const wxImage page = RenderPdf(pdf, 100);
            if (!page.IsOk()) {
                s.Log("not rendered");
                return;
            }
            // The picture, its legend column on the right and its strip
            // below, in the view's pixels.
            const wxSize whole = view.PrintSize();
            const int w = whole.x - view.nLegendWidth, h = whole.y - view.nStripHeight;
            const int middle = whole.y / 2;
            const CPageScale scale(whole, page);
            auto black = [&page](int x, int y) {
                return page.GetRed(x, y) + page.GetGreen(x, y) + page.GetBlue(x, y) < 120;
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
                s.Log(std::string(t.what) + (dark >= 6 ? " black" : " not black: " + std::to_string(dark)));
            }
            // The frame's side along the picture's left edge, drawn after
            // the legend: a line a pixel or two wide on the edge. (The top
            // side lies on the paper's edge, where its half on the paper may
            // fall between the rendered pixels.)
            const wxPoint from = scale(wxPoint(0, h / 4));
            const int length = scale(wxPoint(0, h / 2)).y;
            int along = 0;
            for (int k = 0; k < length; ++k)
                along += black(from.x, from.y + k) || black(from.x + 1, from.y + k) ? 1 : 0;
            s.Log(along == length ? "left side black" : "left side not black");
            // The colour bar: 25 pixels wide from 30 below the column's top
            // to 30 below its middle.
            const wxRect bar = scale(wxRect(w + 5, 30, 25, middle));
            std::set<unsigned long> colours;
            for (int y = bar.GetTop() + 2; y < bar.GetBottom() - 2; ++y) {
                const int x = bar.x + bar.width / 2;
                colours.insert((page.GetRed(x, y) << 16) | (page.GetGreen(x, y) << 8) | page.GetBlue(x, y));
            }
            s.Log("bar colours " + std::string(colours.size() >= 8 ? "many" : std::to_string(colours.size())));
        }),
        Close(), Answer(kAskQuit, IDYES),
    });
    for (const std::string& line : out.log)
        std::printf("%s\n", line.c_str());
    EXPECT_EQ(0, out.status);
    for (const char* text : {"Leyenda black", "Min black", "Max black", "file name black", "left side black",
                             "bar colours many"})
        EXPECT_TRUE(out.Logged(text)) << text;
}
