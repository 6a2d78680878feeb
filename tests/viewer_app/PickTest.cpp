// Picking in the view with the pointer: a press released at once ends a
// pick, also after a start with the splash window.
#include "ProgramFixture.h"

#include "MainFrame.h"
#include "UserPrompt.h"
#include "Modelo.h"
#include "QuarnoviewView.h"
#include "SplashWnd.h"
#include "ViewCommands.h"
#include "drawlib_wx.h"

#include <wx/image.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <string>

using namespace viewer_test;

namespace {

const char* const kAskQuit = "Desea salir  de Quarnodel PostProceso ?";

std::string WorldWindow()
{
    if (!modelo)
        return "none";
    const Ventana& w = modelo->world_window;
    return std::to_string(w.x0) + " " + std::to_string(w.y0) + " " + std::to_string(w.x1) + " " +
           std::to_string(w.y1);
}

// A press and its release sent together, at a fraction of the view's size.
Step QuickClick(double fx, double fy)
{
    return Do([fx, fy](Script& s) {
        wxWindow* view = s.Frame().GetView();
        const wxRect r = view->GetScreenRect();
        s.MovePointer(wxPoint(r.x + static_cast<int>(r.width * fx), r.y + static_cast<int>(r.height * fy)));
        s.LeftButton(true);
        s.LeftButton(false);
    });
}

// Pixels in which two pictures differ; all of them when the sizes differ.
long Differing(const wxImage& a, const wxImage& b)
{
    if (a.GetSize() != b.GetSize())
        return static_cast<long>(std::max(a.GetWidth() * a.GetHeight(), b.GetWidth() * b.GetHeight()));
    long count = 0;
    const unsigned char* p = a.GetData();
    const unsigned char* q = b.GetData();
    for (int i = 0, n = a.GetWidth() * a.GetHeight(); i < n; ++i, p += 3, q += 3)
        count += (p[0] != q[0] || p[1] != q[1] || p[2] != q[2]) ? 1 : 0;
    return count;
}

// Pixels of the zoom's colour in the view's column at a fraction of its
// width.
int ZoomColumn(double fx)
{
    const wxImage picture = ViewPicture();
    const wxColour red = mswin_colortable()[1];
    const int x = static_cast<int>(picture.GetWidth() * fx);
    int count = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        count += picture.GetRed(x, y) == red.Red() && picture.GetGreen(x, y) == red.Green() &&
                 picture.GetBlue(x, y) == red.Blue();
    return count;
}

// The zoom waits for a corner: the read-out shows the pointer's position.
Step ReadOut()
{
    return Step("the read-out \"X=\"",
                [](Script& s) { return s.Frame().GetStatusBar()->GetStatusText(0).StartsWith("X="); });
}

// The first corner's lines are drawn: the vertical one at fx, or the
// horizontal one across that column.
Step CornerLines(double fx)
{
    return Step("the first corner's lines", [fx](Script&) { return ZoomColumn(fx) > 0; });
}

// Waits for the view to show another window than before; logs line.
Step Zoomed(std::shared_ptr<std::string> before, const std::string& line)
{
    return Step("\"" + line + "\"", [before, line](Script& s) {
        if (WorldWindow() == *before)
            return false;
        s.Log(line);
        return true;
    });
}

}  // namespace

// Three zooms in a row, each with two quick clicks: every one ends its pick.
TEST_F(ProgramTest, QuickPressesEndZoomPicksAfterASplashStart)
{
    const std::string mesh = Example("cook_qu4");
    auto before = std::make_shared<std::string>();
    std::vector<Step> steps = {
        WaitBar(1, "Postproceso"),
        [](Script&) { return splash_window() == nullptr; },
        WaitMs(500),
    };
    for (int zoom = 1; zoom <= 3; ++zoom) {
        steps.push_back(Do([before](Script& s) {
            *before = WorldWindow();
            wxCommandEvent command(wxEVT_MENU, ID_VIEW_ZOOM);
            wxPostEvent(&s.Frame(), command);
        }));
        steps.push_back(ReadOut());
        steps.push_back(QuickClick(0.3, 0.3));
        steps.push_back(CornerLines(0.3));
        steps.push_back(QuickClick(0.6, 0.6));
        steps.push_back(Zoomed(before, "zoom " + std::to_string(zoom) + " done"));
    }
    steps.push_back(Close());
    steps.push_back(Answer(kAskQuit, IDYES));
    const Outcome out = Run({mesh}, steps);
    EXPECT_EQ(0, out.status);
    for (const char* line : {"zoom 1 done", "zoom 2 done", "zoom 3 done"})
        EXPECT_TRUE(out.Logged(line)) << line << " " << ::testing::PrintToString(out.log);
}

