// One of the suite's programs run as a user runs it, on a display of the
// test's own with a window manager, and closed as a user closes it: the
// window manager's close request goes to the program's newest window (a box
// or dialog first, then the main window; floating tool bars are left
// alone) until the process ends. The windows are the process's own (by
// _NET_WM_PID), each told apart by its id, and two instances with one title
// are two programs. Each window is asked once it has stood a while as the
// newest, as a user takes a moment to look (a box asked before its run
// listens would keep the request, and a window asked while the box before
// it ends finds the program busy with it), and asked once,
// however long it takes to go; again only if it still stands half a minute
// later (an answer that kept it). Reports how it ended, which windows were closed and what it
// wrote on stderr (a failed toolkit assertion, a sanitizer's report when the
// build has one).
#pragma once

#include "Deadlines.h"
#include "IgnoredXErrors.h"
#include "OwnDisplay.h"
#include "ProgramFaults.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

struct CProgramEnd {
    bool exited = false;               // ended by exit, with status
    int status = -1;                   // exit status, or the signal that ended it
    bool timedOut = false;             // still running at the deadline: killed
    std::vector<std::string> closed;   // titles of the windows asked to close, in order
    std::string errors;                // what it wrote on stderr

    // No signal, and no fault written (see FaultsWritten).
    bool Clean() const { return exited && FaultsWritten(errors).empty(); }
    std::string Describe() const
    {
        std::ostringstream out;
        out << (timedOut ? "killed at the deadline" : exited ? "exit status " : "signal ") << status
            << "; windows closed:";
        for (const std::string& t : closed)
            out << " [" << t << "]";
        out << "\nstderr:\n" << errors;
        return out.str();
    }
};

namespace closed_program {

// The window's title, empty when it has none; false when the window has
// gone.
inline bool WindowTitle(Display* x, Window w, std::string& title)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    title.clear();
    const Atom name = XInternAtom(x, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(x, "UTF8_STRING", False);
    const bool read =
        XGetWindowProperty(x, w, name, 0, 256, False, utf8, &type, &format, &count, &after, &data) == Success;
    if (read && data)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    return read;
}

// The window's types (_NET_WM_WINDOW_TYPE); false when the window has gone.
inline bool WindowTypes(Display* x, Window w, std::vector<Atom>& types)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    types.clear();
    const bool read = XGetWindowProperty(x, w, XInternAtom(x, "_NET_WM_WINDOW_TYPE", False), 0, 16, False,
                                         XA_ATOM, &type, &format, &count, &after, &data) == Success;
    if (read && data)
        types.assign(reinterpret_cast<Atom*>(data), reinterpret_cast<Atom*>(data) + count);
    if (data)
        XFree(data);
    return read;
}

// Whether the window is one a user closes: a tool bar or palette floating
// beside the main window only hides, and a window that has gone (a palette
// the program destroys as it ends) is none.
inline bool Closable(Display* x, Window w)
{
    std::vector<Atom> types;
    bool closable = WindowTypes(x, w, types);
    for (const Atom t : types)
        for (const char* name : {"_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_TOOLBAR",
                                 "_NET_WM_WINDOW_TYPE_SPLASH", "_NET_WM_WINDOW_TYPE_MENU"})
            closable = closable && t != XInternAtom(x, name, False);
    return closable;
}

// Whether the window belongs to the process pid (_NET_WM_PID).
inline bool OwnedBy(Display* x, Window w, pid_t pid)
{
    Atom type = None;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* p = nullptr;
    const bool owned = XGetWindowProperty(x, w, XInternAtom(x, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                                          &type, &format, &n, &after, &p) == Success &&
                       p && n == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(p)) == pid;
    if (p)
        XFree(p);
    return owned;
}

// The program's managed windows, oldest first.
inline std::vector<Window> ProgramWindows(Display* x, pid_t pid)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<Window> own;
    if (XGetWindowProperty(x, DefaultRootWindow(x), XInternAtom(x, "_NET_CLIENT_LIST", False), 0, 1024, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data) {
        const Window* windows = reinterpret_cast<Window*>(data);
        for (unsigned long i = 0; i < count; ++i)
            if (OwnedBy(x, windows[i], pid))
                own.push_back(windows[i]);
    }
    if (data)
        XFree(data);
    return own;
}

// The program's newest managed window that a user closes, or None.
inline Window NewestWindow(Display* x, pid_t pid)
{
    Window newest = None;
    for (const Window w : ProgramWindows(x, pid))
        if (Closable(x, w))
            newest = w;
    return newest;
}

inline void RequestClose(Display* x, Window w)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(x, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;  // a request from a pager or the user
    XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(x);
}

}  // namespace closed_program

