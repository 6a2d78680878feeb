/*
 * Shows the point loads of one element as arrows and as the two entries they add to the element
 * force vector. The constructor reads the loads matrix once, and the walk, arrows, pane and total
 * all work from it. The walk held by the base class knows the current node; clicks and walk steps
 * change it, and WalkChanged then updates the node text and asks for a repaint. Paint keeps no
 * copy of the state: it asks PanePicture and PaneText, which look at the walk and the check box
 * each time.
 */
#include "PointLoadDlg.h"

#include "DetailDlg.h"
#include "DetailRules.h"
#include "DrawContext.h"
#include "ElemForceVectorDlg.h"
#include "FemProblem.h"
#include "GaussWeightDlg.h"
#include "Pictures.h"
#include "PointLoadWalk.h"
#include "SolverPictureIds.h"
#include "SolverStringIds.h"
#include "UserPrompt.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cstdio>

namespace {

const wxColour kRed(255, 0, 0);

// Text beyond 63 characters is cut by snprintf, so a huge value loses its tail instead of
// overrunning the buffer.
std::string Format(const char* format, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return DropZeroSigns(text);
}

} // namespace

CPointLoadDlg::CPointLoadDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent)
    : CLoadStepDlg(doc, problem, element, IDD, wxString::FromUTF8(ReplaceFirstArgument(STR_POINT_LOAD_CAPTION, std::to_string(element))),
                   wxSize(285, 247)),
      ctxEquation(std::make_unique<CDrawContext>()), ctxPane(std::make_unique<CDrawContext>()),
      fontPane(wxFontInfo(10).Family(wxFONTFAMILY_SWISS))
{
    // The base constructor is given no parent, so the window is attached to it here.
    if (parent)
        SetParent(parent);
    // n and ndofn come from the base class, which is already built. With no problem the matrix
    // still has that shape, so the loops over nodes and components hold.
    loads = pProblem ? pProblem->GetElementPointLoads(element) : CMatrix(n, ndofn);

    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Coordenadas Globales"), At(7, 4), Units(100, 9));
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Coordenadas Locales"), At(115, 4), Units(100, 9));
    AddArea(LOADDLG_ID_GLOBAL, 7, 14, 100, 90);
    AddArea(LOADDLG_ID_LOCAL, 115, 14, 100, 90);
    new wxStaticText(this, LOADDLG_ID_READ_GLOBAL, wxString(), At(7, 106), Units(100, 9),
                     wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    new wxStaticText(this, LOADDLG_ID_READ_LOCAL, wxString(), At(115, 106), Units(100, 9),
                     wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Las fuerzas actuan sobre\nun nodo. Simplemente:"),
                     At(7, 124), Units(105, 18));
    AddArea(POINTDLG_ID_EQUATION, 7, 146, 118, 22);
    checkFormula = new wxCheckBox(this, POINT_ID_FORMULA, wxString::FromUTF8("Fórmula"), At(7, 178),
                                  wxSize(Units(60, 10).x, -1));  // the toolkit's own height
    checkFormula->SetValue(true);
    textNode = new wxStaticText(this, POINT_ID_NODE_TEXT, wxString::FromUTF8(LoadResourceString(STR_NO_NODE)),
                                At(7, 196), Units(105, 9));
    AddArea(POINTDLG_ID_PANE, 130, 124, 100, 92);
    AddWalkButtons(228, 14);
    btnTotal = new wxButton(this, LOADDLG_ID_TOTAL, wxString::FromUTF8("Total"), At(228, 110), Units(50, 14));
    btnTotal->Disable();

    // The walk's configuration is derived from loads, so loads must be filled before this call.
    StartWalk(PointLoadWalkConfig(loads), n, 1);
    AttachPictures();
    // The equation and the pane hold only bitmaps and text, so a unit square serves as their world
    // window. AttachToControl finds the area by its id, which is why the AddArea calls come first.
    ctxEquation->SetWindow(CPoint3D(0, 0, 0), CPoint3D(1, 1, 0));
    ctxEquation->AttachToControl(this, POINTDLG_ID_EQUATION);
    ctxEquation->bTransparent = ctxEquation->bCentered = 1;
    ctxPane->SetWindow(CPoint3D(0, 0, 0), CPoint3D(1, 1, 0));
    ctxPane->AttachToControl(this, POINTDLG_ID_PANE);
    ctxPane->bTransparent = ctxPane->bCentered = 1;
    UpdateButtons(true);

    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        Paint(dc);
    });
    BindAreaPresses(*this, [this](const wxPoint& p) { ClickAt(p); });
    // Ticking changes no state besides the box itself; the repaint reads it again.
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Refresh(); }, POINT_ID_FORMULA);
}

