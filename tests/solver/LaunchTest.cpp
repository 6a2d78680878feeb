// Saving the results and starting the other programs: the files written, the
// argument vectors and working folders, the browse-and-retry path when a
// program is missing; and the configuration sheet's apply and cancel.
#include "ShellFixture.h"

#include "CalcFlow.h"
#include "ConfigSheet.h"
#include "FakeMailClient.h"
#include "FemProblem.h"
#include "FileDialogs.h"
#include "Launcher.h"
#include "MainFrm.h"
#include "ModalRun.h"
#include "RecentFiles.h"
#include "ScriptedPrompt.h"
#include "ShellStrings.h"
#include "TextFile.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <wx/filehistory.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

struct Started {
    std::vector<std::string> argv;
    std::string cwd;
};

// The GTK calls the folder-chooser test needs, from the library the toolkit
// has loaded; file names in them are the file system's bytes.
struct CGtk {
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    template <class F> static F At(const char* name) { return reinterpret_cast<F>(::dlsym(RTLD_DEFAULT, name)); }
    int (*setCurrentFolder)(void*, const char*) = At<int (*)(void*, const char*)>("gtk_file_chooser_set_current_folder");
    char* (*currentFolder)(void*) = At<char* (*)(void*)>("gtk_file_chooser_get_current_folder");
    List* (*toplevels)() = At<List* (*)()>("gtk_window_list_toplevels");
    int (*visible)(void*) = At<int (*)(void*)>("gtk_widget_get_visible");
    void (*freeList)(List*) = At<void (*)(List*)>("g_list_free");
    void (*free)(void*) = At<void (*)(void*)>("g_free");

    // The folder a chooser shows (empty when none). It takes a folder while
    // the dialog's events run, a while after it is asked to: it looks at
    // the folder first.
    std::string CurrentFolder(void* chooser) const
    {
        std::string now;
        if (char* folder = currentFolder(chooser)) {
            now = folder;
            free(folder);
        }
        return now;
    }

    // Windows on screen that are none of the program's: the toolkit's own boxes.
    int ToolkitBoxesShown() const
    {
        int boxes = 0;
        List* all = toplevels();
        for (List* w = all; w; w = w->next) {
            bool ours = false;
            for (wxWindow* top : wxTopLevelWindows)
                ours = ours || top->GetHandle() == w->data;
            boxes += !ours && visible(w->data);
        }
        freeList(all);
        return boxes;
    }
};

}  // namespace

class Launch : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        SetProcessStarter([this](const std::vector<std::string>& argv, const std::string& cwd) {
            started.push_back({argv, cwd});
            return 4242L;
        });
    }
    void TearDown() override
    {
        SetProcessStarter({});
        SetProgramChooser({});
        ShellTest::TearDown();
    }

    // An executable file at path.
    std::string Program(const std::string& path)
    {
        WriteFile(path, "#!/bin/sh\n");
        ::chmod(path.c_str(), 0755);
        return path;
    }

    CQuarnoDoc* Open(const std::string& path)
    {
        EXPECT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
        app->EnsureSettings().nMode = MODE_EXERCISE;
        CQuarnoDoc* doc = app->OpenDocumentFile(path);
        EXPECT_NE(doc, nullptr);
        if (doc)
            doc->nConfirmWaitMs = 0;
        return doc;
    }

    std::vector<Started> started;
};

TEST_F(Launch, SettingsSplitAtBlanksAndTheFileNameStaysWhole)
{
    EXPECT_EQ(SplitArguments("-e post  files \"read it\""),
              (std::vector<std::string>{"-e", "post", "files", "read it"}));
    EXPECT_EQ(MorvArguments("/opt/m o/morv", "-e post files read $FILENAME$", "viga 1; rm x.dat"),
              (std::vector<std::string>{"/opt/m o/morv", "-e", "post", "files", "read", "viga 1; rm x.dat"}));
    std::string folder, name;
    SplitFolder("/datos con espacios/viga \"2\".dat", folder, name);
    EXPECT_EQ(folder, "/datos con espacios");
    EXPECT_EQ(name, "viga \"2\".dat");
}

