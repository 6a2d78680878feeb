#include "QuarnoView.h"

#include "AppSettings.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "MainFrm.h"
#include "PagePrintout.h"
#include "QuarnoApp.h"
#include "QuarnoDoc.h"
#include "InfoView.h"
#include "PerfilView.h"
#include "ShellStrings.h"

#include <wx/dc.h>
#include <wx/dcbuffer.h>
#include <wx/popupwin.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CQuarnoView, wxView);

namespace {

const CAppSettings& Settings()
{
    static CAppSettings* fallback = nullptr;
    if (CAppSettings* s = GetAppSettings())
        return *s;
    if (!fallback)
        fallback = new CAppSettings;  // only where no application runs
    return *fallback;
}

wxPen SolidPen(COLORREF c, int width)
{
    return wxPen(ColourFromRef(c), std::max(1, width), wxPENSTYLE_SOLID);
}

CDeviceRect ToDeviceRect(int left, int top, int right, int bottom)
{
    CDeviceRect r;
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    return r;
}

// Keeps a device context's pen, brush, font and text colour, and puts them
// back when it goes out of scope.
class CDCState {
public:
    explicit CDCState(wxDC* dc)
        : pDC(dc), pen(dc->GetPen()), brush(dc->GetBrush()), font(dc->GetFont()),
          text(dc->GetTextForeground())
    {
    }
    ~CDCState()
    {
        pDC->SetPen(pen);
        pDC->SetBrush(brush);
        pDC->SetFont(font);
        pDC->SetTextForeground(text);
    }

private:
    wxDC* pDC;
    wxPen pen;
    wxBrush brush;
    wxFont font;
    wxColour text;
};

// One page: the canvas's picture fitted into the printable area with the
// screen's aspect.
class CMeshPrintout : public CPagePrintout {
public:
    explicit CMeshPrintout(CQuarnoView* view) : CPagePrintout("Quarnodel"), pView(view) {}

protected:
    wxSize PictureSize() const override { return pView->GetClientSize(); }
    void DrawPicture(wxDC& dc) override { pView->OnDraw(&dc); }

private:
    CQuarnoView* pView;
};

}  // namespace

// ---- CQuarnoCanvas --------------------------------------------------------------

CQuarnoCanvas::CQuarnoCanvas(wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(10, 10);
    // The picture always fits the window: no scroll bar is ever wanted, and
    // one shown for a moment in a pane that is being made small upsets the
    // toolkit.
    ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER);
    // Keys are the menus' and the steps': scrolling would take Ctrl+End
    // ("PostProceso") and Home, End and the arrows before the frame's
    // accelerators see them.
    DisableKeyboardScrolling();
    Bind(wxEVT_PAINT, &CQuarnoCanvas::OnPaint, this);
    Bind(wxEVT_SIZE, &CQuarnoCanvas::OnSize, this);
    for (const auto& type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN,
                             wxEVT_RIGHT_UP})
        Bind(type, &CQuarnoCanvas::OnMouse, this);
}

void CQuarnoCanvas::OnMouse(wxMouseEvent& event)
{
    event.Skip();
    if (!pView)
        return;
    const wxPoint p = event.GetPosition();
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MOTION)
        pView->OnMouseMove(p, event.LeftIsDown() && !event.RightIsDown() && !event.MiddleIsDown() &&
                                  !event.ShiftDown() && !event.ControlDown());
    else if (type == wxEVT_LEFT_DOWN)
        pView->OnLButtonDown(p);
    else if (type == wxEVT_LEFT_UP)
        pView->OnLButtonUp(p);
    else if (type == wxEVT_RIGHT_DOWN)
        pView->OnRButtonDown(p);
    else if (type == wxEVT_RIGHT_UP)
        pView->OnRButtonUp();
}

CQuarnoCanvas::~CQuarnoCanvas()
{
    if (pView)
        pView->OnClose(false);
}

