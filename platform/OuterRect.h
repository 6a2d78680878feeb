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
