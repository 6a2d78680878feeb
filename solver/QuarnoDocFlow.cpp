// The document's side of the computation flow: prompts, picking modes, the
// jump through the flow bar's list, and the end of the flow.
#include "QuarnoDoc.h"

#include "AppSettings.h"
#include "CalcFlow.h"
#include "PartialYield.h"
#include "QuarnoCommands.h"
#include "QuarnoShell.h"
#include "ShellStrings.h"
#include "UserPrompt.h"

#include <wx/time.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

// Flow diagram message and status-bar prompt of steps 1..7 (the diagram
// shows the step's own label in bold).
struct CStepPrompt {
    // Text id that PromptStep turns into text for the diagram, while nPrompt goes to the shell as
    // a bare id.
    unsigned nMessage;
    unsigned nPrompt;
};
// PromptStep reads row step - 1, so the rows must stay in step order: step 4 takes row 3, the
// solve prompt.
const CStepPrompt kStepPrompts[7] = {
    {STR_FIRST_STEP_IS, STR_PROMPT_STIFFNESS_MENU},
    {STR_NEXT_STEP_IS, STR_PROMPT_LOADS_MENU},
    {STR_NEXT_STEP_IS, STR_PROMPT_BOUNDARY_MENU},
    {STR_NEXT_STEP_IS, STR_PROMPT_SOLVE_MENU},
    {STR_NEXT_STEP_IS, STR_PROMPT_STRAINS_MENU},
    {STR_NEXT_STEP_IS, STR_PROMPT_STRESSES_MENU},
    {STR_NEXT_STEP_IS, STR_PROMPT_REACTIONS_MENU},
};

}  // namespace

// Missing settings count as guided; only MODE_EXERCISE turns the guidance off.
bool CQuarnoDoc::IsGuided()
{
    const CAppSettings* settings = GetAppSettings();
    return !settings || settings->nMode != MODE_EXERCISE;
}

// The caller takes start before its work, so the time the work used counts towards the wait. Work
// that outlasts nConfirmWaitMs gets one round of event handling and no sleep.
void CQuarnoDoc::HoldWaitCursor(long long start)
{
    wxBusyCursor busy;
    // The cursor reaches the display only while the event loop runs: window
    // events (paint, the cursor) are handled until the time is up, the
    // student's input waits for the end.
    for (;;) {
        YieldWithoutInput(wxEVT_CATEGORY_UI);
        const long long left = start + nConfirmWaitMs - wxGetLocalTimeMillis().GetValue();
        if (left <= 0)
            break;
        // Short sleeps keep the window events served, and the last one is cut to the time left:
        // with 45 ms to go the sleeps are at most 20, 20 and 5 ms.
        wxMilliSleep(static_cast<unsigned long>(std::min(left, 20LL)));
    }
}

void CQuarnoDoc::ClearStepModes()
{
    ClearPicking();
}

// The index counts from 0, one less than the step number. Clearing first keeps the mode of the
// step being left from staying on beside the new one. Index 3 (solve) and values outside the list
// set no mode, as that step has nothing to pick.
void CQuarnoDoc::SetStepMode(int index)
{
    ClearStepModes();
    switch (index) {
    case 0: bPickStiffness = 1; break;
    case 1: bPickLoads = 1; break;
    case 2: bPickBoundary = 1; break;
    case 4: bPickStrains = 1; break;
    case 5: bPickStresses = 1; break;
    case 6: bPickReactions = 1; break;
    default: break;
    }
}

// Takes the step number from 1 and moves only the mode, the list and the views; pFlow->nStep is
// not changed here.
void CQuarnoDoc::SetCurrentStep(int step)
{
    SetStepMode(step - 1);
    GetShell().SetFlowComboSel(step - 1);
    // The band profile and the step text show the new step at once.
    UpdateOtherViews();
}

// The mesh view is passed as the sender, which UpdateAllViews leaves out of the refresh.
void CQuarnoDoc::UpdateOtherViews()
{
    UpdateAllViews(GetShell().GetMeshView());
}

// Acts on the flow's present step without changing it: no step yet starts the flow, steps 1 to 7
// are prompted, and what remains is the end of the flow.
void CQuarnoDoc::PromptNextStep()
{
    if (!pFlow)
        return;
    const int step = pFlow->nStep;
    if (step == STEP_NONE) {
        // StartFlow may come back into this method through AdvanceStep, which then does the
        // prompting, so nothing may follow here.
        StartFlow();
        return;
    }
    if (step >= STEP_STIFFNESS && step <= STEP_REACTIONS) {
        switch (step) {
        case STEP_STIFFNESS: PromptStiffnessStep(); break;
        case STEP_LOADS: PromptLoadStep(); break;
        case STEP_BOUNDARY: PromptBoundaryStep(); break;
        case STEP_SOLVE: PromptSolveStep(); break;
        case STEP_STRAINS: PromptStrainStep(); break;
        case STEP_STRESSES: PromptStressStep(); break;
        default: PromptReactionStep(); break;
        }
        // Set after the prompt, and in exercise mode too, where the prompt functions return
        // without showing anything.
        SetStepMode(step - 1);
        return;
    }
    AppMessageBox(ShellText(STR_FLOW_FINISHED), MB_OK | MB_ICONINFORMATION);
    // Undoes the Modify(true) of StartFlow, so a finished flow no longer leaves the document
    // marked as changed.
    Modify(false);
    // 7 matches no case in SetStepMode, so this only clears the modes.
    SetStepMode(7);
    // Nothing is to be picked any more.
    ShowIdlePrompt();
}

