/*
 * Describes an element's loaded sides and settles which one is taken. The count of used list
 * entries bounds both the opening selection and the accepted one; list items count from 0 and
 * tracker positions from 1, hence the shifts by one.
 */
#include "LoadedSideChoice.h"

#include "LoadTracker.h"
#include "SolverStringIds.h"
#include "UserPrompt.h"

#include <cstdio>

namespace {

}

std::string LoadedSideText(const CIntMatrix& sideNodes, int side, int nodesPerSide)
{
    std::string text = LoadResourceString(STR_LOADED_SIDE);
    const int count = nodesPerSide == 3 ? 3 : 2;
    for (int k = 1; k <= count; ++k) {
        char number[32];
        std::snprintf(number, sizeof number, k == 1 ? "%d" : ", %d", sideNodes(side, k));
        text += number;
    }
    return text;
}

int LoadedSideCount(const int* sideList)
{
    int count = 0;
    // A null list counts as empty, and the size test precedes the read so that a full list is not
    // overrun; {3, 1, 0, 0} gives 2.
    while (sideList && count < LOADED_SIDE_LIST_SIZE && sideList[count] > 0)
        ++count;
    return count;
}

int LoadedSideOpening(const CLoadTracker& tracker, const int* sideList, bool guided)
{
    const int count = LoadedSideCount(sideList);
    if (count == 0)
        return -1;
    if (!guided)
        return 0;
    const int position = tracker.nSideCursor;
    return position >= 1 && position <= count && tracker.IsSidePending(position) ? position - 1 : -1;
}

ELoadedSideAnswer LoadedSideAccept(const CLoadTracker& tracker, const int* sideList, int selection, bool guided,
                                   int* result)
{
    if (selection < 0 || selection >= LoadedSideCount(sideList))
        return LOADED_SIDE_STAY;
    if (result)
        *result = sideList[selection];
    // *result is already written here, so callers must go by the answer, not by *result.
    if (guided && !tracker.IsSidePending(selection + 1))
        return LOADED_SIDE_COMPUTED;
    return LOADED_SIDE_TAKE;
}
