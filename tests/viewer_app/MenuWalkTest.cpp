// The program as the student meets it: the button menus walked with the
// pointer and Esc, and every way out ending the process with exit code 0
// and the settings written, from any menu depth.
#include "ProgramFixture.h"

#include "FrameLink.h"
#include "MainFrame.h"
#include "QuarnoviewView.h"
#include "UserPrompt.h"

#include <wx/defs.h>

#include <functional>
#include <memory>

using namespace viewer_test;

namespace {

const char* const kAskQuit = "Desea salir  de Quarnodel PostProceso ?";

}  // namespace

TEST_F(ProgramTest, BarPressesReachPostprocesoAndEscapeGoesBack)
{
    const std::string mesh = Example("cook_qu4");
    const Outcome out = Run({"--nosplash", mesh}, {
        WaitBar(1, "Postproceso"),
        Click(1),
        WaitBar(0, "Geometría"),
        Note("menu 1"),
        Click(0),
        WaitBar(0, "Malla"),
        Note("menu 2"),
        Key(WXK_ESCAPE),
        WaitBar(0, "Geometría"),
        Note("back to menu 1"),
        Key(WXK_ESCAPE),
        WaitBar(0, "Abrir"),
        Note("back to menu 0"),
        Click(3),  // "Salir"
        Answer(kAskQuit, IDYES),
    });
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    for (const char* line : {"menu 1", "menu 2", "back to menu 1", "back to menu 0"})
        EXPECT_TRUE(out.Logged(line)) << line;
}

// An Esc or a press on the bar that reaches the program as a submenu shows
// (its labels set, its loop not yet waiting) is that menu's to answer, once
// it is up: Esc, or a press on its "Atrás", leaves it at once, as either
// does a moment later.
TEST_F(ProgramTest, AnEscapeOrABarPressAsASubmenuShowsActsOnIt)
{
    const std::string mesh = Example("cook_qu4");
    const struct {
        const char* name;
        std::function<void(Script&)> send;
    } cases[] = {
        {"Esc", [](Script& s) { s.PressKey(WXK_ESCAPE); }},
        {"Atrás", [](Script& s) { s.ClickBar(6); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sent = std::make_shared<bool>(false);
        const Outcome out = Run({"--nosplash", mesh}, {
            WaitBar(1, "Postproceso"),
            Click(1),
            WaitBar(0, "Geometría"),
            // Sent as "Geometría" puts its menu's first label on the bar.
            Do([sent, send = c.send](Script&) {
                auto show = frame_link().show_bar_button;
                frame_link().show_bar_button = [show, sent, send](int index, const std::string& text) {
                    show(index, text);
                    if (index == 0 && text == "Malla" && !*sent) {
                        *sent = true;
                        Script script;
                        send(script);
                    }
                };
            }),
            Click(0),
            Step("back in the Postproceso menu", [sent](Script& s) { return *sent && s.Bar(0) == "Geometría"; }),
            Note("back"),
            Close(),
            Answer(kAskQuit, IDYES),
        });
        EXPECT_EQ(0, out.status);
        EXPECT_TRUE(out.Logged("back")) << ::testing::PrintToString(out.log);
    }
}

// Esc held a moment in a submenu, as a finger holds it: once it is let go,
// the menu before shows its labels at once, without waiting for more input
// (the next tick of the script is such input: it comes only after a quiet
// spell).
TEST_F(ProgramTest, AnEscapeLetGoShowsTheMenuBeforeAtOnce)
{
    const std::string mesh = Example("cook_qu4");
    auto shown = std::make_shared<bool>(false);
    const Outcome out = Run({"--nosplash", mesh}, {
        WaitBar(1, "Postproceso"),
        Click(1),
        WaitBar(0, "Geometría"),
        Click(0),
        WaitBar(0, "Malla"),
        Do([shown](Script&) {
            auto show = frame_link().show_bar_button;
            frame_link().show_bar_button = [show, shown](int index, const std::string& text) {
                show(index, text);
                *shown = *shown || (index == 0 && text == "Geometría");
            };
        }),
        Do([](Script& s) { s.HoldKey(WXK_ESCAPE, true); }),
        WaitMs(500),
        Do([](Script& s) {
            s.HoldKey(WXK_ESCAPE, false);
            s.QuietFor(3000);
        }),
        Do([shown](Script& s) { s.Log(*shown ? "shown in the quiet" : "not shown in the quiet"); }),
        WaitBar(0, "Geometría"),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("shown in the quiet")) << ::testing::PrintToString(out.log);
}

// Two bar buttons clicked one after the other before the program has looked
// at either (a busy machine, a student who knows the menus): each click is
// taken in its turn, the first by the menu up, the second by the menu that
// the first opens, as when the program looks between them. "Tensiones" of
// the results of Isoáreas, then the first of its components.
TEST_F(ProgramTest, TwoBarClicksBeforeTheProgramLooksAreTakenInTurn)
{
    const std::string mesh = Example("cook_qu4");
    const Outcome out = Run({"--nosplash", mesh}, {
        WaitBar(1, "Postproceso"),
        Click(1),
        WaitBar(0, "Geometría"),
        Click(7),
        WaitBar(2, "Tensiones      "),
        Do([](Script& s) {
            s.ClickBar(2);
            s.ClickBar(0);
        }),
        WaitBar(0, "Geometría"),
        Do([](Script& s) { s.Log("drawn: " + s.Frame().GetView()->StripResultText()); }),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("drawn: Tensiones Sx")) << ::testing::PrintToString(out.log);
}

TEST_F(ProgramTest, ClosingInsideASubmenuExitsZeroWithTheSettingsWritten)
{
    const std::string mesh = Example("cook_qu4");
    struct Press {
        int index;          // bar button pressed
        const char* label;  // first label of the menu it opens
    };
    struct Depth {
        const char* name;
        std::vector<Press> presses;  // from the main menu
    };
    const Depth depths[] = {
        {"Postproceso", {{1, "Geometría"}}},
        {"Mostrar", {{1, "Geometría"}, {0, "Malla"}, {5, "Original"}}},
        {"Opciones", {{1, "Geometría"}, {10, "Nº de Colores"}}},
        {"Postscript printers", {{1, "Geometría"}, {9, "Postscript"}, {0, "Laser Writer II"}}},
    };
    for (const Depth& d : depths) {
        SCOPED_TRACE(d.name);
        std::remove((folder.path + "/.config/Quarnodel/Quarnodel PostProceso.ini").c_str());
        std::vector<Step> steps = {WaitBar(1, "Postproceso")};
        for (const Press& p : d.presses) {
            steps.push_back(Click(p.index));
            steps.push_back(WaitBar(0, p.label));
        }
        const std::string label0 = d.presses.back().label;
        // "No" keeps the program where it was.
        steps.push_back(Close());
        steps.push_back(Answer(kAskQuit, IDNO));
        steps.push_back(WaitMs(300));
        steps.push_back(WaitBar(0, label0));
        steps.push_back(Note("stayed"));
        steps.push_back(Close());
        steps.push_back(Answer(kAskQuit, IDYES));
        const Outcome out = Run({"--nosplash", mesh}, steps);
        EXPECT_TRUE(out.exited);
        EXPECT_EQ(0, out.status);
        EXPECT_TRUE(out.Logged("stayed"));
        const std::string settings = Settings();
        for (const char* value : {"Red=", "InputX=-2000", "ColorsLegend=0", "PathExamples=", "cook_qu4.dat"})
            EXPECT_NE(std::string::npos, settings.find(value)) << value << "\n" << settings;
    }
}
