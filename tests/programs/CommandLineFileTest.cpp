// The three programs started as a file manager starts them, with their
// splash and the full name of a file that cannot be opened: the box that says
// so comes with the keys, and one Return answers it, whether the splash is
// still up or not. Quarno and Quarnomesh then end with a failure status;
// Quarnoview stays with its empty window until the user closes it. Real
// keys, on a display of the test's own with a window manager; the windows
// are the program's own (by _NET_WM_PID).
// GoogleTest comes before the X11 headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include "ClosedProgram.h"
#include "ScratchFolder.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace closed_program;

struct CRefusedStart {
    const char* program;
    const char* name;
    bool ends;  // the program ends once the box is answered
};

// Checks done() until it holds or the deadline of a state has passed.
bool WaitFor(const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(deadlines::kStateSeconds);
    while (std::chrono::steady_clock::now() < end) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The window with the keys (_NET_ACTIVE_WINDOW) when it is a box or dialog
// of pid's, else None.
Window BoxWithTheKeys(Display* x, pid_t pid)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window active = None;
    if (XGetWindowProperty(x, DefaultRootWindow(x), XInternAtom(x, "_NET_ACTIVE_WINDOW", False), 0, 1, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data && count == 1)
        active = *reinterpret_cast<Window*>(data);
    if (data)
        XFree(data);
    std::vector<Atom> types;
    if (active == None || !OwnedBy(x, active, pid) || !WindowTypes(x, active, types))
        return None;
    const Atom dialog = XInternAtom(x, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    return std::find(types.begin(), types.end(), dialog) != types.end() ? active : None;
}

bool Lists(const std::vector<Window>& windows, Window w)
{
    return std::find(windows.begin(), windows.end(), w) != windows.end();
}

// The program pid as the user meets it: its box up with the keys, then one
// Return. Sets gone (and status, as waitpid gives it) once the program has
// ended.
void AnswerTheBoxWithOneReturn(Display* x, pid_t pid, bool ends, bool& gone, int& status)
{
    // A window that goes while it is looked at is none of the program's.
    CIgnoredXErrors ignored(x);
    const auto ended = [&] { return (gone = gone || ::waitpid(pid, &status, WNOHANG) == pid); };
    // The box up with the keys, and still so for a few looks, as a user
    // sees it before answering.
    Window box = None;
    int still = 0;
    const bool boxUp = WaitFor([&] {
        if (ended())
            return true;
        const Window w = BoxWithTheKeys(x, pid);
        still = w != None && w == box ? still + 1 : 0;
        box = w;
        return still >= 10;
    });
    ASSERT_TRUE(boxUp && !gone) << (gone ? "the program ended without its box" : "no box came with the keys");
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, XK_Return), True, CurrentTime);
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, XK_Return), False, CurrentTime);
    XSync(x, False);
    if (ends) {
        EXPECT_TRUE(WaitFor(ended)) << "one Return did not end the program (its box still up: "
                                    << Lists(ProgramWindows(x, pid), box) << ")";
        return;
    }
    EXPECT_TRUE(WaitFor([&] { return ended() || !Lists(ProgramWindows(x, pid), box); }))
        << "one Return left the box up";
    ASSERT_FALSE(gone) << "the program ended with its box";
    // Its main window stays, and closes as the user closes it.
    const Window main = NewestWindow(x, pid);
    ASSERT_NE(main, None);
    RequestClose(x, main);
    EXPECT_TRUE(WaitFor(ended)) << "the main window did not close";
}

void PrintTo(const CRefusedStart& start, std::ostream* out)
{
    *out << start.name;
}

class RefusedStart : public ::testing::TestWithParam<CRefusedStart> {};

TEST_P(RefusedStart, OneReturnAnswersTheBoxOfAFileThatCannotBeOpened)
{
    const CRefusedStart& c = GetParam();
    COwnDisplay display(true);
    ASSERT_TRUE(display.Ok()) << display.error;
    CScratchFolder home;
    const std::string errors = home.path + "/.stderr";
    const pid_t pid = StartInHome(display.Name(), {c.program, home.path + "/nada.gen"}, home.path, errors);
    ASSERT_GT(pid, 0);
    bool gone = false;
    int status = 0;
    if (Display* x = XOpenDisplay(display.Name().c_str())) {
        AnswerTheBoxWithOneReturn(x, pid, c.ends, gone, status);
        XCloseDisplay(x);
    } else {
        ADD_FAILURE() << "no connection to " << display.Name();
    }
    if (!gone) {
        // Failed above: the program goes.
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return;
    }
    CProgramEnd end;
    TakeEnd(status, errors, end);
    EXPECT_TRUE(end.Clean()) << end.Describe();
    EXPECT_EQ(end.status, c.ends ? 1 : 0) << end.Describe();
}

INSTANTIATE_TEST_SUITE_P(, RefusedStart,
                         ::testing::Values(CRefusedStart{QD_QUARNO_PROGRAM, "Quarno", true},
                                           CRefusedStart{QD_QUARNOMESH_PROGRAM, "Quarnomesh", true},
                                           CRefusedStart{QD_QUARNOVIEW_PROGRAM, "Quarnoview", false}),
                         [](const ::testing::TestParamInfo<CRefusedStart>& info) { return info.param.name; });

}  // namespace
