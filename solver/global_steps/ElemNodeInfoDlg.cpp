/*
 * Shows one element twice in a small window, in global coordinates and as its reference shape, so
 * that node numbers can be matched. The constructors only collect node data from the problem;
 * Create makes the native window and Build then adds texts, buttons, drawing contexts and
 * handlers. Presses go through PickAt to ShowNodeNumbering; mouse moves go through OnMouseAt to
 * the coordinate texts and the cross-hair points, which OnPaint draws at the next repaint. Node
 * numbers run from 1, while the vectors that hold them start at 0.
 */
#include "ElemNodeInfoDlg.h"

#include "DetailDlg.h"
#include "DetailRules.h"
#include "ElementTypes.h"
#include "FemProblem.h"
#include "HelpViewer.h"
#include "ImageButton.h"
#include "Pictures.h"
#include "ReferencePicture.h"
#include "SolverPictureIds.h"
#include "SolverPictures.h"
#include "SolverStringIds.h"
#include "UserPrompt.h"

#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const int kTemplate = 165;

// The format must consume exactly two doubles. A result longer than 63 characters is cut off,
// which a %.2f of a huge coordinate could reach.
wxString Format(const char* format, double a, double b)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return wxString::FromUTF8(DropZeroSigns(text));
}

} // namespace

// ---- The window ----------------------------------------------------------------------------

