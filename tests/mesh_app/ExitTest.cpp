// Quarnomesh started and closed as a user does, when its settings cannot be
// written: every way out ends with the program's own status, never a
// signal, and leaves nothing but the settings file in the settings folder.
// GoogleTest comes before the X11 headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include "ClosedProgram.h"
#include "OwnDisplay.h"
#include "ScratchFolder.h"
#include "TextFile.h"

#include <filesystem>
#include <functional>
#include <thread>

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

TEST(QuarnomeshExit, EndsWithoutASignalWhenItsSettingsCannotBeWritten)
{
    COwnDisplay display(true);
    ASSERT_TRUE(display.Ok()) << display.error;
    for (const ExitCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CScratchFolder home;
        const std::string settings = home.path + "/.config/Quarnodel";
        fs::create_directories(settings);
        if (c.settingsNameIsAFolder)
            fs::create_directories(settings + "/Quarnodel PreProceso.ini");
        std::vector<std::string> args = {QD_QUARNOMESH_PROGRAM};
        if (c.refusedFile) {
            fs::create_directories(home.path + "/carpeta.gen");
            args.push_back(home.path + "/carpeta.gen");
        }
        const CProgramEnd end = RunAndClose(display.Name(), args, home.path, c.settingsNameIsAFolder ? 0 : 300);
        EXPECT_TRUE(end.Clean()) << end.Describe();
        EXPECT_EQ(end.status, 0) << end.Describe();
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(settings))
            left.push_back(entry.path().filename().string());
        const std::vector<std::string> expected = {"Quarnodel PreProceso.ini"};
        if (c.settingsNameIsAFolder)
            EXPECT_EQ(left, expected);
        else
            EXPECT_TRUE(left.empty() || left == expected) << Joined(left);
    }
}

// "Nuevo" in Quarno starts a second Quarnomesh beside an open one; both
// closed at the same moment write their settings at once: both end without
// a box, and the folder holds one whole settings file and nothing else.
TEST(QuarnomeshExit, TwoInstancesClosedAtOnceLeaveOneSoundFileAndNothingElse)
{
    COwnDisplay display(true);
    ASSERT_TRUE(display.Ok()) << display.error;
    CScratchFolder home;
    CProgramEnd ends[2];
    auto run = [&](CProgramEnd& end) {
        end = RunAndClose(display.Name(), {QD_QUARNOMESH_PROGRAM, "--nosplash"}, home.path, 0, 4000, true);
    };
    std::thread first(run, std::ref(ends[0]));
    std::thread second(run, std::ref(ends[1]));
    first.join();
    second.join();
    for (const CProgramEnd& end : ends) {
        EXPECT_TRUE(end.Clean()) << end.Describe();
        EXPECT_EQ(end.status, 0) << end.Describe();
        // The main window only: no box.
        EXPECT_EQ(end.closed.size(), 1u) << end.Describe();
    }
    const std::string settings = home.path + "/.config/Quarnodel";
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(settings))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"Quarnodel PreProceso.ini"}) << Joined(left);
    const std::string text = ReadText(settings + "/Quarnodel PreProceso.ini");
    // Whole: every section the program writes at exit, to the last line.
    for (const char* section : {"Window]", "Biblioteca]", "Colors]", "Font]", "Draw]", "Settings]"})
        EXPECT_NE(text.find(std::string("[Software/Ostrelka/Quarnodel\\ PreProceso/") + section), std::string::npos)
            << section << " in\n" << text;
    EXPECT_NE(text.find("Element=TRI3\n"), std::string::npos) << text;
    EXPECT_TRUE(!text.empty() && text.back() == '\n') << text;
}

}  // namespace
