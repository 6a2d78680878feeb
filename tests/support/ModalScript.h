// Real keys into the modal dialogs of the program under test. A dialog's
// modal run holds the call that opened it, so the test plays its steps from
// a timer that ticks inside the run. Every step has a deadline: one that
// misses it is named in failed, and every modal dialog still up is ended,
// so that the run the test opened always ends.
#pragma once

#include "Deadlines.h"
#include "ToolkitRect.h"
#include "ToolkitState.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <dlfcn.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class CModalScript {
public:
    struct Step {
        std::string name;
        std::function<bool()> done;  // true when done; asked again at the next tick
    };

    explicit CModalScript(std::vector<Step> steps) : steps(std::move(steps))
    {
        timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
    }

    // Starts the ticks (every 50 ms); the test then opens the dialog, or
    // lets a step's key open it.
    void Start()
    {
        StartToolkitKeyTrace();
        InputHandedOnSince(inputSeen);
        since = std::chrono::steady_clock::now();
        timer.Start(50);
    }

    // Every step done, or one missed its deadline.
    bool Ended() const { return next >= steps.size(); }

    // Started, then waited for in an event loop of its own, as the
    // program's main loop would run: for steps that wait on what the
    // program does in its main loop (a window closed by a key). The wait
    // has a bound of its own: a program that keeps the loop in one of its
    // own that nothing ends (a mode deaf to every key) never gives it back,
    // and nothing on this thread can end it. A watch on another thread then
    // fails the test, naming the step where the script stood, and ends the
    // test program: kStateSeconds after the script's end, or kHangSeconds
    // after the last tick of a program that does not even dispatch.
    void RunToTheEnd()
    {
        using Clock = std::chrono::steady_clock;
        Start();
        wxGUIEventLoop loop;
        wxTimer ended;
        std::mutex guard;
        std::condition_variable returned;
        bool back = false;                 // the loop has returned
        std::string at = "the first step"; // where the script stands
        Clock::time_point lastTick = Clock::now(), endedAt{};
        ended.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            const std::lock_guard<std::mutex> lock(guard);
            lastTick = Clock::now();
            if (!Ended()) {
                at = "the step \"" + steps[next].name + "\"";
                return;
            }
            if (endedAt == Clock::time_point{}) {
                endedAt = lastTick;
                at = failed.empty() ? std::string("the end of the script")
                                    : "the end of the script, the step \"" + failed + "\" missed";
            }
            loop.Exit();
        });
        std::thread watch([&] {
            std::unique_lock<std::mutex> lock(guard);
            while (!returned.wait_for(lock, std::chrono::seconds(1), [&] { return back; })) {
                const Clock::time_point now = Clock::now();
                const bool deaf = endedAt != Clock::time_point{}
                                      ? now - endedAt > std::chrono::seconds(deadlines::kStateSeconds)
                                      : now - lastTick > std::chrono::seconds(deadlines::kHangSeconds);
                if (deaf) {
                    ADD_FAILURE() << "the program never gave the test's event loop back, at " << at;
                    std::fflush(nullptr);
                    std::_Exit(EXIT_FAILURE);
                }
            }
        });
        ended.Start(50);
        loop.Run();
        {
            const std::lock_guard<std::mutex> lock(guard);
            back = true;
        }
        returned.notify_all();
        watch.join();
    }

    std::string failed;  // the step that missed its deadline, or empty

private:
    void Tick()
    {
        if (Ended())
            return;
        // A step's deadline counts from the step before, or from the last
        // input the program handed on while it waits.
        if (InputHandedOnSince(inputSeen))
            since = std::chrono::steady_clock::now();
        if (steps[next].done()) {
            ++next;
            since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(deadlines::kStateSeconds)) {
            failed = steps[next].name;
            next = steps.size();
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal())
                    d->EndModal(wxID_ABORT);
        }
        if (Ended())
            timer.Stop();
    }

    std::vector<Step> steps;
    std::size_t next = 0;
    wxTimer timer;
    std::chrono::steady_clock::time_point since;
    std::size_t inputSeen = 0;  // the mark of the input handed on
};

// The modal dialog up now (the innermost when runs nest), or null.
inline wxDialog* ModalDialogUp()
{
    wxDialog* found = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal())
            found = d;
    return found;
}

