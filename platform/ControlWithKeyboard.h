// Which control of a window has the keyboard. wxWindow::FindFocus answers
// from the focus events that the toolkit sends to the controls' own widgets;
// on GTK a drop-down list gives the keyboard to a button inside it, whose
// focus events never reach wx, so FindFocus answers null while the list has
// the keyboard. The toolkit's window knows its focus widget, and keeps it
// while the window is inactive (a list's open popup, a window in front).
#pragma once

class wxTopLevelWindow;
class wxWindow;

// The innermost control of window (not a top-level window of its own) that
// holds the toolkit's keyboard focus of window, active or not; null when the
// window itself has it or no control of its own does. Without the toolkit's
// answer, FindFocus's when it lies in window.
wxWindow* ControlWithKeyboard(const wxTopLevelWindow& window);

// A top-level window without controls (a picture, a panel drawn from a
// bitmap) takes the keys itself when it has the keyboard. The toolkit makes
// a top-level window's own client area focusable only once a child that
// takes no keyboard is added to it: without any child, the window manager
// gives it the keyboard and its keys reach no window at all.
void TakeKeysWithoutControls(wxWindow& window);
