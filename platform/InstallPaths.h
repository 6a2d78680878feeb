// Where the installed suite keeps what its programs share. An installation
// puts the programs in <prefix>/bin and the examples in
// <prefix>/share/quarnodel/examples; the programs find that folder from
// their own place, so any prefix works. A program run from the build tree
// finds the source tree's examples instead (BundledExamplesPath) and works
// in the user's own copy of them, never in the source tree.
#pragma once

#include <string>
#include <vector>

// The examples folder beside a program at exePath:
// ".../bin/quarno" gives ".../share/quarnodel/examples", whether or not it
// exists; empty for a path without a folder.
std::string InstalledExamplesFolder(const std::string& exePath);

// The suite's examples folder: the problem-file type's "PathExamples"
// setting ("Quarno.Project.File") when it names a folder, else the installed
// examples folder of the running program when it exists, else empty.
std::string ExamplesFolder();

// The examples folder that ships with a program at exePath that is not
// installed: "examples" beside it, or one to three folders up (the build
// tree's programs, build/solver/quarno to build/viewer/app/quarnoview: the
// build makes build/examples a link to the source tree's); the first that
// exists, made absolute with its links followed, or an empty text.
std::string BundledExamplesPath(const std::string& exePath);

// The examples folder a session can work in (the reader's warnings file and
// the results are written beside the problems): folder itself when the user
// may write there, else the user's own copy of it (UserExamplesFolder, made
// now, perhaps without the examples that could not be copied), else folder
// when the user's folder cannot be made.
std::string WorkingExamplesFolder(const std::string& folder);

// The examples folder a program starts in when its settings name none: the
// suite's (ExamplesFolder) as WorkingExamplesFolder gives it; for a program
// that is not installed, the user's own copy of its bundled examples
// (BundledExamplesPath), made now, even where the source tree can be
// written; empty when there is none.
std::string ProgramExamplesFolder();

// A later start of a program whose settings name folder: when that is the
// user's own copy (UserExamplesFolder), the examples it lacks are copied
// again from where the copy was made; the others, changed by the student or
// not, stay as they are.
void CompleteUsersExamples(const std::string& folder);

// An example that a copy could not make: its name inside the examples folder
// (the folder's own path when the folder cannot be read) and why, in words.
struct CExampleNotCopied {
    std::string strName;
    std::string strReason;
};

// Tells the user in one box which examples the copies into the user's folder
// (ProgramExamplesFolder, WorkingExamplesFolder, CompleteUsersExamples) could
// not make since the last time, and why; nothing when none failed. A
// program calls it once its start has copied; the box waits until it can be
// answered (AskWhenAnswerable).
void TellExamplesNotCopied();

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
// which is made as needed. Each copy is written aside and put in place
// whole, so a copy that fails (a full disk, a file-size limit) leaves
// nothing behind. Whatever already stands in to is kept as it is, shorter
// than the example or not: no copy is ever left cut short, so it is the
// student's own. The copies can be written by their owner.
// False when a file cannot be copied; each such file is added to *failed
// when given.
bool CopyExamples(const std::string& from, const std::string& to,
                  std::vector<CExampleNotCopied>* failed = nullptr);
