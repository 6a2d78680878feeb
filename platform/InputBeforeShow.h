// Presses that a long operation held back answer no box that it raises.
//
// A partial yield (PartialYield.h: a reading's progress, a wait cursor, a
// drawing) keeps the windows alive while the user's key and pointer-button
// presses wait in the queue; once it is over they go wherever the keyboard
// and the pointer are then. When the operation ends in a modal box, the box
// would take a key pressed at what was on the screen before (Escape, Return)
// as its answer, unseen.
//
// The rule, all of it:
// - It is armed when a partial yield ends with a key or pointer-button
//   press waiting in the program's queue: a press that the yield held back.
// - It stays armed only while the operation that yielded goes on: the first
//   time any event loop of the program runs again (the operation has
//   returned to its loop, or runs a loop of its own, a modal run's
//   included), the held presses are delivered to where the keyboard and the
//   pointer are, and the rule is disarmed. A later partial yield that holds
//   presses back arms it again.
// - The first modal run that starts while it is armed (the operation's own
//   box) drops every key and pointer-button press time-stamped (X server
//   time) up to the moment its run began, until its dialog is mapped on the
//   display or its run ends; on a display that cannot tell the time (not
//   X11), every press until then. A toolkit box that builds its window
//   only inside its run (GTK's print and page set-up dialogs, the toolkit's
//   message boxes on GTK) drops through the first of GTK's own dialogs that
//   its run shows, from that show until it is mapped: GTK shows it, with its
//   grab, before its loop handles any event. Starting that run disarms the
//   rule: only the first box drops, a later box of the same operation drops
//   only what a later yield holds back. Presses made after the run began
//   reach the dialog.
//
// What it leaves alone: a box whose operation never yielded, or yielded
// with no press waiting, drops nothing, even when the yield's command is the
// same (a timer, an idle call, a CallAfter and start-up all run outside any
// input event). Keys typed right after a command, even before the program
// has handled it, are the user's answers to the dialog it opens (GTK hands
// them to it through its grab), the toolkit's file choosers included; so is
// a command held back together with its type-ahead and run after the yield
// that held them. Presses handled before a run starts are not its business,
// nor is a dialog made modal while it is on the screen already.
#pragma once

class wxDialog;

// A partial yield has just ended: what it held back goes back to the queue,
// and the rule is armed when a press is among it. Called by every partial
// yield of ours.
void NoteInputHeldBack();

// dialog's modal run starts: when the rule above is armed, presses made
// before now reach no window of the program's until dialog is mapped (or
// its run ends).
void DropHeldInputUntilShown(wxDialog& dialog);
// The modal run of dialog ends: it no longer drops anything.
void StopDroppingInputFor(wxDialog& dialog);
