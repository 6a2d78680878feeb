// A toolkit assertion in one of our programs: written to standard error
// with where it failed, and the program goes on without a box.
#include "CommandLine.h"
#include "ScratchFolder.h"
#include "ToolkitAssertions.h"

#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/dcps.h>
#include <wx/region.h>

#include <csignal>

TEST(ToolkitAssertions, AFailedCheckIsWrittenToStandardErrorAndTheProgramGoesOn)
{
    const wxAssertHandler_t testsOwn = wxSetAssertHandler(nullptr);
    char program[] = "quarnomesh";
    char* argv[] = {program};
    BeginProgram(1, argv, "Quarnomesh");
    KeepRawCommandLine(0, nullptr);
    std::signal(SIGXFSZ, SIG_DFL);

    // The PostScript device, like the printer's, takes no device clipping
    // region: the toolkit's own check fails.
    CScratchFolder folder;
    wxPrintData print;
    print.SetFilename(folder.path + "/pagina.ps");
    wxPostScriptDC dc(print);
    testing::internal::CaptureStderr();
    dc.SetDeviceClippingRegion(wxRegion(0, 0, 10, 10));
    const std::string written = testing::internal::GetCapturedStderr();
    const bool installed = wxSetAssertHandler(testsOwn) == ReportToolkitAssertion;

    EXPECT_TRUE(installed);
    EXPECT_NE(written.find("dcpsg.h:"), std::string::npos) << written;
    EXPECT_NE(written.find("DoSetDeviceClippingRegion"), std::string::npos) << written;
    EXPECT_NE(written.find("Assert failure"), std::string::npos) << written;
    EXPECT_NE(written.find(" failed: not implemented\n"), std::string::npos) << written;
    // The program goes on with the device it had.
    EXPECT_TRUE(dc.IsOk());
}