TEST_F(Launch, PostprocessWritesThePairAndStartsTheViewerInTheResultsFolder)
{
    const std::string folder = root + "/mis datos";
    const std::string viewer = Program(root + "/bin dir/quarnoview");
    WriteFile(folder + "/viga 1.gen", StripProblem(true));
    CQuarnoDoc* doc = Open(folder + "/viga 1.gen");
    ASSERT_NE(doc, nullptr);
    app->EnsureSettings().strPostProceso = viewer;
    prompt.Answer(IDYES);  // STR_ASK_SOLVE: solve now
    wxCommandEvent event(wxEVT_MENU, ID_POSTPROCESS);
    doc->OnPostprocess(event);
    EXPECT_TRUE(std::filesystem::exists(folder + "/viga 1.dat"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/viga 1.res"));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].argv, (std::vector<std::string>{viewer, folder + "/viga 1.dat"}));
    EXPECT_EQ(started[0].cwd, folder);
    EXPECT_EQ(doc->pFlow->bSolved, 1);
}

// A problem named on a Latin-1 system, in a folder named so too: the real
// process start hands the viewer the results by their bytes, in their folder.
TEST_F(Launch, TheViewerGetsTheBytesOfALatin1Name)
{
    SetProcessStarter({});
    const std::string folder = root + "/dise\xf1o";
    const std::string viewer = WriteRecordingProgram(root + "/bin", "quarnoview");
    WriteFile(folder + "/vi\xf1" "a.gen", StripProblem(true));
    CQuarnoDoc* doc = Open(folder + "/vi\xf1" "a.gen");
    ASSERT_NE(doc, nullptr);
    app->EnsureSettings().strPostProceso = viewer;
    prompt.Answer(IDYES);  // STR_ASK_SOLVE: solve now
    wxCommandEvent event(wxEVT_MENU, ID_POSTPROCESS);
    doc->OnPostprocess(event);
    EXPECT_TRUE(std::filesystem::exists(folder + "/vi\xf1" "a.res"));
    EXPECT_EQ(RecordedArguments(root + "/bin"), (std::vector<std::string>{folder + "/vi\xf1" "a.dat"}));
    EXPECT_EQ(RecordedFolder(root + "/bin"), folder);
}

// "Guardar como" for a problem in a folder named on a Latin-1 system: the
// dialog starts in that folder, and the results take the name chosen there
// by the folder's bytes (the offered name, kept, by its own bytes); a
// dialog that gives no name is refused in words, and nothing named ".dat"
// is written anywhere.
TEST_F(Launch, ResultsSavedFromALatin1FolderTakeTheNameChosen)
{
    const std::string folder = root + "/dise\xf1o";
    WriteFile(folder + "/vi\xf1" "a.gen", StripProblem(true));
    ASSERT_EQ(chdir(folder.c_str()), 0);
    CQuarnoDoc* doc = Open(folder + "/vi\xf1" "a.gen");
    ASSERT_NE(doc, nullptr);
    app->EnsureSettings().strPostProceso = Program(root + "/quarnoview");
    struct Case {
        const char* typed;  // null: the offered name kept
        std::string written;  // empty: refused
    };
    const CGtk gtk;
    ASSERT_TRUE(gtk.currentFolder);
    for (const Case& c : {Case{"res1.dat", folder + "/res1.dat"}, Case{nullptr, folder + "/vi\xf1" "a.dat"},
                          Case{"", ""}}) {
        SCOPED_TRACE(c.typed ? c.typed : "offered name");
        SetModalResponder([&](wxDialog& dialog) {
            auto* files = dynamic_cast<wxFileDialog*>(&dialog);
            if (!files)
                return int(wxID_CANCEL);
            WaitUntil([&] { return gtk.CurrentFolder(files->GetHandle()) == folder; });
            if (c.typed)
                files->SetFilename(c.typed);
            wxYield();
            return int(wxID_OK);
        });
        prompt.SetFallback(IDNO);
        const size_t before = ShownTexts().size();
        wxCommandEvent save(wxEVT_MENU, wxID_SAVEAS);
        prompt.Answer(IDYES);  // solve now
        doc->OnSaveResultsAs(save);
        SetModalResponder({});
        const std::vector<std::string> shown = ShownTexts();
        ASSERT_GT(shown.size(), before);
        if (c.written.empty()) {
            EXPECT_EQ(shown.back(), FileDialogRefusal());
        } else {
            EXPECT_EQ(shown.back(), ShellText(STR_ASK_POSTPROCESS) + c.written);
            EXPECT_TRUE(std::filesystem::exists(c.written));
            EXPECT_TRUE(std::filesystem::exists(c.written.substr(0, c.written.size() - 4) + ".res"));
        }
        for (const std::string& place : {folder, root})
            for (const char* name : {"/.dat", "/.res", "/.dat.res", "/vi\xc3\xb1" "a.dat"})
                EXPECT_FALSE(std::filesystem::exists(place + name)) << place + name;
    }
}

// A problem whose name begins with "-", named after "--": it is opened, and
// the viewer is given its results by their absolute name, which no program
// takes for a switch.
TEST_F(Launch, ANameThatBeginsWithAMinusIsAFileAfterTheSwitchesEnd)
{
    const std::string folder = root + "/clase";
    const std::string viewer = Program(root + "/quarnoview");
    WriteFile(folder + "/-viga.gen", StripProblem(true));
    ASSERT_EQ(chdir(folder.c_str()), 0);
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash", "--", "-viga.gen"})));
    CQuarnoDoc* doc = app->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->IsRead());
    EXPECT_EQ(doc->GetPath(), folder + "/-viga.gen");
    doc->nConfirmWaitMs = 0;
    app->EnsureSettings().nMode = MODE_EXERCISE;
    app->EnsureSettings().strPostProceso = viewer;
    prompt.Answer(IDYES);  // solve now
    wxCommandEvent event(wxEVT_MENU, ID_POSTPROCESS);
    doc->OnPostprocess(event);
    EXPECT_TRUE(std::filesystem::exists(folder + "/-viga.dat"));
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(started[0].argv.size(), 2u);
    EXPECT_EQ(started[0].argv[1], folder + "/-viga.dat");
    EXPECT_EQ(ParseProgramCommandLine(started[0].argv).strFile, folder + "/-viga.dat");
}

TEST_F(Launch, AProblemNamedRelativelyStaysItselfWhenTheWorkingFolderChanges)
{
    // Two folders, each with a "viga.gen"; the second one written later.
    const std::string first = root + "/clase 1", second = root + "/clase 2";
    WriteFile(first + "/viga.gen", StripProblem(true));
    WriteFile(second + "/viga.gen", StripProblem(true, "PLANE_STRAIN"));
    ASSERT_TRUE(StampLater(second + "/viga.gen", first + "/viga.gen"));
    ASSERT_EQ(chdir(first.c_str()), 0);
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash", "viga.gen"})));
    CQuarnoDoc* doc = app->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->IsRead());
    doc->nConfirmWaitMs = 0;
    EXPECT_EQ(doc->GetPath(), first + "/viga.gen");
    EXPECT_EQ(app->GetFileHistory()->GetHistoryFile(0), wxString::FromUTF8(first + "/viga.gen"));

    // The session moves to the other folder: its file of the same name is
    // not taken for a change of this one.
    app->EnsureSettings().nMode = MODE_EXERCISE;
    app->EnsureSettings().strPathExamples = second;
    app->RestoreWorkingDirectory();
    prompt.shown.clear();
    app->CheckDocumentFiles();
    EXPECT_TRUE(ShownTexts().empty());

    // The results go beside the problem, and the viewer starts there.
    app->EnsureSettings().strPostProceso = Program(root + "/quarnoview");
    prompt.Answer(IDYES);  // STR_ASK_SOLVE: solve now
    wxCommandEvent post(wxEVT_MENU, ID_POSTPROCESS);
    doc->OnPostprocess(post);
    EXPECT_TRUE(std::filesystem::exists(first + "/viga.dat"));
    EXPECT_FALSE(std::filesystem::exists(second + "/viga.dat"));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].cwd, first);

    // After the problem is closed, the recent list opens the same file.
    doc->CloseProblem();
    wxCommandEvent recent(wxEVT_MENU, wxID_FILE1);
    app->GetDocManager()->ProcessEvent(recent);
    EXPECT_EQ(doc->GetPath(), first + "/viga.gen");
    EXPECT_EQ(doc->pProblem->nProblemType, 1);  // plane stress, as the first file
}

