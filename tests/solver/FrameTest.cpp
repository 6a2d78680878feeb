// The main frame: its saved position, the progress bar of a reading, the
// flow-bar command's enable rule, the check for changed files on activation
// and dropped files.
#include "ShellFixture.h"

#include "FakeMailClient.h"
#include "FlowBar.h"
#include "HelpViewer.h"
#include "InfoView.h"
#include "Launcher.h"
#include "MainFrm.h"
#include "NotAFiles.h"
#include "PaintRecorder.h"
#include "PerfilView.h"
#include "QuarnoView.h"
#include "Registry.h"
#include "SolverStringIds.h"

#include <wx/aui/framemanager.h>
#include <wx/choice.h>
#include <wx/dnd.h>
#include <wx/filedlg.h>
#include <wx/gauge.h>
#include <wx/print.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <fstream>
#include <regex>

namespace {

const char* const kPosition = "Software\\Ostrelka\\Quarnodel\\Position";
const char* const kBars = "Software\\Ostrelka\\Quarnodel\\Bars";

}  // namespace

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

    // Closes the program as the user would (its settings written) and
    // starts it again.
    void Restart(const std::vector<std::string>& extra = {})
    {
        frame->Close(true);
        app->ShutDown();
        app->settings.reset();
        Start(extra);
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
    EXPECT_EQ(Prompt(), wxString::FromUTF8(SolverString(STR_READING)));
    frame->SetPromptText(CNumString("ignorado"));
    EXPECT_EQ(Prompt(), wxString::FromUTF8(SolverString(STR_READING)));
    frame->SetProgress(55);
    EXPECT_EQ(frame->GetProgressControl()->GetValue(), 55);

    frame->EndProgress();
    EXPECT_EQ(frame->GetProgressControl(), nullptr);
    EXPECT_EQ(Prompt(), wxString::FromUTF8(SolverString(STR_HELP_PROMPT)));
}

// Docked or floating, the flow bar's command is disabled in exercise mode
// only; in example mode it hides and shows the bar, a floating one with its
// window.
TEST_F(Frame, FlowBarCommandIsDisabledInExerciseMode)
{
    Start();
    frame->Show();
    wxAuiManager& dock = frame->GetDockManager();
    for (bool floating : {false, true}) {
        SCOPED_TRACE(floating ? "floating" : "docked");
        if (floating) {
            dock.GetPane(frame->GetFlowBar()).Float();
            dock.Update();
        }
        for (int mode : {MODE_EXAMPLE, MODE_EXERCISE}) {
            app->settings->nMode = mode;
            wxUpdateUIEvent update(ID_VIEW_FLOWBAR);
            frame->ProcessWindowEvent(update);
            EXPECT_EQ(update.GetEnabled(), mode == MODE_EXAMPLE) << mode;
        }
        app->settings->nMode = MODE_EXAMPLE;
        const wxAuiPaneInfo& pane = dock.GetPane(frame->GetFlowBar());
        for (bool shown : {false, true}) {
            wxCommandEvent toggle(wxEVT_MENU, ID_VIEW_FLOWBAR);
            frame->ProcessWindowEvent(toggle);
            EXPECT_EQ(frame->IsFlowBarShown(), shown);
            EXPECT_EQ((floating ? static_cast<wxWindow*>(pane.frame) : frame->GetFlowBar())->IsShown(), shown);
            wxUpdateUIEvent update(ID_VIEW_FLOWBAR);
            frame->ProcessWindowEvent(update);
            EXPECT_EQ(update.GetChecked(), shown);
        }
    }
}

TEST_F(Frame, ActivationAfterAnotherProgramChangedTheFileAsks)
{
    const std::string path = Problem("tira.gen", StripProblem(true));
    Start({path});
    wxActivateEvent activate(wxEVT_ACTIVATE, true);
    frame->OnActivate(activate);
    EXPECT_TRUE(prompt.shown.empty());

    ASSERT_TRUE(RewriteLater(path, StripProblem(true, "PLANE_STRAIN")));
    prompt.Answer(IDNO);
    frame->OnActivate(activate);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, path + ":\n\n" + SolverString(STR_FILE_CHANGED));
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