// Defined here because the unique_ptr members need the complete CDrawContext to delete it, and the
// header only declares that class.
CPointLoadDlg::~CPointLoadDlg() = default;

bool CPointLoadDlg::HasNodalLoads() const
{
    // The :: is needed: the plain name would find this member, which takes no argument.
    return ::HasNodalLoads(loads);
}

bool CPointLoadDlg::IsFormulaTicked() const
{
    return checkFormula && checkFormula->GetValue();
}

// ---- What the walk asks for --------------------------------------------------------

void CPointLoadDlg::ShowFormula(int id)
{
    // The second press on a node: its values instead of its symbols.
    if (id == POINT_ID_FORMULA && checkFormula) {
        // SetValue sends no check box event, so the handler bound in the constructor does not run
        // and the repaint must be asked for here.
        checkFormula->SetValue(false);
        Refresh();
    }
}

void CPointLoadDlg::ShowTotal()
{
    // Flattens the matrix node by node, counting from 1. With ndofn 2, component 2 of node 3 lands
    // in entry (3 - 1) * 2 + 2 = 6.
    CVector f(n * ndofn);
    for (int k = 1; k <= n; ++k)
        for (int d = 1; d <= ndofn; ++d)
            f((k - 1) * ndofn + d) = loads(k, d);
    CElemForceVectorDlg total(f);
    RunDetail(total);
}

void CPointLoadDlg::WalkChanged()
{
    if (textNode)
        textNode->SetLabel(wxString::FromUTF8(NodeText()));
    Refresh();
}

std::string CPointLoadDlg::NodeText() const
{
    // A missing walk and a walk without a current node both end as 0 and share the "no node" text.
    const int k = walk ? walk->GetCurrent() : 0;
    if (k < 1 || k > n)
        return LoadResourceString(STR_NO_NODE);
    return ReplaceFirstArgument(STR_NODE_NUMBER, std::to_string(nodeNumbers[k - 1]));
}

std::string CPointLoadDlg::PaneText(int r) const
{
    const int k = walk ? walk->GetCurrent() : 0;
    if (k < 1 || k > n || r < 0 || r >= ndofn)
        return std::string();
    // Degrees of freedom are numbered globally from 1, ndofn for each node. Node 7 with ndofn 2
    // gives (7 - 1) * 2 + 0 + 1 = 13 for row 0 and 14 for row 1.
    if (IsFormulaTicked())
        return std::to_string((nodeNumbers[k - 1] - 1) * ndofn + r + 1);
    // r counts from 0 but the columns of loads count from 1.
    return Format("%5.5f", loads(k, r + 1));
}

int CPointLoadDlg::PanePicture() const
{
    const int k = walk ? walk->GetCurrent() : 0;
    if (k < 1 || k > n)
        return PIC_POINT_LOAD_PANE_NONE;
    return IsFormulaTicked() ? PIC_POINT_LOAD_PANE_SYMBOLS : PIC_POINT_LOAD_PANE_VALUES;
}

// ---- Clicks --------------------------------------------------------------------------

void CPointLoadDlg::ClickAt(const wxPoint& p)
{
    if (bGuided || !walk)
        return;
    // A click outside both pictures is ignored silently; only a miss inside one of them beeps and
    // clears the choice.
    const bool inGlobal = InPicture(p, true);
    if (!inGlobal && !InPicture(p, false))
        return;
    if (const int k = HitPoint(p, inGlobal, inGlobal ? globalPoints : localPoints)) {
        walk->Choose(k);
        WalkChanged();
        UpdateButtons(true);
        return;
    }
    wxBell();
    walk->ClearChoice();
    WalkChanged();
}

// ---- Drawing -----------------------------------------------------------------------

