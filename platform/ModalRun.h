// Modal runs of the programs' dialogs, with a seam for the tests. In every
// dialog that the toolkit runs modally, Return on a closed drop-down list
// presses the default button (ReturnInDropDownsPressesDefault), Return right
// after a name typed into a file chooser accepts it
// (ReturnInChooserNameAccepts), and presses that a long operation held back
// answer nothing (InputBeforeShow.h).
#pragma once

#include <functional>

class wxDialog;

// Runs a dialog modally and returns its result. Tests install a responder
// that answers in place of the user: the dialog is initialised
// (InitDialog) but not shown, and the responder's return value is the
// result. Pass an empty function to restore real modal runs.
using ModalResponder = std::function<int(wxDialog&)>;
void SetModalResponder(ModalResponder responder);
int RunModal(wxDialog& dialog);

// Whether a dialog or a message box of the program is up now: one that the
// toolkit runs modally (its own boxes and file dialogs included), one run
// through RunModal (a test's responder too) or a box of AppMessageBox. A
// question that the program raises on its own, not at the user's command,
// waits while one is up.
bool IsModalUp();

// The dialog that the user answers now: of those the toolkit runs modally
// (boxes included), the last to begin its run that is on the screen; null
// when none is. A box asked now stands over it.
wxDialog* InnermostModalDialog();
