// A program of the suite started for the first time in a fresh home under a
// file-size limit (ulimit -f), which stops the copy of the examples into the
// user's folder, then started again without the limit, as a user does. The
// first start leaves every example whole or absent, never cut; the second
// makes the missing ones, and leaves alone the examples the student changed
// in between, one of them cut to half its length.
#pragma once

#include <gtest/gtest.h>

#include "ClosedProgram.h"
#include "ScratchFolder.h"
#include "TextFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// settleMs: how long the program's first window stands before the windows
// are closed (Quarno's session, and with it the copy, starts only once its
// splash has gone).
inline void ExpectWholeExamplesAfterAFirstStartCutByAFileSizeLimit(const std::string& program, int settleMs = 2500)
{
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        long limit;  // bytes: below every example, or between their sizes
    } cases[] = {
        {"every example above the limit", 1024},
        {"some examples above the limit", 4000},
    };
    const std::string shipped = std::string(QD_SOURCE_DIR) + "/examples";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().extension() == ".gen")
            names.push_back(entry.path().filename().string());
    ASSERT_GE(names.size(), 2u);
    std::sort(names.begin(), names.end());
    // Byte for byte; a failure names the sizes, not the texts.
    const auto expectShipped = [&](const std::string& path, const std::string& name, const char* what) {
        const std::string text = ReadText(path);
        const std::string whole = ReadText(shipped + "/" + name);
        EXPECT_TRUE(text == whole) << name << " " << what << ": " << text.size() << " of " << whole.size() << " bytes";
    };
    COwnDisplay display(true);
    ASSERT_TRUE(display.Ok()) << display.error;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CScratchFolder home;
        const std::string copy = home.path + "/.local/share/Quarnodel/ejemplos/";
        const CProgramEnd limited = RunAndClose(display.Name(), {program}, home.path, c.limit, settleMs);
        EXPECT_TRUE(limited.Clean()) << limited.Describe();
        for (const std::string& name : names) {
            std::error_code absent;
            if (fs::exists(copy + name, absent))
                expectShipped(copy + name, name, "left cut");
        }

        // Between the two starts the student makes one example their own
        // and cuts another to half its length; their times are set back so
        // that any write would show.
        const std::string whole = ReadText(shipped + "/" + names[1]);
        const std::vector<std::pair<std::string, std::string>> own = {
            {copy + names[0], "TITLE\nEl problema del alumno\n"},
            {copy + names[1], whole.substr(0, whole.size() / 2)},
        };
        fs::create_directories(copy);
        const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        for (const auto& o : own) {
            WriteText(o.first, o.second);
            ASSERT_EQ(::utimensat(AT_FDCWD, o.first.c_str(), old, 0), 0);
        }

        const CProgramEnd next = RunAndClose(display.Name(), {program}, home.path, 0, settleMs);
        EXPECT_TRUE(next.Clean()) << next.Describe();
        for (size_t i = 2; i < names.size(); ++i)
            expectShipped(copy + names[i], names[i], "not whole");
        for (const auto& o : own) {
            const std::string text = ReadText(o.first);
            EXPECT_TRUE(text == o.second) << o.first << " changed: " << text.size() << " bytes";
            struct stat st {};
            ASSERT_EQ(::stat(o.first.c_str(), &st), 0);
            EXPECT_EQ(st.st_mtim.tv_sec, old[1].tv_sec) << o.first;
        }
    }
}