TEST_F(Launch, AProblemNamedDatIsNeverOverwrittenByItsResults)
{
    const std::string path = Problem("x.dat", StripProblem(true));
    CQuarnoDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    const std::string before = ReadFile(path);
    EXPECT_EQ(doc->DefaultResultsName().GetText(), root + "/problems/x_malla.dat");
    app->EnsureSettings().strPostProceso = Program(root + "/quarnoview");
    prompt.SetFallback(IDYES);
    wxCommandEvent event(wxEVT_MENU, ID_POSTPROCESS);
    doc->OnPostprocess(event);
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_TRUE(std::filesystem::exists(root + "/problems/x_malla.res"));
    // Saving under the problem's own name is refused, and says why.
    doc->resultsChooser = [&](std::string& chosen) {
        chosen = path;
        return true;
    };
    started.clear();
    wxCommandEvent save(wxEVT_MENU, wxID_SAVEAS);
    doc->OnSaveResultsAs(save);
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(ShownTexts().back(), ShellText(STR_RESULTS_IS_PROBLEM) + path);
}

// The problem opened through a link to its folder: its file under its real
// name, under a hard link, and as the companion (".res") of the chosen name
// are all refused, and nothing is written.
TEST_F(Launch, ResultsNeverReplaceTheProblemUnderAnotherOfItsNames)
{
    const std::string real = root + "/real/viga.dat";
    WriteFile(real, StripProblem(true));
    std::filesystem::create_directory_symlink(root + "/real", root + "/lnk");
    std::filesystem::create_directories(root + "/otra");
    std::filesystem::create_hard_link(real, root + "/otra/copia.dat");
    std::filesystem::create_hard_link(real, root + "/otra/par.res");
    CQuarnoDoc* doc = Open(root + "/lnk/viga.dat");
    ASSERT_NE(doc, nullptr);
    const std::string before = ReadFile(real);
    app->EnsureSettings().strPostProceso = Program(root + "/quarnoview");
    prompt.SetFallback(IDYES);
    for (const std::string& name : {real, root + "/otra/copia.dat", root + "/otra/par.dat"}) {
        doc->resultsChooser = [&](std::string& chosen) {
            chosen = name;
            return true;
        };
        prompt.shown.clear();
        wxCommandEvent save(wxEVT_MENU, wxID_SAVEAS);
        doc->OnSaveResultsAs(save);
        EXPECT_EQ(ReadFile(real), before) << name;
        EXPECT_TRUE(started.empty()) << name;
        ASSERT_FALSE(prompt.shown.empty()) << name;
        EXPECT_EQ(ShownTexts().back(), ShellText(STR_RESULTS_IS_PROBLEM) + root + "/lnk/viga.dat") << name;
        EXPECT_TRUE(doc->IsRead()) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(root + "/otra/par.dat"));
}

