// Records the paints of one window while the recorder lives: the part of
// the window that each paint covers (its update region's bounding box).
#pragma once

#include <wx/eventfilter.h>
#include <wx/window.h>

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