void CQuarnoCanvas::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DoPrepareDC(dc);
    if (!pView) {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        return;
    }
    // The background fills the client area, as erasing did.
    dc.SetBackground(pView->backgroundBrush);
    dc.Clear();
    pView->OnDraw(&dc);
    // The zoom band, in client pixels, dotted over the mesh.
    const int* z = pView->zoomRect;
    if (pView->bZoomMode && (z[0] != z[2] || z[1] != z[3])) {
        dc.SetDeviceOrigin(0, 0);
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(wxRect(wxPoint(z[0], z[1]), wxPoint(z[2], z[3])));
    }
}

void CQuarnoCanvas::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (pView && pView->drawContext.bReady) {
        const wxSize size = GetClientSize();
        pView->drawContext.ResetZoom(0, 0, size.x, size.y);
        // The picture now fits the window: the scroll area follows, so that
        // a size given before the final layout leaves no scroll bars behind.
        if (size.x > 0 && size.y > 0 && GetVirtualSize() != size)
            SetVirtualSize(size);
        Refresh();
    }
}

// ---- CQuarnoView ----------------------------------------------------------------

CQuarnoView::CQuarnoView()
{
    CreateDrawingObjects();
    RegisterViewCursors();
    Bind(wxEVT_MENU, &CQuarnoView::OnZoom, this, ID_ZOOM);
    Bind(wxEVT_UPDATE_UI, &CQuarnoView::OnUpdateZoom, this, ID_ZOOM);
    Bind(wxEVT_MENU, &CQuarnoView::OnRestoreZoom, this, ID_RESTORE_ZOOM);
}

CQuarnoView::~CQuarnoView()
{
    delete pCoordPopup;
    if (pCanvas && pCanvas->GetView() == this)
        pCanvas->SetView(nullptr);
}

bool CQuarnoView::OnCreate(wxDocument* doc, long flags)
{
    if (!wxView::OnCreate(doc, flags))
        return false;
    CQuarnoApp* app = GetQuarnoApp();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    if (frame) {
        pCanvas = frame->GetMeshCanvas();
        if (pCanvas)
            pCanvas->SetView(this);
        SetFrame(frame);
        // The band-profile and step-text panes show the same document.
        auto* profile = new CPerfilView;
        profile->SetDocument(doc);
        profile->OnCreate(doc, flags);
        auto* info = new CInfoView;
        info->SetDocument(doc);
        info->OnCreate(doc, flags);
    }
    Activate(true);
    return true;
}

bool CQuarnoView::OnClose(bool)
{
    if (pCoordPopup) {
        if (pCoordPopup->GetWindow())
            pCoordPopup->GetWindow()->Destroy();
        delete pCoordPopup;
        pCoordPopup = nullptr;
    }
    // The canvas belongs to the frame; the view only lets go of it.
    if (pCanvas && pCanvas->GetView() == this)
        pCanvas->SetView(nullptr);
    pCanvas = nullptr;
    drawContext.pWnd = nullptr;
    drawContext.bReady = 0;
    Activate(false);
    return true;
}

void CQuarnoView::CreateDrawingObjects()
{
    const CAppSettings& s = Settings();
    backgroundBrush = wxBrush(ColourFromRef(s.crBackground));
    elementBrush = wxBrush(ColourFromRef(s.crElemBrush));
    nodeBrush = wxBrush(ColourFromRef(s.crNodeBrush));
    sideLoadBrush = wxBrush(ColourFromRef(s.crDistrLoad));
    tangentLoadBrush = wxBrush(ColourFromRef(s.crDistrLoadTan));
    elementPen = SolidPen(s.crElemPen, 0);
    nodePen = SolidPen(s.crNodePen, 0);
    supportPen = SolidPen(s.crSupports, 2);
    pointLoadPen = SolidPen(s.crPunctualLoad, 3);
    sideLoadPen = SolidPen(s.crDistrLoad, 2);
    tangentLoadPen = SolidPen(s.crDistrLoadTan, 2);
    selfWeightPen = SolidPen(s.crWeightLoad, 0);
}

