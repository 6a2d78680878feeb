// A program of the suite started and closed as a user does while its
// settings cannot be written, in the ways that stop root too (the settings
// file's name taken by a folder; a file-size limit below the settings'
// size), each with and without a command-line file that is refused (a
// folder): every way out ends with the program's own status, never a signal
// or a sanitizer's report, and leaves nothing but the settings file in the
// settings folder.
#pragma once

#include <gtest/gtest.h>

#include "ClosedProgram.h"
#include "ScratchFolder.h"

#include <filesystem>
#include <string>
#include <vector>

struct CUnwritableSettingsRun {
    const char* program;       // the built program
    const char* settingsFile;  // its settings file's name, in ~/.config/Quarnodel
    const char* refusedName;   // the refused command-line file's name, with the extension it opens
    int refusedStatus;         // the status once a refused command-line file was told: 1 where it ends
                               // the start, 0 where the program stays until the user closes it
};

inline std::string JoinedNames(const std::vector<std::string>& names)
{
    std::string all;
    for (const std::string& n : names)
        all += "[" + n + "] ";
    return all;
}

inline void ExpectCleanEndsWithUnwritableSettings(const CUnwritableSettingsRun& run)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        bool settingsNameIsAFolder;  // else: a file-size limit
        bool refusedFile;
    };
    const Case cases[] = {
        {"settings file name taken by a folder", true, false},
        {"file-size limit", false, false},
        {"settings file name taken by a folder, refused file", true, true},
        {"file-size limit, refused file", false, true},
    };
    COwnDisplay display(true);
    ASSERT_TRUE(display.Ok()) << display.error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScratchFolder home;
        const std::string settings = home.path + "/.config/Quarnodel";
        fs::create_directories(settings);
        if (c.settingsNameIsAFolder)
            fs::create_directories(settings + "/" + run.settingsFile);
        std::vector<std::string> args = {run.program};
        if (c.refusedFile) {
            fs::create_directories(home.path + "/" + run.refusedName);
            args.push_back(home.path + "/" + run.refusedName);
        }
        const CProgramEnd end =
            RunAndClose(display.Name(), args, home.path, c.settingsNameIsAFolder ? 0 : 300);
        EXPECT_TRUE(end.Clean()) << end.Describe();
        EXPECT_EQ(end.status, c.refusedFile ? run.refusedStatus : 0) << end.Describe();
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(settings))
            left.push_back(entry.path().filename().string());
        const std::vector<std::string> expected = {run.settingsFile};
        if (c.settingsNameIsAFolder)
            EXPECT_EQ(left, expected);
        else
            EXPECT_TRUE(left.empty() || left == expected) << JoinedNames(left);
    }
}
