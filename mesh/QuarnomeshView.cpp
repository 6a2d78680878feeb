/*
 * Shows a mesh model in a window and follows the mouse over it. The picture has two layers:
 * DrawPicture first draws the scene (rulers, grid, elements, side loads, nodes, construction
 * geometry, axes) into a bitmap kept between paints, and OnPaintEvent copies that bitmap to the
 * window and draws the mouse feedback over it. Refresh records which part of the bitmap is out of
 * date, so a change to the view has to pass through it to be seen. The view holds plain pointers
 * to nodes the model owns; ForgetLostNodes drops those that are gone before drawing or mouse
 * handling uses them. Fitting must run before the tick step is computed, and the tick step before
 * the grid steps.
 */
#include "QuarnomeshView.h"

#include "AuxGeometry.h"
#include "ConstructionDrawing.h"
#include "CrispDrawing.h"
#include "ElementFactory.h"
#include "MeshCommands.h"
#include "MeshPictureIds.h"
#include "MeshSettings.h"
#include "Node.h"
#include "Pictures.h"
#include "Side.h"
#include "ViewDecorations.h"
#include "ViewGeometry.h"
#include "MeshPaint.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <cmath>

namespace {

// The settings of the running program, or defaults when none is registered
// (window tests that build a view alone).
CMeshSettings& Settings()
{
    // The fallback is one object shared by all callers. The registered settings are looked up
    // again at each call, so settings registered later take over from the defaults without the
    // view being rebuilt.
    static CMeshSettings defaults;
    CMeshSettings* s = GetMeshSettings();
    return s ? *s : defaults;
}

wxColour Colour(COLORREF c)
{
    return ColourFromRef(c);
}

} // namespace

CQuarnomeshView::CQuarnomeshView(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS)
{
    // With this style the system erases nothing before a paint, so the paint handler has to cover
    // the whole client area; it does so by copying a bitmap of exactly that size.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    nCaptionHeight = CaptionHeight();
    nRulerWidth = nCaptionHeight;
    fontRuler = FontFromLogFont([] {
        CLogFont lf;
        lf.lfHeight = 14;
        lf.lfWidth = 6;
        lf.lfFaceName = "Arial";
        return lf;
    }());
    OnUpdate();
    pNewElement = CreateElement(ELEM_TRI3);
    RecreateElementTemplate();

    Bind(wxEVT_PAINT, &CQuarnomeshView::OnPaintEvent, this);
    Bind(wxEVT_ERASE_BACKGROUND, &CQuarnomeshView::OnEraseBackground, this);
    Bind(wxEVT_LEFT_DOWN, &CQuarnomeshView::OnMouseEvent, this);
    Bind(wxEVT_LEFT_UP, &CQuarnomeshView::OnMouseEvent, this);
    Bind(wxEVT_RIGHT_DOWN, &CQuarnomeshView::OnMouseEvent, this);
    Bind(wxEVT_MOTION, &CQuarnomeshView::OnMouseEvent, this);
    Bind(wxEVT_SET_CURSOR, &CQuarnomeshView::OnSetCursorEvent, this);
}

CQuarnomeshView::~CQuarnomeshView() = default;

// The old pointers go first, because they belong to the model being left. A null model is
// accepted: the view then draws its rulers, grid and axes without a mesh.
void CQuarnomeshView::SetDocument(CMeshModel* model)
{
    DropModelPointers();
    pDoc = model;
    if (pDoc) {
        Settings().ApplyToModel();
        pDoc->SetDrawSettings(&Settings().drawSettings);
    }
}

// ---- Display -------------------------------------------------------------------

void CQuarnomeshView::DropModelPointers()
{
    pMovingNode = nullptr;
    pDragPoint.reset();
    // The element under construction forgets its picks without touching the
    // nodes: they may already be gone with their document.
    if (pNewElement)
        pNewElement->Reset();
    pInvalidRgn.reset();
}

