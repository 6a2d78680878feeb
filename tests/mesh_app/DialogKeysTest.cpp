// Quarnomesh's dialogs with real keys under a window manager, on a display
// of the test's own: Return on the element type list and on the material
// list presses the dialog's "Aceptar" ("Validar"), Alt+Down still opens the
// type list; keys typed together with the command that opens a dialog are
// that dialog's; the point-force dialog of a node at the screen's bottom
// right stands wholly inside the work area; F1 and Shift+F1 ask for help.
#include "EditBar.h"
#include "HelpShown.h"
#include "LibraryDialogs.h"
#include "MeshMainFrame.h"
#include "MeshSettings.h"
#include "FileNames.h"
#include "MeshText.h"
#include "ModalRuns.h"
#include "ModalScript.h"
#include "Node.h"
#include "ObjectDialogs.h"
#include "OptionDialogs.h"
#include "OuterRect.h"
#include "OwnDisplay.h"
#include "QuarnomeshApp.h"
#include "QuarnomeshDoc.h"
#include "QuarnomeshView.h"
#include "ScratchFolder.h"
#include "ScriptedPrompt.h"
#include "TextFile.h"
#include "ToolkitState.h"
#include "WaitUntil.h"
#include "WxUserPrompt.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/timer.h>

#include <X11/keysym.h>

// After the test framework: Xlib names None.
#include "KeyboardState.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace {

const char* const kInnerRun = "QD_MESH_DIALOG_KEYS_RUN";

class UnderWindowManagerKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv(kInnerRun))
            GTEST_SKIP() << "runs on the display that DialogKeysOnItsOwnDisplay starts";
        prompt.SetTable(QuarnomeshString);
        app = GetMeshApp();
        ASSERT_TRUE(app->InitInstance(ParseMeshCommandLine({"quarnomesh", "--nosplash"})));
        frame = app->GetMainFrame();
        ASSERT_NE(frame, nullptr);
    }

    void TearDown() override
    {
        if (app)
            app->ShutDown();
    }

    // The main window with the keys, standing still.
    CModalScript::Step MainWindowReady()
    {
        return {"main window active", [this, last = wxRect(), still = 0]() mutable {
                    const wxRect r = frame->IsActive() ? frame->GetScreenRect() : wxRect();
                    still = !r.IsEmpty() && r == last ? still + 1 : 0;
                    last = r;
                    return still >= 4;
                }};
    }

    // The modal dialog of type Dialog up and active, the keys on its list.
    template <class Dialog>
    CModalScript::Step KeysOnTheList(const char* name)
    {
        return {name, [] {
                    auto* d = dynamic_cast<Dialog*>(ModalDialogUp());
                    if (!d || !d->IsShownOnScreen() || !d->IsActive())
                        return false;
                    if (wxWindow::FindFocus() != d->box)
                        d->box->SetFocus();
                    return wxWindow::FindFocus() == d->box;
                }};
    }

    static CModalScript::Step Key(const char* name, unsigned long keysym, std::vector<unsigned long> held = {})
    {
        return {name, [keysym, held] {
                    SendKey(keysym, held);
                    return true;
                }};
    }

    CScriptedPrompt prompt;
    CQuarnomeshApp* app = nullptr;
    CMeshMainFrame* frame = nullptr;
};

