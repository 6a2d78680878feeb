// Quarnomesh started and closed as a user does, when its settings cannot be
// written: every way out ends with the program's own status, never a
// signal, and leaves nothing but the settings file in the settings folder.
// A first start that cannot copy the examples leaves none cut.
// GoogleTest comes before the X11 headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include "CutExamplesStart.h"
#include "TextFile.h"
#include "UnwritableSettings.h"

#include <filesystem>
#include <functional>
#include <thread>

namespace {

namespace fs = std::filesystem;

TEST(QuarnomeshExit, EndsWithoutASignalWhenItsSettingsCannotBeWritten)
{
    ExpectCleanEndsWithUnwritableSettings({QD_QUARNOMESH_PROGRAM, "Quarnodel PreProceso.ini", "carpeta.gen", 1});
}

TEST(QuarnomeshExit, FirstStartCutByAFileSizeLimitLeavesExamplesThatTheNextStartMakesWhole)
{
    ExpectWholeExamplesAfterAFirstStartCutByAFileSizeLimit(QD_QUARNOMESH_PROGRAM);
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
    EXPECT_EQ(left, std::vector<std::string>{"Quarnodel PreProceso.ini"}) << JoinedNames(left);
    const std::string text = ReadText(settings + "/Quarnodel PreProceso.ini");
    // Whole: every section the program writes at exit, to the last line.
    for (const char* section : {"Window]", "Biblioteca]", "Colors]", "Font]", "Draw]", "Settings]"})
        EXPECT_NE(text.find(std::string("[Software/Ostrelka/Quarnodel\\ PreProceso/") + section), std::string::npos)
            << section << " in\n" << text;
    EXPECT_NE(text.find("Element=TRI3\n"), std::string::npos) << text;
    EXPECT_TRUE(!text.empty() && text.back() == '\n') << text;
}

}  // namespace
