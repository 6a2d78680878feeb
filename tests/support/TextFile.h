// Whole files as text for the tests, read and written byte for byte.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

// The whole text of the file at path; empty when it cannot be read.
inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes text as the whole file at path, replacing any earlier content.
inline void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Gives the file at path a modification time one second after that of the
// file at than, so that a check of file times sees it as newer whatever
// their resolution. False when either file cannot be reached.
inline bool StampLater(const std::string& path, const std::string& than)
{
    struct stat st {};
    if (::stat(than.c_str(), &st) != 0)
        return false;
    timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    times[1].tv_sec += 1;
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

// Replaces the file's text as another program would, its time moved on.
inline bool RewriteLater(const std::string& path, const std::string& text)
{
    struct stat before {};
    const bool had = ::stat(path.c_str(), &before) == 0;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    if (!had)
        return true;
    timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
    times[1].tv_sec += 1;
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}