void CQuarnoDoc::ShowIdlePrompt()
{
    GetShell().SetPromptText(CNumString(ShellText(STR_HELP_PROMPT)));
}

// Moves the flow first, since PromptNextStep reads nStep. The views are not refreshed here;
// OfferNextStep does that after the call.
void CQuarnoDoc::AdvanceStep()
{
    if (!pFlow)
        return;
    pFlow->NextStep();
    PromptNextStep();
}

// The document is marked as changed in both modes, before the test. With the diagram already open,
// or in exercise mode, the flow is not advanced.
void CQuarnoDoc::StartFlow()
{
    Modify(true);
    if (GetShell().IsFlowDiagramOpen() || !IsGuided())
        return;
    GetShell().RunFlowDiagram(std::string(), 0);
    AdvanceStep();
}

namespace {

// Guided prompt of step (1..7): the diagram with the step's label in bold,
// then the status-bar prompt through the main view.
void PromptStep(CQuarnoDoc& doc, int step)
{
    if (!CQuarnoDoc::IsGuided())
        return;
    // There is no range check here: step must be 1 to 7, which the constants passed by the callers
    // below ensure.
    const CStepPrompt& p = kStepPrompts[step - 1];
    doc.GetShell().RunFlowDiagram(ShellText(p.nMessage), step);
    doc.GetShell().ShowStepPrompt(p.nPrompt);
}

}  // namespace

void CQuarnoDoc::PromptStiffnessStep() { PromptStep(*this, STEP_STIFFNESS); }
void CQuarnoDoc::PromptLoadStep() { PromptStep(*this, STEP_LOADS); }
void CQuarnoDoc::PromptBoundaryStep() { PromptStep(*this, STEP_BOUNDARY); }
void CQuarnoDoc::PromptSolveStep() { PromptStep(*this, STEP_SOLVE); }
void CQuarnoDoc::PromptStrainStep() { PromptStep(*this, STEP_STRAINS); }
void CQuarnoDoc::PromptStressStep() { PromptStep(*this, STEP_STRESSES); }
void CQuarnoDoc::PromptReactionStep() { PromptStep(*this, STEP_REACTIONS); }

void CQuarnoDoc::OnFlowComboChange()
{
    CQuarnoShell& shell = GetShell();
    if (!pFlow)
        return;
    const int p = shell.GetFlowComboSel();
    // A negative value means that no row is selected, so there is no step to jump to.
    if (p < 0)
        return;
    // The keyboard goes back to the mesh view, now and once the step is
    // set: a Return typed during a question or the wait that follows would
    // open the list again.
    struct CFocusView {
        // The destructor runs on each way out from here on, the two refused questions included.
        CQuarnoShell& shell;
        ~CFocusView() { shell.FocusMeshView(); }
    } focusView{shell};
    shell.FocusMeshView();
    // Row 2 is the boundary step, which needs the stiffness and loads of all elements; on Yes the
    // flow completes them itself.
    if (p == 2 && !(pFlow->AllStiffnessDone() && pFlow->AllLoadsDone())) {
        if (AppMessageBox(ShellText(STR_ASK_ELEMENT_STEPS), MB_YESNO | MB_ICONQUESTION) != IDYES) {
            // The list already shows the refused row, so it is put back to the step in force: step
            // 2 is row 1.
            shell.SetFlowComboSel(pFlow->nStep - 1);
            return;
        }
        const long long start = wxGetLocalTimeMillis().GetValue();
        pFlow->CompleteElementSteps();
        HoldWaitCursor(start);
    }
    // Rows 4 to 6 (strains, stresses, reactions) lie after the solve step and need what comes
    // before them completed.
    if (p > 3 && !pFlow->AllBoundaryDone()) {
        if (AppMessageBox(ShellText(STR_ASK_SOLVE), MB_YESNO | MB_ICONQUESTION) != IDYES) {
            shell.SetFlowComboSel(pFlow->nStep - 1);
            return;
        }
        const long long start = wxGetLocalTimeMillis().GetValue();
        pFlow->CompleteUpToSolve();
        HoldWaitCursor(start);
    }
    // Rows count from 0 and steps from 1: row 2 becomes 3, the boundary step.
    pFlow->nStep = StepFromIndex(p + 1);
    // Mode and views change before PromptNextStep, so they already show the new step when its
    // diagram opens. PromptNextStep then sets the same mode again.
    SetStepMode(pFlow->nStep - 1);
    UpdateOtherViews();
    PromptNextStep();
}

