// The editing modes of the view and its click operations.
#include "QuarnomeshView.h"

#include "Circle.h"
#include "ElementFactory.h"
#include "Line.h"
#include "LineHorz.h"
#include "LineVert.h"
#include "MeshCommands.h"
#include "MeshDialogs.h"
#include "MeshProgramStrings.h"
#include "MeshSettings.h"
#include "MeshText.h"
#include "ModalRun.h"
#include "Node.h"
#include "Side.h"
#include "UnitDialogs.h"
#include "UserPrompt.h"

#include <wx/region.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Falls back to a static object while there are no program settings, so callers get a valid
// reference without a null test.
CMeshSettings& Settings()
{
    static CMeshSettings defaults;
    CMeshSettings* s = GetMeshSettings();
    return s ? *s : defaults;
}

std::unique_ptr<CAuxGeometry> MakeAux(int mode)
{
    switch (mode) {
    case MODE_AUX_CIRCLE: return std::make_unique<CCircle>();
    case MODE_AUX_LINE: return std::make_unique<CLine>();
    case MODE_AUX_HORZ: return std::make_unique<CLineHorz>();
    case MODE_AUX_VERT: return std::make_unique<CLineVert>();
    default: return nullptr;
    }
}

// 0 means that the mode builds no construction object; callers use it as that test, so the AUX_
// constants must not be 0.
int AuxTypeOfMode(int mode)
{
    switch (mode) {
    case MODE_AUX_CIRCLE: return AUX_CIRCLE;
    case MODE_AUX_LINE: return AUX_LINE;
    case MODE_AUX_HORZ: return AUX_LINE_HORZ;
    case MODE_AUX_VERT: return AUX_LINE_VERT;
    default: return 0;
    }
}

// Copies into the concrete class named by GetType, since copying through the base would lose it.
// Each type MakeAux can build needs a case here: otherwise AddAuxPoint would store a null pointer
// that snapping and erasing then read through.
std::unique_ptr<CAuxGeometry> CopyAux(const CAuxGeometry& a)
{
    switch (a.GetType()) {
    case AUX_CIRCLE: return std::make_unique<CCircle>(a);
    case AUX_LINE: return std::make_unique<CLine>(a);
    case AUX_LINE_HORZ: return std::make_unique<CLineHorz>(a);
    case AUX_LINE_VERT: return std::make_unique<CLineVert>(a);
    default: return nullptr;
    }
}

} // namespace

// ---- Modes ---------------------------------------------------------------------

void CQuarnomeshView::SetModeCommand(int mode)
{
    // Comes before the mode changes, so that an element left half picked does not carry over into
    // the next mode.
    ModeCleanup();
    int* drawSwitch = nullptr;
    CMeshSettings& s = Settings();
    if (mode == MODE_SIDE_LOAD)
        drawSwitch = &s.bDrawSideLoads;
    else if (mode == MODE_POINT_LOAD)
        drawSwitch = &s.bDrawPointLoads;
    else if (mode == MODE_FIX_X || mode == MODE_FIX_XY || mode == MODE_FIX_Y)
        drawSwitch = &s.bDrawBoundary;
    if (drawSwitch && !*drawSwitch) {
        *drawSwitch = AppMessageBox(MeshText(MSTR_SWITCH_DRAWING), MB_YESNO | MB_ICONWARNING) == IDYES;
        s.ApplyToModel();
        Refresh();
    }
    // Giving the command of the active mode again switches it off.
    nMode = nMode == mode ? MODE_NONE : mode;
}

void CQuarnomeshView::ModeCleanup()
{
    // Picks whose nodes have gone are dropped first, because the calls below work with the nodes
    // that the element holds.
    ForgetLostNodes();
    if (pNewElement && !pNewElement->IsEmpty()) {
        // Must come before Reset, which forgets the picks and with them which nodes to look at.
        if (pDoc)
            pNewElement->DeleteUnusedNodes(pDoc->m_elements, pDoc->m_nodes);
        Refresh();
    }
    if (pNewElement)
        pNewElement->Reset();
    DropInvalidRegion();
}

