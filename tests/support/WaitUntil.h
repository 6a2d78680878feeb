// A wait of the window tests that keeps the toolkit's event loop running.
#pragma once

#include "Deadlines.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>

#include <chrono>
#include <functional>
#include <thread>

// Runs the event loop until done() holds or seconds have passed; false when
// the time ran out.
inline bool WaitUntil(const std::function<bool()>& done, int seconds = deadlines::kStateSeconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        wxYield();
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// As WaitUntil, in an event loop as the program's own main loop runs,
// idle time included: the toolkit holds back some of its work during a
// yield (the boxes of its messages).
inline bool LoopUntil(const std::function<bool()>& done, int seconds = deadlines::kStateSeconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    bool held = false;
    wxGUIEventLoop loop;
    wxTimer check;
    check.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // Not from inside a loop that runs within this one (a modal
        // dialog's), which the exit would end instead.
        if (wxEventLoopBase::GetActive() != &loop)
            return;
        held = done();
        if (held || std::chrono::steady_clock::now() >= end)
            loop.Exit();
    });
    check.Start(20);
    loop.Run();
    return held;
}

// Runs the event loop for ms milliseconds: lets the toolkit lay out and
// paint.
inline void Settle(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