void CQuarnoView::OnUpdate(wxView*, wxObject*)
{
    CreateDrawingObjects();
    if (pCanvas)
        pCanvas->Refresh();
}

void CQuarnoView::OnChangeFilename()
{
    if (CMainFrame* frame = dynamic_cast<CMainFrame*>(GetFrame()))
        frame->UpdateTitle();
}

CQuarnoDoc* CQuarnoView::GetQuarnoDoc() const
{
    return dynamic_cast<CQuarnoDoc*>(GetDocument());
}

wxSize CQuarnoView::GetClientSize() const
{
    if (pCanvas)
        return pCanvas->GetClientSize();
    return wxSize(drawContext.rcDevice.Width(), drawContext.rcDevice.Height());
}

void CQuarnoView::RedrawNow()
{
    if (pCanvas) {
        pCanvas->Refresh(true);
        pCanvas->Update();
    }
}

void CQuarnoView::OnInitialUpdate()
{
    CQuarnoDoc* doc = GetQuarnoDoc();
    const bool usable = doc && doc->pProblem && !doc->pProblem->bError;
    if (usable) {
        connectivity = doc->pProblem->GetConnectivity();
        nodeCoords = doc->pProblem->GetCoordinates();
    } else {
        connectivity.Reset();
        nodeCoords.Reset();
    }
    ComputeExtents();
    ComputeNodeGaps();
    drawContext.SetWindow(extentMax, extentMin);
    drawContext.nMargin = 60;
    if (pCanvas) {
        drawContext.AttachToView(pCanvas);
        // Without a problem the scroll area is 100 x 100 pixels; with one,
        // the client area.
        const wxSize client = pCanvas->GetClientSize();
        // A canvas not laid out yet has no size to scroll over.
        if (client.x > 0 && client.y > 0)
            pCanvas->SetVirtualSize(usable ? client : wxSize(100, 100));
    }
    drawContext.SetPenColor(29);
    drawContext.SetBrushColor(24);
    if (doc)
        doc->ScanMaxima();
    // The mouse read-out named a point of the model shown before.
    auto* frame = dynamic_cast<CMainFrame*>(GetFrame());
    if (frame && frame->GetStatusBar()) {
        frame->SetStatusText(wxString(), CMainFrame::PANE_X);
        frame->SetStatusText(wxString(), CMainFrame::PANE_Y);
    }
}

void CQuarnoView::ComputeExtents()
{
    double maxX = -1.7976931348623157e308, maxY = -1.7976931348623157e308;
    double minX = 1.7976931348623157e308, minY = 1.7976931348623157e308;
    CQuarnoDoc* doc = GetQuarnoDoc();
    if (doc && doc->pProblem && !doc->pProblem->bError) {
        const CMatrix& c = doc->coordsCopy;
        for (int i = 1; i <= doc->pProblem->nPoints; ++i) {
            const double x = c(i, 1), y = c(i, 2);
            if (x >= maxX) maxX = x;
            if (y >= maxY) maxY = y;
            if (!(x > minX)) minX = x;
            if (!(y > minY)) minY = y;
        }
    } else {
        maxX = maxY = 10.0;
        minX = minY = 0.0;
    }
    extentMax = CPoint3D(maxX, maxY, 0.0);
    extentMin = CPoint3D(minX, minY, 0.0);
    extentCentre = (extentMax + extentMin) / 2.0;
    if (doc)
        doc->SetArrowFactor(std::max(std::fabs(maxY - minY), std::fabs(maxX - minX)));
}

wxPoint CQuarnoView::NodePoint(int n) const
{
    return drawContext.WorldToDevice(CPoint3D(nodeCoords(n, 1), nodeCoords(n, 2), 0.0));
}

bool CQuarnoView::IsPainted(int left, int top, int right, int bottom) const
{
    return ToDeviceRect(left, top, right, bottom).Intersects(rcPainted);
}