void CQuarnomeshView::RecreateElementTemplate()
{
    const int index = ElementTypeIndex(Settings().m_elementType);
    if (index < 0)
        return;
    // The order must match the indexes that ElementTypeIndex returns. An unknown type gives a
    // negative index and leaves the present element in place.
    static const int kTypes[NUM_ELEMENT_TYPES] = {ELEM_TRI3, ELEM_TRI6, ELEM_QU4, ELEM_QU8, ELEM_QU9};
    if (pNewElement && pNewElement->GetType() == kTypes[index])
        return;
    // Nodes already placed for the abandoned element stay in the document.
    pNewElement = CreateElement(kTypes[index]);
    Refresh();
}

// ---- Mouse -----------------------------------------------------------------------

void CQuarnomeshView::OnLButtonDown(const wxPoint& p)
{
    ForgetLostNodes();
    // Zooming is handled before the document and drawing area tests, so a box can be started
    // without a model or over the rulers. Start and corner coincide until the mouse moves.
    if (nMode == MODE_ZOOM) {
        rcZoom.left = rcZoom.right = p.x;
        rcZoom.top = rcZoom.bottom = p.y;
        // With the capture the release is reported even when it happens outside the window.
        if (!HasCapture() && IsShownOnScreen())
            CaptureMouse();
        return;
    }
    if (!pDoc || !IsInDrawingArea(p))
        return;
    switch (nMode) {
    case MODE_ELEMENT: {
        CNode* node = NodeAtPoint(p);
        CNode* created = nullptr;
        if (!node)
            node = created = CreateNodeAt(p);
        // Remembered for the length of this call, so that AddElementNode can take the new node
        // back when the user refuses an overlapping element. A node that was there before is not
        // marked and therefore stays.
        pCreatedNode = created;
        AddElementNode(node, p);
        pCreatedNode = nullptr;
        break;
    }
    case MODE_NODE: PickOrMoveNode(p); break;
    case MODE_ERASE: EraseAt(p); break;
    case MODE_FIX_X:
    case MODE_FIX_XY:
    case MODE_FIX_Y: SetSupport(p); break;
    case MODE_POINT_LOAD: EditPointLoad(p); break;
    case MODE_SIDE_LOAD: EditSideLoad(p); break;
    case MODE_AUX_CIRCLE:
    case MODE_AUX_LINE:
    case MODE_AUX_HORZ:
    // Construction points use the plain clicked position; they are not snapped.
    case MODE_AUX_VERT: AddAuxPoint(drawContext.DeviceToWorld(p), p); break;
    default: break;
    }
}

void CQuarnomeshView::OnRButtonDown(const wxPoint& p)
{
    ForgetLostNodes();
    if (!pDoc || !IsInDrawingArea(p))
        return;
    if (nMode == MODE_NODE) {
        EditNodeCoordinates(p);
        return;
    }
    if (nMode != MODE_ELEMENT && AuxTypeOfMode(nMode) == 0)
        return;
    const CPoint3D w = drawContext.DeviceToWorld(p);
    CCoordinateEditDlg dlg(this, static_cast<float>(w.x), static_cast<float>(w.y), ClientToScreen(p));
    // A horizontal line is fixed by its y and a vertical one by its x, so the other field is
    // locked.
    dlg.bXEditable = nMode != MODE_AUX_HORZ;
    dlg.bYEditable = nMode != MODE_AUX_VERT;
    if (RunModal(dlg) == wxID_OK)
        AddTypedPoint(CPoint3D(dlg.fX, dlg.fY, 0));
}

