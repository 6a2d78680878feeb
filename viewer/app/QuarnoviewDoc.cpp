#include "QuarnoviewDoc.h"
#include "ViewerStringIds.h"

#include "InputFile.h"
#include "MenuTables.h"
#include "MeshReader.h"
#include "Modelo.h"
#include "QuarnoviewApp.h"
#include "Registry.h"
#include "ResultsPath.h"
#include "ResultsReader.h"
#include "UserPrompt.h"
#include "ViewerUtil.h"

#include <wx/intl.h>

namespace {

// The file did not open, for the reason given.
bool RefuseFile(const std::string& path, const std::string& reason)
{
    AppMessageBox(std::string(_("Sorry, could not open this file.").utf8_str()) + "\n" + path + "\n" + reason,
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}

}  // namespace

bool CQuarnoviewDoc::OnOpenDocument(const std::string& path)
{
    CQuarnoviewApp* app = GetViewApp();
    // A folder, a device or a pipe is refused unopened, as a missing file
    // and one the user may not read.
    const std::string refusal = InputFileOpenRefusal(path);
    if (!refusal.empty())
        return RefuseFile(path, refusal);
    // Before the drawing application runs, it opens the file itself once
    // its menus exist.
    if (!app || !app->bStarted) {
        if (app)
            app->szDocFile = path;
        strPathName = path;
        return true;
    }
    // A file that cannot be read leaves the model shown before, and so
    // this document, as they were.
    std::string reason;
    if (!open_model(path, &reason))
        return reason.empty() ? false : RefuseFile(path, reason);
    app->szDocFile = path;
    strPathName = path;
    strResultsPath = ResultsFilePath(path);
    load_results(strResultsPath);
    bResultsFile = FileExists(strResultsPath) ? 1 : 0;
    // The information window, while shown, follows the model: it named the
    // one shown before.
    refresh_model_info();
    return true;
}

bool CQuarnoviewDoc::SaveModified()
{
    if (strPathName.empty())
        return true;
    return AppMessageBox(get_string(STR_ASK_QUIT), MB_YESNO | MB_ICONQUESTION) == IDYES;
}
