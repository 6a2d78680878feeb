// The files a program writes aside while it saves (CReplacingFile), and
// what becomes of them when the program does not finish: a temporary file
// of a results save can weigh tens of megabytes, and a hidden one left
// beside the user's files is never found by the user.
//
// Their names are ".qd<pid>-<serial><kind>" in the target's folder, pid the
// writing process's and serial counting from 1 in each run.
#pragma once

#include <csignal>
#include <string>
#include <sys/types.h>

// A name in folder (a path ending in '/', or empty for the working folder)
// for a file of this process; kind ends it (".tmp" for a text being written,
// "-old.tmp" for an earlier file kept, "-copia.tmp" for the copy of a file
// about to be rewritten in place, until it is whole and takes its name beside
// the file). Short whatever the target's name: a
// target of the longest legal name must not give a name above the limit.
std::string UnfinishedFileName(const std::string& folder, const char* kind);

// The process that named a file name (without its folder) as
// UnfinishedFileName does, of one of the kinds above; 0 for any other name.
pid_t UnfinishedFileWriter(const char* name);

// Notes path as a file this process is writing, to be removed when the
// process is ended by SIGTERM (as at the end of the user's session), SIGHUP
// or SIGINT before the file is put in place or removed. While a file is
// noted, each of those signals whose action is still the default one is
// caught: the noted files are removed, then the signal ends the process as
// it would have. A signal the program ignores or handles itself is left to
// it. Returns the note to hand to ForgetUnfinishedFile; -1 when no note
// could be taken (a path above the system's limit, too many files at once),
// the file then not removed on a signal.
int NoteUnfinishedFile(const std::string& path);

// Drops a note of NoteUnfinishedFile, once its file has taken its target's
// place or is gone; -1 is no note. The signals go back to their default
// action when no note is left.
void ForgetUnfinishedFile(int note);

// Holds SIGTERM, SIGHUP and SIGINT back while it lives, around a step that
// must not be cut in two (the two renames that put a pair of files in
// place): a signal that comes meanwhile ends the program, as it would have,
// as soon as this object goes, the noted files removed first. The calling
// thread blocks the signals; one that the process's other threads (the
// toolkit's) take meanwhile is kept by the handler of NoteUnfinishedFile,
// which is in place while any hold lives, until the hold goes. A program's
// own handler is left to it. Holds nest: the outermost one's end lets the
// signal come.
class CHeldEndingSignals {
public:
    CHeldEndingSignals();
    ~CHeldEndingSignals();
    CHeldEndingSignals(const CHeldEndingSignals&) = delete;
    CHeldEndingSignals& operator=(const CHeldEndingSignals&) = delete;

private:
    sigset_t earlierMask;
};

// Removes every noted file now: for a program that ends without running its
// destructors (_Exit). Safe in a signal handler.
void RemoveUnfinishedFiles();

// Removes from folder (a path ending in '/', or empty for the working
// folder) the files that processes no longer running left there unfinished:
// regular files of this user whose names UnfinishedFileWriter knows, whose
// writer is not alive. Another user's file and a running process's file
// stay, and so does anything else.
void RemoveLeftUnfinishedFiles(const std::string& folder);