// ---- Commands -----------------------------------------------------------------

int StepOfCommand(int id)
{
    switch (id) {
    case ID_STEP_STIFFNESS: return STEP_STIFFNESS;
    case ID_STEP_LOADS: return STEP_LOADS;
    case ID_STEP_BOUNDARY: return STEP_BOUNDARY;
    case ID_STEP_SOLVE: return STEP_SOLVE;
    case ID_STEP_STRAINS: return STEP_STRAINS;
    case ID_STEP_STRESSES: return STEP_STRESSES;
    case ID_STEP_REACTIONS: return STEP_REACTIONS;
    // 0 stands for no step; IsStepCommandChecked answers false for it.
    default: return 0;
    }
}

// Exercise mode allows the steps in any order; guided mode allows only the one in force.
bool CQuarnoDoc::IsStepCommandEnabled(int step) const
{
    if (!pFlow)
        return false;
    return !IsGuided() || pFlow->nStep == step;
}

// Reads the picking modes and not nStep, so the mark follows what a click would do. The solve step
// has no mode and is never checked.
bool CQuarnoDoc::IsStepCommandChecked(int step) const
{
    switch (step) {
    case STEP_STIFFNESS: return bPickStiffness != 0;
    case STEP_LOADS: return bPickLoads != 0;
    case STEP_BOUNDARY: return bPickBoundary != 0;
    case STEP_STRAINS: return bPickStrains != 0;
    case STEP_STRESSES: return bPickStresses != 0;
    case STEP_REACTIONS: return bPickReactions != 0;
    default: return false;
    }
}

bool CQuarnoDoc::IsFlowCommandEnabled(int id) const
{
    if (!pProblem || !pFlow)
        return false;
    const int step = pFlow->nStep;
    switch (id) {
    case ID_DISPLACEMENTS: return true;
    // Going back needs an earlier step, so the first step is left out.
    case ID_STEP_BACK: return IsGuided() && step >= STEP_LOADS && step <= STEP_REACTIONS;
    case ID_STEP_FORWARD:
    // Also enabled before the first step, unlike the way back.
    case ID_FLOW_COMBO: return IsGuided() && step != STEP_FINISHED;
    case ID_THEORY:
    case ID_FLOW_DIAGRAM: return IsGuided();
    default: return false;
    }
}

void CQuarnoDoc::OnStepCommand(wxCommandEvent& event)
{
    const int step = StepOfCommand(event.GetId());
    GetShell().BeginStep(step);
    // The solve step sets no picking mode, so no later pick would bring a refresh.
    if (step == STEP_SOLVE)
        UpdateOtherViews();
}

void CQuarnoDoc::OnUpdateStepCommand(wxUpdateUIEvent& event)
{
    const int step = StepOfCommand(event.GetId());
    event.Enable(IsStepCommandEnabled(step));
    // The same event may come from an item that cannot carry a check mark.
    if (event.IsCheckable())
        event.Check(IsStepCommandChecked(step));
}

void CQuarnoDoc::OnFlowCommand(wxCommandEvent& event)
{
    CQuarnoShell& shell = GetShell();
    switch (event.GetId()) {
    case ID_STEP_BACK:
        if (pFlow)
            shell.StepBack();
        break;
    case ID_STEP_FORWARD:
        if (pFlow)
            shell.StepForward();
        break;
    case ID_THEORY:
        shell.ShowTheory();
        break;
    case ID_FLOW_DIAGRAM:
        shell.RunFlowDiagram(std::string(), 0);
        break;
    case ID_DISPLACEMENTS:
        shell.BeginDisplacements();
        break;
    default:
        break;
    }
}

void CQuarnoDoc::OnUpdateFlowCommand(wxUpdateUIEvent& event)
{
    const bool enable = IsFlowCommandEnabled(event.GetId());
    event.Enable(enable);
    if (event.GetId() != ID_FLOW_COMBO)
        return;
    // The list shows the step in force, and no selection while disabled.
    CQuarnoShell& shell = GetShell();
    // Step 4 in force gives row 3; a disabled list or a flow without a step gives -1.
    const int wanted = enable && pFlow && pFlow->nStep >= STEP_STIFFNESS ? pFlow->nStep - 1 : -1;
    // Update events come again and again, so the list is touched only when it differs. While it is
    // enabled with no step in force, its selection is left alone.
    if (shell.GetFlowComboSel() != wanted && (!enable || wanted >= 0))
        shell.SetFlowComboSel(wanted);
}

void CQuarnoDoc::OnFlowCombo(wxCommandEvent&)
{
    OnFlowComboChange();
}
