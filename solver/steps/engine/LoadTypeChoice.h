// The load-type chooser's rules, without window code: which of its buttons
// are enabled for the load step's tracker, what "Ensamb." (or, in guided
// mode, "Aceptar") ends it with, and what "Auto" clears.
#pragma once

class CLoadTracker;

// Results of the chooser; the kind buttons carry the same ids.
enum : int {
    LOADTYPE_ASSEMBLE = 111,     // assemble the element's force vector
    LOADTYPE_POINT = 193,        // kind 1, point loads
    LOADTYPE_SELF_WEIGHT = 194,  // kind 2
    LOADTYPE_ELEMENT = 195,      // kind 3, loads over the element (never pending)
    LOADTYPE_SIDES = 196,        // kind 4, loads on sides
};

// The button (and result) of kind 1..4; LOADTYPE_ASSEMBLE for any other.
int LoadTypeButtonOfKind(int kind);

struct CLoadTypeButtons {
    bool bKind[5] = {};      // [1..4]: the kind's button; entry 0 unused
    bool bAssemble = false;  // LOADTYPE_ASSEMBLE
    bool bAuto = false;
    bool bAcceptLook = false;  // LOADTYPE_ASSEMBLE reads "Aceptar" with the next-step picture
};

// As the chooser opens: guided, LOADTYPE_ASSEMBLE stays enabled and reads
// "Aceptar" while a kind is pending; exercise, it is enabled only with
// nothing pending, and "Auto" only with something pending.
CLoadTypeButtons LoadTypeOpening(const CLoadTracker& tracker, bool guided);

// "Ensamb.": the first pending kind's button, or LOADTYPE_ASSEMBLE when
// nothing is pending (moves the tracker's cursors).
int LoadTypeAssemble(CLoadTracker& tracker);

// "Auto": every kind cleared (the sides' flags stay); the buttons after it.
CLoadTypeButtons LoadTypeAuto(CLoadTracker& tracker);

// What the Enter key does with the control focusedId focused: the id of the
// command to run (cancel, LOADTYPE_*, help), or 0 (anything else, "Auto"
// included).
int LoadTypeEnter(int focusedId);
