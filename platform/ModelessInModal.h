// A modeless window that a dialog owns and makes before the dialog's modal
// run (a node information window opened with "Num."). On GTK the run
// disables every other top-level window once it has begun and holds the
// toolkit's grab, which sends the clicks and keys of every other window of
// the program to the dialog: Escape in the window would cancel its owner.
#pragma once

class wxDialog;
class wxTopLevelWindow;

// Sets window apart from the grab of any modal run and enables it again each
// time owner's modal run has begun. Both windows must exist (created); the
// window must live no longer than the owner.
void KeepInputDuringModalRun(wxDialog& owner, wxTopLevelWindow& window);
