#include "Version.h"

#include <cstdio>

CFileVersion GetProgramFileVersion()
{
    CFileVersion v;
#ifdef QD_VERSION_MAJOR
    v.bAvailable = true;
    v.wMajor = QD_VERSION_MAJOR;
    v.wMinor = QD_VERSION_MINOR;
    v.wBuild = QD_VERSION_PATCH;
    v.wRevision = QD_VERSION_TWEAK;
#endif
#ifdef QD_PRERELEASE
    v.bPrerelease = true;
#endif
#ifdef QD_DEBUG_BUILD
    v.bDebug = true;
#endif
    return v;
}

std::string FormatFileVersion(const CFileVersion& v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d.%d%d.%d", v.wMajor, v.wMinor, v.wBuild, v.wRevision);
    return buf;
}

std::string ProgramVersionText(const std::string& prefix, const std::string& betaText,
                               const std::string& debugText, const CFileVersion& v)
{
    std::string text = prefix;
    if (!v.bAvailable)
        return text;
    text += FormatFileVersion(v);
    if (v.bPrerelease)
        text += betaText;
    if (v.bDebug)
        text += debugText;
    return text;
}

std::string ProgramVersionText(const std::string& prefix, const std::string& betaText,
                               const std::string& debugText)
{
    return ProgramVersionText(prefix, betaText, debugText, GetProgramFileVersion());
}
