// Where the installed suite keeps what its programs share. An installation
// puts the programs in <prefix>/bin and the examples in
// <prefix>/share/quarnodel/examples; the programs find that folder from
// their own place, so any prefix works and a program run from the build
// tree finds nothing there and keeps its settings' folder.
#pragma once

#include <string>

// The examples folder beside a program at exePath:
// ".../bin/quarno" gives ".../share/quarnodel/examples", whether or not it
// exists; empty for a path without a folder.
std::string InstalledExamplesFolder(const std::string& exePath);

// The suite's examples folder: the problem-file type's "PathExamples"
// setting ("Quarno.Project.File") when it names a folder, else the installed
// examples folder of the running program when it exists, else empty.
std::string ExamplesFolder();
