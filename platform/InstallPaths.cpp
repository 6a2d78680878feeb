#include "InstallPaths.h"

#include "Registry.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace {

bool (*g_writableTest)(const std::string&) = nullptr;

constexpr const char* kFileTypeKey = "Quarno.Project.File";

std::string RunningProgram()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.string();
}

bool IsFolder(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

} // namespace

std::string InstalledExamplesFolder(const std::string& exePath)
{
    const std::filesystem::path bin = std::filesystem::path(exePath).parent_path();
    if (bin.empty())
        return std::string();
    return (bin.parent_path() / "share" / "quarnodel" / "examples").string();
}

std::string ExamplesFolder()
{
    const std::string registered = RegReadString(kFileTypeKey, "PathExamples");
    if (IsFolder(registered))
        return registered;
    const std::string installed = InstalledExamplesFolder(RunningProgram());
    return IsFolder(installed) ? installed : std::string();
}

std::string BundledExamplesPath(const std::string& exePath)
{
    const std::string::size_type slash = exePath.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    const std::string folder = exePath.substr(0, slash + 1);
    for (const char* candidate : {"examples", "../examples", "../../examples", "../../../examples"}) {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::weakly_canonical(folder + candidate, error);
        if (!error && IsFolder(path.string()))
            return path.string();
    }
    return std::string();
}

std::string WorkingExamplesFolder(const std::string& folder)
{
    if (folder.empty() || IsWritableFolder(folder))
        return folder;
    const std::string copy = UserExamplesFolder();
    return CopyExamples(folder, copy) ? copy : folder;
}

std::string ProgramExamplesFolder()
{
    const std::string suite = ExamplesFolder();
    if (!suite.empty())
        return WorkingExamplesFolder(suite);
    const std::string bundled = BundledExamplesPath(RunningProgram());
    if (bundled.empty())
        return std::string();
    // A copy that missed a file (another program copying at the same time)
    // is still the user's folder; the source tree is never the answer.
    const std::string copy = UserExamplesFolder();
    return CopyExamples(bundled, copy) || IsFolder(copy) ? copy : std::string();
}

std::string UserExamplesFolder()
{
    std::filesystem::path data;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && xdg[0] == '/') {
        data = xdg;
    } else {
        const char* home = std::getenv("HOME");
        data = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
    }
    return (data / "Quarnodel" / "ejemplos").string();
}

bool IsWritableFolder(const std::string& folder)
{
    if (g_writableTest)
        return g_writableTest(folder);
    return IsFolder(folder) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

void SetWritableFolderTest(bool (*test)(const std::string& folder))
{
    g_writableTest = test;
}

bool CopyExamples(const std::string& from, const std::string& to)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(to, error);
    if (error || !IsFolder(to))
        return false;
    bool copiedAll = true;
    fs::recursive_directory_iterator it(from, error), end;
    if (error)
        return false;
    for (; it != end; it.increment(error)) {
        if (error)
            return false;
        const fs::path target = fs::path(to) / fs::relative(it->path(), from, error);
        if (error)
            return false;
        if (it->is_directory(error)) {
            fs::create_directories(target, error);
        } else if (it->is_regular_file(error) && !fs::exists(target, error)) {
            fs::copy_file(it->path(), target, error);
            if (!error)
                fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write,
                                fs::perm_options::add, error);
        }
        if (error) {
            copiedAll = false;
            error.clear();
        }
    }
    return copiedAll;
}