void CQuarnomeshView::ForgetLostNodes()
{
    // NodeInModel only compares addresses, so the test may be made on a pointer whose node has
    // already been deleted. The drag point goes together with the node, as it means nothing alone.
    if (pMovingNode && !NodeInModel(pMovingNode)) {
        pMovingNode = nullptr;
        pDragPoint.reset();
    }
    if (!pNewElement)
        return;
    // Node positions in an element count from 1. One lost node resets all the picks, since the
    // element under construction cannot go on with a gap among its corners.
    for (int i = 1; i <= pNewElement->GetNodeCount(); ++i) {
        CNode* node = pNewElement->GetNode(i);
        if (node && !NodeInModel(node)) {
            pNewElement->Reset();
            return;
        }
    }
}

int CQuarnomeshView::CaptionHeight() const
{
    // Only a top-level window has a caption: asked of a child window once it
    // is shown, the toolkit reads the child as a top-level one, and after
    // that nothing painted in the view reaches the screen any more.
    wxWindow* top = wxGetTopLevelParent(const_cast<CQuarnomeshView*>(this));
    const int height = top ? wxSystemSettings::GetMetric(wxSYS_CAPTION_Y, top) : -1;
    // Without a top-level window height is -1, and the toolkit also answers -1 for a metric it
    // does not know; both end as 18 pixels, so the rulers always get a usable width.
    return std::max(18, height);
}

void CQuarnomeshView::ApplyMargin()
{
    // With a caption height of 24 the margin is 48 while the rulers show and 24 while they are
    // hidden, because OnToggleRulers sets the ruler width to 0.
    drawContext.nMargin = nRulerWidth + nCaptionHeight;
}

// The order matters: FitToNodes sets ptMax and ptMin, from which both the fitted window and the
// tick step are worked out, and the grid steps come from the tick step.
void CQuarnomeshView::OnInitialUpdate()
{
    DropModelPointers();
    FitToNodes();
    SetFittedWindow();
    ApplyMargin();
    drawContext.AttachToView(this);
    ComputeTickStep();
    ComputeGridSteps();
    drawContext.SetPenColor(29);
    drawContext.SetBrushColor(24);
    Refresh();
}

// Rebuilds the brushes and pens from the settings. They are kept as members, so a changed colour
// shows only after this has run; colours read straight from the settings while drawing, such as
// the text colour, need only a repaint.
void CQuarnomeshView::OnUpdate()
{
    const CMeshSettings& s = Settings();
    brBackground = wxBrush(Colour(s.crBackground));
    brElement = wxBrush(Colour(s.crElementBrush));
    brNode = wxBrush(Colour(s.crNodeBrush));
    penElement = wxPen(Colour(s.crElementPen), 1);
    penNode = wxPen(Colour(s.crNodePen), 1);
    penSideLoad = wxPen(Colour(s.crDistrLoad), 2);
    penGrid = wxPen(Colour(s.crGrid), 1);
    penAxes = wxPen(Colour(s.crAxes), 1);
    Settings().ApplyToModel();
    if (pDoc)
        pDoc->SetDrawSettings(&Settings().drawSettings);
    Refresh();
}

void CQuarnomeshView::FitToNodes()
{
    std::vector<CPoint3D> points;
    if (pDoc) {
        for (const auto& n : pDoc->m_nodes)
            points.emplace_back(n->dX, n->dY, 0.0);
    }
    // The maximum corner comes before the minimum one, here and in DrawingSize and SetWindow.
    // Without a document the list of points is empty.
    FitBoxToPoints(points, ptMax, ptMin);
    if (pDoc)
        pDoc->SetDrawingSize(DrawingSize(ptMax, ptMin));
}

