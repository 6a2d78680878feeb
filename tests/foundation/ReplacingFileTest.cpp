#include "ReplacingFile.h"

#include "Deadlines.h"
#include "NotAFiles.h"
#include "OtherUser.h"
#include "ScratchFolder.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

// A volume without hard links (FAT, exFAT), for the tests that ask for one:
// while set, link() refuses as it does there. This definition stands in for
// the system's in this test program.
bool g_noHardLinks = false;
// A FAT volume mounted through FUSE, on top of the above: no permission bits
// (fchmod answers g_modeError: ENOSYS or EPERM), no owners, and no cut of a
// file's length. 0 while no such volume is played.
int g_modeError = 0;

extern "C" int link(const char* from, const char* to) noexcept
{
    if (g_noHardLinks) {
        errno = EPERM;
        return -1;
    }
    return ::linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

// While set, a rename that must not replace a file is refused as a network
// volume refuses it (EINVAL); the other renames go through.
bool g_noNoReplaceRename = false;

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept
{
    if (g_noNoReplaceRename && (flags & RENAME_NOREPLACE)) {
        errno = EINVAL;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

extern "C" int fchmod(int fd, mode_t mode) noexcept
{
    if (g_modeError) {
        errno = g_modeError;
        return -1;
    }
    return ::fchmodat(AT_FDCWD, ("/proc/self/fd/" + std::to_string(fd)).c_str(), mode, 0);
}

extern "C" int fchown(int fd, uid_t owner, gid_t group) noexcept
{
    if (g_modeError) {
        errno = EPERM;
        return -1;
    }
    return ::fchownat(fd, "", owner, group, AT_EMPTY_PATH);
}

// Set in a child process: it sends itself this signal as soon as a file has
// taken the name g_signalAfterRenameTo, as if the signal came at that moment
// (between the two renames of a pair whose first file has that name).
int g_signalAfterRename = 0;
std::string g_signalAfterRenameTo;

extern "C" int rename(const char* from, const char* to) noexcept
{
    const int result = ::renameat(AT_FDCWD, from, AT_FDCWD, to);
    if (result == 0 && g_signalAfterRename && to == g_signalAfterRenameTo)
        ::kill(::getpid(), g_signalAfterRename);
    return result;
}

// While above 0, the writes the program may still make before every later
// one fails with EIO, as a disk failing in the middle of a save; 0 lets
// every write through.
int g_writesBeforeFailure = 0;

// Set in a child process: the write that comes once this many writes less
// one have gone through reaches the disk in part (its first half), and the
// process is then killed outright (SIGKILL: nothing of the program runs),
// as by the out-of-memory killer in the middle of that write. 0: no kill.
int g_killInWrite = 0;

extern "C" ssize_t pwrite(int fd, const void* data, size_t size, off_t at)
{
    if (g_killInWrite > 0 && --g_killInWrite == 0) {
        ::syscall(SYS_pwrite64, fd, data, size / 2, at);
        ::kill(::getpid(), SIGKILL);
    }
    if (g_writesBeforeFailure > 0 && --g_writesBeforeFailure == 0) {
        g_writesBeforeFailure = 1;
        errno = EIO;
        return -1;
    }
    return static_cast<ssize_t>(::syscall(SYS_pwrite64, fd, data, size, at));
}

extern "C" int ftruncate(int fd, off_t length) noexcept
{
    if (g_modeError) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_ftruncate, fd, length));
}

namespace {

class NoHardLinks {
public:
    explicit NoHardLinks(bool on = true) { g_noHardLinks = on; }
    ~NoHardLinks() { g_noHardLinks = false; }
    NoHardLinks(const NoHardLinks&) = delete;
    NoHardLinks& operator=(const NoHardLinks&) = delete;
};

class FatVolume {
public:
    explicit FatVolume(int modeError) : links(true) { g_modeError = modeError; }
    ~FatVolume() { g_modeError = 0; }
    FatVolume(const FatVolume&) = delete;
    FatVolume& operator=(const FatVolume&) = delete;

private:
    NoHardLinks links;
};

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

ino_t InodeOf(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_ino;
}

std::string LinkOf(const std::string& path)
{
    char buffer[4096];
    const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
    return n < 0 ? std::string() : std::string(buffer, static_cast<size_t>(n));
}

// What a file has besides its bytes, as a new file put in its place would
// lose it: owner, group, mode, extended attributes (ACLs among them).
struct FileStatus {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    std::map<std::string, std::string> attributes;

    bool operator==(const FileStatus& other) const
    {
        return owner == other.owner && group == other.group && mode == other.mode && attributes == other.attributes;
    }
    friend std::ostream& operator<<(std::ostream& out, const FileStatus& status)
    {
        out << status.owner << ":" << status.group << " " << std::oct << status.mode << std::dec;
        for (const auto& [name, value] : status.attributes)
            out << " " << name << "(" << value.size() << " bytes)";
        return out;
    }
};

FileStatus StatusOf(const std::string& path)
{
    FileStatus status;
    struct stat st {};
    ::stat(path.c_str(), &st);
    status.owner = st.st_uid;
    status.group = st.st_gid;
    status.mode = st.st_mode & 07777;
    char names[4096];
    const ssize_t size = ::listxattr(path.c_str(), names, sizeof names);
    for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(std::strlen(names + at)) + 1) {
        char value[4096];
        const ssize_t n = ::getxattr(path.c_str(), names + at, value, sizeof value);
        status.attributes[names + at] = n < 0 ? "?" : std::string(value, static_cast<size_t>(n));
    }
    return status;
}

// Gives path the ACL written as text (the entries in the short form of the
// system's tools), of type ACL_TYPE_ACCESS or, for a folder,
// ACL_TYPE_DEFAULT. 0, or the error number: ENOTSUP where the file system
// keeps no ACL.
int SetAcl(const std::string& path, acl_type_t type, const char* text)
{
    const acl_t acl = ::acl_from_text(text);
    if (!acl)
        return errno;
    const int error = ::acl_set_file(path.c_str(), type, acl) == 0 ? 0 : errno;
    ::acl_free(acl);
    return error;
}

// Runs write under a file-size limit of limit bytes (any user, root
// included, meets it), as a full disk would stop it.
template <typename Write>
auto UnderSizeLimit(rlim_t limit, Write write)
{
    rlimit previous {};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = limit;
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    auto result = write();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, handler);
    return result;
}