// Starts args (argv[0] is the program) on display in home, which is also
// its HOME and the root of its settings, data and cache folders, with its
// standard error written to errorsPath. A fileSizeLimit above 0 is the
// process's largest file in bytes (ulimit -f). The process id, or -1.
inline pid_t StartInHome(const std::string& display, const std::vector<std::string>& args, const std::string& home,
                         const std::string& errorsPath, long fileSizeLimit = 0)
{
    std::vector<std::string> env;
    for (char** p = environ; *p; ++p) {
        const std::string s = *p;
        bool replaced = false;
        for (const char* name : {"DISPLAY=", "GDK_BACKEND=", "HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=",
                                 "XDG_CACHE_HOME=", "QD_SHOTS="})
            replaced = replaced || s.rfind(name, 0) == 0;
        if (!replaced)
            env.push_back(s);
    }
    env.insert(env.end(), {"DISPLAY=" + display, "GDK_BACKEND=x11", "HOME=" + home,
                           "XDG_CONFIG_HOME=" + home + "/.config", "XDG_DATA_HOME=" + home + "/.local/share",
                           "XDG_CACHE_HOME=" + home + "/.cache", "NO_AT_BRIDGE=1"});
    std::vector<char*> a, e;
    for (const std::string& s : args)
        a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    for (const std::string& s : env)
        e.push_back(const_cast<char*>(s.c_str()));
    e.push_back(nullptr);
    const int errorsFd = ::open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);

    const pid_t pid = fork();
    if (pid == 0) {
        if (errorsFd >= 0)
            ::dup2(errorsFd, 2);
        if (fileSizeLimit > 0) {
            const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (::chdir(home.c_str()) != 0)
            ::_exit(126);
        ::execve(a[0], a.data(), e.data());
        ::_exit(127);
    }
    if (errorsFd >= 0)
        ::close(errorsFd);
    return pid;
}

// How a program started by StartInHome ended, from its wait status and what
// it wrote into errorsPath.
inline void TakeEnd(int status, const std::string& errorsPath, CProgramEnd& end)
{
    if (WIFEXITED(status)) {
        end.exited = true;
        end.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        end.status = WTERMSIG(status);
    }
    std::ifstream in(errorsPath);
    std::stringstream text;
    text << in.rdbuf();
    end.errors = text.str();
}

// Runs program with args (argv[0] is the program) in home, as StartInHome
// starts it. Each window is closed once it has stood as the newest for
// settleMs, the first with fromStart once settleMs have passed since the
// start (programs started together are then closed at the same moment). A
// program still running after seconds is killed (a hang).
inline CProgramEnd RunAndClose(const std::string& display, const std::vector<std::string>& args,
                               const std::string& home, long fileSizeLimit = 0, int settleMs = 2500,
                               bool fromStart = false, int seconds = deadlines::kStateSeconds)
{
    CProgramEnd end;
    // Programs run side by side in one home write their own files.
    static std::atomic<int> runs{0};
    const std::string errorsPath = home + "/.stderr-" + std::to_string(++runs);
    const pid_t pid = StartInHome(display, args, home, errorsPath, fileSizeLimit);
    if (pid < 0)
        return end;

    Display* x = XOpenDisplay(display.c_str());
    const auto start = std::chrono::steady_clock::now();
    using Clock = std::chrono::steady_clock;
    // The newest window and since when it is; when each window was last
    // asked to close. A window asked to close may stand a good while on a
    // busy machine before it goes (or before the box it raises shows).
    Window newest = None;
    Clock::time_point newestSince;
    std::map<Window, Clock::time_point> asked;
    const auto again = std::chrono::seconds(30);
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        const auto now = std::chrono::steady_clock::now();
        if (now - start > std::chrono::seconds(seconds)) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            end.timedOut = true;
            break;
        }
        if (x) {
            // A window that goes while it is looked at is not the newest.
            CIgnoredXErrors ignored(x);
            const Window w = closed_program::NewestWindow(x, pid);
            if (w != newest) {
                newestSince = fromStart && newest == None && asked.empty() ? start : now;
                newest = w;
            }
            std::string title;
            const auto before = w != None ? asked.find(w) : asked.end();
            if (w != None && now - newestSince > std::chrono::milliseconds(settleMs) &&
                (before == asked.end() || now - before->second > again) &&
                closed_program::WindowTitle(x, w, title)) {
                asked[w] = now;
                end.closed.push_back(title);
                closed_program::RequestClose(x, w);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (x)
        XCloseDisplay(x);
    TakeEnd(status, errorsPath, end);
    return end;
}
