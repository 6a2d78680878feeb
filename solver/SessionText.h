// Texts and version data shared by the settings, the splash and the session
// dialogs.
#pragma once

#include "SolverStringIds.h"
#include "Version.h"

#include <string>

// Entry id of Quarno's string table, through the installed prompt when it
// serves one, else straight from the table.
std::string SessionText(unsigned id);

// The running program's file version (platform's, unless a test stands in
// one of its own).
CFileVersion ProgramFileVersion();
// Tests stand in a version of their own (null restores the program's).
void OverrideProgramFileVersion(const CFileVersion* version);

// The version as the settings store it ("2.00.0" without version data).
std::string StoredVersionText();
