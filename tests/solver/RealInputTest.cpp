// What shows only with real pointer and key events under a window manager:
// the node information windows take the student's clicks and keys while
// their owner's modal run goes on, an open combo list leaves the strain
// dialog's buttons as they were, the keyboard comes back to a step dialog
// after a detail window closed, Escape ends the detail windows, the
// boundary dialog's "Aceptar" stays disabled after "No", a flow bar
// floated in a saved layout comes back in front of the main window, a
// file changed during a command's wait is asked about after it, and keys
// typed ahead (with the command that opens a dialog, or before the window
// manager has given a step dialog the keyboard back) reach the dialogs they
// are meant for. The test
// starts a display of its own (Xvfb) with openbox on it and runs the
// UnderWindowManager tests of this program there (COwnDisplay); run without that display
// they are skipped.
#include "AppSettings.h"
#include "BoundaryCondDlg.h"
#include "CalcFlow.h"
#include "ControlWithKeyboard.h"
#include "DetailDlg.h"
#include "ElementTypes.h"
#include "ElemNodeInfoDlg.h"
#include "FlowDiagramDlg.h"
#include "HelpShown.h"
#include "KeyboardState.h"
#include "FlowBar.h"
#include "GlobalSystemDlg.h"
#include "ImageButton.h"
#include "Launcher.h"
#include "LoadStepDlg.h"
#include "MainFrm.h"
#include "ModalScript.h"
#include "QuarnoView.h"
#include "ResultVectorDlg.h"
#include "Registry.h"
#include "ModalRun.h"
#include "NotAFiles.h"
#include "NodeInfoDlg.h"
#include "OuterRect.h"
#include "OwnDisplay.h"
#include "PreviewUp.h"
#include "PrintDialog.h"
#include "QuarnoCommands.h"
#include "ProgramFaults.h"
#include "ScratchFolder.h"
#include "SettledFrame.h"
#include "ShellFixture.h"
#include "ShowMatriuDlg.h"
#include "SolverPictureIds.h"
#include "SolverStringIds.h"
#include "StepMaps.h"
#include "StiffnessDlg.h"
#include "StrainMatrixDlg.h"
#include "StepDialogs.h"
#include "StderrCapture.h"
#include "StiffnessAssemblyDlg.h"
#include "StiffnessDlg.h"
#include "StringTable.h"
#include "WaitUntil.h"
#include "WelcomeDlg.h"
#include "WindowManagerSize.h"
#include "WxUserPrompt.h"

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/control.h>
#include <wx/popupwin.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <wx/timer.h>
#include <wx/uiaction.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "DesktopPanel.h"
#include "IgnoredXErrors.h"
#include "ModalScript.h"
#include "TimedScript.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>
#include <string>
#include <thread>
#include <vector>


namespace {

const char* const kInnerRun = "QD_REAL_INPUT_RUN";

// ---- The display of the outer run -----------------------------------------------------------

using own_display::Start;
using own_display::WaitForProgram;

using own_display::EnvironmentFor;

// ---- The inner run ------------------------------------------------------------------------------

void PressEscape()
{
    wxUIActionSimulator sim;
    sim.Char(WXK_ESCAPE);
}

// A dialog other than owner on the screen (a detail window or a box), or null.
wxDialog* OtherShownDialog(const wxWindow* owner)
{
    for (wxWindow* w : wxTopLevelWindows)
        if (w != owner && w->IsShown() && dynamic_cast<wxDialog*>(w))
            return static_cast<wxDialog*>(w);
    return nullptr;
}

// The child of dialog labelled text, or null.
wxWindow* Labelled(wxWindow* dialog, const char* text)
{
    for (wxWindow* w : dialog->GetChildren())
        if (w->GetLabel() == wxString::FromUTF8(text))
            return w;
    return nullptr;
}

class UnderWindowManager : public ExampleModeDocumentTest {
protected:
    void SetUp() override
    {
        ExampleModeDocumentTest::SetUp();
        settings.nMode = MODE_EXERCISE;
        if (!std::getenv(kInnerRun))
            GTEST_SKIP() << "runs on the display that RealInput starts";
    }

    // The strip problem open, supported: what a step dialog of its element
    // 1 is made with.
    CStepDialogArgs OpenStripAtElementOne()
    {
        Open("strip.gen", StripProblem(true));
        CStepDialogArgs args;
        args.pDoc = &doc;
        args.pProblem = doc.pProblem;
        args.nNumber = 1;
        return args;
    }
};

// A window that the window manager manages, as the display describes it.
struct ManagedWindow {
    Window id = 0;
    std::string title;
    long pid = 0;             // of the program that owns it, 0 when not told
    bool attention = false;   // marked as asking for attention
};

// The managed windows from the bottom of the stacking order up.
std::vector<ManagedWindow> ManagedWindows()
{
    std::vector<ManagedWindow> found;
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (info.type != wxDisplayX11 || !info.dpy)
        return found;
    Display* d = static_cast<Display*>(info.dpy);
    // A window that goes while it is looked at is left out.
    CIgnoredXErrors ignored(d);
    const auto atom = [d](const char* name) { return XInternAtom(d, name, False); };
    Atom type;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, DefaultRootWindow(d), atom("_NET_CLIENT_LIST_STACKING"), 0, 4096, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) != Success || !data)
        return found;
    const Window* windows = reinterpret_cast<const Window*>(data);
    for (unsigned long i = 0; i < count; ++i) {
        ManagedWindow w;
        w.id = windows[i];
        unsigned char* value = nullptr;
        unsigned long length = 0;
        if (XGetWindowProperty(d, w.id, atom("_NET_WM_NAME"), 0, 1024, False, atom("UTF8_STRING"), &type, &format,
                               &length, &after, &value) == Success && value) {
            w.title.assign(reinterpret_cast<const char*>(value), length);
            XFree(value);
        }
        if (XGetWindowProperty(d, w.id, atom("_NET_WM_PID"), 0, 1, False, XA_CARDINAL, &type, &format, &length,
                               &after, &value) == Success && value) {
            if (length == 1)
                w.pid = long(*reinterpret_cast<const unsigned long*>(value));
            XFree(value);
        }
        if (XGetWindowProperty(d, w.id, atom("_NET_WM_STATE"), 0, 64, False, XA_ATOM, &type, &format, &length,
                               &after, &value) == Success && value) {
            const Atom* states = reinterpret_cast<const Atom*>(value);
            for (unsigned long k = 0; k < length; ++k)
                w.attention = w.attention || states[k] == atom("_NET_WM_STATE_DEMANDS_ATTENTION");
            XFree(value);
        }
        found.push_back(w);
    }
    XFree(data);
    return found;
}

// Titles of this process's windows among windows, from the bottom up: no
// other program's window stands for one of them.
std::vector<std::string> OwnTitles(const std::vector<ManagedWindow>& windows)
{
    std::vector<std::string> titles;
    for (const ManagedWindow& w : windows)
        if (w.pid == long(::getpid()))
            titles.push_back(w.title);
    return titles;
}

std::vector<std::string> StackedTitles()
{
    return OwnTitles(ManagedWindows());
}

// The managed windows once their stacking order has stood still for a
// second (the window manager restacks a while after a click, an activation
// or a new window), or as they stand at the deadline of a state.
std::vector<ManagedWindow> SettledWindows()
{
    const auto ids = [](const std::vector<ManagedWindow>& windows) {
        std::vector<Window> order;
        for (const ManagedWindow& w : windows)
            order.push_back(w.id);
        return order;
    };
    std::vector<ManagedWindow> windows = ManagedWindows();
    auto since = std::chrono::steady_clock::now();
    WaitUntil([&] {
        std::vector<ManagedWindow> now = ManagedWindows();
        if (ids(now) != ids(windows)) {
            windows = std::move(now);
            since = std::chrono::steady_clock::now();
        }
        return std::chrono::steady_clock::now() - since > std::chrono::seconds(1);
    });
    return windows;
}

// Whether the keyboard's focus is in window w (on it or on a window inside it).
bool HasKeyboard(Window w)
{
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (info.type != wxDisplayX11 || !info.dpy || !w)
        return false;
    Display* d = static_cast<Display*>(info.dpy);
    const CIgnoredXErrors ignored(d);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    while (focus && focus != PointerRoot && focus != DefaultRootWindow(d)) {
        if (focus == w)
            return true;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(d, focus, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        focus = parent;
    }
    return false;
}

// Whether a client holds the display's keyboard (an open menu grabs it).
bool KeyboardGrabbed()
{
    const wxDisplayInfo info = wxGetDisplayInfo();
    return info.type == wxDisplayX11 && info.dpy && KeyboardGrabbedOn(static_cast<Display*>(info.dpy));
}

// This process's managed window titled as w, or 0.
Window ManagedWindowOf(const wxTopLevelWindow* w)
{
    const std::string title = w->GetTitle().utf8_string();
    for (const ManagedWindow& m : ManagedWindows())
        if (m.pid == long(::getpid()) && m.title == title)
            return m.id;
    return 0;
}

// The title of the managed window that has the display's keyboard, quoted,
// or "no window".
std::string KeyboardHolder()
{
    for (const ManagedWindow& m : ManagedWindows())
        if (HasKeyboard(m.id))
            return "\"" + m.title + "\"";
    return "no window";
}

// The screen rectangle of the managed window found together with the frame
// the window manager put round it, read from the display (the frame is the
// window's ancestor just below the root); empty when there is no such window.
wxRect FramedRect(Window found)
{
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (info.type != wxDisplayX11 || !info.dpy)
        return wxRect();
    Display* d = static_cast<Display*>(info.dpy);
    CIgnoredXErrors ignored(d);  // a window that went has no rectangle
    const Window root = DefaultRootWindow(d);
    for (Window w = found; w;) {
        Window rootBack = 0, parent = 0, *children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(d, w, &rootBack, &parent, &children, &n))
            return wxRect();
        if (children)
            XFree(children);
        if (parent == root) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(d, w, &a))
                return wxRect();
            return wxRect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width);
        }
        w = parent;
    }
    return wxRect();
}

// A test of the display that holds once the managed window that window
// gives (looked for anew each time) is the active one, has the display's
// keyboard and has stood still on the screen for looks calls: a key sent
// then goes to it, and a click aimed at it lands where it was aimed.
std::function<bool()> ReadyForKeys(std::function<Window()> window, int looks = 4)
{
    return [window, looks, last = Window(0), at = wxRect(), still = 0]() mutable {
        const Window w = window();
        const wxRect r = w ? FramedRect(w) : wxRect();
        const bool keyed = w != 0 && ActiveWindow() == w && HasKeyboard(w) && !r.IsEmpty();
        still = keyed && w == last && r == at ? still + 1 : 0;
        last = w;
        at = r;
        return still >= looks;
    };
}

// Real boxes for the walk's messages, the scripted ones again afterwards.
class CRealBoxes {
public:
    explicit CRealBoxes(CUserPrompt& scripted) : scripted(scripted) { SetUserPrompt(&boxes); }
    ~CRealBoxes() { SetUserPrompt(&scripted); }

private:
    CUserPrompt& scripted;
    CWxUserPrompt boxes{&SolverString, "Quarnodel"};
};

class UnderWindowManagerFrame : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        if (!std::getenv(kInnerRun))
            GTEST_SKIP() << "runs on the display that RealInput starts";
    }

    CMainFrame* Start()
    {
        if (!app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})))
            return nullptr;
        return app->GetMainFrame();
    }

    // Started on a beam problem, the main window holding the keys; null
    // otherwise, the failure said.
    CMainFrame* StartOnAProblem()
    {
        CMainFrame* frame = Start();
        if (!frame)
            return nullptr;
        app->EnsureSettings().nMode = MODE_EXAMPLE;
        if (!app->OpenDocumentFile(Problem("viga.gen", StripProblem(true))))
            return nullptr;
        if (WaitUntil(ReadyForKeys([&] { return ManagedWindowOf(frame); })))
            return frame;
        ADD_FAILURE() << "the main window did not get the keys (they are in " << KeyboardHolder() << ")";
        return nullptr;
    }

    // Archivo > Presentación preliminar by the keyboard (Alt+A, M), once the
    // main window is ready for keys again (a window manager may give it the
    // keyboard only a while after a window in front went): the preview once
    // it is up with the keys, else null, the failure said.
    static wxPreviewFrame* PreviewByKeys(CMainFrame* frame)
    {
        if (!WaitUntil(ReadyForKeys([&] { return ManagedWindowOf(frame); }))) {
            ADD_FAILURE() << "the main window did not get the keys (they are in " << KeyboardHolder() << ")";
            return nullptr;
        }
        wxUIActionSimulator sim;
        sim.Char('a', wxMOD_ALT);
        if (!WaitUntil(KeyboardGrabbed)) {
            ADD_FAILURE() << "Alt+A opened no menu";
            return nullptr;
        }
        sim.Char('m');
        if (WaitUntil([] { return PreviewUp() && PreviewUp()->IsActive(); }))
            return PreviewUp();
        ADD_FAILURE() << "the preview did not come with the keys (they are in " << KeyboardHolder() << ")";
        return nullptr;
    }

    // Starts the program, lets arrange place the bars of its window, closes
    // it as the user would (the layout saved) and starts it again.
    CMainFrame* StartWithLayout(const std::function<void(wxAuiManager&, CMainFrame*)>& arrange)
    {
        CMainFrame* frame = Start();
        if (!frame)
            return nullptr;
        frame->SetSize(100, 100, 900, 640);
        if (!WaitUntil([&] { return frame->IsShownOnScreen(); }))
            return nullptr;
        arrange(frame->GetDockManager(), frame);
        frame->GetDockManager().Update();
        frame->Close(true);
        app->ShutDown();
        app->settings.reset();
        return Start();
    }
};

