// Where the display's keys go, for the failure of a step that waited for a
// key to act: a key sent while another client grabs the keyboard goes to
// that client, and one sent while the input focus is on no window of the
// program goes to none of its windows.
#pragma once

#include "IgnoredXErrors.h"
#include "ToolkitState.h"

#include <wx/toplevel.h>
#include <wx/utils.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <string>

// The window manager's active window (_NET_ACTIVE_WINDOW), 0 when none or
// off X.
inline Window ActiveWindow()
{
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (info.type != wxDisplayX11 || !info.dpy)
        return 0;
    Display* d = static_cast<Display*>(info.dpy);
    Atom type;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window active = 0;
    if (XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_ACTIVE_WINDOW", False), 0, 1, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success && data) {
        if (count == 1)
            active = *reinterpret_cast<const Window*>(data);
        XFree(data);
    }
    return active;
}

// Whether a client holds the display's keyboard (an open menu grabs it):
// this one cannot take it for a moment.
inline bool KeyboardGrabbedOn(Display* d)
{
    const int result = XGrabKeyboard(d, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (result == GrabSuccess)
        XUngrabKeyboard(d, CurrentTime);
    XSync(d, False);
    return result == AlreadyGrabbed;
}

// "input focus on <the first window name on the way from the focus up to
// the root>, the keyboard grabbed by a client" (or "free"). Without grab,
// the focus alone: the check of a grab takes the keyboard for a moment,
// which the focused window hears of, and is not made just before a key.
inline std::string KeyboardState(Display* d, bool grab = true)
{
    const CIgnoredXErrors ignored(d);  // the focus may go while it is read
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    std::string on;
    if (focus == None)
        on = "none";
    else if (focus == PointerRoot)
        on = "the window under the pointer";
    else if (focus == DefaultRootWindow(d))
        on = "the root window";
    for (Window w = focus; on.empty() && w && w != DefaultRootWindow(d);) {
        char* name = nullptr;
        if (XFetchName(d, w, &name) && name) {
            on = "\"" + std::string(name) + "\"";
            XFree(name);
            break;
        }
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        w = parent;
    }
    if (on.empty())
        on = "a window without a name";
    if (!grab)
        return "input focus on " + on;
    return "input focus on " + on + ", the keyboard " + (KeyboardGrabbedOn(d) ? "grabbed by a client" : "free");
}

// The program's own view of its windows: which one the toolkit calls
// active, which holds the control with the keyboard, which of those on the
// screen are disabled (a key reaches no control of a disabled window), and
// the toolkit's grabs.
inline std::string ToolkitWindowsState()
{
    const auto title = [](const wxWindow* w) { return "\"" + w->GetLabel().utf8_string() + "\""; };
    std::string active = "none", disabled;
    for (wxWindow* w : wxTopLevelWindows) {
        if (!w->IsShown())
            continue;
        if (auto* top = dynamic_cast<wxTopLevelWindow*>(w); top && top->IsActive())
            active = title(w);
        if (!w->IsEnabled())
            disabled += (disabled.empty() ? "" : ", ") + title(w);
    }
    wxWindow* focus = wxWindow::FindFocus();
    const wxWindow* focusTop = focus ? wxGetTopLevelParent(focus) : nullptr;
    return "the program: active " + active + ", the keyboard in " + (focusTop ? title(focusTop) : "none") +
           ", disabled " + (disabled.empty() ? "none" : disabled) + ", " + ToolkitGrabsState();
}

// The same on the toolkit's own display; empty where that is no X display.
// At a failure, the grab, the program's own view and the toolkit's last
// steps with the keys too; else, as a key is about to go, the focus alone.
inline std::string ProgramKeyboardState(bool atFailure = true)
{
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (info.type != wxDisplayX11 || !info.dpy)
        return std::string();
    const std::string keys = KeyboardState(static_cast<Display*>(info.dpy), atFailure);
    if (!atFailure)
        return keys;
    const std::string trace = ToolkitKeyTrace();
    return keys + "; " + ToolkitWindowsState() + (trace.empty() ? "" : "; " + trace);
}
