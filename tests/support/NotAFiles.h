// Names that stand for no file a program may read: an endless device, a
// named pipe (its open blocks until a writer comes), a folder; each with the
// reason the programs give when they refuse it.
#pragma once

#include "Deadlines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

struct NotAFile {
    std::string path;
    const char* reason;
};

// Makes the pipe "pipe.gen" and the folder "folder.gen" inside folder (which
// must exist) and lists them with /dev/zero and /dev/urandom.
inline std::vector<NotAFile> MakeNotAFiles(const std::string& folder)
{
    const std::string pipe = folder + "/pipe.gen";
    const std::string sub = folder + "/folder.gen";
    ::mkfifo(pipe.c_str(), 0600);
    ::mkdir(sub.c_str(), 0700);
    return {
        {"/dev/zero", "No es un archivo: es un dispositivo"},
        {"/dev/urandom", "No es un archivo: es un dispositivo"},
        {pipe, "No es un archivo: es una tubería con nombre"},
        {sub, "Es un directorio"},
    };
}

// While it lives, a call that blocks or never ends (the fault these names
// provoke, or a layout that never settles) ends the test program with
// SIGALRM instead of hanging it. Only a hang sets it off: a slow run (the
// sanitizer build on a busy machine) has minutes.
class CWatchdog {
public:
    CWatchdog() { ::alarm(deadlines::kHangSeconds); }
    ~CWatchdog() { ::alarm(0); }
    CWatchdog(const CWatchdog&) = delete;
    CWatchdog& operator=(const CWatchdog&) = delete;
};
