// Return typed into a file chooser's name box right after the name. GTK's
// chooser greys its accept button ("Abrir") while nothing is chosen and
// looks at a typed name only a fifth of a second after the last key: a name
// typed with Return at once, as a user types ahead, found the button greyed,
// and the Return was lost (the chooser stayed, the name in its box). It
// happens where the chooser opens on its list of recent files with nothing
// chosen, as a chooser given no start folder does (Quarnoview's "Abrir").
#pragma once

class wxDialog;

// When dialog is one of the toolkit's file choosers (a wxFileDialog or a
// wxDirDialog on GTK), Return and the keypad's Enter in its name box, with a
// name in it, reach the accept button even before the chooser has looked at
// the name: the chooser's own handling of the name then runs as when the
// button is pressed (a folder is opened, a file that is missing is told, an
// existing one is chosen). Other dialogs are left alone. Every dialog gets
// this as its modal run starts (RunModal's watch of the modal dialogs).
void ReturnInChooserNameAccepts(wxDialog& dialog);