// Ctrl+E, Down, Down, Return: "Cuadrilátero 4 nodos" is the new elements'
// type and the edit bar shows it. Ctrl+E, Alt+Down opens the list, Escape
// closes it and Escape again cancels the dialog.
TEST_F(UnderWindowManagerKeys, ReturnOnTheElementTypeListPressesAceptar)
{
    GetMeshSettings()->m_elementType = "TRI3";
    const auto selected = [](int index) {
        auto* d = dynamic_cast<CElementTypeDlg*>(ModalDialogUp());
        return d && d->box->GetSelection() == index;
    };
    CModalScript accept({
        MainWindowReady(),
        Key("Ctrl+E", XK_e, {XK_Control_L}),
        KeysOnTheList<CElementTypeDlg>("type dialog shown with the keys on its list"),
        Key("Down", XK_Down),
        {"Triángulo 6 nodos", [&] { return selected(1); }},
        Key("Down", XK_Down),
        {"Cuadrilátero 4 nodos", [&] { return selected(2); }},
        Key("Return", XK_Return),
        {"dialog ended", [] { return ModalDialogUp() == nullptr; }},
    });
    accept.Start();
    EXPECT_TRUE(WaitUntil([&] { return accept.Ended(); }));
    EXPECT_EQ(accept.failed, "");
    EXPECT_EQ(GetMeshSettings()->m_elementType.GetText(), "QU4");
    EXPECT_EQ(frame->GetEditBar()->boxType->GetSelection(), 2);

    bool listWasOpen = false;
    CModalScript open({
        MainWindowReady(),
        Key("Ctrl+E", XK_e, {XK_Control_L}),
        KeysOnTheList<CElementTypeDlg>("type dialog shown with the keys on its list"),
        Key("Alt+Down", XK_Down, {XK_Alt_L}),
        {"list open", [&] {
             auto* d = dynamic_cast<CElementTypeDlg*>(ModalDialogUp());
             return listWasOpen = d && ListOpen(d->box);
         }},
        Key("Escape", XK_Escape),
        {"list closed", [] {
             auto* d = dynamic_cast<CElementTypeDlg*>(ModalDialogUp());
             return d && !ListOpen(d->box) && d->IsActive();
         }},
        Key("Escape", XK_Escape),
        {"dialog ended", [] { return ModalDialogUp() == nullptr; }},
    });
    open.Start();
    EXPECT_TRUE(WaitUntil([&] { return open.Ended(); }));
    EXPECT_EQ(open.failed, "");
    EXPECT_TRUE(listWasOpen);
    EXPECT_EQ(GetMeshSettings()->m_elementType.GetText(), "QU4");
}

// Ctrl+M, Return: the material dialog ends through "Validar".
TEST_F(UnderWindowManagerKeys, ReturnOnTheMaterialListPressesValidar)
{
    bool validated = false;
    CModalScript script({
        MainWindowReady(),
        Key("Ctrl+M", XK_m, {XK_Control_L}),
        KeysOnTheList<CMaterialLibraryDlg>("material dialog shown with the keys on its list"),
        {"Return", [&] {
             ModalDialogUp()->Bind(wxEVT_BUTTON, [&](wxCommandEvent& e) {
                 validated = true;
                 e.Skip();
             }, wxID_OK);
             SendKey(XK_Return);
             return true;
         }},
        {"dialog ended", [] { return ModalDialogUp() == nullptr; }},
    });
    script.Start();
    EXPECT_TRUE(WaitUntil([&] { return script.Ended(); }));
    EXPECT_EQ(script.failed, "");
    EXPECT_TRUE(validated);
}

// Keys typed together with the command that opens a dialog, before the
// program has handled the command, are that dialog's: GTK hands them to it
// as it comes. Ctrl+M and Escape at once end the material library by its
// cancel; Ctrl+A, a problem's path and Return at once open the problem.
TEST_F(UnderWindowManagerKeys, KeysTypedWithTheCommandReachTheDialogItOpens)
{
    CScratchFolder folder;
    const std::string problem = folder.File("placa.gen");
    std::filesystem::copy_file(std::string(QD_SOURCE_DIR) + "/examples/plate_qu4.gen", problem);
    CModalEnds ends;
    std::string seen;  // how the program stood at the last look for the problem
    CModalScript script({
        MainWindowReady(),
        {"Ctrl+M and Escape at once", [] {
             SendKey(XK_m, {XK_Control_L});
             SendKey(XK_Escape);
             return true;
         }},
        {"the material library ended", [&] { return !ends.ends.empty() && !ModalDialogUp(); }},
        MainWindowReady(),
        {"Ctrl+A, the path and Return at once", [&] {
             SendKey(XK_a, {XK_Control_L});
             TypeKeys(problem);
             SendKey(XK_Return);
             return true;
         }},
        {"the problem read", [&] {
             CQuarnomeshDoc* doc = app->GetDocument();
             wxDialog* up = ModalDialogUp();
             seen = std::string("the dialog up: ") + (up ? "\"" + up->GetTitle().utf8_string() + "\"" : "none") +
                    ", the problem: " + (doc ? "\"" + doc->GetFilename().utf8_string() + "\"" : "none") + "; " +
                    ToolkitWindowsState() + "; " + ToolkitKeyTrace();
             return !up && doc && FileSystemName(doc->GetFilename()) == problem;
         }},
    });
    script.Start();
    EXPECT_TRUE(WaitUntil([&] { return script.Ended(); }, deadlines::kInnerRunSeconds));
    EXPECT_EQ(script.failed, "") << seen;
    ASSERT_FALSE(ends.ends.empty());
    EXPECT_EQ(ends.ends.front().title, "Biblioteca de materiales");
    EXPECT_EQ(ends.ends.front().code, wxID_CANCEL);
}

