// The program's run loop: a resize reports one redraw and the view's paints
// show only finished pictures, commands that come
// during a long redraw wait for it to end (safe under AddressSanitizer), the
// close box pressed during one asks after it, a misuse of the drawing
// library shows its box and ends the program with exit status 1.
#include "ProgramFixture.h"

#include "MainFrame.h"
#include "QuarnoviewView.h"
#include "UserPrompt.h"
#include "ViewCommands.h"
#include "ViewerUtil.h"
#include "Widgets.h"
#include "drawlib.h"
#include "drawlib_wx.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>

using namespace viewer_test;

namespace {

const char* const kAskQuit = "Desea salir  de Quarnodel PostProceso ?";

int g_backgrounds = 0;

// Counts the redraws: every one draws the background box first.
Step CountRedraws()
{
    return Do([](Script&) {
        auto draw = viewer_hooks().draw_background;
        viewer_hooks().draw_background = [draw] {
            ++g_backgrounds;
            if (draw)
                draw();
        };
    });
}

// Records, for each paint of the view, how many colours the picture it
// shows has (a cleared picture has one) and how many redraws had begun.
class CPaintPictures : public wxEventFilter {
public:
    explicit CPaintPictures(wxWindow* w) : window(w) { wxEvtHandler::AddFilter(this); }
    ~CPaintPictures() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == window) {
            const wxSize size = window->GetClientSize();
            wxBitmap bitmap(size.x, size.y, 24);
            {
                wxMemoryDC dc(bitmap);
                dc.SetBackground(*wxWHITE_BRUSH);
                dc.Clear();
                mswin_paint(dc);
            }
            colours.push_back(CountColours(bitmap.ConvertToImage()));
            redraws.push_back(g_backgrounds);
        }
        return Event_Skip;
    }
    wxWindow* window;
    std::vector<int> colours, redraws;
};

// The toolbar's isoarea drop-down command for the component named.
Step PostIsoareas(const std::string& component)
{
    return Do([component](Script& s) {
        wxMenu menu;
        s.Frame().FillDropMenu(menu, ID_DROP_ISOAREAS);
        for (size_t n = 0; n < s.Frame().aDropItems.size(); ++n)
            if (s.Frame().aDropItems[n].name.find(component) != std::string::npos) {
                wxCommandEvent command(wxEVT_MENU, ID_DROP_ISOAREAS + static_cast<int>(n));
                wxPostEvent(&s.Frame(), command);
                s.Log("isoareas " + s.Frame().aDropItems[n].name);
                return;
            }
    });
}

}  // namespace

class ProgramAlone : public ProgramTest {};

TEST_F(ProgramAlone, AResizeGivesOneRedrawAndThePaintsShowOnlyFinishedPictures)
{
    const std::string mesh = Example("cook_qu4");
    auto before = std::make_shared<int>(0);
    auto paints = std::make_shared<std::unique_ptr<CPaintPictures>>();
    const Outcome out = Run({"--nosplash", mesh}, {
        WaitBar(1, "Postproceso"),
        CountRedraws(),
        WaitMs(300),
        Do([before, paints](Script& s) {
            *before = g_backgrounds;
            *paints = std::make_unique<CPaintPictures>(s.Frame().GetView());
            s.Frame().SetSize(900, 650);
        }),
        // The new picture shown; then a while for a second redraw, were one
        // owed, to come.
        Step("a paint after the redraw",
             [before, paints](Script&) {
                 const std::vector<int>& redraws = (*paints)->redraws;
                 return std::any_of(redraws.begin(), redraws.end(), [&](int r) { return r > *before; });
             }),
        WaitMs(1000),
        Do([before, paints](Script& s) {
            s.Log("redraws " + std::to_string(g_backgrounds - *before));
            // A paint before the redraw shows the picture before it; the
            // drawing under way is never shown; the new one is, after it.
            int cleared = 0, after = 0;
            for (size_t i = 0; i < (*paints)->colours.size(); ++i) {
                cleared += (*paints)->colours[i] <= 1;
                after += (*paints)->redraws[i] > *before;
            }
            s.Log("cleared paints " + std::to_string(cleared));
            s.Log("paints after the redraw " + std::to_string(after));
            paints->reset();
        }),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("redraws 1")) << ::testing::PrintToString(out.log);
    EXPECT_TRUE(out.Logged("cleared paints 0")) << ::testing::PrintToString(out.log);
    EXPECT_TRUE(out.Logged("paints after the redraw 1")) << ::testing::PrintToString(out.log);
}

TEST_F(ProgramTest, CommandsDuringALongRedrawWaitForItsEnd)
{
    const std::string mesh = Example("cook_qu8_fine");
    std::vector<Step> steps = {WaitBar(1, "Postproceso"), PostIsoareas("Sxx"), WaitMs(1500)};
    // Each round starts a long redraw (a size change) and sends commands
    // that delete and record again the objects it replays; the timer that
    // sends them also fires inside the redraw.
    for (int round = 0; round < 12; ++round) {
        steps.push_back(Do([round](Script& s) {
            s.Frame().SetSize(round % 2 ? 900 : 1000, round % 2 ? 650 : 720);
            for (int id : {static_cast<int>(ID_POST_DEFORMED), static_cast<int>(ID_VIEW_HOME)}) {
                wxCommandEvent command(wxEVT_MENU, id);
                wxPostEvent(&s.Frame(), command);
            }
        }));
        steps.push_back(WaitMs(120));
    }
    steps.push_back(Note("rounds done"));
    steps.push_back(Close());
    steps.push_back(Answer(kAskQuit, IDYES));
    const Outcome out = Run({"--nosplash", mesh}, steps);
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("rounds done"));
}

