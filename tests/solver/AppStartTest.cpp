// Start-up of Quarno: with and without the splash, a first run, the welcome
// dialog switched off, a problem named on the command line, texts left by a
// reading shown after the open, and the application's session commands.
#include "ShellFixture.h"

#include "CommandLine.h"
#include "FileNames.h"
#include "ConfigSheet.h"
#include "FlowDiagramDlg.h"
#include "InfoView.h"
#include "PerfilView.h"
#include "ShellStrings.h"
#include "MainFrm.h"
#include "RecentFiles.h"
#include "RecentMenu.h"
#include "MessageDlg.h"
#include "OtherUser.h"
#include "PartialYield.h"
#include "SplashWnd.h"
#include "WelcomeDlg.h"
#include "WindowManagerClose.h"
#include "WxUserPrompt.h"
#include "InstallPaths.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/filehistory.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/textctrl.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <new>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Text(unsigned id)
{
    return SolverString(id);
}

std::string Cwd()
{
    return std::filesystem::current_path().string();
}

}  // namespace

class AppStart : public ShellTest {
protected:
    // Answers the welcome dialog with a mode and a result; counts its runs.
    void AnswerWelcome(int result, int mode = MODE_EXAMPLE, int noShow = 0)
    {
        SetModalResponder([this, result, mode, noShow](wxDialog& dialog) {
            if (auto* welcome = dynamic_cast<CWelcomeDlg*>(&dialog)) {
                ++welcomes;
                shownMode = welcome->nMode;
                welcome->nMode = mode;
                welcome->bNoShowAtStart = noShow;
                return result;
            }
            return int(wxID_CANCEL);
        });
    }

    int welcomes = 0;
    int shownMode = -1;
};

TEST_F(AppStart, WithoutSplashNoSessionStarts)
{
    AnswerWelcome(wxID_OK);
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
    ASSERT_NE(app->GetMainFrame(), nullptr);
    EXPECT_TRUE(app->GetMainFrame()->IsShown());
    EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr);
    CQuarnoDoc* doc = app->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->HasProblem());
    EXPECT_EQ(app->GetMainFrame()->GetTitle(), wxString::FromUTF8(Text(61443) + " - Quarnodel"));
    // No splash, so no session start: no welcome, no first-run set-up.
    EXPECT_EQ(welcomes, 0);
    EXPECT_EQ(app->settings->bSessionStarted, 0);
    EXPECT_TRUE(RegReadString(Key(), "Version").empty());
}

TEST_F(AppStart, FirstRunSetsUpTheSettingsWhenTheSplashGoesThenWelcomes)
{
    AnswerWelcome(wxID_OK, MODE_EXERCISE);
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno"})));
    CSplashWnd* splash = CSplashWnd::GetSplashWnd();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(welcomes, 0);  // the session waits for the splash

    splash->HideSplash();
    EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr);
    EXPECT_EQ(welcomes, 1);
    EXPECT_EQ(shownMode, MODE_EXAMPLE);  // the first run's default
    EXPECT_EQ(app->settings->bSessionStarted, 1);
    EXPECT_EQ(app->settings->nMode, MODE_EXERCISE);
    // The first-run set-up stored the version and every value.
    EXPECT_FALSE(RegReadString(Key(), "Version").empty());
    int found = 0;
    RegReadDword(Key(), "Background", &found);
    EXPECT_EQ(found, 1);
}

namespace {

std::string g_readOnlyFolder;

// The superuser writes anywhere: the folder made read-only stands so here.
bool WritableUnlessReadOnlyFolder(const std::string& folder)
{
    return folder != g_readOnlyFolder && ::access(folder.c_str(), W_OK) == 0;
}

}  // namespace

// An installation whose examples the student cannot write (registered as the
// problem files' folder), and the user's own data folder under root/data;
// the environment and the folders' modes are put back at the end.
class ReadOnlyInstall : public AppStart {
protected:
    void SetUp() override
    {
        AppStart::SetUp();
        installed = root + "/usr/share/quarnodel/examples";
        copy = root + "/data/Quarnodel/ejemplos";
        WriteFile(installed + "/viga.gen", StripProblem(true));
        WriteFile(installed + "/placas/placa.gen", StripProblem(true, "PLANE_STRAIN"));
        RegWriteString("Quarno.Project.File", "PathExamples", installed);
        ::chmod((installed + "/placas").c_str(), 0555);
        ::chmod(installed.c_str(), 0555);
        g_readOnlyFolder = installed;
        SetWritableFolderTest(::geteuid() == 0 ? &WritableUnlessReadOnlyFolder : nullptr);
        const char* oldData = std::getenv("XDG_DATA_HOME");
        hadData = oldData != nullptr;
        keptData = oldData ? oldData : "";
        setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    }

