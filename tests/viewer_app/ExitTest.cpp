// Quarnoview started and closed as a user does, when its settings cannot be
// written: every way out ends with the program's own status, never a
// signal, and leaves nothing but the settings file in the settings folder.
// GoogleTest comes before the X11 headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include "ClosedProgram.h"
#include "OwnDisplay.h"
#include "ScratchFolder.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

struct ExitCase {
    const char* name;
    bool settingsNameIsAFolder;  // else: a file-size limit below the settings' size
    bool refusedFile;            // a command-line file that is refused (a folder)
};

const ExitCase kCases[] = {
    {"settings file name taken by a folder", true, false},
    {"file-size limit", false, false},
    {"settings file name taken by a folder, refused file", true, true},
    {"file-size limit, refused file", false, true},
};

std::string Joined(const std::vector<std::string>& names)
{
    std::string all;
    for (const std::string& n : names)
        all += "[" + n + "] ";
    return all;
}

TEST(QuarnoviewExit, EndsWithoutASignalWhenItsSettingsCannotBeWritten)
{
    COwnDisplay display(true);
    ASSERT_TRUE(display.Ok()) << display.error;
    for (const ExitCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CScratchFolder home;
        const std::string settings = home.path + "/.config/Quarnodel";
        fs::create_directories(settings);
        if (c.settingsNameIsAFolder)
            fs::create_directories(settings + "/Quarnodel PostProceso.ini");
        std::vector<std::string> args = {QD_QUARNOVIEW_PROGRAM};
        if (c.refusedFile) {
            fs::create_directories(home.path + "/carpeta.dat");
            args.push_back(home.path + "/carpeta.dat");
        }
        const CProgramEnd end = RunAndClose(display.Name(), args, home.path, c.settingsNameIsAFolder ? 0 : 300);
        EXPECT_TRUE(end.Clean()) << end.Describe();
        EXPECT_EQ(end.status, 0) << end.Describe();
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(settings))
            left.push_back(entry.path().filename().string());
        const std::vector<std::string> expected = {"Quarnodel PostProceso.ini"};
        if (c.settingsNameIsAFolder)
            EXPECT_EQ(left, expected);
        else
            EXPECT_TRUE(left.empty() || left == expected) << Joined(left);
    }
}

}  // namespace