TEST_F(Launch, SaveAsWritesTheChosenPairAndAsksBeforeTheViewer)
{
    CQuarnoDoc* doc = Open(Problem("viga.gen", StripProblem(true)));
    ASSERT_NE(doc, nullptr);
    doc->pFlow->CompleteUpToSolve();
    app->EnsureSettings().strPostProceso = Program(root + "/quarnoview");
    const std::string chosen = root + "/otra carpeta/viga2.dat";
    std::filesystem::create_directories(root + "/otra carpeta");
    doc->resultsChooser = [&](std::string& path) {
        path = chosen;
        return true;
    };
    prompt.Answer(IDNO);
    wxCommandEvent save(wxEVT_MENU, wxID_SAVEAS);
    doc->OnSaveResultsAs(save);
    EXPECT_TRUE(std::filesystem::exists(chosen));
    EXPECT_TRUE(std::filesystem::exists(root + "/otra carpeta/viga2.res"));
    EXPECT_EQ(ShownTexts().back(), ShellText(STR_ASK_POSTPROCESS) + chosen);
    EXPECT_TRUE(started.empty());
    // The title and the recent files are the problem's, not the results'.
    EXPECT_EQ(doc->GetPath(), root + "/problems/viga.gen");
    EXPECT_EQ(app->GetFileHistory()->GetHistoryFile(0), wxString::FromUTF8(root + "/problems/viga.gen"));
}