namespace {

bool FlowBarVertical(CMainFrame* frame)
{
    const wxSize size = frame->GetFlowBar()->GetSize();
    return size.y > size.x;
}

}  // namespace

TEST_F(Frame, FlowBarDockedOnTheSideStandsWithoutTheList)
{
    Start();
    frame->Show();
    CFlowBar* bar = frame->GetFlowBar();
    wxAuiManager& dock = frame->GetDockManager();
    wxAuiPaneInfo& pane = dock.GetPane(bar);
    ASSERT_TRUE(pane.IsOk());
    EXPECT_EQ(bar->bComboHidden, 0);
    EXPECT_TRUE(bar->wndStepCombo->IsShown());

    // Where the bar goes, and whether the list shows there.
    struct Case {
        const char* where;
        std::function<void(wxAuiPaneInfo&)> place;
        bool listShown;
    } cases[] = {
        {"left", [](wxAuiPaneInfo& p) { p.Left().Dock(); }, false},
        {"top", [](wxAuiPaneInfo& p) { p.Top().Dock(); }, true},
        {"right", [](wxAuiPaneInfo& p) { p.Right().Dock(); }, false},
        {"floating", [](wxAuiPaneInfo& p) { p.Float(); }, true},
        {"bottom", [](wxAuiPaneInfo& p) { p.Bottom().Dock(); }, true},
    };
    for (const Case& c : cases) {
        c.place(pane);
        dock.Update();
        frame->UpdateFlowBarLayout();
        wxYield();
        EXPECT_EQ(bar->bComboHidden, c.listShown ? 0 : 1) << c.where;
        EXPECT_EQ(bar->wndStepCombo->IsShown(), c.listShown) << c.where;
        EXPECT_EQ(FlowBarVertical(frame), !c.listShown) << c.where;
        // The buttons stay on the bar either way.
        for (int id : {int(ID_STEP_BACK), int(ID_THEORY), int(ID_STEP_FORWARD), int(ID_FLOW_DIAGRAM)})
            EXPECT_NE(bar->FindTool(id), nullptr) << c.where << " " << id;
    }
}

TEST_F(Frame, FlowBarMeasuresTheOtherArrangementWithoutTakingIt)
{
    Start();
    CFlowBar* bar = frame->GetFlowBar();
    const wxSize horizontal = bar->CalcDynamicLayout(-1, CFlowBar::LM_HORZ | CFlowBar::LM_HORZDOCK);
    EXPECT_GT(horizontal.x, int(CFlowBar::LIST_WIDTH));
    const wxSize vertical = bar->CalcDynamicLayout(-1, CFlowBar::LM_VERTDOCK);
    EXPECT_GT(vertical.y, vertical.x);
    EXPECT_EQ(bar->bComboHidden, 0);  // only measured
    EXPECT_EQ(bar->CalcDynamicLayout(-1, CFlowBar::LM_VERTDOCK | CFlowBar::LM_COMMIT), vertical);
    EXPECT_EQ(bar->bComboHidden, 1);
    EXPECT_EQ(bar->CalcDynamicLayout(-1, CFlowBar::LM_HORZ), horizontal);
    EXPECT_EQ(bar->bComboHidden, 1);
}

