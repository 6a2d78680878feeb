// Steps that a test plays from a timer while the program runs its own
// loops (modal dialogs, boxes), sending real pointer and key events on a
// display with a window manager; and what those steps look at.
#pragma once

#include "Deadlines.h"
#include "ModalRuns.h"
#include "OwnDisplay.h"
#include "ToolkitRect.h"
#include "ToolkitState.h"

#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// Steps played every 50 ms: each returns true when done; a step that is not
// done within its time, or that finds a failure itself, is recorded and the
// script ends. The timer goes on
// inside the runs that the steps cause (detail windows, boxes), and a step
// that runs the event loop itself (the toolkit's input simulator does) sees
// no tick inside it: a run that the input starts there holds the script,
// so steps send their input straight to the display (ClickAt; SendKey of
// ModalScript.h) and the program takes it in its own loop. At its end the script ends every modal
// run begun since it started (its dialog's, and any in front of it),
// innermost first, and again as the program starts another, until none is
// left.
class TimedScript {
public:
    struct Step {
        std::string name;
        std::function<bool()> done;
        int seconds = deadlines::kStateSeconds;  // how long the step may take
        // A failure that the step has found itself (a press lost on the
        // way): the script ends at once, saying what.
        std::function<std::string()> failure = nullptr;
    };

    explicit TimedScript(std::vector<Step> steps) : steps(std::move(steps))
    {
        timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
    }

    // Runs the steps while dialog runs modally; its run ends with -7 at the
    // end of the script.
    void RunIn(wxDialog& dialog)
    {
        pDialog = &dialog;
        Start();
        dialog.ShowModal();
        timer.Stop();
    }

    // Runs the steps from now on, beside what the test does.
    void Start()
    {
        depth = ModalRuns().Dialogs().size();
        StartToolkitKeyTrace();
        InputHandedOnSince(inputSeen);
        clock = std::chrono::steady_clock::now();
        timer.Start(50);
    }

    // The script is over and the runs it had to end have ended.
    bool Done() const { return !timer.IsRunning(); }

    // The step that failed or timed out (with the runs going then), or the
    // windows that the end of the script found in front of its dialog;
    // empty when all went well.
    std::string failed;

private:
    void Tick()
    {
        if (busy)
            return;
        busy = true;
        const auto now = std::chrono::steady_clock::now();
        if (!ending) {
            std::string found;
            // A step's deadline counts from the step before, or from the
            // last input the program handed on while it waits.
            if (InputHandedOnSince(inputSeen))
                clock = now;
            if (next < steps.size() && steps[next].done()) {
                ++next;
                clock = now;
            } else if (next < steps.size() &&
                       (now - clock > std::chrono::seconds(steps[next].seconds) ||
                        (steps[next].failure && !(found = steps[next].failure()).empty()))) {
                failed = steps[next].name + (found.empty() ? std::string() : ": " + found);
                if (ModalRuns().Dialogs().size() > depth)
                    failed += " (running: " + ModalRuns().Titles(depth) + ")";
                next = steps.size();
            }
            if (next >= steps.size()) {
                ending = true;
                clock = now;
                const std::size_t own = depth + (pDialog ? 1 : 0);
                if (failed.empty() && ModalRuns().GoingAbove(own))
                    failed = "the script ended with " + ModalRuns().Titles(own) + " in front";
            }
        }
        if (ending)
            EndRuns(now);
        busy = false;
    }

    // A program that keeps starting runs for the deadline of a state hangs:
    // the test program ends, naming the step.
    void EndRuns(std::chrono::steady_clock::time_point now)
    {
        if (!ModalRuns().EndOneAbove(depth, pDialog)) {
            timer.Stop();
            return;
        }
        if (now - clock > std::chrono::seconds(deadlines::kStateSeconds)) {
            std::fprintf(stderr, "the modal runs %s did not end after: %s\n", ModalRuns().Titles(depth).c_str(),
                         failed.empty() ? "the last step" : failed.c_str());
            std::fflush(stderr);
            std::_Exit(1);
        }
    }

    std::vector<Step> steps;
    std::size_t next = 0;
    std::size_t depth = 0;  // the modal runs that went on before the script
    bool busy = false, ending = false;
    wxTimer timer;
    wxDialog* pDialog = nullptr;
    std::chrono::steady_clock::time_point clock;
    std::size_t inputSeen = 0;  // the mark of the input handed on
};

// The presses that reach the program from its making on: keys, each press
// once (the toolkit offers every press to the key hook of the window with
// the keyboard before anything acts on it), and releases of the pointer's
// left button, with the window each reached. A press that a test sent and
// that never shows here was lost on the way.
class CInputSeen : public wxEventFilter {
public:
    CInputSeen() { wxEvtHandler::AddFilter(this); }
    ~CInputSeen() override { wxEvtHandler::RemoveFilter(this); }
    CInputSeen(const CInputSeen&) = delete;
    CInputSeen& operator=(const CInputSeen&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        auto* w = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (type == wxEVT_CHAR_HOOK) {
            const auto& press = static_cast<const wxKeyEvent&>(event);
            // The hook goes up from the control with the keyboard to its
            // window: one press, one time stamp.
            if (press.GetTimestamp() != lastTime || press.GetKeyCode() != lastKey || keys.empty()) {
                wxWindow* top = w ? wxGetTopLevelParent(w) : nullptr;
                keys.push_back({press.GetKeyCode(), top ? top->GetLabel().utf8_string() : std::string()});
            }
            lastTime = press.GetTimestamp();
            lastKey = press.GetKeyCode();
        } else if (type == wxEVT_LEFT_UP && w) {
            clicked.push_back(w);
        }
        return Event_Skip;
    }

