// The states of the three lock keys, as the keyboard's indicators show them,
// for the status bars' "MAY", "NUM" and "SCRL" panes.
#pragma once

struct CKeyLocks {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// Scroll Lock is read from the X keyboard's named indicator (it is no
// modifier there, so the toolkit's key state gives only whether the key is
// held); without an X display it reads as off.
CKeyLocks ReadKeyLocks();
