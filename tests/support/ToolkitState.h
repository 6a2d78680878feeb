// The toolkit's own state, for the failure of a step that waited for a key
// to act.
#pragma once

#include <cstddef>
#include <functional>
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
// makes insensitive or sensitive again, each top-level window it maps,
// gives the keyboard to or takes it from. A key that the display sent and
// that never reached a widget was lost before the toolkit's handling; one
// handed to the window that activated no mnemonic, in a widget that took
// it; a click in a window that then lost the keyboard to another, taken
// from it after the window manager gave it.
void StartToolkitKeyTrace();
// "the toolkit's last steps with the keys: <time> <what>; ..." (up to the
// last 40), or "" before StartToolkitKeyTrace.
std::string ToolkitKeyTrace();
// Whether the program has handed input to its widgets (a key or a click, a
// mnemonic, a menu mapped; a menu bar's item made insensitive or sensitive,
// a window mapped and the keyboard's moves are none) since seen, the mark
// of the last call, which it moves: a program that does goes on, if slowly.
// Never before StartToolkitKeyTrace. A script's wait for a step counts from
// it as from the step before: a path typed at once into a file chooser is
// taken key by key on a busy machine, as the chooser looks through the
// folder at each.
bool InputHandedOnSince(std::size_t& seen);

// done is called once, as window (a GtkWindow) loses the keyboard, right
// after the toolkit and the program have handled it and before any later
// event: where a program's own work that ends then (a drawing under way)
// finds no window of its own with the keyboard.
void OnceKeyboardLeft(void* window, std::function<void()> done);

// Hands window (a GtkWindow) the display's word that it was mapped, as the
// word comes on a busy machine: after the program has hidden the window
// again. The toolkit then takes the window for shown and sends it a show
// event; the window itself stays hidden.
void TellMappedLate(void* window);
