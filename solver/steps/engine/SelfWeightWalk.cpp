/*
 * Lists the self-weight formula windows in press order, with an extra weight window before the
 * last one for 4, 8 or 9 nodes.
 */
#include "SelfWeightWalk.h"

#include "SolverStringIds.h"

CStepWalkConfig SelfWeightWalkConfig(int nodes)
{
    CStepWalkConfig c;
    c.nCancelQuestion = STR_CANCEL_QUESTION;
    c.nAutoScore = 5;
    c.nDoneScore = 50;
    c.bTotalAtEnd = true;
    c.formulas = {SELF_ID_NIP, SELF_ID_RO, SELF_ID_C, SELF_ID_J, SELF_ID_W};
    if (nodes == 4 || nodes == 8 || nodes == 9)
        c.formulas.push_back(SELF_ID_W2);
    c.formulas.push_back(SELF_ID_FI);
    return c;
}
