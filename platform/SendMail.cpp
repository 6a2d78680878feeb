/*
 * Attaches a file to a new mail message by starting, without waiting for a send result, the
 * argument vector from MailCommand once CanSendMail has passed.
 */
#include "SendMail.h"

#include "Process.h"
#include "Registry.h"

#include <wx/filename.h>

namespace {

const char* const kMailLauncher = "xdg-email";

}  // namespace

std::vector<std::string> MailCommand(const std::string& path)
{
    return {kMailLauncher, "--attach", AbsolutePath(path)};
}

bool CanSendMail(const std::string& path)
{
    // AbsolutePath leaves an empty path empty, so without this test --attach would be given an
    // empty argument.
    if (path.empty())
        return false;
    wxPathList dirs;
    dirs.AddEnvList("PATH");
    const wxString launcher = dirs.FindAbsoluteValidPath(kMailLauncher);
    return !launcher.empty() && wxFileName::IsFileExecutable(launcher);
}

bool SendMail(const std::string& path)
{
    if (!CanSendMail(path))
        return false;
    return StartProcess(MailCommand(path)) != 0;
}
