// Saving the results for the post-processor and starting it (Quarnoview, or
// Morv when the settings say so).
#include "QuarnoDoc.h"

#include "AppSettings.h"
#include "CalcFlow.h"
#include "FemProblem.h"
#include "FileDialogs.h"
#include "FileNames.h"
#include "Launcher.h"
#include "ModalRun.h"
#include "QuarnoShell.h"
#include "Registry.h"
#include "ResultsPath.h"
#include "SendMail.h"
#include "ShellStrings.h"
#include "UserPrompt.h"

#include <wx/filedlg.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <sys/stat.h>

#include <vector>

namespace {

// What a results name gains when it would otherwise be the problem file
// itself (a problem "viga.dat" gets the mesh file "viga_malla.dat").
const char* const kMeshSuffix = "_malla";

std::string WithoutExtension(const std::string& path)
{
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path;
    return path.substr(0, dot);
}

}  // namespace

CNumString CQuarnoDoc::DefaultResultsName() const
{
    const std::string path = GetPath();
    const std::string extension = ShellText(STR_RESULTS_EXTENSION);
    std::string name = WithoutExtension(path) + extension;
    // Neither file of the pair may replace the problem being shown.
    if (IsSameFile(name, path) || IsSameFile(ResultsFilePath(name), path))
        name = WithoutExtension(path) + kMeshSuffix + extension;
    return CNumString(name);
}

bool CQuarnoDoc::ConfirmSolved()
{
    if (!pFlow)
        return false;
    if (pFlow->AllBoundaryDone())
        return true;
    if (AppMessageBox(ShellText(STR_ASK_SOLVE), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    const long long start = wxGetLocalTimeMillis().GetValue();
    pFlow->CompleteUpToSolve();
    HoldWaitCursor(start);
    // The band profile now shows the solved matrix.
    UpdateOtherViews();
    return true;
}

bool CQuarnoDoc::WriteResultFiles(const std::string& path)
{
    if (!pProblem)
        return false;
    if (IsSameFile(path, GetPath()) || IsSameFile(ResultsFilePath(path), GetPath())) {
        AppMessageBox(ShellText(STR_RESULTS_IS_PROBLEM) + GetPath(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    wxBusyCursor busy;
    // The problem tells the student itself why a file could not be written.
    return pProblem->WriteResults(path, 2) != 0;
}

void CQuarnoDoc::OnUpdateResultsCommand(wxUpdateUIEvent& event)
{
    // Only a problem that was read and solved has results to save.
    event.Enable(pProblem != nullptr && pFlow != nullptr);
}

void CQuarnoDoc::OnSendMail(wxCommandEvent&)
{
    Modify(false);
    SendMail(GetPath());
}

void CQuarnoDoc::OnUpdateSendMail(wxUpdateUIEvent& event)
{
    event.Enable(CanSendMail(GetPath()));
}

void CQuarnoDoc::OnSaveResultsAs(wxCommandEvent&)
{
    if (!pProblem || !pFlow || !ConfirmSolved())
        return;
    std::string path;
    if (!ChooseResultsPath(path) || !ConfirmResultsReplace(path))
        return;
    if (WriteResultFiles(path))
        RunPostprocessor(path, true);
}

bool CQuarnoDoc::ConfirmResultsReplace(const std::string& path)
{
    // Both files of the pair: a results file of the student's beside a
    // name that is free is replaced all the same. An entry of any kind
    // counts (a link that leads nowhere is written through).
    std::vector<std::string> existing;
    for (const std::string& file : {path, ResultsFilePath(path)}) {
        struct stat st {};
        if (::lstat(file.c_str(), &st) == 0)
            existing.push_back(file);
    }
    if (existing.empty())
        return true;
    // Named as the student knows them, whatever bytes the names hold.
    std::string text = ShellText(existing.size() == 1 ? STR_ASK_REPLACE_FILE : STR_ASK_REPLACE_FILES);
    size_t mark = 0;
    for (const std::string& file : existing) {
        // A name that holds "%s" itself stays as it is.
        mark = text.find("%s", mark);
        if (mark == std::string::npos)
            break;
        const std::string name = DisplayFileNameUtf8(file);
        text.replace(mark, 2, name);
        mark += name.size();
    }
    // Return alone replaces nothing.
    return AppMessageBox(text, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void CQuarnoDoc::OnPostprocess(wxCommandEvent&)
{
    if (!pProblem || !pFlow || !ConfirmSolved())
        return;
    const std::string path = DefaultResultsName().GetText();
    if (WriteResultFiles(path))
        RunPostprocessor(path, false);
}

bool CQuarnoDoc::ChooseResultsPath(std::string& path)
{
    if (resultsChooser) {
        if (!resultsChooser(path))
            return false;
    } else {
        std::string folder, name;
        SplitFolder(DefaultResultsName().GetText(), folder, name);
        // No question of the chooser's: it would look at the name given
        // back alone, the pair's ".res" and an extension added below left
        // out (ConfirmResultsReplace asks about all of them).
        wxFileDialog dialog(GetShell().DialogParent(), wxString::FromUTF8("Guardar como"), wxString(), wxString(),
                            wxString::FromUTF8(ShellText(STR_SAVE_FILTER)), wxFD_SAVE);
        SetFileDialogStart(dialog, folder, name);
        if (!RunFileDialog(dialog, path))
            return false;
    }
    // The default extension "dat" when the name has none.
    if (WithoutExtension(path) == path)
        path += ShellText(STR_RESULTS_EXTENSION);
    return true;
}

void CQuarnoDoc::RunPostprocessor(const std::string& path, bool ask)
{
    CAppSettings* settings = GetAppSettings();
    if (!settings)
        return;
    std::string folder, name;
    SplitFolder(path, folder, name);
    if (settings->bUsesMORVPost) {
        const auto argv = MorvArguments(settings->strMorvPath, settings->strMorvCmdLinePost, name);
        if (ProgramError(settings->strMorvPath) != 0 || StartProgram(argv, folder) <= 0)
            AppMessageBox(ShellText(STR_MORV_POST_FAILED), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (ask && AppMessageBox(ShellText(STR_ASK_POSTPROCESS) + path, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (settings->strPostProceso.empty())
        settings->strPostProceso = DefaultPostprocessorPath();
    auto start = [&]() {
        const int err = ProgramError(settings->strPostProceso);
        if (err != 0)
            return err;
        // By its absolute name: a name that begins with "-" is no switch.
        return StartProgram({settings->strPostProceso, AbsolutePath(path)}, folder) > 0 ? 0 : ENOEXEC;
    };
    const int err = start();
    if (err == 0)
        return;
    if (IsMissingProgram(err)) {
        if (AppMessageBox(ShellText(STR_ASK_BROWSE_POST), MB_YESNO | MB_ICONQUESTION) == IDYES) {
            std::string chosen = settings->strPostProceso;
            if (ChooseProgram(chosen)) {
                settings->strPostProceso = chosen;
                if (start() == 0)
                    return;
            }
        }
        AppMessageBox(ShellText(STR_CANNOT_RUN_POST), MB_OK | MB_ICONEXCLAMATION);
    } else {
        char text[256];
        std::snprintf(text, sizeof text, ShellText(STR_CANNOT_RUN_NAMED).c_str(),
                      ShellText(STR_POSTPROCESSOR_NAME).c_str());
        AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    }
    // The next attempt starts again from the program beside the solver.
    settings->strPostProceso.clear();
}
