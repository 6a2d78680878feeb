// The first start from the desktop, as a student makes it: no file named,
// no settings yet. The student clicks the splash away, and the welcome
// dialog that the session start opens is answered from the keyboard; the
// program must go on answering afterwards. The set-up window of the first
// start shows at its final size. Real pointer and key events under a window
// manager: the test starts a display of its own with openbox and runs the
// UnderWindowManagerFirstStart tests of this program there, in a process of
// their own whose end it checks.
#include "MainFrm.h"
#include "ModalScript.h"
#include "OwnDisplay.h"
#include "QuarnoView.h"
#include "ShellFixture.h"
#include "SplashWnd.h"
#include "TimedScript.h"
#include "UpdateConfigDlg.h"
#include "WaitUntil.h"
#include "WelcomeDlg.h"

#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/radiobut.h>
#include <wx/timer.h>

#include <X11/keysym.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const char* const kInnerRun = "QD_FIRST_START_RUN";

wxDialog* ModalTitled(const char* title)
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w))
            if (d->IsModal() && d->GetTitle() == wxString::FromUTF8(title))
                return d;
    return nullptr;
}

class UnderWindowManagerFirstStartWindows : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        if (!std::getenv(kInnerRun))
            GTEST_SKIP() << "runs on the display that FirstStart starts";
        // The dialogs run as they do for the student, the first run's
        // progress with its pauses.
        SetModalResponder({});
        CUpdateConfigDlg::bWaits = true;
    }
};

class UnderWindowManagerFirstStart : public UnderWindowManagerFirstStartWindows,
                                     public ::testing::WithParamInterface<int> {};

// The client sizes that a window has had at each of its size events, from
// its first layout on.
class CClientSizes : public wxEventFilter {
public:
    CClientSizes() { wxEvtHandler::AddFilter(this); }
    ~CClientSizes() override { wxEvtHandler::RemoveFilter(this); }
    CClientSizes(const CClientSizes&) = delete;
    CClientSizes& operator=(const CClientSizes&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_SIZE && window && event.GetEventObject() == window)
            sizes.push_back(window->GetClientSize());
        return Event_Skip;
    }

    wxWindow* window = nullptr;
    std::vector<wxSize> sizes;
};

} // namespace

// The splash clicked away at once, then the welcome answered by a key
// (Return: "Aceptar", Escape: "Cancelar"): the click reached no window, the
// session has started, and the main window still takes the student's
// clicks.
TEST_P(UnderWindowManagerFirstStart, AClickedSplashThenTheWelcomeAnsweredByAKey)
{
    const int key = GetParam();
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno"})));
    CMainFrame* frame = app->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(CSplashWnd::GetSplashWnd(), nullptr);
    // Its own time is kept from coming here: on a busy machine its five
    // seconds may pass before the click, and only the click is to put it
    // away.
    CSplashWnd::GetSplashWnd()->Timer().Stop();
    // The click goes where the welcome's "Como ejercicio" will show, on the
    // splash, over a main window in the middle of the screen: a click that
    // reached the welcome would choose it.
    frame->CentreOnScreen();
    wxPoint where;
    {
        CWelcomeDlg measure(frame);
        measure.Show();
        ASSERT_TRUE(WaitUntil(Settled([&] { return &measure; })));
        where = Centre(measure.radioExercise);
    }
    ASSERT_TRUE(CSplashWnd::GetSplashWnd()->GetScreenRect().Contains(where));
    bool welcomed = false;
    bool guidedShown = false;
    TimedScript steps({
        {"splash on the screen", Settled([] { return CSplashWnd::GetSplashWnd(); })},
        {"click on the splash", [where] {
             ClickAt(where);
             return true;
         }},
        {"welcome on the screen with the keys",
         [settled = Settled([] { return ModalTitled("Bienvenido a Quarnodel"); })] {
             wxDialog* welcome = ModalTitled("Bienvenido a Quarnodel");
             return settled() && welcome && welcome->IsActive();
         }},
        {"key", [&, key] {
             welcomed = CSplashWnd::GetSplashWnd() == nullptr;
             // The welcome shows the stored mode, the first run's guided
             // one, whatever lay under the click on the splash.
             if (wxDialog* welcome = ModalTitled("Bienvenido a Quarnodel"))
                 if (auto* guided = dynamic_cast<wxRadioButton*>(welcome->FindWindow(CWelcomeDlg::IDC_EXAMPLE)))
                     guidedShown = guided->GetValue();
             // Straight to the display: the welcome's end may start the
             // next window's run, which must not start inside this tick.
             SendKey(key == WXK_RETURN ? XK_Return : XK_Escape);
             return true;
         }},
        {"welcome gone", [] { return ModalTitled("Bienvenido a Quarnodel") == nullptr; }},
        {"click in the main window", [frame] {
             ClickAt(Centre(frame->GetMeshCanvas()));
             return true;
         }},
    });
    steps.Start();
    // Each step has its own deadline: the whole may take longer than one.
    ASSERT_TRUE(WaitUntil([&] { return steps.Done(); }, deadlines::kInnerRunSeconds));
    EXPECT_EQ(steps.failed, "");
    EXPECT_TRUE(welcomed) << "the splash stood while the welcome showed";
    EXPECT_TRUE(guidedShown) << "the click on the splash reached the welcome";
    EXPECT_EQ(app->settings->nMode, MODE_EXAMPLE);
    EXPECT_TRUE(WaitUntil([] { return CSplashWnd::GetSplashWnd() == nullptr; }));
    EXPECT_EQ(app->settings->bSessionStarted, 1);
    EXPECT_TRUE(frame->IsShownOnScreen());
    frame->Close(true);
    Settle(200);
}

