// Runs a piece of a test with the file rights of an ordinary user, so that
// folders and files without write permission refuse writes even when the
// tests run as root.
#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

#include <string>

// While it lives, the calling thread's file accesses are checked as those of
// the user "nobody" (65534) when the process runs as root, and as the
// process's own user otherwise. Files the test means that user to own are
// given to it with Own.
class CAsOtherUser {
public:
    static constexpr unsigned kNobody = 65534;

    CAsOtherUser()
    {
        if (bRoot) {
            ::setfsgid(kNobody);
            ::setfsuid(kNobody);
        }
    }
    ~CAsOtherUser()
    {
        if (bRoot) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    CAsOtherUser(const CAsOtherUser&) = delete;
    CAsOtherUser& operator=(const CAsOtherUser&) = delete;

    // Gives path to that user (nothing to do when not root).
    static void Own(const std::string& path)
    {
        if (::geteuid() == 0 && ::lchown(path.c_str(), kNobody, kNobody) != 0) {
        }
    }

private:
    const bool bRoot = ::geteuid() == 0;
};
