// A program run whole by a test, as the three programs' exit tests run
// them, that trips a toolkit assertion: its handler writes it and the
// program goes on to an ordinary end, but the run is not clean.
// GoogleTest comes before the X11 headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include "ClosedProgram.h"
#include "ProgramFaults.h"
#include "ScratchFolder.h"

TEST(ToolkitAssertions, AProgramRunWholeThatTripsOneEndsUnclean)
{
    COwnDisplay display(true);
    ASSERT_TRUE(display.Ok()) << display.error;
    CScratchFolder home;
    const CProgramEnd quiet = RunAndClose(display.Name(), {QD_ASSERTING_PROGRAM}, home.path);
    EXPECT_TRUE(quiet.Clean()) << quiet.Describe();
    EXPECT_EQ(quiet.status, 0) << quiet.Describe();

    const CProgramEnd tripped = RunAndClose(display.Name(), {QD_ASSERTING_PROGRAM, "--assert"}, home.path);
    EXPECT_TRUE(tripped.exited) << tripped.Describe();
    EXPECT_EQ(tripped.status, 0) << tripped.Describe();
    EXPECT_EQ(tripped.closed.size(), 1u) << tripped.Describe();
    EXPECT_FALSE(tripped.Clean()) << tripped.Describe();
    EXPECT_NE(FaultsWritten(tripped.errors).find("invalid image"), std::string::npos) << tripped.Describe();
}