// Where a save in a child process stands when the signal comes: writing
// both files of a pair, or putting them in place, the first renamed and the
// second not yet.
enum class SaveMoment { Writing, BetweenRenames };

volatile sig_atomic_t g_signalled = 0;

void NoteSignal(int) { g_signalled = 1; }

// Saves first and second as a pair in a child process, which is sent signal
// when the save stands at moment, and returns the child's wait status. With
// ownHandler the child handles the signal itself (a program that ends
// cleanly on it) and finishes its save once the signal has come. With
// otherThread a second thread runs in the child that blocks no signal, as
// the toolkit's own threads run beside a program's.
int SignalledSave(const std::string& first, const std::string& second, SaveMoment moment, int signal,
                  bool ownHandler, bool otherThread)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        // A child that never hears the signal ends all the same.
        ::alarm(deadlines::kHangSeconds);
        if (ownHandler) {
            struct sigaction own {};
            own.sa_handler = &NoteSignal;
            sigemptyset(&own.sa_mask);
            ::sigaction(signal, &own, nullptr);
        }
        if (otherThread) {
            std::thread([] {
                for (;;)
                    ::pause();
            }).detach();
        }
        bool saved = false, renamed = false;
        {
            CReplacingFile a(first), b(second);
            bool ok = a.Open() && b.Open();
            if (ok) {
                std::fputs("new mesh\n", a.Get());
                // Beyond the stream's buffer: part of it is on disk.
                std::fputs(std::string(100000, 'r').c_str(), b.Get());
                std::fflush(a.Get());
                std::fflush(b.Get());
            }
            std::string failed;
            if (ok && moment == SaveMoment::BetweenRenames) {
                g_signalAfterRename = signal;
                g_signalAfterRenameTo = first;
                saved = a.Finish() && b.Finish() && ReplaceBoth(a, b, failed);
                renamed = true;
            } else {
                const char state = ok ? 'y' : 'n';
                ok = ::write(ready[1], &state, 1) == 1 && ok;
                while (ok && !g_signalled)
                    ::usleep(1000);
                // Only a child that handles the signal comes here.
                if (ok)
                    saved = a.Finish() && b.Finish() && ReplaceBoth(a, b, failed);
            }
        }
        // A signal that came between the renames ends the program once the
        // pair is in place; the other thread, when it took the signal, may
        // run its handler only a moment after the save has returned. The
        // program goes on meanwhile, as a program does after a save.
        while (renamed && saved)
            ::pause();
        ::_exit(saved ? 0 : 1);
    }
    ::close(ready[1]);
    char state = 0;
    if (::read(ready[0], &state, 1) == 1 && state == 'y')
        ::kill(child, signal);
    ::close(ready[0]);
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
}

