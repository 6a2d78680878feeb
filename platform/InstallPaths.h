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

// The folder of the user's own that takes a copy of the examples when the
// suite's folder cannot be written (a student may not write into an
// installation): $XDG_DATA_HOME/Quarnodel/ejemplos, or
// ~/.local/share/Quarnodel/ejemplos when XDG_DATA_HOME is not set.
std::string UserExamplesFolder();

// True when the running user may create files in folder.
bool IsWritableFolder(const std::string& folder);
// Tests running as the superuser, who may write anywhere, stand in their own
// answer for IsWritableFolder; null puts the real test back.
void SetWritableFolderTest(bool (*test)(const std::string& folder));

// Copies the files of folder from, and of its subfolders, into folder to,
// which is made as needed. Files already in to are kept as they are (a
// student's own changes survive a second copy); the copies can be written by
// their owner. False when to cannot be made or a file cannot be copied.
bool CopyExamples(const std::string& from, const std::string& to);
