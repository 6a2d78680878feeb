// Quarnoview's result dialog with real keys under a window manager: Return
// on the result list presses "Aceptar", for "Vectores" (Ctrl+V) and
// "Isolíneas" (Ctrl+L) alike, while Space still opens the list.
#include "ProgramFixture.h"

#include "MainFrame.h"
#include "ModalScript.h"
#include "ResultDlg.h"
#include "UserPrompt.h"

#include <wx/choice.h>

#include <X11/keysym.h>

#include <memory>
#include <string>

using namespace viewer_test;

namespace {

const char* const kAskQuit = "Desea salir  de Quarnodel PostProceso ?";

// The program on a display with a window manager, which gives the keyboard
// to the window in front.
class ProgramUnderWindowManager : public ProgramTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(folder.path.empty());
        display = std::make_unique<COwnDisplay>(true);
        ASSERT_TRUE(display->Ok()) << display->error;
    }
};

Step Send(unsigned long keysym, std::vector<unsigned long> held = {})
{
    return Do([keysym, held](Script&) { SendKey(keysym, held); });
}

// The result dialog up and active with the keys on its result list; a box
// that says no load case was chosen is answered first. Each press of
// "Aceptar" is written down as "Aceptar: " and what.
Step ResultListReady(const std::string& what)
{
    return [what](Script&) {
        wxDialog* up = ModalDialogUp();
        auto* d = dynamic_cast<CResultDlg*>(up);
        if (up && !d && Script::Texts(*up).find("No se ha elegido") != std::string::npos) {
            up->EndModal(wxID_OK);
            return false;
        }
        if (!d || !d->IsShownOnScreen() || !d->IsActive() || wxWindow::FindFocus() != d->comboResults)
            return false;
        d->Bind(wxEVT_BUTTON, [what](wxCommandEvent& e) {
            Script().Log("Aceptar: " + what);
            e.Skip();
        }, wxID_OK);
        return true;
    };
}

CResultDlg* ResultDialog()
{
    return dynamic_cast<CResultDlg*>(ModalDialogUp());
}

}  // namespace

TEST_F(ProgramUnderWindowManager, ReturnOnTheResultListPressesAceptar)
{
    const std::string mesh = Example("cook_qu4");
    std::vector<Step> steps = {
        WaitBar(1, "Postproceso"),
    };
    const struct {
        unsigned long key;
        const char* what;
        bool amplification;  // the vectors then ask for amplifications until cancelled
    } commands[] = {{XK_v, "vectores", true}, {XK_l, "isolíneas", false}};
    for (const auto& c : commands) {
        const std::string what = c.what;
        steps.insert(steps.end(), std::initializer_list<Step>{
            [](Script& s) { return s.Frame().IsActive(); },
            Send(c.key, {XK_Control_L}),
            ResultListReady(what),
            Send(XK_space),
            [what](Script& s) {
                if (!ResultDialog() || !ListOpen(ResultDialog()->comboResults))
                    return false;
                s.Log("list open: " + what);
                return true;
            },
            Send(XK_Escape),
            [](Script&) {
                CResultDlg* d = ResultDialog();
                return d && !ListOpen(d->comboResults) && d->IsActive();
            },
            Send(XK_Return),
            [](Script&) { return ResultDialog() == nullptr; },
        });
        if (c.amplification)
            steps.push_back([](Script& s) {
                if (!s.Modal())
                    return false;
                Script::Press(*s.Modal(), wxID_CANCEL);
                return true;
            });
        // The isolines' legend window may take the keyboard as it shows.
        steps.push_back([](Script& s) { return s.Modal() == nullptr; });
    }
    steps.insert(steps.end(), std::initializer_list<Step>{Note("done"), Close(), Answer(kAskQuit, IDYES)});
    const Outcome out = Run({"--nosplash", mesh}, steps);
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    for (const char* what : {"vectores", "isolíneas"}) {
        EXPECT_TRUE(out.Logged(std::string("list open: ") + what)) << ::testing::PrintToString(out.log);
        EXPECT_TRUE(out.Logged(std::string("Aceptar: ") + what)) << ::testing::PrintToString(out.log);
    }
    EXPECT_TRUE(out.Logged("done"));
}