void CQuarnoView::ComputeNodeGaps()
{
    const int nodes = nodeCoords.GetCols() >= 2 ? nodeCoords.GetRows() : 0;
    nodeGaps.assign(nodes + 1, std::numeric_limits<double>::infinity());
    CQuarnoDoc* doc = GetQuarnoDoc();
    if (!doc || !doc->pProblem || nodes == 0)
        return;
    for (const CFemElement* e : doc->pProblem->elements) {
        if (!e || static_cast<int>(e->pNodes.size()) <= e->nNodes)
            continue;
        for (int a = 1; a <= e->nNodes; ++a) {
            const int na = e->pNodes[a];
            if (na < 1 || na > nodes)
                continue;
            for (int b = a + 1; b <= e->nNodes; ++b) {
                const int nb = e->pNodes[b];
                if (nb < 1 || nb > nodes || nb == na)
                    continue;
                const double d = std::hypot(nodeCoords(na, 1) - nodeCoords(nb, 1), nodeCoords(na, 2) - nodeCoords(nb, 2));
                nodeGaps[na] = std::min(nodeGaps[na], d);
                nodeGaps[nb] = std::min(nodeGaps[nb], d);
            }
        }
    }
}

void CQuarnoView::OnDraw(wxDC* dc)
{
    CQuarnoDoc* doc = GetQuarnoDoc();
    if (!dc || !doc || !doc->pProblem || doc->pProblem->bError || !drawContext.bReady)
        return;
    CFemProblem& p = *doc->pProblem;
    const CAppSettings& s = Settings();
    CDCState saved(dc);

    // Only what meets the painted part of the view is drawn.
    rcPainted = drawContext.rcDevice;
    wxCoord cx = 0, cy = 0, cw = 0, ch = 0;
    dc->GetClippingBox(&cx, &cy, &cw, &ch);
    if (cw > 0 && ch > 0) {
        rcPainted.left = std::max(rcPainted.left, int(cx));
        rcPainted.top = std::max(rcPainted.top, int(cy));
        rcPainted.right = std::min(rcPainted.right, int(cx + cw));
        rcPainted.bottom = std::min(rcPainted.bottom, int(cy + ch));
    }
    if (nodeGaps.size() != static_cast<size_t>(nodeCoords.GetRows() + 1))
        ComputeNodeGaps();
    // Pixels per world unit at the current zoom.
    const double unit = drawContext.PixelsToWorld(1000) / 1000.0;
    const double pixelsPerUnit = unit > 0.0 ? 1.0 / unit : 0.0;
    auto gapPixels = [&](int n) {
        return n >= 1 && n < static_cast<int>(nodeGaps.size()) ? nodeGaps[n] * pixelsPerUnit : 0.0;
    };

    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetTextForeground(ColourFromRef(s.crTextElem));
    dc->SetFont(s.fontElements);
    elementLabels.Measure(*dc);
    for (int i = 1; i <= static_cast<int>(p.elements.size()); ++i) {
        CFemElement* element = p.elements[i - 1];
        if (!element)
            continue;
        element->Draw(dc, this);
    }
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    // Load and support symbols reach at most 45 pixels from their node.
    auto near = [this](int n, int reach) {
        const wxPoint q = NodePoint(n);
        return IsPainted(q.x - reach, q.y - reach, q.x + reach + 1, q.y + reach + 1);
    };
    if (s.bDrawForcesPunt)
        for (int i = 1; i <= p.nPointLoads; ++i)
            if (near(p.pointLoadNodes(i), 45))
                DrawPointLoad(dc, doc, i);
    if (s.bDrawForcesCostat)
        for (int i = 1; i <= p.nLoadedSides; ++i)
            DrawSideLoad(dc, doc, i);
    if (s.bDrawRecolcaments)
        for (int i = 1; i <= p.nPrescribed; ++i)
            if (near(p.prescribedNodes(i), 45))
                DrawSupport(dc, doc, i);
    if (s.bDrawShowNodes) {
        // The device context's own pen and brush: black outline, white
        // inside. A circle is 7 pixels across: closer nodes would merge.
        dc->SetPen(*wxBLACK_PEN);
        dc->SetBrush(*wxWHITE_BRUSH);
        for (int i = 1; i <= p.nPoints; ++i)
            if (gapPixels(i) >= 8.0 && near(i, 4))
                DrawNode(dc, doc, i);
    }
    dc->SetTextForeground(ColourFromRef(s.crTextNodes));
    dc->SetFont(s.fontNodes);
    nodeLabels.Measure(*dc);
    if (s.bDrawNosNodes)
        for (int i = 1; i <= p.nPoints; ++i) {
            // A number is read when it fits between its node and the next.
            const wxSize text = nodeLabels.Extent(i);
            if (gapPixels(i) >= std::max(text.x, text.y) + 2)
                DrawNodeNumber(dc, doc, i);
        }
}

