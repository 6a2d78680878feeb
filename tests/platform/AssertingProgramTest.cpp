// A program run whole by a test, as the three programs' exit tests run
// them, that trips a toolkit assertion or a check of GTK or GLib: what is
// written goes on standard error and the program goes on to an ordinary
// end, but the run is not clean.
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

    const struct {
        const char* trip;
        const char* written;  // in the fault's line
    } cases[] = {
        {"--assert", "invalid image"},
        {"--gtk", "Gtk-CRITICAL **"},
        {"--critical", "planted in the program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trip);
        const CProgramEnd tripped = RunAndClose(display.Name(), {QD_ASSERTING_PROGRAM, c.trip}, home.path);
        EXPECT_TRUE(tripped.exited) << tripped.Describe();
        EXPECT_EQ(tripped.status, 0) << tripped.Describe();
        EXPECT_EQ(tripped.closed.size(), 1u) << tripped.Describe();
        EXPECT_FALSE(tripped.Clean()) << tripped.Describe();
        EXPECT_NE(FaultsWritten(tripped.errors).find(c.written), std::string::npos) << tripped.Describe();
    }
}
