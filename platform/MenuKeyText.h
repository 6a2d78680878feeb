// A menu item's key shown as the bare key ("-", "+"), for keys
// that the window's accelerator table handles: the toolkit's own accelerator
// for a numeric-keypad key neither reaches the window nor reads well in the
// menu ("TN -").
#pragma once

class wxMenuItem;

// Shows the key symbol keySymbol (an X key symbol such as 0x2d, "-") beside
// the item's text without making it an accelerator of the menu. Does nothing
// where the toolkit offers no such label.
void ShowMenuKeyText(wxMenuItem* item, unsigned keySymbol);
