// The computation flow in the main window: the enable rules of its commands
// in both modes, the step list's jump with its questions, the step texts,
// the band-profile picture, the mesh view's picks and their hand-over to the
// document's step actions.
#include "ShellFixture.h"
#include "StepDialogs.h"

#include "CalcFlow.h"
#include "FemProblem.h"
#include "FlowBar.h"
#include "InfoView.h"
#include "MainFrm.h"
#include "PerfilView.h"
#include "QuarnoView.h"
#include "ShellStrings.h"
#include "OffscreenPicture.h"
#include "RecentFiles.h"
#include "SplashWnd.h"
#include "TimedScript.h"
#include "WelcomeDlg.h"
#include "WorkArea.h"

#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/popupwin.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/stattext.h>
#include <wx/time.h>
#include <wx/uiaction.h>
#include <wx/utils.h>


namespace {

// A document that records what the mesh view hands it.
class CRecordingDoc : public CQuarnoDoc {
public:
    void DoStiffnessStep(int e) override { calls.push_back("stiffness " + std::to_string(e)); }
    void DoLoadStep(int e) override { calls.push_back("loads " + std::to_string(e)); }
    void DoBoundaryStep(int n) override { calls.push_back("boundary " + std::to_string(n)); }
    void ShowNodeDisplacements(int n) override { calls.push_back("displacements " + std::to_string(n)); }
    void DoStressStep(int e) override { calls.push_back("stresses " + std::to_string(e)); }
    void DoStrainStep(int e) override { calls.push_back("strains " + std::to_string(e)); }
    void DoReactionStep(int n) override { calls.push_back("reactions " + std::to_string(n)); }
    std::vector<std::string> calls;
};

// Each action ends its phase: it sets the next phase's picking mode, as the
// document does when the student accepts the offer to go on.
class CPhaseEndingDoc : public CRecordingDoc {
public:
    void DoStiffnessStep(int e) override { CRecordingDoc::DoStiffnessStep(e), SetStepMode(1); }
    void DoLoadStep(int e) override { CRecordingDoc::DoLoadStep(e), SetStepMode(2); }
    void DoStressStep(int e) override { CRecordingDoc::DoStressStep(e), SetStepMode(6); }
};

}  // namespace

class Flow : public ShellTest {
protected:
    void Open(int mode)
    {
        const std::string path = Problem("tira.gen", StripProblem(true));
        ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
        app->EnsureSettings().nMode = mode;
        app->GetMainFrame()->SetSize(0, 0, 1000, 700);
        wxYield();
        doc = app->OpenDocumentFile(path);
        ASSERT_NE(doc, nullptr);
        ASSERT_NE(doc->pFlow, nullptr);
        doc->nConfirmWaitMs = 0;
        frame = app->GetMainFrame();
        view = doc->GetMainView();
        view->OnInitialUpdate();
    }

    bool Shown(unsigned id) const
    {
        const std::string text = ShellText(id);
        for (const std::string& t : ShownTexts())
            if (t == text)
                return true;
        return false;
    }

    CQuarnoDoc* doc = nullptr;
    CMainFrame* frame = nullptr;
    CQuarnoView* view = nullptr;
};

TEST_F(Flow, GuidedOpenShowsTheDiagramAndPromptsTheFirstStep)
{
    Open(MODE_EXAMPLE);
    // The diagram of the whole flow, then the one for step 1.
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0], "Flujo de cálculo");
    EXPECT_EQ(doc->pFlow->nStep, STEP_STIFFNESS);
    EXPECT_EQ(doc->bPickStiffness, 1);
    EXPECT_EQ(frame->GetFlowComboSel(), 0);
    EXPECT_EQ(std::string(frame->GetStatusBar()->GetStatusText(0).utf8_str()),
              ShellText(STR_PROMPT_STIFFNESS_MENU));
    EXPECT_TRUE(doc->IsModified());
    // The step-text pane follows.
    doc->UpdateAllViews();
    EXPECT_EQ(doc->GetInfoView()->GetPane()->GetText(), ShellText(STR_TEXT_STIFFNESS));
}

