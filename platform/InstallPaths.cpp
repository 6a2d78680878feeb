#include "InstallPaths.h"

#include "FileNames.h"
#include "InputFile.h"
#include "PartialYield.h"
#include "Registry.h"
#include "ReplacingFile.h"
#include "UserPrompt.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace {

bool (*g_writableTest)(const std::string&) = nullptr;

// What the copies into the user's folder could not make since the user was
// last told, and that folder.
std::vector<CExampleNotCopied> g_notCopied;
std::string g_notCopiedFolder;
// The owner of the waiting box that tells them.
const char kNotCopiedTold = 0;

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

// Writes the file at from as the file at to, whole or not at all (a failed
// write leaves what stood at to as it was); empty on success, else the
// reason in words.
std::string CopyWhole(const std::string& from, const std::string& to)
{
    std::string reason;
    std::FILE* in = OpenInputFile(from, &reason);
    if (!in)
        return reason;
    CReplacingFile out(to);
    if (out.Open()) {
        char chunk[65536];
        bool written = true;
        size_t n = 0;
        while (written && (n = std::fread(chunk, 1, sizeof chunk, in)) > 0) {
            written = std::fwrite(chunk, 1, n, out.Get()) == n;
            if (!written)
                out.Fail(errno);
        }
        if (written && std::ferror(in)) {
            out.Fail(errno);
            written = false;
        }
        if (written && out.Finish())
            out.Replace();
    }
    std::fclose(in);
    return out.GetErrorText();
}

// Copies from into the user's own folder; what could not be copied waits
// for TellExamplesNotCopied. The folder when it exists afterwards, whole or
// not (a later start completes it), else empty.
std::string CopyIntoUsersFolder(const std::string& from)
{
    const std::string copy = UserExamplesFolder();
    std::vector<CExampleNotCopied> failed;
    if (!CopyExamples(from, copy, &failed)) {
        g_notCopiedFolder = copy;
        g_notCopied.insert(g_notCopied.end(), failed.begin(), failed.end());
    }
    return IsFolder(copy) ? copy : std::string();
}

// The box's text: which examples could not be copied into folder, and why.
std::string ExamplesNotCopiedText(const std::string& folder, const std::vector<CExampleNotCopied>& failed)
{
    // One line per reason: a full disk stops every example alike.
    std::vector<CExampleNotCopied> sorted = failed;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CExampleNotCopied& a, const CExampleNotCopied& b) { return a.strName < b.strName; });
    std::vector<std::string> reasons;
    std::vector<std::string> lines;
    for (const CExampleNotCopied& f : sorted) {
        const auto at = std::find(reasons.begin(), reasons.end(), f.strReason);
        const std::string name = DisplayFileNameUtf8(f.strName);
        if (at == reasons.end()) {
            reasons.push_back(f.strReason);
            lines.push_back(name);
        } else {
            lines[size_t(at - reasons.begin())] += ", " + name;
        }
    }
    std::string text = "No se han podido copiar los ejemplos siguientes a\n" + DisplayFileNameUtf8(folder) + ":\n";
    for (size_t i = 0; i < lines.size(); ++i)
        text += "\n" + lines[i] + ": " + reasons[i];
    return text;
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
    const std::string copy = CopyIntoUsersFolder(folder);
    return copy.empty() ? folder : copy;
}

std::string ProgramExamplesFolder()
{
    const std::string suite = ExamplesFolder();
    if (!suite.empty())
        return WorkingExamplesFolder(suite);
    const std::string bundled = BundledExamplesPath(RunningProgram());
    // The source tree is never the answer.
    return bundled.empty() ? std::string() : CopyIntoUsersFolder(bundled);
}

void CompleteUsersExamples(const std::string& folder)
{
    if (!IsSameFile(folder, UserExamplesFolder()))
        return;
    // Made from the suite's folder that the user may not write, or from a
    // program's own examples when there is no suite.
    const std::string suite = ExamplesFolder();
    const std::string from = !suite.empty() ? (IsWritableFolder(suite) ? std::string() : suite)
                                            : BundledExamplesPath(RunningProgram());
    if (!from.empty())
        CopyIntoUsersFolder(from);
}

void TellExamplesNotCopied()
{
    if (g_notCopied.empty())
        return;
    // Whatever was gathered when the box can be answered, in one box.
    AskWhenAnswerable(&kNotCopiedTold, [] {
        if (g_notCopied.empty())
            return;
        const std::string text = ExamplesNotCopiedText(g_notCopiedFolder, g_notCopied);
        g_notCopied.clear();
        AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    });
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

bool CopyExamples(const std::string& from, const std::string& to, std::vector<CExampleNotCopied>* failed)
{
    namespace fs = std::filesystem;
    bool copiedAll = true;
    const auto fail = [&](const std::string& name, int error) {
        copiedAll = false;
        if (failed)
            failed->push_back({name, SystemErrorText(error)});
    };
    std::error_code error;
    // Made even when there is nothing to copy: the student's folder.
    fs::create_directories(to, error);
    // A folder of examples that cannot be read counts as one example.
    fs::recursive_directory_iterator it(from, error), end;
    if (error) {
        fail(from, error.value());
        return false;
    }
    for (; it != end; it.increment(error)) {
        if (error) {
            fail(from, error.value());
            return false;
        }
        if (!it->is_regular_file(error))
            continue;
        const fs::path name = fs::relative(it->path(), from, error);
        if (error || name.empty()) {
            fail(it->path().filename().string(), error ? error.value() : ENOENT);
            continue;
        }
        const fs::path target = fs::path(to) / name;
        fs::create_directories(target.parent_path(), error);
        if (error) {
            fail(name.string(), error.value());
            continue;
        }
        // Whatever stands there is the student's: a copy is put in place
        // whole or not at all, so even a shorter file was made so by hand.
        const fs::file_status status = fs::symlink_status(target, error);
        if (fs::exists(status))
            continue;
        if (error && error != std::errc::no_such_file_or_directory) {
            fail(name.string(), error.value());
            continue;
        }
        const std::string reason = CopyWhole(it->path().string(), target.string());
        if (!reason.empty()) {
            copiedAll = false;
            if (failed)
                failed->push_back({name.string(), reason});
        }
    }
    return copiedAll;
}