CElemNodeInfoDlg::CElemNodeInfoDlg(CFemProblem* problem, int element, wxWindow*)
    : pProblem(problem), nElement(element)
{
    RegisterSolverPictures();
    // An element outside 1 .. nElements, or no problem, leaves nNodes at 0 and the node vectors
    // empty. The window still opens then, with pictures but no nodes, and a press in a picture
    // finds nothing.
    if (problem && element >= 1 && element <= problem->nElements) {
        nNodes = problem->nElemNodes;
        // A count of zero or less falls back to 2 degrees of freedom per node, so the equation
        // numbers stay distinct from node to node.
        nDofn = problem->nDofPerNode > 0 ? problem->nDofPerNode : 2;
        for (int k = 1; k <= nNodes; ++k) {
            const int g = problem->connectivity(element, k);
            globalNodes.push_back(g);
            globalCoords.emplace_back(problem->coordinates(g, 1), problem->coordinates(g, 2), 0.0);
        }
    }
    SetLocal({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Takes the first three nodes as corners, which holds for the 3-node triangle. In the 6-node
    // numbering they are two corners and the mid-side node between them, so that class shows plain
    // read-outs and does not use this map, nor do the quadrilaterals.
    if (globalCoords.size() >= 3)
        triangle = CTriangleMap(globalCoords[0], globalCoords[1], globalCoords[2]);
}

// Replaces the local coordinates and then fits their number to nNodes, cutting extra points or
// adding default ones. localCoords thus keeps the length of globalNodes, and LocalNodePoint(k) is
// valid for k from 1 to nNodes. A derived constructor calls it again after the base one, and the
// later list wins.
void CElemNodeInfoDlg::SetLocal(std::initializer_list<CPoint3D> points)
{
    localCoords.assign(points);
    localCoords.resize(nNodes > 0 ? nNodes : 0);
}

// Build waits for the native window because dialog units are converted with that window's font and
// the child controls need it as parent. Running after construction also lets the virtual
// SetLocalWindow reach the derived class.
bool CElemNodeInfoDlg::Create(wxWindow* owner)
{
    if (!wxDialog::Create(owner, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                          wxDEFAULT_DIALOG_STYLE))
        return false;
    Build();
    return true;
}

void CElemNodeInfoDlg::Build()
{
    SetClientSize(wxDLG_UNIT(this, wxSize(263, 135)));
    auto at = [this](int x, int y) { return wxDLG_UNIT(this, wxPoint(x, y)); };
    auto units = [this](int w, int h) { return wxDLG_UNIT(this, wxSize(w, h)); };
    auto text = [&](int id, const char* label, int x, int y, int w, int h, long style) {
        return new wxStaticText(this, id, wxString::FromUTF8(label), at(x, y), units(w, h),
                                style | wxST_NO_AUTORESIZE);
    };
    text(wxID_ANY, "Coordenadas Globales", 7, 4, 120, 9, wxALIGN_LEFT);
    text(wxID_ANY, "Coordenadas Locales", 134, 4, 90, 9, wxALIGN_LEFT);
    // These two windows stay hidden and only mark where the pictures go. The dialog itself paints
    // there and receives the mouse, which visible children would take for themselves.
    auto* global = new wxWindow(this, NODEINFO_ID_GLOBAL, at(7, 14), units(120, 80));
    auto* local = new wxWindow(this, NODEINFO_ID_LOCAL, at(134, 14), units(64, 80));
    global->Hide();
    local->Hide();
    // The reference element is drawn square.
    const wxSize ls = local->GetSize();
    // The shorter side is kept and the area moves down by the difference, so its lower edge stays
    // in place. An area of 112 x 160 pixels becomes 112 x 112, placed 48 pixels lower.
    const int side = std::min(ls.x, ls.y);
    local->SetSize(local->GetPosition().x, local->GetPosition().y + (ls.y - side), side, side);
    text(NODEINFO_ID_GLOBAL_COORDS, "", 7, 96, 120, 9, wxALIGN_CENTRE_HORIZONTAL);
    text(NODEINFO_ID_LOCAL_COORDS, "", 120, 96, 92, 9, wxALIGN_CENTRE_HORIZONTAL);
    text(wxID_ANY, "Numeración global:", 7, 110, 64, 9, wxALIGN_LEFT);
    text(NODEINFO_ID_GLOBAL_NUMBER, "", 72, 110, 24, 9, wxALIGN_LEFT);
    text(wxID_ANY, "Numeración local:", 7, 122, 64, 9, wxALIGN_LEFT);
    text(NODEINFO_ID_LOCAL_NUMBER, "", 72, 122, 24, 9, wxALIGN_CENTRE_HORIZONTAL);
    text(wxID_ANY, "Grados de\nlibertat:", 104, 108, 44, 18, wxALIGN_CENTRE_HORIZONTAL);
    text(NODEINFO_ID_EQUATIONS, "", 150, 112, 50, 9, wxALIGN_LEFT);

    auto button = [&](int id, const char* caption, int picture, int y) {
        auto* b = new CImageButton;
        b->Create(this, id, wxString::FromUTF8(caption), at(206, y), units(50, 16));
        b->nBitmapID = picture;
        b->nAlign = 0;
        b->bShowCaption = 1;
        b->Setup();
        return b;
    };
    button(wxID_CANCEL, "Cancelar", PIC_CANCEL, 14);
    button(wxID_HELP, "Ayuda", PIC_HELP, 34);

    char caption[128];
    std::string format = LoadResourceString(STR_NODE_NUMBERING_CAPTION);
    // The resource text marks the place of the element number with %1, which snprintf does not
    // understand as a conversion, so the first one becomes %d.
    std::size_t p = format.find("%1");
    if (p != std::string::npos)
        format.replace(p, 2, "%d");
    std::snprintf(caption, sizeof caption, format.c_str(), nElement);
    SetTitle(wxString::FromUTF8(caption));

    // The global picture's world window: the bounding box of the nodes.
    if (!globalCoords.empty()) {
        // Starting from the first node avoids an artificial initial range, but needs at least one
        // node, hence the test above.
        CPoint3D lo = globalCoords[0], hi = globalCoords[0];
        for (const CPoint3D& q : globalCoords) {
            lo.x = std::min(lo.x, q.x);
            lo.y = std::min(lo.y, q.y);
            hi.x = std::max(hi.x, q.x);
            hi.y = std::max(hi.y, q.y);
        }
        ctxGlobal.SetWindow(CPoint3D(hi.x, hi.y, 0), CPoint3D(lo.x, lo.y, 0));
    }
    ctxGlobal.AttachToControl(this, NODEINFO_ID_GLOBAL);
    // The margin of 8 + 4 leaves room for the circle of a node that lies on the edge of the
    // bounding box. The context is attached again once the margin is set; SetLocalWindow sets it
    // before its single attach.
    ctxGlobal.nMargin = nRadius + 4;
    ctxGlobal.AttachToControl(this, NODEINFO_ID_GLOBAL);
    SetLocalWindow();

    Bind(wxEVT_PAINT, &CElemNodeInfoDlg::OnPaint, this);
    // Only a press inside a picture is handed on. One elsewhere in the dialog does nothing,
    // whereas a press in a picture that misses the nodes beeps and clears the numbers.
    BindAreaPresses(*this, [this](const wxPoint& p) {
        if (ctxGlobal.rcDevice.Contains(p.x, p.y))
            OnClickGlobalView(p);
        else if (ctxLocal.rcDevice.Contains(p.x, p.y))
            OnClickLocalView(p);
    });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
        OnMouseAt(e.GetPosition());
        e.Skip();
    });
    // The point (-1, -1) lies in neither picture, so OnMouseAt removes the cross-hair and empties
    // both coordinate texts when the mouse leaves.
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) {
        OnMouseAt(wxPoint(-1, -1));
        e.Skip();
    });
    Bind(wxEVT_SET_CURSOR, [this](wxSetCursorEvent& e) {
        if (ctxGlobal.rcDevice.Contains(e.GetX(), e.GetY()) || ctxLocal.rcDevice.Contains(e.GetX(), e.GetY()))
            e.SetCursor(LoadAppCursor(PIC_CURSOR_PICTURES));
        else
            e.Skip();
    });
    // "Cancelar" is owner-drawn, so the toolkit finds no cancel button for
    // Escape and the close box: both hide the window here.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    // A close that cannot be vetoed is passed on to the toolkit, since hiding would not satisfy
    // it.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
        if (e.CanVeto())
            OnCancel();
        else
            e.Skip();
    });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE)
            OnCancel();
        else
            e.Skip();
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        ShowHelpTopic(HelpTopicForTemplate(kTemplate), GetTitle().utf8_string());
    }, wxID_HELP);
}