// Presses the left button at from and moves the pointer to to in steps,
// giving the program time to follow; the button stays down.
void PressAndDrag(const wxPoint& from, const wxPoint& to, int steps = 8)
{
    wxUIActionSimulator sim;
    sim.MouseMove(from);
    Settle(200);
    sim.MouseDown();
    for (int step = 1; step <= steps; ++step) {
        sim.MouseMove(from + (to - from) * step / steps);
        Settle(60);
    }
}

// Where title stands in order (from the bottom up); order.size() when absent.
long StackedAt(const std::vector<std::string>& order, const std::string& title)
{
    return long(std::find(order.begin(), order.end(), title) - order.begin());
}

} // namespace

// A flow bar left floating comes back at the next start in front of the main
// window, where the student sees its buttons and list.
TEST_F(UnderWindowManagerFrame, FloatingFlowBarRestoredAtStartStandsAboveTheMainWindow)
{
    CMainFrame* frame = StartWithLayout([](wxAuiManager& dock, CMainFrame* f) {
        dock.GetPane(f->GetFlowBar()).Float().FloatingPosition(wxPoint(300, 300));
    });
    ASSERT_NE(frame, nullptr);
    wxAuiPaneInfo& pane = frame->GetDockManager().GetPane(frame->GetFlowBar());
    ASSERT_TRUE(pane.IsFloating());
    ASSERT_NE(pane.frame, nullptr);
    const std::string mainTitle(frame->GetTitle().utf8_str());
    const std::string barTitle(pane.frame->GetTitle().utf8_str());
    // The order the window manager settles on, once both windows are up and
    // the main window has become active.
    std::vector<std::string> order;
    const auto at = [&](const std::string& title) { return StackedAt(order, title); };
    EXPECT_TRUE(WaitUntil([&] {
        order = StackedTitles();
        return frame->IsActive() && at(mainTitle) < long(order.size()) && at(barTitle) < long(order.size());
    }));
    order = OwnTitles(SettledWindows());
    ASSERT_LT(at(mainTitle), long(order.size()));
    ASSERT_LT(at(barTitle), long(order.size()));
    EXPECT_GT(at(barTitle), at(mainTitle)) << "the floating bar is stacked below the main window";
    EXPECT_TRUE(pane.frame->IsShownOnScreen());
}

// Both bars docked on the left in the saved layout and dragged off by their
// grippers with the pointer: each floats in a window made for the bar lying
// horizontally, already while the button is held, which holds the bar and
// little more.
TEST_F(UnderWindowManagerFrame, BarsDraggedOffARestoredLeftDockFloatAtTheirHorizontalSize)
{
    CMainFrame* frame = StartWithLayout([](wxAuiManager& dock, CMainFrame* f) {
        dock.GetPane(f->GetFlowBar()).Left().Dock();
        dock.GetPane(f->GetMainToolBar()).Left().Dock();
    });
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(WaitUntil([&, settled = Settled(frame)] { return settled() && frame->IsActive(); }));
    CFlowBar* flow = frame->GetFlowBar();
    wxAuiToolBar* tools = frame->GetMainToolBar();
    const std::pair<wxAuiToolBar*, wxSize> bars[] = {
        {flow, flow->CalcDynamicLayout(-1, CFlowBar::LM_HORZ)},
        {tools, tools->GetHintSize(wxAUI_DOCK_TOP)},
    };
    for (const auto& [bar, size] : bars) {
        wxAuiPaneInfo& pane = frame->GetDockManager().GetPane(bar);
        ASSERT_EQ(pane.dock_direction, wxAUI_DOCK_LEFT) << bar->GetName();
        ASSERT_GT(bar->GetSize().y, bar->GetSize().x) << bar->GetName();
        // Standing on end, the bar has its gripper at the top.
        const wxPoint grip = bar->ClientToScreen(wxPoint(bar->GetSize().x / 2, 3));
        PressAndDrag(grip, grip + wxPoint(240, 96));
        wxUIActionSimulator sim;
        // Floating in a window of its own that the window manager has shown.
        ASSERT_TRUE(WaitUntil([&] { return pane.IsFloating() && pane.frame && pane.frame->IsShownOnScreen(); }))
            << bar->GetName();
        WaitUntil([&] { return static_cast<bool>(HugsTheBar(pane.frame, size)); });
        EXPECT_TRUE(HugsTheBar(pane.frame, size)) << bar->GetName() << " while dragged";
        sim.MouseUp();
        // The window manager takes the release; the window then stands still.
        ASSERT_TRUE(WaitUntil([&, settled = Settled([&] { return static_cast<wxWindow*>(pane.frame); })] {
            return settled() && HugsTheBar(pane.frame, size) && bar->GetSize().x > bar->GetSize().y;
        })) << bar->GetName();
        ASSERT_NE(pane.frame, nullptr);
        EXPECT_TRUE(HugsTheBar(pane.frame, size)) << bar->GetName() << " after the release";
        EXPECT_GT(bar->GetSize().x, bar->GetSize().y) << bar->GetName();
    }
}

// The flow bar dragged by its gripper into the tool bar's row, to the right
// of the tool bar, where the row is longer than the window; and the two bars
// docked side by side in the maximised window that is then restored: each
// time the layout settles with every button inside the window and the
// program goes on answering.
TEST_F(UnderWindowManagerFrame, OneRowOfBarsWiderThanTheWindowSettles)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    frame->SetSize(100, 100, 800, 600);
    ASSERT_TRUE(WaitUntil(Settled(frame)));
    wxAuiToolBar* tools = frame->GetMainToolBar();
    CFlowBar* flow = frame->GetFlowBar();
    ASSERT_EQ(frame->GetDockManager().GetPane(flow).dock_row, 1);
    ASSERT_GT(tools->GetSize().x + flow->GetSize().x, frame->GetClientSize().x);
    {
        // A layout that does not settle never returns to the test.
        CWatchdog watchdog;
        PressAndDrag(flow->ClientToScreen(wxPoint(3, flow->GetSize().y / 2)),
                     tools->ClientToScreen(wxPoint(tools->GetSize().x + 30, tools->GetSize().y / 2)));
        wxUIActionSimulator().MouseUp();
        EXPECT_TRUE(BarsSettledAtTheTop(frame)) << "dragged beside the tool bar";
    }

    frame->Maximize(true);
    ASSERT_TRUE(WaitUntil([&, settled = Settled(frame)] { return frame->IsMaximized() && settled(); }));
    DockBarsInOneRow(frame);
    Settle(300);
    ASSERT_LE(flow->GetRect().GetRight(), frame->GetClientSize().x);
    {
        CWatchdog watchdog;
        frame->Maximize(false);
        ASSERT_TRUE(WaitUntil([&, settled = Settled(frame)] { return !frame->IsMaximized() && settled(); }));
        EXPECT_TRUE(BarsSettledAtTheTop(frame)) << "restored";
    }
}

// Both bars left floating come back at the next start in front of the main
// window and stay there while the student works: after a dialog of the
// start closes, and after clicks in the mesh view; so does a bar floated
// during the session.
TEST_F(UnderWindowManagerFrame, FloatingBarsStayAboveTheMainWindow)
{
    CMainFrame* frame = StartWithLayout([](wxAuiManager& dock, CMainFrame* f) {
        dock.GetPane(f->GetMainToolBar()).Float().FloatingPosition(wxPoint(150, 600));
        dock.GetPane(f->GetFlowBar()).Float().FloatingPosition(wxPoint(300, 300));
    });
    ASSERT_NE(frame, nullptr);
    const std::string mainTitle(frame->GetTitle().utf8_str());
    const auto barsAbove = [&](const char* when) {
        const std::vector<std::string> order = OwnTitles(SettledWindows());
        const auto at = [&](const std::string& title) { return StackedAt(order, title); };
        ASSERT_LT(at(mainTitle), long(order.size())) << when;
        for (wxWindow* bar : {static_cast<wxWindow*>(frame->GetMainToolBar()),
                              static_cast<wxWindow*>(frame->GetFlowBar())}) {
            const wxAuiPaneInfo& pane = frame->GetDockManager().GetPane(bar);
            ASSERT_TRUE(pane.IsFloating()) << when;
            ASSERT_NE(pane.frame, nullptr) << when;
            EXPECT_TRUE(pane.frame->IsShownOnScreen()) << when;
            const std::string title(pane.frame->GetTitle().utf8_str());
            ASSERT_LT(at(title), long(order.size())) << when << ": " << title;
            EXPECT_GT(at(title), at(mainTitle)) << when << ": " << title << " is stacked below the main window";
        }
    };
    ASSERT_TRUE(WaitUntil(Settled(frame)));
    barsAbove("at the start");

    {
        // A dialog of the start (the welcome), shown over the frame and closed.
        wxDialog welcome(frame, wxID_ANY, wxString::FromUTF8("Bienvenido a Quarnodel"), wxDefaultPosition,
                         wxSize(300, 200));
        TimedScript script({{"dialog shown", Settled(&welcome)}});
        script.RunIn(welcome);
        EXPECT_EQ(script.failed, "");
    }
    ASSERT_TRUE(WaitUntil([&] { return frame->IsActive(); }));
    barsAbove("after a dialog closed");

    for (int click = 1; click <= 2; ++click) {
        ClickAt(Centre(frame->GetMeshCanvas()));
        barsAbove(click == 1 ? "after a click in the mesh view" : "after a second click");
    }

    // Docked again, and floated during the session by a drag of its gripper.
    wxAuiManager& shown = frame->GetDockManager();
    CFlowBar* flow = frame->GetFlowBar();
    shown.GetPane(flow).Top().Row(1).Dock();
    shown.Update();
    ASSERT_TRUE(WaitUntil(Settled(flow)));
    const wxPoint grip = flow->ClientToScreen(wxPoint(3, flow->GetSize().y / 2));
    PressAndDrag(grip, grip + wxPoint(200, 200));
    wxUIActionSimulator().MouseUp();
    ASSERT_TRUE(WaitUntil([&] {
        const wxAuiPaneInfo& pane = shown.GetPane(flow);
        return pane.IsFloating() && pane.frame && pane.frame->IsShownOnScreen();
    }));
    ClickAt(Centre(frame->GetMeshCanvas()));
    barsAbove("floated during the session, after a click in the mesh view");
}

// "Nuevo", pressed (Ctrl+N) just after a click in Quarno's window, starts
// Quarnomesh, whose main window comes up in front of Quarno's and becomes
// the active window once its splash has gone, instead of staying behind and
// only asking for attention.
TEST_F(UnderWindowManagerFrame, QuarnomeshStartedByNuevoComesToTheFront)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(WaitUntil([&, settled = Settled(frame)] { return settled() && frame->IsActive(); }));
    app->settings->bUsesMORV = 0;
    app->settings->strPreProceso = QD_MESH_PROGRAM;
    const std::string quarno(frame->GetTitle().utf8_str());
    CInputSeen input;
    ClickAt(Centre(frame->GetMeshCanvas()));
    ASSERT_TRUE(WaitUntil([&] { return input.Clicks(frame->GetMeshCanvas()) > 0; }))
        << "the click never reached the mesh view";
    // Quarnomesh writes where Quarno does: a fault either writes fails the
    // test.
    StderrCapture errors;
    wxUIActionSimulator().Char('n', wxMOD_CONTROL);
    ASSERT_TRUE(WaitUntil([&] { return input.Count('N') > 0; })) << "Ctrl+N never reached Quarno";

    // The pre-processor's main window: another program's, titled with its
    // name.
    const auto mesh = [] {
        for (const ManagedWindow& w : ManagedWindows())
            if (w.pid != 0 && w.pid != long(::getpid()) && w.title.find("PreProceso") != std::string::npos)
                return w;
        return ManagedWindow();
    };
    const auto stackedAt = [](const std::vector<ManagedWindow>& order, Window id) {
        return long(std::find_if(order.begin(), order.end(), [id](const ManagedWindow& w) { return w.id == id; }) -
                    order.begin());
    };
    ASSERT_TRUE(WaitUntil([&] { return mesh().id != 0; })) << "Quarnomesh did not start";
    const ManagedWindow started = mesh();
    // Ended, its windows gone from the display before the next test, where
    // one of them could take the keyboard.
    struct Stop {
        long pid;
        StderrCapture& errors;
        ~Stop()
        {
            const auto gone = [this] {
                for (const ManagedWindow& w : ManagedWindows())
                    if (w.pid == pid)
                        return false;
                return true;
            };
            ::kill(pid_t(pid), SIGTERM);
            if (!WaitUntil(gone)) {
                ::kill(pid_t(pid), SIGKILL);
                EXPECT_TRUE(WaitUntil(gone)) << "Quarnomesh's windows stayed after it was killed";
            }
            const std::string text = errors.Text();
            std::fputs(text.c_str(), stderr);
            const std::string faults = FaultsWritten(text);
            EXPECT_EQ(faults, "") << "Quarno or Quarnomesh wrote of a fault on standard error";
        }
    } stop{started.pid, errors};
    const auto quarnoAt = [&](const std::vector<ManagedWindow>& order) {
        for (const ManagedWindow& w : order)
            if (w.title == quarno)
                return stackedAt(order, w.id);
        return long(order.size());
    };
    std::vector<ManagedWindow> order = SettledWindows();
    EXPECT_GT(stackedAt(order, started.id), quarnoAt(order)) << "Quarnomesh's window is stacked below Quarno's";
    EXPECT_FALSE(mesh().attention) << "Quarnomesh's window only asks for attention";
    EXPECT_TRUE(WaitUntil([&] { return ActiveWindow() == started.id; }))
        << "Quarnomesh's window did not become the active window";
    order = ManagedWindows();
    EXPECT_GT(stackedAt(order, started.id), quarnoAt(order));
}

