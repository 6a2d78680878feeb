#include "PointerMove.h"

#include <wx/app.h>
#include <wx/gdicmn.h>

#include <gdk/gdk.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

void MovePointer(const wxPoint& screen)
{
    // A connection of the process's own on its display, opened at the first
    // move and left to the process's end.
    static Display* const sender = XOpenDisplay(nullptr);
    if (!sender)
        return;
    // X counts device pixels; the toolkit, pixels of the screen's scale.
    const int scale = gdk_window_get_scale_factor(gdk_get_default_root_window());
    XTestFakeMotionEvent(sender, -1, screen.x * scale, screen.y * scale, CurrentTime);
    XSync(sender, False);
    wxYield();
}