    void TearDown() override
    {
        SetWritableFolderTest(nullptr);
        if (hadData)
            setenv("XDG_DATA_HOME", keptData.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        ::chmod(installed.c_str(), 0755);
        ::chmod((installed + "/placas").c_str(), 0755);
        AppStart::TearDown();
    }

    // A first start whose splash goes at once; the welcome is answered OK.
    bool FirstStart()
    {
        AnswerWelcome(wxID_OK);
        if (!app->InitInstance(ParseQuarnoCommandLine({"quarno"})))
            return false;
        CSplashWnd::GetSplashWnd()->HideSplash();
        return true;
    }

    std::string installed, copy;
    bool hadData = false;
    std::string keptData;
};

TEST_F(ReadOnlyInstall, FirstRunCopiesExamplesThatCannotBeWrittenIntoTheUsersOwnFolder)
{
    ASSERT_TRUE(FirstStart());
    EXPECT_EQ(app->settings->strPathExamples, copy);
    EXPECT_EQ(RegReadString(Key(), "PathExamples"), copy);
    EXPECT_EQ(std::filesystem::canonical(Cwd()), std::filesystem::canonical(copy));
    EXPECT_EQ(ReadFile(copy + "/viga.gen"), StripProblem(true));
    EXPECT_EQ(ReadFile(copy + "/placas/placa.gen"), StripProblem(true, "PLANE_STRAIN"));
    // The student works in the copy: the reader's warnings and the results
    // can be written beside the examples.
    EXPECT_EQ(::access(copy.c_str(), W_OK), 0);
    EXPECT_EQ(::access((copy + "/viga.gen").c_str(), W_OK), 0);
}

// "Configuración por defecto" of "Directorios" keeps the student in the copy
// that can be written, not in the installation, and the apply takes it.
TEST_F(ReadOnlyInstall, DefaultsOfTheFoldersPageKeepTheUsersOwnCopy)
{
    ASSERT_TRUE(FirstStart());
    CAppSettings& s = *app->settings;
    s.strPathExamples = root;
    CConfigSheet sheet(app->GetMainFrame(), &s);
    sheet.ShowPage(4);
    auto* folders = static_cast<CConfigPage5*>(sheet.GetConfigPage(4));
    folders->SetPageDefaults();
    EXPECT_EQ(std::string(folders->wndExamples->GetValue().utf8_str()), copy);
    ASSERT_TRUE(sheet.ApplyShownPages());
    EXPECT_EQ(s.strPathExamples, copy);
    EXPECT_EQ(std::filesystem::canonical(Cwd()), std::filesystem::canonical(copy));
}

TEST_F(AppStart, WelcomeSwitchedOffStillMovesToTheExamplesFolder)
{
    const std::string examples = root + "/ejemplos";
    std::filesystem::create_directories(examples);

    // A first session that ticks "No mostrar al iniciar el programa".
    AnswerWelcome(wxID_OK, MODE_EXAMPLE, 1);
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno"})));
    CSplashWnd::GetSplashWnd()->HideSplash();
    ASSERT_EQ(welcomes, 1);
    app->settings->strPathExamples = examples;
    app->GetMainFrame()->Close(true);
    app->ShutDown();
    app->settings.reset();

    // The next start shows no welcome, and the working folder is set.
    welcomes = 0;
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno"})));
    CSplashWnd::GetSplashWnd()->HideSplash();
    EXPECT_EQ(welcomes, 0);
    EXPECT_EQ(app->settings->bFlagOpenSession, 1);
    EXPECT_EQ(std::filesystem::canonical(Cwd()), std::filesystem::canonical(examples));
}

TEST_F(AppStart, CancelledWelcomeKeepsModeAndFolder)
{
    AnswerWelcome(wxID_CANCEL, MODE_EXERCISE);
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
    app->settings->strPathExamples = "/";
    const std::string before = Cwd();
    EXPECT_EQ(app->StartSession(), 0);
    EXPECT_EQ(welcomes, 1);
    EXPECT_EQ(app->settings->nMode, MODE_EXAMPLE);
    EXPECT_EQ(Cwd(), before);
}

// A recent entry chosen from the menu whose file does not open: the open's
// message is shown, and when the file is gone the entry leaves the list, the
// menu (where the entries stand above "Salir") and the saved settings; a
// file that is still there keeps its entry.
TEST_F(AppStart, ARecentEntryWhoseFileIsGoneGoesAfterItsFailedOpen)
{
    const RecentOpenCase cases[] = {
        {"borrado.gen", true, "No se puede abrir el archivo:\n", "|&1 tira.gen|&Salir"},
        {"roto.gen", false, "Formato del archivo de entrada de datos desconodido", "|&1 roto.gen,&2 tira.gen|&Salir"},
    };
    const std::string path = Problem("tira.gen", StripProblem(true));
    for (const RecentOpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string entry = Problem(c.name, "no es un problema\n");
        ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
        auto* recent = app->GetFileHistory();
        while (recent->GetCount() > 0)
            app->GetDocManager()->RemoveFileFromHistory(0);
        app->GetDocManager()->AddFileToHistory(ToolkitFileName(path));
        app->GetDocManager()->AddFileToHistory(ToolkitFileName(entry));
        if (c.gone)
            std::filesystem::remove(entry);
        wxMenu* file = app->GetMainFrame()->GetMenuBar()->GetMenu(0);
        EXPECT_EQ(RecentMenuTail(*file), std::string("|&1 ") + c.name + ",&2 tira.gen|&Salir");

        const size_t before = prompt.shown.size();
        wxCommandEvent choose(wxEVT_MENU, wxID_FILE1);
        app->GetDocManager()->ProcessEvent(choose);
        ASSERT_EQ(prompt.shown.size(), before + 1);
        EXPECT_EQ(prompt.shown.back().text.substr(0, std::strlen(c.message)), c.message) << prompt.shown.back().text;

        const std::vector<std::string> expected =
            c.gone ? std::vector<std::string>{path} : std::vector<std::string>{entry, path};
        // The list, then the next run's list.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(RecentEntries(*recent), expected);
            EXPECT_EQ(RecentMenuTail(*file), c.tail);
            app->ShutDown();
            ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
            recent = app->GetFileHistory();
            file = app->GetMainFrame()->GetMenuBar()->GetMenu(0);
        }
        app->ShutDown();
    }
}

