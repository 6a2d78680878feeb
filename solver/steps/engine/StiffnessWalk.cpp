/*
 * Fills the step-walk settings for the element stiffness dialog, varying them only with the Gauss
 * point count and the node count.
 */
#include "StiffnessWalk.h"

#include "SolverPictureIds.h"
#include "SolverStringIds.h"

CStepWalkConfig StiffnessWalkConfig(int nodes, int gaussPoints)
{
    CStepWalkConfig c;
    c.nAcceptId = STEP_ID_ACCEPT;
    c.nAcceptCode = STEP_CODE_ASSEMBLE;
    c.nFinishPicture = PIC_BUTTON_ASSEMBLE;
    c.nFinishCaption = STR_ASSEMBLE; // "Ensam."
    c.nCancelQuestion = STR_STIFFNESS_CANCEL;
    c.nIncompleteMessage = STR_UNFINISHED;
    c.nAutoScore = 5;
    c.nDoneScore = 50;
    c.bTotalAtEnd = true;
    if (gaussPoints == 1) {
        c.nFirstMessage = 2000;
        c.nFirstMessageText = 2000;
    }
    c.formulas = {STIFF_ID_BI, STIFF_ID_D, STIFF_ID_BJ, STIFF_ID_T, STIFF_ID_J, STIFF_ID_W};
    // STIFF_ID_W2 has to be pushed before the final STIFF_ID_KIJ, so that it follows the first
    // weight.
    if (nodes == 4 || nodes == 8 || nodes == 9)
        c.formulas.push_back(STIFF_ID_W2);
    c.formulas.push_back(STIFF_ID_KIJ);
    return c;
}
