#include "SessionText.h"

#include "StringTable.h"
#include "UserPrompt.h"

namespace {

const CFileVersion* g_versionOverride = nullptr;

} // namespace

std::string SessionText(unsigned id)
{
    std::string text = LoadResourceString(id);
    if (text.empty()) {
        if (const char* s = SolverString(id))
            text = s;
    }
    return text;
}

CFileVersion ProgramFileVersion()
{
    return g_versionOverride ? *g_versionOverride : GetProgramFileVersion();
}

void OverrideProgramFileVersion(const CFileVersion* version)
{
    g_versionOverride = version;
}

std::string StoredVersionText()
{
    CFileVersion v = ProgramFileVersion();
    return v.bAvailable ? FormatFileVersion(v) : std::string("2.00.0");
}