// The point-force dialog of a node a few pixels from the bottom-right corner
// of the screen stands wholly inside the work area, frame included; Escape
// ends it.
TEST_F(UnderWindowManagerKeys, PointForceDialogOfANodeAtTheScreenCornerStandsInside)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    CNode node;
    CPointForceDlg dlg(frame->GetView(), &node, area.GetBottomRight() - wxPoint(5, 5));
    wxRect shown;
    CModalScript script({
        {"dialog shown and still", [&, last = wxRect(), still = 0]() mutable {
             const wxRect r = dlg.IsShownOnScreen() && dlg.IsActive() ? OuterRect(dlg) : wxRect();
             still = !r.IsEmpty() && r == last ? still + 1 : 0;
             last = shown = r;
             return still >= 4;
         }},
        Key("Escape", XK_Escape),
        {"dialog ended", [&] { return !dlg.IsModal(); }},
    });
    script.Start();
    dlg.ShowModal();
    EXPECT_EQ(script.failed, "");
    EXPECT_TRUE(area.Contains(shown)) << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height
                                      << " in " << area.width << "x" << area.height;
}

// F1 in a dialog, which has no "Ayuda" button here, opens the topic of its
// template beside it; Escape closes the help, and the dialog has the keys
// again: the next Return or Escape ends it.
TEST_F(UnderWindowManagerKeys, F1InADialogOpensItsTopicAndEscapeGivesTheKeysBack)
{
    CNode node;
    const struct {
        const char* key;
        unsigned long keysym;
        int code;
        unsigned topic;
        std::function<wxDialog*()> make;
    } dialogs[] = {
        {"Return", XK_Return, wxID_OK, 0x2006B,
         [&] { return new CPointForceDlg(frame->GetView(), &node, wxPoint(400, 300)); }},
        {"Escape", XK_Escape, wxID_CANCEL, 0x20066, [&] { return new CElementTypeDlg(frame); }},
        {"Escape", XK_Escape, wxID_CANCEL, 0x20073, [&] { return new CDrawOptionsDlg(frame); }},
    };
    for (const auto& c : dialogs) {
        std::unique_ptr<wxDialog> dlg(c.make());
        SCOPED_TRACE(dlg->GetTitle().utf8_string());
        const auto active = [&dlg, still = 0]() mutable {
            still = dlg->IsShownOnScreen() && dlg->IsActive() && !GetDialogHelp() ? still + 1 : 0;
            return still >= 4;
        };
        std::string help;
        CModalScript script({
            {"the dialog shown with the keys", active},
            Key("F1", XK_F1),
            {"the help window with the keys", [&] {
                 help = HelpShown();
                 return !help.empty() && GetDialogHelp()->IsActive();
             }},
            Key("Escape", XK_Escape),
            {"the help closed, the dialog with the keys again", active},
            Key(c.key, c.keysym),
            {"the dialog ended", [&] { return !dlg->IsModal(); }},
        });
        script.Start();
        const int code = dlg->ShowModal();
        EXPECT_EQ(script.failed, "");
        const std::string topic = HelpTopicText(c.topic, "");
        EXPECT_EQ(help.substr(0, help.find('\n')), topic.substr(0, topic.find('\n')));
        EXPECT_EQ(code, c.code);
    }
}

