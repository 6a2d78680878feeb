#pragma once

class wxTopLevelWindow;

// Shows a program's main window at its start and asks the window manager to
// make it the active window, in front of the program that started it. The
// window of a program started from another one's command is mapped just
// after the user pressed or clicked in that other program: a window manager
// that guards against windows stealing the focus keeps such a window behind,
// only marked as asking for attention (its floating bars, kept above it, may
// still show in front), unless the program itself asks for it.
void ShowInFront(wxTopLevelWindow& window);
