// Records the paints of one window while the recorder lives: the part of
// the window that each paint covers (its update region's bounding box).
#pragma once

#include <wx/eventfilter.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <chrono>
#include <thread>
#include <vector>

class CPaintRecorder : public wxEventFilter {
public:
    explicit CPaintRecorder(wxWindow* w) : window(w) { wxEvtHandler::AddFilter(this); }
    ~CPaintRecorder() override { wxEvtHandler::RemoveFilter(this); }
    CPaintRecorder(const CPaintRecorder&) = delete;
    CPaintRecorder& operator=(const CPaintRecorder&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == window)
            painted.push_back(window->GetUpdateRegion().GetBox());
        return Event_Skip;
    }
    int Count() const { return static_cast<int>(painted.size()); }

    wxWindow* window;
    std::vector<wxRect> painted;
};

// Runs the event loop until the recorder's window has had no paint for
// quiet, or most has passed since start; the time from start to the end of
// the last paint seen, in seconds.
inline double UntilPaintsEnd(const CPaintRecorder& paints, std::chrono::steady_clock::time_point start,
                             std::chrono::milliseconds quiet = std::chrono::milliseconds(700),
                             std::chrono::milliseconds most = std::chrono::milliseconds(60000))
{
    using Clock = std::chrono::steady_clock;
    int seen = paints.Count();
    Clock::time_point lastPaintEnd = start, lastChange = Clock::now();
    while (Clock::now() - lastChange < quiet && Clock::now() - start < most) {
        wxYield();
        if (paints.Count() != seen) {
            seen = paints.Count();
            lastPaintEnd = lastChange = Clock::now();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::chrono::duration<double>(lastPaintEnd - start).count();
}
