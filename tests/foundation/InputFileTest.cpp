#include "InputFile.h"

#include "NotAFiles.h"
#include "OtherUser.h"
#include "ScratchFolder.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Everything the stream delivers.
std::string ReadAll(std::FILE* file)
{
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text.push_back(static_cast<char>(c));
    return text;
}

// What is not a regular file is refused, by kind, before anything opens it;
// a named pipe refuses without waiting for a writer.
TEST(InputFile, RefusesWhatIsNotARegularFile)
{
    CScratchFolder folder;
    ASSERT_EQ(::symlink("/dev/zero", folder.File("zero.gen").c_str()), 0);
    std::vector<NotAFile> cases = MakeNotAFiles(folder.path);
    cases.push_back({folder.File("zero.gen"), "No es un archivo: es un dispositivo"});
    cases.push_back({folder.File("missing.gen"), "No existe el archivo o el directorio"});
    cases.push_back({folder.File("missing/problem.gen"), "No existe el archivo o el directorio"});
    CWatchdog watchdog;
    for (const NotAFile& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(InputFileRefusal(c.path), c.reason);
        EXPECT_EQ(InputFileOpenRefusal(c.path), c.reason);
        std::string reason = "unset";
        EXPECT_EQ(OpenInputFile(c.path, &reason), nullptr);
        EXPECT_EQ(reason, c.reason);
    }
}

// A regular file, directly or through a link, reads whole; CR LF reaches the
// reader untouched.
TEST(InputFile, ReadsARegularFileAsItIs)
{
    CScratchFolder folder;
    const std::string path = folder.File("problem.gen");
    WriteText(path, "QUARNODEL: viga\r\nSTART\n");
    ASSERT_EQ(::symlink("problem.gen", folder.File("link.gen").c_str()), 0);
    for (const std::string& name : {path, folder.File("link.gen")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(InputFileRefusal(name), "");
        EXPECT_EQ(InputFileOpenRefusal(name), "");
        std::string reason = "unset";
        std::FILE* file = OpenInputFile(name, &reason);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(reason, "");
        EXPECT_EQ(ReadAll(file), "QUARNODEL: viga\r\nSTART\n");
        EXPECT_EQ(std::fclose(file), 0);
    }
}

// A regular file the user may not read passes the check of its kind; the
// open refuses it with the system's reason.
TEST(InputFile, AFileTheUserMayNotReadIsRefusedByTheOpen)
{
    CScratchFolder folder;
    const std::string path = folder.File("cerrado.gen");
    WriteText(path, "QUARNODEL: viga\n");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    CWithFileRights rights;
    EXPECT_EQ(InputFileRefusal(path), "");
    EXPECT_EQ(InputFileOpenRefusal(path), "Permiso denegado");
    std::string reason;
    EXPECT_EQ(OpenInputFile(path, &reason), nullptr);
    EXPECT_EQ(reason, "Permiso denegado");
}

// A file that grows while it is read ends where it ended when opened; its
// length (seek to the end) and positions agree with that.
TEST(InputFile, AGrowingFileEndsAtItsSizeWhenOpened)
{
    CScratchFolder folder;
    const std::string path = folder.File("results.res");
    WriteText(path, "0123456789");
    std::FILE* file = OpenInputFile(path);
    ASSERT_NE(file, nullptr);
    {
        std::FILE* writer = std::fopen(path.c_str(), "ab");
        std::fputs(std::string(100000, 'x').c_str(), writer);
        std::fclose(writer);
    }
    EXPECT_EQ(std::fgetc(file), '0');
    ASSERT_EQ(std::fseek(file, 0, SEEK_END), 0);
    EXPECT_EQ(std::ftell(file), 10);
    ASSERT_EQ(std::fseek(file, 4, SEEK_SET), 0);
    EXPECT_EQ(ReadAll(file), "456789");
    std::fclose(file);
}

} // namespace