TEST_F(Frame, BarsKeepWhereTheyWereDockedAndWhetherTheyShow)
{
    Start();
    frame->Show();
    wxAuiManager& dock = frame->GetDockManager();
    dock.GetPane(frame->GetFlowBar()).Left().Dock();
    // A hidden tool bar could never be shown again: it comes back.
    dock.GetPane(frame->GetMainToolBar()).Bottom().Dock().Hide();
    dock.Update();
    Restart();
    frame->Show();
    wxYield();
    wxAuiManager& again = frame->GetDockManager();
    EXPECT_EQ(again.GetPane(frame->GetFlowBar()).dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_EQ(again.GetPane(frame->GetMainToolBar()).dock_direction, wxAUI_DOCK_BOTTOM);
    EXPECT_TRUE(again.GetPane(frame->GetMainToolBar()).IsShown());
    EXPECT_FALSE(again.GetPane(frame->GetMainToolBar()).HasCloseButton());
    EXPECT_EQ(frame->GetFlowBar()->bComboHidden, 1);
    EXPECT_FALSE(frame->GetFlowBar()->wndStepCombo->IsShown());

    // Hidden through "Barra de flujo", it starts hidden.
    wxCommandEvent toggle(wxEVT_MENU, ID_VIEW_FLOWBAR);
    frame->ProcessWindowEvent(toggle);
    EXPECT_FALSE(frame->IsFlowBarShown());
    Restart();
    EXPECT_FALSE(frame->IsFlowBarShown());
    wxUpdateUIEvent update(ID_VIEW_FLOWBAR);
    frame->ProcessWindowEvent(update);
    EXPECT_FALSE(update.GetChecked());
}

namespace {

// Floats the pane of bar and lets the frame settle as after a user's drag:
// the layout is redone on the next turns of the loop and at idle time.
wxAuiPaneInfo& FloatAndSettle(CMainFrame* frame, wxWindow* bar)
{
    wxAuiManager& dock = frame->GetDockManager();
    dock.GetPane(bar).Float();
    dock.Update();
    for (int turn = 0; turn < 3; ++turn) {
        wxYield();
        frame->ProcessWindowEvent(*std::make_unique<wxIdleEvent>());
    }
    wxYield();
    return dock.GetPane(bar);
}

}  // namespace

TEST_F(Frame, FloatedBarsLieHorizontallyAtTheirOwnSize)
{
    // Both bars stand on the left in the saved layout.
    Start();
    frame->Show();
    wxAuiManager& dock = frame->GetDockManager();
    dock.GetPane(frame->GetFlowBar()).Left().Dock();
    dock.GetPane(frame->GetMainToolBar()).Left().Dock();
    dock.Update();
    Restart();
    frame->Show();
    wxYield();

    // Each window is made for its bar lying horizontally, as soon as the bar
    // floats, and holds the bar and little more; that is the size the
    // layout keeps.
    CFlowBar* flow = frame->GetFlowBar();
    wxAuiToolBar* tools = frame->GetMainToolBar();
    const wxSize flowSize = flow->CalcDynamicLayout(-1, CFlowBar::LM_HORZ);
    const wxSize toolSize = tools->GetHintSize(wxAUI_DOCK_TOP);
    for (const auto& [bar, size] : {std::pair<wxWindow*, wxSize>(flow, flowSize), {tools, toolSize}}) {
        wxAuiPaneInfo& pane = frame->GetDockManager().GetPane(bar);
        pane.Float();
        frame->GetDockManager().Update();
        ASSERT_NE(pane.frame, nullptr);
        EXPECT_TRUE(HugsTheBar(pane.frame, size)) << "as it floats";
        FloatAndSettle(frame, bar);
        ASSERT_TRUE(pane.IsFloating());
        ASSERT_NE(pane.frame, nullptr);
        EXPECT_TRUE(HugsTheBar(pane.frame, size)) << "settled";
        EXPECT_GT(bar->GetSize().x, bar->GetSize().y);
        EXPECT_EQ(pane.floating_size, pane.frame->GetSize());
    }
    EXPECT_EQ(flow->bComboHidden, 0);

    // A layout that kept the windows of another arrangement (tall and
    // mostly empty) brings the bars back in windows that hug them.
    frame->Close(true);
    app->ShutDown();
    app->settings.reset();
    const std::string saved = RegReadString(kBars, "Layout");
    const std::regex sized("floatw=[0-9]+;floath=[0-9]+");
    ASSERT_TRUE(std::regex_search(saved, sized)) << saved;
    RegWriteString(kBars, "Layout", std::regex_replace(saved, sized, "floatw=393;floath=544"));
    Start();
    frame->Show();
    wxYield();
    flow = frame->GetFlowBar();
    tools = frame->GetMainToolBar();
    for (const auto& [bar, size] : {std::pair<wxWindow*, wxSize>(flow, flowSize), {tools, toolSize}}) {
        const wxAuiPaneInfo& pane = frame->GetDockManager().GetPane(bar);
        ASSERT_TRUE(pane.IsFloating());
        ASSERT_NE(pane.frame, nullptr);
        EXPECT_TRUE(HugsTheBar(pane.frame, size)) << "restored";
    }

    // Docked back at the far end of a long row, it stays in a small window.
    // The restarted frame has a manager of its own, and a bar floated anew is
    // a pane added anew: both are looked up again.
    wxAuiManager& shown = frame->GetDockManager();
    shown.GetPane(tools).Top().Row(0).Position(700).Dock();
    shown.GetPane(flow).Top().Row(1).Position(700).Dock();
    shown.Update();
    frame->SetSize(0, 0, 500, 400);
    wxYield();
    frame->ProcessWindowEvent(*std::make_unique<wxIdleEvent>());
    wxYield();
    const wxRect client(wxPoint(0, 0), frame->GetClientSize());
    for (wxWindow* bar : {static_cast<wxWindow*>(flow), static_cast<wxWindow*>(tools)}) {
        const wxRect at = bar->GetRect();
        EXPECT_LE(at.x, client.width - 40) << at.x << "," << at.y << " " << at.width << "x" << at.height;
    }
}

TEST_F(Frame, LockPanesShowTheKeyboardsLocks)
{
    Start();
    wxStatusBar* bar = frame->GetStatusBar();
    for (int mask = 0; mask < 8; ++mask) {
        CKeyLocks locks;
        locks.caps = mask & 1;
        locks.num = mask & 2;
        locks.scroll = mask & 4;
        frame->readKeyLocks = [locks] { return locks; };
        frame->ProcessWindowEvent(*std::make_unique<wxIdleEvent>());
        EXPECT_EQ(bar->GetStatusText(CMainFrame::PANE_CAPS), locks.caps ? "MAY" : "") << mask;
        EXPECT_EQ(bar->GetStatusText(CMainFrame::PANE_NUM), locks.num ? "NUM" : "") << mask;
        EXPECT_EQ(bar->GetStatusText(CMainFrame::PANE_SCROLL), locks.scroll ? "SCRL" : "") << mask;
    }
}

TEST_F(Frame, SendIsEnabledWithAFileAndAMailClient)
{
    const std::string bin = root + "/bin";
    WriteFakeMailClient(bin);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", bin.c_str(), 1);
    auto enabled = [this] {
        wxUpdateUIEvent update(ID_FILE_SEND);
        frame->ProcessWindowEvent(update);
        return update.GetEnabled();
    };

    Start();
    EXPECT_FALSE(enabled());  // no document
    const std::string path = Problem("tira.gen", StripProblem(true));
    Restart({path});
    EXPECT_TRUE(enabled());
    app->GetActiveDocument()->Modify(true);
    wxCommandEvent send(wxEVT_MENU, ID_FILE_SEND);
    frame->ProcessWindowEvent(send);
    EXPECT_FALSE(app->GetActiveDocument()->IsModified());
    EXPECT_EQ(FakeMailClientArguments(bin), (std::vector<std::string>{"--attach", path}));

    std::filesystem::remove(bin + "/xdg-email");
    EXPECT_FALSE(enabled());  // no mail client
    setenv("PATH", oldPath.c_str(), 1);
}

TEST_F(Frame, FileDialogsHaveTitles)
{
    const std::string path = Problem("tira.gen", StripProblem(true));
    Start({path});
    // Each dialog is closed unanswered; only its title (a file dialog's
    // message) is kept.
    SetModalResponder([this](wxDialog& dialog) {
        auto* files = dynamic_cast<wxFileDialog*>(&dialog);
        dialogs.push_back(std::string((files ? files->GetMessage() : dialog.GetTitle()).utf8_str()));
        return int(wxID_CANCEL);
    });
    dialogs.clear();
    wxCommandEvent open(wxEVT_MENU, wxID_OPEN);
    frame->ProcessWindowEvent(open);
    std::string saved;
    app->GetActiveDocument()->ChooseResultsPath(saved);
    std::string program = path;
    ChooseProgram(program);
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Abrir", "Guardar como", "Abrir"}));
}

TEST_F(Frame, MeshViewHasNoScrollBarsAfterTheWindowSettles)
{
    Start({Problem("tira.gen", StripProblem(true))});
    frame->Show();
    for (const wxSize& size : {wxSize(1100, 800), wxSize(600, 450)}) {
        frame->SetSize(size);
        for (int k = 0; k < 5; ++k)
            wxYield();
        const wxWindow* canvas = frame->GetMeshCanvas();
        const wxSize client = canvas->GetClientSize(), scrolled = canvas->GetVirtualSize();
        EXPECT_LE(scrolled.x, client.x) << size.x;
        EXPECT_LE(scrolled.y, client.y) << size.x;
    }
}

namespace {

// Records the sizes one window is given while it lives.
class CSizeRecorder : public wxEventFilter {
public:
    explicit CSizeRecorder(wxWindow* w) : window(w) { wxEvtHandler::AddFilter(this); }
    ~CSizeRecorder() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_SIZE && event.GetEventObject() == window)
            sizes.push_back(window->GetSize());
        return Event_Skip;
    }
    wxWindow* window;
    std::vector<wxSize> sizes;
};

