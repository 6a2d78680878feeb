// A dialog's keys and place under a window manager, with real key events on
// a display of the test's own: Return on a closed drop-down list presses the
// dialog's default button, while Space and Alt+Down still open the list and
// Return in the open list still chooses an entry; a dialog placed at a
// screen corner stands inside the work area, its frame included; the control
// with the keyboard is found where the toolkit has put it; a box that an
// operation raises after a partial yield drops only what that yield held
// back, a box that builds its window inside its run included.
#include "ControlWithKeyboard.h"
#include "DropDownReturn.h"
#include "ModalScript.h"
#include "OuterRect.h"
#include "OwnDisplay.h"
#include "PageSetup.h"
#include "PartialYield.h"
#include "PrintDialog.h"
#include "SplashPress.h"
#include "WaitUntil.h"
#include "WorkArea.h"
#include "WxUserPrompt.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <X11/keysym.h>

// After the toolkit and the test framework: Xlib names None.
#include "KeyboardState.h"

#include <X11/Xatom.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

const char* const kInnerRun = "QD_PLATFORM_WINDOW_MANAGER_RUN";

// A list of four entries with the keys, a text box, "Aceptar" (the default
// button) and "Cancelar".
class CListDialog : public wxDialog {
public:
    CListDialog() : wxDialog(nullptr, wxID_ANY, "Lista")
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        const wxString entries[] = {"uno", "dos", "tres", "cuatro"};
        list = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 4, entries);
        list->SetSelection(0);
        column->Add(list, 0, wxALL | wxEXPAND, 8);
        column->Add(new wxTextCtrl(this, wxID_ANY), 0, wxALL | wxEXPAND, 8);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        ok = new wxButton(this, wxID_OK, "Aceptar");
        row->Add(ok, 0, wxALL, 8);
        row->Add(new wxButton(this, wxID_CANCEL, "Cancelar"), 0, wxALL, 8);
        column->Add(row);
        SetSizerAndFit(column);
        ok->SetDefault();
    }

    wxChoice* list;
    wxButton* ok;
};

// Shown, active, standing still, and the keys on the list.
CModalScript::Step KeysOnTheList(CListDialog& d)
{
    return {"dialog shown with the keys on the list", [&d, last = wxRect(), still = 0]() mutable {
                if (!d.IsShownOnScreen() || !d.IsActive()) {
                    still = 0;
                    return false;
                }
                if (wxWindow::FindFocus() != d.list)
                    d.list->SetFocus();
                still = d.GetScreenRect() == last ? still + 1 : 0;
                last = d.GetScreenRect();
                return still >= 4 && wxWindow::FindFocus() == d.list;
            }};
}

CModalScript::Step Press(const char* name, unsigned long keysym, std::vector<unsigned long> held = {})
{
    return {name, [keysym, held] {
                SendKey(keysym, held);
                return true;
            }};
}

CModalScript::Step Until(const char* name, std::function<bool()> done)
{
    return {name, std::move(done)};
}

class UnderWindowManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv(kInnerRun))
            GTEST_SKIP() << "runs on the display that DialogKeys starts";
    }
};

// Return, or the keypad's Enter, on the closed list ends the dialog through
// "Aceptar", with the entry that Down chose.
TEST_F(UnderWindowManager, ReturnOnAClosedListPressesTheDefaultButton)
{
    for (unsigned long enter : {XK_Return, XK_KP_Enter}) {
        SCOPED_TRACE(enter);
        CListDialog d;
        CModalScript script({
            KeysOnTheList(d),
            Press("Down", XK_Down),
            Until("the next entry chosen", [&] { return d.list->GetSelection() == 1; }),
            Press("Return", enter),
            Until("the dialog ended", [&] { return !d.IsModal(); }),
        });
        script.Start();
        const int code = d.ShowModal();
        EXPECT_EQ(script.failed, "");
        EXPECT_EQ(code, wxID_OK);
        EXPECT_EQ(d.list->GetSelection(), 1);
    }
}