void CQuarnoView::DrawElement(wxDC* dc, CQuarnoDoc* doc, int element)
{
    CFemProblem* p = doc ? doc->pProblem : nullptr;
    if (!p || element < 1 || element > static_cast<int>(p->elements.size()))
        return;
    if (CFemElement* e = p->elements[element - 1])
        e->Draw(dc, this);
}

void CQuarnoView::DrawPointLoad(wxDC* dc, CQuarnoDoc* doc, int i)
{
    CFemProblem& p = *doc->pProblem;
    const int n = p.pointLoadNodes(i);
    const wxPoint q = NodePoint(n);
    const int x = q.x, y = q.y;
    const double fx = p.pointLoadValues(i, 1), fy = p.pointLoadValues(i, 2);
    CDCState saved(dc);
    dc->SetPen(pointLoadPen);
    auto chain = [dc](std::initializer_list<wxPoint> pts) {
        const wxPoint* prev = nullptr;
        for (const wxPoint& pt : pts) {
            if (prev)
                dc->DrawLine(*prev, pt);
            prev = &pt;
        }
    };
    if (fx > 0.0)
        chain({{x, y}, {x + 40, y}, {x + 35, y - 3}, {x + 35, y + 3}, {x + 40, y}});
    else if (fx < 0.0)
        chain({{x, y}, {x - 40, y}, {x - 35, y - 3}, {x - 35, y + 3}, {x - 40, y}});
    if (fy > 0.0)
        chain({{x, y}, {x, y - 40}, {x - 3, y - 35}, {x + 3, y - 35}, {x, y - 40}});
    else if (fy < 0.0)
        chain({{x, y}, {x, y + 40}, {x - 3, y + 35}, {x + 3, y + 35}, {x, y + 40}});
}

void CQuarnoView::DrawNode(wxDC* dc, CQuarnoDoc*, int i)
{
    const wxPoint q = NodePoint(i);
    dc->DrawEllipse(q.x - 3, q.y - 3, 7, 7);
}

int CQuarnoView::NodeLabelHalfSide() const
{
    const CLogFont& lf = Settings().lfNodes;
    const int h = std::abs(lf.lfHeight), w = std::abs(lf.lfWidth);
    const int s = (std::max(h, w) + 1) / 2;
    return s < 10 ? 10 : s + 3;
}

void CQuarnoView::DrawNodeNumber(wxDC* dc, CQuarnoDoc*, int i)
{
    const wxPoint q = NodePoint(i);
    const int s = NodeLabelHalfSide();
    const CDeviceRect box = ToDeviceRect(q.x, q.y, q.x + 2 * s, q.y + 2 * s);
    if (!box.Intersects(drawContext.rcDevice))
        return;
    nodeLabels.Measure(*dc);
    nodeLabels.Draw(*dc, i, wxRect(q.x, q.y, 2 * s, 2 * s));
}