void CQuarnomeshView::SetFittedWindow()
{
    // Side-load diagrams stand outside the nodes by up to 1.1 tenths of the
    // drawing size (their arrows and clip regions): the window takes them in.
    double reach = 0;
    if (pDoc && !pDoc->m_sides.empty())
        reach = 0.11 * DrawingSize(ptMax, ptMin);
    // For a drawing size of 10 the reach is 1.1 world units on each of the four sides. ptMax and
    // ptMin stay as they were, so the tick step does not depend on whether there are side loads.
    drawContext.SetWindow(CPoint3D(ptMax.x + reach, ptMax.y + reach, 0),
                          CPoint3D(ptMin.x - reach, ptMin.y - reach, 0));
}

void CQuarnomeshView::ComputeTickStep()
{
    dTickStep = TickStepForSize(DrawingSize(ptMax, ptMin));
}

void CQuarnomeshView::ComputeGridSteps()
{
    dGridX = dGridY = GridStepForTick(dTickStep);
}

// The lower limits are inside and the upper ones outside. In a client area of 800 by 600 with
// rulers 24 wide, x runs from 24 to 775 and y from 24 to 575.
bool CQuarnomeshView::IsInDrawingArea(const wxPoint& p) const
{
    const wxSize c = GetClientSize();
    const int w = bRulers ? nRulerWidth : 0;
    return p.x >= w && p.y >= w && p.x < c.x - w && p.y < c.y - w;
}

// Overrides the toolkit's Refresh to note what must be drawn again in the kept bitmap. Several
// calls before one paint add up to the rectangle around them all; a null rect means the whole
// client area. Paints the system asks for by itself do not come through here and so leave the
// bitmap valid.
void CQuarnomeshView::Refresh(bool eraseBackground, const wxRect* rect)
{
    const wxRect all(GetClientSize());
    const wxRect changed = rect ? *rect : all;
    rcStaleScene = rcStaleScene.IsEmpty() ? changed : rcStaleScene.Union(changed);
    wxWindow::Refresh(eraseBackground, rect);
}

void CQuarnomeshView::RenderScene(const wxRect& box)
{
    auto render = [this](wxMemoryDC& dc, const wxRect& part) {
        dc.SetBackground(brBackground);
        dc.Clear();
        // What lies outside the part is not drawn, and whatever the drawing
        // does with its clipping, the bitmap's edges hold it.
        dc.SetClippingRegion(part);
        DrawPicture(dc, false, false);
    };
    // When all of the bitmap is stale it is drawn in place; a smaller part goes through a bitmap
    // of its own.
    if (box == wxRect(sceneCache.GetSize())) {
        wxMemoryDC dc(sceneCache);
        render(dc, box);
        return;
    }
    wxBitmap part(box.GetSize(), sceneCache.GetDepth());
    {
        // The inner block ends this DC before the part is drawn below, as a bitmap still selected
        // into a memory DC must not be drawn into another one.
        wxMemoryDC dc(part);
        // The shifted origin lets the drawing keep using client coordinates: for a box at (100,
        // 50) the client point (110, 60) lands on pixel (10, 10) of the part.
        dc.SetDeviceOrigin(-box.x, -box.y);
        render(dc, box);
    }
    wxMemoryDC dc(sceneCache);
    dc.DrawBitmap(part, box.GetPosition());
}

void CQuarnomeshView::OnPaintEvent(wxPaintEvent&)
{
    // Created even when the handler returns at once: the toolkit needs a paint DC made in each
    // paint event, or the system may go on sending them.
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    // The picture is drawn again only where the view changed it, or all of
    // it at a new size: a window uncovered, moved or laid out again shows
    // the kept one.
    if (!sceneCache.IsOk() || sceneCache.GetSize() != size) {
        sceneCache = wxBitmap(size, 24);
        rcStaleScene = wxRect(size);
    }
    const wxRect stale = rcStaleScene.Intersect(wxRect(size));
    // Emptied before the scene is drawn, so that a Refresh arriving during the drawing is kept for
    // the next paint and not wiped out afterwards.
    rcStaleScene = wxRect();
    if (!stale.IsEmpty()) {
        RenderScene(stale);
        // Counts only the paints that had to draw some of the scene; one served wholly from the
        // kept bitmap leaves it unchanged.
        ++nSceneRenders;
    }
    dc.DrawBitmap(sceneCache, 0, 0);
    DrawPicture(dc, false, true);
}

