// The script that the real-input tests play from a timer: a step that does
// not come about ends the script, and with it every modal run going, those
// that the program starts as others end included, so that the test ends
// promptly and names the step instead of waiting with a window in front.
#include "OwnDisplay.h"
#include "TimedScript.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include <chrono>
#include <memory>
#include <cstdlib>
#include <vector>

TEST(TimedScript, AFailedStepEndsEveryRunInFrontOfItsDialog)
{
    wxDialog dialog(nullptr, wxID_ANY, "Paso");
    wxDialog window(&dialog, wxID_ANY, "Detalle");
    wxDialog box(&dialog, wxID_ANY, "Pregunta");
    int windowResult = 0, boxResult = 0;
    TimedScript script({
        {"window opened",
         [&] {
             // As a press in the dialog does: a window, then a box once
             // the window has gone.
             dialog.CallAfter([&] {
                 windowResult = window.ShowModal();
                 boxResult = box.ShowModal();
             });
             return true;
         }},
        {"window shown", [&] { return window.IsModal(); }},
        {"a state that never comes", [] { return false; }, 1},
    });
    const auto start = std::chrono::steady_clock::now();
    script.RunIn(dialog);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(deadlines::kStateSeconds));
    EXPECT_EQ(script.failed, "a state that never comes (running: \"Detalle\", \"Paso\")");
    EXPECT_EQ(windowResult, wxID_CANCEL);
    EXPECT_EQ(boxResult, wxID_CANCEL);
    EXPECT_EQ(dialog.GetReturnCode(), -7);
    EXPECT_TRUE(script.Done());
}

// A script whose steps all came about, ending while a window still runs in
// front of its dialog, says so, and ends that window's run with the
// dialog's. A window whose run the last step has ended is leaving, though
// its run unwinds only after the tick: the script says nothing of it.
TEST(TimedScript, AnEndWithAWindowInFrontIsAFailureThatEndsIt)
{
    const struct {
        const char* name;
        bool lastStepEndsIt;
        const char* failed;
        int windowResult;
    } cases[] = {
        {"left running", false, "the script ended with \"Detalle\" in front", wxID_CANCEL},
        {"ended by the last step", true, "", wxID_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wxDialog dialog(nullptr, wxID_ANY, "Paso");
        wxDialog window(&dialog, wxID_ANY, "Detalle");
        int windowResult = 0;
        std::vector<TimedScript::Step> steps = {
            {"window opened",
             [&] {
                 dialog.CallAfter([&] { windowResult = window.ShowModal(); });
                 return true;
             }},
            {"window shown", [&] { return window.IsModal(); }},
        };
        if (c.lastStepEndsIt)
            steps.push_back({"window ended", [&] {
                                 window.EndModal(wxID_OK);
                                 return true;
                             }});
        TimedScript script(steps);
        script.RunIn(dialog);
        EXPECT_EQ(script.failed, c.failed);
        EXPECT_EQ(windowResult, c.windowResult);
        EXPECT_EQ(dialog.GetReturnCode(), -7);
    }
}

namespace {

// Fills dialog with one button, labelled label, and sizes it to it.
wxButton* WithOneButton(wxDialog& dialog, const wxString& label)
{
    auto* button = new wxButton(&dialog, wxID_ANY, label);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(button, 0, wxALL, 40);
    dialog.SetSizerAndFit(sizer);
    return button;
}

}  // namespace

// A click sent by a step, which opens a window's modal run: the run starts
// where the program takes the click, not inside the step, so the script's
// ticks go on inside it and the next steps see the window and end it. A
// run started inside the step would hold the ticks (the timer does not
// fire again inside its own handler) until the guard ends it. Real input:
// on the display of the real-input run.
TEST(UnderWindowManagerScript, AClickThatOpensAWindowLeavesTheTicksGoing)
{
    if (!std::getenv("QD_REAL_INPUT_RUN"))
        GTEST_SKIP() << "runs on the display that RealInput starts";
    wxDialog dialog(nullptr, wxID_ANY, "Paso");
    wxButton* open = WithOneButton(dialog, "Abrir");
    wxDialog window(&dialog, wxID_ANY, "Detalle", wxDefaultPosition, wxSize(200, 100));
    int windowResult = 0;
    open->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { windowResult = window.ShowModal(); });
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (window.IsModal())
            window.EndModal(-8);
    });
    guard.StartOnce(deadlines::kStateSeconds * 1000);
    TimedScript script({
        {"button on the screen", Settled(open)},
        {"click on the button",
         [&] {
             ClickAt(Centre(open));
             return true;
         }},
        {"window shown", [&] { return window.IsModal(); }},
        {"window ended",
         [&] {
             window.EndModal(wxID_OK);
             return true;
         }},
    });
    script.RunIn(dialog);
    EXPECT_EQ(script.failed, "");
    EXPECT_EQ(windowResult, wxID_OK) << "the window's run held the script's ticks";
}

// A window that the window manager has not mapped yet (held still here, as
// a busy desktop may keep it) is not on the screen for a script, though the
// program has shown it and its rectangle stands still where the program
// asked for it: a click aimed at it would land on what the display shows
// there instead. Once the manager has mapped it, the click reaches it.
TEST(UnderWindowManagerScript, AWindowNotMappedYetIsNotSettled)
{
    if (!std::getenv("QD_REAL_INPUT_RUN"))
        GTEST_SKIP() << "runs on the display that RealInput starts";
    wxDialog dialog(nullptr, wxID_ANY, "Paso");
    wxButton* button = WithOneButton(dialog, "Aceptar");
    bool clicked = false;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { clicked = true; });
    auto held = std::make_unique<own_display::CWindowManagerHeld>();
    ASSERT_TRUE(held->Ok());
    bool settledWhileHeld = false;
    TimedScript script({
        {"a second with the manager held",
         [&, settled = Settled(button), ticks = 0]() mutable {
             settledWhileHeld = settledWhileHeld || settled();
             return ++ticks >= 20;
         }},
        {"the manager given back",
         [&] {
             held.reset();
             return true;
         }},
        {"the button on the screen", Settled(button)},
        {"click on the button",
         [&] {
             ClickAt(Centre(button));
             return true;
         }},
        {"clicked",
         [&] {
             if (clicked)
                 dialog.EndModal(wxID_OK);
             return clicked;
         }},
    });
    script.RunIn(dialog);
    held.reset();
    EXPECT_EQ(script.failed, "");
    EXPECT_FALSE(settledWhileHeld);
}