// Space and Alt+Down open the list; in the open list Down and Return choose
// the next entry and close the list, the dialog staying; Escape closes it
// with the entry kept. Return then presses "Aceptar".
TEST_F(UnderWindowManager, SpaceAndAltDownOpenTheListAndReturnThereChoosesAnEntry)
{
    struct Case {
        const char* name;
        unsigned long key, held;
        unsigned long close;
        int chosen;
    };
    const Case cases[] = {
        {"Space, Down, Return", XK_space, 0, XK_Return, 1},
        {"Alt+Down, Down, Return", XK_Down, XK_Alt_L, XK_Return, 1},
        {"Alt+Down, Down, Escape", XK_Down, XK_Alt_L, XK_Escape, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CListDialog d;
        bool modalWithTheListClosed = false;
        CModalScript script({
            KeysOnTheList(d),
            Press("open", c.key, c.held ? std::vector<unsigned long>{c.held} : std::vector<unsigned long>{}),
            Until("the list open", [&] { return ListOpen(d.list); }),
            Press("Down in the list", XK_Down),
            Press("close", c.close),
            Until("the list closed", [&] {
                modalWithTheListClosed = d.IsModal();
                return !ListOpen(d.list);
            }),
            Until("the keys back on the list", [&] { return d.IsActive() && wxWindow::FindFocus() == d.list; }),
            Press("Return", XK_Return),
            Until("the dialog ended", [&] { return !d.IsModal(); }),
        });
        script.Start();
        const int code = d.ShowModal();
        EXPECT_EQ(script.failed, "");
        EXPECT_TRUE(modalWithTheListClosed);
        EXPECT_EQ(code, wxID_OK);
        EXPECT_EQ(d.list->GetSelection(), c.chosen);
    }
}

// Shift+Tab from the text box gives the keyboard to the list: the control
// with the keyboard is the list then, and stays the list while its open
// popup holds the dialog inactive; the text box before.
TEST_F(UnderWindowManager, TheControlWithTheKeyboardIsTheListWhileItsPopupIsOpen)
{
    CListDialog d;
    wxWindow* text = d.list->GetNextSibling();
    wxWindow *before = nullptr, *onTheList = nullptr, *whileOpen = nullptr;
    CModalScript script({
        Until("dialog shown with the keys on the text box", [&, still = 0]() mutable {
            if (wxWindow::FindFocus() != text)
                text->SetFocus();
            still = d.IsActive() && wxWindow::FindFocus() == text ? still + 1 : 0;
            before = ControlWithKeyboard(d);
            return still >= 4;
        }),
        Press("Shift+Tab", XK_Tab, {XK_Shift_L}),
        Until("the keys moved", [&] {
            onTheList = ControlWithKeyboard(d);
            return onTheList != text;
        }),
        Press("Alt+Down", XK_Down, {XK_Alt_L}),
        Until("the list open, the dialog inactive", [&] {
            whileOpen = ControlWithKeyboard(d);
            return ListOpen(d.list) && !d.IsActive();
        }),
        Press("Escape", XK_Escape),
        Until("the list closed", [&] { return !ListOpen(d.list); }),
        Until("ended", [&] {
            d.EndModal(wxID_CANCEL);
            return true;
        }),
    });
    script.Start();
    d.ShowModal();
    EXPECT_EQ(script.failed, "");
    EXPECT_EQ(before, text);
    EXPECT_EQ(onTheList, d.list);
    EXPECT_EQ(whileOpen, d.list);
}

// A dialog placed with its corner at the bottom right of the screen, and
// one placed above and left of it, stand wholly inside the work area once
// shown, title bar and borders included.
TEST_F(UnderWindowManager, ADialogPlacedAtAScreenCornerStandsInsideTheWorkArea)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    for (const wxPoint wanted : {area.GetBottomRight() - wxPoint(20, 20), area.GetTopLeft() - wxPoint(300, 300)}) {
        SCOPED_TRACE(wanted.x);
        CListDialog d;
        MoveInsideWorkArea(d, wanted);
        wxRect shown;
        CModalScript script({
            Until("dialog shown and still", [&, last = wxRect(), still = 0]() mutable {
                const wxRect r = d.IsShownOnScreen() ? OuterRect(d) : wxRect();
                still = !r.IsEmpty() && r == last ? still + 1 : 0;
                last = r;
                shown = r;
                return still >= 4;
            }),
            Until("ended", [&] {
                d.EndModal(wxID_CANCEL);
                return true;
            }),
        });
        script.Start();
        d.ShowModal();
        EXPECT_EQ(script.failed, "");
        EXPECT_TRUE(area.Contains(shown)) << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
    }
}

