// Keys and clicks that arrive while a modal dialog is not yet on the screen
// are dropped. The user pressed them at what was on the screen then: while a
// long reading holds the input back (partial yields) or keeps the program
// busy, the presses wait in the queue, and the first box that the reading
// raises would otherwise take them as its answer before anyone saw it.
#pragma once

class wxDialog;

// From now until dialog is mapped on the display (or its modal run ends),
// presses of keys and pointer buttons reach no window of the program.
void DropInputUntilShown(wxDialog& dialog);
// The modal run of dialog ends: it no longer holds input back.
void StopDroppingInputFor(wxDialog& dialog);