void CElemNodeInfoDlg::SetLocalWindow()
{
    ctxLocal.SetWindow(CPoint3D(0, 0, 0), CPoint3D(1, 1, 0));
    ctxLocal.nMargin = nRadius + 4;
    ctxLocal.AttachToControl(this, NODEINFO_ID_LOCAL);
}

// Hiding keeps the window and its state: the picked node and its numbers are still there when the
// owner shows it again.
void CElemNodeInfoDlg::OnCancel()
{
    Hide();
}

wxString CElemNodeInfoDlg::GetText(int id) const
{
    wxWindow* w = FindWindow(id);
    return w ? w->GetLabel() : wxString();
}

// Writes only a changed label, since mouse moves call this constantly and each SetLabel could
// cause a needless repaint. An unknown id is ignored.
void CElemNodeInfoDlg::SetText(int id, const wxString& text)
{
    if (wxWindow* w = FindWindow(id))
        if (w->GetLabel() != text)
            w->SetLabel(text);
}

// ---- Drawing --------------------------------------------------------------------------------

void CElemNodeInfoDlg::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DrawView(dc, ctxGlobal, globalCoords, PIC_GLOBAL_BACKGROUND, wxColour(0, 255, 0), false);
    DrawView(dc, ctxLocal, localCoords, GetReferenceBitmapId(), wxColour(255, 255, 0), true);
    // The cross-hairs are state: a repaint draws them where the mouse left them.
    dc.SetPen(wxPen(*wxWHITE, 1));
    // A negative x means no cross-hair. DrawLine leaves out its end point, so the ends at +11 give
    // arms of 10 pixels on both sides of the centre.
    for (const wxPoint& p : {ptGlobalCross, ptLocalCross}) {
        if (p.x < 0)
            continue;
        dc.DrawLine(p.x - 10, p.y, p.x + 11, p.y);
        dc.DrawLine(p.x, p.y - 10, p.x, p.y + 11);
    }
}