    // How many presses of key have been seen.
    std::size_t Count(int key) const
    {
        std::size_t n = 0;
        for (const Key& k : keys)
            n += k.key == key;
        return n;
    }
    // The title of the window that the last press of key reached, or empty.
    std::string LastWindow(int key) const
    {
        for (auto it = keys.rbegin(); it != keys.rend(); ++it)
            if (it->key == key)
                return it->window;
        return std::string();
    }
    // How many releases of the left button window has seen.
    std::size_t Clicks(const wxWindow* window) const
    {
        std::size_t n = 0;
        for (const wxWindow* w : clicked)
            n += w == window;
        return n;
    }

private:
    struct Key {
        int key;
        std::string window;  // the title of the top-level window it reached
    };
    std::vector<Key> keys;
    std::vector<const wxWindow*> clicked;  // compared, never used: a window may go
    long lastTime = -1;
    int lastKey = 0;
};

// The pointer moved to screen (the toolkit's screen pixels) and the left
// button pressed and let go there, clicks times, as the mouse sends them,
// through the X server's test extension on the toolkit's connection. Returns
// once the display has taken them, without running the event loop: the
// program takes the clicks in its own loop. The display gets them all in one
// request buffer, so two clicks are a double click however busy the machine
// is: the server stamps them with its time as it takes them, and the
// toolkit's input simulator, which runs the loop between its presses, let a
// busy program's loop take a second or more between the two clicks of its
// double click. (It also asks its scale of the process's first window: GTK
// writes a critical message when the process has none, as in a test that
// drives another program's windows.)
inline void ClickAt(const wxPoint& screen, int clicks = 1)
{
    using Display = void;
    using MotionFn = int (*)(Display*, int, int, int, unsigned long);
    using ButtonFn = int (*)(Display*, unsigned, int, unsigned long);
    using SyncFn = int (*)(Display*, int);
    using RootFn = void* (*)();
    using ScaleFn = int (*)(void*);
    static const auto motion = reinterpret_cast<MotionFn>(dlsym(RTLD_DEFAULT, "XTestFakeMotionEvent"));
    static const auto button = reinterpret_cast<ButtonFn>(dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
    static const auto sync = reinterpret_cast<SyncFn>(dlsym(RTLD_DEFAULT, "XSync"));
    static const auto root = reinterpret_cast<RootFn>(dlsym(RTLD_DEFAULT, "gdk_get_default_root_window"));
    static const auto scaleOf = reinterpret_cast<ScaleFn>(dlsym(RTLD_DEFAULT, "gdk_window_get_scale_factor"));
    Display* display = wxGetDisplayInfo().dpy;
    if (!motion || !button || !sync || !display)
        return;
    // X counts device pixels; the toolkit, pixels of the screen's scale.
    void* screenRoot = root ? root() : nullptr;
    const int scale = screenRoot && scaleOf ? scaleOf(screenRoot) : 1;
    motion(display, -1, screen.x * scale, screen.y * scale, 0);
    for (int i = 0; i < clicks; ++i) {
        button(display, 1, 1, 0);
        button(display, 1, 0, 0);
    }
    sync(display, 0);
}

inline wxPoint Centre(const wxWindow* w)
{
    const wxRect r = w->GetScreenRect();
    return wxPoint(r.x + r.width / 2, r.y + r.height / 2);
}

// Whether the display shows window's top-level window. Until the window
// manager has framed, placed and mapped it, the program's rectangle of a
// window it has shown holds where it asked for it, and stands still there:
// a click aimed at it lands on whatever the display shows in its place.
// True where the display is no X display.
inline bool OnTheDisplay(const wxWindow& window)
{
    using WindowFn = void* (*)(void*);
    using XidFn = unsigned long (*)(void*);
    static const auto gdkWindow = reinterpret_cast<WindowFn>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto xid = reinterpret_cast<XidFn>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (info.type != wxDisplayX11 || !info.dpy || !gdkWindow || !xid)
        return true;
    const wxWindow* top = &window;
    while (top && !top->IsTopLevel())
        top = top->GetParent();
    void* shown = top && top->GetHandle() ? gdkWindow(top->GetHandle()) : nullptr;
    return shown && own_display::Viewable(info.dpy, xid(shown));
}

inline bool Ready(const wxWindow* w)
{
    return w && w->IsShownOnScreen() && w->IsEnabled() && OnTheDisplay(*w);
}

// Ready, and standing still on the screen for a few ticks: the window
// manager may still move a window after it shows, and a click aimed before
// that lands beside it. A control must stand where the toolkit has placed
// it, too: a control moved or shown in a window already up gets its place
// at the toolkit's next layout (ToolkitRect.h).
inline std::function<bool()> Settled(std::function<wxWindow*()> window)
{
    return [window, last = wxRect(), still = 0]() mutable {
        wxWindow* w = window();
        if (!Ready(w) || !PlacedByToolkit(*w)) {
            still = 0;
            return false;
        }
        const wxRect r = w->GetScreenRect();
        still = r == last ? still + 1 : 0;
        last = r;
        return still >= 4;
    };
}

inline std::function<bool()> Settled(wxWindow* w)
{
    return Settled([w] { return w; });
}
