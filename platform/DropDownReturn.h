// Return on a drop-down list of a dialog. On GTK a closed list that has the
// keyboard takes Return to open itself, where every other control of a
// dialog leaves Return to the dialog's default button ("Aceptar"). Space
// and Alt+Down still open a list, and an open list still takes Return to
// choose its entry: the open list holds the keyboard, so its keys never
// reach the dialog.
#pragma once

class wxDialog;

// Makes Return (and the keypad's Enter) on each closed drop-down list inside
// dialog (a wxChoice, and so a wxComboBox or wxBitmapComboBox, on GTK) press
// the dialog's default button, else its affirmative one; a default button
// that is disabled takes nothing. A dialog that handles Return itself
// (wxEVT_CHAR_HOOK) keeps its own handling, which comes first. Called again
// for the same dialog, nothing is bound twice. Every dialog gets this as its
// modal run starts (RunModal's watch of the modal dialogs).
void ReturnInDropDownsPressesDefault(wxDialog& dialog);