// An operation run outside any input event (a timer, an idle call, start-up:
// here the test's own body) raises a box after a partial yield of its own or
// of an earlier operation, with a key on its way to the program. Escape held
// back by the yield answers nothing: the box waits on the screen for Return.
// A key typed after a yield that held nothing back, or after what a yield
// held has been delivered, is type-ahead: it answers the box as it comes.
TEST_F(UnderWindowManager, OnlyPressesAPartialYieldHeldBackAnswerNoBox)
{
    wxFrame frame(nullptr, wxID_ANY, "Ventana", wxDefaultPosition, wxSize(320, 160));
    auto* text = new wxTextCtrl(&frame, wxID_ANY);
    int escapesAtTheFrame = 0;
    frame.Bind(wxEVT_CHAR_HOOK, [&](wxKeyEvent& e) {
        escapesAtTheFrame += e.GetKeyCode() == WXK_ESCAPE;
        e.Skip();
    });
    frame.Show();
    const auto frameHasTheKeys = [&, still = 0]() mutable {
        if (frame.IsActive() && wxWindow::FindFocus() != text)
            text->SetFocus();
        still = frame.IsActive() && wxWindow::FindFocus() == text ? still + 1 : 0;
        return still >= 4;
    };
    struct Case {
        const char* name;
        std::function<void()> before;  // the operation, up to its box
        int code;                      // the box's answer
        bool waits;                    // for Return once it shows
    };
    const Case cases[] = {
        {"Escape held back by the operation's yield",
         [] {
             SendKey(XK_Escape);
             YieldWithoutInput(wxEVT_CATEGORY_UI);
         },
         wxID_OK, true},
        {"Escape typed after a yield that held nothing back",
         [] {
             YieldWithoutInput(wxEVT_CATEGORY_UI);
             SendKey(XK_Escape);
         },
         wxID_CANCEL, false},
        {"Return typed after an earlier operation's yield held an Escape, delivered since",
         [&] {
             const int before = escapesAtTheFrame;
             SendKey(XK_Escape);
             YieldWithoutInput(wxEVT_CATEGORY_UI);
             EXPECT_TRUE(WaitUntil([&] { return escapesAtTheFrame > before; })) << "the Escape never came";
             SendKey(XK_Return);
         },
         wxID_OK, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WaitUntil(frameHasTheKeys)) << "the window never had the keys";
        CListDialog d;
        std::vector<CModalScript::Step> steps;
        if (c.waits) {
            steps.push_back(KeysOnTheList(d));
            steps.push_back(Press("Return", XK_Return));
        }
        steps.push_back(Until("the box answered", [&] { return !d.IsModal(); }));
        CModalScript script(steps);
        c.before();
        script.Start();
        const int code = d.ShowModal();
        EXPECT_EQ(script.failed, "");
        EXPECT_EQ(code, c.code);
    }
}