TEST_F(AppStart, ProblemNamedOnTheCommandLineIsOpened)
{
    const std::string path = Problem("tira.gen", StripProblem(true));
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash", path})));
    CQuarnoDoc* doc = app->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsRead());
    EXPECT_EQ(doc->GetPath(), path);
    EXPECT_EQ(app->GetMainFrame()->GetTitle(), "tira.gen - Quarnodel");
    ASSERT_EQ(app->GetFileHistory()->GetCount(), 1u);
    EXPECT_EQ(app->GetFileHistory()->GetHistoryFile(0), wxString::FromUTF8(path));
    EXPECT_TRUE(prompt.shown.empty());
}

// The window manager's close request waits in the queue as start-up lets
// the new main window appear, with a problem named on the command line (sent
// as soon as the window has its X window, it comes before the window's own
// events). It is not obeyed inside start-up, where the reading would go on
// into a window on its way out, nor lost: the window paints before the
// reading, the problem is read, and once start-up is over the close asks
// whether to leave the example, and the answer "Sí" closes the window.
TEST_F(AppStart, CloseRequestedAsTheWindowAppearsWaitsUntilTheCommandLineProblemIsRead)
{
    const std::string path = Problem("tira.gen", StripProblem(true));
    class CCloseAtStart : public wxEventFilter {
    public:
        explicit CCloseAtStart(CQuarnoApp* app) : app(app) { wxEvtHandler::AddFilter(this); }
        ~CCloseAtStart() override { wxEvtHandler::RemoveFilter(this); }

        int FilterEvent(wxEvent& event) override
        {
            CMainFrame* frame = app->GetMainFrame();
            auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
            if (!starting || !frame || !window || wxGetTopLevelParent(window) != frame)
                return Event_Skip;
            if (!sent)
                sent = SendWindowManagerClose(*frame);
            const wxEventType type = event.GetEventType();
            if (type == wxEVT_CLOSE_WINDOW && window == frame && !IsInputHeldBack()) {
                ++obeyableInsideStart;
            } else if (type == wxEVT_PAINT) {
                const CQuarnoDoc* doc = app->GetActiveDocument();
                if (!doc || (!doc->bReading && !doc->IsRead()))
                    ++paintsBeforeReading;
            }
            return Event_Skip;
        }

        CQuarnoApp* app;
        bool sent = false;
        bool starting = true;
        int obeyableInsideStart = 0;
        int paintsBeforeReading = 0;
    } watch(app);

    prompt.Answer(IDYES);
    const bool started = app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash", path}));
    watch.starting = false;
    ASSERT_TRUE(started);
    ASSERT_TRUE(watch.sent);
    EXPECT_EQ(watch.obeyableInsideStart, 0) << "the close request was handled inside start-up";
    EXPECT_GT(watch.paintsBeforeReading, 0) << "the window did not paint before the reading";
    CMainFrame* frame = app->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame));
    ASSERT_TRUE(app->GetActiveDocument()->IsRead());
    EXPECT_TRUE(prompt.shown.empty());
    // The event loop's turns after start-up, idle time included.
    EXPECT_TRUE(WaitUntil([&] {
        wxTheApp->ProcessIdle();
        return app->GetMainFrame() == nullptr;
    })) << "the close request was lost";
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, ShellText(STR_EXAMPLE_NOT_FINISHED) + path + " ?");
}

