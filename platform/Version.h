// The program's own version, as the build sets it.
#pragma once

#include <string>

struct CFileVersion {
    bool bAvailable = false;
    unsigned short wMajor = 0, wMinor = 0, wBuild = 0, wRevision = 0; // file version words
    bool bPrerelease = false; // built with QD_PRERELEASE
    bool bDebug = false;      // built with QD_INTERNAL_BUILD
};

CFileVersion GetProgramFileVersion();

// "%d.%d%d.%d" of the four words: version 2.0.0.5 is written "2.00.5".
std::string FormatFileVersion(const CFileVersion& v);

// prefix + the version, then betaText for a pre-release and debugText for a
// debug build; prefix alone when no version is available. The splash and
// about boxes pass their string-table texts.
std::string ProgramVersionText(const std::string& prefix, const std::string& betaText,
                               const std::string& debugText);
std::string ProgramVersionText(const std::string& prefix, const std::string& betaText,
                               const std::string& debugText, const CFileVersion& v);
