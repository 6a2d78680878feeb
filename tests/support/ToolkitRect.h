// Where the toolkit has placed a widget on the screen. The program's own
// rectangle of a control is where it asked for it; GTK places the control
// there at its next layout, which waits behind the program's other work, and
// routes a click by the places it has made. A click aimed before the layout
// lands where the control stood before.
#pragma once

#include <wx/gdicmn.h>
#include <wx/window.h>

#include <dlfcn.h>

// The screen rectangle that GTK has allocated to widget (a GtkWidget*);
// empty when it has no window yet.
inline wxRect ToolkitScreenRect(void* widget)
{
    struct Allocation {
        int x, y, width, height;
    };
    using AllocationFn = void (*)(void*, Allocation*);
    using WindowFn = void* (*)(void*);
    using HasWindowFn = int (*)(void*);
    using OriginFn = int (*)(void*, int*, int*);
    static const auto allocation = reinterpret_cast<AllocationFn>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocation"));
    static const auto window = reinterpret_cast<WindowFn>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto hasWindow = reinterpret_cast<HasWindowFn>(dlsym(RTLD_DEFAULT, "gtk_widget_get_has_window"));
    static const auto origin = reinterpret_cast<OriginFn>(dlsym(RTLD_DEFAULT, "gdk_window_get_origin"));
    void* w = widget && allocation && window && hasWindow && origin ? window(widget) : nullptr;
    if (!w)
        return wxRect();
    Allocation a{};
    allocation(widget, &a);
    int x = 0, y = 0;
    origin(w, &x, &y);
    // A widget with a window of its own stands where its window does, which
    // the toolkit moves as it places it; one without is placed in its
    // parent's window, its allocation counted from that window's origin.
    return hasWindow(widget) ? wxRect(x, y, a.width, a.height) : wxRect(x + a.x, y + a.y, a.width, a.height);
}

// Whether the toolkit has placed window where the program put it. A
// top-level window counts as placed: its rectangle in the program holds the
// window manager's frame, which GTK's does not.
inline bool PlacedByToolkit(const wxWindow& window)
{
    return window.IsTopLevel() || ToolkitScreenRect(window.GetHandle()) == window.GetScreenRect();
}
