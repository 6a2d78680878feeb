/*
 * Maps the tracker's pending flags for kinds 1 to 4 to button states and command ids. Opening only
 * reads the tracker, while assembling moves its cursors and "Auto" clears its flags.
 */
#include "LoadTypeChoice.h"

#include "LoadTracker.h"
#include "StepWalk.h"

int LoadTypeButtonOfKind(int kind)
{
    // Needs the four kind ids to be consecutive: kind 3 gives 193 + 3 - 1 = 195, while 0 or 5
    // gives 111.
    return kind >= 1 && kind <= 4 ? LOADTYPE_POINT + kind - 1 : LOADTYPE_ASSEMBLE;
}

CLoadTypeButtons LoadTypeOpening(const CLoadTracker& tracker, bool guided)
{
    CLoadTypeButtons b;
    bool any = false;
    for (int k = 1; k <= 4; ++k) {
        b.bKind[k] = tracker.IsKindPending(k);
        any = any || b.bKind[k];
    }
    if (guided) {
        b.bAssemble = true;
        b.bAuto = true;
        b.bAcceptLook = any;
    } else {
        b.bAssemble = !any;
        b.bAuto = any;
    }
    return b;
}

int LoadTypeAssemble(CLoadTracker& tracker)
{
    // Must run before nKindCursor is read, since it moves the cursor.
    tracker.NextPending();
    return LoadTypeButtonOfKind(tracker.nKindCursor);
}

CLoadTypeButtons LoadTypeAuto(CLoadTracker& tracker)
{
    for (int k = 1; k <= 4; ++k)
        tracker.SetKindPending(k, 0);
    CLoadTypeButtons b;
    b.bAssemble = true;
    return b;
}

int LoadTypeEnter(int focusedId)
{
    switch (focusedId) {
    case STEP_ID_CANCEL:
    case STEP_ID_HELP:
    case LOADTYPE_ASSEMBLE:
    case LOADTYPE_POINT:
    case LOADTYPE_SELF_WEIGHT:
    case LOADTYPE_ELEMENT:
    case LOADTYPE_SIDES:
        return focusedId;
    default:
        return 0;
    }
}
