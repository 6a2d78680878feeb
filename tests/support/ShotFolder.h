// The picture generators: tests whose suite name ends in "Shots" draw
// windows and dialogs into PNG files for a person to look at. ctest does not
// list them; the build's "screenshots" target runs them with QD_SHOTS naming
// the folder the pictures go to.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The folder QD_SHOTS names; empty, with the test failed, when it names none.
inline std::string ShotFolder()
{
    const char* dir = std::getenv("QD_SHOTS");
    if (!dir || !*dir) {
        ADD_FAILURE() << "QD_SHOTS names no folder: the pictures are made by the screenshots target";
        return std::string();
    }
    return dir;
}
