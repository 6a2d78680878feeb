// The toolkit's own state, for the failure of a step that waited for a key
// to act.
#pragma once

#include <cstddef>
#include <string>

// The toolkit's grabs: a widget that holds the grab of its window group
// takes the keys of every other window of the group, and one that holds a
// device's grab and blocks the others drops them, with no sign on the
// display, where the window that should have had the key still looks
// active with the keyboard. "the toolkit's grabs: none" or each group's
// grabs by the widget's type and its window's title, whether on the
// screen; then the popups (menus, lists, completions) on the screen.
std::string ToolkitGrabsState();

// From now on, the toolkit's last steps with the keys are noted: each key
// or pointer button pressed as the toolkit hands it to a widget, each
// mnemonic it activates, each menu it maps, each item of a menu bar it
// makes insensitive or sensitive again. A key that the display sent and that never reached a
// widget was lost before the toolkit's handling; one handed to the window
// that activated no mnemonic, in a widget that took it.
void StartToolkitKeyTrace();
// "the toolkit's last steps with the keys: <time> <what>; ..." (up to the
// last 24), or "" before StartToolkitKeyTrace.
std::string ToolkitKeyTrace();
// How many steps with the keys the trace has noted since it started (a
// menu bar's item made insensitive or sensitive is no input and is not
// counted): a count that moves while the program still hands input to its
// widgets.
std::size_t ToolkitStepsNoted();
