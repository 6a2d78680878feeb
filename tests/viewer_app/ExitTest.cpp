// Quarnoview started and closed as a user does, when its settings cannot be
// written: every way out ends with the program's own status, never a
// signal, and leaves nothing but the settings file in the settings folder.
// A first start that cannot copy the examples leaves none cut.
// GoogleTest comes before the X11 headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include "CutExamplesStart.h"
#include "UnwritableSettings.h"

namespace {

TEST(QuarnoviewExit, EndsWithoutASignalWhenItsSettingsCannotBeWritten)
{
    ExpectCleanEndsWithUnwritableSettings({QD_QUARNOVIEW_PROGRAM, "Quarnodel PostProceso.ini", "carpeta.dat", 0});
}

TEST(QuarnoviewExit, FirstStartCutByAFileSizeLimitLeavesExamplesThatTheNextStartMakesWhole)
{
    ExpectWholeExamplesAfterAFirstStartCutByAFileSizeLimit(QD_QUARNOVIEW_PROGRAM);
}

}  // namespace