// "Guardar como" asks before it replaces either file of the pair, in one
// question that names each file there: a results file of the student's
// beside a free name too, and the file that a name typed without its
// extension comes to. "No" (the default) writes nothing and starts nothing.
TEST_F(Launch, SaveAsAsksAboutEveryFileOfThePairThatItReplaces)
{
    CQuarnoDoc* doc = Open(Problem("viga.gen", StripProblem(true)));
    ASSERT_NE(doc, nullptr);
    doc->pFlow->CompleteUpToSolve();
    app->EnsureSettings().strPostProceso = Program(root + "/quarnoview");
    const std::string folder = root + "/resultados";
    std::filesystem::create_directories(folder);
    const std::string mine = "del alumno\n";
    const auto one = [](const std::string& file) {
        std::string text = ShellText(STR_ASK_REPLACE_FILE);
        return text.replace(text.find("%s"), 2, file);
    };
    const auto both = [](const std::string& first, const std::string& second) {
        std::string text = ShellText(STR_ASK_REPLACE_FILES);
        text.replace(text.find("%s"), 2, first);
        return text.replace(text.find("%s"), 2, second);
    };
    const struct {
        const char* what;
        std::string typed;               // the name the chooser gives back
        std::vector<std::string> there;  // files of the student's
        std::string question;
    } cases[] = {
        {"only the results file", folder + "/a.dat", {folder + "/a.res"}, one(folder + "/a.res")},
        {"only the mesh file", folder + "/b.dat", {folder + "/b.dat"}, one(folder + "/b.dat")},
        {"both", folder + "/c.dat", {folder + "/c.dat", folder + "/c.res"},
         both(folder + "/c.dat", folder + "/c.res")},
        {"a name typed without its extension", folder + "/d", {folder + "/d.dat"}, one(folder + "/d.dat")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& file : c.there)
            WriteFile(file, mine);
        doc->resultsChooser = [&](std::string& path) {
            path = c.typed;
            return true;
        };
        prompt.shown.clear();
        started.clear();
        prompt.Answer(IDNO);
        wxCommandEvent save(wxEVT_MENU, wxID_SAVEAS);
        doc->OnSaveResultsAs(save);
        ASSERT_EQ(ShownTexts(), std::vector<std::string>{c.question});
        EXPECT_EQ(prompt.shown[0].style & MB_DEFMASK, unsigned(MB_DEFBUTTON2));
        for (const std::string& file : c.there)
            EXPECT_EQ(ReadFile(file), mine) << file;
        const std::string dat = c.there[0].substr(0, c.there[0].size() - 4) + ".dat";
        EXPECT_EQ(std::filesystem::exists(dat), c.there[0] == dat);
        EXPECT_TRUE(started.empty());

        // Yes: the pair is written, then the viewer is offered.
        prompt.shown.clear();
        prompt.Answer(IDYES);
        prompt.Answer(IDNO);
        doc->OnSaveResultsAs(save);
        ASSERT_EQ(prompt.shown.size(), 2u);
        EXPECT_EQ(prompt.shown[0].text, c.question);
        EXPECT_EQ(prompt.shown[1].text, ShellText(STR_ASK_POSTPROCESS) + dat);
        for (const std::string& file : c.there)
            EXPECT_NE(ReadFile(file), mine) << file;
    }
}

