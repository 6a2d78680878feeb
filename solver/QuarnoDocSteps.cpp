// The document's step actions: what happens when the student picks an
// element or a node in one of the flow's picking modes. The step dialogs that
// these actions run come with the element and global step dialogs; until
// then the actions accept the pick and do nothing.
#include "QuarnoDoc.h"

#include "CalcFlow.h"
#include "FemProblem.h"

void CQuarnoDoc::DoStiffnessStep(int) {}
void CQuarnoDoc::DoLoadStep(int) {}
void CQuarnoDoc::DoBoundaryStep(int) {}
void CQuarnoDoc::ShowNodeDisplacements(int) {}
void CQuarnoDoc::DoStressStep(int) {}
void CQuarnoDoc::DoStrainStep(int) {}
void CQuarnoDoc::DoReactionStep(int) {}
void CQuarnoDoc::DoSolveStep() {}

int CQuarnoDoc::HasLoadedSide(int element)
{
    return NextLoadedSide(element, 1) > 0 ? 1 : 0;
}

int CQuarnoDoc::NextLoadedSide(int element, int start)
{
    if (!pProblem || start < 1)
        return -1;
    for (int s = start; s <= pProblem->nLoadedSides; ++s)
        if (pProblem->sideElementNumbers(s) == element)
            return s;
    return -1;
}

int CQuarnoDoc::GetElementLoadKinds(int element, CIntVector& kinds)
{
    kinds = CIntVector(4);
    if (!pProblem)
        return 0;
    kinds = pProblem->GetLoadTypeFlags();
    if (kinds(4) && !HasLoadedSide(element))
        kinds(4) = 0;
    if (kinds(1)) {
        // Point loads count only when one of them sits on a node of the element.
        bool onElement = false;
        for (int k = 1; k <= pProblem->connectivity.GetCols() && !onElement; ++k) {
            const int node = pProblem->connectivity(element, k);
            for (int l = 1; node > 0 && l <= pProblem->nPointLoads && !onElement; ++l)
                onElement = pProblem->pointLoadNodes(l) == node;
        }
        if (!onElement)
            kinds(1) = 0;
    }
    for (int k = 1; k <= 4; ++k)
        if (kinds(k))
            return 1;
    return 0;
}