TEST_F(Flow, ExerciseOpenStaysAtTheStartWithoutPrompts)
{
    Open(MODE_EXERCISE);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(doc->pFlow->nStep, STEP_NONE);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(Flow, EnableRulesOfEveryCommandInBothModes)
{
    Open(MODE_EXAMPLE);
    // Per row: mode, step, then enabled for the seven step commands (steps
    // 1..7), Desplazamientos, Anterior, Siguiente, Teoría, Diagrama, list.
    struct Row {
        int mode, step;
        const char* expected;
    } const rows[] = {
        {MODE_EXAMPLE, 0, "0000000 1 0 1 1 1 1"},
        {MODE_EXAMPLE, 1, "1000000 1 0 1 1 1 1"},
        {MODE_EXAMPLE, 2, "0100000 1 1 1 1 1 1"},
        {MODE_EXAMPLE, 3, "0010000 1 1 1 1 1 1"},
        {MODE_EXAMPLE, 4, "0001000 1 1 1 1 1 1"},
        {MODE_EXAMPLE, 5, "0000100 1 1 1 1 1 1"},
        {MODE_EXAMPLE, 6, "0000010 1 1 1 1 1 1"},
        {MODE_EXAMPLE, 7, "0000001 1 1 1 1 1 1"},
        {MODE_EXAMPLE, 8, "0000000 1 0 0 1 1 0"},
        {MODE_EXERCISE, 0, "1111111 1 0 0 0 0 0"},
        {MODE_EXERCISE, 2, "1111111 1 0 0 0 0 0"},
        {MODE_EXERCISE, 8, "1111111 1 0 0 0 0 0"},
    };
    const int flowIds[6] = {ID_DISPLACEMENTS, ID_STEP_BACK, ID_STEP_FORWARD, ID_THEORY, ID_FLOW_DIAGRAM,
                            ID_FLOW_COMBO};
    for (const Row& row : rows) {
        app->EnsureSettings().nMode = row.mode;
        doc->pFlow->nStep = row.step;
        std::string got;
        for (int step = 1; step <= 7; ++step)
            got += doc->IsStepCommandEnabled(step) ? '1' : '0';
        for (int id : flowIds)
            got += std::string(" ") + (doc->IsFlowCommandEnabled(id) ? '1' : '0');
        EXPECT_EQ(got, row.expected) << "mode " << row.mode << ", step " << row.step;
    }
    // Without a flow everything is off.
    app->EnsureSettings().nMode = MODE_EXERCISE;
    delete doc->pFlow;
    doc->pFlow = nullptr;
    for (int step = 1; step <= 7; ++step)
        EXPECT_FALSE(doc->IsStepCommandEnabled(step));
    for (int id : flowIds)
        EXPECT_FALSE(doc->IsFlowCommandEnabled(id));
}

TEST_F(Flow, MenuItemsFollowTheRulesAndShowThePickingModeChecked)
{
    Open(MODE_EXAMPLE);
    doc->pFlow->nStep = STEP_LOADS;
    doc->SetStepMode(1);
    frame->UpdateWindowUI();
    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_FALSE(bar->IsEnabled(ID_STEP_STIFFNESS));
    EXPECT_TRUE(bar->IsEnabled(ID_STEP_LOADS));
    EXPECT_TRUE(bar->IsChecked(ID_STEP_LOADS));
    EXPECT_FALSE(bar->IsEnabled(ID_STEP_REACTIONS));
    // Recent files sit above "Salir", at most four.
    wxMenu* file = bar->GetMenu(0);
    size_t exitAt = 0, recentAt = 0;
    file->FindChildItem(wxID_EXIT, &exitAt);
    ASSERT_NE(file->FindChildItem(wxID_FILE1, &recentAt), nullptr);
    EXPECT_LT(recentAt, exitAt);
    EXPECT_EQ(app->GetFileHistory()->GetMaxFiles(), 4u);
}

TEST_F(Flow, JumpToTheBoundaryStepAsksQuestion116AndNoKeepsTheStep)
{
    Open(MODE_EXAMPLE);
    prompt.Answer(IDNO);
    frame->SetFlowComboSel(2);
    doc->OnFlowComboChange();
    EXPECT_TRUE(Shown(STR_ASK_ELEMENT_STEPS));
    EXPECT_EQ(doc->pFlow->nStep, STEP_STIFFNESS);
    EXPECT_EQ(frame->GetFlowComboSel(), 0);
    EXPECT_EQ(doc->pFlow->AllStiffnessDone(), 0);

    prompt.Answer(IDYES);
    frame->SetFlowComboSel(2);
    doc->OnFlowComboChange();
    EXPECT_EQ(doc->pFlow->nStep, STEP_BOUNDARY);
    EXPECT_EQ(doc->pFlow->AllStiffnessDone() + doc->pFlow->AllLoadsDone(), 2);
    EXPECT_EQ(doc->bPickBoundary, 1);
    EXPECT_EQ(doc->pFlow->bSolved, 0);
}

TEST_F(Flow, JumpToTheStressStepAsksQuestion118AndYesWaitsASecondAndPrompts)
{
    Open(MODE_EXAMPLE);
    doc->nConfirmWaitMs = 1000;
    prompt.Answer(IDYES);
    dialogs.clear();
    frame->SetFlowComboSel(5);
    const long long before = wxGetLocalTimeMillis().GetValue();
    doc->OnFlowComboChange();
    const long long waited = wxGetLocalTimeMillis().GetValue() - before;
    EXPECT_TRUE(Shown(STR_ASK_SOLVE));
    EXPECT_FALSE(Shown(STR_ASK_ELEMENT_STEPS));
    EXPECT_GE(waited, 1000);
    EXPECT_EQ(doc->pFlow->nStep, STEP_STRESSES);
    EXPECT_EQ(doc->pFlow->AllBoundaryDone(), 1);
    EXPECT_EQ(doc->pFlow->bSolved, 1);
    EXPECT_EQ(doc->bPickStresses, 1);
    EXPECT_EQ(dialogs.size(), 1u);  // the diagram before step 6's prompt
    EXPECT_EQ(std::string(frame->GetStatusBar()->GetStatusText(0).utf8_str()),
              ShellText(STR_PROMPT_STRESSES_MENU));
}

TEST_F(Flow, BackAndForwardAskFirstAndStopAtTheEnds)
{
    Open(MODE_EXAMPLE);
    CInfoView* info = doc->GetInfoView();
    ASSERT_NE(info, nullptr);
    // "Anterior" at step 1 keeps step 1 and its picking mode.
    prompt.Answer(IDYES);
    info->StepBack(doc);
    EXPECT_EQ(doc->pFlow->nStep, STEP_STIFFNESS);
    EXPECT_EQ(doc->bPickStiffness, 1);
    EXPECT_EQ(frame->GetFlowComboSel(), 0);
    // No to "Siguiente" changes nothing, text included.
    prompt.Answer(IDNO);
    info->StepForward(doc);
    EXPECT_EQ(doc->pFlow->nStep, STEP_STIFFNESS);
    EXPECT_EQ(info->strStepText, ShellText(STR_TEXT_STIFFNESS));
    EXPECT_TRUE(Shown(STR_ASK_SKIP_STEP));
    // Walking on to the end: the finished message, every mode cleared.
    for (int i = 0; i < 7; ++i) {
        prompt.Answer(IDYES);
        info->StepForward(doc);
    }
    EXPECT_EQ(doc->pFlow->nStep, STEP_FINISHED);
    EXPECT_TRUE(Shown(STR_FLOW_FINISHED));
    EXPECT_EQ(info->strStepText, ShellText(STR_FLOW_FINISHED));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->bPickReactions, 0);
}