// Draws the picture, then the closed outline, then the nodes, in that order, so that the black
// circles cover the outline's corners and the numbers stay readable. The points are in local node
// order, so point k - 1 gets the label k or the global number of node k.
void CElemNodeInfoDlg::DrawView(wxDC& dc, const CDrawContext& ctx, const std::vector<CPoint3D>& points,
                                int bitmap, const wxColour& textColour, bool local)
{
    // The context is copied because the background needs bTransparent off, while the caller's
    // context must keep its own setting.
    CDrawContext c = ctx;
    c.bTransparent = 0;
    DrawReferencePicture(dc, c, bitmap);
    const CDeviceRect& r = ctx.rcDevice;
    dc.SetClippingRegion(r.left, r.top, r.Width(), r.Height());
    dc.SetPen(wxPen(wxColour(0, 255, 255), 1));   // 0xFFFF00 as a COLORREF
    dc.SetBrush(*wxBLACK_BRUSH);
    // For the 9-node quadrilateral this is 8, which leaves the centre node out of the line though
    // it still gets its circle below. The minimum guards an element without nodes.
    const int outline = std::min<int>(GetOutlineNodes(), static_cast<int>(points.size()));
    std::vector<wxPoint> device;
    for (int k = 0; k < outline; ++k)
        device.push_back(ctx.WorldToDevice(points[k]));
    if (device.size() >= 2) {
        // Repeating the first point closes the outline: 3 nodes give 4 points and 3 lines.
        device.push_back(device.front());
        dc.DrawLines(static_cast<int>(device.size()), device.data());
    }
    wxFont font = GetFont();
    font.SetPointSize(9);
    dc.SetFont(font);
    dc.SetTextForeground(textColour);
    dc.SetBackgroundMode(wxTRANSPARENT);
    for (int k = 1; k <= static_cast<int>(points.size()); ++k) {
        const wxPoint p = ctx.WorldToDevice(points[k - 1]);
        // With nRadius 8 the circle is 17 pixels wide, from p.x - 8 to p.x + 8, so it has a centre
        // pixel exactly on the node.
        dc.DrawEllipse(p.x - nRadius, p.y - nRadius, 2 * nRadius + 1, 2 * nRadius + 1);
        dc.DrawLabel(wxString::Format("%d", local ? k : GetGlobalNode(k)),
                     wxRect(p.x - nRadius, p.y - nRadius, 2 * nRadius + 1, 2 * nRadius + 1), wxALIGN_CENTRE);
    }
    // Clipping regions set on one dc intersect, so without this the second picture would be
    // clipped to the first one's area and vanish.
    dc.DestroyClippingRegion();
}

// ---- Picking and read-outs -------------------------------------------------------------------

void CElemNodeInfoDlg::PickAt(const wxPoint& point, bool global)
{
    for (int k = 1; k <= nNodes; ++k) {
        const wxPoint p = global ? GlobalNodePoint(k) : LocalNodePoint(k);
        // The square is half open: a node at x = 100 is hit from 92 to 107. nPicked is set before
        // ShowNodeNumbering, which reads it.
        if (point.x >= p.x - nRadius && point.x < p.x + nRadius && point.y >= p.y - nRadius &&
            point.y < p.y + nRadius) {
            nPicked = k;
            ShowNodeNumbering(true);
            return;
        }
    }
    nPicked = 0;
    wxBell();
    ShowNodeNumbering(false);
}

void CElemNodeInfoDlg::OnClickGlobalView(const wxPoint& point)
{
    PickAt(point, true);
}

