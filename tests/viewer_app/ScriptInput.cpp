// The script's pointer and keys: the X server's test extension, driven
// through a connection of the script's own as a user's mouse and keyboard
// drive it; and its watch of the window manager's frames, through another.
// Apart from the rest of the fixture because the X headers' macros clash
// with GoogleTest's names.
#include "ProgramFixture.h"

#include "ButtonBar.h"
#include "MainFrame.h"

#include <wx/button.h>
#include <wx/defs.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <dlfcn.h>

#include <map>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace viewer_test {

namespace {

// The connection, opened at the first input on the program's display and
// left to the process's end.
Display* Sender()
{
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

// Back from the server: the events wait in the program's queue.
void Sent()
{
    XSync(Sender(), False);
}

// The X window of a top-level window, or 0 while it has none.
unsigned long WindowId(wxWindow& window)
{
    using WidgetWindowFn = void* (*)(void*);
    using XidFn = unsigned long (*)(void*);
    auto widgetWindow = reinterpret_cast<WidgetWindowFn>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    auto xid = reinterpret_cast<XidFn>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    void* gdkWindow = widgetWindow && window.GetHandle() ? widgetWindow(window.GetHandle()) : nullptr;
    return xid && gdkWindow ? xid(gdkWindow) : 0;
}

unsigned long KeySymOf(int key)
{
    switch (key) {
    case WXK_ESCAPE: return XK_Escape;
    case WXK_RETURN: return XK_Return;
    case WXK_TAB: return XK_Tab;
    case WXK_BACK: return XK_BackSpace;
    }
    // The printable characters of ASCII are their own key symbols.
    return static_cast<unsigned long>(key);
}

// The watch of the screen's top windows: the window manager's frames, each
// with where it stood when first mapped and where it stands now.
struct WatchedFrame {
    wxRect now;
    wxRect mapped;
    bool seenMapped = false;
};

Display* g_watch = nullptr;
std::map<Window, WatchedFrame> g_frames;

// Takes in what the watch has been told since it last looked.
void ReadWatch()
{
    while (g_watch && XPending(g_watch) > 0) {
        XEvent e;
        XNextEvent(g_watch, &e);
        const Window root = DefaultRootWindow(g_watch);
        switch (e.type) {
        case CreateNotify:
            if (e.xcreatewindow.parent == root)
                g_frames[e.xcreatewindow.window].now = wxRect(e.xcreatewindow.x, e.xcreatewindow.y,
                                                              e.xcreatewindow.width, e.xcreatewindow.height);
            break;
        case ConfigureNotify:
            if (e.xconfigure.event == root)
                g_frames[e.xconfigure.window].now =
                    wxRect(e.xconfigure.x, e.xconfigure.y, e.xconfigure.width, e.xconfigure.height);
            break;
        case MapNotify:
            if (e.xmap.event == root) {
                WatchedFrame& f = g_frames[e.xmap.window];
                if (!f.seenMapped) {
                    f.seenMapped = true;
                    f.mapped = f.now;
                }
            }
            break;
        }
    }
}

}  // namespace

void Script::MovePointer(const wxPoint& at)
{
    if (!Sender())
        return;
    XTestFakeMotionEvent(Sender(), -1, at.x, at.y, CurrentTime);
    Sent();
}

void Script::LeftButton(bool down)
{
    if (!Sender())
        return;
    XTestFakeButtonEvent(Sender(), 1, down ? True : False, CurrentTime);
    Sent();
}

void Script::ClickBar(int index)
{
    wxButton* b = Frame().GetButtonBar()->GetButton(index);
    const wxRect r = b->GetScreenRect();
    MovePointer(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
    LeftButton(true);
    LeftButton(false);
}

void Script::PressKey(int key)
{
    SendKey(KeySymOf(key));
}

void Script::HoldKey(int key, bool down)
{
    KeyEvent(KeySymOf(key), down);
}

void Script::SendKey(unsigned long keysym)
{
    KeyEvent(keysym, true);
    KeyEvent(keysym, false);
}

void Script::KeyEvent(unsigned long keysym, bool down)
{
    if (!Sender())
        return;
    // No window manager gives the keyboard to a window on the test's
    // display: the program's active window takes it, as a user's click on it
    // would give it.
    wxWindow* active = wxGetActiveWindow();
    if (!active || !active->IsTopLevel())
        active = &Frame();
    if (const unsigned long id = WindowId(*active))
        XSetInputFocus(Sender(), id, RevertToPointerRoot, CurrentTime);
    XTestFakeKeyEvent(Sender(), XKeysymToKeycode(Sender(), keysym), down ? True : False, CurrentTime);
    Sent();
}

}  // namespace viewer_test

namespace viewer_test {

void Script::WatchFrames()
{
    if (g_watch)
        return;
    g_watch = XOpenDisplay(nullptr);
    if (!g_watch)
        return;
    XSelectInput(g_watch, DefaultRootWindow(g_watch), SubstructureNotifyMask);
    XSync(g_watch, False);
}

bool Script::FramePlaces(wxWindow& window, wxRect& mapped, wxRect& now)
{
    ReadWatch();
    unsigned long id = WindowId(window);
    if (!g_watch || !id)
        return false;
    // Up from the window to the top window that holds it: its frame.
    const Window root = DefaultRootWindow(g_watch);
    for (;;) {
        Window rootOut = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(g_watch, id, &rootOut, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        id = parent;
    }
    const auto found = g_frames.find(id);
    if (found == g_frames.end() || !found->second.seenMapped)
        return false;
    mapped = found->second.mapped;
    now = found->second.now;
    return true;
}

}  // namespace viewer_test
