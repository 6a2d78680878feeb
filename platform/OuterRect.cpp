/*
 * Measures a top-level window together with its window manager's frame, and moves it by that
 * frame's corner. Both measurements go through FrameAndWindow, which asks GDK about the live
 * window; when that fails, one falls back on the toolkit's rectangle and the other on no extra
 * size. The GTK functions are looked up by name at run time, so a missing one leads to the same
 * fallback as a build without GTK.
 */
#include "OuterRect.h"

#include <wx/toplevel.h>

#include <dlfcn.h>

#include <algorithm>

namespace {

// Filled in by gdk_window_get_frame_extents as its GdkRectangle, so the four ints must keep this
// type and order.
struct Rectangle {
    int x, y, width, height;
};

// The frame's rectangle and the window's own size on the display; false
// while the window is not on the screen.
bool FrameAndWindow(const wxTopLevelWindow& window, Rectangle& frame, wxSize& own)
{
#ifdef __WXGTK__
    // Looked up in the toolkit that wx has loaded (no GTK headers here).
    using GetWindow = void* (*)(void*);
    using GetFrameExtents = void (*)(void*, Rectangle*);
    using GetLength = int (*)(void*);
    static const auto getWindow = reinterpret_cast<GetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto getFrameExtents =
        reinterpret_cast<GetFrameExtents>(dlsym(RTLD_DEFAULT, "gdk_window_get_frame_extents"));
    static const auto getWidth = reinterpret_cast<GetLength>(dlsym(RTLD_DEFAULT, "gdk_window_get_width"));
    static const auto getHeight = reinterpret_cast<GetLength>(dlsym(RTLD_DEFAULT, "gdk_window_get_height"));
    void* shown = getWindow && window.GetHandle() && window.IsShownOnScreen() ? getWindow(window.GetHandle())
                                                                             : nullptr;
    if (shown && getFrameExtents && getWidth && getHeight) {
        frame = Rectangle{0, 0, 0, 0};
        getFrameExtents(shown, &frame);
        own = wxSize(getWidth(shown), getHeight(shown));
        return frame.width > 0 && frame.height > 0;
    }
#endif
    return false;
}

} // namespace

wxRect OuterRect(const wxTopLevelWindow& window)
{
    Rectangle frame;
    wxSize own;
    if (FrameAndWindow(window, frame, own))
        return wxRect(frame.x, frame.y, frame.width, frame.height);
    return window.GetRect();
}

void AskFrameAt(wxTopLevelWindow& window, const wxPoint& corner)
{
#ifdef __WXGTK__
    using MoveWindow = void (*)(void*, int, int);
    static const auto moveWindow = reinterpret_cast<MoveWindow>(dlsym(RTLD_DEFAULT, "gtk_window_move"));
    if (moveWindow && window.GetHandle() && window.IsShownOnScreen()) {
        moveWindow(window.GetHandle(), corner.x, corner.y);
        return;
    }
#endif
    // Also reached on GTK while the window is hidden or when gtk_window_move was not found.
    window.Move(corner);
}

wxSize FrameExtra(const wxTopLevelWindow& window)
{
    Rectangle frame;
    wxSize own;
    if (!FrameAndWindow(window, frame, own))
        return wxSize(0, 0);
    // A frame of 810 x 640 round a window of 800 x 600 gives 10 x 40; a frame reported smaller
    // than the window counts as 0 in that direction.
    return wxSize(std::max(0, frame.width - own.x), std::max(0, frame.height - own.y));
}