namespace {

// The pointer at a fraction of the view's size, with the left button
// pressed or released there when asked.
Step Pointer(double fx, double fy, int button = 0)
{
    return Do([fx, fy, button](Script& s) {
        const wxRect r = s.Frame().GetView()->GetScreenRect();
        s.MovePointer(wxPoint(r.x + static_cast<int>(r.width * fx), r.y + static_cast<int>(r.height * fy)));
        if (button != 0)
            s.LeftButton(button > 0);
    });
}

// Logs "<name> column N row M": how many pixels of the zoom's colour the
// view's picture has in the column and the row at a fraction of its size.
Step CrossAt(const std::string& name, double fx, double fy)
{
    return Do([name, fx, fy](Script& s) {
        const wxImage picture = ViewPicture();
        const wxColour red = mswin_colortable()[1];
        const int x = static_cast<int>(picture.GetWidth() * fx), y = static_cast<int>(picture.GetHeight() * fy);
        auto zoom = [&](int px, int py) {
            return picture.GetRed(px, py) == red.Red() && picture.GetGreen(px, py) == red.Green() &&
                   picture.GetBlue(px, py) == red.Blue();
        };
        int column = 0, row = 0;
        for (int py = 0; py < picture.GetHeight(); ++py)
            column += zoom(x, py) ? 1 : 0;
        for (int px = 0; px < picture.GetWidth(); ++px)
            row += zoom(px, y) ? 1 : 0;
        s.Log(name + " column " + std::to_string(column) + " row " + std::to_string(row) + " of " +
              std::to_string(picture.GetHeight()) + " " + std::to_string(picture.GetWidth()));
    });
}

// Waits for the read-out to show a position other than the one shown
// before; logs "<name> <read-out>".
Step LogReadOut(const std::string& name, std::shared_ptr<std::string> shown)
{
    return Step("a new read-out for " + name, [name, shown](Script& s) {
        const std::string now = s.Frame().GetStatusBar()->GetStatusText(0).utf8_string();
        if (now.rfind("X=", 0) != 0 || now == *shown)
            return false;
        *shown = now;
        s.Log(name + " " + now);
        return true;
    });
}

std::string After(const Outcome& out, const std::string& name)
{
    for (const std::string& line : out.log)
        if (line.rfind(name + " ", 0) == 0)
            return line.substr(name.size() + 1);
    return "(none)";
}

}  // namespace

namespace {

// The left button pressed at the first fraction of the view and dragged to
// the second in a few moves, all sent before the program has looked.
Step PressAndDrag(double fx0, double fy0, double fx1, double fy1)
{
    return Do([=](Script& s) {
        const wxRect r = s.Frame().GetView()->GetScreenRect();
        auto at = [&r](double f, double g) {
            return wxPoint(r.x + static_cast<int>(r.width * f), r.y + static_cast<int>(r.height * g));
        };
        s.MovePointer(at(fx0, fy0));
        s.LeftButton(true);
        for (int i = 1; i <= 4; ++i)
            s.MovePointer(at(fx0 + (fx1 - fx0) * i / 4, fy0 + (fy1 - fy0) * i / 4));
    });
}

// With the Postproceso menu shown: Zoom, the first corner pressed at 0.3,
// 0.4 and dragged (by the steps given) to 0.6, 0.7, where it is released;
// the read-out at two points; the second corner clicked at 0.7, 0.8; then
// the program is closed.
std::vector<Step> ZoomWithADraggedPress(std::vector<Step> steps, const std::vector<Step>& drag)
{
    auto before = std::make_shared<std::string>();
    const std::vector<Step> zoom = {
        Do([before](Script&) { *before = WorldWindow(); }),
        Click(1), ReadOut(),
        Pointer(0.3, 0.4), WaitMs(200),
    };
    auto shown = std::make_shared<std::string>();
    const std::vector<Step> rest = {
        Pointer(0.6, 0.7, -1), CornerLines(0.3), CrossAt("corner", 0.3, 0.4), CrossAt("dragged", 0.6, 0.7),
        Do([shown](Script& s) { *shown = s.Frame().GetStatusBar()->GetStatusText(0).utf8_string(); }),
        Pointer(0.45, 0.2), LogReadOut("pointer a", shown),
        Pointer(0.2, 0.45), LogReadOut("pointer b", shown),
        Pointer(0.7, 0.8), WaitMs(300), QuickClick(0.7, 0.8),
        Zoomed(before, "zoomed"),
        Close(), Answer(kAskQuit, IDYES),
    };
    for (const auto* part : {&zoom, &drag, &rest})
        steps.insert(steps.end(), part->begin(), part->end());
    return steps;
}

// The cross of the first corner runs through the point pressed (most of
// the column and of the row there are in the zoom's colour), not through
// the point of release; the read-out shows each position of the pointer;
// the second corner zooms.
void ExpectTheZoomFromThePressedCorner(const Outcome& out)
{
    EXPECT_EQ(0, out.status);
    const std::string log = ::testing::PrintToString(out.log);
    int column = 0, row = 0, height = 0, width = 0;
    ASSERT_EQ(4, std::sscanf(After(out, "corner").c_str(), "column %d row %d of %d %d", &column, &row, &height, &width))
        << log;
    EXPECT_GT(column, height / 2) << log;
    EXPECT_GT(row, width / 2) << log;
    ASSERT_EQ(4, std::sscanf(After(out, "dragged").c_str(), "column %d row %d of %d %d", &column, &row, &height, &width))
        << log;
    EXPECT_LT(column, height / 2) << log;
    EXPECT_LT(row, width / 2) << log;
    const std::string a = After(out, "pointer a"), b = After(out, "pointer b");
    EXPECT_EQ(0u, a.rfind("X=", 0)) << log;
    EXPECT_EQ(0u, b.rfind("X=", 0)) << log;
    EXPECT_NE(a, b) << log;
    EXPECT_TRUE(out.Logged("zoomed")) << log;
}

}  // namespace

