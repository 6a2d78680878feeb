// An X display of a test's own: Xvfb on a number that no other server holds
// (told back through -displayfd once it takes connections), optionally with
// openbox on it, both stopped when the object goes. Tests that move the pointer or type
// on the keyboard run side by side on displays of their own.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace own_display {

// The variable that tells an inner run its window manager's process id.
constexpr const char* kWindowManagerPid = "QD_WINDOW_MANAGER_PID";

// The full path of program on PATH, or empty.
std::string FindProgram(const std::string& name);
// Starts argv with the environment given (name=value), keeping stdout (or
// sending it to outputFd), stderr (or sending it to errorFd) and keepFd; the
// process id, or -1.
pid_t Start(const std::vector<std::string>& argv, const std::vector<std::string>& env, int keepFd = -1,
            int errorFd = -1, int outputFd = -1);
// What an X server started with -displayfd tells through the pipe whose
// read end is fd: the display number, once the server takes connections.
// Read up to the server's newline, which it writes apart from the number:
// a pipe closed between the two ends the server. Empty when the server
// ended, or said nothing before deadline.
std::string ToldDisplayNumber(int fd, std::chrono::steady_clock::time_point deadline);
// The full path of the running test program, to start it again.
std::string SelfPath();
// The environment of this process with DISPLAY (on the X11 backend)
// replaced and extra (name=value) added; QD_SHOTS is left out.
std::vector<std::string> EnvironmentFor(const std::string& display, const std::vector<std::string>& extra);
// The display number that this process tries first for a display of its
// own; the next ones follow when it is taken.
int FirstDisplayNumber();
// Waits for pid up to seconds; kills it when it is still running. Its exit
// status as waitpid gives it, or -1. With progressed (asked about every
// 10 ms), the seconds count from the last time it said the program went on.
// With stateAtKill, what the process was doing as it had to be killed.
int WaitFor(pid_t pid, int seconds, const std::function<bool()>& progressed = {},
            std::string* stateAtKill = nullptr);
// Ends pid (SIGTERM, sent again each second, then SIGKILL if it has not
// ended within the deadline of a state, which fails the test).
void Stop(pid_t pid);

// Waits up to seconds for a program that a test started (one of the suite's
// programs, or this test program run again on another display) and checks
// how it ended, alike for every test that starts one: a program killed for
// want of time, ended by a signal, or stopped by a sanitizer's report (which
// aborts in the test programs) fails the test, whatever the test itself
// looks at. what names the run in the failure. Its status as waitpid gives
// it, or -1 when it had to be killed. With progressed, as WaitFor: a long
// run that goes on is not cut, one that stops going on is.
int WaitForProgram(pid_t pid, int seconds, const std::string& what, const std::function<bool()>& progressed = {});

}  // namespace own_display

class COwnDisplay {
public:
    // screen: "WIDTHxHEIGHT" in pixels (a small screen for windows that must
    // stay on it).
    explicit COwnDisplay(bool windowManager = false, const std::string& screen = "1280x1024");
    ~COwnDisplay();
    COwnDisplay(const COwnDisplay&) = delete;
    COwnDisplay& operator=(const COwnDisplay&) = delete;

    bool Ok() const { return error.empty(); }
    // ":N"; empty when the server did not start.
    const std::string& Name() const { return name; }
    // The window manager's process, or -1.
    pid_t Manager() const { return manager; }

    std::string error;  // why the display is not there, or empty

private:
    pid_t server = -1;
    pid_t manager = -1;
    int lockedNumber = -1;  // the display number whose lock file is this process's
    std::string name;
};

namespace own_display {

// The outer run of tests that start their own program again on a display
// with a window manager: the reason to skip (this is the inner run, named by
// the environment variable innerRun, or Xvfb or openbox is missing), else
// empty, with display started.
std::string StartForOuterRun(const char* innerRun, std::unique_ptr<COwnDisplay>& display);

// Runs this test program again on display with the tests that filter names
// (a --gtest_filter pattern), innerRun set in its environment, and fails
// the test unless that run passes (killed once it has written nothing
// for deadlines::kInnerRunSeconds) without writing of a fault on standard error
// (see FaultsWritten); what names the run. extra (name=value) is added to
// its environment, and the window manager's process id as
// kWindowManagerPid. The run's output is passed on to this program's, and
// the failure names the inner tests that failed with their assertions
// (FailedInnerTests), so that a log that keeps only the failure's own
// message still says what failed.
void ExpectInnerRunPasses(const COwnDisplay& display, const char* innerRun, const std::string& filter,
                          const std::string& what, const std::vector<std::string>& extra = {});

// The tests that failed in output, the standard output of a GoogleTest
// program: a line each, with the file (without its folders) and line of
// each failed assertion and the assertion's text on one line; a test that
// began and never ended (the run was killed or crashed) is said to be
// unfinished. Empty when no test failed.
std::string FailedInnerTests(const std::string& output);

// Whether the X server shows window, an X window of display (a Display*):
// it and every window above it are mapped. A window manager maps a
// program's top-level window only once it has framed and placed it, which
// on a busy desktop comes well after the program showed it. False for a
// window gone meanwhile.
bool Viewable(void* display, unsigned long window);

// The window manager of an inner run held still (stopped), as a busy
// desktop may keep it from running for a while, until the object goes or
// a state's deadline has passed, whichever comes first: a test that
// hangs meanwhile still gets its window manager back. Ok() is false, and
// nothing is held, where the run was told of no window manager.
class CWindowManagerHeld {
public:
    CWindowManagerHeld();
    ~CWindowManagerHeld();
    CWindowManagerHeld(const CWindowManagerHeld&) = delete;
    CWindowManagerHeld& operator=(const CWindowManagerHeld&) = delete;
    bool Ok() const { return manager > 0; }

private:
    struct Release;
    pid_t manager = -1;
    std::unique_ptr<Release> release;
};

}  // namespace own_display
