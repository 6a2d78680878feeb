// A top-level window resized as a user's drag of its border resizes it: the
// request goes to the window manager, which holds it to the smallest size
// the window asks for, and the window takes the size it is given. X and GTK
// are reached through the symbols the program has loaded (the X headers'
// macros clash with GoogleTest's names).
#pragma once

#include "WaitUntil.h"

#include <wx/utils.h>
#include <wx/window.h>

#include <dlfcn.h>

// Queued at the window manager when it returns; false, with nothing sent,
// while the window has no X window yet.
inline bool AskWindowManagerForSize(wxWindow& window, int width, int height)
{
    using WidgetWindowFn = void* (*)(void*);
    using XidFn = unsigned long (*)(void*);
    using ResizeFn = int (*)(void*, unsigned long, unsigned, unsigned);
    using SyncFn = int (*)(void*, int);
    static const auto widgetWindow = reinterpret_cast<WidgetWindowFn>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto xid = reinterpret_cast<XidFn>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    static const auto resize = reinterpret_cast<ResizeFn>(dlsym(RTLD_DEFAULT, "XResizeWindow"));
    static const auto sync = reinterpret_cast<SyncFn>(dlsym(RTLD_DEFAULT, "XSync"));
    void* display = wxGetDisplayInfo().dpy;
    void* own = widgetWindow && window.GetHandle() ? widgetWindow(window.GetHandle()) : nullptr;
    if (!xid || !resize || !sync || !own || !display)
        return false;
    resize(display, xid(own), unsigned(width), unsigned(height));
    sync(display, 0);
    return true;
}

// Dragged to a few pixels, as far as the window manager lets it, and left
// a moment at that size; false when its size did not change.
inline bool DragToAFewPixels(wxWindow& window)
{
    const wxSize before = window.GetSize();
    const bool smaller = AskWindowManagerForSize(window, 4, 4) && WaitUntil([&] { return window.GetSize() != before; });
    Settle(300);
    return smaller;
}