// GTK's print dialog, its page set-up dialog and the toolkit's message box
// build their windows inside their own runs. An Escape held back by the
// operation's yield answers none of them either: each comes up with the
// keys and waits, and its own Escape then ends it.
TEST_F(UnderWindowManager, PressesAPartialYieldHeldBackAnswerNoBoxBuiltInItsRun)
{
    wxFrame frame(nullptr, wxID_ANY, "Ventana", wxDefaultPosition, wxSize(320, 160));
    auto* text = new wxTextCtrl(&frame, wxID_ANY);
    frame.Show();
    struct CBlankPage : wxPrintout {
        CBlankPage() : wxPrintout("Hoja") {}
        bool OnPrintPage(int) override { return true; }
    };
    const struct {
        const char* what;
        const char* window;  // the type of GTK's window
        std::function<void()> run;
    } boxes[] = {
        {"the print dialog", "GtkPrintUnixDialog",
         [&] {
             CBlankPage page;
             EXPECT_FALSE(PrintWithRunSetup(&frame, page));
         }},
        {"the page set-up dialog", "GtkPageSetupUnixDialog", [&] { EXPECT_FALSE(RunPrinterSetup(&frame)); }},
        {"a message box", "GtkMessageDialog",
         [&] {
             wxMessageDialog box(&frame, "Mensaje", "Caja", wxOK | wxCANCEL);
             EXPECT_EQ(box.ShowModal(), wxID_CANCEL);
         }},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.what);
        ASSERT_TRUE(WaitUntil([&, still = 0]() mutable {
            if (frame.IsActive() && wxWindow::FindFocus() != text)
                text->SetFocus();
            still = frame.IsActive() && wxWindow::FindFocus() == text ? still + 1 : 0;
            return still >= 4;
        })) << "the window never had the keys";
        const char* const window = box.window;
        bool escaped = false;  // by the script's own Escape
        CModalScript script({
            Until("the box up with the keys", [window] { return GtkWindowShown(window, true) != nullptr; }),
            Until("Escape", [&escaped] {
                SendKey(XK_Escape);
                return escaped = true;
            }),
        });
        SendKey(XK_Escape);
        YieldWithoutInput(wxEVT_CATEGORY_UI);
        script.Start();
        box.run();
        EXPECT_TRUE(escaped) << "the held Escape ended the box before it was up";
        EXPECT_EQ(script.failed, "");
    }
}

} // namespace

TEST(WorkArea, KeptInsideMovesARectangleOnlyAsFarAsItMust)
{
    const wxRect area(0, 30, 1280, 994);
    EXPECT_EQ(KeptInside(area, wxPoint(100, 200), wxSize(300, 200)), wxPoint(100, 200));
    EXPECT_EQ(KeptInside(area, wxPoint(1200, 1000), wxSize(300, 200)), wxPoint(980, 824));
    EXPECT_EQ(KeptInside(area, wxPoint(-50, 0), wxSize(300, 200)), wxPoint(0, 30));
    // Larger than the area: its top-left corner at the area's.
    EXPECT_EQ(KeptInside(area, wxPoint(500, 500), wxSize(1400, 1100)), wxPoint(0, 30));
}

// A main window's rectangle kept from an earlier run, on a screen of
// 1600 x 1200 whose panel takes its top 30 pixels.
TEST(WorkArea, ASavedRectangleComesBackClippedToTheAreaAndNoSmallerThanTheWindowsLeast)
{
    const wxRect area(0, 30, 1600, 1170);
    const wxSize least(300, 300);
    const struct {
        const char* what;
        wxRect saved, expected;
    } cases[] = {
        {"inside: kept", wxRect(100, 100, 800, 600), wxRect(100, 100, 800, 600)},
        {"overlapping the right edge: clipped", wxRect(1200, 100, 800, 600), wxRect(1200, 100, 400, 600)},
        {"off the screen: all of the area", wxRect(2000, 100, 800, 600), area},
        {"under the panel: clipped below it", wxRect(100, 0, 800, 600), wxRect(100, 30, 800, 570)},
        {"wholly under the panel: all of the area", wxRect(100, 0, 800, 20), area},
        {"a sliver on the area: grown to the least size inside it", wxRect(1590, 1190, 800, 600),
         wxRect(1300, 900, 300, 300)},
        {"larger than the area: the area", wxRect(-100, -100, 2000, 1500), area},
        {"right and bottom before left and top: all of the area", wxRect(900, 700, -800, -600), area},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeptOnArea(area, c.saved, least), c.expected) << c.what;
    // Edges of any size from a settings file written by hand.
    EXPECT_EQ(KeptOnArea(area, SavedRectFromEdges(-3000000000LL, 100, 3000000000LL, 700), least),
              wxRect(0, 100, 1600, 600));
    EXPECT_EQ(KeptOnArea(area, SavedRectFromEdges(2147483000LL, 100, 2147483647LL, 700), least), area);
}

