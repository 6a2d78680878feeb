// Picking in the view with the pointer: a press released at once ends a
// pick, also after a start with the splash window.
#include "ProgramFixture.h"

#include "MainFrame.h"
#include "UserPrompt.h"
#include "Modelo.h"
#include "QuarnoviewView.h"
#include "SplashWnd.h"
#include "ViewCommands.h"

#include <wx/uiaction.h>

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
        wxUIActionSimulator sim;
        sim.MouseMove(r.x + static_cast<int>(r.width * fx), r.y + static_cast<int>(r.height * fy));
        sim.MouseDown();
        sim.MouseUp();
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
        steps.push_back(WaitMs(400));
        steps.push_back(QuickClick(0.3, 0.3));
        steps.push_back(WaitMs(400));
        steps.push_back(QuickClick(0.6, 0.6));
        steps.push_back(WaitMs(800));
        steps.push_back(Do([before, zoom](Script& s) {
            s.Log("zoom " + std::to_string(zoom) + (WorldWindow() != *before ? " done" : " lost"));
        }));
        // A pick still waiting ends with Esc before the next zoom starts.
        steps.push_back(Key(WXK_ESCAPE));
        steps.push_back(WaitMs(300));
    }
    steps.push_back(Close());
    steps.push_back(Answer(kAskQuit, IDYES));
    const Outcome out = Run({mesh}, steps);
    EXPECT_EQ(0, out.status);
    for (const char* line : {"zoom 1 done", "zoom 2 done", "zoom 3 done"})
        EXPECT_TRUE(out.Logged(line)) << line << " " << ::testing::PrintToString(out.log);
}
