// The presses that put a program's start-up picture away. While the picture
// is up, the application's event filter offers it every event: a key or a
// mouse button pressed anywhere puts it away. A press on the picture (or on
// the main window behind it) goes no further; a press meant for a dialog or
// box above the picture (a file on the command line that cannot be opened
// asks its box while the picture may still be up) is that dialog's answer
// and goes on to it.
#pragma once

class wxEvent;

enum class ESplashPress {
    NONE,    // not a press: the picture stays
    EATEN,   // the picture goes, and the press with it
    PASSED,  // the picture goes, and the press reaches the dialog it was for
};

ESplashPress SplashPress(const wxEvent& event);
