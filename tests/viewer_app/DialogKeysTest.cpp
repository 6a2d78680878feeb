// Quarnoview with real keys and pointer under a window manager: Return on
// the result list presses "Aceptar", for "Vectores" (Ctrl+V) and
// "Isolíneas" (Ctrl+L) alike, while Space still opens the list; the print
// preview takes the keyboard as it opens; the panels come up on the screen
// and leave the keyboard to the main window.
#include "ProgramFixture.h"

#include "InfoPanel.h"
#include "MainFrame.h"
#include "ModalScript.h"
#include "OuterRect.h"
#include "PreviewUp.h"
#include "ResultDlg.h"
#include "UserPrompt.h"
#include "ValuesPanel.h"
#include "WorkArea.h"

#include <wx/choice.h>
#include <wx/menu.h>

#include <X11/keysym.h>

#include <memory>
#include <string>

using namespace viewer_test;

namespace {

const char* const kAskQuit = "Desea salir  de Quarnodel PostProceso ?";

// The program on a display with a window manager, which gives the keyboard
// to the window in front.
class ProgramUnderWindowManager : public ProgramTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(folder.path.empty());
        display = std::make_unique<COwnDisplay>(true, screen);
        ASSERT_TRUE(display->Ok()) << display->error;
    }

    std::string screen = "1280x1024";
};

// A small screen, where the main window does not fit beside its panels.
class SmallScreenUnderWindowManager : public ProgramUnderWindowManager {
protected:
    void SetUp() override
    {
        screen = "800x600";
        ProgramUnderWindowManager::SetUp();
    }
};

Step Send(unsigned long keysym, std::vector<unsigned long> held = {})
{
    return Do([keysym, held](Script&) { SendKey(keysym, held); });
}

// The result dialog up and active with the keys on its result list; a box
// that says no load case was chosen is answered first. Each press of
// "Aceptar" is written down as "Aceptar: " and what.
Step ResultListReady(const std::string& what)
{
    return [what](Script&) {
        wxDialog* up = ModalDialogUp();
        auto* d = dynamic_cast<CResultDlg*>(up);
        if (up && !d && Script::Texts(*up).find("No se ha elegido") != std::string::npos) {
            up->EndModal(wxID_OK);
            return false;
        }
        if (!d || !d->IsShownOnScreen() || !d->IsActive() || wxWindow::FindFocus() != d->comboResults)
            return false;
        d->Bind(wxEVT_BUTTON, [what](wxCommandEvent& e) {
            Script().Log("Aceptar: " + what);
            e.Skip();
        }, wxID_OK);
        return true;
    };
}

CResultDlg* ResultDialog()
{
    return dynamic_cast<CResultDlg*>(ModalDialogUp());
}

// Waits until the main window is framed by the window manager and has kept
// its place for a while (the window manager may still be moving it).
Step FrameStill()
{
    auto last = std::make_shared<wxRect>();
    auto still = std::make_shared<int>(0);
    return [last, still](Script& s) {
        const wxRect r = FrameExtra(s.Frame()) != wxSize(0, 0) ? OuterRect(s.Frame()) : wxRect();
        *still = !r.IsEmpty() && r == *last ? *still + 1 : 0;
        *last = r;
        return *still >= 10;
    };
}

// Waits until panel is up, framed by the window manager and still, then
// logs "<name> inside" when the whole of it, title bar and borders
// included, lies on the work area, else where it lies.
Step PanelPlaced(const std::string& name, std::function<CPanelWindow*(CMainFrame&)> panel)
{
    auto last = std::make_shared<wxRect>();
    auto still = std::make_shared<int>(0);
    return {"the " + name + " up and still", [=](Script& s) {
        CPanelWindow* p = panel(s.Frame());
        const bool up = p && p->IsShownOnScreen() && FrameExtra(*p) != wxSize(0, 0);
        const wxRect r = up ? OuterRect(*p) : wxRect();
        *still = up && r == *last ? *still + 1 : 0;
        *last = r;
        if (*still < 10)
            return false;
        const wxRect area = WorkAreaAt(r.GetPosition());
        if (area.Contains(r))
            s.Log(name + " inside");
        else
            s.Log(name + " at " + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) +
                  "x" + std::to_string(r.height) + ", the work area " + std::to_string(area.x) + "," +
                  std::to_string(area.y) + " " + std::to_string(area.width) + "x" + std::to_string(area.height));
        return true;
    }};
}