// The problem file changes behind the program's back while a question of
// the program is up, and the main window is activated: nothing is asked over
// that question; the file's question comes once it is answered and its
// command has ended. The same over a dialog the toolkit runs modally.
TEST_F(Launch, AChangedFileIsAskedAboutOnlyWhenNoOtherQuestionIsUp)
{
    const std::string path = Problem("viga.gen", StripProblem(true));
    CQuarnoDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    doc->pFlow->CompleteUpToSolve();
    app->EnsureSettings().strPostProceso = Program(root + "/quarnoview");
    doc->resultsChooser = [&](std::string& chosen) {
        chosen = root + "/viga2.dat";
        return true;
    };
    wxActivateEvent activate(wxEVT_ACTIVATE, true);
    struct Nesting : CScriptedPrompt {
        std::function<void(const std::string&)> onShow;
        int depth = 0, deepest = 0;
        int MessageBox(const std::string& text, const std::string& caption, unsigned style) override
        {
            deepest = std::max(deepest, ++depth);
            if (onShow)
                onShow(text);
            const int answer = CScriptedPrompt::MessageBox(text, caption, style);
            --depth;
            return answer;
        }
    } boxes;
    boxes.SetTable(SolverString);
    boxes.onShow = [&](const std::string& text) {
        if (text.rfind(ShellText(STR_ASK_POSTPROCESS), 0) == 0) {
            ASSERT_TRUE(RewriteLater(path, StripProblem(true, "PLANE_STRAIN")));
            app->GetMainFrame()->ProcessWindowEvent(activate);
        }
    };
    const std::string question = path + ":\n\n" + ShellText(STR_FILE_CHANGED);
    boxes.Answer(IDYES);  // start the viewer
    boxes.Answer(IDNO);   // do not read the file again
    wxCommandEvent save(wxEVT_MENU, wxID_SAVEAS);
    doc->OnSaveResultsAs(save);
    EXPECT_EQ(boxes.deepest, 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(started.size(), 1u);
    EXPECT_TRUE(doc->IsRead());
    app->ProcessIdle();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, question);
    app->ProcessIdle();
    EXPECT_EQ(boxes.shown.size(), 2u);

    // A dialog that the toolkit runs itself.
    SetModalResponder({});
    wxDialog dialog(app->GetMainFrame(), wxID_ANY, "Otra");
    size_t shownWhileUp = 0;
    dialog.CallAfter([&] {
        EXPECT_TRUE(RewriteLater(path, StripProblem(true)));   // back as it was: another content
        app->GetMainFrame()->ProcessWindowEvent(activate);
        app->ProcessIdle();
        shownWhileUp = boxes.shown.size();
        dialog.EndModal(wxID_OK);
    });
    boxes.Answer(IDNO);
    dialog.ShowModal();
    EXPECT_EQ(shownWhileUp, 2u);
    app->ProcessIdle();
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[2].text, question);
}

TEST_F(Launch, MissingViewerOffersToBrowseAndRemembersTheChoice)
{
    CQuarnoDoc* doc = Open(Problem("viga.gen", StripProblem(true)));
    ASSERT_NE(doc, nullptr);
    doc->pFlow->CompleteUpToSolve();
    CAppSettings& s = app->EnsureSettings();
    s.strPostProceso = root + "/no/quarnoview";
    const std::string other = Program(root + "/otro visor");
    SetProgramChooser([&](std::string& path) {
        path = other;
        return true;
    });
    prompt.Answer(IDYES);
    doc->RunPostprocessor(root + "/problems/viga.dat", false);
    EXPECT_EQ(ShownTexts().back(), ShellText(STR_ASK_BROWSE_POST));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].argv, (std::vector<std::string>{other, root + "/problems/viga.dat"}));
    EXPECT_EQ(s.strPostProceso, other);

    // Refused: a message says so, and the next try starts from the default.
    s.strPostProceso = root + "/no/quarnoview";
    prompt.Answer(IDNO);
    doc->RunPostprocessor(root + "/problems/viga.dat", false);
    EXPECT_EQ(ShownTexts().back(), ShellText(STR_CANNOT_RUN_POST));
    EXPECT_TRUE(s.strPostProceso.empty());
}

TEST_F(Launch, MissingPreprocessorNamesItselfAndTakesTheProgramBrowsedTo)
{
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
    CAppSettings& s = app->EnsureSettings();
    s.strPreProceso = root + "/no/quarnomesh";
    prompt.Answer(IDNO);
    wxCommandEvent event(wxEVT_MENU, ID_FILE_NEW_PROBLEM);
    app->OnNewProblem(event);
    ASSERT_GE(ShownTexts().size(), 2u);
    EXPECT_NE(ShownTexts()[ShownTexts().size() - 2].find("Quarno PreProceso"), std::string::npos);
    EXPECT_EQ(ShownTexts().back(), "Imposible ejecutar el programa Quarno PreProceso");
    EXPECT_TRUE(started.empty());

    const std::string mesher = Program(root + "/mi mallador");
    SetProgramChooser([&](std::string& path) {
        path = mesher;
        return true;
    });
    prompt.Answer(IDYES);
    app->OnNewProblem(event);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].argv, std::vector<std::string>{mesher});
    EXPECT_EQ(s.strPreProceso, mesher);

    // Morv for new problems: its path and split arguments, no shell.
    s.bUsesMORV = 1;
    s.strMorvPath = Program(root + "/morv dir/morv");
    s.strMorvCmdLine = "-p Quarno";
    app->OnNewProblem(event);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].argv, (std::vector<std::string>{s.strMorvPath, "-p", "Quarno"}));
}