namespace {

std::string Utf8(const wxString& s)
{
    return std::string(s.utf8_str());
}

// Lets the display handle what is pending (paints, sizes).
void Pump()
{
    for (int i = 0; i < 5; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
}


}  // namespace

// Every change of step renews the step text and the band profile's caption
// and picture at once, the first step of an open included; so does the
// solution that a results command offers.
TEST_F(Flow, PanesFollowEveryChangeOfStepAndOfTheSolvedState)
{
    Open(MODE_EXAMPLE);
    CInfoView* info = doc->GetInfoView();
    CPerfilPane* profile = doc->GetPerfilView()->GetPane();
    const struct {
        const char* what;
        int answer;
        bool forward;
        unsigned text, caption;
    } walk[] = {
        {"opened", 0, true, STR_TEXT_STIFFNESS, STR_PROFILE_CAPTION},
        {"Siguiente", IDYES, true, STR_TEXT_LOADS, STR_FORCE_CAPTION},
        {"Siguiente", IDYES, true, STR_TEXT_BOUNDARY, STR_PROFILE_CAPTION},
        {"Anterior", IDYES, false, STR_TEXT_LOADS, STR_FORCE_CAPTION},
        {"Anterior refused", IDNO, false, STR_TEXT_LOADS, STR_FORCE_CAPTION},
        {"Anterior", IDYES, false, STR_TEXT_STIFFNESS, STR_PROFILE_CAPTION},
    };
    for (const auto& step : walk) {
        SCOPED_TRACE(step.what);
        if (step.answer) {
            prompt.Answer(step.answer);
            if (step.forward)
                info->StepForward(doc);
            else
                info->StepBack(doc);
        }
        EXPECT_EQ(info->GetPane()->GetText(), ShellText(step.text));
        EXPECT_EQ(Utf8(profile->GetCaption()), ShellText(step.caption));
    }

    int paints = 0;
    profile->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) {
        ++paints;
        e.Skip();
    });
    Pump();
    paints = 0;
    prompt.Answer(IDYES);  // STR_ASK_SOLVE of "PostProceso": solve now
    ASSERT_TRUE(doc->ConfirmSolved());
    Pump();
    EXPECT_GT(paints, 0);
}

// Pane 0 says what the student can do: the flow's prompt stays while the
// pointer passes over tools and menu items without a text of their own, and
// once there is nothing to pick it goes back to the help prompt.
TEST_F(Flow, StatusPromptAlwaysSaysWhatCanBeDoneNow)
{
    Open(MODE_EXAMPLE);
    auto pane0 = [&] { return Utf8(frame->GetStatusBar()->GetStatusText(0)); };
    EXPECT_EQ(pane0(), ShellText(STR_PROMPT_STIFFNESS_MENU));
    frame->DoGiveHelp(wxString(), true);
    EXPECT_EQ(pane0(), ShellText(STR_PROMPT_STIFFNESS_MENU));
    frame->DoGiveHelp(wxString(), false);
    EXPECT_EQ(pane0(), ShellText(STR_PROMPT_STIFFNESS_MENU));

    // The end of the flow.
    doc->pFlow->nStep = STEP_REACTIONS;
    doc->pFlow->CompleteUpToSolve();
    view->BeginReactionStep();
    EXPECT_EQ(pane0(), ShellText(STR_PICK_NODE));
    prompt.Answer(IDYES);
    doc->GetInfoView()->StepForward(doc);
    ASSERT_EQ(doc->pFlow->nStep, STEP_FINISHED);
    EXPECT_EQ(pane0(), ShellText(STR_HELP_PROMPT));

    // A re-read puts the flow before its first step: no step selected in
    // the list, nothing to pick.
    view->BeginDisplacements();
    EXPECT_EQ(pane0(), ShellText(STR_PICK_NODE));
    ASSERT_TRUE(RewriteLater(doc->GetPath(), StripProblem(true, "PLANE_STRAIN")));
    prompt.Answer(IDYES);
    doc->CheckFileChanged();
    ASSERT_EQ(doc->pFlow->nStep, STEP_NONE);
    EXPECT_EQ(frame->GetFlowComboSel(), -1);
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_EQ(frame->GetFlowComboSel(), -1);
    EXPECT_EQ(pane0(), ShellText(STR_HELP_PROMPT));

    // "Nueva sesión" closes the problem.
    doc->pFlow->nStep = STEP_BOUNDARY;
    prompt.Answer(IDYES);  // STR_ASK_ELEMENT_STEPS: mark the element steps done
    view->BeginBoundaryStep();
    EXPECT_EQ(pane0(), ShellText(STR_PICK_NODE));
    doc->CloseProblem();
    EXPECT_EQ(pane0(), ShellText(STR_HELP_PROMPT));
}