// The file named on the command line takes longer to read than the splash
// stays: the splash's time runs out at the reading's first progress step,
// which lets timers run. No session may start inside the reading. Guided,
// the flow diagram then closes the splash and no session starts at all; in
// exercise mode the session starts once the reading is over.
TEST_F(AppStart, SplashTimeRunningOutWhileTheCommandLineFileIsReadStartsNoSessionInsideTheReading)
{
    const std::string path = Problem("tira.gen", StripProblem(true));
    struct Case {
        int mode;
        int welcomesAfter;
    } cases[] = {{MODE_EXAMPLE, 0}, {MODE_EXERCISE, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A first session in the case's mode, which the next start keeps.
        AnswerWelcome(wxID_OK, c.mode);
        ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno"})));
        CSplashWnd::GetSplashWnd()->HideSplash();
        app->GetMainFrame()->Close(true);
        app->ShutDown();
        app->settings.reset();

        welcomes = 0;
        int welcomesInsideTheReading = 0;
        int diagrams = 0;
        SetModalResponder([&](wxDialog& dialog) {
            if (dynamic_cast<CWelcomeDlg*>(&dialog)) {
                ++welcomes;
                CQuarnoDoc* doc = app->GetActiveDocument();
                if (doc && doc->bReading)
                    ++welcomesInsideTheReading;
                return int(wxID_OK);
            }
            if (dynamic_cast<CFlowDiagramDlg*>(&dialog)) {
                // The flow diagram closes the splash as it shows.
                ++diagrams;
                wxShowEvent show(dialog.GetId(), true);
                show.SetEventObject(&dialog);
                dialog.ProcessWindowEvent(show);
            }
            return int(wxID_OK);
        });
        int steps = 0;
        CStatusProgress::onStep = [&steps](int) {
            CSplashWnd* splash = CSplashWnd::GetSplashWnd();
            if (++steps == 1 && splash) {
                splash->Timer().StartOnce(1);
                wxMilliSleep(20);
            }
        };
        const bool started = app->InitInstance(ParseQuarnoCommandLine({"quarno", path}));
        CStatusProgress::onStep = nullptr;
        ASSERT_TRUE(started);
        EXPECT_GT(steps, 1);
        EXPECT_EQ(welcomesInsideTheReading, 0);
        EXPECT_TRUE(app->GetActiveDocument()->IsRead());
        // The event loop's turn after start-up.
        app->ProcessPendingEvents();
        EXPECT_EQ(welcomes, c.welcomesAfter);
        EXPECT_EQ(diagrams > 0, c.mode == MODE_EXAMPLE);
        EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr);
        app->GetMainFrame()->Close(true);
        app->ShutDown();
        app->settings.reset();
    }
}

