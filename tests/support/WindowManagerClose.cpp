/*
 * Forges the message a window manager would send and posts it through the toolkit's own display
 * connection, so it returns as an ordinary event.
 */
#include "WindowManagerClose.h"

#include <wx/utils.h>
#include <wx/window.h>

#include <X11/Xlib.h>

#include <dlfcn.h>

bool SendWindowManagerClose(wxWindow& frame)
{
    using WidgetWindowFn = void* (*)(void*);
    using XidFn = unsigned long (*)(void*);
    // Null when GTK is not loaded under that name; the checks below then return false before
    // anything is sent.
    auto widgetWindow = reinterpret_cast<WidgetWindowFn>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    auto xid = reinterpret_cast<XidFn>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    auto* x = static_cast<Display*>(wxGetDisplayInfo().dpy);
    void* window = widgetWindow && frame.GetHandle() ? widgetWindow(frame.GetHandle()) : nullptr;
    if (!xid || !window || !x)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = xid(window);
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask, X delivers to the client that created the window, whatever events it
    // selected.
    XSendEvent(x, event.xclient.window, False, NoEventMask, &event);
    // Back from the server: the request waits in the program's queue.
    XSync(x, False);
    return true;
}
