// Another program's writes over a file that a program has open, for the
// tests of the look a save takes at its file right before it writes. Each
// way puts back the modification time the file had, as a copy that keeps
// times does (cp -p), and as two writes within one step of the file
// system's clock look: only the file's identity, its size or its
// status-change time can tell.
#pragma once

#include "Deadlines.h"
#include "TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

enum class EOutsideWrite {
    InPlace,             // the same file rewritten
    Renamed,             // written aside and renamed over it, as editors save
    DeletedAndWritten,   // removed, then made again under its name
};

// Waits until the file system's clock, which moves in steps of a few
// milliseconds, stands past the status-change time of the file at path:
// a write from then on gives a file another one. False after the deadline.
inline bool WaitForClockStep(const std::string& path)
{
    struct stat seen {};
    if (::stat(path.c_str(), &seen) != 0)
        return false;
    const std::string probe = path + ".clock";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(deadlines::kStateSeconds);
    bool moved = false;
    while (!moved && std::chrono::steady_clock::now() < end) {
        WriteText(probe, "x");
        struct stat now {};
        moved = ::stat(probe.c_str(), &now) == 0 &&
                (now.st_ctim.tv_sec > seen.st_ctim.tv_sec ||
                 (now.st_ctim.tv_sec == seen.st_ctim.tv_sec && now.st_ctim.tv_nsec > seen.st_ctim.tv_nsec));
        if (!moved)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::remove(probe.c_str());
    return moved;
}

// Writes text as the file at path the way how, the file's earlier
// modification time put back; false when a step failed.
inline bool WriteAsOtherProgram(const std::string& path, const std::string& text, EOutsideWrite how)
{
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0 || !WaitForClockStep(path))
        return false;
    switch (how) {
    case EOutsideWrite::InPlace:
        WriteText(path, text);
        break;
    case EOutsideWrite::Renamed:
        WriteText(path + ".new", text);
        if (std::rename((path + ".new").c_str(), path.c_str()) != 0)
            return false;
        break;
    case EOutsideWrite::DeletedAndWritten:
        if (std::remove(path.c_str()) != 0)
            return false;
        WriteText(path, text);
        break;
    }
    const struct timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0 && ReadText(path) == text;
}

// What backup and sync tools, and a user's shell, do to a file without
// changing a byte of it: each moves the file's times (or gives it another
// identity) and leaves its content.
enum class EStatusChange {
    Touched,           // a new modification time (touch)
    ModeChanged,       // a new mode (chmod): the status-change time alone
    HardLinked,        // another name for it (ln)
    AttributeSet,      // an extended attribute (setfattr)
    CopiedInItsPlace,  // the same bytes written aside and renamed over it
};

struct CStatusChangeCase {
    const char* what;
    EStatusChange how;
};
inline constexpr CStatusChangeCase kStatusChanges[] = {
    {"touch", EStatusChange::Touched},
    {"chmod", EStatusChange::ModeChanged},
    {"ln", EStatusChange::HardLinked},
    {"setfattr", EStatusChange::AttributeSet},
    {"the same bytes renamed over it", EStatusChange::CopiedInItsPlace},
};

// Changes the file at path the way how, its bytes kept, once the file
// system's clock has moved past its status (so the change shows in its
// times). False when a step failed; unsupported is set instead when the
// file system takes no extended attribute.
inline bool ChangeStatusOnly(const std::string& path, EStatusChange how, bool* unsupported = nullptr)
{
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0 || !WaitForClockStep(path))
        return false;
    switch (how) {
    case EStatusChange::Touched: {
        struct timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
        times[1].tv_sec += 10;
        return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
    }
    case EStatusChange::ModeChanged:
        return ::chmod(path.c_str(), (before.st_mode & 07777) ^ 0040) == 0;
    case EStatusChange::HardLinked: {
        const std::string other = path + ".enlace";
        std::remove(other.c_str());
        return ::link(path.c_str(), other.c_str()) == 0;
    }
    case EStatusChange::AttributeSet:
        if (::setxattr(path.c_str(), "user.copia", "1", 1, 0) == 0)
            return true;
        if (unsupported && (errno == ENOTSUP || errno == EPERM))
            *unsupported = true;
        return false;
    case EStatusChange::CopiedInItsPlace:
        WriteText(path + ".new", ReadText(path));
        return std::rename((path + ".new").c_str(), path.c_str()) == 0;
    }
    return false;
}