// Alt and letter open the main window's menu; logs "<what>: menu" once it
// is open. The menu is left open.
std::vector<Step> MenuByKeys(unsigned long letter, const std::string& what)
{
    auto opened = std::make_shared<bool>(false);
    return {
        Do([opened](Script& s) {
            s.Frame().Bind(wxEVT_MENU_OPEN, [opened](wxMenuEvent& e) {
                *opened = true;
                e.Skip();
            });
        }),
        Send(letter, {XK_Alt_L}),
        {what + ": the menu open", [opened, what](Script& s) {
             if (!*opened)
                 return false;
             s.Log(what + ": menu");
             return true;
         }},
    };
}

}  // namespace

TEST_F(ProgramUnderWindowManager, ReturnOnTheResultListPressesAceptar)
{
    const std::string mesh = Example("cook_qu4");
    std::vector<Step> steps = {
        WaitBar(1, "Postproceso"),
    };
    const struct {
        unsigned long key;
        const char* what;
        bool amplification;  // the vectors then ask for amplifications until cancelled
    } commands[] = {{XK_v, "vectores", true}, {XK_l, "isolíneas", false}};
    for (const auto& c : commands) {
        const std::string what = c.what;
        steps.insert(steps.end(), std::initializer_list<Step>{
            [](Script& s) { return s.Frame().IsActive(); },
            Send(c.key, {XK_Control_L}),
            ResultListReady(what),
            Send(XK_space),
            [what](Script& s) {
                if (!ResultDialog() || !ListOpen(ResultDialog()->comboResults))
                    return false;
                s.Log("list open: " + what);
                return true;
            },
            Send(XK_Escape),
            [](Script&) {
                CResultDlg* d = ResultDialog();
                return d && !ListOpen(d->comboResults) && d->IsActive();
            },
            Send(XK_Return),
            [](Script&) { return ResultDialog() == nullptr; },
        });
        if (c.amplification)
            steps.push_back([](Script& s) {
                if (!s.Modal())
                    return false;
                Script::Press(*s.Modal(), wxID_CANCEL);
                return true;
            });
        steps.push_back([](Script& s) { return s.Modal() == nullptr; });
    }
    steps.insert(steps.end(), std::initializer_list<Step>{Note("done"), Close(), Answer(kAskQuit, IDYES)});
    const Outcome out = Run({"--nosplash", mesh}, steps);
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    for (const char* what : {"vectores", "isolíneas"}) {
        EXPECT_TRUE(out.Logged(std::string("list open: ") + what)) << ::testing::PrintToString(out.log);
        EXPECT_TRUE(out.Logged(std::string("Aceptar: ") + what)) << ::testing::PrintToString(out.log);
    }
    EXPECT_TRUE(out.Logged("done"));
}

// Archivo > Presentación preliminar by the keyboard: the preview comes up
// in front with the keyboard, and Esc closes it at once; so too over an
// isoline picture, whose values panel steps aside for the preview and comes
// back after it, the keyboard staying with the main window.
TEST_F(ProgramUnderWindowManager, EscClosesThePreviewAsItOpens)
{
    const std::string mesh = Example("cook_qu4");
    const auto previewAndEsc = [](const std::string& picture) {
        return std::vector<Step>{
            [](Script& s) { return s.Frame().IsActive(); },
            Send(XK_a, {XK_Alt_L}),
            Send(XK_l),
            {"the preview up and active", [picture](Script& s) {
                 wxPreviewFrame* p = PreviewUp();
                 if (!p || !p->IsShownOnScreen() || !p->IsActive())
                     return false;
                 s.Log(picture + ": preview up");
                 return true;
             }},
            Send(XK_Escape),
            {"the preview closed by Esc", [picture](Script& s) {
                 if (PreviewUp())
                     return false;
                 s.Log(picture + ": preview closed");
                 return true;
             }},
        };
    };
    // The model's own picture.
    std::vector<Step> steps = {WaitBar(1, "Postproceso")};
    for (Step& step : previewAndEsc("mesh"))
        steps.push_back(std::move(step));
    steps.insert(steps.end(), std::initializer_list<Step>{Close(), Answer(kAskQuit, IDYES)});
    Outcome out = Run({"--nosplash", mesh}, steps);
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    for (const char* line : {"mesh: preview up", "mesh: preview closed"})
        EXPECT_TRUE(out.Logged(line)) << line << " in " << ::testing::PrintToString(out.log);

    // Isolines, their values panel up.
    steps = {
        WaitBar(1, "Postproceso"),
        [](Script& s) { return s.Frame().IsActive(); },
        Send(XK_l, {XK_Control_L}),
        ResultListReady("isolíneas"),
        Send(XK_Return),
        [](Script&) { return ResultDialog() == nullptr; },
        [](Script& s) { return s.Frame().pValuesPanel->IsShownOnScreen(); },
    };
    for (Step& step : previewAndEsc("isolines"))
        steps.push_back(std::move(step));
    steps.push_back([](Script& s) { return s.Frame().pValuesPanel->IsShownOnScreen(); });
    for (Step& step : MenuByKeys(XK_v, "after the preview"))
        steps.push_back(std::move(step));
    steps.insert(steps.end(), std::initializer_list<Step>{Send(XK_Escape), Close(), Answer(kAskQuit, IDYES)});
    out = Run({"--nosplash", mesh}, steps);
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    for (const char* line : {"isolines: preview up", "isolines: preview closed", "after the preview: menu"})
        EXPECT_TRUE(out.Logged(line)) << line << " in " << ::testing::PrintToString(out.log);
}