// The close box pressed while a long redraw goes on (its primitives let the
// window events through, never the input): the question whether to leave
// comes once the drawing is over, and takes the user's key.
TEST_F(ProgramTest, TheCloseBoxDuringARedrawAsksAfterItAndTheBoxTakesAKey)
{
    const std::string mesh = Example("cook_qu4");
    const Outcome out = Run({"--nosplash", mesh}, {
        WaitBar(1, "Postproceso"),
        Do([](Script& s) {
            s.Frame().Bind(wxEVT_CLOSE_WINDOW, [script = &s](wxCloseEvent& e) {
                const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
                if (loop && loop->IsYielding())
                    script->Log("close request inside the redraw");
                e.Skip();
            });
            auto draw = viewer_hooks().draw_background;
            auto fired = std::make_shared<bool>(false);
            // The close request comes as the next redraw begins; the
            // redraw's background takes a while, so that the primitives
            // after it pass the window events on.
            viewer_hooks().draw_background = [draw, fired, script = &s] {
                if (draw)
                    draw();
                if (!*fired) {
                    *fired = true;
                    script->CloseBox();
                    wxMilliSleep(60);
                }
            };
            s.Frame().SetSize(1000, 720);
        }),
        [](Script& s) {
            wxDialog* d = s.Modal();
            return d && d->IsActive() && Script::Texts(*d).find(kAskQuit) != std::string::npos;
        },
        WaitMs(300),
        // Return: "Sí". A key the box never takes leaves the program
        // running until the fixture's alarm ends it.
        Do([](Script& s) { s.SendKey(0xff0d); }),
    });
    EXPECT_TRUE(out.Logged("close request inside the redraw")) << "nothing was tested: " << ::testing::PrintToString(out.log);
    EXPECT_TRUE(out.exited) << "the question whether to leave took no key";
    EXPECT_EQ(0, out.status);
}

TEST_F(ProgramTest, AMisuseOfTheDrawingLibraryShowsItsBoxThenExitsWithStatusOne)
{
    const Outcome out = Run({"--nosplash"}, {
        WaitBar(0, "Abrir"),
        // Run from the main loop, as a command would be.
        Do([](Script&) { wxTheApp->CallAfter([] { qdevice(999); }); }),
        // A program that goes on after the box is ended by the fixture's
        // alarm: a signal, not the exit.
        Answer("Error en la librería gráfica!", IDOK),
    });
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(1, out.status);
    ASSERT_FALSE(out.log.empty());
    EXPECT_NE(std::string::npos, out.log[0].find("qdevice: bad device number")) << out.log[0];
}

