// How the document makes its step dialogs. Each family has one class per
// element type (3- and 6-node triangles, 4-, 8- and 9-node quadrilaterals);
// the factory picks it by the element's type code, and a code it does not
// know gets the family's fallback class. The single-class families (the
// choosers and the node and system dialogs) use position 0 only.
//
// A family's classes are made by makers. The built-in makers live in
// StepDialogs.cpp, one line per class; tests install recording makers of
// their own with SetStepDialogMaker and take them away with
// ResetStepDialogMakers.
#pragma once

#include <functional>

class CFemProblem;
class CLoadTracker;
class CQuarnoDoc;
class wxDialog;

enum EStepFamily {
    FAMILY_STIFFNESS,       // element stiffness; "Aceptar" ends with STEP_CODE_ASSEMBLE
    FAMILY_ASSEMBLY,        // stiffness assembly
    FAMILY_LOAD_ASSEMBLY,   // force assembly
    FAMILY_POINT_LOAD,      // point loads of an element's nodes
    FAMILY_SELF_WEIGHT,     // self weight of an element
    FAMILY_SIDE_LOAD,       // load on one side of an element
    FAMILY_STRESS,          // stress vector
    FAMILY_STRAIN,          // strain vector
    FAMILY_LOAD_TYPE,       // chooser over the tracker's kinds
    FAMILY_LOADED_SIDE,     // chooser over the element's loaded sides
    FAMILY_BOUNDARY,        // boundary conditions of a node
    FAMILY_REACTIONS,       // reactions of a prescribed node
    FAMILY_GLOBAL_SYSTEM,   // the global linear system
    FAMILY_COUNT
};

// Class positions in a family, by element type.
enum : int {
    CLASS_TRI3 = 0,
    CLASS_TRI6 = 1,
    CLASS_QU4 = 2,
    CLASS_QU8 = 3,
    CLASS_QU9 = 4,
    CLASS_COUNT = 5,
};

// What a maker may hand its dialog; each family takes what its constructor
// asks for (the maps and copies it reads through pDoc).
struct CStepDialogArgs {
    CQuarnoDoc* pDoc = nullptr;        // borrowed
    CFemProblem* pProblem = nullptr;   // borrowed
    int nNumber = 0;                   // element, or node for the node dialogs (from 1)
    int nSide = 0;                     // side-load dialog: the loaded side's number
    CLoadTracker* pTracker = nullptr;  // choosers: the load step's work list
    const int* pSideList = nullptr;    // loaded-side chooser: 4 loaded-side numbers, 0 unused
    int* pChosenSide = nullptr;        // loaded-side chooser: where OK leaves the side chosen
};

// Makes a dialog on the heap (the caller runs it modally and deletes it).
using CStepDialogMaker = std::function<wxDialog*(const CStepDialogArgs&)>;

// The class position for an element type code: ELEM_TRI3..ELEM_QU9 give
// CLASS_TRI3, CLASS_TRI6, CLASS_QU4, CLASS_QU8, CLASS_QU9; any other code
// the family's fallback: CLASS_QU4 for the force assembly, strain and stress
// families, CLASS_QU8 for the others.
int StepClassIndex(EStepFamily family, int typeCode);

// The dialog of the family's class for the type code; null when that class
// has no maker, or when its maker lacks the document or problem it needs.
wxDialog* MakeStepDialog(EStepFamily family, int typeCode, const CStepDialogArgs& args);
// For the single-class families.
wxDialog* MakeStepDialog(EStepFamily family, const CStepDialogArgs& args);

void SetStepDialogMaker(EStepFamily family, int classIndex, CStepDialogMaker maker);
// Back to the built-in makers.
void ResetStepDialogMakers();