// Real key presses reach whatever window has the display's keyboard: these
// tests run on the display with a window manager that RealInput starts.
class UnderWindowManagerKeys : public Flow {
protected:
    void SetUp() override
    {
        Flow::SetUp();
        if (!std::getenv("QD_REAL_INPUT_RUN"))
            GTEST_SKIP() << "runs on the display that RealInput starts";
    }
};

// "Anterior" and "Siguiente" answer the keypad's minus and plus, pressed on
// the display's keyboard; the main keyboard's minus is no step key.
TEST_F(UnderWindowManagerKeys, KeypadMinusAndPlusStepBackAndForward)
{
    Open(MODE_EXAMPLE);
    frame->Raise();
    ASSERT_TRUE(WaitUntil([&] {
        frame->GetMeshCanvas()->SetFocus();
        return frame->IsActive() && wxWindow::FindFocus() == frame->GetMeshCanvas();
    }));
    CInputSeen input;
    wxUIActionSimulator keyboard;
    const struct {
        const char* what;
        int key;
        bool asked;
        int step;
    } presses[] = {
        {"keypad plus", WXK_NUMPAD_ADD, true, STEP_LOADS},
        {"keypad plus", WXK_NUMPAD_ADD, true, STEP_BOUNDARY},
        {"keypad minus", WXK_NUMPAD_SUBTRACT, true, STEP_LOADS},
        {"minus", '-', false, STEP_LOADS},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.what);
        prompt.shown.clear();
        prompt.Answer(IDYES);
        const std::size_t seen = input.Count(p.key);
        keyboard.Char(p.key);
        ASSERT_TRUE(WaitUntil([&] { return input.Count(p.key) > seen; })) << "the key never reached the program";
        WaitUntil([&] { return !prompt.shown.empty() == p.asked && doc->pFlow->nStep == p.step; });
        EXPECT_EQ(!prompt.shown.empty(), p.asked);
        EXPECT_EQ(doc->pFlow->nStep, p.step);
    }
    // The menu names the keys as "-" and "+", and its items carry no
    // accelerator of their own.
    wxMenuItem* back = frame->GetMenuBar()->FindItem(ID_STEP_BACK);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetAccel(), nullptr);
}

// Ctrl+End ("PostProceso") reaches the menu while the mesh view has the
// keyboard, as every pick leaves it: the unsolved structure's question is
// asked (and answered No).
TEST_F(UnderWindowManagerKeys, CtrlEndFromTheMeshViewStartsThePostprocess)
{
    Open(MODE_EXERCISE);
    frame->Raise();
    // Active too: the display sends the keys to the window that has the
    // keyboard, whichever control the program has chosen inside it.
    ASSERT_TRUE(WaitUntil([&] {
        frame->GetMeshCanvas()->SetFocus();
        return frame->IsActive() && wxWindow::FindFocus() == frame->GetMeshCanvas();
    })) << "the main window did not get the keyboard";
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    prompt.shown.clear();
    prompt.Answer(IDNO);
    CInputSeen input;
    wxUIActionSimulator().Char(WXK_END, wxMOD_CONTROL);
    ASSERT_TRUE(WaitUntil([&] { return input.Count(WXK_END) > 0; })) << "Ctrl+End never reached the program";
    ASSERT_TRUE(WaitUntil([&] { return !prompt.shown.empty(); }));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, ShellText(STR_ASK_SOLVE));
}

// After a choice in the step list the keyboard is the mesh view's again: a
// Return typed during the question or the wait does not open the list anew.
TEST_F(UnderWindowManagerKeys, ChoiceInTheStepListGivesTheKeyboardBackToTheView)
{
    Open(MODE_EXAMPLE);
    frame->Raise();
    wxChoice* list = frame->GetFlowBar()->wndStepCombo;
    ASSERT_TRUE(WaitUntil([&] {
        list->SetFocus();
        return wxWindow::FindFocus() == list;
    }));
    prompt.Answer(IDYES);
    list->SetSelection(5);
    wxCommandEvent choice(wxEVT_CHOICE, list->GetId());
    choice.SetEventObject(list);
    choice.SetInt(5);
    list->GetEventHandler()->ProcessEvent(choice);
    EXPECT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == frame->GetMeshCanvas(); }))
        << "the keyboard stayed on the step list";
    EXPECT_EQ(doc->pFlow->nStep, STEP_STRESSES);
}