TEST_F(ProgramTest, TheInformationCommandReentersThePostprocesoMenuInsteadOfNestingLoops)
{
    const std::string mesh = Example("cook_qu4");
    auto handled = std::make_shared<bool>(false);
    const Outcome out = Run({"--nosplash", mesh}, {
        WaitBar(1, "Postproceso"), Click(1),
        WaitBar(0, "Geometría"), Click(10),
        WaitBar(0, "Nº de Colores"),
        // From inside "Opciones", and then five times more from "Postproceso";
        // a mark queued after them is reached once all six are handled.
        Do([handled](Script& s) {
            for (int i = 0; i < 6; ++i) {
                wxCommandEvent command(wxEVT_MENU, ID_VIEW_INFO);
                wxPostEvent(&s.Frame(), command);
            }
            s.Frame().CallAfter([handled] { *handled = true; });
        }),
        Step("the six commands handled", [handled](Script& s) { return *handled && s.Bar(0) == "Geometría"; }),
        Do([](Script& s) { s.Log("loops " + std::to_string(running_menus().size())); }),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    EXPECT_EQ(0, out.status);
    // The main menu's loop and the one "Postproceso" loop.
    EXPECT_TRUE(out.Logged("loops 2")) << ::testing::PrintToString(out.log);
}

namespace {

// The process's CPU time so far, user and system, in milliseconds.
long CpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000L +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000L;
}

// CPU time an idle program may use in three seconds: three seconds of
// polling cost tens of milliseconds, a wait next to nothing.
constexpr long kIdleCpuMs = 30;

// Once the program has settled, left to itself for three seconds; logs
// "<name> cpu N" with the CPU time it used meanwhile. Settled: half a second
// left to itself cost it next to nothing (on a busy machine the work that
// the state began, a drawing and the paints after it, may take a while to
// end); a program that polls never settles, and its script stops there.
// A program that polls uses its CPU in every spell, while a paint that a
// busy display sends late costs one spell: a spell over kIdleCpuMs is
// followed by another, up to three, and the least of them is logged.
std::vector<Step> IdleSpell(const std::string& name)
{
    auto before = std::make_shared<long>(-1);
    const Step settled("the program settled in state " + name, [before](Script& s) {
        const long now = CpuMs();
        if (*before >= 0 && now - *before <= 4)
            return true;
        *before = now;
        s.QuietFor(500);
        return false;
    });
    auto start = std::make_shared<long>(-1);
    auto spells = std::make_shared<int>(0);
    auto least = std::make_shared<long>(-1);
    const Step idle("three seconds left to itself in state " + name, [=](Script& s) {
        if (*start >= 0) {
            const long used = CpuMs() - *start;
            *least = *least < 0 ? used : std::min(*least, used);
            ++*spells;
        }
        if (*spells == 3 || (*spells > 0 && *least < kIdleCpuMs)) {
            s.Log(name + " cpu " + std::to_string(*least));
            return true;
        }
        *start = CpuMs();
        s.QuietFor(3000);
        return false;
    });
    return {settled, idle};
}

}  // namespace

// With a model drawn, at the main menu, in the Postproceso menu and in
// Zoom's wait for a corner, an idle program waits for its messages instead
// of polling: its CPU time stays still.
TEST_F(ProgramTest, AnIdleProgramUsesNoCpuInAnyWait)
{
    const std::string mesh = Example("cook_qu4");
    std::vector<Step> steps = {WaitBar(1, "Postproceso")};
    const std::vector<std::pair<std::string, std::vector<Step>>> states = {
        {"main menu", {}},
        {"postproceso", {Click(1), WaitBar(0, "Geometría")}},
        {"zoom", {Do([](Script& s) {
             wxCommandEvent command(wxEVT_MENU, ID_VIEW_ZOOM);
             wxPostEvent(&s.Frame(), command);
         })}},
    };
    for (const auto& [name, reach] : states) {
        steps.insert(steps.end(), reach.begin(), reach.end());
        const std::vector<Step> spell = IdleSpell(name);
        steps.insert(steps.end(), spell.begin(), spell.end());
    }
    steps.push_back(Key(WXK_ESCAPE));
    steps.push_back(WaitMs(300));
    steps.push_back(Close());
    steps.push_back(Answer(kAskQuit, IDYES));
    const Outcome out = Run({"--nosplash", mesh}, steps);
    EXPECT_EQ(0, out.status);
    for (const auto& [name, reach] : states) {
        long cpu = -1;
        for (const std::string& line : out.log)
            if (line.rfind(name + " cpu ", 0) == 0)
                cpu = std::stol(line.substr(name.size() + 5));
        EXPECT_GE(cpu, 0) << name << " " << ::testing::PrintToString(out.log);
        EXPECT_LT(cpu, kIdleCpuMs) << name;
        std::printf("%s: %ld ms of CPU in 3 s idle\n", name.c_str(), cpu);
    }
}