void CQuarnoView::DrawSupport(wxDC* dc, CQuarnoDoc* doc, int i)
{
    CFemProblem& p = *doc->pProblem;
    const int n = p.prescribedNodes(i);
    const bool fixX = p.fixity(i, 1) != 0, fixY = p.fixity(i, 2) != 0;
    if (!fixX && !fixY)
        return;
    CDCState saved(dc);
    dc->SetPen(supportPen);
    const wxPoint q = NodePoint(n);
    if (fixX && fixY) {
        DrawFixedSupport(dc, q);
    } else if (fixX) {
        DrawRollerX(dc, q, nodeCoords(n, 1) > extentCentre.x ? -1 : 1);
    } else {
        DrawRollerY(dc, q, nodeCoords(n, 2) > extentCentre.y ? -1 : 1);
    }
}

void CQuarnoView::DrawFixedSupport(wxDC* dc, const wxPoint& p)
{
    const int x = p.x, y = p.y;
    const CPoint3D world = drawContext.DeviceToWorld(p);
    const int s = world.y > drawContext.ptWindowCenter.y ? -1 : 1;
    const int b = y + 10 * s;
    dc->DrawLine(x - 10, b, x, y);
    dc->DrawLine(x, y, x + 10, b);
    dc->DrawLine(x - 15, b, x + 15, b);
    for (int q : {x - 9, x - 3, x + 3, x + 9, x + 15})
        dc->DrawLine(q, b, q - 6, b + 6 * s);
}

void CQuarnoView::DrawRollerX(wxDC* dc, const wxPoint& p, int d)
{
    const int x = p.x, y = p.y, c = x - 10 * d;
    dc->DrawLine(c, y - 5, x, y);
    dc->DrawLine(x, y, c, y + 5);
    dc->DrawLine(c, y - 10, c, y + 10);
    dc->DrawLine(x - 13 * d, y - 10, x - 13 * d, y + 10);
}

void CQuarnoView::DrawRollerY(wxDC* dc, const wxPoint& p, int d)
{
    const int x = p.x, y = p.y, c = y + 10 * d;
    dc->DrawLine(x - 5, c, x, y);
    dc->DrawLine(x, y, x + 5, c);
    dc->DrawLine(x - 10, c, x + 10, c);
    dc->DrawLine(x - 10, y + 13 * d, x + 10, y + 13 * d);
}

void CQuarnoView::DrawSideLoad(wxDC* dc, CQuarnoDoc* doc, int i)
{
    if (!dc || doc->GetMaxSideLoad() == 0.0)
        return;
    CFemProblem& p = *doc->pProblem;
    const int s1 = p.sideNodes(i, 1), s2 = p.sideNodes(i, 2);
    const double a1 = p.sideLoad1(i, 1), a2 = p.sideLoad1(i, 2);
    const double b1 = p.sideLoad2(i, 1), b2 = p.sideLoad2(i, 2);
    double a3 = 0.0, b3 = 0.0;
    int s3 = -1;
    const CFemElement* side =
        i <= static_cast<int>(p.sideElements.size()) ? p.sideElements[i - 1] : nullptr;
    if (side && side->nNodes == 3) {
        s3 = p.sideNodes(i, 3);
        if (s3 >= 0) {
            a3 = p.sideLoad1(i, 3);
            b3 = p.sideLoad2(i, 3);
        }
    }
    auto world = [this](int n) { return CPoint3D(nodeCoords(n, 1), nodeCoords(n, 2), 0.0); };
    const CPoint3D P1 = world(s1), P2 = world(s2);
    const CPoint3D P3 = s3 >= 0 ? world(s3) : CPoint3D(0.0, 0.0, 0.0);

    CDCState saved(dc);
    dc->SetBrush(sideLoadBrush);
    dc->SetPen(sideLoadPen);
    if (a1 != 0.0 || a2 != 0.0)
        if (!DrawNormalSideLoad(dc, drawContext, doc, P1, P2, a1, a2))
            return;
    if (s3 >= 0 && (a2 != 0.0 || a3 != 0.0))
        if (!DrawNormalSideLoad(dc, drawContext, doc, P2, P3, a2, a3))
            return;
    dc->SetBrush(tangentLoadBrush);
    dc->SetPen(tangentLoadPen);
    if (b1 != 0.0 || b2 != 0.0)
        if (!DrawTangentialSideLoad(dc, drawContext, doc, P1, P2, b1, b2))
            return;
    if (s3 >= 0 && (b2 != 0.0 || b3 != 0.0))
        DrawTangentialSideLoad(dc, drawContext, doc, P2, P3, b2, b3);
}

