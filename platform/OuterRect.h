#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

// The screen rectangle of window together with the frame the window manager
// draws round it (title bar and borders), as the display has it now. The
// toolkit's own figure for the position is worked out from frame sizes it
// remembers per kind of window, which another window of the same kind (a box
// that came and went) can overwrite; this one is read from the window itself.
// The toolkit's figure when the window is not on the screen.
wxRect OuterRect(const wxTopLevelWindow& window);

// What the window manager's frame adds to the width and height of window
// (its title bar and borders), as the display has it now; 0 x 0 while the
// window is not on the screen or not yet framed.
wxSize FrameExtra(const wxTopLevelWindow& window);

// Asks the window manager to put the top-left corner of the frame of window,
// which is on the screen, at corner, whatever the toolkit's own figure for
// its position says: the toolkit sends no move to where it believes the
// window already stands, and a window manager that handles the window's
// first mapping late moves it after the program last looked.
void AskFrameAt(wxTopLevelWindow& window, const wxPoint& corner);
