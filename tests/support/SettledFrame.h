// The rectangle of a main window, frame included, as the window manager
// leaves it: once the window is framed and has stood still for a while (a
// window placed from its settings is given its rectangle once more when the
// toolkit learns the frame).
#pragma once

#include "OuterRect.h"
#include "WaitUntil.h"

#include <wx/toplevel.h>

// Empty when the window was not framed and still within the deadline of a
// state.
inline wxRect SettledOuterRect(const wxTopLevelWindow& window)
{
    wxRect shown;
    int still = 0;
    const bool settled = WaitUntil([&] {
        const bool framed = window.IsShownOnScreen() && FrameExtra(window) != wxSize(0, 0);
        const wxRect r = framed ? OuterRect(window) : wxRect();
        still = framed && r == shown ? still + 1 : 0;
        shown = r;
        return still >= 15;
    });
    return settled ? shown : wxRect();
}

// The rectangle of window, frame included, once it has stood at expected
// for a while (as SettledOuterRect counts it); otherwise the last one seen
// by the deadline of a state, for the failure to show. A window manager on a
// busy machine may leave a window where it first put it for longer than that
// while before it answers the program's own placement: a window that stands
// still is not yet one that has settled.
inline wxRect OuterRectSettledAt(const wxTopLevelWindow& window, const wxRect& expected)
{
    wxRect shown;
    int still = 0;
    WaitUntil([&] {
        const bool framed = window.IsShownOnScreen() && FrameExtra(window) != wxSize(0, 0);
        shown = framed ? OuterRect(window) : wxRect();
        still = framed && shown == expected ? still + 1 : 0;
        return still >= 15;
    });
    return shown;
}