TEST_F(AppStart, UnreadableProblemOnTheCommandLineEndsStartUpAfterItsMessage)
{
    const std::string path = Problem("raro.gen", "esto no es un problema\n");
    EXPECT_FALSE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash", path})));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, Text(228));
}

// A file on the command line that is refused ends start-up; the toolkit then
// destroys the windows that are left and the application object goes. None
// of that may touch a window that is gone.
TEST_F(AppStart, RefusedCommandLineFileEndsTheProgramCleanly)
{
    std::string nan = StripProblem(true);
    nan.replace(nan.find("        3        1.0        0.0"), 30, "        3        nan        0.0");
    std::string cut = StripProblem(true);
    cut.resize(cut.find("  END_GEOMETRY"));
    std::string counts = StripProblem(true);
    counts.replace(counts.find("NPOIN= 6"), 8, "NPOIN= 9");
    const std::string files[] = {nan, cut, counts, std::string(), "QUARNODEL\r\rSTART\r"};
    for (const std::string& text : files) {
        SCOPED_TRACE(text.substr(0, 40));
        const std::string path = Problem("roto.gen", text);
        prompt.shown.clear();
        EXPECT_FALSE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash", path})));
        EXPECT_FALSE(prompt.shown.empty());  // the refusal was told
        for (wxWindow* window : wxTopLevelWindows)
            window->Destroy();
        wxTheApp->ProcessIdle();
        app->ShutDown();
        EXPECT_EQ(app->GetMainFrame(), nullptr);
    }
}

// The file on the command line asks a question while it is read and the
// splash is up: the box comes up with the splash gone, its keys and clicks
// reach it, and the answer goes on with the reading.
TEST_F(AppStart, AQuestionAskedWhileTheCommandLineFileIsReadTakesItsAnswer)
{
    // The second square as two triangles, 3-5-6 and 3-6-4: both hang on the
    // square's side 3-4, so the strip stays one body on its supports. (One
    // triangle 3-5-6 alone would turn about node 3, a mechanism.)
    std::string mixed = StripProblem(true);
    mixed.replace(mixed.find("NELEM= 2"), 8, "NELEM= 3");
    mixed.replace(mixed.find("        2       1       3      5      6      4"), 46,
                  "        2       1       3      5      6\n"
                  "        3       1       3      6      4");
    const std::string path = Problem("mixta.gen", mixed);

    CWxUserPrompt boxes(&SolverString, "Quarnodel");
    boxes.SetBeforeShow(&CSplashWnd::CloseForBox);
    SetUserPrompt(&boxes);
    int seen = 0;
    bool splashGone = false, keyReachesTheBox = false;
    wxString first;
    wxTimer answer;
    answer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* top : wxTopLevelWindows) {
            auto* box = dynamic_cast<wxDialog*>(top);
            if (!box || !box->IsModal())
                continue;
            // The question, then what the rest of the reading tells.
            auto* yes = dynamic_cast<wxButton*>(box->FindWindow(wxID_HIGHEST + IDYES));
            if (!yes)
                yes = dynamic_cast<wxButton*>(box->FindWindow(wxID_HIGHEST + IDOK));
            if (!yes)
                continue;
            if (++seen == 1) {
                for (wxWindow* c : box->GetChildren())
                    if (auto* t = dynamic_cast<wxStaticText*>(c))
                        first += t->GetLabel();
                splashGone = CSplashWnd::GetSplashWnd() == nullptr;
                wxKeyEvent key(wxEVT_KEY_DOWN);
                key.SetEventObject(yes);
                keyReachesTheBox = wxTheApp->FilterEvent(key) != wxApp::Event_Processed;
            }
            wxCommandEvent press(wxEVT_BUTTON, yes->GetId());
            press.SetEventObject(yes);
            yes->ProcessWindowEvent(press);
            return;
        }
    });
    answer.Start(50);
    const bool started = app->InitInstance(ParseQuarnoCommandLine({"quarno", path}));
    answer.Stop();
    SetUserPrompt(&prompt);
    ASSERT_TRUE(started);
    first.Replace("\n", " ");
    EXPECT_EQ(first, wxString::FromUTF8(Text(181)));
    EXPECT_TRUE(splashGone);
    EXPECT_TRUE(keyReachesTheBox);
    // Yes went on with the reading: the problem was read and solved, with
    // no box after the question.
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(app->GetActiveDocument()->IsRead());
    EXPECT_FALSE(app->GetActiveDocument()->IsSolveFailed());
}