namespace {

// The built Quarno started in a fresh home, its settings and data there,
// with the problem given (if any) on its command line; ended when the test
// ends before it (pid 0 once the test has seen it end).
struct CQuarnoInHome {
    pid_t pid;
    std::string errorsPath;  // its standard error
    explicit CQuarnoInHome(const std::string& home, const char* problem = nullptr) : errorsPath(home + "/.stderr")
    {
        const std::string homeVar = "HOME=" + home;
        const int errorsFd = ::open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        std::fflush(nullptr);
        pid = ::fork();
        if (pid == 0) {
            if (errorsFd >= 0)
                ::dup2(errorsFd, 2);
            ::putenv(const_cast<char*>(homeVar.c_str()));
            ::unsetenv("XDG_CONFIG_HOME");
            ::unsetenv("XDG_DATA_HOME");
            ::execl(QD_QUARNO_PROGRAM, QD_QUARNO_PROGRAM, problem, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (errorsFd >= 0)
            ::close(errorsFd);
    }
    // Whatever way it ended, what it wrote goes to the test's own output, and
    // a fault written there (a failed toolkit assertion, a sanitizer's
    // report) fails the test.
    ~CQuarnoInHome()
    {
        if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        std::ifstream in(errorsPath);
        std::stringstream text;
        text << in.rdbuf();
        std::fputs(text.str().c_str(), stderr);
        const std::string faults = FaultsWritten(text.str());
        EXPECT_EQ(faults, "") << "Quarno wrote of a fault on standard error";
    }
    CQuarnoInHome(const CQuarnoInHome&) = delete;
    CQuarnoInHome& operator=(const CQuarnoInHome&) = delete;
};

}  // namespace

// The built Quarno started with a problem on its command line in a fresh
// home, where the window manager places its window: the two dialogs of the
// start closed by Return, Ctrl+K, a click on an element, the step dialog
// cancelled with Escape and "Sí", then the window closed by the window
// manager's close and "Sí" to the unfinished example. "Position" holds the
// outer rectangle of the window, frame included, not the origin of its
// inside with the outer size. Run in this process the step dialog leaves
// the toolkit's figure right, so the program itself is run.
TEST_F(UnderWindowManagerFrame, PositionSavedAfterAStepCancelledWithYesIsTheOuterRectangle)
{
    CScratchFolder home;
    ASSERT_FALSE(home.path.empty());
    const std::string problem = home.File("plate_tri6.gen");
    std::filesystem::copy_file(QD_SOURCE_DIR "/examples/plate_tri6.gen", problem);
    CQuarnoInHome stop(home.path, problem.c_str());
    ASSERT_GE(stop.pid, 0);
    const pid_t pid = stop.pid;
    // The window of the program titled title, or whose title starts with it.
    const auto window = [pid](const std::string& title) {
        for (const ManagedWindow& w : ManagedWindows())
            if (w.pid == long(pid) && w.title.compare(0, title.size(), title) == 0)
                return w.id;
        return Window(0);
    };
    // The program's managed windows, bottom to top, each title quoted.
    const auto shownWindows = [pid] {
        std::string shown;
        for (const ManagedWindow& w : ManagedWindows())
            shown += w.pid == long(pid) ? " \"" + w.title + "\"" : std::string();
        return shown;
    };
    const std::string title = "plate_tri6.gen - Quarnodel";
    ASSERT_TRUE(WaitUntil([&] { return window(title) != 0; })) << "Quarno did not start";
    // The dialogs of the start, each answered by one Return once it has the
    // keys: in the guided mode of a first start, the flow diagram, then the
    // diagram again with the first step marked. Then the main window is the
    // only one and the active one.
    Window answered = 0;
    int diagrams = 0;
    std::string titles;  // of the windows answered
    ASSERT_TRUE(WaitUntil([&, keyed = ReadyForKeys(ActiveWindow)]() mutable {
        const std::vector<ManagedWindow> all = ManagedWindows();
        const Window active = ActiveWindow();
        if (active == window(title)) {
            answered = 0;  // a window shown again is asked again
            if (diagrams == 2 &&
                std::count_if(all.begin(), all.end(), [pid](const ManagedWindow& w) { return w.pid == pid; }) == 1)
                return true;
        }
        const auto front = std::find_if(all.begin(), all.end(), [&](const ManagedWindow& w) { return w.id == active; });
        if (keyed() && active != answered && active != window(title) && front != all.end() && front->pid == pid) {
            wxUIActionSimulator().Char(WXK_RETURN);
            answered = active;
            diagrams += front->title == "Flujo de c\xc3\xa1lculo";
            titles += " \"" + front->title + "\"";
        }
        return false;
    })) << "Return answered" << titles << " (the keys are in " << KeyboardHolder() << ", the windows are"
        << shownWindows() << ")";
    ASSERT_TRUE(WaitUntil(ReadyForKeys([&] { return window(title); })));
    const wxRect placed = FramedRect(window(title));
    ASSERT_FALSE(placed.IsEmpty());
    // The inside of the window starts below the title bar; the point is on
    // an element of the mesh view.
    Display* d = static_cast<Display*>(wxGetDisplayInfo().dpy);
    int insideX = 0, insideY = 0;
    Window child = 0;
    XTranslateCoordinates(d, window(title), DefaultRootWindow(d), 0, 0, &insideX, &insideY, &child);
    wxUIActionSimulator sim;
    // The program takes the key before the click that follows it.
    sim.Char('k', wxMOD_CONTROL);
    ClickAt(wxPoint(insideX + 95, insideY + 410));
    const std::string step = "Matriz de rigidez - Elemento";
    ASSERT_TRUE(WaitUntil(ReadyForKeys([&] { return window(step); })))
        << "the step dialog did not show with the keys (they are in " << KeyboardHolder() << ")";
    PressEscape();
    ASSERT_TRUE(WaitUntil(ReadyForKeys([&] { return window("Quarnodel"); })))
        << "Escape asked nothing (the keys are in " << KeyboardHolder() << ", the windows are" << shownWindows()
        << ")";
    sim.Char(WXK_RETURN);  // "Sí"
    ASSERT_TRUE(WaitUntil([&] { return window(step) == 0; }))
        << "Return in the question did not end the step (the keys are in " << KeyboardHolder() << ")";
    ASSERT_TRUE(WaitUntil(ReadyForKeys([&] { return window(title); })));
    ASSERT_EQ(FramedRect(window(title)), placed);

    // The window manager's close, as its close box asks for it.
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window(title);
    close.xclient.message_type = XInternAtom(d, "_NET_CLOSE_WINDOW", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = CurrentTime;
    close.xclient.data.l[1] = 2;  // from a pager or the like: the student
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &close);
    XFlush(d);
    // The box may be mapped where the toolkit had it before its size was
    // known, then take its size again centred over its owner: the click
    // waits until it has stood still for longer than the keys need.
    ASSERT_TRUE(WaitUntil(ReadyForKeys([&] { return window("Quarnodel"); }, 10)))
        << "no question at the close (the keys are in " << KeyboardHolder() << ", the windows are" << shownWindows()
        << ")";
    // Its "Sí" is the first of its two buttons, at the foot of the box.
    const Window question = window("Quarnodel");
    XWindowAttributes box;
    ASSERT_TRUE(XGetWindowAttributes(d, question, &box));
    XTranslateCoordinates(d, question, DefaultRootWindow(d), 0, 0, &insideX, &insideY, &child);
    const auto where = [](const wxRect& r) {
        return std::to_string(r.x) + ", " + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
               std::to_string(r.height);
    };
    const std::string clicked = where(FramedRect(question));
    ClickAt(wxPoint(insideX + box.width / 2 - 50, insideY + box.height - 28));
    ASSERT_TRUE(WaitUntil([&] { return ::waitpid(pid, nullptr, WNOHANG) == pid; }))
        << "Quarno did not end (the box was at " << clicked << " when clicked, is at " << where(FramedRect(question))
        << " now; the keys are in " << KeyboardHolder() << ", the windows are" << shownWindows() << ")";
    stop.pid = 0;

    std::ifstream ini(home.File(".config/Quarnodel/Quarnodel.ini"));
    std::string line, section;
    std::map<std::string, int> position;
    while (std::getline(ini, line)) {
        if (!line.empty() && line[0] == '[')
            section = line;
        else if (section == "[Software/Ostrelka/Quarnodel/Position]" && line.find('=') != std::string::npos)
            position[line.substr(0, line.find('='))] = std::atoi(line.c_str() + line.find('=') + 1);
    }
    const wxRect saved(wxPoint(position["Left"], position["Top"]),
                       wxPoint(position["Right"] - 1, position["Bottom"] - 1));
    EXPECT_EQ(saved, placed) << "saved (" << saved.x << ", " << saved.y << ") " << saved.width << "x" << saved.height
                             << ", the window's frame (" << placed.x << ", " << placed.y << ") " << placed.width
                             << "x" << placed.height;
}

namespace {

// Quarno started with its main window's frame saved at saved (as the
// window's close saves it), once the window manager has framed that window
// and it has stood still for a while; null when it did not start.
CMainFrame* StartAtSavedPosition(const std::function<CMainFrame*()>& start, const wxRect& saved)
{
    const char* const key = "Software\\Ostrelka\\Quarnodel\\Position";
    RegWriteDword(key, "Left", saved.x);
    RegWriteDword(key, "Top", saved.y);
    RegWriteDword(key, "Right", saved.GetRight() + 1);
    RegWriteDword(key, "Bottom", saved.GetBottom() + 1);
    CMainFrame* frame = start();
    if (frame) {
        EXPECT_FALSE(SettledOuterRect(*frame).IsEmpty()) << "the main window was not framed and still";
    }
    return frame;
}

}  // namespace

// A position kept from a larger screen, or from before a panel came, brings
// the main window back wholly on the work area, its frame included: one
// under a panel along the top is clipped below the panel, one off the
// screen takes the whole work area.
TEST_F(UnderWindowManagerFrame, ASavedPositionOffTheScreenOrUnderAPanelComesUpOnTheWorkArea)
{
    const CDesktopPanel panel(CDesktopPanel::TOP, 40);
    ASSERT_TRUE(panel.Reserved()) << "the window manager kept no strip for the panel";
    const wxRect area = panel.WorkArea();
    const struct {
        const char* what;
        wxRect saved, expected;
    } cases[] = {
        {"under the panel", wxRect(100, 10, 800, 600), wxRect(100, 40, 800, 570)},
        {"off the screen", wxRect(area.GetRight() + 400, 100, 800, 600), area},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CMainFrame* frame = StartAtSavedPosition([this] { return Start(); }, c.saved);
        ASSERT_NE(frame, nullptr);
        const wxRect shown = OuterRectSettledAt(*frame, c.expected);
        EXPECT_EQ(shown, c.expected) << "shown at (" << shown.x << ", " << shown.y << ") " << shown.width << "x"
                                     << shown.height;
        frame->Close(true);
        app->ShutDown();
        app->settings.reset();
    }
}

// The coordinate read-out, held up by the right button near the foot of the
// mesh view of a main window that stands on a panel along the bottom, rises
// to stand whole above the panel.
TEST_F(UnderWindowManagerFrame, TheCoordinateReadOutAboveAPanelStandsWholeAboveIt)
{
    const CDesktopPanel panel(CDesktopPanel::BOTTOM, 40);
    ASSERT_TRUE(panel.Reserved()) << "the window manager kept no strip for the panel";
    const wxRect area = panel.WorkArea();
    CMainFrame* frame =
        StartAtSavedPosition([this] { return Start(); }, wxRect(100, area.GetBottom() - 500, 800, 501));
    ASSERT_NE(frame, nullptr);
    const wxRect canvas = frame->GetMeshCanvas()->GetScreenRect();
    const wxPoint cursor(canvas.x + 40, canvas.GetBottom() - 4);
    ASSERT_GT(cursor.y, area.GetBottom() - 100) << "the view ends far above the panel";
    wxUIActionSimulator sim;
    sim.MouseMove(cursor);
    Settle(200);
    sim.MouseDown(wxMOUSE_BTN_RIGHT);
    CQuarnoView* view = frame->GetMeshCanvas()->GetView();
    const auto popup = [view]() -> wxWindow* {
        CCoordPopup* p = view ? view->GetCoordPopup() : nullptr;
        return p && p->GetWindow() && p->GetWindow()->IsShownOnScreen() ? p->GetWindow() : nullptr;
    };
    const bool shown = WaitUntil([&] { return popup() != nullptr; });
    const wxRect r = shown ? popup()->GetScreenRect() : wxRect();
    sim.MouseUp(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(shown) << "the right button showed no read-out";
    EXPECT_EQ(r.x, cursor.x);
    EXPECT_EQ(r.GetBottom(), area.GetBottom()) << "the read-out stands at (" << r.x << ", " << r.y << ") "
                                               << r.width << "x" << r.height;
    EXPECT_TRUE(WaitUntil([&] { return popup() == nullptr; }));
}

// Exercise mode, stiffness assembly of a 4-node element: "Num." opens the
// element node window; a click on node 2 of its global picture shows the
// node's numbers; Escape hides the window and the assembly goes on.
TEST_F(UnderWindowManager, ElementNodeWindowTakesClicksAndEscapeWhileTheAssemblyRuns)
{
    Open("strip.gen", StripProblem(true));
    std::unique_ptr<CStiffnessAssemblyDlg> d(static_cast<CStiffnessAssemblyDlg*>(doc.CreateAssemblyDialog(1)));
    ASSERT_TRUE(d);
    CElemNodeInfoDlg* info = d->GetNodeInfo();
    ASSERT_NE(info, nullptr);
    const int g = info->GetGlobalNode(2);
    const wxString equations = wxString::Format("%d, %d", 2 * g - 1, 2 * g);
    bool modalAfterEscape = false;
    TimedScript script({
        {"Num.", [&] { d->OnNodeInfo(); return true; }},
        {"window shown and enabled", Settled(info)},
        {"click on node 2", [&] { ClickAt(info->ClientToScreen(info->GlobalNodePoint(2))); return true; }},
        {"node 2 picked", [&] { return info->GetPickedNode() == 2; }},
        {"mouse over the reference element",
         [&] {
             const wxPoint a = info->LocalNodePoint(1), b = info->LocalNodePoint(3);
             wxUIActionSimulator().MouseMove(info->ClientToScreen((a + b) / 2));
             return true;
         }},
        {"read-out under the reference element", [&] { return !info->GetText(NODEINFO_ID_LOCAL_COORDS).empty(); }},
        {"focused", [&] { return info->IsActive(); }},
        {"Escape", [&] { PressEscape(); return true; }},
        {"window hidden", [&] { return !info->IsShown(); }},
        {"assembly still running", [&] { modalAfterEscape = d->IsModal(); return true; }},
    });
    script.RunIn(*d);
    EXPECT_EQ(script.failed, "");
    EXPECT_EQ(info->GetText(NODEINFO_ID_EQUATIONS), equations);
    EXPECT_TRUE(modalAfterEscape);
    EXPECT_EQ(d->GetReturnCode(), -7);
}

// Exercise mode, boundary conditions of node 1: the node window's own
// "Cancelar" hides it; shown again, Escape in it hides it, and the boundary
// dialog goes on.
TEST_F(UnderWindowManager, NodeWindowCancelAndEscapeOnlyHideItWhileTheBoundaryDialogRuns)
{
    Open("strip.gen", StripProblem(true));
    CBoundaryCondDlg d(doc.pProblem, 1, &doc.globalK0, &doc.globalF0, &doc.nonZeroK, &doc.nonZeroF);
    CNodeInfoDlg* info = d.NodeInfo();
    ASSERT_NE(info, nullptr);
    bool modalAfterEscape = false;
    auto centre = [](wxWindow* w) {
        const wxRect r = w->GetScreenRect();
        return wxPoint(r.x + r.width / 2, r.y + r.height / 2);
    };
    TimedScript script({
        {"Num.", [&] { d.OnNodeInfo(); return true; }},
        {"window shown and enabled", Settled(info)},
        {"click on its Cancelar", [&] { ClickAt(centre(info->FindWindow(SYS_ID_CANCEL))); return true; }},
        {"hidden by Cancelar", [&] { return !info->IsShown(); }},
        {"Num. again", [&] { d.OnNodeInfo(); return true; }},
        {"shown and enabled again", Settled(info)},
        {"click on its picture",
         [&] {
             ClickAt(info->ClientToScreen(info->ControlRect(NODEINFO_ID_PICTURE).GetTopLeft() + wxPoint(4, 4)));
             return true;
         }},
        {"focused", [&] { return info->IsActive(); }},
        {"Escape", [&] { PressEscape(); return true; }},
        {"hidden by Escape", [&] { return !info->IsShown(); }},
        {"boundary dialog still running", [&] { modalAfterEscape = d.IsModal(); return true; }},
    });
    script.RunIn(d);
    EXPECT_EQ(script.failed, "");
    EXPECT_TRUE(modalAfterEscape);
    EXPECT_EQ(d.GetReturnCode(), -7);
}

// Exercise mode, a 4-node element: in the stiffness, self-weight and strain
// dialogs a click opens the Gauss-point list; while it is open "Cancelar" and
// "Ayuda" stay enabled.
TEST_F(UnderWindowManager, OpenComboListLeavesTheStepButtonsEnabled)
{
    const CStepDialogArgs args = OpenStripAtElementOne();
    for (EStepFamily family : {FAMILY_STIFFNESS, FAMILY_SELF_WEIGHT, FAMILY_STRAIN}) {
        SCOPED_TRACE(family);
        std::unique_ptr<wxDialog> d(MakeStepDialog(family, ELEM_QU4, args));
        ASSERT_TRUE(d);
        wxChoice* combo = nullptr;
        wxWindow *cancel = nullptr, *help = nullptr;
        for (wxWindow* w : d->GetChildren()) {
            if (!combo && dynamic_cast<wxChoice*>(w) && w->IsEnabled())
                combo = static_cast<wxChoice*>(w);
            if (w->GetLabel() == "Cancelar")
                cancel = w;
            if (w->GetLabel() == "Ayuda")
                help = w;
        }
        ASSERT_TRUE(combo && cancel && help);
        bool enabledWithList = false;
        auto opened = std::chrono::steady_clock::now();
        TimedScript script({
            {"dialog shown", [&, settled = Settled(d.get())] { return settled() && d->IsActive(); }},
            {"click on the Gauss-point list",
             [&] {
                 const wxRect r = combo->GetScreenRect();
                 ClickAt(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
                 opened = std::chrono::steady_clock::now();
                 return true;
             }},
            {"list open a while",
             [&] { return std::chrono::steady_clock::now() - opened > std::chrono::milliseconds(800); }},
            {"buttons looked at",
             [&] {
                 enabledWithList = cancel->IsEnabled() && help->IsEnabled();
                 return true;
             }},
            {"Escape closes the list", [&] { PressEscape(); return true; }},
        });
        script.RunIn(*d);
        EXPECT_EQ(script.failed, "");
        EXPECT_TRUE(enabledWithList);
    }
}

// Escape, and the close box, end the matrix viewer and the formula windows
// with IDCANCEL.
TEST_F(UnderWindowManager, EscapeAndTheCloseBoxEndTheDetailWindows)
{
    Open("strip.gen", StripProblem(true));
    CVector term(3), total(3), displacements(2);
    for (int k = 0; k < 3; ++k) {
        term.pValues[k] = k + 1;
        total.pValues[k] = 2 * k + 1;
    }
    const std::function<wxDialog*()> windows[] = {
        [&] {
            return new CShowMatriuDlg(CNumString(SolverString(STR_VECTOR_STRAINS)), &term, PIC_STRAIN_VECTOR_COMPONENTS,
                                      nullptr, &total);
        },
        [&] {
            char title[64];
            std::snprintf(title, sizeof title, SolverString(STR_VECTOR_DISPLACEMENTS), 3);
            return new CShowMatriuDlg(CNumString(title), &displacements, 0, static_cast<CVector*>(nullptr),
                                      nullptr);
        },
        [&] { return new CStrainMatrixDlg(doc.pProblem, 1, 1, 1, 0, 1, 0); },
    };
    for (bool escape : {true, false}) {
        for (const auto& make : windows) {
            std::unique_ptr<wxDialog> w(make());
            SCOPED_TRACE(w->GetTitle().utf8_string() + (escape ? ": Escape" : ": close box"));
            w->SetReturnCode(0);
            TimedScript script({
                {"shown and focused", [&, settled = Settled(w.get())] { return settled() && w->IsActive(); }},
                {"closed",
                 [&] {
                     if (escape)
                         PressEscape();
                     else
                         w->Close();
                     return true;
                 }},
                {"hidden", [&] { return !w->IsShown(); }},
            });
            script.RunIn(*w);
            EXPECT_EQ(script.failed, "");
            EXPECT_EQ(w->GetReturnCode(), IDCANCEL);
        }
    }
}

// Exercise mode, node 1: both conditions applied by double clicks, "No" to
// STR_ALL_ELIMINATED: "Aceptar" stays disabled, and a click on it changes nothing.
TEST_F(UnderWindowManager, BoundaryAcceptStaysDisabledAfterNoToTheLastQuestion)
{
    Open("strip.gen", StripProblem(true));
    CBoundaryCondDlg d(doc.pProblem, 1, &doc.globalK0, &doc.globalF0, &doc.nonZeroK, &doc.nonZeroF);
    wxWindow* accept = d.FindWindow(SYS_ID_ACCEPT);
    ASSERT_NE(accept, nullptr);
    auto doubleClick = [&d](int e) {
        const CGridRect c = d.Layout().Cell(e, e);
        ClickAt(d.ClientToScreen(wxPoint((c.l + c.r) / 2, (c.t + c.b) / 2)), 2);
    };
    bool enabledAfterNo = true;
    TimedScript script({
        {"dialog shown", [&, settled = Settled(&d)] { return settled() && d.IsActive(); }},
        {"double click on equation 1", [&] { doubleClick(1); return true; }},
        {"equation 1 eliminated", [&] { return d.Step().KMap()(1, 1) >= NZ_NEW_ZERO; }},
        {"double click on equation 2", [&] { doubleClick(2); return true; }},
        {"message 33 answered No", [&] { return !prompt.shown.empty(); }},
        {"Aceptar looked at", [&] { enabledAfterNo = accept->IsEnabled(); return true; }},
        {"click on Aceptar", [&] { ClickAt(Centre(accept)); return true; }},
        {"a while", [t = std::chrono::steady_clock::time_point()]() mutable {
             if (t == std::chrono::steady_clock::time_point())
                 t = std::chrono::steady_clock::now();
             return std::chrono::steady_clock::now() - t > std::chrono::milliseconds(600);
         }},
    });
    script.RunIn(d);
    EXPECT_EQ(script.failed, "");
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, SolverString(STR_ALL_ELIMINATED));
    EXPECT_FALSE(enabledAfterNo);
    EXPECT_EQ(d.GetReturnCode(), -7);  // still running when the script ended it
}

namespace {

// Presses Return, one press at a time, each once the window in front (the
// step dialog, or a detail window or box in front of it) is active and has
// the display's keyboard, and the press before it has acted: the dialog's
// state changed (signature) or a window came or went. A press that never
// reaches the program, or reaches it and changes nothing, within the
// deadline of a state stops the walk, saying which press and where it went.
// It ends when the dialog's run ends or after limit presses. With
// escapeAfterBox, the first time the step dialog is active again after a
// box, Escape asks the cancel question, whose "No" is clicked, and the walk
// goes on. With clickAccept, a window in front whose keyboard takes Return
// and does nothing with it (a control of its own has it) is closed by a
// click on its "Aceptar".
class CReturnWalk {
public:
    CReturnWalk(wxDialog& dialog, std::function<std::string()> signature, int limit, bool escapeAfterBox = false,
                bool clickAccept = true)
        : dialog(dialog), signature(std::move(signature)), nLimit(limit), bEscape(escapeAfterBox),
          bClickAccept(clickAccept)
    {
    }

    // A step of a TimedScript: true once the walk is over (check failed).
    bool operator()()
    {
        const auto now = std::chrono::steady_clock::now();
        if (!dialog.IsModal() || !failed.empty())
            return true;
        wxDialog* front = OtherShownDialog(&dialog);
        if (nPresses >= nLimit && !waiting && !front)
            return true;
        const std::string state = Key(front);
        if (waiting) {
            if (state == before) {
                const bool late = now - pressed > std::chrono::seconds(deadlines::kStateSeconds);
                const std::string press = pressedKey == WXK_ESCAPE ? "Escape" : "Return " + std::to_string(nPresses);
                if (pressedKey && keys.Count(pressedKey) == seenBefore) {
                    if (late)
                        return Fail(front, press + " never reached the program (" + ProgramKeyboardState() + ")");
                    return false;
                }
                wxWindow* accept = front && bClickAccept ? Labelled(front, "Aceptar") : nullptr;
                if (accept && !clicked && now - pressed > std::chrono::milliseconds(1500)) {
                    ClickAt(Centre(accept));
                    clicked = true;
                    ++nClicks;
                    return false;
                }
                if (late)
                    return Fail(front, pressedKey ? press + " reached \"" + keys.LastWindow(pressedKey) +
                                                        "\" and changed nothing (" + state + ")"
                                                  : "the click on \"No\" changed nothing (" + state + ")");
                return false;
            }
            waiting = clicked = false;
            ready = 0;
        }
        wxDialog* target = front ? front : &dialog;
        // Active for a few ticks: the window manager has given it the
        // keyboard and its own handlers have run.
        // The step dialog's "Aceptar" has the keyboard again before it
        // takes a Return.
        const bool keyboard = (front || wxWindow::FindFocus() == dialog.GetDefaultItem()) &&
                              HasKeyboard(ManagedWindowOf(target));
        ready = target->IsActive() && keyboard ? ready + 1 : 0;
        if (ready < 3) {
            if (now - pressed > std::chrono::seconds(deadlines::kStateSeconds) && nPresses > 0)
                return Fail(front, (target->IsActive() ? "the keyboard not back at Aceptar after Return "
                                                       : "no window active after Return ") +
                                       std::to_string(nPresses));
            return false;
        }
        if (front) {
            seenBox = true;
            wxWindow* no = nullptr;
            for (wxWindow* w : front->GetChildren())
                if (wxControl::RemoveMnemonics(w->GetLabel()) == "No")
                    no = w;
            if (asking && no) {
                ClickAt(Centre(no));
                asking = false;
                Pressed(state, 0);
                return false;
            }
        } else if (bEscape && seenBox && !asked) {
            asked = asking = true;
            Pressed(state, WXK_ESCAPE);
            PressEscape();
            return false;
        }
        ++nPresses;
        Pressed(state, WXK_RETURN);
        wxUIActionSimulator().Char(WXK_RETURN);
        return false;
    }

    std::string failed;
    int nPresses = 0;
    int nClicks = 0;  // windows in front closed by a click
    bool asked = false;

private:
    // A formula window's first Return turns it to its numbers.
    std::string Key(wxDialog* front) const
    {
        std::string key = signature();
        if (front) {
            key += " / " + front->GetTitle().utf8_string();
            if (auto* detail = dynamic_cast<CDetailDlg*>(front))
                key += detail->IsToggled() ? " (numbers)" : "";
        }
        return key;
    }
    // The script ends the runs of the windows left in front with the step
    // dialog's.
    bool Fail(wxDialog* front, const std::string& why)
    {
        failed = why + (front ? " in \"" + front->GetTitle().utf8_string() + "\"" : std::string());
        return true;
    }
    // Before the press is sent: the program may take it at once.
    void Pressed(const std::string& state, int key)
    {
        before = state;
        waiting = true;
        pressedKey = key;
        seenBefore = key ? keys.Count(key) : 0;
        pressed = std::chrono::steady_clock::now();
    }

    wxDialog& dialog;
    std::function<std::string()> signature;
    int nLimit;
    bool bEscape;
    bool bClickAccept;
    CInputSeen keys;
    int pressedKey = 0;  // of the last press, 0 for a click
    std::size_t seenBefore = 0;
    bool waiting = false, seenBox = false, asking = false, clicked = false;
    int ready = 0;
    std::string before;
    std::chrono::steady_clock::time_point pressed = std::chrono::steady_clock::now();
};

std::string LoadWalkState(CLoadStepDlg& d)
{
    CStepWalk& w = d.Walk();
    return std::to_string(w.GetCurrent()) + "," + std::to_string(w.GetGaussPoint()) + "," +
           std::to_string(w.IsWalkEnded()) + "," + std::to_string(d.AcceptPicture());
}

std::string StiffnessWalkState(const CStiffnessDlg& d)
{
    const CStepWalk& w = d.Walk();
    return std::to_string(w.GetRow()) + "," + std::to_string(w.GetColumn()) + "," +
           std::to_string(w.GetGaussPoint()) + "," + std::to_string(w.IsWalkEnded());
}

// The titles of the runs that ended, the step dialog's own left out.
std::vector<std::string> WindowsInFront(const CModalEnds& ends, const wxDialog& step)
{
    std::vector<std::string> titles;
    for (const CModalEnds::End& e : ends.ends)
        if (e.title != step.GetTitle().utf8_string())
            titles.push_back(e.title);
    return titles;
}

} // namespace

// Guided mode: "Aceptar" is pressed until the walk opens a detail window;
// Return closes it (its first press turns it to its numbers); then Escape,
// with the keyboard back at the step dialog, asks the dialog's cancel
// question (STR_STIFFNESS_CANCEL, STR_CANCEL_QUESTION, STR_STRAIN_CANCEL).
TEST_F(UnderWindowManager, EscapeAsksTheCancelQuestionAfterADetailWindowClosed)
{
    settings.nMode = MODE_EXAMPLE;
    SetModalResponder({});  // the detail windows show for real
    const CStepDialogArgs args = OpenStripAtElementOne();
    const struct {
        EStepFamily family;
        unsigned question;
    } cases[] = {{FAMILY_STIFFNESS, 55}, {FAMILY_SELF_WEIGHT, 63}, {FAMILY_STRAIN, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        prompt.shown.clear();
        std::unique_ptr<wxDialog> d(MakeStepDialog(c.family, ELEM_QU4, args));
        ASSERT_TRUE(d);
        wxWindow* accept = Labelled(d.get(), "Aceptar");
        ASSERT_NE(accept, nullptr);
        std::string opened;
        auto asked = [&] {
            for (const auto& box : prompt.shown)
                if (box.text == SolverString(c.question))
                    return true;
            return false;
        };
        // Each click on "Aceptar" once the one before it has reached it.
        CInputSeen input;
        std::size_t clicks = 0;
        auto clicked = std::chrono::steady_clock::now();
        // Return alone closes the window: no click helps it.
        CReturnWalk returns(*d, [] { return std::string(); }, 0, false, false);
        TimedScript script({
            {"dialog shown", [&, settled = Settled(d.get())] { return settled() && d->IsActive(); }},
            {"Aceptar until a detail window opens",
             [&] {
                 if (wxDialog* detail = OtherShownDialog(d.get())) {
                     opened = detail->GetTitle().utf8_string();
                     return true;
                 }
                 if (input.Clicks(accept) == clicks && Ready(accept) && d->IsActive()) {
                     ++clicks;
                     clicked = std::chrono::steady_clock::now();
                     ClickAt(Centre(accept));
                 }
                 return false;
             },
             deadlines::kInnerRunSeconds,
             [&] {
                 const auto waited = std::chrono::steady_clock::now() - clicked;
                 const bool lost =
                     input.Clicks(accept) < clicks && waited > std::chrono::seconds(deadlines::kStateSeconds);
                 return lost ? "click " + std::to_string(clicks) + " never reached it" : std::string();
             }},
            {"detail window settled",
             [&, settled = Settled([&] { return static_cast<wxWindow*>(OtherShownDialog(d.get())); })] {
                 return settled();
             }},
            {"Return until it closes", [&] { return returns() && returns.failed.empty(); },
             deadlines::kInnerRunSeconds, [&] { return returns.failed; }},
            {"step dialog active again", [&, settled = Settled(d.get())] { return settled() && d->IsActive(); }},
            {"Escape", [&] { PressEscape(); return true; }},
            {"cancel question asked", asked},
        });
        script.RunIn(*d);
        EXPECT_EQ(script.failed, "") << "after " << opened;
        EXPECT_TRUE(asked());
    }
}

// F1 in a dialog opens the dialog's topic beside it, as its "Ayuda" does:
// the welcome, the flow diagram and step dialogs. Escape closes the help and
// the dialog has the keys again: the next Return ends the welcome and the
// flow diagram through "Aceptar", the next Escape asks a step dialog's
// cancel question.
TEST_F(UnderWindowManager, F1InADialogOpensItsTopicAndEscapeGivesTheKeysBack)
{
    const CStepDialogArgs args = OpenStripAtElementOne();
    const auto asked = [this](unsigned question) {
        return [this, question] {
            for (const auto& box : prompt.shown)
                if (box.text == SolverString(question))
                    return true;
            return false;
        };
    };
    const struct {
        unsigned topic;
        unsigned long keysym;  // then acts in the dialog
        std::function<bool()> acted;  // null: the key ends the dialog with wxID_OK
        std::function<wxDialog*()> make;
    } dialogs[] = {
        {0x200BE, XK_Return, nullptr, [] { return new CWelcomeDlg(nullptr); }},
        {0x200BF, XK_Return, nullptr, [] { return new CFlowDiagramDlg("", 0, nullptr); }},
        {0x2006D, XK_Escape, asked(55), [&] { return MakeStepDialog(FAMILY_STIFFNESS, ELEM_QU4, args); }},
        {0x200B2, XK_Escape, asked(80), [&] { return MakeStepDialog(FAMILY_STRAIN, ELEM_QU4, args); }},
    };
    for (const auto& c : dialogs) {
        prompt.shown.clear();
        std::unique_ptr<wxDialog> d(c.make());
        ASSERT_TRUE(d);
        SCOPED_TRACE(d->GetTitle().utf8_string());
        d->SetReturnCode(0);
        std::string help;
        TimedScript script({
            {"dialog shown", [&, settled = Settled(d.get())] { return settled() && d->IsActive(); }},
            {"F1", [] { SendKey(XK_F1); return true; }},
            {"the help with the keys", [&] {
                 help = HelpShown();
                 return !help.empty() && GetDialogHelp()->IsActive();
             }},
            {"Escape", [] { SendKey(XK_Escape); return true; }},
            {"the help closed, the dialog with the keys",
             [&, settled = Settled(d.get())] { return !GetDialogHelp() && settled() && d->IsActive(); }},
            {"the key for the dialog", [&] { SendKey(c.keysym); return true; }},
            {"the dialog acted", [&] { return c.acted && c.acted(); }},
        });
        script.RunIn(*d);
        EXPECT_EQ(script.failed, "");
        const std::string topic = HelpTopicText(c.topic, "");
        EXPECT_EQ(help.substr(0, help.find('\n')), topic.substr(0, topic.find('\n')));
        if (!c.acted)
            EXPECT_EQ(d->GetReturnCode(), wxID_OK);
    }
}

// A box that comes between the step dialog's activation and the program's
// next idle time (Escape typed as the dialog became active asks its question
// at once) keeps the front and the keys: the keyboard the dialog takes back
// once active goes nowhere then. Taken back anyway, the toolkit made the
// dialog the active window again, over the box, whose buttons no key
// reached.
TEST_F(UnderWindowManager, ABoxThatCameBeforeTheStepDialogTookItsKeyboardBackKeepsTheFront)
{
    const CStepDialogArgs args = OpenStripAtElementOne();
    std::unique_ptr<wxDialog> d(MakeStepDialog(FAMILY_STIFFNESS, ELEM_QU4, args));
    ASSERT_TRUE(d);
    wxDialog* box = nullptr;
    int inFront = 0;
    TimedScript script({
        {"dialog shown", [&, settled = Settled(d.get())] { return settled() && d->IsActive(); }},
        {"a box shown over it",
         [&] {
             box = CreateMessageBoxDialog(d.get(), "?", "Quarnodel", MessageBoxLayoutFor(MB_YESNO | MB_ICONQUESTION));
             box->Show();
             return true;
         }},
        {"the box active", [&, settled = Settled([&] { return static_cast<wxWindow*>(box); })] {
             return settled() && box->IsActive();
         }},
        {"the dialog's activation handled only now",
         [&] {
             wxActivateEvent activated(wxEVT_ACTIVATE, true, d->GetId());
             activated.SetEventObject(d.get());
             d->GetEventHandler()->ProcessEvent(activated);
             return true;
         }},
        {"the box in front for two seconds", [&] { return (inFront = box->IsActive() ? inFront + 1 : 0) >= 40; },
         deadlines::kStateSeconds,
         [&] { return d->IsActive() ? std::string("the step dialog came in front of the box") : std::string(); }},
        {"the box gone", [&] {
             box->Destroy();
             return true;
         }},
    });
    script.RunIn(*d);
    EXPECT_EQ(script.failed, "");
}

// Guided mode: Returns typed ahead walk the stiffness dialog as far as the
// same Returns given one at a time, each once the one before has acted, past
// its detail windows. Those typed at once before the first window is asked
// for reach it as it comes (the toolkit's grab hands them over before it is
// on the screen); those typed 100 ms apart after it reach each window in
// turn, the step dialog too once a window has gone, before the window
// manager has made it active again.
TEST_F(UnderWindowManager, ReturnsTypedAheadWalkTheStiffnessDialogAsFarAsOneByOne)
{
    settings.nMode = MODE_EXAMPLE;
    SetModalResponder({});  // the detail windows show for real
    const CStepDialogArgs args = OpenStripAtElementOne();
    const auto dialog = [&] {
        return std::unique_ptr<CStiffnessDlg>(
            static_cast<CStiffnessDlg*>(MakeStepDialog(FAMILY_STIFFNESS, ELEM_QU4, args)));
    };

    // One at a time, each once the one before has acted: where they lead.
    std::vector<std::string> windows;
    std::string state;
    int presses = 0, beforeWindow = 0;  // all of them, those before the first window
    {
        const auto d = dialog();
        ASSERT_TRUE(d);
        CModalEnds ends;
        CReturnWalk walk(*d, [&d] { return StiffnessWalkState(*d); }, 8, false, false);
        TimedScript script({
            {"dialog shown", [&, settled = Settled(d.get())] { return settled() && d->IsActive(); }},
            {"Return one at a time",
             [&] {
                 if (!beforeWindow && OtherShownDialog(d.get()))
                     beforeWindow = walk.nPresses;
                 return walk() && walk.failed.empty();
             },
             deadlines::kInnerRunSeconds, [&] { return walk.failed; }},
        });
        script.RunIn(*d);
        ASSERT_EQ(script.failed, "");
        windows = WindowsInFront(ends, *d);
        state = StiffnessWalkState(*d);
        presses = walk.nPresses;
    }
    ASSERT_GE(windows.size(), 2u) << "the walk opened too few windows to tell";
    ASSERT_GT(beforeWindow, 0);

    // The same Returns typed ahead: up to the first window at once, then the
    // others at a typist's pace, each 100 ms after the program has taken the
    // one before, whatever window is in front and whether the window manager
    // has made it active yet.
    const auto d = dialog();
    ASSERT_TRUE(d);
    CModalEnds ends;
    // The paced Returns that the program has taken (presses at once may
    // share a time stamp, and the count of presses takes them for one).
    CInputSeen seen;
    std::size_t before = 0;  // the count as the paced ones start
    int sent = 0;
    std::string atSending;  // where the keys went as the last one was sent
    auto last = std::chrono::steady_clock::now();
    const auto taken = [&] { return static_cast<int>(seen.Count(WXK_RETURN) - before) + beforeWindow; };
    const auto paced = [&] {
        if (sent == presses)
            return true;
        const auto now = std::chrono::steady_clock::now();
        if (taken() == sent && now - last >= std::chrono::milliseconds(100)) {
            atSending = ProgramKeyboardState(false);
            SendKey(XK_Return);
            ++sent;
            last = now;
        }
        return false;
    };
    TimedScript script({
        {"dialog shown with the keyboard on Aceptar",
         [&, settled = Settled(d.get())] {
             return settled() && d->IsActive() && wxWindow::FindFocus() == d->GetDefaultItem();
         }},
        {"the Returns up to the first window at once",
         [&] {
             for (; sent < beforeWindow; ++sent)
                 SendKey(XK_Return);
             last = std::chrono::steady_clock::now();
             return true;
         }},
        {"the first window up with the keyboard",
         [&, settled = Settled([&] { return static_cast<wxWindow*>(OtherShownDialog(d.get())); })] {
             if (!settled() || !OtherShownDialog(d.get())->IsActive())
                 return false;
             before = seen.Count(WXK_RETURN);
             return true;
         }},
        {"the other Returns, 100 ms apart", paced, deadlines::kInnerRunSeconds,
         [&] {
             const bool lost = taken() < sent &&
                               std::chrono::steady_clock::now() - last > std::chrono::seconds(deadlines::kStateSeconds);
             if (!lost)
                 return std::string();
             return "Return " + std::to_string(sent) + " never reached the program (as it was sent: " + atSending +
                    "; now: " + ProgramKeyboardState() + ")";
         }},
        {"the same windows come and go, the walk where one at a time left it",
         [&] {
             return WindowsInFront(ends, *d) == windows && !OtherShownDialog(d.get()) &&
                    StiffnessWalkState(*d) == state;
         }},
    });
    script.RunIn(*d);
    EXPECT_EQ(script.failed, "") << "the walk at " << StiffnessWalkState(*d) << ", one at a time at " << state;
    EXPECT_EQ(WindowsInFront(ends, *d), windows);
}

// Guided mode, Return alone: the side-load dialog of the 6-node plate's
// loaded element 13 walks to its end through its boxes ("c", "Nip", "W") and
// windows, also after Escape and "No" to the cancel question; the
// self-weight dialog of the dam's element 1 goes on past its detail windows.
// Each Return that reaches the step dialog finds "Aceptar" with the keyboard.
TEST_F(UnderWindowManager, ReturnAloneWalksTheLoadDialogsPastTheirWindowsAndBoxes)
{
    settings.nMode = MODE_EXAMPLE;
    SetModalResponder({});  // the detail windows show for real
    CRealBoxes boxes(prompt);
    auto walkByReturn = [](CLoadStepDlg& d, int limit, bool escape) {
        auto walk = std::make_unique<CReturnWalk>(d, [&d] { return LoadWalkState(d); }, limit, escape);
        TimedScript script({
            {"dialog shown", [&, settled = Settled(&d)] { return settled() && d.IsActive(); }},
            // Each press has its own deadline: the whole walk may take
            // longer than one.
            {"Return alone", [&] { return (*walk)() && walk->failed.empty(); }, deadlines::kInnerRunSeconds,
             [&] { return walk->failed; }},
        });
        script.RunIn(d);
        EXPECT_EQ(script.failed, "");
        return walk;
    };
    {
        SCOPED_TRACE("side load, plate_tri6 element 13");
        ASSERT_TRUE(doc.OnOpenDocument(Example("plate_tri6.gen"))) << app->strReadMessage.GetText();
        const int side = doc.NextLoadedSide(13, 1);
        ASSERT_GT(side, 0);
        std::unique_ptr<CLoadStepDlg> d(static_cast<CLoadStepDlg*>(doc.CreateSideLoadDialog(13, side)));
        ASSERT_TRUE(d);
        const auto walk = walkByReturn(*d, 400, true);
        EXPECT_TRUE(walk->asked);
        EXPECT_EQ(d->GetReturnCode(), IDOK) << walk->nPresses << " presses";
    }
    {
        SCOPED_TRACE("self weight, dam_qu4 element 1");
        ASSERT_TRUE(doc.OnOpenDocument(Example("dam_qu4.gen"))) << app->strReadMessage.GetText();
        std::unique_ptr<CLoadStepDlg> d(static_cast<CLoadStepDlg*>(doc.CreateSelfWeightDialog(1)));
        ASSERT_TRUE(d);
        EXPECT_GE(walkByReturn(*d, 6, false)->nPresses, 6);
    }
}

// Guided mode: "Num." (or "Info.") clicked opens its window, which a click
// on its own button closes; then "Aceptar" of the step dialog has the
// keyboard and shows it, and Return acts there (the assembly places a
// block, the boundary dialog takes its next step, the global system ends)
// instead of doing nothing or opening the window again.
TEST_F(UnderWindowManager, ReturnAfterANodeWindowClosedActsInTheStepDialog)
{
    settings.nMode = MODE_EXAMPLE;
    SetModalResponder({});  // the global system's own window shows for real
    Open("strip.gen", StripProblem(true));
    std::unique_ptr<CStiffnessAssemblyDlg> assembly(
        static_cast<CStiffnessAssemblyDlg*>(doc.CreateAssemblyDialog(1)));
    ASSERT_TRUE(assembly);
    CBoundaryCondDlg boundary(doc.pProblem, 1, &doc.globalK0, &doc.globalF0, &doc.nonZeroK, &doc.nonZeroF);
    CGlobalSystemDlg global(doc.pProblem);
    auto placed = [&] {
        int count = 0;
        for (int k = 1; k <= assembly->GetWalk().GetItemCount(); ++k)
            count += assembly->GetWalk().IsPlaced(k);
        return std::to_string(count);
    };
    const struct {
        const char* name;
        wxDialog* dialog;
        int numId;
        std::function<wxWindow*()> child;
        const char* closeLabel;
        std::function<std::string()> state;
    } cases[] = {
        {"assembly", assembly.get(), ASM_ID_NUM, [&] { return static_cast<wxWindow*>(assembly->GetNodeInfo()); },
         "Cancelar", placed},
        {"boundary", &boundary, SYS_ID_NUM, [&] { return static_cast<wxWindow*>(boundary.NodeInfo()); },
         "Cancelar",
         [&] {
             std::string cells;
             for (int e = 1; e <= boundary.Step().GetEquations(); ++e)
                 cells += std::to_string(boundary.Step().KMap()(e, e)) + std::to_string(boundary.Step().FMap()(e));
             return std::to_string(boundary.Step().GetSelected()) + "," +
                    std::to_string(boundary.Step().IsFinished()) + "," + std::to_string(prompt.shown.size()) +
                    "," + cells;
         }},
        {"global system", &global, SYS_ID_NUM,
         [&] { return static_cast<wxWindow*>(OtherShownDialog(&global)); }, "Aceptar",
         [&] { return std::to_string(global.IsModal()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wxDialog& d = *c.dialog;
        wxWindow* num = d.FindWindow(c.numId);
        auto* accept = dynamic_cast<COwnerDrawButton*>(d.GetDefaultItem());
        ASSERT_TRUE(num && accept);
        wxWindow* child = nullptr;
        std::string before;
        bool keyboardOnAccept = false, marked = false, reopened = false;
        TimedScript script({
            {"dialog shown", [&, settled = Settled(&d)] { return settled() && d.IsActive(); }},
            {"click on Num.", [&] { ClickAt(Centre(num)); return true; }},
            {"its window shown", [&, settled = Settled([&] { return child = c.child(); })] { return settled(); }},
            {"click on its button",
             [&] {
                 wxWindow* button = Labelled(child, c.closeLabel);
                 if (button)
                     ClickAt(Centre(button));
                 return button != nullptr;
             }},
            {"window gone, dialog active",
             [&, ticks = 0]() mutable {
                 wxWindow* shown = c.child();  // the global system's window is gone with its run
                 ticks = (!shown || !shown->IsShown()) && d.IsActive() ? ticks + 1 : 0;
                 return ticks >= 4;
             }},
            {"keyboard looked at",
             [&] {
                 keyboardOnAccept = wxWindow::FindFocus() == accept;
                 marked = (accept->GetItemState() & ODS_FOCUS) != 0;
                 before = c.state();
                 return true;
             }},
            {"Return", [&] { wxUIActionSimulator().Char(WXK_RETURN); return true; }},
            {"a while", [t = std::chrono::steady_clock::time_point()]() mutable {
                 if (t == std::chrono::steady_clock::time_point())
                     t = std::chrono::steady_clock::now();
                 return std::chrono::steady_clock::now() - t > std::chrono::milliseconds(800);
             }},
            {"looked at", [&] {
                 wxWindow* again = c.child();
                 reopened = again && again->IsShown();
                 return true;
             }},
        });
        script.RunIn(d);
        EXPECT_EQ(script.failed, "");
        EXPECT_TRUE(keyboardOnAccept);
        EXPECT_TRUE(marked);
        EXPECT_FALSE(reopened);
        EXPECT_NE(c.state(), before) << "Return did nothing";
    }
}

namespace {

// The drop-down list of dialog whose first entry reads first, or null.
wxChoice* ListStartingWith(wxWindow& dialog, const char* first)
{
    for (wxWindow* w : dialog.GetChildren())
        if (auto* list = dynamic_cast<wxChoice*>(w);
            list && list->GetCount() > 0 && list->GetString(0) == wxString::FromUTF8(first))
            return list;
    return nullptr;
}

// The control with the keyboard, named for a failure.
std::string FocusName(const wxWindow* w)
{
    if (!w)
        return "the dialog itself";
    const wxString label = w->GetLabel().empty() ? wxString(w->GetClassInfo()->GetClassName()) : w->GetLabel();
    return "\"" + label.utf8_string() + "\"";
}

// Where node 1 shows in the global picture of a step dialog (client point).
wxPoint FirstNodeInGlobalPicture(wxDialog& d)
{
    if (auto* s = dynamic_cast<CStiffnessDlg*>(&d))
        return s->GlobalNodePoint(1);
    if (auto* r = dynamic_cast<CResultVectorDlg*>(&d))
        return r->GlobalNodePoint(1);
    if (auto* l = dynamic_cast<CLoadStepDlg*>(&d))
        return l->GlobalNodePoint(1);
    return wxDefaultPosition;
}

// A client point of window that none of its controls covers, shown or
// standing hidden for a picture: its bare background.
wxPoint BackgroundPoint(const wxWindow& window)
{
    const wxSize size = window.GetClientSize();
    for (int y = 2; y < size.y; y += 4)
        for (int x = 2; x < size.x; x += 4) {
            bool bare = true;
            for (const wxWindow* c : window.GetChildren())
                bare = bare && !c->GetRect().Inflate(2).Contains(x, y);
            if (bare)
                return wxPoint(x, y);
        }
    return wxDefaultPosition;
}

// The first label of window that shows a text.
wxWindow* ShownLabel(const wxWindow& window)
{
    for (wxWindow* c : window.GetChildren())
        if (dynamic_cast<wxStaticText*>(c) && c->IsShown() && !c->GetLabel().empty())
            return c;
    return nullptr;
}

}  // namespace

// Exercise mode: the second entry of a step dialog's drop-down list, chosen
// with the keys (Alt+Down, Down, Return) or with the mouse alone (a click
// opens the list, a click on the entry chooses it), leaves the keyboard on
// the list, and so do clicks after it on node 1 of the global picture, on a
// label and on the dialog's bare background: Return there leaves the dialog
// running, as it does before any choice, and Alt+Down opens the list again.
TEST_F(UnderWindowManager, AChoiceInAStepDialogsListLeavesTheKeyboardOnTheList)
{
    CStepDialogArgs args;
    args.pDoc = &doc;
    args.nNumber = 1;
    auto strip = [&](EStepFamily family) {
        return [&, family]() -> wxDialog* {
            Open("strip.gen", StripProblem(true));
            args.pProblem = doc.pProblem;
            return MakeStepDialog(family, ELEM_QU4, args);
        };
    };
    const struct {
        const char* name;
        std::function<wxDialog*()> make;
        const char* first;  // the list's first entry
    } cases[] = {
        {"stiffness", strip(FAMILY_STIFFNESS), "Punto de Gauss 1, 1"},
        {"strains, nodes", strip(FAMILY_STRAIN), "Nodo 1"},
        {"strains, Gauss points", strip(FAMILY_STRAIN), "Punto de Gauss 1, 1"},
        {"stresses, nodes", strip(FAMILY_STRESS), "Nodo 1"},
        {"self weight", strip(FAMILY_SELF_WEIGHT), "Punto de Gauss 1, 1"},
        // A side of three nodes: two Gauss points.
        {"side load", [&]() -> wxDialog* {
             if (!doc.OnOpenDocument(Example("plate_tri6.gen")))
                 return nullptr;
             const int side = doc.NextLoadedSide(13, 1);
             return side > 0 ? doc.CreateSideLoadDialog(13, side) : nullptr;
         },
         "Punto de Gauss 1"},
    };
    for (const auto& c : cases) {
        for (bool mouse : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (mouse ? ", by the mouse" : ", by the keys"));
            std::unique_ptr<wxDialog> d(c.make());
            ASSERT_TRUE(d);
            wxChoice* list = ListStartingWith(*d, c.first);
            ASSERT_TRUE(list && list->IsEnabled() && list->GetCount() > 1);
            CInputSeen input;
            std::size_t returns = 0;
            int tabs = 0;
            auto dialogWindow = [&] { return ManagedWindowOf(d.get()); };
            auto sendReturn = [&] {
                returns = input.Count(WXK_RETURN);
                SendKey(XK_Return);
                return true;
            };
            auto returnSeen = [&] { return input.Count(WXK_RETURN) > returns; };
            // The dialog has the display's keyboard and its focus stands
            // still: on the list, else the step fails naming the holder.
            auto keyboardOnList = [&](const std::string& name) {
                auto settled = std::make_shared<wxWindow*>(nullptr);
                auto seen = std::make_shared<bool>(false);
                return TimedScript::Step{
                    name,
                    [&, settled, seen, ready = ReadyForKeys(dialogWindow), last = static_cast<wxWindow*>(nullptr),
                     still = 0]() mutable {
                        wxWindow* focus = ControlWithKeyboard(*d);
                        still = focus == last ? still + 1 : 0;
                        last = focus;
                        if (!ready() || !d->IsActive() || still < 4)
                            return false;
                        *seen = true;
                        *settled = focus;
                        return focus == list;
                    },
                    deadlines::kStateSeconds,
                    [settled, seen, list] {
                        return *seen && *settled != list ? "the keyboard went to " + FocusName(*settled)
                                                         : std::string();
                    }};
            };
            std::vector<TimedScript::Step> steps = {
                {"dialog shown with the display's keyboard",
                 [&, ready = ReadyForKeys(dialogWindow)]() mutable { return ready() && d->IsActive(); }},
            };
            if (mouse) {
                steps.insert(steps.end(), {
                    {"click on the list", [&] { ClickAt(Centre(list)); return true; }},
                    {"the list open and still",
                     [&, last = wxRect(), still = 0]() mutable {
                         const wxRect r = ListEntryRect(list, 1);
                         still = !r.IsEmpty() && r == last ? still + 1 : 0;
                         last = r;
                         return still >= 4;
                     }},
                    {"click on the second entry",
                     [&] {
                         const wxRect r = ListEntryRect(list, 1);
                         ClickAt(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
                         return true;
                     }},
                });
            } else {
                steps.insert(steps.end(), {
                    // As the student does from "Cancelar", each press once
                    // the one before it has moved the keyboard.
                    {"Shift+Tab until the list has the keyboard",
                     [&, last = static_cast<wxWindow*>(nullptr)]() mutable {
                         wxWindow* holder = ControlWithKeyboard(*d);
                         if (holder == list)
                             return true;
                         if (tabs == 0 || holder != last) {
                             last = holder;
                             ++tabs;
                             SendKey(XK_Tab, {XK_Shift_L});
                         }
                         return false;
                     },
                     deadlines::kStateSeconds,
                     [&] { return tabs > 40 ? "40 presses never reached the list" : std::string(); }},
                    {"Return before any choice", sendReturn},
                    {"that Return seen", returnSeen},
                    {"Alt+Down", [&] { SendKey(XK_Down, {XK_Alt_L}); return true; }},
                    {"the list open", [&] { return ListOpen(list); }},
                    {"Down, Return in the list",
                     [&] {
                         SendKey(XK_Down);
                         SendKey(XK_Return);
                         return true;
                     }},
                });
            }
            steps.insert(steps.end(), {
                {"the second entry chosen, the list closed",
                 [&] { return !ListOpen(list) && list->GetSelection() == 1; }},
                keyboardOnList("the keyboard settled"),
                {"Return after the choice", sendReturn},
                {"that Return seen", returnSeen},
            });
            wxWindow* label = ShownLabel(*d);
            ASSERT_TRUE(label);
            const struct {
                const char* name;
                wxWindow* window;  // the window the click lands in
                wxPoint at;        // client point of window
            } clicks[] = {
                {"node 1 of the global picture", d.get(), FirstNodeInGlobalPicture(*d)},
                {"a label", label, wxPoint(label->GetSize().x / 2, label->GetSize().y / 2)},
                {"the background", d.get(), BackgroundPoint(*d)},
            };
            std::size_t clicksBefore = 0;
            for (const auto& click : clicks) {
                ASSERT_NE(click.at, wxDefaultPosition) << click.name;
                steps.insert(steps.end(), {
                    {std::string("click on ") + click.name,
                     [&] {
                         clicksBefore = input.Clicks(click.window);
                         ClickAt(click.window->ClientToScreen(click.at));
                         return true;
                     }},
                    {"that click seen", [&] { return input.Clicks(click.window) > clicksBefore; }},
                    keyboardOnList(std::string("the keyboard still on the list after the click on ") + click.name),
                });
            }
            steps.insert(steps.end(), {
                {"Return after the clicks", sendReturn},
                {"that Return seen", returnSeen},
                {"Alt+Down", [&] { SendKey(XK_Down, {XK_Alt_L}); return true; }},
                {"the list open again", [&] { return ListOpen(list); }},
                {"Escape closes the list", [&] { SendKey(XK_Escape); return true; }},
                {"the list closed", [&] { return !ListOpen(list); }},
            });
            TimedScript script(std::move(steps));
            script.RunIn(*d);
            EXPECT_EQ(script.failed, "");
            // Still running when the script ended it: no Return ended it.
            EXPECT_EQ(d->GetReturnCode(), -7);
        }
    }
}

namespace {

// Return as another client sends it (XTest). The toolkit's input simulator
// runs the event loop itself while it sends, and so would let the key
// through where the program holds the input back.
void SendReturn()
{
    using FakeFn = int (*)(Display*, unsigned, Bool, unsigned long);
    auto fake = reinterpret_cast<FakeFn>(dlsym(RTLD_DEFAULT, "XTestFakeKeyEvent"));
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (!fake || info.type != wxDisplayX11 || !info.dpy)
        return;
    Display* d = static_cast<Display*>(info.dpy);
    const unsigned code = XKeysymToKeycode(d, XK_Return);
    fake(d, code, True, 0);
    fake(d, code, False, 0);
    XFlush(d);
}

// The text of a box of the program, its lines joined by blanks (a long line
// is wrapped on the screen).
std::string BoxText(wxWindow* box)
{
    std::string text;
    if (box)
        for (wxWindow* w : box->GetChildren())
            if (auto* label = dynamic_cast<wxStaticText*>(w))
                text += std::string(label->GetLabel().utf8_str());
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

// Guided mode: "PostProceso" asks whether to solve now; while that question
// is up the problem file is rewritten by another program, and "Sí" is
// pressed. The main window comes back to the front during the command's
// wait cursor, which handles window events only: the question whether to
// read the file again comes once the command is over (results written, the
// viewer started), and takes the student's key.
TEST_F(UnderWindowManagerFrame, AFileChangedWhileACommandWaitsIsAskedAboutAfterTheCommand)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    app->EnsureSettings().nMode = MODE_EXAMPLE;
    std::vector<std::vector<std::string>> started;
    SetProcessStarter([&started](const std::vector<std::string>& argv, const std::string&) {
        started.push_back(argv);
        return 4242L;
    });
    const std::string viewer = root + "/bin/quarnoview";
    WriteFile(viewer, "#!/bin/sh\n");
    ASSERT_EQ(::chmod(viewer.c_str(), 0755), 0);
    app->EnsureSettings().strPostProceso = viewer;
    const std::string path = Problem("viga.gen", StripProblem(true));
    CQuarnoDoc* doc = app->OpenDocumentFile(path);
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(doc->pFlow, nullptr);
    ASSERT_EQ(doc->pFlow->nStep, STEP_STIFFNESS);  // the flow dialogs answered
    ASSERT_TRUE(WaitUntil([&, settled = Settled(frame)] { return settled() && frame->IsActive(); }));
    CRealBoxes boxes(prompt);

    // What the student and the program do, looked at every 50 ms; the timer
    // runs inside the boxes' loops and inside the command's wait as well.
    struct State {
        bool answeredSolve = false, commandOver = false, activatedInWait = false;
        bool fileAsked = false, askedAfterCommand = false, answeredFile = false;
        std::string failed;
    };
    auto state = std::make_shared<State>();
    const auto onActivate = [state](wxActivateEvent& e) {
        e.Skip();
        if (e.GetActive() && state->answeredSolve && !state->commandOver)
            state->activatedInWait = true;
    };
    frame->Bind(wxEVT_ACTIVATE, onActivate);
    wxTimer script;
    int still = 0;
    wxRect last;
    const auto begun = std::chrono::steady_clock::now();
    script.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        auto* box = dynamic_cast<wxDialog*>(OtherShownDialog(frame));
        const std::string text = BoxText(box);
        // A box pressed only once it stands still and has the keyboard.
        const bool ready = box && box->IsActive() && box->GetScreenRect() == last;
        still = ready ? still + 1 : 0;
        last = box ? box->GetScreenRect() : wxRect();
        if (!state->answeredSolve) {
            if (text.find("No se ha resuelto la estructura") != std::string::npos && still >= 4) {
                // As a save in Quarnomesh does: another content.
                if (!RewriteLater(path, ReadText(path) + "\n"))
                    state->failed = "the problem file could not be written";
                wxUIActionSimulator().Char(WXK_RETURN);  // "Sí"
                state->answeredSolve = true;
            } else if (std::chrono::steady_clock::now() - begun > std::chrono::seconds(deadlines::kStateSeconds) && box &&
                       box->IsModal()) {
                state->failed = "the question whether to solve was not answered";
                box->EndModal(IDNO);
            }
            return;
        }
        if (state->answeredFile || text.find("Alguna otra aplicación ha modificado") == std::string::npos)
            return;
        if (!state->fileAsked) {
            state->fileAsked = true;
            state->askedAfterCommand = state->commandOver;
        }
        if (!state->askedAfterCommand) {
            // Raised inside the command's wait, the box never gets a key
            // from outside: it is ended here, or the test would hang with
            // the program.
            box->EndModal(IDNO);
            state->answeredFile = true;
        } else if (still >= 4) {
            SendReturn();  // "Sí": read it again
            state->answeredFile = true;
        }
    });
    script.Start(50);

    wxCommandEvent post(wxEVT_MENU, ID_POSTPROCESS);
    doc->OnPostprocess(post);
    state->commandOver = true;
    EXPECT_TRUE(std::filesystem::exists(root + "/problems/viga.dat"));
    EXPECT_EQ(started.size(), 1u);

    const bool ended = WaitUntil([&] { return state->answeredFile && !IsMessageBoxUp(); });
    script.Stop();
    frame->Unbind(wxEVT_ACTIVATE, onActivate);
    EXPECT_EQ(state->failed, "");
    ASSERT_TRUE(state->answeredSolve);
    EXPECT_TRUE(state->activatedInWait) << "the main window did not come back during the wait: nothing was tested";
    EXPECT_TRUE(ended) << "the question whether to read the file again was not answered";
    EXPECT_TRUE(state->fileAsked);
    EXPECT_TRUE(state->askedAfterCommand) << "the file question came while the command waited";
    // "Sí" took effect: the problem read again, its flow before the first step.
    ASSERT_NE(doc->pFlow, nullptr);
    EXPECT_EQ(doc->pFlow->nStep, STEP_NONE);
    EXPECT_EQ(doc->pFlow->bSolved, 0);
}

// Keys typed together with the command that opens a dialog, before the
// program has handled the command, are that dialog's: Ctrl+S and Return at
// once end "Sistema lineal global" through "Aceptar".
TEST_F(UnderWindowManagerFrame, ReturnTypedWithCtrlSEndsTheGlobalSystemThroughAceptar)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    app->EnsureSettings().nMode = MODE_EXERCISE;
    CQuarnoDoc* doc = app->OpenDocumentFile(Problem("viga.gen", StripProblem(true)));
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(doc->pFlow, nullptr);
    // Up to the solution: Ctrl+S opens the global system with no question.
    doc->pFlow->CompleteUpToSolve();
    SetModalResponder({});
    ASSERT_TRUE(WaitUntil(ReadyForKeys([&] { return ManagedWindowOf(frame); })))
        << "the main window did not get the keys (they are in " << KeyboardHolder() << ")";
    CModalEnds ends;
    TimedScript script({
        {"Ctrl+S and Return at once",
         [] {
             SendKey(XK_s, {XK_Control_L});
             SendKey(XK_Return);
             return true;
         }},
        {"the global system ended", [&] { return !ends.ends.empty() && ModalRuns().Dialogs().empty(); }},
    });
    script.Start();
    EXPECT_TRUE(WaitUntil([&] { return script.Done(); }, deadlines::kInnerRunSeconds));
    EXPECT_EQ(script.failed, "");
    ASSERT_EQ(ends.ends.size(), 1u);
    EXPECT_EQ(ends.ends[0].title, "Sistema lineal global");
    EXPECT_EQ(ends.ends[0].code, IDOK);
}

// Archivo > Presentación preliminar by the keyboard: the preview comes up
// in front with the keyboard, and Esc closes it at once; the main window's
// keys answer again (F1 opens its help).
TEST_F(UnderWindowManagerFrame, EscClosesThePreviewAsItOpens)
{
    CMainFrame* frame = StartOnAProblem();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(PreviewByKeys(frame), nullptr);
    wxUIActionSimulator sim;
    sim.Char(WXK_ESCAPE);
    EXPECT_TRUE(WaitUntil([] { return PreviewUp() == nullptr; })) << "Esc left the preview open";
    if (wxPreviewFrame* left = PreviewUp())
        left->Close(true);
    ASSERT_TRUE(WaitUntil(ReadyForKeys([&] { return ManagedWindowOf(frame); })));
    SendKey(XK_F1);
    EXPECT_TRUE(WaitUntil([] { return !HelpShown().empty(); })) << "F1 opened no help after the preview";
    CloseHelpViewer();
}

// The preview's own print button (it has the keys as the preview opens),
// then GTK's print dialog cancelled, printed to a file, or printed where no
// file can be made and the box that says so answered: the preview has the
// keys again, not the main window that it keeps disabled; Esc closes it,
// and so does its "Cerrar" by Alt+C.
TEST_F(UnderWindowManagerFrame, AfterItsPrintButtonThePreviewHasTheKeys)
{
    CMainFrame* frame = StartOnAProblem();
    ASSERT_NE(frame, nullptr);
    for (const CPrintDialogAnswer& answer : PrintDialogAnswers()) {
        SCOPED_TRACE(answer.what);
        wxPreviewFrame* preview = PreviewByKeys(frame);
        ASSERT_NE(preview, nullptr);
        ExpectThePrintButtonGivesTheKeysBack(preview, answer, KeyboardHolder);
        if (PreviewUp())
            PreviewUp()->Close(true);
        ASSERT_TRUE(WaitUntil(ReadyForKeys([&] { return ManagedWindowOf(frame); })));
    }
}

// GTK's print dialog by Ctrl+P, then by the preview's print button: no way
// of the user's to unchoose its printer leaves it without one, and Down and
// Up on "Páginas por hoja" then leave the program running
// (ExpectNoWayUnchoosesThePrinter). The program used to end there.
TEST_F(UnderWindowManagerFrame, NoWayOfTheUserUnchoosesThePrinterOfThePrintDialog)
{
    CMainFrame* frame = StartOnAProblem();
    ASSERT_NE(frame, nullptr);
    ExpectNoWayUnchoosesThePrinter([&] {
        ASSERT_TRUE(LoopUntil(ReadyForKeys([&] { return ManagedWindowOf(frame); })))
            << "the main window did not get the keys back (they are in " << KeyboardHolder() << ")";
        SendKey(XK_p, {XK_Control_L});
    });
    wxPreviewFrame* preview = PreviewByKeys(frame);
    ASSERT_NE(preview, nullptr);
    ExpectNoWayUnchoosesThePrinter([&] {
        ASSERT_TRUE(LoopUntil([&] {
            wxWindow* focus = wxWindow::FindFocus();
            return PreviewUp() == preview && preview->IsActive() && focus && focus->GetId() == wxID_PREVIEW_PRINT;
        })) << "the preview's print button did not get the keys back";
        SendKey(XK_Return);
    });
    preview->Close(true);
    EXPECT_TRUE(WaitUntil([] { return PreviewUp() == nullptr; }));
}

namespace {

// What a test wrote on standard error, less GTK's complaints that it could
// not write its list of recent files (the problem opened, a page printed
// to a file): GTK writes it a moment after each change into the data
// folder it took at its first use, the home of an earlier test of this
// program that is gone by then.
std::string WithoutRecentFilesNotes(const std::string& errors)
{
    std::string kept;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.find("recently-used.xbel") == std::string::npos)
            kept += line + "\n";
    return kept;
}

}  // namespace

// Twelve previews opened by the keys and closed by Esc (GTK laid out every
// one but the first at 2 x 1 pixels as it showed it), then a preview and
// the main window dragged to a few pixels: nothing on standard error.
TEST_F(UnderWindowManagerFrame, PreviewsWriteNothingOnStandardError)
{
    StderrCapture errors;
    CMainFrame* frame = StartOnAProblem();
    ASSERT_NE(frame, nullptr);
    for (int i = 0; i < 12; ++i) {
        ASSERT_NE(PreviewByKeys(frame), nullptr) << "preview " << i + 1;
        SendKey(XK_Escape);
        ASSERT_TRUE(WaitUntil([] { return PreviewUp() == nullptr; })) << "preview " << i + 1 << " stayed";
        ASSERT_TRUE(WaitUntil(ReadyForKeys([&] { return ManagedWindowOf(frame); })));
    }
    wxPreviewFrame* preview = PreviewByKeys(frame);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(DragToAFewPixels(*preview)) << "the preview kept its size";
    preview->Close(true);
    EXPECT_TRUE(WaitUntil([] { return PreviewUp() == nullptr; }));
    EXPECT_TRUE(DragToAFewPixels(*frame)) << "the main window kept its size";
    EXPECT_EQ(WithoutRecentFilesNotes(errors.Text()), "");
}

// F1 opens the topic of the window in front, the main window's, as Ayuda >
// Ayuda does; Shift+F1 and the tool bar's "Ayuda" turn the pointer into the
// question, and a click on the mesh then opens the main window's topic.
TEST_F(UnderWindowManagerFrame, F1AndShiftF1AndTheToolBarsHelpAskForHelp)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(app->OpenDocumentFile(Problem("viga.gen", StripProblem(true))), nullptr);
    ASSERT_TRUE(WaitUntil(ReadyForKeys([&] { return ManagedWindowOf(frame); })))
        << "the main window did not get the keys (they are in " << KeyboardHolder() << ")";
    wxUIActionSimulator sim;
    std::vector<std::string> shown;  // the first line of each help window
    const auto helpShown = [&shown] {
        const std::string text = HelpShown();
        if (text.empty())
            return false;
        shown.push_back(text.substr(0, text.find('\n')));
        CloseHelpViewer();
        return true;
    };
    const auto mainActive = [frame] { return frame->IsActive() && !GetHelpViewer(); };
    // Each click on another spot of the mesh: two at one spot a moment
    // apart are a double click, whose second press does not answer.
    int clicks = 0;
    const auto clickMesh = [frame, &sim, &clicks] {
        const wxRect r = frame->GetMeshCanvas()->GetScreenRect();
        ++clicks;
        sim.MouseMove(r.x + r.width * clicks / 4, r.y + r.height * clicks / 4);
        sim.MouseClick();
        return true;
    };
    const auto question = [] { return AskingContextHelp(); };
    CModalScript script({
        {"F1", [&sim] { sim.KeyDown(WXK_F1); sim.KeyUp(WXK_F1); return true; }},
        {"the help window after F1", helpShown},
        {"the main window active", mainActive},
        {"Shift+F1", [&sim] { sim.KeyDown(WXK_F1, wxMOD_SHIFT); sim.KeyUp(WXK_F1, wxMOD_SHIFT); return true; }},
        {"the question after Shift+F1", question},
        {"a click on the mesh", clickMesh},
        {"the help window after Shift+F1", helpShown},
        {"the main window active again", mainActive},
        {"a click on the tool bar's Ayuda", [frame, &sim] {
             wxAuiToolBar* bar = frame->GetMainToolBar();
             const wxRect r = bar->GetToolRect(wxID_HELP_CONTEXT);
             const wxPoint at = bar->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
             sim.MouseMove(at);
             sim.MouseClick();
             return true;
         }},
        {"the question after the tool", question},
        {"another click on the mesh", clickMesh},
        {"the help window after the tool", helpShown},
    });
    script.RunToTheEnd();
    EXPECT_EQ(script.failed, "");
    const std::string mainTopic = "Tema de ayuda 0x20002";
    EXPECT_EQ(shown, std::vector<std::string>(3, mainTopic));
}

// Shift+F1, then a left click on the flow bar's phase list, docked and then
// floating in a window of its own: the click asks for the list's topic, the
// main window's, instead of opening the list, and the question has ended.
TEST_F(UnderWindowManagerFrame, ContextHelpClickOnThePhaseListAsksForItsTopic)
{
    CMainFrame* frame = StartOnAProblem();
    ASSERT_NE(frame, nullptr);
    CFlowBar* flow = frame->GetFlowBar();
    wxChoice* list = flow->wndStepCombo;
    const struct {
        const char* where;
        std::function<void(wxAuiManager&)> arrange;
    } places[] = {
        {"docked", [](wxAuiManager&) {}},
        {"floating", [flow](wxAuiManager& dock) {
             dock.GetPane(flow).Float().FloatingPosition(wxPoint(300, 500));
             dock.Update();
         }},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        place.arrange(frame->GetDockManager());
        ASSERT_TRUE(WaitUntil([&, settled = Settled(list)] { return list->IsShownOnScreen() && settled(); }));
        ASSERT_EQ(frame->GetDockManager().GetPane(flow).IsFloating(), std::string(place.where) == "floating");
        bool listOpened = false;
        std::string help;
        std::vector<CModalScript::Step> steps = {
            {"the main window with the keys", ReadyForKeys([&] { return ManagedWindowOf(frame); })},
            {"Shift+F1", [] {
                 SendKey(XK_F1, {XK_Shift_L});
                 return true;
             }},
            {"the question", [] { return AskingContextHelp(); }},
        };
        for (auto& step : ContextHelpClickOnAList(list, listOpened, help))
            steps.push_back(std::move(step));
        CModalScript script(std::move(steps));
        script.RunToTheEnd();
        EXPECT_EQ(script.failed, "");
        EXPECT_FALSE(listOpened);
        EXPECT_EQ(help.substr(0, help.find('\n')), "Tema de ayuda 0x20002");
        EXPECT_FALSE(AskingContextHelp());
    }
}

// Shift+F1, then the "Archivo" menu opened by its key and closed by Escape,
// and Escape again: the question has ended with the menu, and Ctrl+Q ends the
// program as ever (asked whether to leave the example, answered Yes).
TEST_F(UnderWindowManagerFrame, ContextHelpEndsAtAMenuAndCtrlQStillQuits)
{
    CMainFrame* frame = StartOnAProblem();
    ASSERT_NE(frame, nullptr);
    prompt.Answer(IDYES);
    const wxWindowID frameId = frame->GetId();
    const auto key = [](unsigned long keysym, std::vector<unsigned long> held = {}) {
        return [keysym, held] {
            SendKey(keysym, held);
            return true;
        };
    };
    CModalScript script({
        {"Shift+F1", key(XK_F1, {XK_Shift_L})},
        {"the question", [] { return AskingContextHelp(); }},
        {"Alt+A", key(XK_a, {XK_Alt_L})},
        {"the menu open", KeyboardGrabbed},
        {"Escape", key(XK_Escape)},
        {"Escape again", key(XK_Escape)},
        {"the question ended", [] { return !AskingContextHelp(); }},
        {"the main window with the keys", ReadyForKeys([&] { return ManagedWindowOf(frame); })},
        {"Ctrl+Q", key(XK_q, {XK_Control_L})},
        {"the main window gone", [frameId] {
             wxWindow* main = wxWindow::FindWindowById(frameId);
             return !main || main->IsBeingDeleted();
         }},
    });
    script.RunToTheEnd();
    EXPECT_EQ(script.failed, "");
}

// The built Quarno started in a fresh home whose settings file's name is
// taken by a folder: the box that says so is answered by Return; once the
// splash has gone, the welcome dialog shows and takes the keys, as on any
// first start; answered by Return too, it gives them to the main window,
// whose "Archivo" menu then ends the program from the keyboard (Alt+A, S).
TEST_F(UnderWindowManagerFrame, AfterTheUnreadableSettingsBoxTheWelcomeShowsAndTakesTheKeys)
{
    CScratchFolder home;
    ASSERT_FALSE(home.path.empty());
    std::filesystem::create_directories(home.File(".config/Quarnodel/Quarnodel.ini"));
    CQuarnoInHome stop(home.path);
    ASSERT_GE(stop.pid, 0);
    const pid_t pid = stop.pid;
    // The program's managed windows, bottom to top.
    const auto windows = [pid] {
        std::vector<ManagedWindow> own;
        for (const ManagedWindow& w : ManagedWindows())
            if (w.pid == long(pid))
                own.push_back(w);
        return own;
    };
    // The program's window titled title (its own titles tell its windows
    // apart), or 0.
    const auto window = [&](const std::string& title) {
        for (const ManagedWindow& w : windows())
            if (w.title == title)
                return w.id;
        return Window(0);
    };
    // The box, alone, with the keys.
    Window box = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::vector<ManagedWindow> own = windows();
            box = own.size() == 1 ? own[0].id : 0;
            return box && HasKeyboard(box);
        }))
        << "no box with the keys";
    ASSERT_TRUE(WaitUntil(ReadyForKeys([&] { return box; })));
    SendReturn();
    const std::string welcome = "Bienvenido a Quarnodel";
    ASSERT_TRUE(WaitUntil(ReadyForKeys([&] { return window(welcome); })))
        << "the welcome did not come with the keys (they are in " << KeyboardHolder() << ")";
    SendReturn();
    const std::string title = "Sin t\xc3\xadtulo - Quarnodel";
    ASSERT_TRUE(WaitUntil([&] { return window(welcome) == 0 && HasKeyboard(window(title)); }))
        << "the main window did not get the keys (they are in " << KeyboardHolder() << ")";
    ASSERT_TRUE(WaitUntil(ReadyForKeys([&] { return window(title); })));
    wxUIActionSimulator sim;
    sim.Char('a', wxMOD_ALT);
    // The open menu holds the keyboard.
    ASSERT_TRUE(WaitUntil(KeyboardGrabbed)) << "Alt+A opened no menu";
    sim.Char('s');
    int status = -1;
    ASSERT_TRUE(WaitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }))
        << "Alt+A, S did not end Quarno";
    stop.pid = 0;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// The outer run: a display with a window manager, the inner tests on it.
TEST(RealInput, ClicksAndKeysUnderAWindowManager)
{
    std::unique_ptr<COwnDisplay> display;
    if (const std::string skip = own_display::StartForOuterRun(kInnerRun, display); !skip.empty())
        GTEST_SKIP() << skip;
    own_display::ExpectInnerRunPasses(*display, kInnerRun, "UnderWindowManager*.*:-UnderWindowManagerFirstStart*",
                                      "the inner run");
}
