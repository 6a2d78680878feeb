// The main frame: its saved position, the progress bar of a reading, the
// flow-bar command's enable rule, the check for changed files on activation
// and dropped files.
#include "ShellFixture.h"

#include "HelpViewer.h"
#include "MainFrm.h"
#include "Registry.h"

#include <wx/dnd.h>
#include <wx/gauge.h>
#include <wx/print.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>

#include <chrono>
#include <memory>
#include <fstream>
#include <thread>

namespace {

const char* const kPosition = "Software\\Ostrelka\\Quarnodel\\Position";

}  // namespace

TEST(FramePlacement, SavedRectangleIsClippedToTheDesktop)
{
    const CScreenRect desk{0, 0, 1600, 1200};
    struct Case {
        CScreenRect saved, expected;
    } cases[] = {
        {{100, 100, 900, 700}, {100, 100, 900, 700}},    // inside: kept
        {{1200, 100, 2000, 700}, {1200, 100, 1600, 700}}, // overlapping: clipped
        {{2000, 100, 2800, 700}, {0, 0, 1600, 1200}},     // off the desktop: all of it
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceSavedRect(c.saved, desk), c.expected)
            << c.saved.left << "," << c.saved.top << "," << c.saved.right << "," << c.saved.bottom;
}

class Frame : public ShellTest {
protected:
    void Start(const std::vector<std::string>& extra = {})
    {
        std::vector<std::string> args = {"quarno", "--nosplash"};
        args.insert(args.end(), extra.begin(), extra.end());
        ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine(args)));
        frame = app->GetMainFrame();
        ASSERT_NE(frame, nullptr);
    }

    wxString Prompt() const { return frame->GetStatusBar()->GetStatusText(CMainFrame::PANE_PROMPT); }

    CMainFrame* frame = nullptr;
};

TEST_F(Frame, PositionIsWrittenAtCloseAndUsedAtTheNextStart)
{
    int found = 0;
    Start();
    RegReadDword(kPosition, "Left", &found);
    EXPECT_EQ(found, 0);  // first start: default placement
    EXPECT_EQ(frame->GetMinSize(), wxSize(300, 300));

    frame->SetSize(40, 30, 700, 500);
    wxYield();
    const wxRect r = frame->GetRect();
    frame->Close(true);
    EXPECT_EQ(RegReadDword(kPosition, "Left"), r.x);
    EXPECT_EQ(RegReadDword(kPosition, "Top"), r.y);
    EXPECT_EQ(RegReadDword(kPosition, "Right"), r.x + r.width);
    EXPECT_EQ(RegReadDword(kPosition, "Bottom"), r.y + r.height);
    app->ShutDown();
    app->settings.reset();

    Start();
    EXPECT_EQ(frame->GetSize(), r.GetSize());
}

TEST_F(Frame, ProgressBarReplacesThePromptWhileAProblemIsRead)
{
    Start();
    frame->SetPromptText(CNumString("Seleccione un elemento"));
    EXPECT_EQ(Prompt(), "Seleccione un elemento");

    frame->BeginProgress();
    ASSERT_NE(frame->GetProgressControl(), nullptr);
    EXPECT_EQ(frame->GetProgressControl()->GetValue(), 0);
    EXPECT_EQ(Prompt(), wxString::FromUTF8(SolverString(186)));
    frame->SetPromptText(CNumString("ignorado"));
    EXPECT_EQ(Prompt(), wxString::FromUTF8(SolverString(186)));
    frame->SetProgress(55);
    EXPECT_EQ(frame->GetProgressControl()->GetValue(), 55);

    frame->EndProgress();
    EXPECT_EQ(frame->GetProgressControl(), nullptr);
    EXPECT_EQ(Prompt(), wxString::FromUTF8(SolverString(57345)));
}

TEST_F(Frame, FlowBarCommandIsDisabledInExerciseMode)
{
    Start();
    for (int mode : {MODE_EXAMPLE, MODE_EXERCISE}) {
        app->settings->nMode = mode;
        wxUpdateUIEvent update(ID_VIEW_FLOWBAR);
        frame->ProcessWindowEvent(update);
        EXPECT_EQ(update.GetEnabled(), mode == MODE_EXAMPLE) << mode;
    }
}

TEST_F(Frame, ActivationAfterAnotherProgramChangedTheFileAsks)
{
    const std::string path = Problem("tira.gen", StripProblem(true));
    Start({path});
    wxActivateEvent activate(wxEVT_ACTIVATE, true);
    frame->OnActivate(activate);
    EXPECT_TRUE(prompt.shown.empty());

    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ofstream(path, std::ios::trunc) << StripProblem(true);
    prompt.Answer(IDNO);
    frame->OnActivate(activate);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, path + ":\n\n" + SolverString(166));
    frame->OnActivate(activate);
    EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST_F(Frame, DroppedProblemIsOpened)
{
    Start();
    auto* target = dynamic_cast<wxFileDropTarget*>(frame->GetDropTarget());
    ASSERT_NE(target, nullptr);
    const std::string path = Problem("tira.gen", StripProblem(true));
    wxArrayString files;
    files.Add(wxString::FromUTF8(path));
    EXPECT_TRUE(target->OnDropFiles(10, 10, files));
    app->ProcessPendingEvents();
    ASSERT_NE(app->GetActiveDocument(), nullptr);
    EXPECT_EQ(app->GetActiveDocument()->GetPath(), path);
    EXPECT_TRUE(app->GetActiveDocument()->IsRead());
}

TEST_F(Frame, PreviewShowsTheOpenProblem)
{
    Start({Problem("tira.gen", StripProblem(true))});
    wxCommandEvent preview(wxEVT_MENU, wxID_PREVIEW);
    frame->ProcessWindowEvent(preview);
    wxPreviewFrame* shown = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* p = dynamic_cast<wxPreviewFrame*>(w))
            shown = p;
    ASSERT_NE(shown, nullptr);
    shown->Close(true);
    wxTheApp->ProcessIdle();
}

TEST_F(Frame, HelpIndexAndF1OpenTheHelpViewer)
{
    Start();
    wxCommandEvent index(wxEVT_MENU, wxID_HELP_INDEX);
    frame->ProcessWindowEvent(index);
    ASSERT_NE(GetHelpViewer(), nullptr);
    CloseHelpViewer();
    wxCommandEvent f1(wxEVT_MENU, wxID_HELP);
    frame->ProcessWindowEvent(f1);
    EXPECT_NE(GetHelpViewer(), nullptr);
    CloseHelpViewer();
}

TEST_F(Frame, TwoRestartsKeepTheWindowTheSameSize)
{
    Start();
    frame->SetSize(40, 30, 1100, 800);
    wxYield();
    const wxSize first = frame->GetSize();
    for (int restart = 1; restart <= 2; ++restart) {
        frame->Close(true);
        app->ShutDown();
        app->settings.reset();
        Start();
        frame->Show();
        wxYield();
        frame->ProcessWindowEvent(*std::make_unique<wxIdleEvent>());
        EXPECT_EQ(frame->GetSize(), first) << "restart " << restart;
    }
}

TEST_F(Frame, PanesKeepTheirProportionsWhenTheWindowIsResized)
{
    Start();
    frame->SetSize(0, 0, 1000, 700);
    wxYield();
    const double before = double(frame->GetSplitter()->GetSashPosition()) / frame->GetSplitter()->GetSize().x;
    frame->SetSize(0, 0, 1200, 800);
    wxYield();
    const double after = double(frame->GetSplitter()->GetSashPosition()) / frame->GetSplitter()->GetSize().x;
    EXPECT_NEAR(after, before, 0.01);
}