// The one-second wait of a confirmation shows the wait cursor: the display
// is served meanwhile (a window waiting to be painted is painted while the
// cursor is the wait cursor), and the wait lasts its time.
TEST_F(Flow, ConfirmationWaitLetsTheDisplayShowTheWaitCursor)
{
    Open(MODE_EXAMPLE);
    Pump();
    bool paintedBusy = false;
    CPerfilPane* profile = doc->GetPerfilView()->GetPane();
    profile->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) {
        paintedBusy = paintedBusy || wxIsBusy();
        e.Skip();
    });
    profile->Refresh();
    doc->nConfirmWaitMs = 300;
    const long long start = wxGetLocalTimeMillis().GetValue();
    doc->HoldWaitCursor(start);
    EXPECT_GE(wxGetLocalTimeMillis().GetValue() - start, 300);
    EXPECT_TRUE(paintedBusy);
    EXPECT_FALSE(wxIsBusy());
}

namespace {

// Whether the running loop handles window events only: a box shown now
// would never get the student's click or key.
bool InputHeldBackNow()
{
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    return loop && loop->IsYielding() && !loop->IsEventAllowedInsideYield(wxEVT_CATEGORY_USER_INPUT);
}

// Boxes and dialogs as they are raised: their text or title, and whether
// the input was held back then.
class CAskLog : public CUserPrompt {
public:
    explicit CAskLog(CScriptedPrompt& answers) : answers(answers) { SetUserPrompt(this); }
    ~CAskLog() override { SetUserPrompt(&answers); }
    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override
    {
        asked.push_back({text, InputHeldBackNow()});
        return answers.MessageBox(text, caption, style);
    }
    std::string LoadString(unsigned id) override { return answers.LoadString(id); }

    struct Ask {
        std::string what;
        bool held;
    };
    std::vector<Ask> asked;

private:
    CScriptedPrompt& answers;
};

}  // namespace

// While the confirmation's wait runs, only window events are handled. What
// they would ask then (the main window activated over a problem file
// changed meanwhile, the close box, the splash going and the session
// starting with its welcome) is asked once the command is over, when the
// box can be answered, and never inside the wait.
TEST_F(Flow, WhatTheWaitsWindowEventsWouldAskComesAfterTheCommand)
{
    const struct {
        const char* name;
        std::function<void(wxTimer&)> arm;  // run before the command; acts inside its wait
        std::string asked;                  // in the text or title asked after it
    } cases[] = {
        {"main window activated over a changed file",
         [this](wxTimer& during) {
             during.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
                 EXPECT_TRUE(RewriteLater(doc->GetPath(), ReadText(doc->GetPath()) + "\n"));
                 wxActivateEvent activate(wxEVT_ACTIVATE, true, frame->GetId());
                 activate.SetEventObject(frame);
                 frame->HandleWindowEvent(activate);
             });
             during.StartOnce(100);
         },
         ShellText(STR_FILE_CHANGED)},
        {"close box",
         [this](wxTimer& during) {
             during.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { frame->Close(); });
             during.StartOnce(100);
         },
         ShellText(STR_EXAMPLE_NOT_FINISHED)},
        {"splash gone, session started",
         [this](wxTimer&) {
             app->EnsureSettings().bFlagOpenSession = 0;
             CSplashWnd::EnableSplash(true);
             CSplashWnd::ShowSplash(frame, [] { return false; });
             CSplashWnd::EnableSplash(false);
             ASSERT_NE(CSplashWnd::GetSplashWnd(), nullptr);
             CSplashWnd::GetSplashWnd()->Timer().StartOnce(100);
         },
         "welcome"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(MODE_EXAMPLE);
        doc->nConfirmWaitMs = 400;
        CAskLog log(prompt);
        SetModalResponder([&log](wxDialog& dialog) {
            const bool welcome = dynamic_cast<CWelcomeDlg*>(&dialog) != nullptr;
            log.asked.push_back({welcome ? "welcome" : std::string(dialog.GetTitle().utf8_str()), InputHeldBackNow()});
            return int(wxID_CANCEL);
        });
        wxTimer during;
        c.arm(during);
        prompt.Answer(IDYES);      // solve now
        prompt.SetFallback(IDNO);  // and no to what comes after
        EXPECT_TRUE(doc->ConfirmSolved());
        const std::size_t inCommand = log.asked.size();
        EXPECT_TRUE(WaitUntil([&] { return log.asked.size() > inCommand; })) << "never asked";
        ASSERT_FALSE(log.asked.empty());
        EXPECT_EQ(log.asked[0].what, ShellText(STR_ASK_SOLVE));
        EXPECT_EQ(inCommand, 1u) << "asked inside the command: " << log.asked.back().what;
        for (std::size_t i = 1; i < log.asked.size(); ++i) {
            EXPECT_NE(log.asked[i].what.find(c.asked), std::string::npos) << log.asked[i].what;
            EXPECT_FALSE(log.asked[i].held) << log.asked[i].what;
        }
        // "No" to the close box: the program goes on.
        EXPECT_EQ(app->GetMainFrame(), frame);
        during.Stop();
        SetModalResponder([](wxDialog&) { return int(wxID_OK); });
        if (CSplashWnd* splash = CSplashWnd::GetSplashWnd())
            splash->Destroy();
        app->ShutDown();
        app->settings.reset();
    }
}

