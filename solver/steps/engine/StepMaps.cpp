/*
 * Turns the marks a dialog has just made into accepted ones, in place, and works out what a
 * stiffness cell shows. Band maps are walked inside their stored diagonals, while cells outside
 * are derived from the two diagonal states.
 */
#include "StepMaps.h"

// Committed entries fall to ASM_DONE_NONZERO or below, so a second call leaves them alone.
void CommitNewMarks(CIntVector& map)
{
    for (int i = 1; i <= map.GetCount(); ++i)
        if (map(i) > ASM_DONE_NONZERO)
            map(i) -= 2;
}

void CommitNewMarks(CBandIntMatrix& map)
{
    // Only the band can hold marks: the walk costs n times the band.
    const int n = map.GetRows();
    const int d = map.GetDiagonals();
    // With d = 3, row 5 visits columns 3 to 7, clipped to 1..n.
    for (int i = 1; i <= n; ++i)
        for (int k = i - d + 1 > 1 ? i - d + 1 : 1; k <= n && k < i + d; ++k)
            if (map(i, k) > ASM_DONE_NONZERO)
                map(i, k) -= 2;
}

void CommitEliminations(CBandIntMatrix& kMap, CIntVector& fMap)
{
    // States are matched by name: subtracting 2 as above would turn NZ_NONZERO (3) into
    // NZ_DONE_ZERO (1).
    auto lower = [](auto& s) {
        if (s == NZ_NEW_ZERO)
            s = NZ_DONE_ZERO;
        else if (s == NZ_NEW_NONZERO)
            s = NZ_DONE_NONZERO;
    };
    const int n = kMap.GetRows();
    const int d = kMap.GetDiagonals();
    for (int i = 1; i <= n; ++i)
        for (int k = i - d + 1 > 1 ? i - d + 1 : 1; k <= n && k < i + d; ++k)
            lower(kMap(i, k));
    for (int i = 1; i <= fMap.GetCount(); ++i)
        lower(fMap(i));
}

bool IsEliminatedState(int state)
{
    return state == NZ_DONE_ZERO || state == NZ_DONE_NONZERO || state == NZ_NEW_ZERO ||
           state == NZ_NEW_NONZERO;
}

int NonZeroCellState(const CBandIntMatrix& kMap, int i, int j)
{
    const int n = kMap.GetRows();
    if (i < 1 || j < 1 || i > n || j > n)
        return NZ_EMPTY;
    if (kMap.InBand(i, j))
        return kMap(i, j);
    const int a = kMap(i, i);
    const int b = kMap(j, j);
    // New states are tested first, so a cell crossing an old and a new elimination shows as new.
    if (a == NZ_NEW_NONZERO || a == NZ_NEW_ZERO || b == NZ_NEW_NONZERO || b == NZ_NEW_ZERO)
        return NZ_NEW_ZERO;
    if (IsEliminatedState(a) || IsEliminatedState(b))
        return NZ_DONE_ZERO;
    return NZ_EMPTY;
}
