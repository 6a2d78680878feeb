#include "OwnDisplay.h"

#include "Deadlines.h"
#include "ProgramFaults.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

// After the test framework: Xlib names None.
#include "IgnoredXErrors.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cctype>
#include <chrono>
#include <memory>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

extern char** environ;

// Under the sanitizers a report aborts the process instead of ending it
// with status 1, which a program may give of its own: a program that a test
// starts, forked from the test program or run again from it, inherits this,
// and its abort is seen as the signal it is.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QD_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(QD_SANITIZED)
extern "C" const char* __asan_default_options()
{
    return "abort_on_error=1";
}
extern "C" const char* __ubsan_default_options()
{
    return "abort_on_error=1:print_stacktrace=1";
}
#endif

namespace own_display {

// The full path of program on PATH, or empty.
std::string FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string full = (dir.empty() ? "." : dir) + "/" + name;
        if (access(full.c_str(), X_OK) == 0)
            return full;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return std::string();
}

std::string SelfPath()
{
    char self[4096];
    const ssize_t len = ::readlink("/proc/self/exe", self, sizeof self - 1);
    return len > 0 ? std::string(self, static_cast<size_t>(len)) : std::string();
}

std::vector<std::string> EnvironmentFor(const std::string& display, const std::vector<std::string>& extra)
{
    std::vector<std::string> env;
    for (char** p = environ; *p; ++p) {
        const std::string s = *p;
        if (s.rfind("DISPLAY=", 0) != 0 && s.rfind("GDK_BACKEND=", 0) != 0 && s.rfind("QD_SHOTS=", 0) != 0)
            env.push_back(s);
    }
    env.push_back("DISPLAY=" + display);
    env.push_back("GDK_BACKEND=x11");
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

pid_t Start(const std::vector<std::string>& argv, const std::vector<std::string>& env, int keepFd, int errorFd,
            int outputFd)
{
    std::vector<char*> a, e;
    for (const std::string& s : argv)
        a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    for (const std::string& s : env)
        e.push_back(const_cast<char*>(s.c_str()));
    e.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (outputFd >= 0)
            dup2(outputFd, 1);
        if (errorFd >= 0)
            dup2(errorFd, 2);
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd)
                close(fd);
        execve(a[0], a.data(), e.data());
        _exit(127);
    }
    return pid;
}

