/*
 * Fills the two shared tables of callbacks, frame_link() and viewer_hooks(), through which code
 * that knows no windows reaches the frame, its button bar, panels and dialogs. The callbacks run
 * long after the installation and hold the frame's address, so the frame must outlive their use.
 * File choice goes through ChooseFile, which takes its results filter from the string table and
 * turns it into the toolkit's form.
 */
#include "AppLinks.h"
#include "ViewerStringIds.h"

#include "FileDialogs.h"
#include "FileNames.h"

#include "ButtonBar.h"
#include "FrameHooks.h"
#include "FrameLink.h"
#include "MainFrame.h"
#include "QuarnoviewApp.h"
#include "QuarnoviewDoc.h"
#include "QuarnoviewView.h"
#include "ViewerUtil.h"
#include "drawlib_wx.h"

#include <wx/filedlg.h>

namespace {

// Every '\n' of the string-table filter separates its parts.
wxString FilterFromTable(const std::string& text)
{
    std::string filter;
    std::string::size_type start = 0;
    std::vector<std::string> parts;
    // A final '\n' adds no empty part, since start then equals the size and the loop ends:
    // "A\n*.*\n" gives "A" and "*.*", joined below as "A|*".
    while (start < text.size()) {
        const std::string::size_type end = text.find('\n', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            filter += "|";
        // On GTK the pattern "*.*" would leave out names without a dot; "*" takes them all.
        filter += parts[i] == "*.*" ? "*" : parts[i];
    }
    return wxString::FromUTF8(filter);
}

bool ChooseFile(const std::string& extension, std::string& path)
{
    CMainFrame* frame = GetViewFrame();
    // The second character decides, the first being the dot: ".RES" and ".res" get the results
    // filter, ".dat" gets "*". The size test comes first so that a shorter text is not indexed.
    const bool results = extension.size() > 1 && (extension[1] == 'R' || extension[1] == 'r');
    wxFileDialog dialog(frame, wxString::FromUTF8(get_string(STR_ADD_RESULTS)), wxString(), wxString(),
                        results ? FilterFromTable(get_string(STR_RESULTS_FILTER)) : wxString("*"),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return RunFileDialog(dialog, path);
}

}  // namespace

void InstallAppLinks(CMainFrame& frame)
{
    CMainFrame* f = &frame;
    FrameLink& link = frame_link();
    link.show_bar_button = [f](int index, const std::string& text) { f->GetButtonBar()->ShowButton(index, text); };
    link.hide_bar_button = [f](int index) { f->GetButtonBar()->HideButton(index); };
    link.ask_value = [f](const std::string& prompt, std::string& answer) {
        f->SetPrompt(prompt);
        const int ok = f->AskValue();
        // Written after a cancel too: AskValue clears the frame's answer first, so the caller's
        // text becomes empty and only the return value tells a cancel from an empty entry.
        answer = f->GetAnswer();
        return ok != 0;
    };
    link.release_left = [] { mswin_leftup(); };
    link.app_close = [] { app_close(); };
    link.app_about = [] { app_about(); };
    link.send_open_command = [] { send_open_command(); };
    link.open_start_document = [f] {
        CQuarnoviewApp* app = GetViewApp();
        if (!app || app->szDocFile.empty() || !f->GetDocument())
            return;
        if (!f->GetDocument()->OnOpenDocument(app->szDocFile))
            return;
        // Only a document that opened enters the history, and the view is initialised last, when
        // there is a model to show.
        app->AddToHistory(app->szDocFile);
        f->GetView()->OnInitialUpdate();
    };
    link.begin_wait = [] { mswin_beginwait(); };
    link.end_wait = [] { mswin_endwait(); };
    link.show_info = [f](const std::vector<std::string>* lines) { InfoPanelShow(*f, lines); };
    link.refill_info = [f](const std::vector<std::string>& lines) { InfoPanelRefill(*f, lines); };

    ViewerHooks& hooks = viewer_hooks();
    hooks.status = [](const std::string& text) { set_status_text(text); };
    hooks.message = [](const std::string& text) { set_status_text(text); };
    hooks.choose_file = ChooseFile;
    hooks.values_texts = [f](int result, const std::string& result_name, const std::string& component_name,
                             float min, float max, int flag) {
        ValuesPanelTexts(*f, result, result_name, component_name, min, max, flag);
    };
    hooks.values_legend = [f](const Legend& legend) { ValuesPanelLegend(*f, legend); };
    hooks.panels = [f](int result_shown) { PanelsAfterRedraw(*f, result_shown); };
    hooks.materials_panel = [f](const std::vector<int>& materials) { MaterialsPanelFill(*f, materials); };
}