void CQuarnomeshView::OnEraseBackground(wxEraseEvent&)
{
    // The paint handler fills the background itself.
}

// Draws straight to the given DC without the kept bitmap. A printed page gets no mouse feedback.
void CQuarnomeshView::OnDraw(wxDC& dc, bool printing)
{
    DrawPicture(dc, printing, false);
    if (!printing)
        DrawPicture(dc, false, true);
}

// One call draws either the scene or, with feedbackOnly, just the mouse feedback. Both passes set
// the same clipping and target DC, so the feedback falls on the same pixels as the scene beneath
// it and also stays out of the ruler bands.
void CQuarnomeshView::DrawPicture(wxDC& dc, bool printing, bool feedbackOnly)
{
    CMeshSettings& s = Settings();
    const wxSize client = GetClientSize();
    dc.SetFont(s.DrawingFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    drawContext.SetTargetDC(&dc);
    ForgetLostNodes();

    // While the rulers show, the scene stays inside their bands.
    if (!printing && bRulers) {
        if (!feedbackOnly)
            DrawRulers(dc, drawContext, client, {nRulerWidth, dTickStep, bRulerLabels != 0}, fontRuler);
        // Setting a clipping region intersects it with the one already there, so the old one is
        // removed first. The rulers are drawn before this, since the new region shuts out their
        // bands.
        dc.DestroyClippingRegion();
        // A view narrower than its two bands has no drawing area left.
        dc.SetClippingRegion(nRulerWidth, nRulerWidth, std::max(0, client.x - 2 * nRulerWidth),
                             std::max(0, client.y - 2 * nRulerWidth));
    }
    if (bGrid && !feedbackOnly)
        DrawGrid(dc, drawContext, client, bRulers ? nRulerWidth : 0, dGridX, dGridY, penGrid, nCrossX);

    if (pDoc && !feedbackOnly) {
        // The font is selected again because DrawRulers was given a font of its own, and the
        // labels must be measured in the font they are drawn with.
        dc.SetFont(s.DrawingFont());
        dc.SetPen(penElement);
        dc.SetBrush(brElement);
        dc.SetTextForeground(Colour(s.crText));
        labels.Measure(dc);
        // Only what meets the painted part of the drawing area is drawn.
        CDeviceRect painted;
        painted.right = client.x;
        painted.bottom = client.y;
        wxCoord cx = 0, cy = 0, cw = 0, ch = 0;
        dc.GetClippingBox(&cx, &cy, &cw, &ch);
        // An empty clipping box leaves the whole client area as the painted part; otherwise the
        // two are intersected.
        if (cw > 0 && ch > 0) {
            painted.left = std::max(painted.left, int(cx));
            painted.top = std::max(painted.top, int(cy));
            painted.right = std::min(painted.right, int(cx + cw));
            painted.bottom = std::min(painted.bottom, int(cy + ch));
        }
        CPaintLegibility legibility;
        legibility.pPainted = &painted;
        legibility.pLabels = &labels;
        std::unordered_map<int, CNode*> byNumber;  // made once, when an element needs it
        for (const auto& e : pDoc->m_elements) {
            // Nodes are looked up by number only for elements that ask for it. This happens before
            // the element is drawn, and before NodeGaps reads the nodes of all elements further
            // down.
            if (e->NeedsResolve()) {
                if (byNumber.empty())
                    byNumber = CElemTri3::NodesByNumber(pDoc->m_nodes);
                e->ResolveNodes(byNumber, pDoc->m_materials);
            }
            // Pen and brush are set for each element, since the Draw before it had the DC and may
            // have left others selected.
            dc.SetPen(penElement);
            dc.SetBrush(brElement);
            e->Draw(&dc, drawContext, *pDoc, &legibility);
        }
        for (const auto& side : pDoc->m_sides) {
            // Sides are resolved against the elements, so this loop comes after the one that has
            // resolved those. It also puts the load diagrams on top of the elements.
            if (side->bUnresolved)
                side->Resolve(pDoc->m_nodes, pDoc->m_elements);
            dc.SetPen(penSideLoad);
            side->Draw(&dc, drawContext, *pDoc);
        }
        const std::unordered_map<const CNode*, double> gaps = NodeGaps(*pDoc);
        // World units per pixel, turned round below to scale the gaps. If 1000 pixels span 50
        // units, unit is 0.05 and there are 20 pixels to a unit. A unit of zero gives a scale of 0
        // and avoids the division.
        const double unit = drawContext.PixelsToWorld(1000) / 1000.0;
        const double pixelsPerUnit = unit > 0.0 ? 1.0 / unit : 0.0;
        const wxColour text = Colour(s.crText);
        for (const auto& n : pDoc->m_nodes) {
            // Load arrows, supports and the number reach about 50 pixels
            // from the node.
            const wxPoint p = drawContext.WorldToDevice(CPoint3D(n->dX, n->dY, 0.0));
            // The 60 pixels leave some room beyond that reach. With the painted part starting at x
            // = 200, a node at 140 is still drawn and one at 139 is skipped.
            if (p.x < painted.left - 60 || p.x >= painted.right + 60 || p.y < painted.top - 60 ||
                p.y >= painted.bottom + 60)
                continue;
            const auto found = gaps.find(n.get());
            // A node that no element uses has no entry in gaps; the huge value lets both its
            // circle and its number be drawn at any zoom.
            const double gap = found == gaps.end() ? 1e9 : found->second * pixelsPerUnit;
            // A circle is 6 pixels across; a number is read when it fits
            // between its node and the nearest one.
            const wxSize label = labels.Extent(n->nNumber);
            legibility.bNodeCircle = gap >= 8.0;
            // At 20 pixels to a unit, a gap of 0.5 is 10 pixels: enough for the circle, but a
            // label 14 wide and 10 high needs 16, so the number is left out.
            legibility.bNodeNumber = gap >= std::max(label.x, label.y) + 2;
            dc.SetPen(penNode);
            dc.SetBrush(brNode);
            dc.SetTextForeground(text);
            n->Draw(&dc, drawContext, *pDoc, &legibility);
        }
        for (const auto& aux : pDoc->m_auxGeometry)
            DrawConstruction(*aux, dc, this, drawContext, penGrid);
    }
    if (bAxes && !feedbackOnly)
        DrawAxes(dc, drawContext, penAxes);

    // Feedback of the mouse: kept as state and drawn over the picture.
    if (feedbackOnly) {
        // Only a partly picked element has a rubber band: with three corners, after the first or
        // second pick. The pointer is asked for its position here, because OnMouseMove stores none
        // for this mode.
        if (nMode == MODE_ELEMENT && pNewElement && pNewElement->GetPickedCount() > 0 &&
            pNewElement->GetPickedCount() < pNewElement->GetNodeCount()) {
            const wxPoint c = ScreenToClient(wxGetMousePosition());
            pNewElement->DrawRubberBand(dc, drawContext, c.x, c.y, 0);
        }
        // A ptTrack of (-1, -1) means there is no position to follow. OnMouseMove fills it in;
        // here it is copied before being cleared, and DrawTracking gets the copy.
        if (pNewAux && (nMode == MODE_AUX_CIRCLE || nMode == MODE_AUX_LINE) &&
            pNewAux->GetPointCount() > 0 && pNewAux->ptTrack != wxPoint(-1, -1)) {
            const wxPoint t = pNewAux->ptTrack;
            pNewAux->ptTrack = wxPoint(-1, -1);
            pNewAux->DrawTracking(dc, t.x, t.y, drawContext);
        }
        if (nMode == MODE_NODE && pMovingNode && pDragPoint && pDoc)
            pMovingNode->DrawRubberBand(dc, drawContext, *pDoc, pDragPoint->x, pDragPoint->y);
        // A zoom rectangle with all four edges at zero means no box is being dragged; OnMouseMove
        // and OnLButtonUp use the same test.
        if (nMode == MODE_ZOOM && (rcZoom.left || rcZoom.top || rcZoom.right || rcZoom.bottom))
            DrawZoomBox(dc);
    }

    // On the page the rulers come last, inside the clipping of the page's
    // printout (the view's rectangle): their runs of ticks start at the
    // origin wherever it lies, beyond the view when a zoom or a resize left
    // it outside.
    if (bRulers && printing)
        DrawRulers(dc, drawContext, client, {nRulerWidth, dTickStep, bRulerLabels != 0, true}, fontRuler);
    else if (bRulers)
        dc.DestroyClippingRegion();
    // The DC lives no longer than the caller's paint or print, so the context must not keep
    // pointing to it.
    drawContext.SetTargetDC(nullptr);
}

// Compares only nodes that share an element, which avoids testing every node against every other.
// For a triangle with corners (0, 0), (3, 0) and (0, 4) the gaps are 3, 3 and 4. Two nodes at the
// same place get 0, which hides their circles and numbers.
std::unordered_map<const CNode*, double> CQuarnomeshView::NodeGaps(const CMeshModel& model)
{
    // World distance from each node to the nearest other node of the
    // elements that use it; nodes of no element are left out.
    std::unordered_map<const CNode*, double> gaps;
    gaps.reserve(model.m_nodes.size());
    for (const auto& e : model.m_elements) {
        const int count = e->GetNodeCount();
        for (int a = 1; a <= count; ++a) {
            const CNode* na = e->GetNode(a);
            if (!na)
                continue;
            for (int b = a + 1; b <= count; ++b) {
                const CNode* nb = e->GetNode(b);
                if (!nb || nb == na)
                    continue;
                const double d = std::hypot(na->dX - nb->dX, na->dY - nb->dY);
                for (const CNode* n : {na, nb}) {
                    // emplace leaves an existing entry alone, so a node met before keeps its
                    // distance unless the new one is smaller.
                    auto [it, added] = gaps.emplace(n, d);
                    if (!added && d < it->second)
                        it->second = d;
                }
            }
        }
    }
    return gaps;
}

void CQuarnomeshView::DrawZoomBox(wxDC& dc)
{
    CCrispDrawing crisp(dc);
    dc.SetPen(wxPen(Colour(Settings().crGrid), 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The box is drawn as four lines from corner to corner, so it also comes out right when
    // dragged up or to the left, where right is less than left or bottom less than top.
    const wxPoint lt(rcZoom.left, rcZoom.top), rt(rcZoom.right, rcZoom.top),
        rb(rcZoom.right, rcZoom.bottom), lb(rcZoom.left, rcZoom.bottom);
    dc.DrawLine(lt, rt);
    dc.DrawLine(rt, rb);
    dc.DrawLine(rb, lb);
    dc.DrawLine(lb, lt);
}

void CQuarnomeshView::OnRedraw()
{
    FitToNodes();
    SetFittedWindow();
    ApplyMargin();
    drawContext.AttachToView(this);
    Refresh();
}

void CQuarnomeshView::OnRestoreZoom()
{
    ModeCleanup();
    ApplyMargin();
    wxSize c = GetClientSize();
    // Each side counts as at least 150 pixels, so a very small window does not give a degenerate
    // scale: 800 by 100 is taken as 800 by 150.
    if (c.y < 150)
        c.y = 150;
    if (c.x < 150)
        c.x = 150;
    drawContext.ResetZoom(0, 0, c.x, c.y);
    Refresh();
}

void CQuarnomeshView::OnZoom()
{
    SetModeCommand(MODE_ZOOM);
}

void CQuarnomeshView::OnToggleRulers()
{
    bRulers = !bRulers;
    // Hidden rulers have width 0. The margin is not touched here; it follows the new width the
    // next time ApplyMargin runs, on a redraw or when the zoom is restored.
    nRulerWidth = bRulers ? CaptionHeight() : 0;
    Refresh();
}

void CQuarnomeshView::OnToggleGrid()
{
    bGrid = !bGrid;
    Refresh();
}

void CQuarnomeshView::OnToggleAxes()
{
    bAxes = !bAxes;
    Refresh();
}

// ---- Pending repaint region -----------------------------------------------------

void CQuarnomeshView::AddInvalidRegion(const CDeviceRegion& region)
{
    if (!pInvalidRgn)
        pInvalidRgn = std::make_unique<CDeviceRegion>();
    pInvalidRgn->Union(region);
}

// Repaints the rectangle around everything gathered since the last flush, so two small regions in
// opposite corners repaint all that lies between them. Returns false when nothing was pending.
bool CQuarnomeshView::FlushInvalidRegion()
{
    if (!pInvalidRgn)
        return false;
    const CDeviceRect box = pInvalidRgn->GetBox();
    pInvalidRgn.reset();
    RefreshRect(box);
    return true;
}

// Forgets the gathered region without repainting it; the result tells whether there was one.
bool CQuarnomeshView::DropInvalidRegion()
{
    const bool had = pInvalidRgn != nullptr;
    pInvalidRgn.reset();
    return had;
}

void CQuarnomeshView::RefreshRect(const CDeviceRect& rc)
{
    // Empty or reversed rectangles are ignored. The toolkit's RefreshRect calls the virtual
    // Refresh, so the rectangle is also recorded as stale in the kept bitmap.
    if (rc.Width() > 0 && rc.Height() > 0)
        wxWindow::RefreshRect(wxRect(rc.left, rc.top, rc.Width(), rc.Height()));
}

// ---- Mouse dispatch ---------------------------------------------------------------

void CQuarnomeshView::OnMouseEvent(wxMouseEvent& event)
{
    const wxPoint p = event.GetPosition();
    // Runs before any handler, since the model may have lost nodes since the last event and the
    // handlers work with the held ones.
    ForgetLostNodes();
    if (event.LeftDown()) {
        // Takes the keyboard focus, so that keys pressed after a click go to the view.
        SetFocus();
        OnLButtonDown(p);
    } else if (event.LeftUp()) {
        OnLButtonUp(p);
    } else if (event.RightDown()) {
        OnRButtonDown(p);
    } else if (event.Moving() || event.Dragging()) {
        // The toolkit calls a motion Moving with no button down and Dragging with one down; both
        // are handled alike.
        OnMouseMove(p);
    }
    // Lets the toolkit go on with its own handling of the event.
    event.Skip();
}

void CQuarnomeshView::OnSetCursorEvent(wxSetCursorEvent& event)
{
    int id = 0;
    switch (nMode) {
    case MODE_ZOOM: id = MPIC_CURSOR_ZOOM; break;
    case MODE_ERASE: id = MPIC_CURSOR_ERASE; break;
    case MODE_NODE:
    case MODE_ELEMENT: id = MPIC_CURSOR_NODE; break;
    case MODE_FIX_X:
    case MODE_FIX_XY:
    case MODE_FIX_Y: id = MPIC_CURSOR_SUPPORT; break;
    case MODE_AUX_CIRCLE:
    case MODE_AUX_LINE:
    case MODE_AUX_HORZ:
    case MODE_AUX_VERT: id = MPIC_CURSOR_CROSS; break;
    default: break;
    }
    // Modes without a picture of their own leave id at 0 and get the window's usual cursor.
    if (id)
        event.SetCursor(LoadAppCursor(id));
    else
        event.Skip();
}

void CQuarnomeshView::WriteStatusCoordinates(const wxPoint& p)
{
    auto* frame = dynamic_cast<wxFrame*>(wxGetTopLevelParent(this));
    wxStatusBar* bar = frame ? frame->GetStatusBar() : nullptr;
    // The coordinates go into the second and third fields, so a bar with fewer than three, or a
    // parent that is not a frame, shows none.
    if (!bar || bar->GetFieldsCount() < 3)
        return;
    const CPoint3D w = drawContext.DeviceToWorld(p);
    CNumString x("x: "), y("y: ");
    x.Format("%.2f", w.x);
    y.Format("%.2f", w.y);
    bar->SetStatusText(wxString::FromUTF8(x.GetText()), 1);
    bar->SetStatusText(wxString::FromUTF8(y.GetText()), 2);
}

void CQuarnomeshView::OnLButtonUp(const wxPoint& p)
{
    // The toolkit does not allow releasing a mouse that was not captured, and a button can come up
    // here without its press having captured it.
    if (HasCapture())
        ReleaseMouse();
    if (nMode == MODE_ZOOM && (rcZoom.left || rcZoom.top || rcZoom.right || rcZoom.bottom)) {
        rcZoom.right = p.x;
        rcZoom.bottom = p.y;
        // Letting go over a ruler or outside the view cancels the zoom: the scale stays, and the
        // repaint only removes the box.
        if (IsInDrawingArea(p))
            drawContext.ZoomToRect(rcZoom.left, rcZoom.top, rcZoom.right, rcZoom.bottom);
        Refresh();
    }
    // Cleared in every mode. Refresh only asks for a later paint, so by the time it comes the box
    // is already gone.
    rcZoom = CDeviceRect();
}

void CQuarnomeshView::OnMouseMove(const wxPoint& p)
{
    ForgetLostNodes();
    WriteStatusCoordinates(p);
    if (rcZoom.left || rcZoom.top || rcZoom.right || rcZoom.bottom) {
        rcZoom.right = p.x;
        rcZoom.bottom = p.y;
        Refresh();
    }
    switch (nMode) {
    case MODE_ELEMENT:
        if (pNewElement && pNewElement->GetPickedCount() > 0)
            Refresh();
        break;
    case MODE_AUX_CIRCLE:
    case MODE_AUX_LINE:
        if (pNewAux && pNewAux->GetPointCount() > 0) {
            pNewAux->ptTrack = p;
            Refresh();
        }
        break;
    case MODE_NODE:
        // NodeInModel answers true for null, hence the separate test before it. Only the drag
        // point changes here; the node itself keeps its place while the rubber band follows the
        // pointer.
        if (pMovingNode && NodeInModel(pMovingNode)) {
            pDragPoint = std::make_unique<wxPoint>(p);
            Refresh();
        }
        break;
    default:
        break;
    }
}

CElementBib* CQuarnomeshView::CurrentMaterial() const
{
    return pDoc ? pDoc->GetMaterial(pDoc->nCurrentMaterial) : nullptr;
}

// The flag is set through the model's interface; when the model is a CQuarnomeshDoc, the call
// reaches that class's own SetModifiedFlag.
void CQuarnomeshView::MarkModified()
{
    if (pDoc)
        pDoc->SetModifiedFlag(true);
}

bool CQuarnomeshView::NodeInModel(const CNode* node) const
{
    // Null counts as present, so an empty pick is not taken for a lost node. Without a document no
    // node can be present, and any pointer still held is reported as lost.
    if (!node)
        return true;
    if (!pDoc)
        return false;
    return std::any_of(pDoc->m_nodes.begin(), pDoc->m_nodes.end(),
                       [node](const std::unique_ptr<CNode>& n) { return n.get() == node; });
}
