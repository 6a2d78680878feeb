// The loaded-side chooser's rules, without window code: the text of each
// loaded side, the entry selected when the chooser opens and what
// "Aceptar" (or a double click) does with the selection.
//
// The side list holds the element's loaded-side numbers (from 1) in the
// order the document found them, 0 in the unused entries; an entry's place
// in it (from 1) is its position in the load step's tracker. Selections are
// list-box items, from 0; -1 is none.
#pragma once

#include "Matrix.h"

#include <string>

class CLoadTracker;

enum : int {
    LOADED_SIDE_LIST_SIZE = 4,
    LOADED_SIDE_ID_LIST = 281,
};

// STR_LOADED_SIDE, then the side's node numbers as its row of the loaded-side
// table lists them ("%d", then ", %d"; three with nodesPerSide 3).
std::string LoadedSideText(const CIntMatrix& sideNodes, int side, int nodesPerSide);

// Entries of the list in use: those before the first entry that is not
// above 0.
int LoadedSideCount(const int* sideList);

// Exercise mode: the first entry. Guided mode: the side at the tracker's
// side cursor, when the cursor names an entry of the list still pending;
// otherwise none, since a cursor left by an earlier choice (or 0, when side
// loads were chosen directly) names no side to compute.
int LoadedSideOpening(const CLoadTracker& tracker, const int* sideList, bool guided);

enum ELoadedSideAnswer {
    LOADED_SIDE_STAY,      // nothing chosen: stay open
    LOADED_SIDE_COMPUTED,  // guided, the side is done: show STR_SIDE_COMPUTED and stay open
    LOADED_SIDE_TAKE,      // end with IDOK; *result holds the side's number
};

// "Aceptar" with item selection selected. With no item (or one outside the
// list) nothing is written and the chooser stays open. Otherwise the side's
// number goes to *result; exercise mode takes it, guided mode only while
// the tracker still has it pending.
ELoadedSideAnswer LoadedSideAccept(const CLoadTracker& tracker, const int* sideList, int selection, bool guided,
                                   int* result);
