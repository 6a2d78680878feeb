// The document's computation flow with a recording shell in place of the
// program's windows: what the document asks of them, in order, without a
// frame or a view.
#include "ShellFixture.h"

#include "CalcFlow.h"
#include "QuarnoCommands.h"
#include "QuarnoShell.h"
#include "ShellStrings.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Stands in for the program's windows and keeps no window of its own. Most calls are appended to
// one list as short strings, so a test can check their order across different methods. The
// progress percentage, the step list's selection and the read message are kept as plain state
// instead, and changing them adds nothing to the list.
class CRecordingShell : public CQuarnoShell {
public:
    void SetPromptText(const CNumString& text) override { calls.push_back("prompt " + text.GetText()); }
    void ShowStepPrompt(unsigned id) override { calls.push_back("step prompt " + std::to_string(id)); }
    void UpdateTitle() override { calls.push_back("title"); }
    void BeginProgress() override { calls.push_back("progress begin"); }
    // Only the latest value is kept, and EndProgress writes it out: "progress end 100" means that
    // the last percentage set was 100, however many came before.
    void SetProgress(int percent) override { nProgress = percent; }
    void EndProgress() override { calls.push_back("progress end " + std::to_string(nProgress)); }
    void SetFlowComboSel(int index) override { nCombo = index; }
    int GetFlowComboSel() const override { return nCombo; }
    wxView* GetMeshView() const override { return nullptr; }
    void RefitViews() override { calls.push_back("refit"); }
    void ResetMeshView() override { calls.push_back("reset"); }
    void ShowProblem(CFemProblem* problem) override { calls.push_back(problem ? "problem" : "no problem"); }
    void BeginStep(int step) override { calls.push_back("begin step " + std::to_string(step)); }
    void BeginDisplacements() override { calls.push_back("begin displacements"); }
    void StepBack() override { calls.push_back("step back"); }
    void StepForward() override { calls.push_back("step forward"); }
    void ShowTheory() override { calls.push_back("theory"); }
    bool IsFlowDiagramOpen() const override { return false; }
    void RunFlowDiagram(const std::string&, int step) override { calls.push_back("diagram " + std::to_string(step)); }
    void FileChanged() override { calls.push_back("file changed"); }
    wxWindow* DialogParent() const override { return nullptr; }
    void LeaveReadMessage(const CNumString& text) override { message = text; }
    // The swap hands the text over and leaves a default-constructed one behind, so a message is
    // taken once.
    CNumString TakeReadMessage() override
    {
        CNumString taken;
        std::swap(taken, message);
        return taken;
    }
    void NoteReaderMessages() override { calls.push_back("reader messages"); }
    void SetReading(bool reading) override { calls.push_back(reading ? "reading" : "read"); }
    void CloseSplash() override { calls.push_back("close splash"); }

    // Whether the calls hold these in this order, others between them.
    bool Holds(const std::vector<std::string>& wanted) const
    {
        // Each search resumes where the last one ended, so extra calls in between do not matter,
        // but a wanted call that comes too early is not found.
        auto at = calls.begin();
        for (const std::string& w : wanted) {
            at = std::find(at, calls.end(), w);
            if (at == calls.end())
                return false;
            // Steps past the match, so that a text wanted twice needs two calls: "a", "a" is held
            // by a, b, a but not by a, b.
            ++at;
        }
        return true;
    }

    std::vector<std::string> calls;
    CNumString message;
    int nCombo = -1;
    int nProgress = -1;
};

class FlowShell : public ExampleModeDocumentTest {
protected:
    void SetUp() override
    {
        ExampleModeDocumentTest::SetUp();
        doc.SetShell(&shell);
        // Confirmed jumps then go on without the one-second pause.
        doc.nConfirmWaitMs = 0;
    }

    void OpenStrip()
    {
        Open("tira.gen", StripProblem(true));
        doc.PromptNextStep();
    }

    void Command(int id)
    {
        // The event goes straight to the document, with no menu or frame in between.
        wxCommandEvent event(wxEVT_MENU, id);
        doc.ProcessEvent(event);
    }

    CRecordingShell shell;
};

}  // namespace

TEST_F(FlowShell, GuidedOpenReadsWithProgressThenShowsTheDiagramsAndPromptsStepOne)
{
    OpenStrip();
    EXPECT_TRUE(shell.Holds({"reading", "progress begin", "refit", "problem", "progress end 100", "read"}));
    // This search starts again from the first call; leading with "read" ties the diagrams and the
    // prompt to the time after the reading has ended.
    EXPECT_TRUE(shell.Holds({"read", "diagram 0", "diagram 1", "step prompt " + std::to_string(STR_PROMPT_STIFFNESS_MENU)}));
    EXPECT_EQ(doc.pFlow->nStep, STEP_STIFFNESS);
    EXPECT_EQ(doc.bPickStiffness, 1);
}

TEST_F(FlowShell, StepListJumpAsksAndNoPutsTheListBackWhileYesMovesTheFlow)
{
    OpenStrip();
    prompt.Answer(IDNO);
    // The list counts from 0 and the steps from 1: index 2 asks for step 3, the boundary step, and
    // index 0 below is step 1 again.
    shell.nCombo = 2;
    doc.OnFlowComboChange();
    EXPECT_EQ(doc.pFlow->nStep, STEP_STIFFNESS);
    EXPECT_EQ(shell.nCombo, 0);

    // Drops what the opening and the refused jump recorded, so the calls checked below come from
    // the accepted one.
    shell.calls.clear();
    prompt.Answer(IDYES);
    shell.nCombo = 2;
    doc.OnFlowComboChange();
    EXPECT_EQ(doc.pFlow->nStep, STEP_BOUNDARY);
    EXPECT_EQ(doc.bPickBoundary, 1);
    EXPECT_TRUE(shell.Holds({"diagram 3", "step prompt " + std::to_string(STR_PROMPT_BOUNDARY_MENU)}));
}

TEST_F(FlowShell, CommandsAreHandedToTheShell)
{
    OpenStrip();
    shell.calls.clear();
    Command(ID_STEP_STIFFNESS);
    Command(ID_STEP_SOLVE);
    Command(ID_DISPLACEMENTS);
    Command(ID_STEP_BACK);
    Command(ID_STEP_FORWARD);
    Command(ID_THEORY);
    Command(ID_FLOW_DIAGRAM);
    // Compares the whole list, unlike Holds: an extra, missing or reordered call fails.
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"begin step 1", "begin step 4", "begin displacements",
                                                     "step back", "step forward", "theory", "diagram 0"}));
}

TEST_F(FlowShell, FailedReadLeavesItsTextWithTheShellAndTheNewSessionClearsTheList)
{
    EXPECT_FALSE(doc.OnOpenDocument(Problem("axi.gen", StripProblem(true, "AXISYMMETRIC"))));
    EXPECT_EQ(shell.message.GetText(), ShellText(STR_TYPE_UNSUPPORTED));
    EXPECT_TRUE(app->strReadMessage.IsEmpty());
    EXPECT_TRUE(shell.Holds({"reading", "read"}));

    // A selection other than the initial -1, so that the -1 below can only come from closing the
    // problem.
    shell.nCombo = 3;
    doc.CloseProblem();
    EXPECT_EQ(shell.nCombo, -1);
    EXPECT_TRUE(shell.Holds({"prompt " + ShellText(STR_HELP_PROMPT)}));
}