// A dialog closed by a key gives the keyboard to the dialog it stood over
// before it leaves the screen, as the program's detail windows and boxes
// go (destroyed once their run ends). The next key reaches that one:
// - typed right after, while the window manager has not acted on the close
//   yet (held still here, as a busy desktop may keep it). Left to the
//   window manager, the keyboard fell between the two until it ran again;
// - typed ahead, before the program has even handled the key that closes
//   the dialog. The display sent it to the dialog, which was gone by the
//   time the program came to it.
TEST_F(UnderWindowManager, AKeyTypedAsADialogClosesReachesTheOneUnderIt)
{
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "typed ahead" : "typed once it has gone");
        CListDialog under;
        wxDialog* over = nullptr;  // while its run lasts
        int overCode = 0;
        const auto runOver = [&] {
            wxDialog dialog(&under, wxID_ANY, "Encima");
            auto* accept = new wxButton(&dialog, wxID_OK, "Aceptar");
            auto* column = new wxBoxSizer(wxVERTICAL);
            column->Add(accept, 0, wxALL, 24);
            dialog.SetSizerAndFit(column);
            accept->SetDefault();
            over = &dialog;
            overCode = dialog.ShowModal();
            over = nullptr;
        };
        std::unique_ptr<own_display::CWindowManagerHeld> held;
        std::string keys;  // where the keys went when the last step gave up
        std::vector<CModalScript::Step> steps = {
            KeysOnTheList(under),
            {"the dialog over it opened",
             [&] {
                 under.CallAfter(runOver);
                 return true;
             }},
            {"the dialog over it active and standing still",
             [&, last = wxRect(), still = 0]() mutable {
                 if (!over || !over->IsShownOnScreen() || !over->IsActive()) {
                     still = 0;
                     return false;
                 }
                 still = over->GetScreenRect() == last ? still + 1 : 0;
                 last = over->GetScreenRect();
                 return still >= 4;
             }},
            // Where the pointer is, the keyboard would otherwise also go once
            // it has fallen to the display's root.
            {"the pointer away from both and the window manager held still",
             [&] {
                 const wxRect screen = wxDisplay(0u).GetGeometry();
                 MovePointer(wxPoint(screen.GetLeft() + 2, screen.GetBottom() - 2));
                 held = std::make_unique<own_display::CWindowManagerHeld>();
                 return held->Ok();
             }},
        };
        if (ahead) {
            steps.push_back({"Return twice, at once", [] {
                                 SendKey(XK_Return);
                                 SendKey(XK_Return);
                                 return true;
                             }});
        } else {
            steps.push_back(Press("Return", XK_Return));
            steps.push_back(Until("the dialog over it closed", [&] { return overCode == wxID_OK; }));
            steps.push_back(Press("Return again", XK_Return));
        }
        steps.push_back(Until("the second Return ended the dialog under it", [&] {
            keys = ProgramKeyboardState(false);
            return !under.IsModal();
        }));
        CModalScript script(steps);
        script.Start();
        const int code = under.ShowModal();
        held.reset();
        EXPECT_EQ(script.failed, "") << "the keys went to: " << keys;
        EXPECT_EQ(overCode, wxID_OK);
        EXPECT_EQ(code, wxID_OK);
    }
}

namespace {

// Whether the window manager holds window as its active window.
bool ActiveForTheWindowManager(const wxTopLevelWindow& window)
{
    GdkWindow* own = window.GetHandle() ? gtk_widget_get_window(window.GetHandle()) : nullptr;
    if (!own || !GDK_IS_X11_WINDOW(own))
        return false;
    return ActiveWindow() == GDK_WINDOW_XID(own);
}

} // namespace