// After a model is drawn in several ways, Zoom's first corner is taken with
// a press that is dragged before its release: the corner is the point
// pressed, and while the second corner is awaited the read-out follows the
// pointer.
TEST_F(ProgramTest, ZoomTakesThePressedCornerAndItsReadOutFollowsThePointer)
{
    const std::vector<Step> drawn = {
        WaitBar(1, "Postproceso"), Click(1), WaitBar(0, "Geometría"),
        // Malla, Material (all), Puntos de Gauss, Deformada, Mostrar.
        Click(0), WaitBar(0, "Malla"), Click(0), WaitBar(0, "Geometría"),
        Click(0), WaitBar(0, "Malla"), Click(1), Type("-1"), WaitBar(0, "Geometría"),
        Click(0), WaitBar(0, "Malla"), Click(3), WaitBar(0, "Geometría"),
        Click(0), WaitBar(0, "Malla"), Click(4), WaitBar(0, "Desplazamientos"), Click(0), WaitBar(0, "Geometría"),
        Click(0), WaitBar(0, "Malla"), Click(5), WaitBar(0, "Original"), Click(1), WaitBar(0, "Geometría"),
    };
    const std::vector<Step> drag = {
        Pointer(0.3, 0.4, 1), WaitMs(100),
        Pointer(0.4, 0.5), WaitMs(50), Pointer(0.5, 0.6), WaitMs(50), Pointer(0.6, 0.7), WaitMs(100),
    };
    ExpectTheZoomFromThePressedCorner(Run({"--nosplash", Example("cook_qu4")}, ZoomWithADraggedPress(drawn, drag)));
}

// Zoom chosen first, and the press dragged on before the program has seen
// it: the corner is still the point pressed.
TEST_F(ProgramTest, ZoomTakesThePressedCornerOfAPressDraggedBeforeTheProgramLooks)
{
    const std::vector<Step> shown = {WaitBar(1, "Postproceso"), Click(1), WaitBar(1, "Zoom")};
    const std::vector<Step> drag = {PressAndDrag(0.3, 0.4, 0.6, 0.7), WaitMs(300)};
    ExpectTheZoomFromThePressedCorner(Run({"--nosplash", Example("cook_qu4")}, ZoomWithADraggedPress(shown, drag)));
}

// A zoom refused (the second corner on the first) or cancelled (Esc after
// the first corner) gives back the picture as it was before the zoom, the
// first corner's lines gone. The second corner follows the first at once:
// the toolkit may tell it as a double click.
TEST_F(ProgramTest, ARefusedOrCancelledZoomLeavesThePictureAsItWas)
{
    const struct {
        const char* name;
        Step second;
    } cases[] = {
        {"refused", QuickClick(0.4, 0.5)},
        {"cancelled", Key(WXK_ESCAPE)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        auto before = std::make_shared<wxImage>();
        auto deadline = std::make_shared<wxLongLong>(0);
        const std::vector<Step> steps = {
            WaitBar(1, "Postproceso"), Click(1), WaitBar(1, "Zoom"),
            Do([before](Script&) { *before = ViewPicture(); }),
            Click(1),
            ReadOut(),
            QuickClick(0.4, 0.5),
            CornerLines(0.4),
            c.second,
            // The picture given back, within a generous deadline.
            [before, deadline, name](Script& s) {
                const wxLongLong now = wxGetLocalTimeMillis();
                if (*deadline == 0)
                    *deadline = now + 1000 * deadlines::kStateSeconds;
                const long differing = Differing(*before, ViewPicture());
                if (differing != 0 && now < *deadline)
                    return false;
                s.Log(name + " differs " + std::to_string(differing));
                return true;
            },
            Close(), Answer(kAskQuit, IDYES),
        };
        const Outcome out = Run({"--nosplash", Example("cook_qu4")}, steps);
        const std::string log = ::testing::PrintToString(out.log);
        EXPECT_EQ(0, out.status) << log;
        EXPECT_TRUE(out.Logged(name + " differs 0")) << log;
    }
}