// Takes the typed position as it is, with neither snapping nor the test for lying inside an
// element. An existing node drawn at that pixel is picked instead of creating a second one beside
// it.
void CQuarnomeshView::AddTypedPoint(const CPoint3D& world)
{
    if (nMode == MODE_ELEMENT) {
        const wxPoint p = drawContext.WorldToDevice(world);
        CNode* node = NodeAtPoint(p);
        CNode* created = nullptr;
        if (!node)
            node = created = AddNodeAt(world);
        pCreatedNode = created;
        AddElementNode(node, p);
        pCreatedNode = nullptr;
    } else if (AuxTypeOfMode(nMode)) {
        AddAuxPoint(world, drawContext.WorldToDevice(world));
    }
}

// ---- Nodes and snapping ------------------------------------------------------------

CPoint3D CQuarnomeshView::SnapClickPoint(const wxPoint& p) const
{
    const CPoint3D hint = drawContext.DeviceToWorld(p);
    const CAuxGeometry* found[2] = {nullptr, nullptr};
    int count = 0;
    if (pDoc) {
        // HitTest takes a non-const context, while this method is const.
        CDrawContext& ctx = const_cast<CDrawContext&>(drawContext);
        for (const auto& aux : pDoc->m_auxGeometry) {
            if (aux->HitTest(ctx, p)) {
                found[count++] = aux.get();
                if (count == 2)
                    break;
            }
        }
    }
    if (count == 2)
        return found[0]->Intersect(*found[1], hint);
    if (count == 1)
        return found[0]->SnapPoint(hint);
    // Rounds to the nearest grid line; floor keeps this right below zero as well. With a step of
    // 3, 7.6 gives floor(3.03) = 3 and so 9, and -4.6 gives floor(-1.03) = -2 and so -6. A step of
    // 0 would divide by zero, hence the tests.
    if (bGrid && dGridX > 0 && dGridY > 0)
        return CPoint3D(std::floor(hint.x / dGridX + 0.5) * dGridX,
                        std::floor(hint.y / dGridY + 0.5) * dGridY, 0);
    return hint;
}

// Where the hit areas of nodes overlap, the first in the document's list wins.
CNode* CQuarnomeshView::NodeAtPoint(const wxPoint& p) const
{
    if (!pDoc)
        return nullptr;
    for (const auto& n : pDoc->m_nodes) {
        if (n->HitTest(p, drawContext))
            return n.get();
    }
    return nullptr;
}

bool CQuarnomeshView::IsOutsideElements(const wxPoint& p) const
{
    if (!pDoc)
        return true;
    for (const auto& e : pDoc->m_elements) {
        if (e->HitTest(drawContext, p))
            return false;
    }
    return true;
}

