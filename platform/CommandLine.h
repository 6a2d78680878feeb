// What a program's command line asks for: quarno, quarnomesh and quarnoview
// take the same one, [--nosplash | /nologo] [--] [file].
//
// A file name is bytes, as the file system keeps it: the toolkit drops the
// words of argv that are not valid UTF-8 (a name made on a Latin-1 system),
// so each program's main keeps the words as the system gave them before the
// toolkit starts, and the program opens its file by those bytes.
#pragma once

#include <string>
#include <vector>

class wxArrayString;

struct CProgramCommandLine {
    bool bShowSplash = true;  // "--nosplash" (or "/nologo") turns it off
    std::string strFile;      // a file to open (its bytes), empty for none
};

// Parses args[1..]; unknown switches are ignored, and so is any file after
// the first. "--" ends the switches: every later word is a file name, one
// that begins with "-" included.
CProgramCommandLine ParseProgramCommandLine(const std::vector<std::string>& args);

// Keeps argv as the system gave it (main calls it before the toolkit starts).
void KeepRawCommandLine(int argc, char** argv);
// The words kept by KeepRawCommandLine, argv[0] first; otherwise (a test that
// starts no main of its own) the toolkit's words, turned back into the file
// system's bytes.
std::vector<std::string> ProgramCommandLine(const wxArrayString& toolkitArgs);

// What every program's main does before the toolkit starts: ends the
// program, saying so, when the memory it needs to start cannot be had under
// the process's limit (see RefuseStartWithoutMemory); keeps the raw
// command line; ignores SIGXFSZ, so that a write beyond the user's
// file-size limit (ulimit -f) fails with EFBIG and is refused like a full
// disk, instead of ending the program with the user's edits; and sends the
// toolkit's failed assertions to standard error instead of a box whose
// "Stop" ends the program. program: the name the user knows it by.
void BeginProgram(int argc, char** argv, const char* program);

// The status of a program whose toolkit run returned result: a start that
// the program refused (the toolkit's -1: a file on the command line that
// cannot be opened) ends with 1, as a start refused for want of memory does.
int ProgramExitStatus(int result);

// The main of a program: begins it, then runs the toolkit with the
// application class given.
#define QD_IMPLEMENT_PROGRAM(appClass, program)                                                     \
    wxIMPLEMENT_APP_NO_MAIN(appClass);                                                              \
    int main(int argc, char** argv)                                                                 \
    {                                                                                               \
        BeginProgram(argc, argv, program);                                                          \
        return ProgramExitStatus(wxEntry(argc, argv));                                              \
    }