// Lets the toolkit lay out and paint until the window has had no paint for
// a while (a loaded test machine may bring the paints of an earlier change
// late), or five seconds have passed.
void SettleUntilQuiet(wxWindow* window)
{
    CPaintRecorder paints(window);
    UntilPaintsEnd(paints, std::chrono::steady_clock::now(), std::chrono::milliseconds(400),
                   std::chrono::milliseconds(5000));
}

}  // namespace

// A big mesh takes a while to draw: a new window size gives the mesh view
// its final size at once, never a passing one that is drawn in vain, and the
// sashes keep their proportions. The view is then painted once, all of it at
// its new size, not first over the part it had before.
class FrameAlone : public Frame {};

TEST_F(FrameAlone, OneResizeSizesAndPaintsTheMeshViewOnce)
{
    Start({Problem("tira.gen", StripProblem(true))});
    frame->Show();
    frame->SetSize(0, 0, 1000, 700);
    SettleUntilQuiet(frame->GetMeshCanvas());
    for (const wxSize& size : {wxSize(1100, 760), wxSize(800, 600), wxSize(1200, 820)}) {
        SCOPED_TRACE(size.x);
        CSizeRecorder mesh(frame->GetMeshCanvas());
        CPaintRecorder paints(frame->GetMeshCanvas());
        frame->SetSize(size);
        Settle(400);
        SettleUntilQuiet(frame->GetMeshCanvas());
        EXPECT_EQ(mesh.sizes.size(), 1u);
        ASSERT_EQ(paints.Count(), 1);
        EXPECT_EQ(paints.painted[0], wxRect(frame->GetMeshCanvas()->GetClientSize()));
    }
    // A window that covered the view and goes leaves it painted again.
    CPaintRecorder paints(frame->GetMeshCanvas());
    auto* cover = new wxFrame(nullptr, wxID_ANY, "tapa", frame->GetMeshCanvas()->GetScreenPosition(),
                              wxSize(200, 150), wxFRAME_NO_TASKBAR | wxBORDER_NONE);
    cover->Show();
    Settle(300);
    const int paintsBefore = paints.Count();
    cover->Destroy();
    Settle(300);
    EXPECT_GT(paints.Count(), paintsBefore);
}

