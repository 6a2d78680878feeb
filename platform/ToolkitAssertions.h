// The toolkit checks its own calls even in the release library, and by
// default a failed check shows an English box whose "Stop" ends the program
// on the spot, with whatever the user had not saved. Our programs write a
// failed check to standard error, where a developer finds it, and go on.
#pragma once

#include <wx/string.h>

// Writes "file:line: function: toolkit assertion condition failed: message"
// and a newline to standard error; shows nothing and returns.
void ReportToolkitAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                            const wxString& message);

// Makes ReportToolkitAssertion the toolkit's handler of failed assertions
// for the rest of the process.
void ReportToolkitAssertionsOnStandardError();