// A box asked in a dialog that runs over the program's main window (a step
// dialog's question whether to cancel), answered "No" by its keys: once the
// box has gone, the dialog is the window manager's active window again,
// with the keyboard, and hears of its activation (the step dialogs enable
// their buttons then); the next Return presses its default button. The box
// stood over the main window, which the window manager activated as the
// box went although the dialog's run keeps it disabled: no key reached the
// dialog until a click.
TEST_F(UnderWindowManager, ABoxAnsweredInADialogGivesTheDialogTheFrontAndTheKeysBack)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Principal", wxDefaultPosition, wxSize(480, 360));
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    ASSERT_TRUE(WaitUntil([&] { return frame->IsActive(); })) << "the main window never became active";
    CWxUserPrompt prompt(nullptr, "Quarnodel");
    for (const bool altKey : {true, false}) {
        SCOPED_TRACE(altKey ? "No by Alt+N" : "Return on No");
        CListDialog d;
        int activations = 0, answer = 0;
        bool asked = false;
        d.Bind(wxEVT_ACTIVATE, [&](wxActivateEvent& e) {
            activations += e.GetActive();
            e.Skip();
        });
        wxDialog* box = nullptr;
        int before = 0;
        std::vector<CModalScript::Step> steps = {
            KeysOnTheList(d),
            {"the question asked",
             [&] {
                 d.CallAfter([&] {
                     asked = true;
                     answer = prompt.MessageBox("¿Seguro?", std::string(), MB_YESNO | MB_ICONQUESTION);
                 });
                 return true;
             }},
            {"the box up, active and standing still",
             [&, last = wxRect(), still = 0]() mutable {
                 box = asked ? ModalDialogUp() : nullptr;
                 if (!box || box == &d || !box->IsShownOnScreen() || !box->IsActive()) {
                     still = 0;
                     return false;
                 }
                 still = box->GetScreenRect() == last ? still + 1 : 0;
                 last = box->GetScreenRect();
                 before = activations;
                 return still >= 4;
             }},
        };
        if (altKey) {
            steps.push_back(Press("Alt+N", XK_n, {XK_Alt_L}));
        } else {
            steps.push_back(Press("Tab", XK_Tab));
            steps.push_back(Until("\"No\" with the keyboard", [&] {
                wxWindow* focus = wxWindow::FindFocus();
                return focus && wxGetTopLevelParent(focus) == box && focus->GetLabel() == "&No";
            }));
            steps.push_back(Press("Return", XK_Return));
        }
        steps.push_back(Until("the box answered", [&] { return answer == IDNO; }));
        steps.push_back(Until("the dialog active again with the keys", [&, still = 0]() mutable {
            const bool back = d.IsActive() && ActiveForTheWindowManager(d) && activations > before &&
                              !frame->IsActive() && ControlWithKeyboard(d) == d.list;
            still = back ? still + 1 : 0;
            return still >= 4;
        }));
        steps.push_back(Press("Return", XK_Return));
        steps.push_back(Until("Return pressed Aceptar", [&] { return !d.IsModal(); }));
        CModalScript script(steps);
        script.Start();
        const int code = d.ShowModal();
        EXPECT_EQ(script.failed, "") << "the keys went to: " << ProgramKeyboardState(false) << "; "
                                     << ToolkitWindowsState();
        EXPECT_EQ(answer, IDNO);
        EXPECT_EQ(code, wxID_OK);
    }
    wxTheApp->SetTopWindow(nullptr);
    frame->Destroy();
}

namespace {

// A key (an X keysym) pressed (down) or let go, as SendKey sends it.
void HoldKey(unsigned long keysym, bool down)
{
    using KeycodeFn = unsigned char (*)(void*, unsigned long);
    using FakeFn = int (*)(void*, unsigned, int, unsigned long);
    static const auto keycode = reinterpret_cast<KeycodeFn>(dlsym(RTLD_DEFAULT, "XKeysymToKeycode"));
    static const auto fake = reinterpret_cast<FakeFn>(dlsym(RTLD_DEFAULT, "XTestFakeKeyEvent"));
    void* display = wxGetDisplayInfo().dpy;
    if (!keycode || !fake || !display)
        return;
    fake(display, keycode(display, keysym), down ? 1 : 0, 0);
    XSync(static_cast<Display*>(display), False);
}

// A program's start-up picture over its main window (not active), offered every event
// as the programs' application filters offer it; counts the events of
// Space that the filter sees once the picture has gone.
class CSplashUp : public wxEventFilter {
public:
    explicit CSplashUp(wxFrame& main)
    {
        splash = new wxFrame(&main, wxID_ANY, wxString(), wxDefaultPosition, wxSize(300, 200),
                             wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT | wxBORDER_NONE);
        splash->Show();
        wxEvtHandler::AddFilter(this);
    }
    ~CSplashUp() override
    {
        wxEvtHandler::RemoveFilter(this);
        if (splash)
            splash->Destroy();
    }

