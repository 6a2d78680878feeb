#include "StepDialogs.h"

#include "BoundaryCondDlg.h"
#include "ElementTypes.h"
#include "ForceAssemblyDlg.h"
#include "GlobalSystemDlg.h"
#include "LoadTypeDlg.h"
#include "LoadedSideDlg.h"
#include "PointLoadDlg.h"
#include "QuarnoDoc.h"
#include "ReactionsDlg.h"
#include "ResultVectorDlg.h"
#include "SelfWeightDlg.h"
#include "SideLoadDlg.h"
#include "StiffnessAssemblyDlg.h"
#include "StiffnessDlg.h"

#include <array>

namespace {

using CMakerTable = std::array<std::array<CStepDialogMaker, CLASS_COUNT>, FAMILY_COUNT>;

// One line per dialog class.
CMakerTable BuiltInMakers()
{
    CMakerTable t;
    t[FAMILY_BOUNDARY][0] = [](const CStepDialogArgs& a) -> wxDialog* {
        return a.pDoc && a.pProblem ? new CBoundaryCondDlg(a.pProblem, a.nNumber, &a.pDoc->globalK0,
                                                           &a.pDoc->globalF0, &a.pDoc->nonZeroK, &a.pDoc->nonZeroF)
                                    : nullptr;
    };
    t[FAMILY_GLOBAL_SYSTEM][0] = [](const CStepDialogArgs& a) -> wxDialog* {
        return a.pProblem ? new CGlobalSystemDlg(a.pProblem) : nullptr;
    };
    t[FAMILY_REACTIONS][0] = [](const CStepDialogArgs& a) -> wxDialog* {
        return a.pDoc && a.pProblem ? new CReactionsDlg(a.pProblem, a.nNumber, &a.pDoc->globalK0,
                                                        &a.pDoc->globalF0, &a.pDoc->reactions)
                                    : nullptr;
    };
    t[FAMILY_POINT_LOAD][CLASS_TRI3] = [](const CStepDialogArgs& a) { return new CPointLoadDlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_POINT_LOAD][CLASS_TRI6] = [](const CStepDialogArgs& a) { return new CPointLoadTri6Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_POINT_LOAD][CLASS_QU4] = [](const CStepDialogArgs& a) { return new CPointLoadQu4Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_POINT_LOAD][CLASS_QU8] = [](const CStepDialogArgs& a) { return new CPointLoadQu8Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_POINT_LOAD][CLASS_QU9] = [](const CStepDialogArgs& a) { return new CPointLoadQu9Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_SELF_WEIGHT][CLASS_TRI3] = [](const CStepDialogArgs& a) { return new CSelfWeightDlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_SELF_WEIGHT][CLASS_TRI6] = [](const CStepDialogArgs& a) { return new CSelfWeightTri6Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_SELF_WEIGHT][CLASS_QU4] = [](const CStepDialogArgs& a) { return new CSelfWeightQu4Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_SELF_WEIGHT][CLASS_QU8] = [](const CStepDialogArgs& a) { return new CSelfWeightQu8Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_SELF_WEIGHT][CLASS_QU9] = [](const CStepDialogArgs& a) { return new CSelfWeightQu9Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_LOAD_TYPE][0] = [](const CStepDialogArgs& a) { return new CLoadTypeDlg(a.pTracker); };
    t[FAMILY_STIFFNESS][CLASS_TRI3] = [](const CStepDialogArgs& a) { return new CStiffnessDlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_STIFFNESS][CLASS_TRI6] = [](const CStepDialogArgs& a) { return new CStiffnessTri6Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_STIFFNESS][CLASS_QU4] = [](const CStepDialogArgs& a) { return new CStiffnessQu4Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_STIFFNESS][CLASS_QU8] = [](const CStepDialogArgs& a) { return new CStiffnessQu8Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_STIFFNESS][CLASS_QU9] = [](const CStepDialogArgs& a) { return new CStiffnessQu9Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_ASSEMBLY][CLASS_TRI3] = [](const CStepDialogArgs& a) -> wxDialog* {
        return new CStiffnessAssemblyDlg(a.pProblem, &a.pDoc->assemblyMap, &a.pDoc->globalK0, a.nNumber);
    };
    t[FAMILY_ASSEMBLY][CLASS_TRI6] = [](const CStepDialogArgs& a) -> wxDialog* {
        return new CStiffnessAssemblyTri6Dlg(a.pProblem, &a.pDoc->assemblyMap, &a.pDoc->globalK0, a.nNumber);
    };
    t[FAMILY_ASSEMBLY][CLASS_QU4] = [](const CStepDialogArgs& a) -> wxDialog* {
        return new CStiffnessAssemblyQu4Dlg(a.pProblem, &a.pDoc->assemblyMap, &a.pDoc->globalK0, a.nNumber);
    };
    t[FAMILY_ASSEMBLY][CLASS_QU8] = [](const CStepDialogArgs& a) -> wxDialog* {
        return new CStiffnessAssemblyQu8Dlg(a.pProblem, &a.pDoc->assemblyMap, &a.pDoc->globalK0, a.nNumber);
    };
    t[FAMILY_ASSEMBLY][CLASS_QU9] = [](const CStepDialogArgs& a) -> wxDialog* {
        return new CStiffnessAssemblyQu9Dlg(a.pProblem, &a.pDoc->assemblyMap, &a.pDoc->globalK0, a.nNumber);
    };
    t[FAMILY_LOAD_ASSEMBLY][CLASS_TRI3] = [](const CStepDialogArgs& a) -> wxDialog* {
        return new CForceAssemblyDlg(a.pProblem, &a.pDoc->loadMap, a.nNumber);
    };
    t[FAMILY_LOAD_ASSEMBLY][CLASS_TRI6] = [](const CStepDialogArgs& a) -> wxDialog* {
        return new CForceAssemblyTri6Dlg(a.pProblem, &a.pDoc->loadMap, a.nNumber);
    };
    t[FAMILY_LOAD_ASSEMBLY][CLASS_QU4] = [](const CStepDialogArgs& a) -> wxDialog* {
        return new CForceAssemblyQu4Dlg(a.pProblem, &a.pDoc->loadMap, a.nNumber);
    };
    t[FAMILY_LOAD_ASSEMBLY][CLASS_QU8] = [](const CStepDialogArgs& a) -> wxDialog* {
        return new CForceAssemblyQu8Dlg(a.pProblem, &a.pDoc->loadMap, a.nNumber);
    };
    t[FAMILY_LOAD_ASSEMBLY][CLASS_QU9] = [](const CStepDialogArgs& a) -> wxDialog* {
        return new CForceAssemblyQu9Dlg(a.pProblem, &a.pDoc->loadMap, a.nNumber);
    };
    t[FAMILY_STRAIN][CLASS_TRI3] = [](const CStepDialogArgs& a) -> wxDialog* { return new CStrainVectorDlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_STRAIN][CLASS_TRI6] = [](const CStepDialogArgs& a) -> wxDialog* { return new CStrainVectorTri6Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_STRAIN][CLASS_QU4] = [](const CStepDialogArgs& a) -> wxDialog* { return new CStrainVectorQu4Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_STRAIN][CLASS_QU8] = [](const CStepDialogArgs& a) -> wxDialog* { return new CStrainVectorQu8Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_STRAIN][CLASS_QU9] = [](const CStepDialogArgs& a) -> wxDialog* { return new CStrainVectorQu9Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_STRESS][CLASS_TRI3] = [](const CStepDialogArgs& a) -> wxDialog* { return new CStressVectorDlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_STRESS][CLASS_TRI6] = [](const CStepDialogArgs& a) -> wxDialog* { return new CStressVectorTri6Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_STRESS][CLASS_QU4] = [](const CStepDialogArgs& a) -> wxDialog* { return new CStressVectorQu4Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_STRESS][CLASS_QU8] = [](const CStepDialogArgs& a) -> wxDialog* { return new CStressVectorQu8Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_STRESS][CLASS_QU9] = [](const CStepDialogArgs& a) -> wxDialog* { return new CStressVectorQu9Dlg(a.pDoc, a.pProblem, a.nNumber); };
    t[FAMILY_SIDE_LOAD][CLASS_TRI3] = [](const CStepDialogArgs& a) { return new CSideLoadDlg(a.pDoc, a.pProblem, a.nNumber, a.nSide); };
    t[FAMILY_SIDE_LOAD][CLASS_TRI6] = [](const CStepDialogArgs& a) { return new CSideLoadTri6Dlg(a.pDoc, a.pProblem, a.nNumber, a.nSide); };
    t[FAMILY_SIDE_LOAD][CLASS_QU4] = [](const CStepDialogArgs& a) { return new CSideLoadQu4Dlg(a.pDoc, a.pProblem, a.nNumber, a.nSide); };
    t[FAMILY_SIDE_LOAD][CLASS_QU8] = [](const CStepDialogArgs& a) { return new CSideLoadQu8Dlg(a.pDoc, a.pProblem, a.nNumber, a.nSide); };
    t[FAMILY_SIDE_LOAD][CLASS_QU9] = [](const CStepDialogArgs& a) { return new CSideLoadQu9Dlg(a.pDoc, a.pProblem, a.nNumber, a.nSide); };
    t[FAMILY_LOADED_SIDE][0] = [](const CStepDialogArgs& a) { return new CLoadedSideDlg(a.pTracker, a.pSideList, a.pChosenSide, a.pProblem); };
    return t;
}

CMakerTable& Makers()
{
    static CMakerTable table = BuiltInMakers();
    return table;
}

} // namespace

