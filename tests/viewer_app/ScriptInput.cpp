// The script's pointer and keys: the X server's test extension, driven
// through a connection of the script's own as a user's mouse and keyboard
// drive it. Apart from the rest of the fixture because the X headers'
// macros clash with GoogleTest's names.
#include "ProgramFixture.h"

#include "ButtonBar.h"
#include "MainFrame.h"

#include <wx/button.h>
#include <wx/defs.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <dlfcn.h>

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
