#include "ReplacingFile.h"

#include "OtherUser.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

class Folder {
public:
    Folder()
    {
        char name[] = "/tmp/qd-replace-XXXXXX";
        path = ::mkdtemp(name);
    }
    ~Folder()
    {
        ::chmod(path.c_str(), 0700);
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string File(const std::string& name) const { return path + "/" + name; }
    // Names in the folder (hidden ones too), sorted.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        DIR* dir = ::opendir(path.c_str());
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string path;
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
        Folder folder;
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
        if (*c.link)
            EXPECT_EQ(LinkOf(target), c.relative ? "real/problem.gen" : real);
        EXPECT_EQ(folder.Names(), (*c.link ? std::vector<std::string>{"link.gen", "real"}
                                           : std::vector<std::string>{"real"}));
    }
}

// A link to a file not yet there makes the file it names.
TEST(ReplacingFile, ALinkToNothingYetMakesItsTarget)
{
    Folder folder;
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
    Folder folder;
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
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"locked.gen", "open.gen"}));

    {
        CAsOtherUser user;
        grownReason = ReplaceFileText(writable, std::string(5000, 'x'));
    }
    EXPECT_EQ(grownReason, "");
    EXPECT_EQ(ReadText(writable), std::string(5000, 'x'));
}

// A write that fails (here a file-size limit, as a full disk) leaves the
// earlier file as it was and nothing beside it, whether the text went aside
// or in place.
TEST(ReplacingFile, AFailedWriteLeavesTheEarlierFile)
{
    for (const bool readOnlyFolder : {false, true}) {
        SCOPED_TRACE(readOnlyFolder ? "in place" : "aside");
        Folder folder;
        const std::string path = folder.File("problem.gen");
        WriteText(path, "earlier\n");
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
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"problem.gen"});
    }
}

// Two files put in place together: when the second fails, the first gets
// its earlier text back, in place too.
TEST(ReplacingFile, APairChangesTogetherOrNotAtAll)
{
    for (const bool readOnlyFolder : {false, true}) {
        SCOPED_TRACE(readOnlyFolder ? "in place" : "aside");
        Folder folder;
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
            EXPECT_EQ(a.IsInPlace(), readOnlyFolder);
            return ReplaceBoth(a, b, failed);
        });
        EXPECT_FALSE(replaced);
        EXPECT_EQ(ReadText(first), "earlier mesh\n");
        EXPECT_EQ(ReadText(second), "earlier results\n");
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"mesh.dat", "mesh.res"}));
        if (readOnlyFolder)
            EXPECT_EQ(failed, second);
    }
}

} // namespace
