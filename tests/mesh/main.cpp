// GoogleTest main of the pre-processor's window tests: the toolkit is
// initialised once and every wx log message goes to stderr, so that no error
// box waits for a click. Settings files go to a folder of their own.
#include "Registry.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    char dir[] = "/tmp/quarnomesh_tests_XXXXXX";
    if (!mkdtemp(dir))
        return 2;
    setenv("XDG_CONFIG_HOME", dir, 1);

    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 2;
    setlocale(LC_NUMERIC, "C");
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func,
                          const wxString& cond, const wxString& msg) {
        std::fprintf(stderr, "%s:%d: %s: assertion %s failed: %s\n", file.utf8_str().data(), line,
                     func.utf8_str().data(), cond.utf8_str().data(), msg.utf8_str().data());
        ADD_FAILURE() << "toolkit assertion " << cond << " at " << file << ":" << line;
    });
    SetSettingsTitle("Quarnodel PreProceso");

    const int result = RUN_ALL_TESTS();

    wxEntryCleanup();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return result;
}
