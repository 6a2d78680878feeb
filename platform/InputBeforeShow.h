// Presses that a long operation held back answer no box that it raises.
//
// A partial yield (PartialYield.h: a reading's progress, a wait cursor, a
// drawing) keeps the windows alive while the user's key and pointer-button
// presses wait in the queue; once it is over they go wherever the keyboard
// and the pointer are then. When the operation ends in a modal box, the box
// would take a key pressed at what was on the screen before (Escape, Return)
// as its answer, unseen.
//
// The rule: a modal run that starts under the command (the input event being
// handled, or none) that a partial yield last ran under drops the presses
// time-stamped (X server time) up to the moment its run began, until its
// dialog is mapped on the display or the run ends. Presses made after that
// moment reach the dialog.
//
// What it leaves alone: a dialog that a command opens with no partial yield
// under that command drops nothing. Keys typed right after the command, even
// before the program has handled it, are the user's answers to the dialog
// (GTK hands them to it through its grab), the toolkit's file choosers
// included; so is a command held back together with its type-ahead and run
// after the yield that held them. Presses handled before a run starts are
// not its business.
#pragma once

class wxDialog;

// A partial yield has just ended: what it held back goes back to the queue.
// Called by every partial yield of ours.
void NoteInputHeldBack();

// dialog's modal run starts: when the rule above applies, presses made
// before now reach no window of the program's until dialog is mapped (or
// its run ends).
void DropHeldInputUntilShown(wxDialog& dialog);
// The modal run of dialog ends: it no longer drops anything.
void StopDroppingInputFor(wxDialog& dialog);
