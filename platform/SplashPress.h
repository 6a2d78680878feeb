// The presses that put a program's start-up picture away. While the picture
// is up, the application's event filter offers it every event: a key or a
// mouse button pressed anywhere puts it away. A press on the picture (or on
// the main window behind it) goes no further; a press meant for a dialog or
// box above the picture (a file on the command line that cannot be opened
// asks its box while the picture may still be up) is that dialog's answer
// and goes on to it.
#pragma once

#include <functional>

class wxEvent;

enum class ESplashPress {
    NONE,    // not a press: the picture stays
    EATEN,   // the picture goes, and the press with it
    PASSED,  // the picture goes, and the press reaches the dialog it was for
};

ESplashPress SplashPress(const wxEvent& event);

// What a program's event filter does with every event, the picture up or
// not (shown: on the screen now): true when the event goes no further.
// putAway takes the picture away (it may run a dialog's modal loop, the
// welcome's, inside), once the press has been judged: after that, the
// event's window may be gone.
//
// A key whose press put the picture away goes no further until it is let
// go: its repeats (a key held, or let go late on a busy machine) and its
// release would otherwise reach whatever has the keyboard once the picture
// has gone, and a button with the keyboard there (Quarnoview's "Abrir") is
// pressed by them. A press of that key well after the last one seen is a
// new press (its release went to another program).
bool SplashFilter(const wxEvent& event, bool shown, const std::function<void()>& putAway);