// The file keeps its permission bits, and a link stays a link whose target
// takes the new text, however the link is written.
TEST(ReplacingFile, TheTargetKeepsItsModeAndItsLinks)
{
    struct Case {
        const char* what;
        mode_t mode;
        const char* link;      // the link as written, "" for none
        bool relative;
    };
    const Case cases[] = {
        {"private file", 0600, "", false},
        {"group-readable file", 0640, "", false},
        {"executable file", 0750, "", false},
        {"absolute link", 0600, "abs", false},
        {"relative link into another folder", 0644, "rel", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CScratchFolder folder;
        ASSERT_EQ(::mkdir(folder.File("real").c_str(), 0700), 0);
        const std::string real = folder.File("real/problem.gen");
        WriteText(real, "old\n");
        ASSERT_EQ(::chmod(real.c_str(), c.mode), 0);
        std::string target = real;
        if (*c.link) {
            target = folder.File("link.gen");
            ASSERT_EQ(::symlink(c.relative ? "real/problem.gen" : real.c_str(), target.c_str()), 0);
        }

        EXPECT_EQ(ReplaceFileText(target, "new\n"), "");

        EXPECT_EQ(ReadText(real), "new\n");
        EXPECT_EQ(ModeOf(real), c.mode);
        if (*c.link) {
            EXPECT_EQ(LinkOf(target), c.relative ? "real/problem.gen" : real);
        }
        EXPECT_EQ(folder.Files(), (*c.link ? std::vector<std::string>{"link.gen", "real"}
                                           : std::vector<std::string>{"real"}));
    }
}

// A save keeps what the file was besides its bytes, where a new file put
// in its place would lose it: another name (hard link) sees the new text,
// the owner and group of another user's file stay when a user the file
// lets write it saves it (in a folder open to both), and its extended
// attributes and ACLs stay, none added from the folder's default ACL. Where
// a new file can take all of it (root saving a user's file), it still may.
TEST(ReplacingFile, TheFileKeepsWhatANewFileWouldLose)
{
    constexpr unsigned kOwner = 4321;   // a user of the machine other than the saver
    const struct Case {
        const char* what;
        bool otherName;
        bool attribute;      // a user attribute on the file
        const char* acl;        // the file's ACL, or ""
        const char* folderAcl;  // the folder's default ACL, or ""
        bool othersFile;     // the file of kOwner's, saved by nobody
        bool asRoot;         // saved by root, the file of nobody's
    } cases[] = {
        {"another name", true, false, "", "", false, false},
        {"a user attribute", false, true, "", "", false, false},
        {"an ACL", false, false, "u::rw-,u:4321:rw-,g::rw-,m::rw-,o::r--", "", false, false},
        {"a folder's default ACL on a file without one", false, false, "", "u::rwx,u:65534:rwx,g::rwx,m::rwx,o::rwx",
         false, false},
        {"another user's file", false, false, "", "", true, false},
        {"another user's file shared by an ACL, with another name", true, true,
         "u::rw-,u:65534:rw-,g::rw-,m::rw-,o::rw-", "", true, false},
        {"a user's file saved by root", false, true, "", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if ((c.othersFile || c.asRoot) && ::geteuid() != 0)
            continue;
        CScratchFolder folder;
        ::chmod(folder.path.c_str(), 0777);
        const std::string path = folder.File("problem.gen"), other = folder.File("copy.gen");
        WriteText(path, "earlier text, longer than the new\n");
        ::chmod(path.c_str(), 0664);
        if (c.otherName) {
            ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
        }
        if (c.attribute) {
            ASSERT_EQ(::setxattr(path.c_str(), "user.origen", "aula 3", 6, 0), 0) << std::strerror(errno);
        }
        if (c.othersFile) {
            ASSERT_EQ(::chown(path.c_str(), kOwner, kOwner), 0);
            ::chmod(path.c_str(), 0666);
        } else {
            CAsOtherUser::Own(path);
        }
        const int aclError = *c.acl ? SetAcl(path, ACL_TYPE_ACCESS, c.acl) : 0;
        const int folderAclError = *c.folderAcl ? SetAcl(folder.path, ACL_TYPE_DEFAULT, c.folderAcl) : 0;
        if (aclError == ENOTSUP || folderAclError == ENOTSUP) {
            std::cout << "no ACLs on the file system of " << folder.path << ": " << c.what << " not tried\n";
            continue;
        }
        ASSERT_EQ(aclError, 0) << std::strerror(aclError);
        ASSERT_EQ(folderAclError, 0) << std::strerror(folderAclError);
        const FileStatus before = StatusOf(path);
        const ino_t inode = InodeOf(path);

        std::string reason;
        if (c.asRoot) {
            reason = ReplaceFileText(path, "new\n");
        } else {
            CAsOtherUser user;
            reason = ReplaceFileText(path, "new\n");
        }
        EXPECT_EQ(reason, "");
        EXPECT_EQ(ReadText(path), "new\n");
        EXPECT_EQ(StatusOf(path), before);
        if (c.otherName) {
            EXPECT_EQ(ReadText(other), "new\n");
            EXPECT_EQ(InodeOf(path), inode);
        }
        EXPECT_EQ(folder.Files(), (c.otherName ? std::vector<std::string>{"copy.gen", "problem.gen"}
                                               : std::vector<std::string>{"problem.gen"}));
    }
}

// A file written in place (here one with another name) whose write fails
// is given its earlier content back, under both names; where even that
// fails (the disk fails), the copy of the earlier content written beside it
// before stays, for this user alone, named in the reason. A copy of the
// user's own under that name stays as it was, whatever renames the volume
// has: the new copy takes the next name.
TEST(ReplacingFile, AFailedWriteInPlaceLeavesTheEarlierContentWhole)
{
    enum Volume { kAnyRename, kNoNoReplaceRename, kNoNoReplaceRenameNorHardLinks };
    const struct Case {
        const char* what;
        bool backFails;
        bool usersCopy;
        Volume volume;
    } cases[] = {
        {"written back", false, false, kAnyRename},
        {"written back, beside the user's own copy", false, true, kAnyRename},
        {"not written back", true, false, kAnyRename},
        {"not written back, beside the user's own copy", true, true, kAnyRename},
        {"the same on a volume without renames that keep a name", true, true, kNoNoReplaceRename},
        {"the same on a volume without those nor hard links", true, true, kNoNoReplaceRenameNorHardLinks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CScratchFolder folder;
        const std::string path = folder.File("problem.gen"), other = folder.File("copy.gen");
        const std::string usersCopy = path + ".copia";
        WriteText(path, "earlier\n");
        ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
        std::vector<std::string> left = {"copy.gen", "problem.gen"};
        if (c.usersCopy) {
            WriteText(usersCopy, "mine\n");
            left.push_back("problem.gen.copia");
        }
        g_noNoReplaceRename = c.volume != kAnyRename;
        const NoHardLinks noLinks(c.volume == kNoNoReplaceRenameNorHardLinks);
        std::string reason;
        if (c.backFails) {
            // The copy beside the file is written; then nothing more.
            g_writesBeforeFailure = 2;
            reason = ReplaceFileText(path, std::string(1000, 'x'));
            g_writesBeforeFailure = 0;
        } else {
            reason = UnderSizeLimit(64, [&] { return ReplaceFileText(path, std::string(1000, 'x')); });
        }
        g_noNoReplaceRename = false;
        if (c.backFails) {
            // The file is what the failing disk made of it.
            const std::string copy = path + (c.usersCopy ? ".copia2" : ".copia");
            EXPECT_EQ(reason, "Error de entrada/salida\nEl contenido anterior del archivo está en " + copy);
            EXPECT_EQ(ReadText(copy), "earlier\n");
            EXPECT_EQ(ModeOf(copy), 0600u);
            left.push_back(copy.substr(folder.path.size() + 1));
        } else {
            EXPECT_EQ(ReadText(path), "earlier\n");
            EXPECT_EQ(ReadText(other), "earlier\n");
            EXPECT_EQ(reason, "Archivo demasiado grande");
        }
        if (c.usersCopy) {
            EXPECT_EQ(ReadText(usersCopy), "mine\n");
        }
        EXPECT_EQ(folder.Files(), left);
    }
}

// A save of a file written in place (here one with another name) that is
// killed outright never leaves part of the earlier content under the name
// of its copy: killed while the copy is written, the file is as it was and
// no "problem.gen.copia" is there; killed while the file itself is written,
// the copy is there whole. The next save goes through and leaves nothing of
// the killed one but that whole copy.
TEST(ReplacingFile, ASaveKilledInPlaceLeavesItsCopyWholeOrNone)
{
    std::string earlier;
    for (int line = 0; earlier.size() < (4u << 20); ++line)
        earlier += "nodo " + std::to_string(line) + " 0.25 1.5\n";
    for (const int killedWrite : {1, 2}) {
        SCOPED_TRACE(killedWrite == 1 ? "killed while the copy is written" : "killed while the file is written");
        CScratchFolder folder;
        const std::string path = folder.File("problem.gen"), other = folder.File("copy.gen");
        const std::string copy = path + ".copia";
        WriteText(path, earlier);
        ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(deadlines::kHangSeconds);
            g_killInWrite = killedWrite;
            ReplaceFileText(path, "new\n");
            ::_exit(0);
        }
        ASSERT_GT(child, 0);
        int status = -1;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        if (killedWrite == 1) {
            EXPECT_TRUE(ReadText(path) == earlier);
            EXPECT_FALSE(std::filesystem::exists(copy)) << ReadText(copy).size() << " bytes";
        } else {
            EXPECT_TRUE(ReadText(copy) == earlier) << ReadText(copy).size() << " bytes";
        }

        EXPECT_EQ(ReplaceFileText(path, "new\n"), "");
        EXPECT_EQ(ReadText(other), "new\n");
        std::vector<std::string> left = {"copy.gen", "problem.gen"};
        if (killedWrite == 2)
            left.push_back("problem.gen.copia");
        EXPECT_EQ(folder.Files(), left);
    }
}

// A link to a file not yet there makes the file it names.
TEST(ReplacingFile, ALinkToNothingYetMakesItsTarget)
{
    CScratchFolder folder;
    const std::string link = folder.File("link.gen");
    ASSERT_EQ(::symlink("made.gen", link.c_str()), 0);
    EXPECT_EQ(ReplaceFileText(link, "new\n"), "");
    EXPECT_EQ(LinkOf(link), "made.gen");
    EXPECT_EQ(ReadText(folder.File("made.gen")), "new\n");
}

// A folder that takes no new file: a writable file in it is rewritten in
// place with its mode; a file that is not writable is refused and stays.
TEST(ReplacingFile, AReadOnlyFolderTakesTheTextInPlace)
{
    CScratchFolder folder;
    const std::string writable = folder.File("open.gen");
    const std::string locked = folder.File("locked.gen");
    WriteText(writable, "old text, longer than the new\n");
    WriteText(locked, "locked\n");
    ::chmod(writable.c_str(), 0640);
    ::chmod(locked.c_str(), 0444);
    CAsOtherUser::Own(writable);
    CAsOtherUser::Own(locked);
    CAsOtherUser::Own(folder.path);
    ::chmod(folder.path.c_str(), 0555);
    const ino_t inode = InodeOf(writable);

    std::string writableReason, lockedReason, grownReason;
    {
        CAsOtherUser user;
        writableReason = ReplaceFileText(writable, "new\n");
        lockedReason = ReplaceFileText(locked, "new\n");
    }
    EXPECT_EQ(writableReason, "");
    EXPECT_EQ(ReadText(writable), "new\n");
    EXPECT_EQ(ModeOf(writable), 0640u);
    EXPECT_EQ(InodeOf(writable), inode);
    EXPECT_NE(lockedReason, "");
    EXPECT_EQ(ReadText(locked), "locked\n");
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"locked.gen", "open.gen"}));

    {
        CAsOtherUser user;
        grownReason = ReplaceFileText(writable, std::string(5000, 'x'));
    }
    EXPECT_EQ(grownReason, "");
    EXPECT_EQ(ReadText(writable), std::string(5000, 'x'));
}

