// A desktop's panel on the test's display with a window manager, as a task
// bar is: a dock window along the top or bottom edge of the first screen
// that reserves its strip (_NET_WM_STRUT_PARTIAL), which the window manager
// then leaves out of the work area. Made on a connection of its own, and
// gone with the object; both wait, with the toolkit's loop running, until
// the toolkit's work area shows the strip taken and given back.
#pragma once

#include "WaitUntil.h"

#include <wx/display.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

class CDesktopPanel {
public:
    enum Edge { TOP, BOTTOM };

    CDesktopPanel(Edge edge, int thickness)
    {
        x = XOpenDisplay(nullptr);
        if (!x)
            return;
        const int screen = DefaultScreen(x);
        const int width = DisplayWidth(x, screen), height = DisplayHeight(x, screen);
        XSetWindowAttributes attributes{};
        attributes.background_pixel = BlackPixel(x, screen);
        const Window panel = XCreateWindow(x, RootWindow(x, screen), 0, edge == TOP ? 0 : height - thickness,
                                           unsigned(width), unsigned(thickness), 0, CopyFromParent, InputOutput,
                                           CopyFromParent, CWBackPixel, &attributes);
        Atom dock = XInternAtom(x, "_NET_WM_WINDOW_TYPE_DOCK", False);
        XChangeProperty(x, panel, XInternAtom(x, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&dock), 1);
        // left, right, top, bottom, then the start and end of each strip.
        long strut[12] = {};
        strut[edge == TOP ? 2 : 3] = thickness;
        strut[edge == TOP ? 9 : 11] = width - 1;
        XChangeProperty(x, panel, XInternAtom(x, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(strut), 12);
        XChangeProperty(x, panel, XInternAtom(x, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(strut), 4);
        // Where it was made: a window manager places a window that does not say so.
        XSizeHints hints{};
        hints.flags = USPosition | PPosition;
        hints.y = edge == TOP ? 0 : height - thickness;
        XSetWMNormalHints(x, panel, &hints);
        XMapWindow(x, panel);
        XFlush(x);
        const wxRect screenRect = wxDisplay(0u).GetGeometry();
        expected = wxRect(screenRect.x, screenRect.y + (edge == TOP ? thickness : 0), screenRect.width,
                          screenRect.height - thickness);
        reserved = WaitUntil([this] { return wxDisplay(0u).GetClientArea() == expected; });
    }

    ~CDesktopPanel()
    {
        if (!x)
            return;
        XCloseDisplay(x);
        WaitUntil([] { return wxDisplay(0u).GetClientArea() == wxDisplay(0u).GetGeometry(); });
    }

    CDesktopPanel(const CDesktopPanel&) = delete;
    CDesktopPanel& operator=(const CDesktopPanel&) = delete;

    // Whether the work area became the screen less the strip.
    bool Reserved() const { return reserved; }
    // The work area with the panel there.
    wxRect WorkArea() const { return expected; }

private:
    Display* x = nullptr;
    wxRect expected;
    bool reserved = false;
};
