#include "OuterRect.h"

#include <wx/toplevel.h>

#include <dlfcn.h>

wxRect OuterRect(const wxTopLevelWindow& window)
{
#ifdef __WXGTK__
    // Looked up in the toolkit that wx has loaded (no GTK headers here).
    struct Rectangle {
        int x, y, width, height;
    };
    using GetWindow = void* (*)(void*);
    using GetFrameExtents = void (*)(void*, Rectangle*);
    static const auto getWindow = reinterpret_cast<GetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto getFrameExtents =
        reinterpret_cast<GetFrameExtents>(dlsym(RTLD_DEFAULT, "gdk_window_get_frame_extents"));
    void* shown = getWindow && window.GetHandle() && window.IsShownOnScreen() ? getWindow(window.GetHandle())
                                                                             : nullptr;
    if (shown && getFrameExtents) {
        Rectangle r{0, 0, 0, 0};
        getFrameExtents(shown, &r);
        if (r.width > 0 && r.height > 0)
            return wxRect(r.x, r.y, r.width, r.height);
    }
#endif
    return window.GetRect();
}
