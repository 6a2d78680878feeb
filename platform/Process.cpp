#include "Process.h"

#include <wx/utils.h>

namespace {

long Execute(const std::vector<std::string>& argv, int flags, const std::string& workingDir = std::string())
{
    std::vector<wxString> args;
    args.reserve(argv.size());
    for (const std::string& a : argv)
        args.push_back(wxString::FromUTF8(a));
    std::vector<wchar_t*> ptrs;
    std::vector<std::wstring> wide;
    wide.reserve(args.size());
    for (const wxString& a : args)
        wide.push_back(a.ToStdWstring());
    for (std::wstring& w : wide)
        ptrs.push_back(w.data());
    ptrs.push_back(nullptr);
    if (workingDir.empty())
        return wxExecute(ptrs.data(), flags);
    wxExecuteEnv env;
    env.cwd = wxString::FromUTF8(workingDir);
    wxGetEnvMap(&env.env);
    return wxExecute(ptrs.data(), flags, nullptr, &env);
}

} // namespace

long StartProcess(const std::vector<std::string>& argv)
{
    if (argv.empty())
        return 0;
    long pid = Execute(argv, wxEXEC_ASYNC);
    return pid > 0 ? pid : 0;
}

long StartProcess(const std::vector<std::string>& argv, const std::string& workingDir)
{
    if (argv.empty())
        return 0;
    long pid = Execute(argv, wxEXEC_ASYNC, workingDir);
    return pid > 0 ? pid : 0;
}

int RunProcessAndWait(const std::vector<std::string>& argv)
{
    if (argv.empty())
        return -1;
    return static_cast<int>(Execute(argv, wxEXEC_SYNC | wxEXEC_NOEVENTS));
}