// A failed open leaves no trace of the problem before it: no title, no
// caption, no step text; and while its box is up the window shows no name
// and no half-erased mesh either.
TEST_F(AppStart, FailedOpenLeavesEmptyPanes)
{
    const std::string good = Problem("tira.gen", StripProblem(true));
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash", good})));
    app->EnsureSettings().nMode = MODE_EXERCISE;  // no question before the open
    CQuarnoDoc* doc = app->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    CPerfilPane* profile = doc->GetPerfilView()->GetPane();
    CInfoPane* info = doc->GetInfoView()->GetPane();
    ASSERT_EQ(std::string(profile->GetCaption().utf8_str()), ShellText(STR_PROFILE_CAPTION));
    ASSERT_FALSE(info->GetText().empty());

    const wxString untitled = wxString::FromUTF8(Text(61443) + " - Quarnodel");
    struct Watching : CScriptedPrompt {
        std::function<void()> onShow;
        int MessageBox(const std::string& text, const std::string& caption, unsigned style) override
        {
            if (onShow)
                onShow();
            return CScriptedPrompt::MessageBox(text, caption, style);
        }
    } watching;
    watching.SetTable(SolverString);
    int boxes = 0;
    watching.onShow = [&] {
        ++boxes;
        EXPECT_EQ(app->GetMainFrame()->GetTitle(), untitled);
        EXPECT_EQ(doc->coordsCopy.GetRows(), 1);  // nothing left of the old mesh
        EXPECT_TRUE(profile->GetCaption().empty());
        EXPECT_TRUE(info->GetText().empty());
    };
    std::string broken = StripProblem(true);
    broken.replace(broken.find("NPOIN= 6"), 8, "NPOIN= 9");
    for (const std::string& text : {std::string("esto no es un problema\n"), broken}) {
        boxes = 0;
        EXPECT_EQ(app->OpenDocumentFile(Problem("roto.gen", text)), nullptr);
        EXPECT_GE(boxes, 1);
        EXPECT_FALSE(doc->HasProblem());
        EXPECT_TRUE(doc->GetPath().empty());
        EXPECT_EQ(app->GetMainFrame()->GetTitle(), untitled);
        EXPECT_TRUE(profile->GetCaption().empty());
        EXPECT_TRUE(info->GetText().empty());
        ASSERT_TRUE(app->OpenDocumentFile(good));
        EXPECT_EQ(app->GetMainFrame()->GetTitle(), "tira.gen - Quarnodel");
    }
}

// An allocation that fails inside the computation (the copies of K and f
// and the support columns are made between its progress steps) refuses the
// file as a failed reading does: the box speaks of memory, the gauge leaves
// the status bar, and the next opening prompts its first step there again.
// Under the sanitizer, nothing of the refused reading may leak.
TEST_F(AppStart, MemoryExhaustedDuringTheComputationRefusesTheFileAndTheNextOpeningPrompts)
{
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
    app->EnsureSettings().nMode = MODE_EXAMPLE;
    CMainFrame* frame = app->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    wxStatusBar* bar = frame->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    auto promptPane = [bar] { return std::string(bar->GetStatusText(CMainFrame::PANE_PROMPT).utf8_str()); };
    // What a refused file leaves in the status bar.
    EXPECT_EQ(app->OpenDocumentFile(Problem("raro.gen", "esto no es un problema\n")), nullptr);
    const std::string refused = promptPane();
    EXPECT_NE(refused, ShellText(STR_READING));
    const std::string path = Problem("tira.gen", StripProblem(true));
    // The first element's step, and the step after the assembled system.
    for (int failAt : {1, 80}) {
        SCOPED_TRACE(failAt);
        prompt.shown.clear();
        CStatusProgress::onStep = [failAt](int percent) {
            if (percent >= failAt)
                throw std::bad_alloc();
        };
        CQuarnoDoc* opened = app->OpenDocumentFile(path);
        CStatusProgress::onStep = nullptr;
        EXPECT_EQ(opened, nullptr);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_NE(prompt.shown[0].text.find("memoria"), std::string::npos);
        EXPECT_EQ(bar->FindWindow(CMainFrame::ID_PROGRESS), nullptr);
        EXPECT_EQ(promptPane(), refused);
        CQuarnoDoc* doc = app->GetActiveDocument();
        ASSERT_NE(doc, nullptr);
        EXPECT_FALSE(doc->HasProblem());
        EXPECT_EQ(doc->pFlow, nullptr);

        ASSERT_EQ(app->OpenDocumentFile(path), doc);
        EXPECT_EQ(promptPane(), ShellText(STR_PROMPT_STIFFNESS_MENU));
        // The example under way asks nothing before the next round's open.
        doc->Modify(false);
    }
}

