// The mesh view: the left pane of Quarno's main window. It draws the mesh of
// the open problem with its element and node numbers, point loads, loads on
// element sides and supports, in the colours and fonts of the settings, and
// prints it (one drawing routine for the screen and the printer).
//
// The view maps the model's world coordinates (y upwards) onto its canvas in
// pixels (y downwards) through drawContext. The elements draw themselves with
// the pens, brushes and drawing context that this view holds.
#pragma once

#include "DrawContext.h"
#include "NumberLabels.h"
#include "Matrix.h"
#include "Point3D.h"

#include <wx/brush.h>
#include <wx/docview.h>
#include <wx/pen.h>
#include <wx/scrolwin.h>

#include <vector>

class CCoordPopup;
class CQuarnoDoc;
class CQuarnoView;
class wxDC;
class wxPopupWindow;
class wxStaticText;

// The window the mesh view draws on; it lives in the main frame's left pane
// and serves whichever view is attached.
class CQuarnoCanvas : public wxScrolledWindow {
public:
    explicit CQuarnoCanvas(wxWindow* parent);
    ~CQuarnoCanvas() override;

    void SetView(CQuarnoView* view) { pView = view; }
    CQuarnoView* GetView() const { return pView; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);

    CQuarnoView* pView = nullptr;
};

class CQuarnoView : public wxView {
public:
    CQuarnoView();
    ~CQuarnoView() override;

    // ---- Toolkit operations -------------------------------------------------------
    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow) override;
    // Recreates the pens and brushes from the settings, then repaints.
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    // Draws the problem; nothing without a problem or when its reading failed.
    void OnDraw(wxDC* dc) override;
    // Printing and preview: the canvas's picture fitted into the page with
    // the screen's aspect, on one page.
    wxPrintout* OnCreatePrintout() override;

    // The frame keeps its own title ("<document> - Quarnodel") whatever the
    // document's modified flag.
    void OnChangeFilename() override;

    // After a problem is opened or closed: copies, extents, world window.
    virtual void OnInitialUpdate();
    // Invalidate, erase and repaint at once.
    void RedrawNow();

    // ---- Own operations (indices from 1) ------------------------------------------
    virtual void ComputeExtents();
    virtual void DrawElement(wxDC* dc, CQuarnoDoc* doc, int element);
    virtual void DrawNodeNumber(wxDC* dc, CQuarnoDoc* doc, int node);
    virtual void DrawNode(wxDC* dc, CQuarnoDoc* doc, int node);
    virtual void DrawPointLoad(wxDC* dc, CQuarnoDoc* doc, int load);
    virtual void DrawSideLoad(wxDC* dc, CQuarnoDoc* doc, int side);
    virtual void DrawSupport(wxDC* dc, CQuarnoDoc* doc, int prescribed);
    virtual void DrawFixedSupport(wxDC* dc, const wxPoint& p);
    // d = 1: the roller left of (below) the node; d = -1: right of (above) it.
    virtual void DrawRollerX(wxDC* dc, const wxPoint& p, int d);
    virtual void DrawRollerY(wxDC* dc, const wxPoint& p, int d);

    // ---- The flow's prompts ------------------------------------------------------
    // Ends zoom mode, clears the picking modes and writes string id into the
    // status bar's prompt pane.
    virtual void ShowPrompt(unsigned id);

    // ---- Starting the steps (the document's step commands call these) ----------
    // Each shows its prompt in the status bar, sets its picking mode and
    // updates the other views; the boundary, solve and later steps first
    // offer to mark the earlier steps done (STR_ASK_ELEMENT_STEPS,
    // STR_ASK_BOUNDARY, STR_ASK_SOLVE).
    virtual void BeginStiffnessStep();
    virtual void BeginLoadStep();
    virtual void BeginBoundaryStep();
    virtual void BeginSolveStep();
    virtual void BeginDisplacements();
    virtual void BeginStressStep();
    virtual void BeginStrainStep();
    virtual void BeginReactionStep();
    // True when every boundary condition is imposed, or the student agrees
    // (STR_ASK_SOLVE) to mark every step up to the solution done.
    virtual bool EnsureSolved();

    // ---- Mouse (client pixels; logical = client + scroll position) -----------------
    void OnMouseMove(const wxPoint& p, bool onlyLeftButton);
    void OnLButtonDown(const wxPoint& p);
    void OnLButtonUp(const wxPoint& p);
    void OnRButtonDown(const wxPoint& p);
    void OnRButtonUp();
    void OnZoom(wxCommandEvent& event);
    void OnUpdateZoom(wxUpdateUIEvent& event);
    void OnRestoreZoom(wxCommandEvent& event);
    // The cursor picture of the mode in force (PIC_CURSOR_ZOOM, _STIFFNESS,
    // _LOADS, _BOUNDARY, _STRESSES, _STRAINS, _REACTIONS), 0 for the standard
    // arrow.
    int CursorForMode() const;
    // The 1-based element whose node polygon holds logical point q (the
    // lowest number wins), or -1.
    int ElementAtPoint(const wxPoint& q) const;
    // The lowest-numbered node whose device point (x, y) has
    // x - 10 <= q.x < x + 10 and y - 10 <= q.y < y + 10, or -1.
    int NodeAtPoint(const wxPoint& q) const;
    wxPoint ToLogical(const wxPoint& client) const;
    CCoordPopup* GetCoordPopup() const { return pCoordPopup; }

    // Label box of a node number: side 2s pixels from the node to the lower
    // right, s from the node font's size (at least 10).
    int NodeLabelHalfSide() const;

    CQuarnoDoc* GetQuarnoDoc() const;
    CQuarnoCanvas* GetCanvas() const { return pCanvas; }
    // The canvas's client size in pixels (what a page is fitted to).
    wxSize GetClientSize() const;
    // The device point of node n (from 1).
    wxPoint NodePoint(int n) const;

    // ---- Drawing objects, recreated whenever the settings change ------------
    CDrawContext drawContext;
    wxBrush backgroundBrush;
    wxBrush elementBrush;
    wxBrush nodeBrush;
    wxBrush sideLoadBrush;
    wxBrush tangentLoadBrush;
    wxPen elementPen;
    wxPen nodePen;
    wxPen supportPen;
    wxPen pointLoadPen;
    wxPen sideLoadPen;
    wxPen tangentLoadPen;
    wxPen selfWeightPen;

    int bZoomMode = 0;
    int zoomRect[4] = {0, 0, 0, 0};  // start x, start y, current x, current y
    CPoint3D extentMax;     // largest x and y of the nodes
    CPoint3D extentMin;     // smallest x and y
    CPoint3D extentCentre;  // (extentMax + extentMin) / 2
    CMatrix nodeCoords;     // row = node, columns x, y
    CIntMatrix connectivity;

    // World distance from node n (from 1) to the nearest other node of the
    // elements that use it; index 0 unused, infinite for a node no element
    // uses. A node's circle and number are left out where this distance is
    // too short on the screen to read them.
    const std::vector<double>& NodeGaps() const { return nodeGaps; }
    // The part of the device rectangle that the last OnDraw painted (its
    // DC's clipping box within rcDevice); the element drawer skips what
    // lies outside.
    CDeviceRect rcPainted;
    // Element numbers in the element font, measured once per font.
    CNumberLabels elementLabels;

