// CLoadTracker: the work list of one element's load step, shared by the
// document's load step and the load-type and loaded-side choosers: which
// load kinds and which loaded sides of the element are still to compute.
//
// Kinds count from 1: 1 point loads, 2 self weight, 3 loads distributed over
// the element, 4 loads on element sides. Sides count from 1 by their
// position in the element's list of loaded sides; a quadrilateral can carry
// four, so there are four side flags.
#pragma once

#include <vector>

class CLoadTracker {
public:
    CLoadTracker(int kinds = 4, int sides = 4);

    // 1 and the flag stored for kind 1..nKinds; 0 and no change otherwise.
    int SetKindPending(int kind, int value);
    // Position outside 1..nSides: 0, no change. Otherwise stores the flag; a
    // set side makes kind 4 pending, and when no side is left pending kind 4
    // is cleared. Returns 1.
    int SetSidePending(int position, int value);
    // 1 when no kind is pending.
    int NothingPending() const;
    // Moves the cursors to the first pending kind (order 1..4) and, for kind
    // 4, to its first pending side; returns 1. A kind 4 without a pending side
    // is cleared and skipped. Nothing pending: 0, the kind cursor past the
    // last kind (nKinds + 1) and the side cursor 0.
    int NextPending();

    bool IsKindPending(int kind) const;
    bool IsSidePending(int position) const;

    int nKinds;
    int nSides;
    int nKindCursor = 0;  // kind found by the last NextPending, or nKinds + 1
    int nSideCursor = 0;  // side position found by the last NextPending, or 0
    std::vector<int> kindPending;  // [1..nKinds], entry 0 unused
    std::vector<int> sidePending;  // [1..nSides], entry 0 unused
};
