/*
 * Starts external programs, builds their argument lists and asks the user to find a program that
 * is missing. LaunchProgram checks the file, tries to start it and, if allowed, lets the user
 * choose another and tries once more. Starting and choosing go through two replaceable function
 * objects shared by the process; while one is unset, the real process call or file dialog is used.
 */
#include "Launcher.h"

#include "FileDialogs.h"
#include "FileNames.h"
#include "MainFrm.h"
#include "ModalRun.h"
#include "Process.h"
#include "QuarnoApp.h"
#include "ShellStrings.h"
#include "UserPrompt.h"

#include <wx/filedlg.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

ProcessStarter g_starter;
ProgramChooser g_chooser;

// The stored string must take a single text argument. The buffer holds the format, the text and 64
// spare bytes, and snprintf cuts off anything longer.
std::string Formatted(unsigned id, const std::string& text)
{
    const std::string format = ShellText(id);
    std::vector<char> buffer(format.size() + text.size() + 64);
    std::snprintf(buffer.data(), buffer.size(), format.c_str(), text.c_str());
    return buffer.data();
}

void WarnSystemError(int err)
{
    const std::string format = ShellText(STR_CANNOT_RUN_SYSTEM);
    const std::string reason = SystemErrorText(err);
    std::vector<char> buffer(format.size() + reason.size() + 64);
    // The stored string must take the number first and the reason second; the spare bytes leave
    // room for the digits.
    std::snprintf(buffer.data(), buffer.size(), format.c_str(), err, reason.c_str());
    AppMessageBox(buffer.data(), MB_OK | MB_ICONEXCLAMATION);
}

// Starts exePath when it is runnable; the error code otherwise (0: started).
int TryStart(const std::string& exePath)
{
    const int err = ProgramError(exePath);
    if (err != 0)
        return err;
    // The path goes as one argument, so spaces in it do no harm. A start that gives no positive
    // result has no error code of its own and is reported as ENOEXEC.
    return StartProgram({exePath}) > 0 ? 0 : ENOEXEC;
}

}  // namespace

// Splits at spaces and tabs outside double quotes and drops the quotes: -a "b c" gives -a and b c,
// and x"y z" gives xy z. A backslash is an ordinary character, and an unclosed quote runs to the
// end of the text.
std::vector<std::string> SplitArguments(const std::string& text)
{
    std::vector<std::string> args;
    std::string current;
    bool inArg = false, quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            // A quote alone begins an argument, so "" yields an empty one instead of vanishing.
            inArg = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inArg)
                args.push_back(current);
            current.clear();
            inArg = false;
        } else {
            current += c;
            inArg = true;
        }
    }
    if (inArg)
        args.push_back(current);
    return args;
}

std::vector<std::string> MorvArguments(const std::string& morvPath, const std::string& cmdLine,
                                       const std::string& fileName)
{
    std::vector<std::string> argv{morvPath};
    const std::string token = ShellText(STR_FILENAME_TOKEN);
    // The split comes before the replacement, so a file name with spaces stays within one
    // argument.
    for (std::string arg : SplitArguments(cmdLine)) {
        // The search resumes behind the inserted name; a name that itself contains the token would
        // otherwise be replaced without end. An empty token would match everywhere and is skipped.
        for (size_t at = arg.find(token); !token.empty() && at != std::string::npos;
             at = arg.find(token, at + fileName.size()))
            arg.replace(at, token.size(), fileName);
        argv.push_back(arg);
    }
    return argv;
}

// /a/b gives /a and b, /b gives / and b, and b alone gives an empty folder. folder is written
// before the name is read, so it must not be the same string as path.
void SplitFolder(const std::string& path, std::string& folder, std::string& name)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        folder.clear();
        name = path;
        return;
    }
    folder = slash == 0 ? "/" : path.substr(0, slash);
    name = path.substr(slash + 1);
}

void SetProcessStarter(ProcessStarter starter)
{
    g_starter = std::move(starter);
}

long StartProgram(const std::vector<std::string>& argv, const std::string& cwd)
{
    if (g_starter)
        return g_starter(argv, cwd);
    return StartProcess(argv, cwd);
}

void SetProgramChooser(ProgramChooser chooser)
{
    g_chooser = std::move(chooser);
}

// path serves both ways: its folder and name set where the dialog starts, and the choice is
// returned in it.
bool ChooseProgram(std::string& path)
{
    if (g_chooser)
        return g_chooser(path);
    CQuarnoApp* app = GetQuarnoApp();
    std::string folder, name;
    SplitFolder(path, folder, name);
    wxFileDialog dialog(app ? app->GetMainFrame() : nullptr, wxString::FromUTF8("Abrir"), wxString(), wxString(),
                        wxString::FromUTF8(ShellText(STR_PROGRAM_FILTER)), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    SetFileDialogStart(dialog, folder, name);
    return RunFileDialog(dialog, path);
}

int ProgramError(const std::string& path)
{
    if (path.empty())
        return ENOENT;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return errno;
    // Directories usually carry the execute permission too, so access alone would let them
    // through.
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (::access(path.c_str(), X_OK) != 0)
        return errno;
    return 0;
}

// The errors for which choosing another file makes sense. EACCES is not among them: the file is
// there but may not be run.
bool IsMissingProgram(int err)
{
    return err == ENOENT || err == ENOTDIR || err == ENAMETOOLONG || err == EISDIR;
}

// exePath is changed to the program the user chose, so the caller can keep it for next time.
bool LaunchProgram(std::string& exePath, const std::string& name, bool allowBrowse)
{
    const int err = TryStart(exePath);
    if (err == 0)
        return true;
    if (!allowBrowse || !IsMissingProgram(err)) {
        WarnSystemError(err);
        return false;
    }
    // The chooser opens only after a Yes; a No and a cancelled dialog end in the same message.
    if (AppMessageBox(Formatted(STR_ASK_BROWSE_PROGRAM, name), MB_YESNO | MB_ICONQUESTION) != IDYES ||
        !ChooseProgram(exePath)) {
        AppMessageBox(Formatted(STR_CANNOT_RUN_NAMED, name), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // The second failure is reported with its system error and does not lead to another search, so
    // the user is asked at most once per call.
    const int again = TryStart(exePath);
    if (again == 0)
        return true;
    WarnSystemError(again);
    return false;
}