// F1 opens the topic of the window in front, the main window's; Shift+F1
// turns the pointer into the question, as the tool bar's "Ayuda" does, and a
// click on the drawing opens the main window's topic too.
TEST_F(UnderWindowManagerKeys, F1AndShiftF1AskForHelp)
{
    std::string current, context;
    CModalScript script({
        MainWindowReady(),
        Key("F1", XK_F1),
        {"the help window", [&] { return !(current = HelpShown()).empty(); }},
        {"the help window closed", [] {
             CloseHelpViewer();
             return true;
         }},
        MainWindowReady(),
        Key("Shift+F1", XK_F1, {XK_Shift_L}),
        {"the question", [] { return AskingContextHelp(); }},
        {"a click on the drawing", [this] {
             const wxRect r = frame->GetView()->GetScreenRect();
             ClickPointer(wxPoint(r.x + r.width / 3, r.y + r.height / 3));
             return true;
         }},
        {"the help window", [&] { return !(context = HelpShown()).empty(); }},
        {"the help window closed", [] {
             CloseHelpViewer();
             return true;
         }},
    });
    script.RunToTheEnd();
    EXPECT_EQ(script.failed, "");
    EXPECT_EQ(current.substr(0, current.find('\n')), "Tema de ayuda 0x20002");
    EXPECT_EQ(context.substr(0, context.find('\n')), "Tema de ayuda 0x20002");
}

// Shift+F1, then a left click on a drop-down of the edit bar: the click asks
// for the drop-down's topic, as on any window, instead of opening its list,
// and the question has ended with it.
TEST_F(UnderWindowManagerKeys, ContextHelpClickOnADropDownAsksForItsTopic)
{
    CScratchFolder folder;
    const std::string problem = folder.File("placa.gen");
    std::filesystem::copy_file(std::string(QD_SOURCE_DIR) + "/examples/plate_qu4.gen", problem);
    ASSERT_TRUE(app->OpenDocument(problem));
    const struct {
        const char* name;
        wxChoice* box;
    } boxes[] = {{"the material box", frame->GetEditBar()->boxMaterial},
                 {"the element type box", frame->GetEditBar()->boxType}};
    for (const auto& way : boxes) {
        SCOPED_TRACE(way.name);
        wxChoice* box = way.box;
        ASSERT_GT(box->GetCount(), 0u);
        bool listOpened = false;
        std::string help;
        std::vector<CModalScript::Step> steps = {
            MainWindowReady(),
            Key("Shift+F1", XK_F1, {XK_Shift_L}),
            {"the question", [] { return AskingContextHelp(); }},
        };
        for (auto& step : ContextHelpClickOnAList(box, listOpened, help))
            steps.push_back(std::move(step));
        CModalScript script(std::move(steps));
        script.RunToTheEnd();
        EXPECT_EQ(script.failed, "");
        EXPECT_FALSE(listOpened);
        const std::string topic = HelpTopicText(MeshHelpTopic(box->GetId()), "");
        EXPECT_EQ(help.substr(0, help.find('\n')), topic.substr(0, topic.find('\n')));
        EXPECT_FALSE(AskingContextHelp());
    }
}