namespace {

// A line of /proc/<pid>/<file>, or "" where there is none.
std::string ProcLine(pid_t pid, const char* file)
{
    std::string line;
    if (FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/" + file).c_str(), "r")) {
        char buffer[512];
        if (std::fgets(buffer, sizeof buffer, f))
            line = buffer;
        std::fclose(f);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\0'))
        line.pop_back();
    return line;
}

// "openbox, state S, waiting in do_select": what a process that has not
// ended was doing, from its name, its state and where it sleeps.
std::string ProcessState(pid_t pid)
{
    const std::string stat = ProcLine(pid, "stat");
    const std::size_t close = stat.rfind(')'), open = stat.find('(');
    if (open == std::string::npos || close == std::string::npos || close + 2 >= stat.size())
        return "gone from /proc";
    const std::string wchan = ProcLine(pid, "wchan");
    return stat.substr(open + 1, close - open - 1) + ", state " + stat[close + 2] +
           (wchan.empty() || wchan == "0" ? std::string() : ", waiting in " + wchan);
}

}  // namespace

int WaitFor(pid_t pid, int seconds, const std::function<bool()>& progressed, std::string* stateAtKill)
{
    using Clock = std::chrono::steady_clock;
    int status = -1;
    int waitError = 0;
    Clock::time_point since = Clock::now();
    for (;;) {
        const pid_t waited = waitpid(pid, &status, WNOHANG);
        if (waited == pid)
            return status;
        waitError = waited < 0 ? errno : 0;
        if (progressed && progressed())
            since = Clock::now();
        else if (Clock::now() - since > std::chrono::seconds(seconds))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (stateAtKill)
        *stateAtKill = ProcessState(pid) + (waitError ? std::string(", waitpid: ") + std::strerror(waitError) : "");
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

void Stop(pid_t pid)
{
    if (pid <= 0)
        return;
    // The X server looks for its end just before it waits for its
    // clients: a SIGTERM that comes between the look and the wait (a busy
    // machine takes the server off its core there now and then) waits with
    // it until a client speaks, and the server's clients have gone. The
    // signal is sent again each second until the process has ended.
    using Clock = std::chrono::steady_clock;
    Clock::time_point sent = Clock::now();
    const auto terminate = [pid, &sent] {
        kill(pid, SIGTERM);
        // A process held still by a test that died meanwhile takes its end
        // only once it runs again.
        kill(pid, SIGCONT);
        sent = Clock::now();
    };
    terminate();
    std::string state;
    const auto again = [&] {
        if (Clock::now() - sent >= std::chrono::seconds(1))
            terminate();
        return false;
    };
    if (WaitFor(pid, deadlines::kStateSeconds, again, &state) == -1)
        ADD_FAILURE() << "process " << pid << " had to be killed (" << state << ")";
}

int WaitForProgram(pid_t pid, int seconds, const std::string& what, const std::function<bool()>& progressed)
{
    const int status = WaitFor(pid, seconds, progressed);
    if (status == -1)
        ADD_FAILURE() << what << (progressed ? " went on no further" : " did not end") << " in " << seconds
                      << " s and was killed";
    else if (WIFSIGNALED(status))
        ADD_FAILURE() << what << " died of signal " << WTERMSIG(status) << " (" << strsignal(WTERMSIG(status))
                      << ")" << (WTERMSIG(status) == SIGABRT ? ", or a sanitizer stopped it: see its output" : "");
    return status;
}

// The environment of this process with DISPLAY set to display.
std::vector<std::string> EnvironmentWith(const std::string& display)
{
    std::vector<std::string> env;
    for (char** p = environ; *p; ++p)
        if (std::string(*p).rfind("DISPLAY=", 0) != 0)
            env.push_back(*p);
    env.push_back("DISPLAY=" + display);
    return env;
}

// Whether a window manager runs on display: it names its check window on
// the root window (_NET_SUPPORTING_WM_CHECK) once it manages the screen.
bool WindowManagerReady(const std::string& display)
{
    Display* x = XOpenDisplay(display.c_str());
    if (!x)
        return false;
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool ready = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type, &format,
                                          &count, &after, &data) == Success &&
                       type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    XCloseDisplay(x);
    return ready;
}

// Display numbers of the tests' own servers lie above those that people and
// xvfb-run (99 and up) take. Each test program starts at its own place in
// the range, spread by its process id, so that programs that start servers
// at the same time seldom try the same number; a number taken all the same
// is passed over.
constexpr int kFirstNumber = 1000;
constexpr int kNumbers = 30000;

int FirstDisplayNumber()
{
    return kFirstNumber + static_cast<int>(getpid() % kNumbers);
}

std::string LockPath(int number)
{
    return "/tmp/.X" + std::to_string(number) + "-lock";
}

// Takes display number for this process as the X servers take theirs: a lock
// file naming its owner, made whole beside it and linked into place, so that
// of two takers only one succeeds (xvfb-run and servers started on a number
// look for it; a server that picks its own number does not take one, so a
// number whose socket is there is left alone too).
bool TakeNumber(int number)
{
    struct stat st;
    if (stat(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), &st) == 0)
        return false;
    const std::string mine = "/tmp/.tX" + std::to_string(number) + "-" + std::to_string(getpid()) + "-lock";
    const int fd = open(mine.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
    if (fd < 0)
        return false;
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%10ld\n", static_cast<long>(getpid()));
    const bool written = write(fd, text, static_cast<size_t>(length)) == length;
    close(fd);
    const bool taken = written && link(mine.c_str(), LockPath(number).c_str()) == 0;
    unlink(mine.c_str());
    return taken;
}

std::string ToldDisplayNumber(int fd, std::chrono::steady_clock::time_point deadline)
{
    std::string told;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        const int polled = left.count() > 0 ? poll(&ready, 1, static_cast<int>(left.count())) : 0;
        if (polled < 0 && errno == EINTR)
            continue;
        char c = 0;
        if (polled <= 0 || read(fd, &c, 1) != 1)
            return std::string();  // no word in time, or it ended
        if (c == '\n')
            return told;
        told += c;
    }
}

// The end of what a program wrote to the file fd.
std::string LastWords(int fd)
{
    std::string text(2000, '\0');
    struct stat st;
    const off_t from = fstat(fd, &st) == 0 && st.st_size > 2000 ? st.st_size - 2000 : 0;
    const ssize_t got = pread(fd, &text[0], text.size(), from);
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

}  // namespace own_display

// Xvfb on a number this process has taken, until it says through -displayfd
// that it takes connections; a number that another server holds all the
// same ends it at once, and the next number is tried, until the deadline of
// a state. Its output goes to a file of its own, read only when no number
// could be had: a server turned away prints a complaint that is no fault.
// The server does not reset when its last client leaves (-noreset): a reset
// drops every client that has connected but is not yet served, and a test
// that runs one program after another on a display without a window manager
// starts the next while the server may still be taking leave of the one
// before, which is then refused ("Unable to initialize GTK+").
COwnDisplay::COwnDisplay(bool windowManager, const std::string& screen)
{
    using namespace own_display;
    const std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty()) {
        error = "Xvfb is not installed";
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(deadlines::kStateSeconds);
    std::string lastWords;
    const int first = FirstDisplayNumber() - kFirstNumber;
    for (int tried = 0; tried < kNumbers && name.empty() && std::chrono::steady_clock::now() < deadline; ++tried) {
        const int number = kFirstNumber + (first + tried) % kNumbers;
        if (!TakeNumber(number))
            continue;
        int pipeFd[2];
        FILE* output = std::tmpfile();
        if (!output || pipe(pipeFd) != 0) {
            if (output)
                std::fclose(output);
            unlink(LockPath(number).c_str());
            error = "no pipe or no file for Xvfb's output";
            return;
        }
        const pid_t started = Start({xvfb, ":" + std::to_string(number), "-displayfd", std::to_string(pipeFd[1]),
                                     "-screen", "0", screen + "x24", "-nolisten", "tcp", "-noreset"},
                                    EnvironmentWith(":0"), pipeFd[1], fileno(output));
        close(pipeFd[1]);
        const std::string told = started > 0 ? ToldDisplayNumber(pipeFd[0], deadline) : "";
        close(pipeFd[0]);
        if (told == std::to_string(number)) {
            server = started;
            lockedNumber = number;
            name = ":" + told;
        } else {
            if (started > 0) {
                kill(started, SIGKILL);
                waitpid(started, nullptr, 0);
            }
            unlink(LockPath(number).c_str());
            lastWords = LastWords(fileno(output));
        }
        std::fclose(output);
    }
    if (name.empty()) {
        error = "Xvfb started on no display number" + (lastWords.empty() ? std::string() : ": " + lastWords);
        return;
    }
    if (!windowManager)
        return;
    const std::string openbox = FindProgram("openbox");
    if (openbox.empty()) {
        error = "openbox is not installed";
        return;
    }
    // A server busy with many clients at once may turn a connection away;
    // a window manager that gave up on it is started again.
    manager = Start({openbox}, EnvironmentWith(name));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(deadlines::kStateSeconds);
    int status = 0;
    while (!WindowManagerReady(name)) {
        if (std::chrono::steady_clock::now() > until) {
            error = "openbox did not start";
            return;
        }
        if (waitpid(manager, &status, WNOHANG) == manager)
            manager = Start({openbox}, EnvironmentWith(name));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

COwnDisplay::~COwnDisplay()
{
    own_display::Stop(manager);
    own_display::Stop(server);
    if (lockedNumber >= 0)
        unlink(own_display::LockPath(lockedNumber).c_str());
}

namespace own_display {

std::string StartForOuterRun(const char* innerRun, std::unique_ptr<COwnDisplay>& display)
{
    if (std::getenv(innerRun))
        return "inner run";
    if (FindProgram("Xvfb").empty() || FindProgram("openbox").empty())
        return "needs Xvfb and openbox";
    display = std::make_unique<COwnDisplay>(true);
    return std::string();
}

namespace {

// What a file holds, read from its start.
std::string ReadAll(FILE* file)
{
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    return text;
}

// text's runs of blanks as one space, without blanks at its ends.
std::string OneLine(const std::string& text)
{
    std::string line;
    for (const char c : text) {
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (!blank)
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    if (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

}  // namespace

std::string FailedInnerTests(const std::string& output)
{
    constexpr std::size_t kLongestText = 600;  // of one assertion
    const std::string run = "[ RUN      ] ", ok = "[       OK ] ", failed = "[  FAILED  ] ",
                      skipped = "[  SKIPPED ] ", failure = ": Failure";
    std::string found, test;
    std::vector<std::string> assertions;  // of the test under way
    bool inAssertion = false;             // its text goes on
    const auto ended = [&](const std::string& how) {
        if (!how.empty()) {
            found += test + how;
            for (std::string& a : assertions) {
                if (a.size() > kLongestText)
                    a = a.substr(0, kLongestText) + "...";
                found += "\n    " + a;
            }
            found += '\n';
        }
        test.clear();
        assertions.clear();
        inAssertion = false;
    };
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = std::min(output.find('\n', start), output.size());
        const std::string line = output.substr(start, end - start);
        start = end + 1;
        if (line.rfind(run, 0) == 0) {
            ended(test.empty() ? std::string() : " did not finish");
            test = OneLine(line.substr(run.size()));
        } else if (line.rfind(ok, 0) == 0 || line.rfind(skipped, 0) == 0) {
            ended(std::string());
        } else if (line.rfind(failed, 0) == 0) {
            // The list at the end names them again, with no test under way.
            if (!test.empty() && line.compare(failed.size(), test.size(), test) == 0)
                ended(" failed:");
        } else if (test.empty()) {
        } else if (line.size() > failure.size() && line.compare(line.size() - failure.size(), failure.size(), failure) == 0) {
            // "path/File.cpp:123: Failure": the file without its folders.
            const std::string where = line.substr(0, line.size() - failure.size());
            assertions.push_back(where.substr(where.rfind('/') == std::string::npos ? 0 : where.rfind('/') + 1) +
                                 ":");
            inAssertion = true;
        } else if (inAssertion && !OneLine(line).empty()) {
            assertions.back() += " " + OneLine(line);
        }
    }
    ended(test.empty() ? std::string() : " did not finish");
    return found;
}

void ExpectInnerRunPasses(const COwnDisplay& display, const char* innerRun, const std::string& filter,
                          const std::string& what, const std::vector<std::string>& extra)
{
    ASSERT_TRUE(display.Ok()) << display.error;
    const std::string self = SelfPath();
    ASSERT_FALSE(self.empty());
    // Its standard output is passed on to this one's as it comes (a run
    // that ctest stops for want of time still shows what it did) and kept
    // for the tests that failed; its standard error is read at its end for
    // the faults that fail any program run whole, and passed on then.
    std::unique_ptr<FILE, int (*)(FILE*)> output(std::tmpfile(), std::fclose);
    std::unique_ptr<FILE, int (*)(FILE*)> errors(std::tmpfile(), std::fclose);
    ASSERT_TRUE(output && errors) << "no file for the inner run's standard output and error";
    std::fflush(stdout);
    std::vector<std::string> env = {std::string(innerRun) + "=1"};
    if (display.Manager() > 0)
        env.push_back(std::string(kWindowManagerPid) + "=" + std::to_string(display.Manager()));
    env.insert(env.end(), extra.begin(), extra.end());
    const pid_t inner = Start({self, "--gtest_filter=" + filter}, EnvironmentFor(display.Name(), env), -1,
                              fileno(errors.get()), fileno(output.get()));
    std::string said;
    const auto passOn = [&said, fd = fileno(output.get())] {
        char buffer[4096];
        for (ssize_t n; (n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(said.size()))) > 0;) {
            said.append(buffer, static_cast<size_t>(n));
            std::fwrite(buffer, 1, static_cast<size_t>(n), stdout);
        }
        std::fflush(stdout);
    };
    std::atomic<bool> ended{false};
    std::thread passing([&] {
        while (!ended) {
            passOn();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    // The inner tests bound their own waits; the run as a whole is only
    // taken as hung when it has written nothing for that long. Under the
    // sanitizers on a busy machine a group of tests takes many times its
    // quiet time, and a bound on the whole run judged that speed.
    off_t lastSize = 0;
    const int status = WaitForProgram(inner, deadlines::kInnerRunSeconds, what, [&lastSize, fd = fileno(output.get())] {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || st.st_size == lastSize)
            return false;
        lastSize = st.st_size;
        return true;
    });
    ended = true;
    passing.join();
    passOn();
    const std::string written = ReadAll(errors.get());
    std::fwrite(written.data(), 1, written.size(), stderr);
    std::fflush(stderr);
    const std::string failedTests = FailedInnerTests(said);
    EXPECT_EQ(FaultsWritten(written), "") << what << " wrote of a fault on standard error";
    ASSERT_NE(status, -1) << what << " did not end" << (failedTests.empty() ? "" : ":\n" + failedTests);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << what << " failed" << (failedTests.empty() ? " (its output is above)" : ":\n" + failedTests);
}

struct CWindowManagerHeld::Release {
    std::mutex guard;
    std::condition_variable ended;
    bool done = false;
    std::thread watch;
};

CWindowManagerHeld::CWindowManagerHeld()
{
    const char* told = std::getenv(kWindowManagerPid);
    const long pid = told ? std::strtol(told, nullptr, 10) : 0;
    if (pid <= 0 || kill(static_cast<pid_t>(pid), SIGSTOP) != 0)
        return;
    manager = static_cast<pid_t>(pid);
    release = std::make_unique<Release>();
    release->watch = std::thread([r = release.get(), pid = manager] {
        std::unique_lock<std::mutex> lock(r->guard);
        r->ended.wait_for(lock, std::chrono::seconds(deadlines::kStateSeconds), [r] { return r->done; });
        kill(pid, SIGCONT);
    });
}

CWindowManagerHeld::~CWindowManagerHeld()
{
    if (!release)
        return;
    {
        std::lock_guard<std::mutex> lock(release->guard);
        release->done = true;
    }
    release->ended.notify_one();
    release->watch.join();
}

bool Viewable(void* display, unsigned long window)
{
    auto* x = static_cast<Display*>(display);
    if (!x || !window)
        return false;
    const CIgnoredXErrors ignored(x);
    XWindowAttributes attributes{};
    return XGetWindowAttributes(x, window, &attributes) && attributes.map_state == IsViewable;
}

}  // namespace own_display