// What the user cannot or must not have replaced stays as it was, refused
// with the system's reason and nothing left beside it: a write-protected
// file in a folder that would take a new one (a teacher's master copy), a
// folder, a named pipe, and a link in a loop of links.
TEST(ReplacingFile, WhatMayNotBeReplacedIsRefusedAndStays)
{
    struct Case {
        const char* what;
        const char* reason;
    };
    const Case cases[] = {
        {"write-protected file", "Permiso denegado"},
        {"folder", "Es un directorio"},
        {"named pipe", "No es un archivo: es una tubería con nombre"},
        {"loop of links", "Demasiados niveles de enlaces simbólicos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CScratchFolder folder;
        const std::string target = folder.File("target.gen");
        const std::string what = c.what;
        if (what == "write-protected file") {
            WriteText(target, "master\n");
            ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
        } else if (what == "folder") {
            ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
        } else if (what == "named pipe") {
            ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
        } else {
            ASSERT_EQ(::symlink("other.gen", target.c_str()), 0);
            ASSERT_EQ(::symlink("target.gen", folder.File("other.gen").c_str()), 0);
        }
        CAsOtherUser::Own(target);
        CAsOtherUser::Own(folder.path);
        const std::vector<std::string> before = folder.Files();

        std::string reason;
        {
            CAsOtherUser user;
            CWatchdog watchdog;  // a blocked open ends the test program
            reason = ReplaceFileText(target, "new\n");
        }
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(folder.Files(), before);
        struct stat st {};
        ASSERT_EQ(::lstat(target.c_str(), &st), 0);
        if (what == "write-protected file") {
            EXPECT_EQ(ReadText(target), "master\n");
            EXPECT_EQ(ModeOf(target), 0444u);
        }
        if (what == "folder") {
            EXPECT_TRUE(S_ISDIR(st.st_mode));
        }
        if (what == "named pipe") {
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
        }
        if (what == "loop of links") {
            EXPECT_EQ(LinkOf(target), "other.gen");
        }
    }
}

// A write that fails (here a file-size limit, as a full disk) leaves the
// earlier file as it was, its times included (a program watching them would
// take the failed save for another program's change), and nothing beside
// it, whether the text went aside or in place.
TEST(ReplacingFile, AFailedWriteLeavesTheEarlierFile)
{
    for (const bool readOnlyFolder : {false, true}) {
        SCOPED_TRACE(readOnlyFolder ? "in place" : "aside");
        CScratchFolder folder;
        const std::string path = folder.File("problem.gen");
        WriteText(path, "earlier\n");
        const struct timespec earlier[2] = {{1000000000, 0}, {1000000000, 500}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), earlier, 0), 0);
        CAsOtherUser::Own(path);
        CAsOtherUser::Own(folder.path);
        if (readOnlyFolder)
            ::chmod(folder.path.c_str(), 0555);
        const std::string reason = UnderSizeLimit(64, [&] {
            CAsOtherUser user;
            return ReplaceFileText(path, std::string(1000, 'x'));
        });
        EXPECT_NE(reason, "");
        EXPECT_EQ(ReadText(path), "earlier\n");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mtim.tv_sec, earlier[1].tv_sec);
        EXPECT_EQ(st.st_mtim.tv_nsec, earlier[1].tv_nsec);
        EXPECT_EQ(folder.Files(), std::vector<std::string>{"problem.gen"});
    }
}

