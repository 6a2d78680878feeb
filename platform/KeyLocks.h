// The states of the three lock keys, as the keyboard's indicators show them,
// for the status bars' "MAY", "NUM" and "SCRL" panes.
#pragma once

#include <vector>

class wxStatusBar;

struct CKeyLocks {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// Scroll Lock is read from the X keyboard's named indicator (it is no
// modifier there, so the toolkit's key state gives only whether the key is
// held); without an X display it reads as off.
CKeyLocks ReadKeyLocks();

// The lock panes' texts, in the order of their panes.
extern const char* const kKeyLockTexts[3];

// Sets the widths of all of bar's panes: `leading` for the panes before the
// lock panes (negative stretches, as SetStatusWidths takes them), then the
// last three, each as wide as its text of kKeyLockTexts in the bar's font
// plus the field's margins; the last also leaves room for the size grip
// drawn over its right end.
void SetLockPaneWidths(wxStatusBar* bar, std::vector<int> leading);