// A key (an X keysym) pressed and let go with the modifiers (keysyms too:
// XK_Alt_L, XK_Control_L) held, as the keyboard sends it. Sent straight to
// the display: the toolkit's input simulator runs the event loop while it
// sends, and a key that opens a modal dialog would then start its run inside
// the script's own tick, where the timer no longer ticks. Returns once the
// display has taken the key: when a window of this program has the
// keyboard, the press waits in its queue even while it dispatches nothing.
inline void SendKey(unsigned long keysym, const std::vector<unsigned long>& modifiers = {})
{
    using Display = void;
    using KeycodeFn = unsigned char (*)(Display*, unsigned long);
    using FakeFn = int (*)(Display*, unsigned, int, unsigned long);
    using SyncFn = int (*)(Display*, int);
    static const auto keycode = reinterpret_cast<KeycodeFn>(dlsym(RTLD_DEFAULT, "XKeysymToKeycode"));
    static const auto fake = reinterpret_cast<FakeFn>(dlsym(RTLD_DEFAULT, "XTestFakeKeyEvent"));
    static const auto sync = reinterpret_cast<SyncFn>(dlsym(RTLD_DEFAULT, "XSync"));
    Display* display = wxGetDisplayInfo().dpy;
    if (!keycode || !fake || !sync || !display)
        return;
    for (unsigned long m : modifiers)
        fake(display, keycode(display, m), 1, 0);
    fake(display, keycode(display, keysym), 1, 0);
    fake(display, keycode(display, keysym), 0, 0);
    for (unsigned long m : modifiers)
        fake(display, keycode(display, m), 0, 0);
    sync(display, 0);
}

// Text (printable ASCII) typed key by key as a US keyboard gives it, Shift
// held for the capitals and the signs above the digits and punctuation.
inline void TypeKeys(const std::string& text)
{
    constexpr unsigned long kShift = 0xffe1;  // XK_Shift_L
    for (const char c : text) {
        const bool shifted = std::isupper(static_cast<unsigned char>(c)) || std::strchr("~!@#$%^&*()_+{}|:\"<>?", c);
        // The keysym of a printable ASCII character is its own code.
        SendKey(static_cast<unsigned char>(c), shifted ? std::vector<unsigned long>{kShift} : std::vector<unsigned long>{});
    }
}

// The pointer moved to a screen point, sent straight to the display as
// SendKey sends keys.
inline void MovePointer(const wxPoint& screen)
{
    using Display = void;
    using MotionFn = int (*)(Display*, int, int, int, unsigned long);
    using SyncFn = int (*)(Display*, int);
    static const auto motion = reinterpret_cast<MotionFn>(dlsym(RTLD_DEFAULT, "XTestFakeMotionEvent"));
    static const auto sync = reinterpret_cast<SyncFn>(dlsym(RTLD_DEFAULT, "XSync"));
    Display* display = wxGetDisplayInfo().dpy;
    if (!motion || !sync || !display)
        return;
    motion(display, -1, screen.x, screen.y, 0);
    sync(display, 0);
}

// The pointer moved to a screen point and the left button pressed and let
// go there.
inline void ClickPointer(const wxPoint& screen)
{
    using Display = void;
    using ButtonFn = int (*)(Display*, unsigned, int, unsigned long);
    using SyncFn = int (*)(Display*, int);
    static const auto button = reinterpret_cast<ButtonFn>(dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
    static const auto sync = reinterpret_cast<SyncFn>(dlsym(RTLD_DEFAULT, "XSync"));
    Display* display = wxGetDisplayInfo().dpy;
    MovePointer(screen);
    if (!button || !sync || !display)
        return;
    button(display, 1, 1, 0);
    button(display, 1, 0, 0);
    sync(display, 0);
}

// Whether the drop-down list (a wxChoice: GTK's combo box) shows its entries.
inline bool ListOpen(wxWindow* list)
{
    using GetFn = void (*)(void*, const char*, ...);
    static const auto get = reinterpret_cast<GetFn>(dlsym(RTLD_DEFAULT, "g_object_get"));
    int shown = 0;  // a gboolean
    if (get && list && list->GetHandle())
        get(list->GetHandle(), "popup-shown", &shown, nullptr);
    return shown != 0;
}

// The screen rectangle of entry (from 0) of a drop-down list while the list
// is open (GTK shows it as a menu, one item per entry); empty when the list
// is closed or has no such entry.
inline wxRect ListEntryRect(wxWindow* list, int entry)
{
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    using PopupFn = void* (*)(void*);
    using WidgetFn = void* (*)(void*);
    using ChildrenFn = List* (*)(void*);
    using FreeFn = void (*)(List*);
    static const auto popup = reinterpret_cast<PopupFn>(dlsym(RTLD_DEFAULT, "gtk_combo_box_get_popup_accessible"));
    static const auto widget = reinterpret_cast<WidgetFn>(dlsym(RTLD_DEFAULT, "gtk_accessible_get_widget"));
    static const auto children = reinterpret_cast<ChildrenFn>(dlsym(RTLD_DEFAULT, "gtk_container_get_children"));
    static const auto release = reinterpret_cast<FreeFn>(dlsym(RTLD_DEFAULT, "g_list_free"));
    if (!popup || !widget || !children || !release || !ListOpen(list))
        return wxRect();
    void* accessible = popup(list->GetHandle());
    void* menu = accessible ? widget(accessible) : nullptr;
    if (!menu)
        return wxRect();
    List* items = children(menu);
    wxRect found;
    int k = 0;
    for (List* item = items; item; item = item->next, ++k)
        if (k == entry)  // an item is placed in the menu's window, which scrolls
            found = ToolkitScreenRect(item->data);
    release(items);
    return found;
}