// Two files put in place together: when the second fails, the first gets
// its earlier text back, in place too.
TEST(ReplacingFile, APairChangesTogetherOrNotAtAll)
{
    for (const int way : {0, 1, 2}) {
        const bool readOnlyFolder = way == 1;
        SCOPED_TRACE(way == 0 ? "aside" : way == 1 ? "in place" : "aside, on a volume without hard links");
        const NoHardLinks noLinks(way == 2);
        CScratchFolder folder;
        const std::string first = folder.File("mesh.dat"), second = folder.File("mesh.res");
        WriteText(first, "earlier mesh\n");
        WriteText(second, "earlier results\n");
        CAsOtherUser::Own(first);
        CAsOtherUser::Own(second);
        CAsOtherUser::Own(folder.path);
        if (readOnlyFolder)
            ::chmod(folder.path.c_str(), 0555);
        std::string failed;
        const bool replaced = UnderSizeLimit(100, [&] {
            CAsOtherUser user;
            CReplacingFile a(first), b(second);
            if (!a.Open() || !b.Open())
                return true;
            std::fputs("new mesh\n", a.Get());
            std::fputs(std::string(1000, 'r').c_str(), b.Get());
            // Aside, the second file fails as it is written; in place, as it
            // takes its place.
            if (!a.Finish() || !b.Finish())
                return false;
            // In place, the folder takes no new file.
            EXPECT_EQ(folder.Files().size() == 2, readOnlyFolder);
            return ReplaceBoth(a, b, failed);
        });
        EXPECT_FALSE(replaced);
        EXPECT_EQ(ReadText(first), "earlier mesh\n");
        EXPECT_EQ(ReadText(second), "earlier results\n");
        EXPECT_EQ(folder.Files(), (std::vector<std::string>{"mesh.dat", "mesh.res"}));
        if (readOnlyFolder) {
            EXPECT_EQ(failed, second);
        }
    }
}

