// The element stiffness dialog's walk: its buttons and the table of its
// differences from the other step dialogs.
#pragma once

#include "StepWalk.h"

// Formula-symbol buttons of the element stiffness dialog.
enum : int {
    STIFF_ID_BI = 193,
    STIFF_ID_D = 194,
    STIFF_ID_BJ = 195,
    STIFF_ID_T = 163,
    STIFF_ID_J = 196,
    STIFF_ID_W = 164,
    STIFF_ID_W2 = 165,
    STIFF_ID_KIJ = 199,
    STIFF_ID_TOTAL = 319,
};

// nodes: the element's node count; quadrilaterals (4, 8 or 9 nodes) open the
// second weight window before "Kij". gaussPoints: the element rule's count
// (one point: the first press shows optional hint 0, HintSwitches.h).
CStepWalkConfig StiffnessWalkConfig(int nodes, int gaussPoints);
