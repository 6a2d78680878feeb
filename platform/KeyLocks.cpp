#include "KeyLocks.h"

#include <wx/utils.h>

#include <X11/XKBlib.h>

CKeyLocks ReadKeyLocks()
{
    CKeyLocks locks;
    locks.caps = wxGetKeyState(WXK_CAPITAL);
    locks.num = wxGetKeyState(WXK_NUMLOCK);
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (info.type != wxDisplayX11 || !info.dpy)
        return locks;
    Display* display = static_cast<Display*>(info.dpy);
    const Atom name = XInternAtom(display, "Scroll Lock", True);
    Bool on = False;
    if (name != None && XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr))
        locks.scroll = on != False;
    return locks;
}