// On a volume without hard links the earlier file of a pair is kept as a
// copy: every pair after the first is written, and nothing stays beside it.
TEST(ReplacingFile, APairIsWrittenAgainWithoutHardLinks)
{
    const NoHardLinks noLinks;
    CScratchFolder folder;
    const std::string first = folder.File("viga.dat"), second = folder.File("viga.res");
    for (const char* text : {"first\n", "second\n", "third\n"}) {
        SCOPED_TRACE(text);
        CReplacingFile a(first), b(second);
        ASSERT_TRUE(a.Open());
        ASSERT_TRUE(b.Open());
        std::fputs(text, a.Get());
        std::fputs(text, b.Get());
        ASSERT_TRUE(a.Finish());
        ASSERT_TRUE(b.Finish());
        std::string failed;
        EXPECT_TRUE(ReplaceBoth(a, b, failed)) << failed << ": " << a.GetErrorText();
        EXPECT_EQ(ReadText(first), text);
        EXPECT_EQ(ReadText(second), text);
    }
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"viga.dat", "viga.res"}));
}

// A FAT volume keeps no mode, no owner and cuts no file: every save over an
// existing file goes through, alone or in a pair, a shorter text included;
// a write that really fails there is still refused, in words.
TEST(ReplacingFile, AVolumeWithoutModesTakesEverySave)
{
    for (const int modeError : {ENOSYS, EPERM}) {
        SCOPED_TRACE(modeError == ENOSYS ? "fchmod ENOSYS" : "fchmod EPERM");
        const FatVolume fat(modeError);
        CScratchFolder folder;
        const std::string first = folder.File("viga.dat"), second = folder.File("viga.res");
        for (const char* text : {"first, the longest\n", "second\n", "third\n"}) {
            SCOPED_TRACE(text);
            EXPECT_EQ(ReplaceFileText(first, text), "");
            EXPECT_EQ(ReadText(first), text);
            CReplacingFile a(first), b(second);
            ASSERT_TRUE(a.Open()) << a.GetErrorText();
            ASSERT_TRUE(b.Open()) << b.GetErrorText();
            std::fputs(text, a.Get());
            std::fputs(text, b.Get());
            ASSERT_TRUE(a.Finish());
            ASSERT_TRUE(b.Finish());
            std::string failed;
            EXPECT_TRUE(ReplaceBoth(a, b, failed)) << failed << ": " << a.GetErrorText() << b.GetErrorText();
            EXPECT_EQ(ReadText(first), text);
            EXPECT_EQ(ReadText(second), text);
        }
        EXPECT_EQ(folder.Files(), (std::vector<std::string>{"viga.dat", "viga.res"}));

        const std::string reason = UnderSizeLimit(64, [&] { return ReplaceFileText(first, std::string(1000, 'x')); });
        EXPECT_EQ(reason, "Archivo demasiado grande");
        EXPECT_EQ(ReadText(first), "third\n");
        EXPECT_EQ(folder.Files(), (std::vector<std::string>{"viga.dat", "viga.res"}));
    }
}