INSTANTIATE_TEST_SUITE_P(, UnderWindowManagerFirstStart, ::testing::Values(int(WXK_RETURN), int(WXK_ESCAPE)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == WXK_RETURN ? std::string("Return") : std::string("Escape");
                         });

// The set-up window of the first start, over the main window as the session
// start opens it, is laid out at its final size before it shows: from its
// first layout to its end its client area keeps one size, and each line has
// the room that GTK gives its text once the window is on the screen (the
// heading large and bold, each step line bold in turn).
TEST_F(UnderWindowManagerFirstStartWindows, TheSetUpWindowShowsAtItsFinalSize)
{
    // Without the splash, whose end would start the session (and its own
    // set-up window) meanwhile.
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
    CMainFrame* frame = app->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(WaitUntil(Settled(frame)));
    CClientSizes sizes;
    auto* setUp = new CUpdateConfigDlg;
    sizes.window = setUp;
    ASSERT_TRUE(setUp->Create(frame));
    ASSERT_TRUE(WaitUntil(Settled(setUp)));
    const auto eachLineHasItsRoom = [setUp](const char* when) {
        const wxSize client = setUp->GetClientSize();
        for (int id : {int(CUpdateConfigDlg::IDC_HEADING), int(CUpdateConfigDlg::IDC_STEP1),
                       int(CUpdateConfigDlg::IDC_STEP2), int(CUpdateConfigDlg::IDC_STEP3)}) {
            wxWindow* line = setUp->FindWindow(id);
            ASSERT_NE(line, nullptr);
            line->InvalidateBestSize();
            const wxSize needed = line->GetBestSize();
            const wxRect got = line->GetRect();
            EXPECT_GE(got.width, needed.x) << id << " " << when;
            EXPECT_GE(got.height, needed.y) << id << " " << when;
            EXPECT_LE(got.GetRight(), client.x - 1) << id << " " << when;
            EXPECT_LE(got.GetBottom(), client.y - 1) << id << " " << when;
        }
    };
    eachLineHasItsRoom("on show");
    setUp->MarkRegistryRead();
    eachLineHasItsRoom("at the second step");
    setUp->MarkDefaultsSet();
    eachLineHasItsRoom("at the third step");
    setUp->MarkRegistryWritten();
    eachLineHasItsRoom("at the end");
    ASSERT_FALSE(sizes.sizes.empty());
    std::string had;
    for (const wxSize& s : sizes.sizes)
        had += " " + std::to_string(s.x) + "x" + std::to_string(s.y);
    EXPECT_TRUE(std::all_of(sizes.sizes.begin(), sizes.sizes.end(),
                            [&](const wxSize& s) { return s == sizes.sizes.front(); }))
        << "the set-up window changed its size while it showed:" << had;
    sizes.window = nullptr;
    setUp->Destroy();
    frame->Close(true);
    Settle(200);
}

// The outer run: a display with a window manager, the first starts on it.
TEST(FirstStart, SplashWelcomeAndSetUpWindowUnderAWindowManager)
{
    std::unique_ptr<COwnDisplay> display;
    if (const std::string skip = own_display::StartForOuterRun(kInnerRun, display); !skip.empty())
        GTEST_SKIP() << skip;
    own_display::ExpectInnerRunPasses(*display, kInnerRun, "UnderWindowManagerFirstStart*", "the first starts");
}
