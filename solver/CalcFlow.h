// The computation flow of one read problem: which of the seven steps is in
// force and, for every element and prescribed node, which steps the student
// has completed. The computation itself is done when the problem is read; the
// flow only records what has been presented. No window code: the document
// that owns the flow hears of step changes through SetCurrentStep.
//
// Elements count from 1 to nElementCount; prescribed nodes count from 1 to
// nPrescribedCount by their position in the problem's list of prescribed
// nodes (not by node number).
#pragma once

#include <vector>

class CQuarnoDoc;

enum : int {
    STEP_NONE = 0,        // read, not started
    STEP_STIFFNESS = 1,
    STEP_LOADS = 2,
    STEP_BOUNDARY = 3,
    STEP_SOLVE = 4,
    STEP_STRAINS = 5,
    STEP_STRESSES = 6,
    STEP_REACTIONS = 7,
    STEP_FINISHED = 8,
};

// The step a position of the flow bar's list (0..7) stands for: the same
// number; anything else is STEP_FINISHED.
int StepFromIndex(int index);

class CCalcFlow {
public:
    // Every flag, bSolved and nStep 0. doc is not owned and may be null (no
    // one hears of step changes).
    CCalcFlow(int elementCount, int prescribedCount, CQuarnoDoc* doc);
    CCalcFlow(const CCalcFlow&) = delete;
    CCalcFlow& operator=(const CCalcFlow&) = delete;

    // Per stage: the flag of i (0 outside 1..count); 1 when every flag is set
    // (also for a count of 0); the mark sets the flag of i inside 1..count
    // (nothing outside) and returns i.
    int IsStiffnessDone(int i) const { return Query(stiffnessDone, i); }
    int AllStiffnessDone() const { return All(stiffnessDone); }
    int SetStiffnessDone(int i) { return Mark(stiffnessDone, i); }
    int IsLoadDone(int i) const { return Query(loadDone, i); }
    int AllLoadsDone() const { return All(loadDone); }
    int SetLoadDone(int i) { return Mark(loadDone, i); }
    int IsBoundaryDone(int i) const { return Query(boundaryDone, i); }
    int AllBoundaryDone() const { return All(boundaryDone); }
    int SetBoundaryDone(int i) { return Mark(boundaryDone, i); }
    int IsStrainDone(int i) const { return Query(strainDone, i); }
    int AllStrainsDone() const { return All(strainDone); }
    int SetStrainDone(int i) { return Mark(strainDone, i); }
    int IsStressDone(int i) const { return Query(stressDone, i); }
    int AllStressesDone() const { return All(stressDone); }
    int SetStressDone(int i) { return Mark(stressDone, i); }
    int IsReactionDone(int i) const { return Query(reactionDone, i); }
    int AllReactionsDone() const { return All(reactionDone); }
    int SetReactionDone(int i) { return Mark(reactionDone, i); }

    // STEP_NONE -> 1, 1..7 -> one more, 8 stays; then the document's
    // SetCurrentStep.
    void NextStep();
    // 2..7 -> one less; 0, 1 and 8 stay; then the document's SetCurrentStep.
    void PreviousStep();

    // What the student's "do it now" answers mark at once: the stiffness and
    // load steps of every element; with CompleteUpToSolve also the boundary
    // step of every prescribed node, and bSolved.
    void CompleteElementSteps();
    void CompleteUpToSolve();

    int nElementCount = 0;
    int nPrescribedCount = 0;
    std::vector<int> stiffnessDone;  // [nElementCount]
    std::vector<int> loadDone;       // [nElementCount]; also set for elements nothing acts on
    std::vector<int> boundaryDone;   // [nPrescribedCount]
    std::vector<int> strainDone;     // [nElementCount]
    std::vector<int> stressDone;     // [nElementCount]
    std::vector<int> reactionDone;   // [nPrescribedCount]
    // Set when the student let the program solve at once; the band-profile
    // view then shows the non-zero pattern of K instead of the maps.
    int bSolved = 0;
    int nStep = STEP_NONE;
    CQuarnoDoc* pDoc = nullptr;  // not owned

private:
    static int Query(const std::vector<int>& flags, int i);
    static int All(const std::vector<int>& flags);
    static int Mark(std::vector<int>& flags, int i);
    void Announce();
};