// A small window keeps room in every pane: the mesh and the right column a
// usable width, the band profile and the step text a few lines, and the
// prompt a good part of the status bar.
TEST_F(Frame, SmallWindowKeepsRoomInEveryPane)
{
    Start({Problem("tira.gen", StripProblem(true))});
    frame->Show();
    frame->SetSize(0, 0, 1280, 700);
    Settle(300);
    for (const wxSize& size : {wxSize(600, 500), wxSize(300, 300)}) {
        SCOPED_TRACE(size.x);
        frame->SetSize(size);
        Settle(300);
        EXPECT_GE(frame->GetMeshCanvas()->GetSize().x, int(CMainFrame::MIN_PANE_WIDTH));
        EXPECT_GE(frame->GetSplitterRight()->GetSize().x, int(CMainFrame::MIN_PANE_WIDTH));
        EXPECT_GE(frame->GetProfilePane()->GetSize().y, int(CMainFrame::MIN_PANE_HEIGHT));
        EXPECT_GE(frame->GetInfoPane()->GetSize().y, int(CMainFrame::MIN_PANE_HEIGHT));
        if (size.x >= 600) {
            wxRect prompt;
            frame->GetStatusBar()->GetFieldRect(CMainFrame::PANE_PROMPT, prompt);
            EXPECT_GE(prompt.width, frame->GetStatusBar()->GetSize().x / 3);
        }
    }
}

