// The parts of GTK's print dialog that a test points at or looks into, found
// as GTK builds them: its printer list (the tree view whose model holds the
// printers) and its tabs. Screen places are the toolkit's pixels, for
// ClickAt; each is empty while the print dialog is not up with the keys, or
// the part is not there.
#pragma once

#include <wx/gdicmn.h>

#include <string>
#include <vector>

// Whether a printer is chosen in the print dialog's printer list.
bool PrinterChosenInPrintDialog();

// The row of the printer chosen in the list, where a click lands on it.
wxRect PrintDialogChosenRow();

// The empty part of the printer list below its last row.
wxRect PrintDialogListSpace();

// The label of the print dialog's tab number page (from 0: "General", then
// "Configuración de página").
wxRect PrintDialogTab(int page);

// The tab shown now, from 0; -1 when there is none.
int PrintDialogPageShown();

// The choice "Páginas:" of the dialog's page range, where a click lands on
// it.
wxRect PrintDialogPagesChoice();

// Whether the keys are on the field of "Páginas:".
bool PrintDialogPageRangeHasTheKeys();

// The text of the field of "Páginas:"; empty too while there is none.
std::string PrintDialogPageRange();

// Whether the program has handled all the input that has reached it:
// nothing waits in its queue, the toolkit's or the display connection's.
// Keys and clicks sent straight to the display (SendKey, ClickAt) are in
// the connection's queue when those return.
bool InputHandled();

// Whether the keys are on a drop-down list of the print dialog (in GTK's
// combo box, its button has them).
bool PrintDialogDropDownHasTheKeys();

// The left button pressed and let go at screen with the keys (X keysyms:
// XK_Control_L) held down, sent straight to the display as ClickAt sends a
// click.
void ClickHolding(const wxPoint& screen, const std::vector<unsigned long>& held);
