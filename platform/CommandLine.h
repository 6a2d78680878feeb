// What a program's command line asks for: quarno, quarnomesh and quarnoview
// take the same one, [--nosplash | /nologo] [file].
#pragma once

#include <string>
#include <vector>

struct CProgramCommandLine {
    bool bShowSplash = true;  // "--nosplash" (or "/nologo") turns it off
    std::string strFile;      // a file to open, empty for none
};

// Parses argv[1..]; unknown switches are ignored, and so is any file after
// the first.
CProgramCommandLine ParseProgramCommandLine(const std::vector<std::string>& args);
