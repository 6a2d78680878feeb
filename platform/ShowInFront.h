#pragma once

class wxTopLevelWindow;
class wxWindow;

// Shows a program's main window at its start and asks the window manager to
// make it the active window, in front of the program that started it. The
// window of a program started from another one's command is mapped just
// after the user pressed or clicked in that other program: a window manager
// that guards against windows stealing the focus keeps such a window behind,
// only marked as asking for attention (its floating bars, kept above it, may
// still show in front), unless the program itself asks for it.
void ShowInFront(wxTopLevelWindow& window);

// Whether another window of the program stands in front of window's own
// top-level window: that one is not the active window, and another is, or
// another is a modal dialog on the screen that the window manager has not
// made active yet. On GTK, giving the keyboard to a control of a top-level
// window that is not the active one also asks the window manager to
// activate that window: a focus given later than the event that called for
// it (once idle) would raise its window over a box that came meanwhile and
// keep the keys from the box. Such a focus is given only where this is
// false.
bool AnotherWindowInFront(const wxWindow& window);

// Whether the toolkit shows window's top-level window now. A window that the
// program has hidden (a box answered, a preview closed) can still be taken
// for shown: when the display tells of its mapping only after the program
// hid it (a busy machine), wx marks it shown again and sends it a show
// event. A handler of that event, or a call left for later, that raised or
// focused it would bring the window back on the screen and hand it the
// keyboard; it asks this first.
bool ShownByToolkit(const wxWindow& window);

// From now on, a window of the program that holds the keyboard and stands
// over another of its windows (a dialog over the one that ran it, a box over
// a dialog) gives the keyboard to that window as it goes, before it leaves
// the screen. Left to the window manager, the keyboard falls between the
// two for a moment: to the manager's frame of the window that has gone,
// until the manager activates the one under it; a key typed then, as a
// Return right after the Return that closed a detail window, was lost on a
// busy desktop. Only the display's X server can close that gap, and X lets
// a client move the keyboard between its own windows. Keys typed ahead of a
// busy program, which the display sent to the window before it went, go
// with the keyboard as the window is destroyed: they came after the key
// that closed it. Called once
// at a program's start; later calls do nothing.
void KeyboardToOwnerAsWindowsGo();