    int FilterEvent(wxEvent& event) override
    {
        // The toolkit tells each press first to the window with the keys.
        if (!splash && event.GetEventType() == wxEVT_CHAR_HOOK &&
            static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_SPACE)
            ++pressesAfter;
        if (!splash && event.GetEventType() == wxEVT_KEY_UP &&
            static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_SPACE)
            released = true;
        const bool shown = splash && splash->IsShown();
        return SplashFilter(event, shown, [this] {
                   splash->Destroy();
                   splash = nullptr;
               })
                   ? Event_Processed
                   : Event_Skip;
    }

    wxFrame* splash;
    int pressesAfter = 0;  // repeats of Space seen after the picture went
    bool released = false;
};

} // namespace

// The key that puts a start-up picture away goes no further: once the
// picture has gone, neither its release nor its repeats (the key held past
// the keyboard's repeat delay, or let go late on a busy machine) reach the
// button that has the keyboard then; Space would press it.
TEST_F(UnderWindowManager, TheKeyThatPutsASplashAwayReachesNothingAfterIt)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Principal", wxDefaultPosition, wxSize(480, 360));
    auto* button = new wxButton(frame, wxID_ANY, "Abrir", wxPoint(20, 20), wxSize(120, 40));
    frame->SetMinClientSize(wxSize(480, 360));
    int pressed = 0, keys = 0;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++pressed; });
    const auto count = [&](wxKeyEvent& e) {
        ++keys;
        e.Skip();
    };
    button->Bind(wxEVT_KEY_DOWN, count);
    button->Bind(wxEVT_KEY_UP, count);
    button->Bind(wxEVT_CHAR, count);
    frame->Show();
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "Space held" : "Space tapped");
        pressed = keys = 0;
        CSplashUp up(*frame);
        // The keys are the main window's, on the button, as a window manager
        // may leave them while the picture is up.
        ASSERT_TRUE(LoopUntil([&, still = 0]() mutable {
            if (frame->IsActive() && wxWindow::FindFocus() != button)
                button->SetFocus();
            const bool ready = up.splash->IsShownOnScreen() && frame->IsActive() && wxWindow::FindFocus() == button;
            still = ready ? still + 1 : 0;
            return still >= 4;
        })) << "the main window never had the keys (" << ProgramKeyboardState(false) << ")";
        if (held) {
            HoldKey(XK_space, true);
            EXPECT_TRUE(LoopUntil([&] { return !up.splash && up.pressesAfter >= 2; }))
                << "no repeat came after the picture went";
            HoldKey(XK_space, false);
        } else {
            SendKey(XK_space);
        }
        EXPECT_TRUE(LoopUntil([&] { return up.released; })) << "the release never came";
        // Whatever the button's activation by the key would do, it has done.
        Settle(400);
        EXPECT_EQ(keys, 0);
        EXPECT_EQ(pressed, 0);
    }
    frame->Destroy();
}

// The cases above, run on a display of their own with a window manager.
TEST(DialogKeys, ReturnListKeysAndPlacesUnderAWindowManager)
{
    std::unique_ptr<COwnDisplay> display;
    if (const std::string skip = own_display::StartForOuterRun(kInnerRun, display); !skip.empty())
        GTEST_SKIP() << skip;
    own_display::ExpectInnerRunPasses(*display, kInnerRun, "UnderWindowManager.*", "the dialogs' keys");
}