std::vector<std::pair<wxPoint, wxPoint>> CPointLoadDlg::ArrowShafts(int k) const
{
    std::vector<std::pair<wxPoint, wxPoint>> shafts;
    if (k < 1 || k > n)
        return shafts;
    // Needs an attached global context and at least two load columns. A zero component adds no
    // shaft, so the result holds from none to two pairs.
    const wxPoint c = GlobalNodePoint(k);
    const int x = c.x, y = c.y;
    const int cx = (ctxGlobal->rcDevice.left + ctxGlobal->rcDevice.right) / 2;
    const int cy = (ctxGlobal->rcDevice.top + ctxGlobal->rcDevice.bottom) / 2;
    const int r = nNodeRadius, L = nArrowLength;
    // Each arrow lies on the node's side that faces the picture's centre,
    // its head at the end the component points to (device y grows down).
    const double fx = loads(k, 1), fy = loads(k, 2);
    // Example: node at x 200 right of the centre, radius 5, length 40. For fx > 0 the shaft runs
    // from 160 to 195, for fx < 0 from 195 to 160: same place, opposite head.
    if (fx > 0)
        shafts.push_back(x > cx ? std::make_pair(wxPoint(x - L, y), wxPoint(x - r, y))
                                : std::make_pair(wxPoint(x + r, y), wxPoint(x + L, y)));
    else if (fx < 0)
        shafts.push_back(x > cx ? std::make_pair(wxPoint(x - r, y), wxPoint(x - L, y))
                                : std::make_pair(wxPoint(x + L, y), wxPoint(x + r, y)));
    // A positive fy points up, towards smaller device y. A node at y 100 below the centre, with
    // radius 5 and length 40, gets its tail at 95 and its head at 60.
    if (fy > 0)
        shafts.push_back(y > cy ? std::make_pair(wxPoint(x, y - r), wxPoint(x, y - L))
                                : std::make_pair(wxPoint(x, y + L), wxPoint(x, y + r)));
    else if (fy < 0)
        shafts.push_back(y > cy ? std::make_pair(wxPoint(x, y - L), wxPoint(x, y - r))
                                : std::make_pair(wxPoint(x, y + r), wxPoint(x, y + L)));
    return shafts;
}

void CPointLoadDlg::DrawArrows(wxDC& dc)
{
    const CDeviceRect& r = ctxGlobal->rcDevice;
    // Keeps arrows longer than the room beside their node from spilling onto the neighbouring
    // controls; the region is released after the loop.
    dc.SetClippingRegion(r.left, r.top, r.Width(), r.Height());
    dc.SetPen(wxPen(kRed, 5));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const int h = nNodeRadius, side = nNodeRadius / 2;
    for (int k = 1; k <= n; ++k) {
        for (const auto& s : ArrowShafts(k)) {
            dc.DrawLine(s.first, s.second);
            // The head: from the tip to two points h back along the shaft and
            // side pixels to either side.
            const int dx = s.second.x > s.first.x ? 1 : s.second.x < s.first.x ? -1 : 0;
            const int dy = s.second.y > s.first.y ? 1 : s.second.y < s.first.y ? -1 : 0;
            const wxPoint tip = s.second;
            const wxPoint back(tip.x - dx * h, tip.y - dy * h);
            // (dy, dx) is the direction turned sideways, as one of the two is 0. For a shaft to
            // the right with tip (195, 50), h 5 and side 2, back is (190, 50) and the corners are
            // (190, 52) and (190, 48).
            const wxPoint head[3] = {tip, wxPoint(back.x + dy * side, back.y + dx * side),
                                     wxPoint(back.x - dy * side, back.y - dx * side)};
            dc.DrawPolygon(3, head);
        }
    }
    dc.DestroyClippingRegion();
}

void CPointLoadDlg::DrawFormulaValues(wxDC& dc)
{
    const CDeviceRect& r = ctxPane->rcDevice;
    // The pane is filled first because the bitmap is drawn transparent; otherwise the texts of the
    // previous node would show through.
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
    ctxPane->DrawBitmap(&dc, PanePicture(), 0, 0, 0);
    if (PanePicture() == PIC_POINT_LOAD_PANE_NONE)
        return;
    dc.SetFont(fontPane);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    // The pane is split into ndofn equal rows and each text is centred in its row. With height 92,
    // two rows and text 14 high, the tops lie 16 and 62 pixels below the pane's edge.
    const int h = r.Height() / ndofn;
    const int c = dc.GetTextExtent("0").y;
    const int mid = r.left + r.Width() / 2;
    for (int row = 0; row < ndofn; ++row) {
        const wxString text = wxString::FromUTF8(PaneText(row));
        const int top = r.top + row * h + (h - c) / 2;
        if (IsFormulaTicked())
            dc.DrawText(text, mid, top);  // the subscript of the row's f
        else
            dc.DrawText(text, mid - dc.GetTextExtent(text).x / 2, top);
    }
}

void CPointLoadDlg::Paint(wxDC& dc)
{
    DrawNodePicture(dc, true, PIC_GLOBAL_BACKGROUND, {});
    // Drawn after the global picture, whose background would otherwise cover the arrows.
    DrawArrows(dc);
    DrawNodePicture(dc, false, IsQuadrilateralCount(n) ? PIC_REFERENCE_SQUARE : PIC_REFERENCE_TRIANGLE, {});
    ctxEquation->DrawBitmap(&dc, PIC_POINT_LOAD_EQUATION, 0, 0, 0);
    DrawFormulaValues(dc);
}
