// The self-weight dialog's walk: for every Gauss point, every node's
// component fi, each with its formula windows one per press.
#pragma once

#include "StepWalk.h"

// Buttons of the self-weight dialog (formula symbols and panes).
enum : int {
    SELF_ID_NIP = 235,
    SELF_ID_RO = 163,
    SELF_ID_C = 166,
    SELF_ID_J = 196,
    SELF_ID_W = 164,
    SELF_ID_W2 = 165,
    SELF_ID_FI = 236,
    SELF_ID_TOTAL = 319,
    SELF_ID_PANE_SUM = 270,
    SELF_ID_PANE_TERM = 271,
    SELF_ID_GAUSS = 272,
    SELF_ID_SHAPE_LABEL = 198,
};

// nodes: the element's node count; quadrilaterals (4, 8 or 9 nodes) open the
// second weight window before "Fi".
CStepWalkConfig SelfWeightWalkConfig(int nodes);