void CElemNodeInfoDlg::OnClickLocalView(const wxPoint& point)
{
    PickAt(point, false);
}

void CElemNodeInfoDlg::ShowNodeNumbering(bool shown)
{
    if (!shown || nPicked < 1) {
        SetText(NODEINFO_ID_GLOBAL_NUMBER, wxString());
        SetText(NODEINFO_ID_LOCAL_NUMBER, wxString());
        SetText(NODEINFO_ID_EQUATIONS, wxString());
        return;
    }
    const int g = GetGlobalNode(nPicked);
    SetText(NODEINFO_ID_GLOBAL_NUMBER, wxString::Format("%d", g));
    SetText(NODEINFO_ID_LOCAL_NUMBER, wxString::Format("%d", nPicked));
    // Equations are numbered node by node from 1. With 2 degrees of freedom, global node 5 gives
    // (5 - 1) * 2 + 1 = 9 and 10.
    SetText(NODEINFO_ID_EQUATIONS, wxString::Format("%d, %d", (g - 1) * nDofn + 1, (g - 1) * nDofn + 2));
}

void CElemNodeInfoDlg::ClearCursors()
{
    // The test has to come before the reset below. Refresh only marks the window for repainting,
    // so the later paint already finds the points cleared.
    if (ptGlobalCross.x >= 0 || ptLocalCross.x >= 0)
        Refresh(false);
    ptGlobalCross = ptLocalCross = wxPoint(-1, -1);
}

// The old cross-hair goes first; the read-out below may then set a new one in the other picture.
// At most one of the two is therefore set after a move.
void CElemNodeInfoDlg::OnMouseAt(const wxPoint& p)
{
    ClearCursors();
    if (ctxGlobal.rcDevice.Contains(p.x, p.y)) {
        ShowGlobalCoords(p);
    } else if (ctxLocal.rcDevice.Contains(p.x, p.y)) {
        ShowLocalCoords(p);
    } else {
        SetText(NODEINFO_ID_GLOBAL_COORDS, wxString());
        SetText(NODEINFO_ID_LOCAL_COORDS, wxString());
    }
}

void CElemNodeInfoDlg::ShowGlobalCoords(const wxPoint& point)
{
    if (!ctxGlobal.rcDevice.Contains(point.x, point.y))
        return;
    const CPoint3D w = ctxGlobal.DeviceToWorld(point);
    SetText(NODEINFO_ID_GLOBAL_COORDS, Format("x: %.2f  y:%.2f", w.x, w.y));
    // The point may lie outside the element, where a and b still follow from the map, for example
    // with a negative value. The cross-hair appears only if the mapped point falls inside the
    // reference picture.
    const CPoint3D local = TriangleGlobalToLocal(triangle, w);
    SetText(NODEINFO_ID_LOCAL_COORDS, Format("a: %.2f  b:%.2f", local.x, local.y));
    const wxPoint q = ctxLocal.WorldToDevice(local);
    if (ctxLocal.rcDevice.Contains(q.x, q.y)) {
        ptLocalCross = q;
        Refresh(false);
    }
}

void CElemNodeInfoDlg::ShowLocalCoords(const wxPoint& point)
{
    if (!ctxLocal.rcDevice.Contains(point.x, point.y))
        return;
    const CPoint3D w = ctxLocal.DeviceToWorld(point);
    SetText(NODEINFO_ID_LOCAL_COORDS, Format("a: %.2f  b:%.2f", w.x, w.y));
    // The reverse of ShowGlobalCoords: the reference point is mapped into the element and marked
    // in the global picture, again only when it falls inside.
    const CPoint3D g = TriangleLocalToGlobal(triangle, CPoint3D(w.x, w.y, 0));
    const wxPoint q = ctxGlobal.WorldToDevice(g);
    if (ctxGlobal.rcDevice.Contains(q.x, q.y)) {
        ptGlobalCross = q;
        Refresh(false);
    }
    SetText(NODEINFO_ID_GLOBAL_COORDS, Format("x: %.2f  y:%.2f", g.x, g.y));
}

