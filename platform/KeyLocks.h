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

// The widths of a six-pane status bar whose panes 1 and 2 show the cursor's
// coordinates, set now and again whenever the bar's width changes: panes 1
// and 2 take an eighth of the screen width each as long as the message pane
// keeps half of the bar; in a narrow window they give way, down to room for
// a coordinate, so that the message pane keeps a width of its own.
void KeepCoordinatePaneWidths(wxStatusBar* bar);

// Shows locks in bar's last three panes: each its text of kKeyLockTexts
// while its key is locked, empty otherwise. Only a changed pane is written,
// so idle handlers call this freely.
void ShowKeyLocks(wxStatusBar* bar, const CKeyLocks& locks);