int StepClassIndex(EStepFamily family, int typeCode)
{
    switch (typeCode) {
    case ELEM_TRI3: return CLASS_TRI3;
    case ELEM_TRI6: return CLASS_TRI6;
    case ELEM_QU4: return CLASS_QU4;
    case ELEM_QU8: return CLASS_QU8;
    case ELEM_QU9: return CLASS_QU9;
    default: break;
    }
    switch (family) {
    case FAMILY_LOAD_ASSEMBLY:
    case FAMILY_STRESS:
    case FAMILY_STRAIN:
        return CLASS_QU4;
    default:
        return CLASS_QU8;
    }
}

wxDialog* MakeStepDialog(EStepFamily family, int typeCode, const CStepDialogArgs& args)
{
    if (family < 0 || family >= FAMILY_COUNT)
        return nullptr;
    const CStepDialogMaker& make = Makers()[family][StepClassIndex(family, typeCode)];
    return make ? make(args) : nullptr;
}

wxDialog* MakeStepDialog(EStepFamily family, const CStepDialogArgs& args)
{
    if (family < 0 || family >= FAMILY_COUNT)
        return nullptr;
    const CStepDialogMaker& make = Makers()[family][0];
    return make ? make(args) : nullptr;
}

void SetStepDialogMaker(EStepFamily family, int classIndex, CStepDialogMaker maker)
{
    if (family < 0 || family >= FAMILY_COUNT || classIndex < 0 || classIndex >= CLASS_COUNT)
        return;
    Makers()[family][classIndex] = std::move(maker);
}

void ResetStepDialogMakers()
{
    Makers() = BuiltInMakers();
}
