#include "SplashPress.h"

#include <wx/dialog.h>
#include <wx/event.h>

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

// The toolkit tells a key first to the top-level window that has the
// keyboard (the char hook), then to the control: either is the press.
bool IsPress(wxEventType type)
{
    const wxEventType presses[] = {wxEVT_CHAR_HOOK,   wxEVT_KEY_DOWN,    wxEVT_LEFT_DOWN,   wxEVT_RIGHT_DOWN,
                                   wxEVT_MIDDLE_DOWN, wxEVT_AUX1_DOWN,   wxEVT_AUX2_DOWN,   wxEVT_LEFT_DCLICK,
                                   wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_AUX1_DCLICK, wxEVT_AUX2_DCLICK};
    for (const wxEventType press : presses)
        if (type == press)
            return true;
    return false;
}

bool IsKey(wxEventType type)
{
    return type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_DOWN || type == wxEVT_CHAR || type == wxEVT_KEY_UP;
}

// The key that put the picture away, until it is let go.
struct CHeldKey {
    bool held = false;
    long code = 0;          // the keyboard's own code, else the toolkit's
    unsigned long last = 0; // display time (ms) of its last press or repeat, 0 unknown
};
CHeldKey g_held;

// A repeat follows the press within the keyboard's repeat delay (660 ms by
// default), then at its rate.
constexpr unsigned long kRepeatGapMs = 1500;

long KeyOf(const wxKeyEvent& key)
{
    return key.GetRawKeyFlags() ? long(key.GetRawKeyFlags()) : long(key.GetKeyCode());
}

bool HeldKeyGoesNoFurther(const wxEvent& event)
{
    const auto* key = dynamic_cast<const wxKeyEvent*>(&event);
    if (!g_held.held || !key || !IsKey(event.GetEventType()) || KeyOf(*key) != g_held.code)
        return false;
    if (event.GetEventType() == wxEVT_KEY_UP) {
        g_held.held = false;
        return true;
    }
    const unsigned long time = static_cast<unsigned long>(key->GetTimestamp());
    // Display times are 32-bit and wrap around.
    if (time && g_held.last && ((time - g_held.last) & 0xffffffffUL) > kRepeatGapMs) {
        g_held.held = false;
        return false;
    }
    if (time)
        g_held.last = time;
    return true;
}

} // namespace

ESplashPress SplashPress(const wxEvent& event)
{
    if (!IsPress(event.GetEventType()))
        return ESplashPress::NONE;
    return InDialog(event.GetEventObject()) ? ESplashPress::PASSED : ESplashPress::EATEN;
}

bool SplashFilter(const wxEvent& event, bool shown, const std::function<void()>& putAway)
{
    if (HeldKeyGoesNoFurther(event))
        return true;
    if (!shown)
        return false;
    const ESplashPress press = SplashPress(event);
    if (press == ESplashPress::NONE)
        return false;
    // Held before the picture goes: its going may run a loop in which the
    // key's repeats and release come.
    const auto* key = dynamic_cast<const wxKeyEvent*>(&event);
    if (press == ESplashPress::EATEN && key)
        g_held = {true, KeyOf(*key), static_cast<unsigned long>(key->GetTimestamp())};
    putAway();
    return press == ESplashPress::EATEN;
}
