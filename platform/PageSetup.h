// The page set-up of the run: the printer, paper and orientation that the
// user last chose, in the print dialog or in the printer set-up, kept until
// the program ends and handed to the next print and preview. Each program
// prints through these, so that Ctrl+P opens on the page chosen before.
#pragma once

#include <wx/cmndata.h>
#include <wx/print.h>

class wxWindow;

// The run's page set-up (one for the process).
wxPageSetupDialogData& RunPageSetup();

// Prints printout through the toolkit's print dialog, opened on the run's
// page set-up; what the dialog returns becomes the run's. "Páginas:" chosen
// with its field left empty prints all pages; a range that holds none of
// the printout's pages prints nothing, and a box says so
// (PageRangeRefusal). False when the user cancelled or nothing was printed.
bool PrintWithRunSetup(wxWindow* parent, wxPrintout& printout);

// The text of the box that refuses a page range holding no page.
const char* PageRangeRefusal();

// A preview of the run's page: preview draws the pages shown, print serves
// the preview's own print button. Takes both printouts; nullptr (both
// deleted) when the toolkit could set up no page.
wxPrintPreview* NewRunPreview(wxPrintout* preview, wxPrintout* print);

// The printer set-up dialog on the run's page set-up; true when the user
// accepted it (the choice is then the run's).
bool RunPrinterSetup(wxWindow* parent);