// The step text wraps at the pane's width and scrolls when it is taller.
TEST_F(Flow, StepTextWrapsAndScrollsInASmallPane)
{
    Open(MODE_EXAMPLE);
    frame->SetSize(0, 0, 640, 480);
    Pump();
    CInfoPane* pane = doc->GetInfoView()->GetPane();
    pane->SetSize(160, 90);
    prompt.Answer(IDYES);
    doc->GetInfoView()->StepForward(doc);
    ASSERT_EQ(pane->GetText(), ShellText(STR_TEXT_LOADS));
    Pump();
    wxStaticText* text = pane->GetTextControl();
    EXPECT_LE(text->GetRect().GetRight(), pane->GetClientSize().x);
    EXPECT_GT(text->GetSize().y, pane->GetClientSize().y);
    EXPECT_GT(pane->GetVirtualSize().y, pane->GetClientSize().y);
    pane->Scroll(0, 1000);
    EXPECT_GT(pane->GetViewStart().y, 0);
}

TEST_F(Flow, SolveStepQuestion117AndYesMarksEverythingUpToTheSolution)
{
    Open(MODE_EXERCISE);
    // The solve step's own dialog is not looked at here: none is made.
    SetStepDialogMaker(FAMILY_GLOBAL_SYSTEM, 0, nullptr);
    prompt.Answer(IDNO);
    view->BeginSolveStep();
    EXPECT_TRUE(Shown(STR_ASK_BOUNDARY));
    EXPECT_EQ(doc->pFlow->bSolved, 0);
    prompt.Answer(IDYES);
    view->BeginSolveStep();
    EXPECT_EQ(doc->pFlow->bSolved, 1);
    EXPECT_EQ(doc->pFlow->AllBoundaryDone(), 1);
    EXPECT_EQ(doc->bPickSolve, 1);
    ResetStepDialogMakers();
}

// ---- Band profile -------------------------------------------------------------------

class BandProfile : public ::testing::Test, protected COffscreenPicture {
protected:
    BandProfile() : COffscreenPicture(130, 130) {}
    std::string At(const wxImage& img, int x, int y) const
    {
        const int r = img.GetRed(x, y), g = img.GetGreen(x, y), b = img.GetBlue(x, y);
        if (r == 255 && g == 0 && b == 0) return "red";
        if (r == 0 && g == 0 && b == 0) return "black";
        if (r == 127 && g == 127 && b == 127) return "grey";
        if (r == 255 && g == 255 && b == 255) return "white";
        return "other";
    }
    // n = 6 in a 120-pixel square: cell k spans pixels 20(k - 1) .. 20k.
    const wxRect area{0, 0, 120, 120};
};

TEST_F(BandProfile, SixEquationsWithThreeStoredDiagonals)
{
    DrawStiffnessGrid(dc, area, 6, 3, [](int i, int j) { return i == 2 && j == 3; });
    const wxImage img = Picture();
    // The filled cell (2, 3) and an empty one.
    EXPECT_EQ(At(img, 50, 30), "grey");
    EXPECT_EQ(At(img, 30, 50), "white");
    // Black staircase under each diagonal cell: row line 1 under (1, 1), the
    // column line 1 beside (2, 1)..(2, 2), and so on down to the corner.
    EXPECT_EQ(At(img, 10, 20), "black");
    EXPECT_EQ(At(img, 20, 30), "black");
    EXPECT_EQ(At(img, 90, 100), "black");
    // Red upper envelope: right of (1, 3), right of (2, 4), right of (3, 5),
    // then under (3, 6).
    EXPECT_EQ(At(img, 60, 10), "red");
    EXPECT_EQ(At(img, 80, 30), "red");
    EXPECT_EQ(At(img, 100, 50), "red");
    EXPECT_EQ(At(img, 110, 60), "red");
    // Red lower envelope: under (3, 1), left of (4, 2), left of (5, 3), (6, 3).
    EXPECT_EQ(At(img, 10, 60), "red");
    EXPECT_EQ(At(img, 20, 70), "red");
    EXPECT_EQ(At(img, 40, 90), "red");
    EXPECT_EQ(At(img, 60, 110), "red");
    // Inside the band no red: the cell (1, 3) sits within it.
    EXPECT_EQ(At(img, 50, 10), "white");
    EXPECT_EQ(At(img, 10, 50), "white");
}

TEST_F(BandProfile, NoEnvelopeWhenTheBandCoversTheMatrixAndTheForceColumnIsCentred)
{
    DrawStiffnessGrid(dc, area, 6, 6, [](int, int) { return false; });
    wxImage img = Picture();
    int red = 0;
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 130; ++x)
            red += At(img, x, y) == "red";
    EXPECT_EQ(red, 0);

    dc.Clear();
    DrawForceGrid(dc, area, 6, [](int i) { return i == 4; });
    img = Picture();
    // c = 20: the column runs from x 50 to 70; entry 4 filled.
    EXPECT_EQ(At(img, 50, 10), "grey");
    EXPECT_EQ(At(img, 70, 10), "grey");
    EXPECT_EQ(At(img, 60, 70), "grey");
    EXPECT_EQ(At(img, 60, 10), "white");
    EXPECT_EQ(At(img, 40, 10), "white");
    EXPECT_EQ(At(img, 80, 10), "white");
}

TEST_F(Flow, ProfileCaptionAndMapsFollowTheMode)
{
    Open(MODE_EXERCISE);
    CPerfilView* profile = doc->GetPerfilView();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->nOrder, 12);
    EXPECT_EQ(profile->nBand, doc->pProblem->GetBandWidth() - 1);
    view->BeginLoadStep();
    EXPECT_EQ(std::string(profile->GetPane()->GetCaption().utf8_str()), ShellText(STR_FORCE_CAPTION));
    view->BeginStiffnessStep();
    EXPECT_EQ(std::string(profile->GetPane()->GetCaption().utf8_str()), ShellText(STR_PROFILE_CAPTION));
}

