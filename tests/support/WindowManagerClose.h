// The window manager's close request (WM_DELETE_WINDOW) on a top-level
// window, as X delivers it: a window-system event, handled in its turn with
// the others. Apart from the tests that use it because the X headers'
// macros clash with GoogleTest's names.
#pragma once

class wxWindow;

// Queued in this program when it returns; false, with nothing sent, while
// the window has no X window yet.
bool SendWindowManagerClose(wxWindow& window);
