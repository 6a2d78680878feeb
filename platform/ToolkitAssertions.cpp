#include "ToolkitAssertions.h"

#include <wx/debug.h>

#include <cstdio>

void ReportToolkitAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                            const wxString& message)
{
    std::fprintf(stderr, "%s:%d: %s: toolkit assertion %s failed: %s\n", file.utf8_str().data(), line,
                 function.utf8_str().data(), condition.utf8_str().data(), message.utf8_str().data());
    std::fflush(stderr);
}

void ReportToolkitAssertionsOnStandardError()
{
    wxSetAssertHandler(ReportToolkitAssertion);
}