// The main window dragged by its title bar until it runs past the bottom of
// a small screen, as a user may leave it: the values panel (Ctrl+L, then
// Return in "Selección de resultados") and the information panel (Ver >
// Información) come up wholly on the screen, title bar included, from
// their first showing, and the keys go on reaching the main window's menus.
TEST_F(SmallScreenUnderWindowManager, PanelsComeUpOnTheScreenAndLeaveTheKeysToTheMainWindow)
{
    const std::string mesh = Example("cook_qu4");
    auto grip = std::make_shared<wxPoint>();
    std::vector<Step> steps = {
        WaitBar(1, "Postproceso"),
        [](Script& s) { return s.Frame().IsActive(); },
        FrameStill(),
        // Down by the title bar, a few pixels at a time as a hand moves.
        Do([grip](Script& s) {
            // The title bar: above the menu bar, inside the frame.
            const wxRect r = OuterRect(s.Frame());
            *grip = wxPoint(r.x + r.width / 2, (r.y + s.Frame().GetMenuBar()->GetScreenPosition().y) / 2);
            s.MovePointer(*grip);
            s.LeftButton(true);
        }),
    };
    for (int i = 1; i <= 30; ++i)
        steps.push_back(Do([grip, i](Script& s) { s.MovePointer(*grip + wxPoint(0, 10 * i)); }));
    steps.insert(steps.end(), std::initializer_list<Step>{
        Do([](Script& s) { s.LeftButton(false); }),
        FrameStill(),
        {"the main window past the screen's bottom", [](Script& s) {
             const wxRect r = OuterRect(s.Frame());
             if (r.GetBottom() <= WorkAreaAt(r.GetPosition()).GetBottom() + 100)
                 return false;
             s.Log("main window past the bottom");
             return true;
         }},
        Send(XK_l, {XK_Control_L}),
        ResultListReady("isolíneas"),
        Send(XK_Return),
        [](Script&) { return ResultDialog() == nullptr; },
        PanelPlaced("values panel", [](CMainFrame& f) -> CPanelWindow* { return f.pValuesPanel; }),
    });
    for (Step& step : MenuByKeys(XK_v, "values panel up"))
        steps.push_back(std::move(step));
    steps.insert(steps.end(), std::initializer_list<Step>{
        // "&Información" of the open menu.
        Send(XK_i),
        PanelPlaced("information panel", [](CMainFrame& f) -> CPanelWindow* { return f.pInfoPanel; }),
    });
    for (Step& step : MenuByKeys(XK_v, "information panel up"))
        steps.push_back(std::move(step));
    steps.insert(steps.end(), std::initializer_list<Step>{
        Send(XK_Escape),
        Note("done"),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    const Outcome out = Run({"--nosplash", mesh}, steps);
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    for (const char* line : {"main window past the bottom", "Aceptar: isolíneas", "values panel inside",
                             "values panel up: menu", "information panel inside", "information panel up: menu",
                             "done"})
        EXPECT_TRUE(out.Logged(line)) << line << " in " << ::testing::PrintToString(out.log);
}
