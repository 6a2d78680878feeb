// The pointer moved as a user's mouse moves it, for the tests that click in
// windows of their own process or of a program they started.
#pragma once

class wxPoint;

// Moves the pointer to screen (the toolkit's screen coordinates) through the
// X server's test extension, then lets the toolkit's loop take the motion,
// as the toolkit's input simulator does. The simulator asks its scale
// factor of the process's first top-level window, and GTK writes a critical
// message when the process has none (a test that drives another program's
// windows); here the scale is the screen's own.
void MovePointer(const wxPoint& screen);