// A name made on a Latin-1 system, given on the command line as the system
// passes it (bytes that are no UTF-8): the file is opened by those bytes and
// its name shown as Latin-1.
TEST_F(AppStart, Latin1NameOnTheCommandLineIsOpened)
{
    const std::string path = Problem("vi\xf1" "a.gen", StripProblem(true));
    char* argv[] = {const_cast<char*>("quarno"), const_cast<char*>("--nosplash"),
                    const_cast<char*>(path.c_str())};
    KeepRawCommandLine(3, argv);
    const std::vector<std::string> words = ProgramCommandLine(wxArrayString());
    KeepRawCommandLine(0, nullptr);
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine(words)));
    CQuarnoDoc* doc = app->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsRead());
    EXPECT_EQ(doc->GetPath(), path);
    EXPECT_EQ(app->GetMainFrame()->GetTitle(), wxString::FromUTF8("viña.gen - Quarnodel"));
    ASSERT_EQ(app->GetFileHistory()->GetCount(), 1u);
    EXPECT_EQ(FileSystemName(app->GetFileHistory()->GetHistoryFile(0)), path);
    // The recent-file menu shows the name as the title does.
    wxMenuItem* recent = app->GetMainFrame()->GetMenuBar()->FindItem(wxID_FILE1);
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->GetItemLabelText(), "1 " + DisplayFileName("vi\xf1" "a.gen"));
    // Changed behind the program's back: the question names the file.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    WriteFile(path, StripProblem(true, "PLANE_STRAIN"));
    prompt.Answer(IDNO);
    app->CheckDocumentFiles();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text.substr(0, path.size()), path);
    // The next run's list still opens the file by its bytes.
    app->ShutDown();
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
    ASSERT_EQ(app->GetFileHistory()->GetCount(), 1u);
    EXPECT_EQ(FileSystemName(app->GetFileHistory()->GetHistoryFile(0)), path);
    recent = app->GetMainFrame()->GetMenuBar()->FindItem(wxID_FILE1);
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->GetItemLabelText(), "1 " + DisplayFileName("vi\xf1" "a.gen"));
}

TEST_F(AppStart, ReaderTextIsShownOnceAfterTheOpenAndTheDocumentIsEmptied)
{
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
    const std::string path = Problem("axi.gen", StripProblem(true, "AXISYMMETRIC"));
    EXPECT_EQ(app->OpenDocumentFile(path), nullptr);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, Text(119));
    EXPECT_EQ(prompt.shown[0].style & MB_TYPEMASK, unsigned(MB_OK));
    CQuarnoDoc* doc = app->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->HasProblem());
    EXPECT_TRUE(doc->GetPath().empty());
    EXPECT_EQ(app->bReaderMessages, 0);
}

TEST_F(AppStart, SecondFileWhileAnExampleIsUnderWayAsksAndNoKeepsTheFirst)
{
    const std::string first = Problem("uno.gen", StripProblem(true));
    const std::string second = Problem("dos.gen", StripProblem(true));
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash", first})));
    CQuarnoDoc* doc = app->GetActiveDocument();
    doc->Modify(true);  // a guided flow under way

    prompt.Answer(IDNO);
    EXPECT_EQ(app->OpenDocumentFile(second), nullptr);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, Text(114) + first + " ?");
    EXPECT_EQ(doc->GetPath(), first);
    EXPECT_TRUE(doc->IsRead());

    prompt.Answer(IDYES);
    EXPECT_EQ(app->OpenDocumentFile(second), doc);
    EXPECT_EQ(doc->GetPath(), second);
}