// A program ended by a signal in the middle of a save (SIGTERM as the
// session ends, SIGHUP as its terminal goes, SIGINT from Ctrl+C) leaves no
// file of its own beside the targets, and the targets both earlier or both
// new: a signal that comes between the two renames of a pair ends the
// program once both are in place, also when another thread of the program
// takes it. A program that handles the signal itself keeps its save, which
// it finishes.
TEST(ReplacingFile, ASignalInTheMiddleOfASaveLeavesNoFileBehind)
{
    const struct {
        const char* what;
        SaveMoment moment;
        int signal;
        bool ownHandler;
        bool otherThread;
        const char* firstAfter;
        const char* secondAfter;   // null: the new results
    } cases[] = {
        {"SIGTERM while writing", SaveMoment::Writing, SIGTERM, false, false, "earlier mesh\n", "earlier results\n"},
        {"SIGHUP while writing", SaveMoment::Writing, SIGHUP, false, false, "earlier mesh\n", "earlier results\n"},
        {"SIGINT while writing", SaveMoment::Writing, SIGINT, false, false, "earlier mesh\n", "earlier results\n"},
        {"SIGTERM handled by the program", SaveMoment::Writing, SIGTERM, true, false, "new mesh\n", nullptr},
        {"SIGTERM between the renames", SaveMoment::BetweenRenames, SIGTERM, false, false, "new mesh\n", nullptr},
        {"SIGTERM between the renames, another thread", SaveMoment::BetweenRenames, SIGTERM, false, true,
         "new mesh\n", nullptr},
        {"SIGHUP between the renames, another thread", SaveMoment::BetweenRenames, SIGHUP, false, true,
         "new mesh\n", nullptr},
        {"SIGINT between the renames, another thread", SaveMoment::BetweenRenames, SIGINT, false, true,
         "new mesh\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CScratchFolder folder;
        const std::string first = folder.File("mesh.dat"), second = folder.File("mesh.res");
        WriteText(first, "earlier mesh\n");
        WriteText(second, "earlier results\n");
        const int status = SignalledSave(first, second, c.moment, c.signal, c.ownHandler, c.otherThread);
        if (c.ownHandler) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        }
        EXPECT_EQ(folder.Files(), (std::vector<std::string>{"mesh.dat", "mesh.res"}));
        EXPECT_EQ(ReadText(first), c.firstAfter);
        const std::string results = ReadText(second);
        EXPECT_EQ(results == std::string(100000, 'r') ? "the new results" : results,
                  c.secondAfter ? c.secondAfter : "the new results");
    }
    // Once a save is done, each signal has the program's own action again,
    // the default one or SIGHUP ignored.
    CScratchFolder folder;
    const auto earlierHangUp = std::signal(SIGHUP, SIG_IGN);
    EXPECT_EQ(ReplaceFileText(folder.File("viga.gen"), "new\n"), "");
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction action {};
        ASSERT_EQ(::sigaction(signal, nullptr, &action), 0);
        EXPECT_TRUE(action.sa_handler == (signal == SIGHUP ? SIG_IGN : SIG_DFL)) << signal;
    }
    std::signal(SIGHUP, earlierHangUp);
}