// ---- Side-load arrows ------------------------------------------------------------

namespace {

struct CSideFrame {
    CPoint3D v;   // B - A
    double L;     // |v|
    CPoint3D n;   // unit normal: v turned a quarter turn clockwise (y upwards)
    double e;     // stand-off of the largest load: a tenth of the model extent
    double M;     // largest side load
};

bool MakeSideFrame(double maxLoad, double arrowFactor, const CPoint3D& a, const CPoint3D& b,
                   CSideFrame& f)
{
    f.M = maxLoad;
    if (f.M == 0.0)
        return false;
    f.v = b - a;
    f.L = f.v.Length();
    f.n = f.v.Cross(CPoint3D(0.0, 0.0, 1.0));
    const double len = f.n.Length();
    if (len > 0.0)
        f.n = f.n / len;
    f.e = 0.1 * arrowFactor;
    return f.e != 0.0;
}

void DrawOutline(wxDC* dc, const CDrawContext& context, const CPoint3D& a, const CPoint3D& qa,
                 const CPoint3D& qb, const CPoint3D& b)
{
    const wxPoint pts[4] = {context.WorldToDevice(a), context.WorldToDevice(qa),
                            context.WorldToDevice(qb), context.WorldToDevice(b)};
    dc->DrawLines(4, pts);
}

// Where the line through s along dir meets the line through p and q; false
// when the two are parallel.
bool Intersect(const CPoint3D& s, const CPoint3D& dir, const CPoint3D& p, const CPoint3D& q,
               CPoint3D& t)
{
    const CPoint3D w = q - p;
    const double det = dir.x * (-w.y) - dir.y * (-w.x);
    if (std::fabs(det) < 1e-300)
        return false;
    const CPoint3D r = p - s;
    const double k = (r.x * (-w.y) - r.y * (-w.x)) / det;
    t = s + dir * k;
    return true;
}

}  // namespace

void DrawArrowPolygon(wxDC* dc, const CDrawContext& context, const CPoint3D& a, const CPoint3D& b)
{
    if (context.WorldToDevice(a) == context.WorldToDevice(b))
        return;
    const CPoint3D v = a - b;
    const double L = v.Length();
    CPoint3D d = v.Cross(CPoint3D(0.0, 0.0, 1.0));
    const double dl = d.Length();
    if (dl > 0.0)
        d = d / dl;
    CPoint3D p[7];
    p[0] = a + d * (0.01 * L);
    p[1] = p[0] - v * 0.9;
    p[2] = p[1] + d * (0.03 * L);
    p[3] = b;
    p[4] = p[2] - d * (0.08 * L);
    p[5] = p[4] + d * (0.03 * L);
    p[6] = p[5] + v * 0.9;
    wxPoint pts[7];
    for (int k = 0; k < 7; ++k)
        pts[k] = context.WorldToDevice(p[k]);
    dc->DrawPolygon(7, pts);
}

