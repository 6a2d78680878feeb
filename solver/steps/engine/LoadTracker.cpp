/*
 * Keeps pending flags for load kinds and loaded sides, where the kind KIND_SIDES sums up the side
 * flags. SetSidePending keeps that summary in step. NextPending finds the next piece of work but
 * leaves its flag set, so it returns the same one until the flag is cleared.
 */
#include "LoadTracker.h"

namespace {
constexpr int KIND_SIDES = 4;
}

CLoadTracker::CLoadTracker(int kinds, int sides)
    : nKinds(kinds > 0 ? kinds : 0), nSides(sides > 0 ? sides : 0),
      kindPending(nKinds + 1, 0), sidePending(nSides + 1, 0)
{
}

int CLoadTracker::SetKindPending(int kind, int value)
{
    if (kind < 1 || kind > nKinds)
        return 0;
    kindPending[kind] = value;
    return 1;
}

int CLoadTracker::SetSidePending(int position, int value)
{
    if (position < 1 || position > nSides)
        return 0;
    if (value)
        SetKindPending(KIND_SIDES, 1);
    sidePending[position] = value;
    bool any = false;
    for (int s = 1; s <= nSides; ++s)
        any = any || sidePending[s];
    // The kind stays pending while one side is left: with sides 1 and 3 set, clearing 1 leaves it,
    // clearing 3 then clears it.
    if (!any)
        SetKindPending(KIND_SIDES, 0);
    return 1;
}

// Looks at the kinds alone; pending sides count through their kind.
int CLoadTracker::NothingPending() const
{
    for (int k = 1; k <= nKinds; ++k)
        if (kindPending[k])
            return 0;
    return 1;
}

int CLoadTracker::NextPending()
{
    nKindCursor = 0;
    nSideCursor = 0;
    for (int k = 1; k <= nKinds; ++k) {
        if (!kindPending[k])
            continue;
        if (k != KIND_SIDES) {
            nKindCursor = k;
            return 1;
        }
        for (int s = 1; s <= nSides; ++s) {
            if (sidePending[s]) {
                nKindCursor = k;
                nSideCursor = s;
                return 1;
            }
        }
        kindPending[k] = 0;  // sides pending without a pending side: nothing to do
    }
    nKindCursor = nKinds + 1;
    return 0;
}

bool CLoadTracker::IsKindPending(int kind) const
{
    return kind >= 1 && kind <= nKinds && kindPending[kind] != 0;
}

bool CLoadTracker::IsSidePending(int position) const
{
    return position >= 1 && position <= nSides && sidePending[position] != 0;
}
