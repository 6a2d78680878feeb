// Quarnoview with real keys and pointer under a window manager: Return on
// the result list presses "Aceptar", for "Vectores" (Ctrl+V) and
// "Isolíneas" (Ctrl+L) alike, while Space still opens the list; the print
// preview takes the keyboard as it opens and again after its print button,
// and neither it nor the main window dragged small writes on standard
// error; the panels come up on the screen,
// mapped at their place, and leave the keyboard to the main window; the
// information panel follows the model opened; Ctrl+O, a path and Return
// typed at once open the model; F1 and Shift+F1 ask for help as the help
// menu and the tool bar do; no way of the user's leaves the print dialog's
// printer list without a printer.
#include "ProgramFixture.h"

#include "FrameHooks.h"
#include "HelpShown.h"
#include "HelpViewer.h"
#include "InfoPanel.h"
#include "MainFrame.h"
#include "MaterialsPanel.h"
#include "ModalScript.h"
#include "Modelo.h"
#include "OuterRect.h"
#include "PreviewUp.h"
#include "PrintDialog.h"
#include "QuarnoviewApp.h"
#include "QuarnoviewView.h"
#include "RecentFiles.h"
#include "ResultDlg.h"
#include "SplashWnd.h"
#include "TextFile.h"
#include "ToolkitState.h"
#include "UserPrompt.h"
#include "ValuesPanel.h"
#include "ViewCommands.h"
#include "WindowManagerSize.h"
#include "WorkArea.h"

#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

#include <X11/keysym.h>

#include <cstdio>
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
    return Do([keysym, held](Script&) {
        NoteWhereTheKeyGoes();
        SendKey(keysym, held);
    });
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

