// Runs the whole program in a child process on an X display of the test's
// own (so that tests that move the pointer run side by side), driven by a script of steps that a timer plays inside it (real
// pointer and key input through the toolkit's input simulator, the window
// manager's close request, answers to the boxes and dialogs), and reports
// how the process ended and what the script wrote down.
#pragma once

#include "Deadlines.h"
#include "OwnDisplay.h"
#include "ResultsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class CMainFrame;
class wxDialog;
class wxImage;
class wxPoint;
class wxRect;
class wxWindow;

namespace viewer_test {

// What a step sees and does inside the running program.
class Script {
public:
    CMainFrame& Frame() const;
    // The label of bar button index, or "" when it is hidden.
    std::string Bar(int index) const;
    // The pointer and keys as a user's mouse and keyboard give them: sent
    // through the X server by a client of the script's own, they wait in the
    // program's queue when these return, and the program handles them where
    // it takes its input, as it handles a user's. (The toolkit's input
    // simulator runs the program's event loop while it sends: it would hand
    // the input over inside a drawing, where the program holds a user's
    // back, or run a box that a key opens inside the step, where the script
    // cannot answer it.) Screen pixels.
    void MovePointer(const wxPoint& at);
    void LeftButton(bool down);
    // Moves the pointer to bar button index and clicks there.
    void ClickBar(int index);
    // A key given by its toolkit code (WXK_ESCAPE, WXK_RETURN, a character),
    // pressed and released in the program's active window.
    void PressKey(int key);
    // The key pressed (down) or let go.
    void HoldKey(int key, bool down);
    // A key given as an X keysym, pressed and released.
    void SendKey(unsigned long keysym);
    // The window manager's frames round the program's windows, watched by a
    // client of the script's own from this call on: where each frame stood
    // when it was first mapped, and where it stands now.
    static void WatchFrames();
    // The frame of window (title bar and borders included, screen pixels)
    // as it was first mapped and as it is now; false while the watch has
    // not seen it mapped.
    static bool FramePlaces(wxWindow& window, wxRect& mapped, wxRect& now);
    // The window manager's close button on the main frame.
    void CloseBox();
    // The window manager's close request on the main frame, as X delivers
    // it (a window-system event, handled in its turn with the others);
    // queued in the program when this returns.
    void WindowManagerClose();
    // The modal dialog or box now up, or null.
    wxDialog* Modal() const;
    // The texts of a box or dialog's static texts, joined by blanks.
    static std::string Texts(wxDialog& dialog);
    // Presses the dialog's button with the id (its own handlers run).
    static void Press(wxDialog& dialog, int id);
    // The next tick comes after ms, whatever the step answers: the program
    // is left to itself meanwhile, with no timer of the test waking it.
    void QuietFor(int ms);
    void Log(const std::string& line);

private:
    void KeyEvent(unsigned long keysym, bool down);
};

// A step: true when done; false to be asked again at the next tick (50 ms
// after this one has ended). A step still not done deadlines::kStateSeconds
// after it was first asked ends the program, and the test fails naming it
// and the step before it (whose click or key it may have waited for).
class Step {
public:
    Step() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Step> &&
                                                std::is_invocable_r_v<bool, F&, Script&>>>
    Step(F act) : act(std::move(act))
    {
    }
    // what: what the step waits for or does, for a failure message.
    Step(std::string what, std::function<bool(Script&)> act) : what(std::move(what)), act(std::move(act)) {}
    bool operator()(Script& s) const { return act(s); }

    std::string what;  // empty for a step given as a bare function

private:
    std::function<bool(Script&)> act;
};

// Steps that wait.
Step WaitBar(int index, const std::string& label);
// Waits for bar button index to show a label other than label.
Step WaitBarNot(int index, const std::string& label);
// Waits for a modal box or dialog to be up.
Step WaitModal();
// Waits for a model to be read; logs its file ("model <path>").
Step ModelRead();
Step WaitMs(int ms);
// Stops the script's ticks for ms: the program is left to itself, with no
// timer of the test waking it.
Step Quiet(int ms);
// Steps that act.
// Clicks bar button index once it is shown and not greyed, as a user waits
// to click.
Step Click(int index);
// Presses the bar button whose label holds text (waits for one).
Step ClickLabelled(const std::string& text);
Step Key(int key);
Step Close();
// Waits for a modal box whose texts contain text, logs "box: <texts>" and
// ends it with the code.
Step Answer(const std::string& text, int code);
Step Note(const std::string& line);
Step Do(std::function<void(Script&)> action);
// Notes where the display's keys go (the input focus, and the program's own
// view of its windows) as a real key is about to be sent: a later step that
// waits for the key in vain says it.
void NoteWhereTheKeyGoes();

// Runs hook inside the program whenever a box or dialog is shown (from its
// own show event), the boxes of the start-up, which come before the script's
// first tick, included. Set before Run.
void OnBoxShown(std::function<void(Script&, wxDialog&)> hook);
// Runs action once inside the program at the main loop's first idle time,
// when the start-up (and its boxes) has ended: the program's own first-idle
// work is under way or posted. Set before Run.
void AtFirstIdle(std::function<void(Script&)> action);

struct Outcome {
    bool exited = false;
    int status = -1;      // exit status when exited, else the signal
    std::vector<std::string> log;
    // What it wrote on standard error. A fault written there (see
    // FaultsWritten) fails the test that ran it.
    std::string errors;
    bool Logged(const std::string& line) const;
};

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Runs quarnoview with the arguments in the scratch folder (which is
    // also its home) through the steps; a program that goes on no further
    // is ended by SIGALRM deadlines::kHangSeconds after its last step done,
    // however long the whole script takes. A failed toolkit assertion
    // or a sanitizer's report on its standard error fails the test.
    Outcome Run(const std::vector<std::string>& args, std::vector<Step> steps);
    // Writes the example's mesh and results files into the scratch folder,
    // as the solver writes them; returns the mesh file's name.
    std::string Example(const std::string& name);
    // The program's settings file, as text ("" when missing).
    std::string Settings() const;

    CScratchFolder folder;
    std::unique_ptr<COwnDisplay> display;
};

}  // namespace viewer_test

namespace viewer_test {

// Types text into the modal dialog's first text field and presses its OK
// button (the dialog's own checks run).
Step Type(const std::string& text);
// The view's picture as the window device holds it.
wxImage ViewPicture();
// Distinct colours of the picture (each channel cut to 5 bits).
int CountColours(const wxImage& image);

}  // namespace viewer_test