// Shift+F1, then the question that the activation raises over a problem
// changed outside: the box ends the pointer's question as it comes, and a
// left click on its "No" answers it; no help window comes.
TEST_F(UnderWindowManagerKeys, ABoxOfTheProgramEndsTheContextHelp)
{
    CScratchFolder folder;
    const std::string problem = folder.File("placa.gen");
    std::filesystem::copy_file(std::string(QD_SOURCE_DIR) + "/examples/plate_qu4.gen", problem);
    ASSERT_TRUE(app->OpenDocument(problem));
    // The program's own boxes, on the screen, for this test.
    CWxUserPrompt boxes(&QuarnomeshString, "Quarnomesh");
    SetUserPrompt(&boxes);
    wxDialog* question = nullptr;
    bool askingWithTheBoxUp = true;
    CModalScript script({
        MainWindowReady(),
        Key("Shift+F1", XK_F1, {XK_Shift_L}),
        {"the question", [] { return AskingContextHelp(); }},
        {"the file changed outside, the main window active again", [&] {
             WriteText(problem, ReadText(problem) + "$ otro programa\n");
             wxTheApp->CallAfter([this] {
                 wxActivateEvent activated(wxEVT_ACTIVATE, true, frame->GetId());
                 activated.SetEventObject(frame);
                 frame->ProcessWindowEvent(activated);
             });
             return true;
         }},
        {"the box up with the keys, still", [&, last = wxRect(), still = 0]() mutable {
             question = ModalDialogUp();
             const wxRect r = question && question->IsActive() ? question->GetScreenRect() : wxRect();
             still = !r.IsEmpty() && r == last ? still + 1 : 0;
             last = r;
             return still >= 4;
         }},
        {"a click on its No", [&] {
             askingWithTheBoxUp = AskingContextHelp();
             wxWindow* no = question->FindWindow(wxID_HIGHEST + IDNO);
             if (!no)
                 return false;
             const wxRect r = no->GetScreenRect();
             ClickPointer(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
             return true;
         }},
        {"the box answered, or a window over it", [&] { return ModalDialogUp() != question; }},
        {"every dialog ended", [] {
             wxDialog* up = ModalDialogUp();
             if (up)
                 up->EndModal(wxID_CANCEL);
             return !up;
         }},
    });
    script.RunToTheEnd();
    SetUserPrompt(&prompt);
    EXPECT_EQ(script.failed, "");
    EXPECT_FALSE(askingWithTheBoxUp);
    EXPECT_EQ(HelpShown(), "");
    EXPECT_FALSE(AskingContextHelp());
    // No to reading the file again: the model kept is no longer the file's.
    EXPECT_TRUE(app->GetDocument()->IsModified());
}

// Shift+F1, then a menu opened by its key (Alt+H) and closed by Escape, and
// Escape again: the question has ended with the menu, and Ctrl+Q ends the
// program as ever.
TEST_F(UnderWindowManagerKeys, ContextHelpEndsAtAMenuAndCtrlQStillQuits)
{
    bool menuOpened = false;
    frame->Bind(wxEVT_MENU_OPEN, [&menuOpened](wxMenuEvent& e) {
        menuOpened = true;
        e.Skip();
    });
    const wxWindowID frameId = frame->GetId();
    CModalScript script({
        MainWindowReady(),
        Key("Shift+F1", XK_F1, {XK_Shift_L}),
        {"the question", [] { return AskingContextHelp(); }},
        Key("Alt+H", XK_h, {XK_Alt_L}),
        {"the menu open", [&menuOpened] { return menuOpened; }},
        Key("Escape", XK_Escape),
        Key("Escape", XK_Escape),
        {"the question ended", [] { return !AskingContextHelp(); }},
        MainWindowReady(),
        Key("Ctrl+Q", XK_q, {XK_Control_L}),
        {"the main window gone", [frameId] {
             wxWindow* main = wxWindow::FindWindowById(frameId);
             return !main || main->IsBeingDeleted();
         }},
    });
    script.RunToTheEnd();
    EXPECT_EQ(script.failed, "");
    frame = nullptr;
}

} // namespace

// The tests above, in a process of their own on a display with a window
// manager.
TEST(ProgramOnItsOwnDisplay, DialogKeysAndPlacesUnderAWindowManager)
{
    std::unique_ptr<COwnDisplay> display;
    if (const std::string skip = own_display::StartForOuterRun(kInnerRun, display); !skip.empty())
        GTEST_SKIP() << skip;
    own_display::ExpectInnerRunPasses(*display, kInnerRun, "UnderWindowManagerKeys.*", "Quarnomesh's dialog keys");
}