// A save removes beside its target the files that saves of programs no
// longer running left there unfinished (killed with SIGKILL, say), and
// nothing else: not those of a program still running, another user's, nor
// a file, folder or link whose name is not exactly one of ours.
TEST(ReplacingFile, ASaveRemovesWhatKilledSavesLeftBesideIt)
{
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    const pid_t running = ::fork();
    if (running == 0) {
        ::alarm(deadlines::kHangSeconds);
        for (;;)
            ::pause();
    }
    ASSERT_GT(running, 0);
    const std::string e = std::to_string(ended), r = std::to_string(running);

    CScratchFolder folder;
    const struct {
        std::string name;
        bool removed;
    } files[] = {
        {".qd" + e + "-1.tmp", true},
        {".qd" + e + "-12-old.tmp", true},
        {".qd" + e + "-2-copia.tmp", true},
        // A whole copy, named so where the target's name left no room for
        // "problem.gen.copia".
        {".qd" + e + "-6.copia", false},
        {".qd" + r + "-1.tmp", false},
        {".qd" + r + "-2-old.tmp", false},
        {".qd" + e + "-1.tmp~", false},
        {".qd" + e + ".tmp", false},
        {".qd" + e + "-01.tmp", false},
        {".qd0" + e + "-1.tmp", false},
        {".qd" + e + "-x.tmp", false},
        {".qd" + e + "-1-new.tmp", false},
        {"qd" + e + "-1.tmp", false},
        {".qd99999999999-1.tmp", false},
    };
    for (const auto& f : files)
        WriteText(folder.File(f.name), "part of a save\n");
    std::vector<std::string> kept = {"viga.gen"};
    for (const auto& f : files)
        if (!f.removed)
            kept.push_back(f.name);
    const std::string asFolder = ".qd" + e + "-3.tmp", asLink = ".qd" + e + "-4.tmp";
    ASSERT_EQ(::mkdir(folder.File(asFolder).c_str(), 0700), 0);
    ASSERT_EQ(::symlink("viga.gen", folder.File(asLink).c_str()), 0);
    kept.insert(kept.end(), {asFolder, asLink});
    if (::geteuid() == 0) {
        const std::string others = ".qd" + e + "-5.tmp";
        WriteText(folder.File(others), "another user's\n");
        CAsOtherUser::Own(folder.File(others));
        kept.push_back(others);
    }
    std::sort(kept.begin(), kept.end());

    EXPECT_EQ(ReplaceFileText(folder.File("viga.gen"), "new\n"), "");
    EXPECT_EQ(folder.Files(), kept);
    EXPECT_EQ(ReadText(folder.File("viga.gen")), "new\n");

    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
}

} // namespace
