// The states of the document's assembly maps (stiffness: n x n, force: n
// entries), which the assembly dialogs write and the band-profile view shows.
#pragma once

enum : int {
    ASM_EMPTY = 0,
    ASM_DONE_ZERO = 1,      // an earlier element wrote an exact zero
    ASM_DONE_NONZERO = 2,
    ASM_NEW_ZERO = 3,       // the open dialog's element wrote an exact zero
    ASM_NEW_NONZERO = 4,
};
