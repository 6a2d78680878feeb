/*
 * Keeps a step counter and six lists of completion flags for presenting a computed problem. The
 * Set, Is and All calls touch the lists only, while NextStep and PreviousStep move the counter and
 * report it to the document.
 */
#include "CalcFlow.h"

#include "QuarnoDoc.h"

#include <algorithm>

int StepFromIndex(int index)
{
    return index >= 0 && index <= 7 ? index : STEP_FINISHED;
}

// Members initialise in the order the class declares them, so both counts are clamped before the
// lists take their sizes; a count of -3 gives empty lists.
CCalcFlow::CCalcFlow(int elementCount, int prescribedCount, CQuarnoDoc* doc)
    : nElementCount(std::max(0, elementCount)), nPrescribedCount(std::max(0, prescribedCount)),
      stiffnessDone(nElementCount), loadDone(nElementCount), boundaryDone(nPrescribedCount),
      strainDone(nElementCount), stressDone(nElementCount), reactionDone(nPrescribedCount),
      pDoc(doc)
{
}

int CCalcFlow::Query(const std::vector<int>& flags, int i)
{
    return i >= 1 && i <= static_cast<int>(flags.size()) ? flags[i - 1] : 0;
}

int CCalcFlow::All(const std::vector<int>& flags)
{
    return std::all_of(flags.begin(), flags.end(), [](int f) { return f != 0; }) ? 1 : 0;
}

int CCalcFlow::Mark(std::vector<int>& flags, int i)
{
    if (i >= 1 && i <= static_cast<int>(flags.size()))
        flags[i - 1] = 1;
    return i;
}

void CCalcFlow::Announce()
{
    if (pDoc)
        pDoc->SetCurrentStep(nStep);
}

void CCalcFlow::NextStep()
{
    if (nStep < STEP_FINISHED)
        ++nStep;
    // Reports even when the step did not move: at 8 the document is told 8 again.
    Announce();
}

void CCalcFlow::PreviousStep()
{
    if (nStep >= STEP_LOADS && nStep <= STEP_REACTIONS)
        --nStep;
    Announce();
}

void CCalcFlow::CompleteElementSteps()
{
    std::fill(stiffnessDone.begin(), stiffnessDone.end(), 1);
    std::fill(loadDone.begin(), loadDone.end(), 1);
}

void CCalcFlow::CompleteUpToSolve()
{
    CompleteElementSteps();
    std::fill(boundaryDone.begin(), boundaryDone.end(), 1);
    bSolved = 1;
}