TEST_F(AppStart, NewSessionConfirmedClosesTheProblemEvenInTheSameMode)
{
    const std::string path = Problem("tira.gen", StripProblem(true));
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash", path})));
    AnswerWelcome(wxID_CANCEL);
    wxCommandEvent command(wxEVT_MENU, ID_NEW_SESSION);
    app->OnNewSession(command);
    EXPECT_TRUE(app->GetActiveDocument()->HasProblem());  // Cancel changes nothing

    AnswerWelcome(wxID_OK, app->settings->nMode);
    app->OnNewSession(command);
    EXPECT_FALSE(app->GetActiveDocument()->HasProblem());
    EXPECT_EQ(app->GetMainFrame()->GetTitle(), wxString::FromUTF8(Text(61443) + " - Quarnodel"));
}

TEST_F(AppStart, SettingsAreWrittenAtExitAndReadAtTheNextStart)
{
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
    app->settings->bDrawNosNodes = 0;
    app->settings->nMode = MODE_EXERCISE;
    app->GetMainFrame()->Close(true);
    app->ShutDown();
    app->settings.reset();

    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
    EXPECT_EQ(app->settings->bDrawNosNodes, 0);
    EXPECT_EQ(app->settings->nMode, MODE_EXERCISE);
}

TEST(QuarnoCommandLine, SwitchesAndFile)
{
    const auto plain = ParseQuarnoCommandLine({"quarno"});
    EXPECT_TRUE(plain.bShowSplash);
    EXPECT_TRUE(plain.strFile.empty());
    const auto both = ParseQuarnoCommandLine({"quarno", "/nologo", "viga.gen", "otro.gen"});
    EXPECT_FALSE(both.bShowSplash);
    EXPECT_EQ(both.strFile, "viga.gen");
}

// A problem file the user may not read, by each way in: the box names the
// file and the system's reason. A start with it ends after the box; an open
// in a running program leaves the problem on show alone.
TEST_F(AppStart, AProblemTheUserMayNotReadIsToldWithTheSystemsReason)
{
    const std::string path = Problem("tira.gen", StripProblem(true));
    const std::string locked = Problem("cerrado.gen", StripProblem(true));
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    struct Way {
        const char* name;
        std::function<bool()> open;   // true when the program goes on
    };
    const Way ways[] = {
        {"command line", [&] { return app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash", locked})); }},
        {"Abrir", [&] {
             EXPECT_EQ(app->OpenDocumentFile(locked), nullptr);
             return true;
         }},
        {"recent list", [&] {
             app->GetDocManager()->AddFileToHistory(ToolkitFileName(locked));
             wxCommandEvent choose(wxEVT_MENU, wxID_FILE1);
             app->GetDocManager()->ProcessEvent(choose);
             return true;
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const bool started = std::string(way.name) == "command line";
        if (!started) {
            ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash", path})));
        }
        prompt.shown.clear();
        // "Leave the example under way?": yes.
        if (!started)
            prompt.Answer(IDYES);
        bool goesOn = false;
        {
            CWithFileRights rights;
            goesOn = way.open();
        }
        ASSERT_FALSE(prompt.shown.empty());
        EXPECT_EQ(prompt.shown.back().text, Text(61697) + locked + "\nPermiso denegado");
        EXPECT_EQ(prompt.shown.size(), started ? 1u : 2u);
        EXPECT_EQ(goesOn, !started);
        if (!started) {
            CQuarnoDoc* doc = app->GetActiveDocument();
            ASSERT_NE(doc, nullptr);
            EXPECT_TRUE(doc->IsRead());
            EXPECT_EQ(doc->GetPath(), path);
        }
        app->ShutDown();
    }
}

TEST_F(AppStart, FileThatCannotBeOpenedLeavesTheOpenProblemAlone)
{
    const std::string path = Problem("tira.gen", StripProblem(true));
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash", path})));
    EXPECT_EQ(app->OpenDocumentFile(root + "/no/existe.gen"), nullptr);
    ASSERT_EQ(prompt.shown.size(), 1u);
    CQuarnoDoc* doc = app->GetActiveDocument();
    EXPECT_TRUE(doc->IsRead());
    EXPECT_EQ(doc->GetPath(), path);
}