// Returns null when a node is already there, when the point lies in an element, or when AddNodeAt
// finds the snapped position taken. The first two tests look at the clicked pixel, before
// snapping.
CNode* CQuarnomeshView::CreateNodeAt(const wxPoint& p)
{
    if (NodeAtPoint(p))
        return nullptr;
    if (!IsOutsideElements(p)) {
        AppMessageBox(MeshText(MSTR_NODE_IN_ELEMENT), MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    return AddNodeAt(SnapClickPoint(p));
}

CNode* CQuarnomeshView::AddNodeAt(const CPoint3D& world)
{
    if (!pDoc)
        return nullptr;
    // Two nodes may not share a position: the request is refused with null, without a message.
    for (const auto& n : pDoc->m_nodes) {
        if (PointsCoincide(n->dX, n->dY, world.x, world.y))
            return nullptr;
    }
    auto node = std::make_unique<CNode>();
    node->dX = world.x;
    node->dY = world.y;
    node->nNumber = static_cast<int>(pDoc->m_nodes.size()) + 1;
    // Taken before the move, which empties the local pointer; the node itself keeps its address in
    // the list.
    CNode* raw = node.get();
    pDoc->m_nodes.push_back(std::move(node));
    MarkModified();
    // Without a DC the call serves for the rectangle it returns, the part of the window to
    // repaint.
    RefreshRect(raw->Draw(nullptr, drawContext, *pDoc));
    return raw;
}

// ---- Elements --------------------------------------------------------------------------

bool CQuarnomeshView::AddElementNode(CNode* node, const wxPoint& p)
{
    if (!pDoc || !pNewElement)
        return false;
    const bool taken = pNewElement->AddNode(node, pDoc->m_nodes) != 0;
    Refresh();
    if (!taken || !pNewElement->IsComplete())
        return false;
    // The check also numbers the element and sets its material, so it must run before the element
    // is added. The question appears when the check fails, and No is the default button.
    if (!CheckNewElement(*pNewElement) &&
        AppMessageBox(MeshText(MSTR_ELEMENT_OVERLAP), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        // Gives up the last pick and keeps the earlier ones, so the user can go on with another
        // node.
        pNewElement->RemoveLastNode(pDoc->m_elements, pDoc->m_nodes);
        // The node this click created goes again unless an element uses it.
        if (pCreatedNode && NodeInModel(pCreatedNode) && !pNewElement->HasNode(pCreatedNode) &&
            std::none_of(pDoc->m_elements.begin(), pDoc->m_elements.end(),
                         [this](const std::unique_ptr<CElemTri3>& e) { return e->HasNode(pCreatedNode); })) {
            CElemTri3::RemoveNode(pCreatedNode, pDoc->m_nodes);
            pCreatedNode = nullptr;
        }
        Refresh();
        return false;
    }
    pDoc->AddPickedElement(*pNewElement);
    MarkModified();
    Refresh();
    return true;
}

// Compares the pixel regions of the two elements, so the answer depends on the window and scale in
// use, not on exact world geometry.
bool CQuarnomeshView::ElementsOverlap(const CElemTri3& a, const CElemTri3& b) const
{
    CDeviceRegion ra, rb;
    a.GetRegion(drawContext, ra);
    b.GetRegion(drawContext, rb);
    wxRegion r = ra.ToWxRegion();
    if (r.IsEmpty())
        return false;
    r.Intersect(rb.ToWxRegion());
    return !r.IsEmpty();
}

bool CQuarnomeshView::CheckNewElement(CElemTri3& element)
{
    // Number and material are set before the tests, since the user may accept an overlapping
    // element and it is then added as it stands. With 7 elements the new one becomes number 8.
    element.SetNumber(static_cast<int>(pDoc->m_elements.size()) + 1);
    ClampCurrentMaterial();
    CElementBib* material = CurrentMaterial();
    element.SetMaterial(material);
    if (material)
        material->bUsed = 1;
    for (const auto& e : pDoc->m_elements) {
        if (e->SameAsTri3(element))
            return false;
        if (ElementsOverlap(*e, element))
            return false;
    }
    return true;
}

// ---- Node mode ---------------------------------------------------------------------------

void CQuarnomeshView::AddNodeAndElementsRegion(CNode* node)
{
    std::vector<CElemTri3*> elements;
    node->GetElements(elements, *pDoc);
    for (CElemTri3* e : elements) {
        CDeviceRegion r;
        AddInvalidRegion(e->GetRegionWithSides(drawContext, r));
        for (const auto& side : pDoc->m_sides) {
            if (side->pElement == e) {
                CDeviceRegion sr;
                if (side->GetRegion(sr, drawContext, *pDoc))
                    AddInvalidRegion(sr);
            }
        }
    }
    CDeviceRegion nr;
    if (node->GetRegion(drawContext, *pDoc, nr))
        AddInvalidRegion(nr);
}

// Works in two clicks. The first picks a node, and a miss leaves nothing picked; the second moves
// it, or offers a merge when it lands on another node. Answering No goes on to an ordinary move.
void CQuarnomeshView::PickOrMoveNode(const wxPoint& p)
{
    if (!pMovingNode) {
        pMovingNode = NodeAtPoint(p);
        return;
    }
    CNode* target = NodeAtPoint(p);
    if (target && target != pMovingNode) {
        char text[256];
        // The text from the string table is the format: it must hold two int conversions, first
        // the moving node's number, then the target's.
        std::snprintf(text, sizeof text, MeshText(MSTR_MERGE_NODES).c_str(), pMovingNode->nNumber,
                      target->nNumber);
        if (AppMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            MergeNodes(target, pMovingNode);
            return;
        }
    }
    MoveNode(SnapClickPoint(p));
}

void CQuarnomeshView::MergeNodes(CNode* kept, CNode* removed)
{
    // The new element must let go of the node before the document removes it, or it would keep a
    // dangling pointer.
    if (pNewElement && pNewElement->HasNode(removed))
        pNewElement->Reset();
    // Elements and loaded sides follow the merge to the kept node.
    pDoc->MergeNodes(removed, kept);
    pDragPoint.reset();
    pMovingNode = nullptr;
    MarkModified();
    Refresh();
}

bool CQuarnomeshView::MoveNode(const CPoint3D& world)
{
    CNode* node = pMovingNode;
    // The moving node is in this list too, so a click on its own position, like one on another
    // node's, ends the move with a bell and drops the pick.
    for (const auto& n : pDoc->m_nodes) {
        if (PointsCoincide(n->dX, n->dY, world.x, world.y)) {
            wxBell();
            pMovingNode = nullptr;
            pDragPoint.reset();
            Refresh();
            return false;
        }
    }
    AddNodeAndElementsRegion(node);
    const double oldX = node->dX, oldY = node->dY;
    // The new position is written before the test because the elements' regions are computed from
    // their nodes.
    node->dX = world.x;
    node->dY = world.y;
    std::vector<CElemTri3*> elements;
    node->GetElements(elements, *pDoc);
    bool refused = elements.empty();
    // Compares the elements around the node pair by pair, each pair once: for three of them 0-1,
    // 0-2 and 1-2. Elements that do not use the node are not looked at.
    for (size_t i = 0; i < elements.size() && !refused; ++i) {
        for (size_t j = i + 1; j < elements.size() && !refused; ++j)
            refused = ElementsOverlap(*elements[i], *elements[j]);
    }
    if (refused) {
        wxBell();
        // Back to the old position, but the node stays picked, so the next click can try another
        // place.
        node->dX = oldX;
        node->dY = oldY;
        return false;
    }
    pDragPoint.reset();
    MarkModified();
    // Sends off the area gathered at the old position; the next two calls do the same for the new
    // one.
    FlushInvalidRegion();
    AddNodeAndElementsRegion(node);
    FlushInvalidRegion();
    pMovingNode = nullptr;
    Refresh();
    return true;
}

void CQuarnomeshView::EditNodeCoordinates(const wxPoint& p)
{
    CNode* node = NodeAtPoint(p);
    if (!node)
        return;
    CNodeEditDlg dlg(this, node, ClientToScreen(p));
    if (RunModal(dlg) != wxID_OK)
        return;
    MarkModified();
    const double x = CMeshDialog::FirstTokenValue(dlg.strX), y = CMeshDialog::FirstTokenValue(dlg.strY);
    // The edited node is in the list as well, so confirming unchanged coordinates ends here, as
    // does a position held by another node.
    for (const auto& n : pDoc->m_nodes) {
        if (PointsCoincide(n->dX, n->dY, x, y))
            return;
    }
    node->dX = x;
    node->dY = y;
    Refresh();
}

// ---- Supports and loads -----------------------------------------------------------------

void CQuarnomeshView::SetSupport(const wxPoint& p)
{
    CNode* node = NodeAtPoint(p);
    if (!node)
        return;
    CDeviceRegion before;
    if (node->GetRegion(drawContext, *pDoc, before))
        AddInvalidRegion(before);
    // Both flags are written, so a support replaces the earlier one: MODE_FIX_X on a node fixed in
    // y leaves it fixed in x alone.
    node->bFixX = nMode == MODE_FIX_X || nMode == MODE_FIX_XY;
    node->bFixY = nMode == MODE_FIX_Y || nMode == MODE_FIX_XY;
    CDeviceRegion after;
    if (node->GetRegion(drawContext, *pDoc, after))
        AddInvalidRegion(after);
    MarkModified();
    FlushInvalidRegion();
}

void CQuarnomeshView::EditPointLoad(const wxPoint& p)
{
    CNode* node = NodeAtPoint(p);
    if (!node)
        return;
    CPointForceDlg dlg(this, node, ClientToScreen(p));
    if (RunModal(dlg) != wxID_OK)
        return;
    // Gathered while the node still has its old load, so that the old arrow is cleared; the region
    // after the change covers the new one.
    CDeviceRegion before;
    if (node->GetRegion(drawContext, *pDoc, before))
        AddInvalidRegion(before);
    node->dFx = CMeshDialog::FirstTokenValue(dlg.strFx);
    node->dFy = CMeshDialog::FirstTokenValue(dlg.strFy);
    MarkModified();
    CDeviceRegion after;
    if (node->GetRegion(drawContext, *pDoc, after))
        AddInvalidRegion(after);
    FlushInvalidRegion();
}

void CQuarnomeshView::EditSideLoad(const wxPoint& p)
{
    CElemTri3* element = nullptr;
    int sideIndex = 0;
    for (const auto& e : pDoc->m_elements) {
        // Side numbers start at 1; 0 means that no side was hit. The first element with a hit
        // wins.
        sideIndex = e->HitTestSide(drawContext, p);
        if (sideIndex) {
            element = e.get();
            break;
        }
    }
    if (!element)
        return;
    // Serves first as the key for finding a load already on this side and, if there is none,
    // becomes the new one.
    auto side = std::make_unique<CSide>(element, sideIndex);
    for (const auto& existing : pDoc->m_sides) {
        if (!existing->IsSameSide(*side))
            continue;
        // The old diagram's area must be taken before the dialog, which edits this side in place.
        // Cancel discards it again.
        CDeviceRegion r;
        if (existing->GetRegion(r, drawContext, *pDoc))
            AddInvalidRegion(r);
        CSideForceDlg dlg(this, existing.get(), ClientToScreen(p));
        if (RunModal(dlg) != wxID_OK) {
            DropInvalidRegion();
            return;
        }
        pDoc->RecomputeMaxSideLoad();
        MarkModified();
        CDeviceRegion after;
        if (existing->GetRegion(after, drawContext, *pDoc))
            AddInvalidRegion(after);
        FlushInvalidRegion();
        // The arrows are drawn against the largest load: every side may change.
        Refresh();
        return;
    }
    // The side joins the model after OK; on Cancel it is destroyed with its pointer.
    CSideForceDlg dlg(this, side.get(), ClientToScreen(p));
    if (RunModal(dlg) == wxID_OK)
        AddSide(std::move(side));
}

void CQuarnomeshView::AddSide(std::unique_ptr<CSide> side)
{
    side->nNumber = static_cast<int>(pDoc->m_sides.size()) + 1;
    CSide* raw = side.get();
    pDoc->m_sides.push_back(std::move(side));
    // The largest load must be known before the region is computed, because the diagrams are
    // scaled against it.
    pDoc->RecomputeMaxSideLoad();
    CDeviceRegion r;
    if (raw->GetRegion(r, drawContext, *pDoc))
        AddInvalidRegion(r);
    FlushInvalidRegion();
    MarkModified();
    Refresh();
}

// ---- Erasing ------------------------------------------------------------------------------

void CQuarnomeshView::EraseAt(const wxPoint& p)
{
    CNode* node = NodeAtPoint(p);
    if (node) {
        if (node->bFixX || node->bFixY) {
            node->bFixX = node->bFixY = 0;
            MarkModified();
            Refresh();
            return;
        }
        if (node->dFx != 0 || node->dFy != 0) {
            node->dFx = node->dFy = 0;
            MarkModified();
            Refresh();
            return;
        }
        const bool used = std::any_of(pDoc->m_elements.begin(), pDoc->m_elements.end(),
                                      [node](const std::unique_ptr<CElemTri3>& e) { return e->HasNode(node); });
        if (!used) {
            MarkModified();
            // Pointers to the node are dropped before it is deleted.
            if (pMovingNode == node)
                DropModelPointers();
            if (pNewElement && pNewElement->HasNode(node))
                pNewElement->Reset();
            CElemTri3::RemoveNode(node, pDoc->m_nodes);
            Refresh();
        }
    }

    for (auto it = pDoc->m_sides.begin(); it != pDoc->m_sides.end(); ++it) {
        if (!(*it)->HitTest(p, drawContext))
            continue;
        // Read before the erase destroys the side. The loop below closes the gap: with sides 1 to
        // 5 and 3 erased, 4 becomes 3 and 5 becomes 4.
        const int number = (*it)->nNumber;
        MarkModified();
        pDoc->m_sides.erase(it);
        int next = number;
        for (auto& s : pDoc->m_sides) {
            if (s->nNumber > number)
                s->nNumber = next++;
        }
        pDoc->RecomputeMaxSideLoad();
        Refresh();
        break;
    }

    for (auto it = pDoc->m_elements.begin(); it != pDoc->m_elements.end(); ++it) {
        CElemTri3* e = it->get();
        if (!e->HitTest(drawContext, p))
            continue;
        MarkModified();
        const size_t before = pDoc->m_sides.size();
        // Loaded sides point to their element, so they must go before it does. The rest are
        // numbered again from 1 in list order.
        pDoc->m_sides.remove_if([e](const std::unique_ptr<CSide>& s) { return s->pElement == e; });
        if (pDoc->m_sides.size() != before) {
            int n = 1;
            for (auto& s : pDoc->m_sides)
                s->nNumber = n++;
            pDoc->RecomputeMaxSideLoad();
        }
        // The element leaves the list before its nodes are weighed, so that
        // its own use does not keep them.
        std::unique_ptr<CElemTri3> owned = std::move(*it);
        pDoc->m_elements.erase(it);
        std::vector<CNode*> nodes;
        for (int i = 1; i <= owned->GetNodeCount(); ++i)
            nodes.push_back(owned->GetNode(i));
        for (CNode* n : nodes) {
            const bool used = std::any_of(pDoc->m_elements.begin(), pDoc->m_elements.end(),
                                          [n](const std::unique_ptr<CElemTri3>& o) { return o->HasNode(n); });
            // Tested again for each node, because DropModelPointers in an earlier round may have
            // removed further nodes from the document.
            if (n && !used && NodeInModel(n)) {
                if (pMovingNode == n)
                    DropModelPointers();
                if (pNewElement && pNewElement->HasNode(n))
                    pNewElement->Reset();
                CElemTri3::RemoveNode(n, pDoc->m_nodes);
            }
        }
        Refresh();
        return;
    }

    // Reached when no element lies under the click; one click removes one construction object.
    for (auto it = pDoc->m_auxGeometry.begin(); it != pDoc->m_auxGeometry.end(); ++it) {
        if ((*it)->HitTest(drawContext, p)) {
            pDoc->m_auxGeometry.erase(it);
            Refresh();
            return;
        }
    }
}

// ---- Construction objects --------------------------------------------------------------------

void CQuarnomeshView::AddAuxPoint(const CPoint3D& world, const wxPoint& p)
{
    const int type = AuxTypeOfMode(nMode);
    if (!type)
        return;
    // An object begun in another construction mode is replaced; one of the same type goes on
    // collecting points.
    if (!pNewAux || pNewAux->GetType() != type)
        pNewAux = MakeAux(nMode);
    pNewAux->AddPoint(p, world);
    if (pNewAux->IsComplete()) {
        // The document gets a copy of its own, and dropping the original makes the next point
        // start a new object.
        pDoc->m_auxGeometry.push_back(CopyAux(*pNewAux));
        pNewAux.reset();
        Refresh();
    }
}
