// The document's step actions: what happens when the student picks an
// element or a node in one of the flow's picking modes. Each action asks
// before repeating work already done, runs the step dialog of the element's
// type, records the result in the flow and, in guided mode, offers to go on
// once the step is complete. Also the step dialogs' factories.
#include "QuarnoDoc.h"

#include "AppSettings.h"
#include "CalcFlow.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "LoadTracker.h"
#include "LoadTypeChoice.h"
#include "PointLoadWalk.h"
#include "SolverStringIds.h"
#include "StepDialogs.h"
#include "StepMaps.h"
#include "StepWalk.h"
#include "UserPrompt.h"

#include <wx/dialog.h>
#include <wx/utils.h>

#include <cstdio>

namespace {

// Runs a dialog the factory made, deletes it and gives its result; no dialog
// counts as cancelled.
int RunAndDelete(wxDialog* dialog)
{
    // The step actions look for their own success codes, so a dialog that could not be made
    // records nothing.
    if (!dialog)
        return IDCANCEL;
    int result = dialog->ShowModal();
    delete dialog;
    return result;
}

// Only a plain Yes repeats the work; any other answer leaves the step as it was.
bool AskRepeat(unsigned question)
{
    return AppMessageBox(LoadResourceString(question), MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES;
}

// The text behind id must hold a single integer placeholder such as %d, as it is used as the
// format itself. Longer results are cut to 511 characters.
std::string FormatNumber(unsigned id, int number)
{
    std::string format = LoadResourceString(id);
    char text[512];
    std::snprintf(text, sizeof text, format.c_str(), number);
    return text;
}

// Without settings there is nowhere to keep a score, and the points are dropped.
void AddStepScore(int points, int step)
{
    if (CAppSettings* settings = GetAppSettings())
        settings->AddStepScore(points, step);
}

} // namespace

// Just before the offer the phase scores; OK moves on.
static void OfferNextStep(CQuarnoDoc* doc, unsigned offer, int points)
{
    // Must come before AdvanceStep: nStep still names the step just completed, and the points
    // belong to that one. They are given even if the offer is then cancelled.
    AddStepScore(points, doc->pFlow ? doc->pFlow->nStep : 0);
    // Cancel leaves the flow on the completed step, so the student can repeat elements before
    // going on.
    if (AppMessageBox(LoadResourceString(offer), MB_OKCANCEL | MB_ICONINFORMATION | MB_TASKMODAL) == IDOK) {
        doc->AdvanceStep();
        doc->UpdateOtherViews();
    }
}

// Elements count from 1 while the vector counts from 0: element 3 is elements[2]. A missing
// problem, a number out of range and an empty slot all give type 0.
static int ElementType(CFemProblem* problem, int element)
{
    if (!problem || element < 1 || element > static_cast<int>(problem->elements.size()) ||
        !problem->elements[element - 1])
        return 0;
    return problem->elements[element - 1]->nType;
}

// ---- Factories ---------------------------------------------------------------

wxDialog* CQuarnoDoc::CreateStiffnessDialog(int element)
{
    // The braces fill the dialog's arguments: document, problem and element. The caller owns the
    // dialog and deletes it, and must accept a null pointer; the same holds for the factories
    // below.
    return MakeStepDialog(FAMILY_STIFFNESS, ElementType(pProblem, element), {this, pProblem, element});
}

wxDialog* CQuarnoDoc::CreateAssemblyDialog(int element)
{
    return MakeStepDialog(FAMILY_ASSEMBLY, ElementType(pProblem, element), {this, pProblem, element});
}

wxDialog* CQuarnoDoc::CreateLoadAssemblyDialog(int element)
{
    return MakeStepDialog(FAMILY_LOAD_ASSEMBLY, ElementType(pProblem, element), {this, pProblem, element});
}

wxDialog* CQuarnoDoc::CreatePointLoadDialog(int element)
{
    return MakeStepDialog(FAMILY_POINT_LOAD, ElementType(pProblem, element), {this, pProblem, element});
}

wxDialog* CQuarnoDoc::CreateSelfWeightDialog(int element)
{
    return MakeStepDialog(FAMILY_SELF_WEIGHT, ElementType(pProblem, element), {this, pProblem, element});
}

wxDialog* CQuarnoDoc::CreateSideLoadDialog(int element, int side)
{
    // The side is its number in the problem's side tables, as NextLoadedSide gives it, not its
    // position within the element.
    return MakeStepDialog(FAMILY_SIDE_LOAD, ElementType(pProblem, element), {this, pProblem, element, side});
}

wxDialog* CQuarnoDoc::CreateStressDialog(int element)
{
    return MakeStepDialog(FAMILY_STRESS, ElementType(pProblem, element), {this, pProblem, element});
}

wxDialog* CQuarnoDoc::CreateStrainDialog(int element)
{
    return MakeStepDialog(FAMILY_STRAIN, ElementType(pProblem, element), {this, pProblem, element});
}

// ---- Step actions ------------------------------------------------------------------

void CQuarnoDoc::DoStiffnessStep(int element)
{
    // A click that hit no element, or one made without a flow, only sounds the bell.
    if (element < 1 || !pFlow) {
        wxBell();
        return;
    }
    if (pFlow->IsStiffnessDone(element) && !AskRepeat(STR_REPEAT_ELEMENT))
        return;
    // The stiffness dialog must end with its own code to lead on to the assembly; closing it in
    // another way ends the step with nothing recorded.
    if (RunAndDelete(CreateStiffnessDialog(element)) != STEP_CODE_ASSEMBLE)
        return;
    // Not run through RunAndDelete: this dialog object lives until the mark is set and the offer
    // answered, so each path after ShowModal must reach the delete.
    wxDialog* assembly = CreateAssemblyDialog(element);
    if (!assembly)
        return;
    if (assembly->ShowModal() == IDOK) {
        UpdateOtherViews();
        // Marked before the test below, or the last element would not count as done. The mark is
        // set in exercise mode too; only the offer is for guided mode.
        pFlow->SetStiffnessDone(element);
        if (IsGuided() && pFlow->AllStiffnessDone())
            OfferNextStep(this, STR_ALL_ELEMENTS_DONE, 100);
    }
    delete assembly;
}

void CQuarnoDoc::DoLoadStep(int element)
{
    if (element < 1 || !pFlow) {
        wxBell();
        return;
    }
    // Counts from 1. As used below, kind 1 is point loads, 2 self weight and 4 side loads.
    CIntVector kinds(4);
    if (!GetElementLoadKinds(element, kinds)) {
        AppMessageBox(LoadResourceString(STR_NO_LOADS), MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        return;
    }
    if (pFlow->IsLoadDone(element) && !AskRepeat(STR_REPEAT_ELEMENT))
        return;

    // Holds what is still to be done for this one pick. The dialogs reach it by pointer through
    // args, so it must outlive the loop.
    CLoadTracker tracker;
    for (int k = 1; k <= 4; ++k)
        if (kinds(k))
            tracker.SetKindPending(k, 1);
    // The element's loaded sides (at most four: a quadrilateral has four
    // sides), by their number in the problem's side tables.
    int sides[4] = {0, 0, 0, 0};
    int sideCount = 0;
    if (tracker.IsKindPending(4)) {
        // Each search starts one past the last hit and ends on -1. An element found in rows 3 and
        // 7 of the side table gives sides {3, 7, 0, 0}, pending at positions 1 and 2.
        for (int s = NextLoadedSide(element, 1); s > 0 && sideCount < 4; s = NextLoadedSide(element, s + 1)) {
            sides[sideCount++] = s;
            tracker.SetSidePending(sideCount, 1);
        }
    }

    CStepDialogArgs args{this, pProblem, element};
    args.pTracker = &tracker;
    // The chooser comes back after each load dialog, with the same tracker, until the student
    // assembles or cancels.
    for (;;) {
        const int choice = RunAndDelete(MakeStepDialog(FAMILY_LOAD_TYPE, args));
        if (choice == LOADTYPE_ASSEMBLE) {
            // Either outcome of the assembly ends the step, but only OK marks the element. A null
            // dialog skips to the delete, which does nothing on null.
            wxDialog* assembly = CreateLoadAssemblyDialog(element);
            if (assembly && assembly->ShowModal() == IDOK) {
                CommitNewMarks(loadMap);
                UpdateOtherViews();
                pFlow->SetLoadDone(element);
                if (IsGuided() && pFlow->AllLoadsDone())
                    OfferNextStep(this, STR_ALL_ELEMENTS_DONE, 100);
            }
            delete assembly;
            return;
        }
        if (choice == LOADTYPE_POINT) {
            // Only OK settles the load; after a cancelled dialog it stays pending in the tracker.
            if (RunAndDelete(CreatePointLoadDialog(element)) == IDOK)
                tracker.SetKindPending(1, 0);
        } else if (choice == LOADTYPE_SELF_WEIGHT) {
            if (RunAndDelete(CreateSelfWeightDialog(element)) == IDOK)
                tracker.SetKindPending(2, 0);
        } else if (choice == LOADTYPE_SIDES) {
            // With no loaded side there is nothing to open, so the chooser is shown again.
            if (sideCount == 0)
                continue;
            // A single loaded side is taken without asking.
            int side = sides[0];
            int position = 1;
            if (sideCount >= 2) {
                int chosen = 0;
                CStepDialogArgs sideArgs = args;
                sideArgs.pSideList = sides;
                sideArgs.pChosenSide = &chosen;
                if (RunAndDelete(MakeStepDialog(FAMILY_LOADED_SIDE, sideArgs)) != IDOK)
                    continue;
                // The dialog gives back a side table number, but the tracker wants the position:
                // with sides {3, 7}, a choice of 7 gives position 2. If the number is not in the
                // list, position stays 0 and the chooser returns.
                position = 0;
                for (int k = 0; k < sideCount; ++k)
                    if (sides[k] == chosen)
                        position = k + 1;
                if (position == 0)
                    continue;
                side = chosen;
            }
            if (RunAndDelete(CreateSideLoadDialog(element, side)) == IDOK)
                tracker.SetSidePending(position, 0);
        } else if (choice != LOADTYPE_ELEMENT) {
            // LOADTYPE_ELEMENT falls past this test and only shows the chooser again; other codes
            // leave with the element unmarked.
            return;  // Cancelar, or the chooser could not be shown
        }
    }
}

int CQuarnoDoc::GetPrescribedIndex(int node)
{
    if (!pProblem)
        return 0;
    // The result counts from 1, so 0 is free to mean that the node is not prescribed. A node
    // listed twice gives its first row.
    for (int k = 1; k <= pProblem->nPrescribed; ++k)
        if (pProblem->prescribedNodes(k) == node)
            return k;
    return 0;
}

void CQuarnoDoc::DoBoundaryStep(int node)
{
    if (node < 1 || !pFlow) {
        wxBell();
        return;
    }
    // The flow keeps its boundary marks by row of the prescribed table, not by node: if node 12 is
    // in row 3, mark 3 is the one read and set.
    const int index = GetPrescribedIndex(node);
    if (index == 0) {
        AppMessageBox(FormatNumber(STR_NOT_PRESCRIBED, node), MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        return;
    }
    if (pFlow->IsBoundaryDone(index) && !AskRepeat(STR_REPEAT_BOUNDARY))
        return;
    if (RunAndDelete(MakeStepDialog(FAMILY_BOUNDARY, {this, pProblem, node})) != IDOK)
        return;
    // Recorded in both modes.
    pFlow->SetBoundaryDone(index);
    UpdateOtherViews();
    if (IsGuided() && pFlow->AllBoundaryDone())
        OfferNextStep(this, STR_ALL_BOUNDARY_DONE, 50);
}

// The dialog's result is not looked at: in guided mode the flow goes on however the dialog was
// closed. The 0 stands in the place of an element or node, as this step works on the whole system.
void CQuarnoDoc::DoSolveStep()
{
    if (!pFlow)
        return;
    RunAndDelete(MakeStepDialog(FAMILY_GLOBAL_SYSTEM, {this, pProblem, 0}));
    if (IsGuided())
        AdvanceStep();
}

void CQuarnoDoc::DoReactionStep(int node)
{
    if (node < 1 || !pFlow) {
        wxBell();
        return;
    }
    // Reaction marks use the same row numbers as the boundary marks.
    const int index = GetPrescribedIndex(node);
    if (index == 0) {
        AppMessageBox(FormatNumber(STR_NOT_PRESCRIBED, node), MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        return;
    }
    if (pFlow->IsReactionDone(index) && !AskRepeat(STR_REPEAT_REACTION))
        return;
    const int result = RunAndDelete(MakeStepDialog(FAMILY_REACTIONS, {this, pProblem, node}));
    // Unlike the boundary step, exercise mode records nothing here, so the repeat question above
    // does not arise from work done in that mode.
    if (!IsGuided() || result != IDOK)
        return;
    pFlow->SetReactionDone(index);
    if (pFlow->AllReactionsDone())
        OfferNextStep(this, STR_ALL_REACTIONS_DONE, 25);
}

// The strain and stress steps share one road: the repeat question, the
// element's dialog, and in guided mode the mark and the offer to go on.
struct ElementResultMarks {
    // Pointers to the flow's methods for one kind of result, so the shared function can test an
    // element, mark it and ask whether all are done.
    int (CCalcFlow::*isDone)(int) const;
    int (CCalcFlow::*setDone)(int);
    int (CCalcFlow::*allDone)() const;
    unsigned allDoneOffer;
};

// create picks the factory and marks the bookkeeping; both must belong to the same kind of result,
// or one step would be recorded as the other.
static void DoElementResultStep(CQuarnoDoc* doc, int element, wxDialog* (CQuarnoDoc::*create)(int),
                                const ElementResultMarks& marks)
{
    CCalcFlow* flow = doc->pFlow;
    if (element < 1 || !flow) {
        wxBell();
        return;
    }
    if ((flow->*marks.isDone)(element) && !AskRepeat(STR_REPEAT_ELEMENT))
        return;
    const int result = RunAndDelete((doc->*create)(element));
    // Leaves before the mark in exercise mode, so only guided work is recorded here.
    if (!CQuarnoDoc::IsGuided() || result != IDOK)
        return;
    (flow->*marks.setDone)(element);
    if ((flow->*marks.allDone)())
        OfferNextStep(doc, marks.allDoneOffer, 50);
}

void CQuarnoDoc::DoStrainStep(int element)
{
    DoElementResultStep(this, element, &CQuarnoDoc::CreateStrainDialog,
                        {&CCalcFlow::IsStrainDone, &CCalcFlow::SetStrainDone, &CCalcFlow::AllStrainsDone,
                         STR_ALL_STRAINS_DONE});
}

void CQuarnoDoc::DoStressStep(int element)
{
    DoElementResultStep(this, element, &CQuarnoDoc::CreateStressDialog,
                        {&CCalcFlow::IsStressDone, &CCalcFlow::SetStressDone, &CCalcFlow::AllStressesDone,
                         STR_ALL_STRESSES_DONE});
}

void CQuarnoDoc::ShowNodeDisplacements(int node)
{
    // The upper limit matters too, since the node number is turned straight into a place in the
    // result vector.
    if (node < 1 || !pProblem || node > pProblem->nPoints) {
        wxBell();
        return;
    }
    // The vector holds the values node after node, counting from 1: with 2 values per node, node 3
    // has base 4 and reads u(5) and u(6).
    const int base = (node - 1) * pProblem->nDofPerNode;
    char values[128];
    // Shows 100 times the stored values. Two values are read, so each node needs at least two
    // degrees of freedom.
    std::snprintf(values, sizeof values, "\nx: %10.5g\ny: %10.5g", 100.0 * pProblem->u(base + 1),
                  100.0 * pProblem->u(base + 2));
    AppMessageBox(FormatNumber(STR_NODE_DISPLACEMENTS, node) + values,
                  MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

int CQuarnoDoc::HasLoadedSide(int element)
{
    return NextLoadedSide(element, 1) > 0 ? 1 : 0;
}

// Searches the side table from row start on, so a caller goes through all sides of an element by
// passing the last hit plus one. No hit, no problem and a start below 1 all give -1; callers test
// for a result above 0.
int CQuarnoDoc::NextLoadedSide(int element, int start)
{
    if (!pProblem || start < 1)
        return -1;
    for (int s = start; s <= pProblem->nLoadedSides; ++s)
        if (pProblem->sideElementNumbers(s) == element)
            return s;
    return -1;
}

// Returns 1 if any kind of load is left for the element. The vector passed in is overwritten in
// either case.
int CQuarnoDoc::GetElementLoadKinds(int element, CIntVector& kinds)
{
    kinds = CIntVector(4);
    if (!pProblem)
        return 0;
    // These flags describe the whole problem and are then narrowed to the element: 1, 0, 0, 1
    // becomes 1, 0, 0, 0 when it has no loaded side. Kinds 2 and 3 are taken as they come.
    kinds = pProblem->GetLoadTypeFlags();
    if (kinds(4) && !HasLoadedSide(element))
        kinds(4) = 0;
    // Point loads count only where the element's own point-load table holds a
    // non-zero one: a load on a node that several elements share is shown by
    // the first of them only. The dialog would read the same table; no window
    // is needed to ask.
    if (kinds(1)) {
        // The cells held by the document serve only the problem they were made for; with any other
        // problem the table is asked of the problem itself.
        const CMatrix loads = pCellsOf == pProblem ? pProblem->ElementPointLoadsFrom(element, pointLoadCells)
                                    : pProblem->GetElementPointLoads(element);
        if (!HasNodalLoads(loads))
            kinds(1) = 0;
    }
    // Tested after the narrowing, so an element whose flags were all cleared counts as unloaded
    // and DoLoadStep says so.
    for (int k = 1; k <= 4; ++k)
        if (kinds(k))
            return 1;
    return 0;
}
