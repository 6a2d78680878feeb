// Writing of the mesh and results files: the failure report and the date line
// (the files themselves are replaced safely by CReplacingFile).
#pragma once

#include "ReplacingFile.h"

#include <cstdio>
#include <string>

// Shows that path could not be written, with the system's reason.
void ReportWriteFailure(const std::string& path, const std::string& reason);

// Writes lead and the local date and time as "day-month-year, hour:minute",
// without leading zeros, and a line feed.
void WriteDateLine(std::FILE* file, const char* lead);
