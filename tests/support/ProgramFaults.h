// What one of the suite's programs, run whole by a test, wrote on standard
// error that fails the test however the program ended: a sanitizer's
// report, undefined behaviour caught at run time, a failed toolkit
// assertion, or a critical message of GTK, GDK or GLib ("Gtk-CRITICAL **",
// "GLib-GObject-CRITICAL **", or "CRITICAL **" alone from code that names
// no domain): a check that failed inside the libraries, which return
// without doing what was asked and let the program go on. The programs'
// assertion handler (platform/ToolkitAssertions.h) likewise writes a failed
// assertion on a line of its own and lets the program go on, so the
// program's end alone shows none of these.
#pragma once

#include <string>

// The lines of errors that tell of a fault, each with its newline; empty
// when there is none.
inline std::string FaultsWritten(const std::string& errors)
{
    static const char* const kMarks[] = {"Sanitizer", "runtime error:", ": toolkit assertion ", "CRITICAL **"};
    std::string faults;
    for (size_t at = 0; at < errors.size();) {
        const size_t newline = errors.find('\n', at);
        const size_t end = newline == std::string::npos ? errors.size() : newline + 1;
        const std::string line = errors.substr(at, end - at);
        for (const char* mark : kMarks)
            if (line.find(mark) != std::string::npos) {
                faults += line;
                if (line.back() != '\n')
                    faults += '\n';
                break;
            }
        at = end;
    }
    return faults;
}