int SideLoadArrows(const CDrawContext& context, double maxLoad, double arrowFactor, bool normal,
                   const CPoint3D& a, const CPoint3D& b, double va, double vb, CPoint3D outline[4],
                   std::vector<CSideLoadArrow>& arrows)
{
    arrows.clear();
    CSideFrame f;
    if (!MakeSideFrame(maxLoad, arrowFactor, a, b, f))
        return 0;
    outline[0] = a;
    outline[1] = a + f.n * (f.e * va / f.M);
    outline[2] = b + f.n * (f.e * vb / f.M);
    outline[3] = b;
    auto add = [&](const CPoint3D& from, const CPoint3D& to) {
        if (context.WorldToDevice(from) != context.WorldToDevice(to))
            arrows.push_back({from, to});
    };

    if (normal) {
        // k + 1 arrows from the outline to the side, tips on the side.
        const int k = static_cast<int>(std::floor(3.0 * f.L / f.e));
        const CPoint3D step = k != 0 ? f.v / k : f.v;
        for (int j = 0; j <= k; ++j) {
            const CPoint3D s = a + step * j;
            CPoint3D t;
            if (Intersect(s, f.n, outline[1], outline[2], t))
                add(t, s);
        }
        return 1;
    }

    // k arrows along the side, a fifth of the stand-off away from it; a side
    // shorter than the stand-off still shows its one arrow.
    const int k = std::max(1, static_cast<int>(std::floor(f.L / f.e)));
    const CPoint3D step = f.v / k;
    enum { FORWARD, BACKWARD, PAIRED } mode;
    CPoint3D s;
    if (va >= 0.0 && vb >= 0.0) {
        mode = FORWARD;
        s = a + f.n * (f.e / 5.0);
    } else if (va <= 0.0 && vb <= 0.0) {
        mode = BACKWARD;
        s = a - f.n * (f.e / 5.0);
    } else {
        mode = PAIRED;
        s = a + f.n * (f.e / 5.0);
    }
    CPoint3D t = s;
    s = s + step * 0.8;
    const CPoint3D shift = f.n * (2.0 * f.e / 5.0);
    for (int j = 0; j < k; ++j) {
        if (mode == FORWARD) {
            add(t, s);
        } else if (mode == BACKWARD) {
            add(s, t);
        } else {
            add(t, s);
            add(s - shift, t - shift);
        }
        s = s + step;
        t = t + step;
    }
    return 1;
}

namespace {

int DrawSideLoadKind(wxDC* dc, const CDrawContext& context, CQuarnoDoc* doc, bool normal,
                     const CPoint3D& a, const CPoint3D& b, double va, double vb)
{
    CPoint3D outline[4];
    std::vector<CSideLoadArrow> arrows;
    if (!SideLoadArrows(context, doc->GetMaxSideLoad(), doc->GetArrowFactor(), normal, a, b, va,
                        vb, outline, arrows))
        return 0;
    DrawOutline(dc, context, outline[0], outline[1], outline[2], outline[3]);
    for (const CSideLoadArrow& arrow : arrows)
        DrawArrowPolygon(dc, context, arrow.from, arrow.to);
    return 1;
}

}  // namespace

int DrawNormalSideLoad(wxDC* dc, const CDrawContext& context, CQuarnoDoc* doc, const CPoint3D& a,
                       const CPoint3D& b, double va, double vb)
{
    return DrawSideLoadKind(dc, context, doc, true, a, b, va, vb);
}

int DrawTangentialSideLoad(wxDC* dc, const CDrawContext& context, CQuarnoDoc* doc,
                           const CPoint3D& a, const CPoint3D& b, double va, double vb)
{
    return DrawSideLoadKind(dc, context, doc, false, a, b, va, vb);
}

void CQuarnoView::ShowPrompt(unsigned id)
{
    bZoomMode = 0;
    if (CQuarnoDoc* doc = GetQuarnoDoc())
        doc->ClearStepModes();
    if (CMainFrame* frame = dynamic_cast<CMainFrame*>(GetFrame()))
        frame->SetPromptText(CNumString(ShellText(id)));
}

wxPrintout* CQuarnoView::OnCreatePrintout()
{
    return new CMeshPrintout(this);
}
