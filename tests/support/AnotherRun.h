// Another run of a program beside the test's own: run is called in a
// process of its own (a fork of the test), which then ends without the
// test's clean-up, and the test waits for it. The other run inherits what
// the test's process holds in memory: it reads the disk afresh only where
// it opens things again (SetSettingsTitle for the settings).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>

// True when run gave true and its process ended by itself.
inline bool InAnotherRun(const std::function<bool()>& run)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(run() ? 0 : 1);
    if (pid < 0)
        return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
