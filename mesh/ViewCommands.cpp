// The view's dialog commands and the edit bar's boxes.
#include "QuarnomeshView.h"

#include "ElemTri3.h"
#include "FontChooserDlg.h"
#include "MeshCommands.h"
#include "MeshDialogs.h"
#include "MeshSettings.h"
#include "ModalRun.h"

#include <wx/app.h>
#include <wx/choice.h>

namespace {

// Asks for the settings on every call, so settings that turn up later are picked up. Without them
// the static object stands in; it lives until the program ends, so the returned reference stays
// valid, and changes made to it stay in this source's own copy, apart from the one the editing
// code uses.
CMeshSettings& Settings()
{
    static CMeshSettings defaults;
    CMeshSettings* s = GetMeshSettings();
    return s ? *s : defaults;
}

} // namespace

void CQuarnomeshView::OnProblem()
{
    if (!pDoc)
        return;
    CProblema& problem = pDoc->m_problem;
    CProblemDataDlg dlg(this, problem);
    if (RunModal(dlg) != wxID_OK)
        return;
    // Kept because the next call overwrites the type; the material warning depends on a change of
    // type, not on OK alone.
    const int earlierType = problem.nProblemType;
    problem.SetProblemType(dlg.nProblemType);
    // Plane stress took a Poisson's ratio of 0.5 that plane strain cannot.
    if (problem.nProblemType != earlierType)
        pDoc->WarnIncompressibleMaterials();
    problem.m_title = std::string(dlg.strTitle.utf8_str());
    // Both flags are reduced to yes or no before the comparison, so 1 against 2 counts as no
    // change. Refresh asks for a later paint, so it can come before the new value is stored.
    if ((dlg.bSelfWeight != 0) != (problem.bSelfWeight != 0))
        Refresh();
    problem.bSelfWeight = dlg.bSelfWeight;
    problem.dGravityX = CMeshDialog::FirstTokenValue(dlg.strGx);
    problem.dGravityY = CMeshDialog::FirstTokenValue(dlg.strGy);
    problem.dGravity = CMeshDialog::FirstTokenValue(dlg.strG);
    if (dlg.nMeshUnit >= 0 && dlg.nMeshUnit < 3)
        problem.nMeshUnit = dlg.nMeshUnit;
    MarkModified();
}

// The current material counts from 1. The upper bound is applied first so that an empty library
// still ends at 1: with no materials 4 becomes 0 and then 1. With three materials 5 becomes 3.
void CQuarnomeshView::ClampCurrentMaterial()
{
    if (!pDoc)
        return;
    const int count = static_cast<int>(pDoc->m_materials.size());
    if (pDoc->nCurrentMaterial > count)
        pDoc->nCurrentMaterial = count;
    if (pDoc->nCurrentMaterial < 1)
        pDoc->nCurrentMaterial = 1;
}

void CQuarnomeshView::OnMaterial()
{
    if (!pDoc)
        return;
    ClampCurrentMaterial();
    // The dialog counts from 0 and the document from 1, hence the shift here and back again after
    // OK.
    CMaterialLibraryDlg dlg(this, *pDoc, pDoc->nCurrentMaterial - 1);
    const int result = RunModal(dlg);
    if (result == wxID_OK)
        pDoc->nCurrentMaterial = dlg.nIndex + 1;
    // Runs after Cancel as well: the dialog was given the document itself, so the materials may
    // differ from before.
    ClampCurrentMaterial();
    FillMaterialBox();
    Refresh();
}

void CQuarnomeshView::FillMaterialBox()
{
    // The search starts at the top-level window because the box belongs to the edit bar, not to
    // this view. No such box gives null, and nothing is filled.
    auto* box = dynamic_cast<wxChoice*>(wxWindow::FindWindowById(IDC_MATERIAL_BOX, wxGetTopLevelParent(this)));
    if (!box || !pDoc)
        return;
    ClampCurrentMaterial();
    box->Clear();
    for (const auto& m : pDoc->m_materials)
        box->Append(wxString::FromUTF8(m->m_name.GetText()));
    box->SetSelection(pDoc->nCurrentMaterial - 1);
}