// ---- Picking --------------------------------------------------------------------

TEST_F(Flow, NodePicksReachNinePixelsAndTheNodeBeatsItsElement)
{
    Open(MODE_EXERCISE);
    const wxPoint node5 = view->NodePoint(5);
    EXPECT_EQ(view->NodeAtPoint(node5 + wxPoint(9, 9)), 5);
    EXPECT_EQ(view->NodeAtPoint(node5 + wxPoint(-10, -10)), 5);
    EXPECT_EQ(view->NodeAtPoint(node5 + wxPoint(10, 0)), -1);
    EXPECT_EQ(view->NodeAtPoint(node5 + wxPoint(0, 10)), -1);
    // Inside element 2, away from its nodes; and outside the mesh.
    const wxPoint middle2 = (view->NodePoint(3) + view->NodePoint(6)) / 2;
    EXPECT_EQ(view->ElementAtPoint(middle2), 2);
    EXPECT_EQ(view->NodeAtPoint(middle2), -1);
    const wxPoint outside = view->NodePoint(5) + wxPoint(40, 0);
    EXPECT_EQ(view->ElementAtPoint(outside), -1);

    // The pop-up: a node inside an element shows the node.
    const wxPoint nearNode3 = view->NodePoint(3) + wxPoint(-3, -3);
    const wxPoint client = view->GetCanvas()->CalcScrolledPosition(nearNode3);
    view->OnRButtonDown(client);
    EXPECT_EQ(view->GetCoordPopup()->GetText(2), "Nodo número: 3");
    view->OnRButtonUp();
    view->OnRButtonDown(view->GetCanvas()->CalcScrolledPosition(middle2));
    EXPECT_EQ(view->GetCoordPopup()->GetText(2), "Elemento número: 2");
    view->OnRButtonUp();
    view->OnRButtonDown(view->GetCanvas()->CalcScrolledPosition(outside));
    EXPECT_EQ(view->GetCoordPopup()->GetText(2), "");
    view->OnRButtonUp();
}

TEST_F(Flow, CoordPopupIsFramedAndSoIsEachText)
{
    Open(MODE_EXERCISE);
    view->OnRButtonDown(view->GetCanvas()->CalcScrolledPosition(view->NodePoint(3)));
    view->OnRButtonUp();
    const CCoordPopup* popup = view->GetCoordPopup();
    ASSERT_TRUE(popup && popup->GetWindow());
    const wxSize size = popup->GetWindow()->GetClientSize();
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    popup->DrawFrames(dc);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    auto black = [&](int x, int y) {
        return image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 0;
    };
    // The window's edge on all four sides.
    EXPECT_TRUE(black(0, size.y / 2));
    EXPECT_TRUE(black(size.x - 1, size.y / 2));
    EXPECT_TRUE(black(size.x / 2, 0));
    EXPECT_TRUE(black(size.x / 2, size.y - 1));
    // Round each text, with white between the frames and the edge.
    for (int id : {275, 276, 277}) {
        const wxRect text = popup->GetWindow()->FindWindow(id)->GetRect();
        ASSERT_TRUE(wxRect(wxPoint(0, 0), size).Contains(wxRect(text).Inflate(3))) << id;
        EXPECT_TRUE(black(text.x - 2, text.y + text.height / 2)) << id;
        EXPECT_TRUE(black(text.GetRight() + 2, text.y + text.height / 2)) << id;
        EXPECT_TRUE(black(text.x + text.width / 2, text.y - 2)) << id;
        EXPECT_TRUE(black(text.x + text.width / 2, text.GetBottom() + 2)) << id;
        EXPECT_FALSE(black(text.x - 3, text.y + text.height / 2)) << id;
    }
}

// The pop-up's top-left corner is at the cursor; near the bottom-right
// corner of the work area it moves up and left, as far as it takes to stand
// whole on it and no further.
TEST_F(Flow, CoordPopupStaysWholeOnTheWorkArea)
{
    Open(MODE_EXERCISE);
    // Made at the first right press.
    view->OnRButtonDown(view->GetCanvas()->CalcScrolledPosition(view->NodePoint(3)));
    view->OnRButtonUp();
    CCoordPopup* popup = view->GetCoordPopup();
    ASSERT_TRUE(popup && popup->GetWindow());
    const wxRect area = WorkAreaAt(wxPoint(0, 0));
    const wxSize size = popup->GetWindow()->GetSize();
    const struct {
        wxPoint cursor, expected;
    } cases[] = {
        {area.GetTopLeft() + wxPoint(100, 100), area.GetTopLeft() + wxPoint(100, 100)},
        {area.GetBottomRight() - wxPoint(10, 10), area.GetBottomRight() + wxPoint(1, 1) - size},
        {wxPoint(area.x + 100, area.GetBottom() - 10), wxPoint(area.x + 100, area.GetBottom() + 1 - size.y)},
    };
    for (const auto& c : cases) {
        popup->Update(c.cursor, CPoint3D(), 3, 0);
        popup->Show(true);
        EXPECT_EQ(popup->GetWindow()->GetScreenPosition(), c.expected) << c.cursor.x << "," << c.cursor.y;
        popup->Show(false);
    }
}

