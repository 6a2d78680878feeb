/*
 * Sends the program's frame a window manager's request to close.
 */
#include "ProgramFixture.h"

#include "MainFrame.h"
#include "WindowManagerClose.h"

namespace viewer_test {

void Script::WindowManagerClose()
{
    SendWindowManagerClose(Frame());
}

}  // namespace viewer_test