void CQuarnomeshView::OnMaterialChanged(int selection)
{
    // A box without a selection reports -1, which leaves the current material as it was.
    if (pDoc && selection >= 0)
        pDoc->nCurrentMaterial = selection + 1;
    ClampCurrentMaterial();
}

void CQuarnomeshView::OnElementTypeChanged()
{
    RecreateElementTemplate();
}

void CQuarnomeshView::OnDrawingOptions()
{
    CMeshSettings& s = Settings();
    CDrawOptionsDlg dlg(this);
    dlg.dXMax = ptMax.x;
    dlg.dYMax = ptMax.y;
    dlg.dXMin = ptMin.x;
    dlg.dYMin = ptMin.y;
    dlg.dGridX = dGridX;
    dlg.dGridY = dGridY;
    // The position in this table gives bSwitch[i] its meaning. The table copies the values in and,
    // after OK, back out, so its order must match the dialog's.
    int* switches[CDrawOptionsDlg::NUM_SWITCHES] = {
        &s.bDrawNodeNumbers, &s.bDrawElementNumbers, &s.bDrawPointLoads, &s.bDrawWeightLoad,
        &s.bDrawSideLoads,   &s.bDrawBoundary,       &s.bDrawNodes,      &s.bDrawCurves,
        &s.bColorByMaterial};
    for (int i = 0; i < CDrawOptionsDlg::NUM_SWITCHES; ++i)
        dlg.bSwitch[i] = *switches[i];
    if (RunModal(dlg) != wxID_OK)
        return;
    ptMax = CPoint3D(dlg.dXMax, dlg.dYMax, 0);
    ptMin = CPoint3D(dlg.dXMin, dlg.dYMin, 0);
    dGridX = dlg.dGridX;
    dGridY = dlg.dGridY;
    for (int i = 0; i < CDrawOptionsDlg::NUM_SWITCHES; ++i)
        *switches[i] = dlg.bSwitch[i];
    s.ApplyToModel();
    drawContext.SetWindow(ptMax, ptMin);
    drawContext.nMargin = nRulerWidth + nCaptionHeight;
    drawContext.AttachToView(this);
    Refresh();
}

void CQuarnomeshView::OnColors()
{
    CColorsDlg dlg(this);
    if (RunModal(dlg) == wxID_OK)
        OnUpdate();
}

void CQuarnomeshView::OnFont()
{
    CMeshSettings& s = Settings();
    // The programs' own font dialog: the toolkit's has no colour here.
    CFontChooserDlg dlg(this, s.DrawingFont(), ColourFromRef(s.crText));
    if (RunModal(dlg) != wxID_OK)
        return;
    s.crText = RefFromColour(dlg.GetColour());
    s.SetDrawingFont(LogFontFromFont(dlg.GetChosenFont()));
    OnUpdate();
}

void CQuarnomeshView::OnRenumber()
{
    if (!pDoc)
        return;
    pDoc->Renumber(true);
    ClampCurrentMaterial();
    FillMaterialBox();
    Refresh();
}

void CQuarnomeshView::OnUnits()
{
    if (!pDoc)
        return;
    CProblema& p = pDoc->m_problem;
    CUnitSystemDlg dlg(this);
    dlg.nForce = p.nForceUnit;
    dlg.nSurface = p.nSurfaceUnit;
    dlg.nDisplacement = p.nDisplacementUnit;
    dlg.nReaction = p.nReactionUnit;
    if (RunModal(dlg) != wxID_OK)
        return;
    // Takes 0 to 2, else keeps the old unit: an old 1 with -1 from the dialog stays 1.
    auto keep = [](int value, int old) { return value >= 0 && value < 3 ? value : old; };
    p.nForceUnit = keep(dlg.nForce, p.nForceUnit);
    p.nSurfaceUnit = keep(dlg.nSurface, p.nSurfaceUnit);
    p.nDisplacementUnit = keep(dlg.nDisplacement, p.nDisplacementUnit);
    p.nReactionUnit = keep(dlg.nReaction, p.nReactionUnit);
    MarkModified();
}