// ---- Configuration sheet ----------------------------------------------------------

TEST_F(Launch, ConfigurationAppliesShownPagesAndCancelPutsBackWhatItFound)
{
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
    CAppSettings& s = app->EnsureSettings();
    s.bDrawShowNodes = 1;
    s.crElemBrush = 0x112233;
    {
        CConfigSheet sheet(app->GetMainFrame(), &s);
        auto* drawing = static_cast<CConfigCheckPage*>(sheet.GetConfigPage(0));
        drawing->checks[0]->SetValue(false);  // "Mostrar nodos"
        // Page 4 was never shown: its change stays out.
        static_cast<CConfigPage4*>(sheet.GetConfigPage(3))->editCopy[1] = 0x445566;
        EXPECT_TRUE(sheet.ApplyShownPages());
        EXPECT_EQ(s.bDrawShowNodes, 0);
        EXPECT_EQ(s.crElemBrush, 0x112233u);
        sheet.ResetShownPages();
        EXPECT_EQ(s.bDrawShowNodes, 1);
    }
    {
        // Page 4's defaults button writes at once; cancel undoes it.
        CConfigSheet sheet(app->GetMainFrame(), &s);
        sheet.ShowPage(3);
        auto* colours = static_cast<CConfigPage4*>(sheet.GetConfigPage(3));
        colours->SelectEntry(3);  // "Nodos"
        colours->SetPageDefaults();
        EXPECT_EQ(s.crElemBrush, 0xFF0000u);
        EXPECT_EQ(colours->crSwatch, s.crBackground);
        EXPECT_EQ(colours->wndList->GetSelection(), 3);
        sheet.ResetShownPages();
        EXPECT_EQ(s.crElemBrush, 0x112233u);
    }
}

TEST_F(Launch, AnExamplesFolderThatDoesNotExistBlocksTheApplyWithMessage48)
{
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
    CAppSettings& s = app->EnsureSettings();
    s.strPathExamples = root;
    CConfigSheet sheet(app->GetMainFrame(), &s);
    sheet.ShowPage(4);
    auto* folders = static_cast<CConfigPage5*>(sheet.GetConfigPage(4));
    EXPECT_EQ(std::string(folders->wndExamples->GetValue().utf8_str()), root);
    // A dropped file is taken as the text, and refused.
    folders->wndExamples->SetValue(wxString::FromUTF8(root + "/problems/nada.gen"));
    EXPECT_FALSE(sheet.ApplyShownPages());
    EXPECT_EQ(ShownTexts().back(), "El directorio de ejemplos no existe");
    EXPECT_EQ(s.strPathExamples, root);
    // A folder named on a Latin-1 system, typed as the chooser shows it, is
    // refused as the chooser refuses it.
    std::filesystem::create_directories(root + "/dise\xf1o");
    folders->wndExamples->SetValue(wxString::FromUTF8(root + "/dise\xef\xbf\xbdo (codificaci\xc3\xb3n no v\xc3\xa1lida)"));
    EXPECT_FALSE(sheet.ApplyShownPages());
    EXPECT_EQ(ShownTexts().back(), FolderNameRefusal());
    EXPECT_EQ(s.strPathExamples, root);

    std::filesystem::create_directories(root + "/ejemplos nuevos");
    folders->wndExamples->SetValue(wxString::FromUTF8(root + "/ejemplos nuevos"));
    EXPECT_TRUE(sheet.ApplyShownPages());
    EXPECT_EQ(s.strPathExamples, root + "/ejemplos nuevos");
    EXPECT_EQ(std::filesystem::current_path(), root + "/ejemplos nuevos");
    // Message mode cannot be changed on page 3.
    sheet.ShowPage(2);
    EXPECT_FALSE(static_cast<CConfigPage3*>(sheet.GetConfigPage(2))->radios[0]->IsEnabled());
}

