#include "InstallPaths.h"

#include "Registry.h"

#include <filesystem>
#include <system_error>

namespace {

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