std::string Where(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// Starts the script's watch of the window manager's frames.
Step WatchFrames()
{
    return Do([](Script&) { Script::WatchFrames(); });
}

// A test, asked once a tick, of whether panel is up, framed by the window
// manager and has stood still for ten ticks: a click aimed at it before
// then may land on the window below, or where it no longer stands.
std::function<bool(Script&)> PanelStill(std::function<CPanelWindow*(CMainFrame&)> panel)
{
    auto last = std::make_shared<wxRect>();
    auto still = std::make_shared<int>(0);
    return [=](Script& s) {
        CPanelWindow* p = panel(s.Frame());
        const bool up = p && p->IsShownOnScreen() && FrameExtra(*p) != wxSize(0, 0);
        const wxRect r = up ? OuterRect(*p) : wxRect();
        *still = up && r == *last ? *still + 1 : 0;
        *last = r;
        return *still >= 10;
    };
}

// Waits until panel is up, framed by the window manager and still, then
// logs "<name> inside" when the whole of it, title bar and borders
// included, lies on the work area, else where it lies; and, when the frames
// are watched, "<name> mapped in place" when its frame was mapped where it
// stands, else where it was mapped.
Step PanelPlaced(const std::string& name, std::function<CPanelWindow*(CMainFrame&)> panel)
{
    auto upAndStill = PanelStill(panel);
    return {"the " + name + " up and still", [=](Script& s) {
        if (!upAndStill(s))
            return false;
        CPanelWindow* p = panel(s.Frame());
        const wxRect r = OuterRect(*p);
        const wxRect area = WorkAreaAt(r.GetPosition());
        if (area.Contains(r))
            s.Log(name + " inside");
        else
            s.Log(name + " at " + Where(r) + ", the work area " + Where(area));
        wxRect mapped, now;
        if (Script::FramePlaces(*p, mapped, now))
            s.Log(mapped.GetPosition() == now.GetPosition() ? name + " mapped in place"
                                                            : name + " mapped at " + Where(mapped) + ", now at " + Where(now));
        return true;
    }};
}

// Waits until window has been active for four ticks in a row: as a window
// in front goes, the window manager hands the keyboard on, and a window
// active for one tick may lose it again before the next key.
Step SteadilyActive(const std::string& what, std::function<wxTopLevelWindow*(Script&)> window)
{
    return {what + " active", [window, ticks = 0](Script& s) mutable {
                wxTopLevelWindow* w = window(s);
                ticks = w && w->IsActive() ? ticks + 1 : 0;
                return ticks >= 4;
            }};
}

// Alt and letter open the main window's menu, once the main window is
// steadily active; logs "<what>: menu" once it is open. The menu is left
// open.
std::vector<Step> MenuByKeys(unsigned long letter, const std::string& what)
{
    auto opened = std::make_shared<bool>(false);
    return {
        SteadilyActive("the main window", [](Script& s) -> wxTopLevelWindow* { return &s.Frame(); }),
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

// An item of a menu by the keys: Alt and the menu's letter, then, once the
// menu is open, the item's letter (a letter typed before the menu is up
// reaches the main window instead). Logs "<what>: menu".
std::vector<Step> MenuItemByKeys(unsigned long menu, unsigned long item, const std::string& what)
{
    std::vector<Step> steps = MenuByKeys(menu, what);
    steps.push_back(Send(item));
    return steps;
}

// Groups of steps one after the other.
std::vector<Step> Steps(std::initializer_list<std::vector<Step>> groups)
{
    std::vector<Step> steps;
    for (const std::vector<Step>& group : groups)
        steps.insert(steps.end(), group.begin(), group.end());
    return steps;
}

// The help window up with the keyboard, then Escape: logs "<what>: closed by
// Esc" once it has gone.
std::vector<Step> HelpClosedByEscape(const std::string& what)
{
    return {
        {what + ": the help window with the keys", [](Script&) {
             wxFrame* help = GetHelpViewer();
             return help && help->IsShownOnScreen() && help->IsActive();
         }},
        Send(XK_Escape),
        {what + ": the help window closed by Escape", [what](Script& s) {
             if (GetHelpViewer())
                 return false;
             s.Log(what + ": closed by Esc");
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
// in front with the keyboard, and Esc closes it at once, the main window's
// keys answering again (F1 opens its help); so too over an isoline picture,
// whose values panel steps aside for the preview and comes back after it,
// the keyboard staying with the main window.
TEST_F(ProgramUnderWindowManager, EscClosesThePreviewAsItOpens)
{
    const std::string mesh = Example("cook_qu4");
    const auto previewAndEsc = [](const std::string& picture) {
        return Steps({{[](Script& s) { return s.Frame().IsActive(); }},
                      MenuItemByKeys(XK_a, XK_l, picture + " preview"),
                      {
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
            [](Script& s) { return s.Frame().IsActive(); },
            Send(XK_F1),
            {"the help window after F1", [picture](Script& s) {
                 if (HelpShown().empty())
                     return false;
                 s.Log(picture + ": help");
                 CloseHelpViewer();
                 return true;
             }},
        }});
    };
    // The model's own picture.
    std::vector<Step> steps = {WaitBar(1, "Postproceso")};
    for (Step& step : previewAndEsc("mesh"))
        steps.push_back(std::move(step));
    steps.insert(steps.end(), std::initializer_list<Step>{Close(), Answer(kAskQuit, IDYES)});
    Outcome out = Run({"--nosplash", mesh}, steps);
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    for (const char* line : {"mesh: preview up", "mesh: preview closed", "mesh: help"})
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
    for (const char* line :
         {"isolines: preview up", "isolines: preview closed", "isolines: help", "after the preview: menu"})
        EXPECT_TRUE(out.Logged(line)) << line << " in " << ::testing::PrintToString(out.log);
}

// Archivo > Presentación preliminar by the keyboard, up with the keys on
// its print button; logs "<what>: preview up".
std::vector<Step> PreviewByKeys(const std::string& what)
{
    std::vector<Step> steps = MenuByKeys(XK_a, what);
    steps.push_back(Send(XK_l));
    steps.push_back({what + ": the preview up with the keys", [what](Script& s) {
                         wxPreviewFrame* p = PreviewUp();
                         wxWindow* focus = wxWindow::FindFocus();
                         if (!p || !p->IsShownOnScreen() || !p->IsActive() || !focus ||
                             focus->GetId() != wxID_PREVIEW_PRINT)
                             return false;
                         s.Log(what + ": preview up");
                         return true;
                     }});
    return steps;
}

// Waits for the preview to have gone; logs "<what>: preview closed".
Step PreviewClosed(const std::string& what)
{
    return {what + ": the preview closed", [what](Script& s) {
                if (PreviewUp() || !s.Frame().IsActive())
                    return false;
                s.Log(what + ": preview closed");
                return true;
            }};
}

// The preview's own print button (it has the keys as the preview opens),
// then GTK's print dialog cancelled, printed to a file, or printed where no
// file can be made and the box that says so answered: the preview has the
// keys again, not the main window that it keeps disabled; Esc closes it,
// and so does its "Cerrar" by Alt+C.
TEST_F(ProgramUnderWindowManager, AfterItsPrintButtonThePreviewHasTheKeys)
{
    const std::string mesh = Example("cook_qu4");
    std::vector<Step> steps = {WaitBar(1, "Postproceso"), [](Script& s) { return s.Frame().IsActive(); }};
    for (const CPrintDialogAnswer& answer : PrintDialogAnswers()) {
        const std::string what = answer.what;
        for (Step& step : PreviewByKeys(what))
            steps.push_back(std::move(step));
        auto nowhere = std::make_shared<std::unique_ptr<CPrintIntoNowhere>>();
        if (answer.fails)
            steps.push_back(Do([nowhere](Script&) { nowhere->reset(new CPrintIntoNowhere); }));
        steps.push_back(Send(XK_Return));
        for (TimedScript::Step& step : AnswerPrintDialog(answer))
            steps.push_back({what + ": " + step.name, [done = step.done](Script&) { return done(); }});
        steps.push_back({what + ": the preview active again", [what, nowhere](Script& s) {
                             if (!PreviewUp() || !PreviewUp()->IsActive())
                                 return false;
                             nowhere->reset();
                             s.Log(what + ": preview active");
                             return true;
                         }});
        steps.push_back(answer.printed ? Send(XK_c, {XK_Alt_L}) : Send(XK_Escape));
        steps.push_back(PreviewClosed(what));
    }
    steps.insert(steps.end(), std::initializer_list<Step>{Close(), Answer(kAskQuit, IDYES)});
    const Outcome out = Run({"--nosplash", mesh}, steps);
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    for (const CPrintDialogAnswer& answer : PrintDialogAnswers())
        for (const char* line : {": preview up", ": preview active", ": preview closed"})
            EXPECT_TRUE(out.Logged(answer.what + std::string(line))) << answer.what << line << " in "
                                                                      << ::testing::PrintToString(out.log);
    // The page printed to a file, into the program's working folder (the
    // examples' folder, which the program takes as its own at its start).
    EXPECT_EQ(PdfFilesIn(folder.path) + PdfFilesIn(folder.File(".local/share/Quarnodel/ejemplos")), 1);
}

// The steps of a print dialog's script in the program's script: a failure
// that a step finds itself is logged as "<what>: failed: <failure>" and the
// script goes on.
std::vector<Step> InScript(const std::string& what, const std::vector<TimedScript::Step>& timed)
{
    std::vector<Step> steps;
    for (const TimedScript::Step& step : timed)
        steps.push_back({what + ": " + step.name, [what, step](Script& s) {
                             if (step.done())
                                 return true;
                             const std::string failure = step.failure ? step.failure() : std::string();
                             if (failure.empty())
                                 return false;
                             s.Log(what + ": failed: " + failure);
                             return true;
                         }});
    return steps;
}

// GTK's print dialog, by Ctrl+P and by the preview's print button: the
// first printer chosen by the keys, then each way to unchoose it that the
// list offers (WaysToUnchooseThePrinter: its search by Ctrl+F or by a typed
// text, Ctrl+click, a click below the printers): the printer is still
// chosen, and Down and Up on "Páginas por hoja" of the tab
// "Configuración de página" leave the program running. The dialog dropped
// the printer's options with the printer, which "Páginas por hoja" still
// used: its next change ended the program.
TEST_F(ProgramUnderWindowManager, NoWayOfTheUserUnchoosesThePrinterOfThePrintDialog)
{
    const std::string mesh = Example("cook_qu4");
    std::vector<Step> steps = {
        WaitBar(1, "Postproceso"),
        [](Script& s) { return s.Frame().IsActive(); },
    };
    for (const CPrinterUnchoosing& way : WaysToUnchooseThePrinter()) {
        steps.push_back(Send(XK_p, {XK_Control_L}));
        for (Step& step : InScript(way.what, UnchoosingThePrinterThenPagesPerSheet(way)))
            steps.push_back(std::move(step));
        steps.push_back(Note(std::string(way.what) + ": done"));
        steps.push_back({"the main window active again", [](Script& s) { return s.Frame().IsActive(); }});
    }
    const CPrinterUnchoosing& search = WaysToUnchooseThePrinter().front();
    for (Step& step : PreviewByKeys("preview"))
        steps.push_back(std::move(step));
    steps.push_back(Send(XK_Return));
    for (Step& step : InScript("preview", UnchoosingThePrinterThenPagesPerSheet(search)))
        steps.push_back(std::move(step));
    steps.push_back({"the preview active again", [](Script&) { return PreviewUp() && PreviewUp()->IsActive(); }});
    steps.push_back(Send(XK_Escape));
    steps.push_back(PreviewClosed("preview"));
    steps.insert(steps.end(), std::initializer_list<Step>{Close(), Answer(kAskQuit, IDYES)});
    const Outcome out = Run({"--nosplash", mesh}, steps);
    EXPECT_TRUE(out.exited) << "ended by signal " << out.status << " after " << ::testing::PrintToString(out.log);
    EXPECT_EQ(0, out.status);
    for (const CPrinterUnchoosing& way : WaysToUnchooseThePrinter())
        EXPECT_TRUE(out.Logged(std::string(way.what) + ": done")) << way.what;
    EXPECT_TRUE(out.Logged("preview: preview closed"));
    for (const std::string& line : out.log)
        EXPECT_EQ(line.find("failed"), std::string::npos) << line;
}

// Twelve previews opened by the keys and closed by Esc, then a preview and
// the main window dragged to a few pixels: nothing on standard error.
TEST_F(ProgramUnderWindowManager, PreviewsAndSmallWindowsWriteNothing)
{
    const std::string mesh = Example("cook_qu4");
    std::vector<Step> steps = {WaitBar(1, "Postproceso"), [](Script& s) { return s.Frame().IsActive(); }};
    for (int i = 1; i <= 13; ++i) {
        const std::string what = "preview " + std::to_string(i);
        for (Step& step : PreviewByKeys(what))
            steps.push_back(std::move(step));
        if (i == 13) {
            // Dragged to a few pixels, as far as the window manager lets it.
            auto before = std::make_shared<wxSize>();
            steps.push_back({"the preview asked to shrink", [before](Script&) {
                                 *before = PreviewUp()->GetSize();
                                 return AskWindowManagerForSize(*PreviewUp(), 4, 4);
                             }});
            steps.push_back({"the preview shrunk", [before](Script& s) {
                                 if (PreviewUp()->GetSize() == *before)
                                     return false;
                                 s.Log("preview shrunk");
                                 return true;
                             }});
            steps.push_back(WaitMs(300));
        }
        steps.push_back(Send(XK_Escape));
        steps.push_back(PreviewClosed(what));
    }
    auto before = std::make_shared<wxSize>();
    steps.insert(steps.end(), std::initializer_list<Step>{
        {"the main window asked to shrink", [before](Script& s) {
             *before = s.Frame().GetSize();
             return AskWindowManagerForSize(s.Frame(), 4, 4);
         }},
        {"the main window shrunk", [before](Script& s) {
             if (s.Frame().GetSize() == *before)
                 return false;
             s.Log("main window shrunk");
             return true;
         }},
        WaitMs(300),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    const Outcome out = Run({"--nosplash", mesh}, steps);
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    for (const char* line : {"preview 12: preview closed", "preview shrunk", "main window shrunk"})
        EXPECT_TRUE(out.Logged(line)) << line << " in " << ::testing::PrintToString(out.log);
    EXPECT_EQ(out.errors, "");
}

// The main window dragged by its title bar until it runs past the bottom of
// a small screen, as a user may leave it: the values panel (Ctrl+L, then
// Return in "Selección de resultados") and the information panel (Ver >
// Información) come up wholly on the screen, title bar included, mapped
// there from their first showing, and the keys go on reaching the main
// window's menus.
TEST_F(SmallScreenUnderWindowManager, PanelsComeUpOnTheScreenAndLeaveTheKeysToTheMainWindow)
{
    const std::string mesh = Example("cook_qu4");
    auto grip = std::make_shared<wxPoint>();
    std::vector<Step> steps = {
        WatchFrames(),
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
                             "values panel mapped in place", "values panel up: menu", "information panel inside",
                             "information panel mapped in place", "information panel up: menu", "done"})
        EXPECT_TRUE(out.Logged(line)) << line << " in " << ::testing::PrintToString(out.log);
}

// The values panel brought up by the keys: Ctrl+L, then Return in
// "Selección de resultados" (isolines).
std::vector<Step> ValuesPanelByKeys()
{
    return {Send(XK_l, {XK_Control_L}), ResultListReady("isolíneas"), Send(XK_Return),
            [](Script&) { return ResultDialog() == nullptr; }};
}

using PanelOf = std::function<CPanelWindow*(CMainFrame&)>;

// A click in the middle of panel.
Step ClickIn(PanelOf panel)
{
    return Do([panel](Script& s) {
        const wxRect r = panel(s.Frame())->GetScreenRect();
        s.MovePointer(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
        s.LeftButton(true);
        s.LeftButton(false);
    });
}

// A panel, the steps that bring it up from the main window, and where the
// frame keeps it.
struct PanelShown {
    const char* name;
    std::vector<Step> show;
    PanelOf panel;
};

// The three panels: the values panel (Ctrl+L, then Return in "Selección de
// resultados"), the materials panel (Postproceso > Geometría > Material, all
// materials) and the information panel (Ver > Información).
std::vector<PanelShown> EachPanel()
{
    return {
        {"values panel", ValuesPanelByKeys(), [](CMainFrame& f) -> CPanelWindow* { return f.pValuesPanel; }},
        {"materials panel",
         {Click(1), WaitBar(0, "Geometría"), Click(0), WaitBar(0, "Malla"), Click(1), Type("-1")},
         [](CMainFrame& f) -> CPanelWindow* { return f.pMaterialsPanel; }},
        {"information panel",
         MenuItemByKeys(XK_v, XK_i, "information panel"),
         [](CMainFrame& f) -> CPanelWindow* { return f.pInfoPanel; }},
    };
}

// Each panel shown for the first time: the values panel (Ctrl+L, then
// Return in "Selección de resultados"), the materials panel (Postproceso >
// Geometría > Material, all materials) and the information panel (Ver >
// Información). The window manager maps each frame where it then stays:
// none comes up elsewhere (over the middle of the main window) to be moved
// to its place a moment later.
TEST_F(ProgramUnderWindowManager, EachPanelIsMappedAtItsPlaceTheFirstTime)
{
    const std::string mesh = Example("cook_qu4");
    for (const PanelShown& p : EachPanel()) {
        SCOPED_TRACE(p.name);
        std::vector<Step> steps = {
            WatchFrames(),
            WaitBar(1, "Postproceso"),
            [](Script& s) { return s.Frame().IsActive(); },
            FrameStill(),
        };
        steps.insert(steps.end(), p.show.begin(), p.show.end());
        steps.insert(steps.end(), {PanelPlaced(p.name, p.panel), Close(), Answer(kAskQuit, IDYES)});
        const Outcome out = Run({"--nosplash", mesh}, steps);
        EXPECT_TRUE(out.exited);
        EXPECT_EQ(0, out.status);
        for (const std::string& line : {std::string(p.name) + " inside", std::string(p.name) + " mapped in place"})
            EXPECT_TRUE(out.Logged(line)) << line << " in " << ::testing::PrintToString(out.log);
    }
}

// A panel given the keyboard by a click: F1 opens the main window's topic
// and Shift+F1 turns the pointer into the question, as in the main window,
// the help window closed by Esc each time; Esc then closes the panel. The values panel (Ctrl+L, then Return in
// "Selección de resultados"), whose texts are its children, and the two
// without any child: the materials panel (Postproceso > Geometría >
// Material, all materials) and the information panel (Ver > Información,
// which brings the "Postproceso" menu up in the view beside it).
TEST_F(ProgramUnderWindowManager, F1AndShiftF1InAPanelAskForHelpAsInTheMainWindow)
{
    const std::string mesh = Example("cook_qu4");
    // A click in the panel, and the panel steadily with the keyboard.
    const auto keysToThePanel = [](const PanelOf& panel) {
        return std::vector<Step>{
            {"the panel up and still", PanelStill(panel)},
            ClickIn(panel),
            SteadilyActive("the panel", [panel](Script& s) -> wxTopLevelWindow* { return panel(s.Frame()); }),
        };
    };
    const auto help = [](const std::string& what) {
        return Step("the help window after " + what, [what](Script& s) {
            const std::string text = HelpShown();
            if (text.empty())
                return false;
            s.Log(what + ": " + text.substr(0, text.find('\n')));
            return true;
        });
    };
    for (const PanelShown& p : EachPanel()) {
        SCOPED_TRACE(p.name);
        std::vector<Step> steps = {WaitBar(1, "Postproceso"), [](Script& s) { return s.Frame().IsActive(); }};
        steps.insert(steps.end(), p.show.begin(), p.show.end());
        for (Step& step : keysToThePanel(p.panel))
            steps.push_back(std::move(step));
        steps.insert(steps.end(), {Send(XK_F1), help("F1")});
        for (Step& step : HelpClosedByEscape("F1"))
            steps.push_back(std::move(step));
        for (Step& step : keysToThePanel(p.panel))
            steps.push_back(std::move(step));
        steps.insert(steps.end(), {
            Send(XK_F1, {XK_Shift_L}),
            {"the question", [](Script&) { return AskingContextHelp(); }},
            Do([](Script& s) {
                const wxWindow* view = s.Frame().GetView();
                const wxRect r(view->GetScreenPosition(), view->GetClientSize());
                s.MovePointer(wxPoint(r.x + r.width / 3, r.y + r.height / 3));
                s.LeftButton(true);
                s.LeftButton(false);
            }),
            help("Shift+F1"),
        });
        for (Step& step : HelpClosedByEscape("Shift+F1"))
            steps.push_back(std::move(step));
        for (Step& step : keysToThePanel(p.panel))
            steps.push_back(std::move(step));
        const PanelOf panel = p.panel;
        steps.insert(steps.end(), {
            Send(XK_Escape),
            {"the panel closed by Esc", [panel](Script& s) {
                 if (panel(s.Frame())->IsShown())
                     return false;
                 s.Log("closed by Esc");
                 return true;
             }},
            Close(),
            Answer(kAskQuit, IDYES),
        });
        const Outcome out = Run({"--nosplash", mesh}, steps);
        EXPECT_TRUE(out.exited);
        EXPECT_EQ(0, out.status);
        for (const char* line : {"F1: Tema de ayuda 0x20080", "F1: closed by Esc", "Shift+F1: Tema de ayuda 0x20080",
                                 "Shift+F1: closed by Esc", "closed by Esc"})
            EXPECT_TRUE(out.Logged(line)) << line << " in " << ::testing::PrintToString(out.log);
    }
}

// A click in the values panel keeps the keyboard there when a redraw of the
// picture ends just as the click takes the keyboard from the main window:
// the redraw asks for the panel it already shows, and the keyboard given
// to the panel is then the user's. On a busy machine a redraw under way at
// the click ends so, and the panel gave the keyboard straight back to the
// main window. The redraw's end is played where the main window loses the
// keyboard to the click.
TEST_F(ProgramUnderWindowManager, AClickInAPanelKeepsTheKeyboardWhenARedrawEndsMeanwhile)
{
    const std::string mesh = Example("cook_qu4");
    const PanelOf panel = [](CMainFrame& f) -> CPanelWindow* { return f.pValuesPanel; };
    std::vector<Step> steps = Steps({
        {WaitBar(1, "Postproceso"), [](Script& s) { return s.Frame().IsActive(); }},
        ValuesPanelByKeys(),
        {{"the panel up and still", PanelStill(panel)},
         SteadilyActive("the main window", [](Script& s) -> wxTopLevelWindow* { return &s.Frame(); }),
         Do([](Script& s) { OnceKeyboardLeft(s.Frame().GetHandle(), [] { values_panel_show(1); }); }),
         ClickIn(panel),
         SteadilyActive("the panel", [panel](Script& s) -> wxTopLevelWindow* { return panel(s.Frame()); }),
         Do([](Script& s) { s.Log("the panel kept the keyboard"); }),
         Close(), Answer(kAskQuit, IDYES)},
    });
    const Outcome out = Run({"--nosplash", mesh}, steps);
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("the panel kept the keyboard")) << ::testing::PrintToString(out.log);
}

// The splash, given the keyboard by the window manager as it shows: a key
// puts it away, as a click does. Its own time is kept from coming here, so
// that only the key can end it.
TEST_F(ProgramUnderWindowManager, AKeyPutsAwayTheSplashThatHasTheKeyboard)
{
    const Outcome out = Run({}, {
        {"the splash up with the keyboard", [](Script&) {
             CSplashWnd* splash = splash_window();
             if (!splash || !splash->IsShownOnScreen() || !splash->IsActive())
                 return false;
             splash->Bind(wxEVT_TIMER, [](wxTimerEvent&) {});
             return true;
         }},
        Send(XK_x),
        {"the splash gone", [](Script& s) {
             if (splash_window())
                 return false;
             s.Log("splash gone");
             return true;
         }},
        WaitBar(1, "Postproceso"),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("splash gone")) << ::testing::PrintToString(out.log);
}

namespace {

// The file chooser shown last ("Abrir", or the results file's) while it
// lasts, taken as it shows: the toolkit's file dialogs are not among its
// top-level windows.
wxWeakRef<wxFileDialog> g_chooser;

void TakeChoosers()
{
    OnBoxShown([](Script&, wxDialog& box) {
        if (auto* chooser = dynamic_cast<wxFileDialog*>(&box))
            g_chooser = chooser;
    });
}

// Whether the toolkit's window has the keyboard (a file dialog's own window
// tells the toolkit's frames nothing of it).
bool HasKeyboard(wxWindow& window)
{
    using IsActiveFn = int (*)(void*);
    static const auto isActive = reinterpret_cast<IsActiveFn>(dlsym(RTLD_DEFAULT, "gtk_window_is_active"));
    return isActive && window.GetHandle() && isActive(window.GetHandle());
}

// The text of the entry that has the keyboard in the toolkit's window, or
// empty.
std::string FocusedEntryText(wxWindow& window)
{
    using FocusFn = void* (*)(void*);
    using TypeFn = unsigned long (*)();
    using IsAFn = int (*)(void*, unsigned long);
    using TextFn = const char* (*)(void*);
    static const auto focus = reinterpret_cast<FocusFn>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
    static const auto entryType = reinterpret_cast<TypeFn>(dlsym(RTLD_DEFAULT, "gtk_entry_get_type"));
    static const auto isA = reinterpret_cast<IsAFn>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    static const auto text = reinterpret_cast<TextFn>(dlsym(RTLD_DEFAULT, "gtk_entry_get_text"));
    void* entry = focus && window.GetHandle() ? focus(window.GetHandle()) : nullptr;
    if (!entry || !entryType || !isA || !text || !isA(entry, entryType()))
        return std::string();
    const char* shown = text(entry);
    return shown ? shown : "";
}

// Whether the chooser's "Abrir" takes a press: the chooser greys it while it
// changes over to its name field.
bool ChooserAccepts(wxWindow& chooser)
{
    using ResponseWidgetFn = void* (*)(void*, int);
    using SensitiveFn = int (*)(void*);
    static const auto forResponse =
        reinterpret_cast<ResponseWidgetFn>(dlsym(RTLD_DEFAULT, "gtk_dialog_get_widget_for_response"));
    static const auto sensitive = reinterpret_cast<SensitiveFn>(dlsym(RTLD_DEFAULT, "gtk_widget_is_sensitive"));
    constexpr int kAccept = -3;  // GTK_RESPONSE_ACCEPT
    void* button = forResponse && chooser.GetHandle() ? forResponse(chooser.GetHandle(), kAccept) : nullptr;
    return button && sensitive && sensitive(button);
}

// Waits for the file chooser to be up with the keys, types the path, and
// once the chooser's name field holds it and its "Abrir" takes a press (the
// chooser works on while the keys come), Return, as the user does.
// TakeChoosers must have been called before Run.
std::vector<Step> ChooseByKeys(const std::string& path)
{
    return {
        {"the file chooser up and active", [](Script&) {
             return g_chooser && g_chooser->IsShownOnScreen() && HasKeyboard(*g_chooser);
         }},
        Do([path](Script&) { TypeKeys(path); }),
        {"the chooser's name field holding " + path, [path](Script&) {
             return g_chooser && FocusedEntryText(*g_chooser) == path && ChooserAccepts(*g_chooser);
         }},
        Send(XK_Return),
    };
}

// Logs the information panel's lines of the file, the counts and the
// analysis as "<when>: <line 1> | <line 2> | <line 5>".
Step LogInfoPanel(const std::string& when)
{
    return Do([when](Script& s) {
        const std::vector<std::string>& lines = s.Frame().pInfoPanel->Lines();
        std::string text = when + ":";
        for (std::size_t i : {0, 1, 4})
            text += (i ? " | " : " ") + (i < lines.size() ? lines[i] : std::string());
        s.Log(text);
    });
}

}  // namespace

// "quarnoview leccion1.dat" (one quadrilateral over 4 points), Ver >
// Información, then Ctrl+O of a dam's mesh and "Sí" to the question: the
// panel, still up, names the dam with its counts. The dam's results added
// (Opciones > Añadir resultados) name their analysis there. A file that
// cannot be read leaves the dam in the window and in the panel.
TEST_F(ProgramUnderWindowManager, TheInformationPanelFollowsTheModelOpened)
{
    WriteText(folder.File("leccion1.dat"), "# Quarnodel\n#\n#\n#\n#\n elementos puntos nodos\n1 4 4\n"
                                           " node_i coord_x coord_y\n1 0 0\n2 2 0\n3 2 1\n4 0 1\n"
                                           " elem_i node1 node2 node3 node4 material\n1 1 2 3 4 1\n");
    // The dam's mesh without its results beside it; they are added later.
    const std::string dam = Example("dam_qu4");
    const std::string presa = folder.File("presa.dat"), results = folder.File("presa_resultados.res");
    ASSERT_EQ(0, std::rename(folder.File(dam).c_str(), presa.c_str()));
    ASSERT_EQ(0, std::rename(folder.File("dam_qu4.res").c_str(), results.c_str()));
    WriteText(folder.File("rota.dat"), "# Quarnodel\n#\n#\n#\n#\n elementos puntos nodos\nveinte nodos\n");
    const auto opened = [](const std::string& path) {
        return Step("the open of " + path + " done", [path](Script&) {
            CRecentFiles* recent = GetViewApp()->GetFileHistory();
            return recent->GetCount() > 0 && recent->GetHistoryFile(0) == wxString::FromUTF8(path);
        });
    };
    std::vector<Step> steps = Steps({
        {WaitBar(1, "Postproceso"), [](Script& s) { return s.Frame().IsActive(); }},
        MenuItemByKeys(XK_v, XK_i, "Ver > Información"),
        {[](Script& s) { return s.Frame().pInfoPanel->IsShownOnScreen() && s.Frame().IsActive(); },
         LogInfoPanel("first"), Send(XK_o, {XK_Control_L})},
    });
    for (Step& step : ChooseByKeys(presa))
        steps.push_back(std::move(step));
    steps.insert(steps.end(), {
        Answer(kAskQuit, IDYES),
        opened(presa),
        LogInfoPanel("dam"),
        [](Script& s) { return s.Frame().IsActive() && !s.Modal(); },
    });
    for (Step& step : MenuItemByKeys(XK_o, XK_a, "Opciones > Añadir resultados"))
        steps.push_back(std::move(step));
    for (Step& step : ChooseByKeys(results))
        steps.push_back(std::move(step));
    steps.insert(steps.end(), {
        {"the results added", [](Script&) { return modelo && modelo->results_loaded && modelo->cur_analysis == 0; }},
        LogInfoPanel("results"),
        [](Script& s) { return s.Frame().IsActive() && !s.Modal(); },
        Send(XK_o, {XK_Control_L}),
    });
    for (Step& step : ChooseByKeys(folder.File("rota.dat")))
        steps.push_back(std::move(step));
    steps.insert(steps.end(), {
        Answer(kAskQuit, IDYES),
        Answer("de puntos y elementos", wxID_OK),
        [](Script& s) { return !s.Modal(); },
        LogInfoPanel("unreadable"),
        Do([](Script& s) { s.Log("model " + modelo->file_name); }),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    TakeChoosers();
    const Outcome out = Run({"--nosplash", "leccion1.dat"}, steps);
    OnBoxShown(nullptr);
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    const std::string dam_lines = "Archivo: '" + presa + "'. | 28 Puntos y 18 Elementos";
    for (const std::string& line :
         {"first: Archivo: '" + folder.File("leccion1.dat") + "'. | 4 Puntos y 1 Elementos | No hay analisis cargado.",
          "dam: " + dam_lines + " | No hay analisis cargado.",
          "results: " + dam_lines + " | Analisis en activo: 'Analisis de carga'.",
          "unreadable: " + dam_lines + " | Analisis en activo: 'Analisis de carga'.", "model " + presa})
        EXPECT_TRUE(out.Logged(line)) << line << " in " << ::testing::PrintToString(out.log);
}

// Ctrl+O, a model's path and Return typed at once, before the chooser is on
// the screen, as a user who knows the path types them: the model opens, at
// each of a few fresh starts (the run's first chooser) and again over the
// model shown (the question of leaving it comes after the chooser).
TEST_F(ProgramUnderWindowManager, CtrlOAPathAndReturnTypedAtOnceOpenTheModel)
{
    const std::string cook = folder.File(Example("cook_qu4"));
    const std::string leccion = folder.File("leccion1.dat");
    WriteText(leccion, "# Quarnodel\n#\n#\n#\n#\n elementos puntos nodos\n1 4 4\n"
                       " node_i coord_x coord_y\n1 0 0\n2 2 0\n3 2 1\n4 0 1\n"
                       " elem_i node1 node2 node3 node4 material\n1 1 2 3 4 1\n");
    const auto openAtOnce = [](const std::string& path) {
        return Do([path](Script&) {
            SendKey(XK_o, {XK_Control_L});
            TypeKeys(path);
            SendKey(XK_Return);
        });
    };
    const auto shown = [](const std::string& path) {
        return Step("the model " + path + " shown", [path](Script& s) {
            if (s.Modal() || !modelo || modelo->file_name != path)
                return false;
            s.Log("model " + path);
            return true;
        });
    };
    for (int start = 1; start <= 6; ++start) {
        const Outcome out = Run({"--nosplash"}, {
            WaitBar(1, "Postproceso"),
            [](Script& s) { return s.Frame().IsActive(); },
            openAtOnce(cook),
            shown(cook),
            [](Script& s) { return s.Frame().IsActive(); },
            openAtOnce(leccion),
            Answer(kAskQuit, IDYES),
            shown(leccion),
            Close(),
            Answer(kAskQuit, IDYES),
        });
        EXPECT_TRUE(out.exited) << "start " << start;
        EXPECT_EQ(0, out.status) << "start " << start;
        for (const std::string& path : {cook, leccion})
            EXPECT_TRUE(out.Logged("model " + path)) << "start " << start << ": " << ::testing::PrintToString(out.log);
    }
}

namespace {

// The screen rectangle of the tool bar's button for the command id (the
// toolkit's tool item at the tool's place), or empty.
wxRect ToolRect(wxToolBar& bar, int id)
{
    using NthFn = void* (*)(void*, int);
    static const auto nth = reinterpret_cast<NthFn>(dlsym(RTLD_DEFAULT, "gtk_toolbar_get_nth_item"));
    const int place = bar.GetToolPos(id);
    // A tool item has no window of its own: its place is in the bar's.
    return ToolkitScreenRect(nth && place != wxNOT_FOUND ? nth(bar.GTKGetToolbar(), place) : nullptr);
}

}  // namespace

// Ayuda > Índice by the keyboard opens the help window on its contents; F1
// on the topic of the window in front, the main window's. The tool bar's
// context-help button clicked, then Shift+F1: both turn the pointer into the
// question, and a click on the drawing opens the main window's topic. Each
// time the help window comes with the keyboard, and Escape closes it.
TEST_F(ProgramUnderWindowManager, F1AndShiftF1AskForHelpAsTheMenuAndTheToolBarDo)
{
    const std::string mesh = Example("cook_qu4");
    const struct {
        const char* what;
        std::vector<Step> ask;
        bool context;  // the pointer asks which window
    } ways[] = {
        {"Ayuda > Índice", MenuItemByKeys(XK_u, XK_i, "Ayuda > Índice"), false},
        {"F1", {Send(XK_F1)}, false},
        {"the tool bar's button", {Do([](Script& s) {
             const wxRect r = ToolRect(*s.Frame().GetToolBar(), ID_HELP_CONTEXT);
             s.MovePointer(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
             s.LeftButton(true);
             s.LeftButton(false);
         })}, true},
        {"Shift+F1", {Send(XK_F1, {XK_Shift_L})}, true},
    };
    std::vector<Step> steps = {WaitBar(1, "Postproceso")};
    int asked = 0;  // clicks that answered the question
    for (const auto& way : ways) {
        const std::string what = way.what;
        steps.push_back({"the main window active", [](Script& s) { return s.Frame().IsActive() && !GetHelpViewer(); }});
        steps.insert(steps.end(), way.ask.begin(), way.ask.end());
        if (way.context)
            steps.insert(steps.end(), {
                {"the question", [what](Script& s) {
                     if (!AskingContextHelp())
                         return false;
                     s.Log(what + ": question");
                     return true;
                 }},
                // Each click somewhere else on the drawing: two at one
                // spot a moment apart are a double click to the toolkit,
                // whose second press does not answer.
                Do([k = ++asked](Script& s) {
                    const wxWindow* view = s.Frame().GetView();
                    const wxRect r(view->GetScreenPosition(), view->GetClientSize());
                    s.MovePointer(wxPoint(r.x + r.width * k / 4, r.y + r.height * k / 4));
                    s.LeftButton(true);
                    s.LeftButton(false);
                }),
            });
        steps.insert(steps.end(), {
            {"the help window", [what](Script& s) {
                 const std::string text = HelpShown();
                 if (text.empty())
                     return false;
                 s.Log(what + ": " + text.substr(0, text.find('\n')));
                 return true;
             }},
        });
        for (Step& step : HelpClosedByEscape(what))
            steps.push_back(std::move(step));
    }
    steps.insert(steps.end(), {Close(), Answer(kAskQuit, IDYES)});
    const Outcome out = Run({"--nosplash", mesh}, steps);
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    for (const char* line : {"Ayuda > Índice: Tema de ayuda 0x00000", "Ayuda > Índice: closed by Esc",
                             "F1: Tema de ayuda 0x20080", "F1: closed by Esc", "the tool bar's button: question",
                             "the tool bar's button: Tema de ayuda 0x20080", "the tool bar's button: closed by Esc",
                             "Shift+F1: question", "Shift+F1: Tema de ayuda 0x20080", "Shift+F1: closed by Esc"})
        EXPECT_TRUE(out.Logged(line)) << line << " in " << ::testing::PrintToString(out.log);
}

// F1 in a dialog opens the dialog's topic, as its "Ayuda" does: the result
// selection of Ctrl+L, and Opciones > Preferencias. Escape closes the help
// and the dialog has the keys again: the next Return presses the result
// selection's "Aceptar", the next Escape cancels the preferences.
TEST_F(ProgramUnderWindowManager, F1InADialogOpensItsTopicAndEscapeGivesTheKeysBack)
{
    const std::string mesh = Example("cook_qu4");
    const auto dialogActive = [](const std::string& what) {
        return SteadilyActive(what, [](Script& s) -> wxTopLevelWindow* {
            wxDialog* up = s.Modal();
            return up && up != GetDialogHelp() ? up : nullptr;
        });
    };
    const auto helpByF1 = [&](const std::string& what) {
        return std::vector<Step>{
            dialogActive(what + ": the dialog"),
            Send(XK_F1),
            {what + ": the help with the keys", [what](Script& s) {
                 const std::string text = HelpShown();
                 if (text.empty() || !GetDialogHelp()->IsActive())
                     return false;
                 s.Log(what + ": " + text.substr(0, text.find('\n')));
                 return true;
             }},
            Send(XK_Escape),
            {what + ": the help closed", [](Script&) { return GetDialogHelp() == nullptr; }},
            dialogActive(what + ": the dialog again"),
        };
    };
    const std::vector<Step> steps = Steps({
        {WaitBar(1, "Postproceso"), [](Script& s) { return s.Frame().IsActive(); }, Send(XK_l, {XK_Control_L}),
         ResultListReady("isolíneas")},
        helpByF1("result selection"),
        {Send(XK_Return), [](Script& s) { return s.Modal() == nullptr; }},
        // "P" is also the key of "Carpetas" in that menu: it only chooses
        // the first, and Return takes it.
        MenuItemByKeys(XK_o, XK_p, "Opciones > Preferencias"),
        {Send(XK_Return)},
        helpByF1("preferences"),
        {Send(XK_Escape), [](Script& s) {
             if (s.Modal())
                 return false;
             s.Log("preferences: ended");
             return true;
         }},
        {Close(), Answer(kAskQuit, IDYES)},
    });
    const Outcome out = Run({"--nosplash", mesh}, steps);
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    for (const char* line : {"result selection: Tema de ayuda 0x20084", "Aceptar: isolíneas",
                             "preferences: Tema de ayuda 0x2008F", "preferences: ended"})
        EXPECT_TRUE(out.Logged(line)) << line << " in " << ::testing::PrintToString(out.log);
}

// Shift+F1, then a click on the arrow of the tool bar's "Isolineas" and
// "Isoareas": each click asks for the tool's topic, the main window's,
// instead of opening the tool's menu, and the question has ended.
TEST_F(ProgramUnderWindowManager, ContextHelpClickOnADropDownArrowAsksForItsTopic)
{
    const std::string mesh = Example("cook_qu4");
    auto menus = std::make_shared<int>(0);  // opened less closed
    std::vector<Step> steps = {WaitBar(1, "Postproceso"), Do([menus](Script& s) {
        s.Frame().Bind(wxEVT_MENU_OPEN, [menus](wxMenuEvent& e) {
            ++*menus;
            Script().Log("a menu opened");
            e.Skip();
        });
        s.Frame().Bind(wxEVT_MENU_CLOSE, [menus](wxMenuEvent& e) {
            --*menus;
            e.Skip();
        });
    })};
    for (const auto& [id, what] : {std::pair<int, std::string>{ID_POST_ISOLINES, "Isolineas"},
                                   std::pair<int, std::string>{ID_POST_ISOAREAS, "Isoareas"}}) {
        steps.insert(steps.end(), {
            {"the main window active", [](Script& s) { return s.Frame().IsActive() && !GetHelpViewer(); }},
            Send(XK_F1, {XK_Shift_L}),
            {what + ": the question", [](Script&) { return AskingContextHelp(); }},
            // The arrow is the right end of the tool's button.
            Do([id = id](Script& s) {
                const wxRect r = ToolRect(*s.Frame().GetToolBar(), id);
                s.MovePointer(wxPoint(r.GetRight() - 3, r.y + r.height / 2));
                s.LeftButton(true);
                s.LeftButton(false);
            }),
            {what + ": the help window or a menu", [what, menus](Script& s) {
                 const std::string text = HelpShown();
                 if (text.empty() && *menus == 0)
                     return false;
                 s.Log(what + ": " + (text.empty() ? std::string("a menu") : text.substr(0, text.find('\n'))));
                 if (AskingContextHelp())
                     s.Log(what + ": still asking");
                 return true;
             }},
            {what + ": the menu closed", [menus, escaped = false](Script& s) mutable {
                 if (*menus > 0) {
                     if (!escaped)
                         s.SendKey(XK_Escape);
                     escaped = true;
                     return false;
                 }
                 CloseHelpViewer();
                 return true;
             }},
        });
    }
    steps.insert(steps.end(), {Close(), Answer(kAskQuit, IDYES)});
    const Outcome out = Run({"--nosplash", mesh}, steps);
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("Isolineas: Tema de ayuda 0x20080")) << ::testing::PrintToString(out.log);
    EXPECT_TRUE(out.Logged("Isoareas: Tema de ayuda 0x20080")) << ::testing::PrintToString(out.log);
    EXPECT_FALSE(out.Logged("a menu opened")) << ::testing::PrintToString(out.log);
    EXPECT_FALSE(out.Logged("Isolineas: still asking") || out.Logged("Isoareas: still asking"));
}

// Shift+F1, then the "Archivo" menu opened by its key and closed by Escape,
// and Escape again: the question has ended with the menu, and Ctrl+Q asks to
// leave as ever; the close box too, the pointer still a question.
TEST_F(ProgramUnderWindowManager, ContextHelpEndsAtAMenuAndTheProgramStillQuits)
{
    const std::string mesh = Example("cook_qu4");
    const auto question = [](bool asking) {
        return Step(asking ? "the question" : "the question ended",
                    [asking](Script&) { return AskingContextHelp() == asking; });
    };
    const auto menuOpen = std::make_shared<bool>(false);
    const struct {
        const char* what;
        std::vector<Step> leave;
    } ways[] = {
        {"Ctrl+Q after a menu",
         {Do([menuOpen](Script& s) {
              s.Frame().Bind(wxEVT_MENU_OPEN, [menuOpen](wxMenuEvent& e) {
                  *menuOpen = true;
                  e.Skip();
              });
          }),
          Send(XK_a, {XK_Alt_L}), Step("the menu open", [menuOpen](Script&) { return *menuOpen; }),
          Send(XK_Escape), Send(XK_Escape), question(false), Send(XK_q, {XK_Control_L})}},
        {"the close box", {Do([](Script& s) { s.CloseBox(); })}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        *menuOpen = false;
        std::vector<Step> steps = {
            WaitBar(1, "Postproceso"),
            {"the main window active", [](Script& s) { return s.Frame().IsActive(); }},
            Send(XK_F1, {XK_Shift_L}),
            question(true),
        };
        steps.insert(steps.end(), way.leave.begin(), way.leave.end());
        steps.push_back(Answer(kAskQuit, IDYES));
        const Outcome out = Run({"--nosplash", mesh}, steps);
        EXPECT_TRUE(out.exited);
        EXPECT_EQ(0, out.status);
    }
}
