#include "StepMaps.h"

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
    for (int i = 1; i <= n; ++i)
        for (int k = i - d + 1 > 1 ? i - d + 1 : 1; k <= n && k < i + d; ++k)
            if (map(i, k) > ASM_DONE_NONZERO)
                map(i, k) -= 2;
}
