// Runs a piece of a test with the file rights of an ordinary user, so that
// folders and files without write permission refuse writes even when the
// tests run as root.
#pragma once

#include <linux/capability.h>
#include <sys/fsuid.h>
#include <sys/syscall.h>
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

// While it lives, the calling thread, and every process it forks meanwhile
// (a program run whole by a test), gets only what the files' modes give
// their owner, group and others, as an ordinary user does: a process of
// root's loses its power to read and write past them (it keeps owning its
// own folders, so its settings are still read and written). A file of mode
// 000 then refuses to open, as it does to its owner. Nothing to do when the
// process is not root's.
class CWithFileRights {
public:
    CWithFileRights()
    {
        if (::syscall(SYS_capget, &header, caps) == 0) {
            kept = caps[0].effective;
            caps[0].effective &= ~kOverride;
            bChanged = ::syscall(SYS_capset, &header, caps) == 0;
        }
    }
    ~CWithFileRights()
    {
        if (bChanged) {
            caps[0].effective = kept;
            ::syscall(SYS_capset, &header, caps);
        }
    }
    CWithFileRights(const CWithFileRights&) = delete;
    CWithFileRights& operator=(const CWithFileRights&) = delete;

private:
    static constexpr unsigned kOverride = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[2]{};
    unsigned kept = 0;
    bool bChanged = false;
};
