// Starting the other programs of the suite (Quarnomesh, Quarnoview) and
// Morv: always from an argument vector, never through a shell, so that a
// path with blanks or quotes reaches the program whole and nothing in a path
// or a setting can change what is run. When a program is missing the student
// may browse for it.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Splits a command-line setting into arguments at blanks; double quotes
// group blanks into one argument and are dropped.
std::vector<std::string> SplitArguments(const std::string& text);
// Morv's arguments: morvPath, then the arguments of cmdLine with every
// "$FILENAME$" replaced by fileName (which never splits an argument).
std::vector<std::string> MorvArguments(const std::string& morvPath, const std::string& cmdLine,
                                       const std::string& fileName);
// The folder (empty when there is none) and the file name of path.
void SplitFolder(const std::string& path, std::string& folder, std::string& name);

// What starts a program: the platform's process start unless a test
// installs its own (an empty function restores it). Returns a process id,
// 0 on failure.
using ProcessStarter = std::function<long(const std::vector<std::string>& argv, const std::string& cwd)>;
void SetProcessStarter(ProcessStarter starter);
long StartProgram(const std::vector<std::string>& argv, const std::string& cwd = std::string());

// The file-open dialog for a program (filter STR_PROGRAM_FILTER), starting from
// path; false when cancelled. Tests install their own answer.
using ProgramChooser = std::function<bool(std::string& path)>;
void SetProgramChooser(ProgramChooser chooser);
bool ChooseProgram(std::string& path);

// 0 when path names an executable file, else the system's error code for it
// (ENOENT for a missing file).
int ProgramError(const std::string& path);
// Whether err means the program is not where it was looked for.
bool IsMissingProgram(int err);

// Starts exePath without arguments. When it is missing and browsing is
// allowed, asks whether to look for it (STR_ASK_BROWSE_PROGRAM with name) and may
// replace exePath with the program chosen. False, after a message box, when
// nothing was started.
bool LaunchProgram(std::string& exePath, const std::string& name, bool allowBrowse);