// A row of bars wider than its window (a saved layout that starts so, or
// both bars docked side by side in a wide window that then narrows)
// settles in one pass: the flow bar goes to a row of its own below the tool
// bar, every button inside the window, nothing is laid out again while
// nothing changes, and the program goes on answering.
TEST_F(Frame, OneRowOfBarsWiderThanTheWindowSettles)
{
    // A layout that does not settle never returns to the test.
    CWatchdog watchdog;
    Start();
    frame->Show();
    frame->SetSize(0, 0, 1280, 700);
    Settle(200);
    DockBarsInOneRow(frame);
    Settle(200);
    const int rowLength = frame->GetFlowBar()->GetRect().GetRight();
    ASSERT_EQ(frame->GetDockManager().GetPane(frame->GetFlowBar()).dock_row, 0);
    ASSERT_LT(rowLength, 1280);

    // The next start, in a window narrower than the row.
    frame->Close(true);
    app->ShutDown();
    app->settings.reset();
    RegWriteDword(kPosition, "Right", 700);
    RegWriteDword(kPosition, "Bottom", 500);
    Start();
    frame->Show();
    ASSERT_LT(frame->GetClientSize().x, rowLength);
    EXPECT_TRUE(BarsSettledAtTheTop(frame)) << "started from the saved layout";

    // Widened (as by maximising), docked side by side, then narrowed.
    frame->SetSize(0, 0, 1280, 700);
    Settle(200);
    DockBarsInOneRow(frame);
    Settle(200);
    frame->SetSize(700, 500);
    Settle(200);
    ASSERT_LT(frame->GetClientSize().x, rowLength);
    EXPECT_TRUE(BarsSettledAtTheTop(frame)) << "narrowed";
}

// Both bars docked side by side in a window a little narrower than the row
// (the window of 900 pixels the program opens with, under a window manager
// that takes a few pixels for its borders): every button of the flow bar,
// "Diagrama" the last, is inside the window, for a window that starts so
// from the saved layout, one narrowed to it, and after the next start; the
// tool bar keeps the first row.
TEST_F(Frame, BarsLongerThanTheWindowKeepEveryButtonInside)
{
    CWatchdog watchdog;
    Start();
    frame->Show();
    frame->SetSize(0, 0, 1280, 700);
    Settle(200);
    DockBarsInOneRow(frame);
    Settle(200);
    ASSERT_EQ(frame->GetDockManager().GetPane(frame->GetFlowBar()).dock_row, 0);
    const int rowEnd = frame->GetFlowBar()->GetRect().GetRight() + 1;
    const int narrow = rowEnd - 40;

    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_LT(frame->GetClientSize().x, rowEnd);
        EXPECT_TRUE(BarsSettledAtTheTop(frame));
        EXPECT_TRUE(EveryToolInside(frame, frame->GetMainToolBar()));
        EXPECT_EQ(frame->GetDockManager().GetPane(frame->GetMainToolBar()).dock_row, 0);
    };
    frame->Close(true);
    app->ShutDown();
    app->settings.reset();
    RegWriteDword(kPosition, "Left", 0);
    RegWriteDword(kPosition, "Top", 0);
    RegWriteDword(kPosition, "Right", narrow);
    RegWriteDword(kPosition, "Bottom", 640);
    Start();
    frame->Show();
    check("started from the saved layout");

    frame->SetSize(0, 0, 1280, 700);
    Settle(200);
    DockBarsInOneRow(frame);
    Settle(200);
    frame->SetSize(narrow, 640);
    check("narrowed");

    Restart();
    frame->Show();
    check("started again");
}