// The examples folder's "..." button: the chooser starts in the folder of
// the edit box when it is one, and without a start otherwise (no toolkit
// box about a name it cannot show); a folder chosen there is put in the
// box when its name is UTF-8, and one named on a Latin-1 system, which the
// text settings cannot keep, is refused in words with the box unchanged.
TEST_F(Launch, TheExamplesFolderChooserTakesUtf8FoldersAndRefusesLatin1Ones)
{
    const CGtk gtk;
    ASSERT_TRUE(gtk.setCurrentFolder && gtk.currentFolder && gtk.toplevels && gtk.visible);
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
    for (const char* name : {"/a\xc3\xb1o", "/dise\xf1o"})
        std::filesystem::create_directories(root + name);
    WriteFile(root + "/problems/nada.gen", "");
    CAppSettings& s = app->EnsureSettings();
    s.strPathExamples = root;
    CConfigSheet sheet(app->GetMainFrame(), &s);
    sheet.ShowPage(4);
    auto* folders = static_cast<CConfigPage5*>(sheet.GetConfigPage(4));
    auto* browse = dynamic_cast<wxButton*>(folders->FindWindow(CConfigPage5::IDC_EXAMPLES_BROWSE));
    ASSERT_NE(browse, nullptr);
    struct Case {
        std::string before;  // in the edit box
        std::string start;   // where the chooser starts; empty: its own choice
        std::string chosen;
        std::string after;  // in the edit box
        const char* told;   // null: no box
    };
    const Case cases[] = {
        {root, root, root + "/a\xc3\xb1o", root + "/a\xc3\xb1o", nullptr},
        {root, root, root + "/dise\xf1o", root, FolderNameRefusal()},
        {"/no/such/folder", "", root, root, nullptr},
        {root + "/problems/nada.gen", "", root, root, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + " -> " + c.chosen);
        folders->wndExamples->ChangeValue(wxString::FromUTF8(c.before));
        std::string startedIn;
        int boxes = -1;
        SetModalResponder([&](wxDialog& d) {
            if (!dynamic_cast<wxDirDialog*>(&d))
                return int(wxID_CANCEL);
            if (!c.start.empty())
                WaitUntil([&] { return gtk.CurrentFolder(d.GetHandle()) == c.start; });
            startedIn = gtk.CurrentFolder(d.GetHandle());
            gtk.setCurrentFolder(d.GetHandle(), c.chosen.c_str());
            WaitUntil([&] { return gtk.CurrentFolder(d.GetHandle()) == c.chosen; });
            // A box of the toolkit's about either folder has come by now.
            boxes = gtk.ToolkitBoxesShown();
            return int(wxID_OK);
        });
        const size_t before = ShownTexts().size();
        wxCommandEvent press(wxEVT_BUTTON, browse->GetId());
        press.SetEventObject(browse);
        browse->ProcessWindowEvent(press);
        SetModalResponder({});
        EXPECT_EQ(boxes, 0);
        if (!c.start.empty()) {
            EXPECT_EQ(startedIn, c.start);
        }
        EXPECT_EQ(std::string(folders->wndExamples->GetValue().utf8_str()), c.after);
        const std::vector<std::string> shown = ShownTexts();
        if (c.told) {
            ASSERT_EQ(shown.size(), before + 1);
            EXPECT_EQ(shown.back(), c.told);
        } else {
            EXPECT_EQ(shown.size(), before);
        }
    }
}

TEST_F(Launch, ConfigurationControlsGetTheSizeTheyNeedInsideTheirPages)
{
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
    CConfigSheet sheet(app->GetMainFrame(), &app->EnsureSettings());
    sheet.Show();
    for (int page = 0; page < 6; ++page) {
        sheet.ShowPage(page);
        wxYield();
        wxWindow* p = sheet.GetConfigPage(page);
        const wxRect inside(wxPoint(0, 0), p->GetClientSize());
        for (wxWindow* c : p->GetChildren()) {
            const std::string what = std::to_string(page + 1) + ": " + std::string(c->GetLabel().utf8_str());
            EXPECT_GE(c->GetSize().x, c->GetBestSize().x) << what;
            EXPECT_GE(c->GetSize().y, c->GetBestSize().y) << what;
            EXPECT_TRUE(inside.Contains(c->GetRect())) << what;
        }
    }
}
