// The GoogleTest main shared by the programs' window tests: the toolkit is
// initialised once with the program's application object (not started),
// every wx log message goes to stderr and a failed toolkit assertion fails
// the run, so that no box waits for a click. Settings files go to a folder
// of their own, never to the user's, under the program's settings title.
// A display that refuses the connection for a moment (many test programs
// start at once on one X server, which then and again turns a connection
// away with EAGAIN or a reset) is tried again in a fresh process.
#pragma once

#include "Registry.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

// makeApp makes the application object, owned by the toolkit from then on;
// folderPrefix names the settings folder made under /tmp.
inline int RunWindowTests(int argc, char** argv, wxApp* (*makeApp)(), const std::string& folderPrefix,
                          const char* settingsTitle)
{
    // The arguments as given: the toolkit and GoogleTest take theirs out.
    std::vector<std::string> given(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (the build does it, without a display) runs none.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    std::string dir = "/tmp/" + folderPrefix + "_XXXXXX";
    if (!mkdtemp(dir.data())) {
        std::perror("cannot make the settings folder");
        return 2;
    }
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);

    wxApp::SetInstance(makeApp());
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the window toolkit (DISPLAY=%s)\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        // The toolkit cannot be started twice in one process: the program
        // runs again, a few times, a little later each time.
        const char* tried = std::getenv("QD_TOOLKIT_TRIES");
        const int tries = tried ? std::atoi(tried) : 0;
        if (tries < 5) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200 * (tries + 1)));
            setenv("QD_TOOLKIT_TRIES", std::to_string(tries + 1).c_str(), 1);
            std::vector<char*> again;
            for (std::string& a : given)
                again.push_back(a.data());
            again.push_back(nullptr);
            execv("/proc/self/exe", again.data());
        }
        return 2;
    }
    setlocale(LC_NUMERIC, "C");
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func,
                          const wxString& cond, const wxString& msg) {
        std::fprintf(stderr, "%s:%d: %s: assertion %s failed: %s\n", file.utf8_str().data(), line,
                     func.utf8_str().data(), cond.utf8_str().data(), msg.utf8_str().data());
        ADD_FAILURE() << "toolkit assertion " << cond << " at " << file << ":" << line;
    });
    SetSettingsTitle(settingsTitle);

    const int result = RUN_ALL_TESTS();

    wxEntryCleanup();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return result;
}
