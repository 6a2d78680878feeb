// The toolkit's own grabs, for the failure of a step that waited for a key
// to act: a widget that holds the toolkit's grab takes every key of its
// window group, and one that holds a device's grab and blocks the others
// drops the keys of every other window of that group, with no sign on the
// display, where the window with the keys still looks active.
#pragma once

#include <string>

// "the toolkit's grabs: none" or each group's grabs by the widget's type
// and its window's title, whether on the screen; then the popups (menus,
// lists, completions) on the screen.
std::string ToolkitGrabsState();