private:
    void CreateDrawingObjects();
    // Zoom off, every picking mode cleared, "Para ayuda, Pulse F1".
    CQuarnoDoc* OpenStep();
    void SetPrompt(unsigned id);

    void ComputeNodeGaps();
    // Whether a device box (left, top, right, bottom) meets rcPainted.
    bool IsPainted(int left, int top, int right, int bottom) const;

    CQuarnoCanvas* pCanvas = nullptr;
    CCoordPopup* pCoordPopup = nullptr;  // owned by the canvas once created
    std::vector<double> nodeGaps;
    CNumberLabels nodeLabels;  // node numbers in the node font

    wxDECLARE_DYNAMIC_CLASS(CQuarnoView);
};

// The coordinate pop-up shown while the right button is held: the model
// coordinates under the cursor and the node (or else element) there.
class CCoordPopup {
public:
    CCoordPopup() = default;
    // The hidden window, a child of parent.
    void Create(wxWindow* parent);
    // Texts "x: %7.2f", "y: %7.2f" and "Nodo número: %d" (node > 0) or else
    // "Elemento número: %d" (element > 0), else empty.
    void Update(const wxPoint& screen, const CPoint3D& world, int node, int element);
    void Show(bool show);
    wxPopupWindow* GetWindow() const { return pWnd; }
    std::string GetText(int index) const;  // 0 x, 1 y, 2 node or element
    // The black frames: round the whole window and round each text (the
    // window's paint handler; dc covers its client area).
    void DrawFrames(wxDC& dc) const;

    int screenX = 0, screenY = 0;
    CPoint3D worldPoint;
    int nNode = 0;
    int nElement = 0;

private:
    wxPopupWindow* pWnd = nullptr;
    wxStaticText* pTexts[3] = {nullptr, nullptr, nullptr};
};

// Registers the cursors of the zoom and picking modes.
void RegisterViewCursors();

// One arrow of a side load, in world coordinates; its tip is at 'to'.
struct CSideLoadArrow {
    CPoint3D from, to;
};
// The outline (a, the two offset points, b) and the arrows of a load on the
// segment a..b with end values va and vb: normal (arrows from the outline to
// the side) or tangential (arrows along the side). The largest load of the
// problem, maxLoad, stands off its side by a tenth of arrowFactor (the
// model's larger extent). Arrows whose ends meet on the device are left out.
// 0 when maxLoad or arrowFactor is 0 (nothing to draw).
int SideLoadArrows(const CDrawContext& context, double maxLoad, double arrowFactor, bool normal,
                   const CPoint3D& a, const CPoint3D& b, double va, double vb, CPoint3D outline[4],
                   std::vector<CSideLoadArrow>& arrows);

// Arrow of a side load: one filled 7-point polygon from a to b (world points),
// its tip at b; nothing when both map to the same device point.
void DrawArrowPolygon(wxDC* dc, const CDrawContext& context, const CPoint3D& a, const CPoint3D& b);
// Normal and tangential loads on the segment a..b with end values va, vb;
// 1 when drawn, 0 when the document's largest side load or arrow factor is 0.
int DrawNormalSideLoad(wxDC* dc, const CDrawContext& context, CQuarnoDoc* doc, const CPoint3D& a,
                       const CPoint3D& b, double va, double vb);
int DrawTangentialSideLoad(wxDC* dc, const CDrawContext& context, CQuarnoDoc* doc,
                           const CPoint3D& a, const CPoint3D& b, double va, double vb);