// Empties the other picture's text, so that no coordinates from an earlier position stay beside
// the new ones.
void CElemNodeInfoDlg::ShowPlainCoords(const wxPoint& point, bool global)
{
    const CDrawContext& ctx = global ? ctxGlobal : ctxLocal;
    if (!ctx.rcDevice.Contains(point.x, point.y))
        return;
    const CPoint3D w = ctx.DeviceToWorld(point);
    SetText(global ? NODEINFO_ID_GLOBAL_COORDS : NODEINFO_ID_LOCAL_COORDS, Format("x: %.2f  y:%.2f", w.x, w.y));
    SetText(global ? NODEINFO_ID_LOCAL_COORDS : NODEINFO_ID_GLOBAL_COORDS, wxString());
}

// ---- Element types ---------------------------------------------------------------------------

CElemNodeInfoTri6Dlg::CElemNodeInfoTri6Dlg(CFemProblem* problem, int element, wxWindow* owner)
    : CElemNodeInfoDlg(problem, element, owner)
{
    // Corners and mid-side nodes alternate around the triangle, so joining the nodes in number
    // order, as DrawView does, traces its edges.
    SetLocal({{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {0.5, 0.5, 0}, {0, 1, 0}, {0, 0.5, 0}});
}

CElemNodeInfoQu4Dlg::CElemNodeInfoQu4Dlg(CFemProblem* problem, int element, wxWindow* owner)
    : CElemNodeInfoDlg(problem, element, owner)
{
    SetLocal({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
}

// The reference square runs from -1 to 1 rather than 0 to 1. Build calls this through the virtual
// function, which also serves the 8- and 9-node classes.
void CElemNodeInfoQu4Dlg::SetLocalWindow()
{
    ctxLocal.SetWindow(CPoint3D(-1, -1, 0), CPoint3D(1, 1, 0));
    ctxLocal.nMargin = nRadius + 4;
    ctxLocal.AttachToControl(this, NODEINFO_ID_LOCAL);
}

CElemNodeInfoQu8Dlg::CElemNodeInfoQu8Dlg(CFemProblem* problem, int element, wxWindow* owner)
    : CElemNodeInfoQu4Dlg(problem, element, owner)
{
    SetLocal({{-1, -1, 0}, {0, -1, 0}, {1, -1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, 0, 0}});
}

CElemNodeInfoQu9Dlg::CElemNodeInfoQu9Dlg(CFemProblem* problem, int element, wxWindow* owner)
    : CElemNodeInfoQu4Dlg(problem, element, owner)
{
    // The centre comes last, so the first 8 points alone form the outline that GetOutlineNodes
    // asks for.
    SetLocal({{-1, -1, 0},
              {0, -1, 0},
              {1, -1, 0},
              {1, 0, 0},
              {1, 1, 0},
              {0, 1, 0},
              {-1, 1, 0},
              {-1, 0, 0},
              {0, 0, 0}});
}

// The caller still has to call Create with the owner, since the constructors do not use theirs as
// a parent. ELEM_QU4 has no case of its own and takes the default.
CElemNodeInfoDlg* MakeElemNodeInfoDlg(int typeCode, CFemProblem* problem, int element, wxWindow* owner)
{
    switch (typeCode) {
    case ELEM_TRI3: return new CElemNodeInfoDlg(problem, element, owner);
    case ELEM_TRI6: return new CElemNodeInfoTri6Dlg(problem, element, owner);
    case ELEM_QU8: return new CElemNodeInfoQu8Dlg(problem, element, owner);
    case ELEM_QU9: return new CElemNodeInfoQu9Dlg(problem, element, owner);
    default: return new CElemNodeInfoQu4Dlg(problem, element, owner);
    }
}
