#include "SplashPress.h"

#include <wx/dialog.h>
#include <wx/event.h>

#include <functional>

namespace {

// Whether object is a dialog or a window inside one. The object is only
// compared with the live windows, never used itself: an event may name a
// window that has gone meanwhile.
bool InDialog(const wxObject* object)
{
    if (!object)
        return false;
    const std::function<bool(const wxWindow*)> holds = [&](const wxWindow* w) {
        if (w == object)
            return true;
        for (const wxWindow* child : w->GetChildren())
            if (holds(child))
                return true;
        return false;
    };
    for (const wxWindow* top : wxTopLevelWindows)
        if (top->IsKindOf(wxCLASSINFO(wxDialog)) && holds(top))
            return true;
    return false;
}

bool IsPress(wxEventType type)
{
    const wxEventType presses[] = {wxEVT_KEY_DOWN,      wxEVT_LEFT_DOWN,   wxEVT_RIGHT_DOWN,  wxEVT_MIDDLE_DOWN,
                                   wxEVT_AUX1_DOWN,     wxEVT_AUX2_DOWN,   wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DCLICK,
                                   wxEVT_MIDDLE_DCLICK, wxEVT_AUX1_DCLICK, wxEVT_AUX2_DCLICK};
    for (const wxEventType press : presses)
        if (type == press)
            return true;
    return false;
}

} // namespace

ESplashPress SplashPress(const wxEvent& event)
{
    if (!IsPress(event.GetEventType()))
        return ESplashPress::NONE;
    return InDialog(event.GetEventObject()) ? ESplashPress::PASSED : ESplashPress::EATEN;
}
