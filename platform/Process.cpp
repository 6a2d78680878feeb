#include "Process.h"

#include <wx/utils.h>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The working folder of the moment, kept open so that it can be returned
// to whatever its name; the folder given becomes the working folder for the
// scope's life. The toolkit's own folder switch for a child takes the name
// as text and cannot reach a folder whose name is not UTF-8.
class CWorkingFolderScope {
public:
    explicit CWorkingFolderScope(const std::string& folder)
    {
        if (folder.empty())
            return;
        earlier = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ok = earlier >= 0 && ::chdir(folder.c_str()) == 0;
    }
    ~CWorkingFolderScope()
    {
        if (earlier < 0)
            return;
        if (::fchdir(earlier) != 0) {
            // The folder left is gone: nothing better to go back to.
        }
        ::close(earlier);
    }
    CWorkingFolderScope(const CWorkingFolderScope&) = delete;
    CWorkingFolderScope& operator=(const CWorkingFolderScope&) = delete;

    bool ok = true;

private:
    int earlier = -1;
};

// Our programs ignore SIGXFSZ so that a file-size limit is an ordinary
// write error; an ignored signal stays ignored across exec, so the program
// started gets the default back for the start and ours keeps its own.
class CDefaultFileSizeSignalScope {
public:
    CDefaultFileSizeSignalScope() { earlier = std::signal(SIGXFSZ, SIG_DFL); }
    ~CDefaultFileSizeSignalScope()
    {
        if (earlier != SIG_ERR)
            std::signal(SIGXFSZ, earlier);
    }
    CDefaultFileSizeSignalScope(const CDefaultFileSizeSignalScope&) = delete;
    CDefaultFileSizeSignalScope& operator=(const CDefaultFileSizeSignalScope&) = delete;

private:
    void (*earlier)(int) = SIG_ERR;
};

// Every argument reaches the program as the bytes given: a file name that
// is not UTF-8 stays the name of its file.
long Execute(const std::vector<std::string>& argv, int flags, const std::string& workingDir = std::string())
{
    std::vector<const char*> ptrs;
    ptrs.reserve(argv.size() + 1);
    for (const std::string& a : argv)
        ptrs.push_back(a.c_str());
    ptrs.push_back(nullptr);
    const CWorkingFolderScope folder(workingDir);
    if (!folder.ok)
        return -1;
    const CDefaultFileSizeSignalScope signalForTheChild;
    return wxExecute(ptrs.data(), flags);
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