// The mouse read-out goes with the model it read: a new session and a file
// that fails to read leave the x and y panes empty.
TEST_F(Flow, NewSessionAndFailedReadingEmptyTheMouseReadout)
{
    Open(MODE_EXERCISE);
    auto pane = [&](int k) { return frame->GetStatusBar()->GetStatusText(k); };
    const std::function<void()> actions[] = {
        [&] { doc->CloseProblem(); },
        [&] {
            const std::string bad = Problem("mala.gen", "QUARNODEL: nada\nSTART:\nSTOP\n");
            prompt.SetFallback(IDOK);
            doc->OnOpenDocument(wxString::FromUTF8(bad));
        },
    };
    for (const auto& act : actions) {
        const wxSize size = view->GetCanvas()->GetClientSize();
        view->OnMouseMove(wxPoint(size.x / 2, size.y / 2), false);
        ASSERT_FALSE(pane(CMainFrame::PANE_X).empty());
        act();
        EXPECT_EQ(pane(CMainFrame::PANE_X), "");
        EXPECT_EQ(pane(CMainFrame::PANE_Y), "");
    }
}

// One click is one action: the click that ends a phase (its action sets the
// next phase's mode) does not act in the next phase too.
TEST_F(Flow, TheClickThatEndsAPhaseDoesNotActInTheNext)
{
    Open(MODE_EXAMPLE);
    CQuarnoDoc* original = doc;
    auto* ending = new CPhaseEndingDoc;  // deletes itself with its last view
    original->RemoveView(view);
    view->SetDocument(ending);
    ASSERT_TRUE(ending->OnOpenDocument(wxString::FromUTF8(original->GetPath())));
    view->OnInitialUpdate();
    auto client = [&](const wxPoint& logical) { return view->GetCanvas()->CalcScrolledPosition(logical); };
    // Node 2 lies on element 1: a node and an element are both under it.
    const wxPoint atNode2 = view->NodePoint(2) + wxPoint(3, 3);
    const struct {
        int mode;  // SetStepMode index of the phase
        const char* expected;
    } cases[] = {{0, "stiffness 1"}, {1, "loads 1"}, {5, "stresses 1"}};
    for (const auto& c : cases) {
        ending->calls.clear();
        ending->SetStepMode(c.mode);
        view->OnLButtonDown(client(atNode2));
        view->OnLButtonUp(client(atNode2));
        ASSERT_EQ(ending->calls.size(), 1u) << c.expected << ", then " << ending->calls.back();
        EXPECT_EQ(ending->calls[0], c.expected);
    }
    view->SetDocument(original);
    ending->RemoveView(view);
    view->OnInitialUpdate();
}

TEST_F(Flow, ClicksAreHandedToTheDocumentsStepActions)
{
    Open(MODE_EXERCISE);
    CQuarnoDoc* original = doc;
    // A document deletes itself when its last view leaves it.
    auto* double_ = new CRecordingDoc;
    CRecordingDoc& recording = *double_;
    original->RemoveView(view);
    view->SetDocument(&recording);
    ASSERT_TRUE(recording.OnOpenDocument(wxString::FromUTF8(original->GetPath())));
    view->OnInitialUpdate();
    auto client = [&](const wxPoint& logical) { return view->GetCanvas()->CalcScrolledPosition(logical); };
    const wxPoint inElement1 = (view->NodePoint(1) + view->NodePoint(4)) / 2;
    const wxPoint atNode2 = view->NodePoint(2) + wxPoint(9, -9);
    const wxPoint nowhere = view->NodePoint(5) + wxPoint(40, 40);

    const struct {
        void (CQuarnoView::*begin)();
        wxPoint at;
        const char* expected;
    } cases[] = {
        {&CQuarnoView::BeginStiffnessStep, inElement1, "stiffness 1"},
        {&CQuarnoView::BeginLoadStep, nowhere, "loads -1"},
        {&CQuarnoView::BeginBoundaryStep, atNode2, "boundary 2"},
        {&CQuarnoView::BeginDisplacements, atNode2, "displacements 2"},
        {&CQuarnoView::BeginStrainStep, inElement1, "strains 1"},
        {&CQuarnoView::BeginStressStep, inElement1, "stresses 1"},
        {&CQuarnoView::BeginReactionStep, atNode2, "reactions 2"},
    };
    recording.nConfirmWaitMs = 0;
    prompt.SetFallback(IDYES);  // complete the earlier steps when asked
    for (const auto& c : cases) {
        recording.calls.clear();
        (view->*c.begin)();
        view->OnLButtonDown(client(c.at));
        view->OnLButtonUp(client(c.at));
        ASSERT_EQ(recording.calls.size(), 1u) << c.expected;
        EXPECT_EQ(recording.calls[0], c.expected);
    }
    // In zoom mode a click starts the band instead of picking.
    recording.calls.clear();
    view->BeginStiffnessStep();
    wxCommandEvent zoom(wxEVT_MENU, ID_ZOOM);
    view->OnZoom(zoom);
    view->OnLButtonDown(client(inElement1));
    EXPECT_TRUE(recording.calls.empty());
    EXPECT_EQ(view->zoomRect[0], client(inElement1).x);

    view->SetDocument(original);
    recording.RemoveView(view);
    view->OnInitialUpdate();
}
