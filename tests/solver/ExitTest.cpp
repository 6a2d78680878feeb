// Quarno started and closed as a user does, when its settings cannot be
// written: every way out ends with the program's own status (0, or the
// toolkit's refused start when the command line's file is refused), never a
// signal, and leaves nothing but the settings file in the settings folder.
// A first start that cannot copy the examples leaves none cut.
// GoogleTest comes before the X11 headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include "CutExamplesStart.h"
#include "UnwritableSettings.h"

namespace {

TEST(QuarnoExit, EndsWithoutASignalWhenItsSettingsCannotBeWritten)
{
    ExpectCleanEndsWithUnwritableSettings({QD_QUARNO_PROGRAM, "Quarnodel.ini", "carpeta.gen", 1});
}

// The examples are copied when the session starts, once the splash has gone
// by itself.
TEST(QuarnoExit, FirstStartCutByAFileSizeLimitLeavesExamplesThatTheNextStartMakesWhole)
{
    ExpectWholeExamplesAfterAFirstStartCutByAFileSizeLimit(QD_QUARNO_PROGRAM, 8000);
}

}  // namespace
