/*
 * Draws a node with its load arrows, support symbol and number, measures and hit-tests what it
 * draws, and reads and writes the node's lines in problem files. The drawing methods also accept a
 * null DC: they then draw nothing and just return the rectangle, which is how GetRegion measures a
 * support. Symbols are laid out in device pixels around the node's projected point, so their size
 * does not follow the zoom. The readers answer 1 for a line they accept and 0 for one they refuse.
 */
#include "Node.h"

#include "ElemTri3.h"
#include "InvertDraw.h"
#include "MeshGeometry.h"
#include "MeshModel.h"
#include "MeshPaint.h"
#include "NumString.h"
#include "NumberWord.h"
#include "TextOut.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const char kDelimiters[] = " \n\t,:=";

wxPoint DevicePoint(const CNode& n, const CDrawContext& context)
{
    return context.WorldToDevice(CPoint3D(n.dX, n.dY, 0.0));
}

} // namespace

// Chooses the side for the support symbol so that it points away from the window's centre: a node
// above the centre gets sy = -1 (up, as device y grows downwards), one to the right gets sx = 1. A
// node exactly on the centre gets sy = 1 and sx = -1.
void CNode::SupportSides(const CDrawContext& context, int& sx, int& sy) const
{
    const CPoint3D& c = context.ptWindowCenter;
    sy = dY > c.y ? -1 : 1;
    sx = dX > c.x ? 1 : -1;
}

// Places the number's box diagonally beside the node, clear of its support. The offset d is half
// the larger font dimension rounded up, plus 3, but at least 10: a size of 16 gives 8 and so 10, a
// size of 24 gives 12 and so 15.
CDeviceRect CNode::LabelRect(const wxPoint& p, const CDrawContext& context, const CMeshModel& model) const
{
    const CMeshDrawSettings& s = model.GetDrawSettings();
    const int m = std::max(std::abs(s.nFontHeight), std::abs(s.nFontWidth));
    int d = (m + 1) / 2;
    d = d < 10 ? 10 : d + 3;
    // The box goes to the lower right unless the support is there. A support below sends it up;
    // one to the right, drawn when X alone is fixed, sends it left.
    int ox = 1, oy = 1;
    if ((bFixX || bFixY) && s.bBoundary) {
        int sx = 0, sy = 0;
        SupportSides(context, sx, sy);
        if (bFixY && sy > 0)
            oy = -1;
        else if (!bFixY && sx > 0)
            ox = -1;
    }
    CDeviceRect rc = InflateRect(PointRect(p, 3, 3), d, d);
    rc.left += ox * d;
    rc.right += ox * d;
    rc.top += oy * d;
    rc.bottom += oy * d;
    return rc;
}

// Returns the rectangle of the node and its switched-on symbols. Legibility affects only the
// drawing: a number held back as unreadable still counts in the rectangle. Without a legibility
// argument, the switches alone decide.
CDeviceRect CNode::Draw(wxDC* dc, const CDrawContext& context, const CMeshModel& model,
                        const CPaintLegibility* legibility) const
{
    const CMeshDrawSettings& s = model.GetDrawSettings();
    const wxPoint p = DevicePoint(*this, context);
    CDeviceRect r = PointRect(p, 3, 3);
    if ((dFx != 0.0 || dFy != 0.0) && s.bPunctualLoad)
        r = UnionRect(r, DrawPointLoad(dc, p, model));
    if ((bFixX || bFixY) && s.bBoundary)
        r = UnionRect(r, DrawSupport(dc, context, p, model));
    if (s.bNodes && dc && (!legibility || legibility->bNodeCircle))
        dc->DrawEllipse(p.x - 3, p.y - 3, 6, 6);
    if (s.bNodeNumbers) {
        const CDeviceRect label = LabelRect(p, context, model);
        const wxRect box(label.left, label.top, label.Width(), label.Height());
        if (dc && legibility && legibility->pLabels) {
            if (legibility->bNodeNumber)
                legibility->pLabels->Draw(*dc, nNumber, box);
        } else if (dc && (!legibility || legibility->bNodeNumber)) {
            CNumString text;
            text.Format("%d", nNumber);
            dc->DrawLabel(text.GetText(), box, wxALIGN_CENTER);
        }
        r = UnionRect(r, label);
    }
    return r;
}

// The arrows show direction, not size: each has a 35-pixel shaft and a 10-pixel head, whatever the
// force. A node loaded in both directions gets two arrows.
CDeviceRect CNode::DrawPointLoad(wxDC* dc, const wxPoint& p, const CMeshModel& model) const
{
    struct Arrow {
        wxPoint tip;        // end of the shaft
        wxPoint head[3];
        CDeviceRect rc;
    };
    std::vector<Arrow> arrows;
    const int px = p.x, py = p.y;
    // A positive Y force points up, so its offsets are subtracted from py.
    if (dFx > 0)
        arrows.push_back({{px + 35, py}, {{px + 35, py - 6}, {px + 45, py}, {px + 35, py + 6}}, MakeRect(px, py - 6, px + 45, py + 6)});
    else if (dFx < 0)
        arrows.push_back({{px - 35, py}, {{px - 35, py - 6}, {px - 45, py}, {px - 35, py + 6}}, MakeRect(px - 45, py - 6, px, py + 6)});
    if (dFy > 0)
        arrows.push_back({{px, py - 35}, {{px - 6, py - 35}, {px, py - 45}, {px + 6, py - 35}}, MakeRect(px - 6, py - 45, px + 6, py)});
    else if (dFy < 0)
        arrows.push_back({{px, py + 35}, {{px - 6, py + 35}, {px, py + 45}, {px + 6, py + 35}}, MakeRect(px - 6, py, px + 6, py + 45)});

    CDeviceRect r;
    for (const Arrow& a : arrows)
        r = UnionRect(r, a.rc);
    if (dc && !arrows.empty()) {
        CPenBrushScope keep(*dc);
        const wxColour colour = MeshColour(model.GetDrawSettings().crPunctualLoad);
        for (const Arrow& a : arrows) {
            // The pens are set again for each arrow, because the thin pen for the previous head
            // would otherwise draw the next shaft.
            dc->SetPen(wxPen(colour, 3));
            dc->DrawLine(p, a.tip);
            dc->SetPen(wxPen(colour, 1));
            dc->SetBrush(wxBrush(colour));
            dc->DrawPolygon(3, a.head);
        }
    }
    return r;
}

// With a DC, returns the rectangle of the symbol drawn; without one, a rectangle that reaches 2
// pixels further, leaving room for the 2-pixel pen.
CDeviceRect CNode::DrawSupport(wxDC* dc, const CDrawContext& context, const wxPoint& p,
                               const CMeshModel& model) const
{
    const int px = p.x, py = p.y;
    if (!bFixX && !bFixY)
        return MakeRect(px, py, px, py);
    int sx = 0, sy = 0;
    SupportSides(context, sx, sy);
    std::vector<std::pair<wxPoint, wxPoint>> lines;
    CDeviceRect drawn, measured;
    if (bFixX && bFixY) {
        lines = {{{px - 10, py + 10 * sy}, {px, py}}, {{px, py}, {px + 10, py + 10 * sy}},
                 {{px - 15, py + 10 * sy}, {px + 15, py + 10 * sy}}};
        // Five hatch strokes hang from the base line, starting at px - 15, -9, -3, 3 and 9, each
        // slanting over 6 pixels.
        for (int a = px - 15; a < px + 15; a += 6)
            lines.push_back({{a + 6, py + 10 * sy}, {a, py + 16 * sy}});
        drawn = MakeRect(px - 15, py, px + 15, py + 16 * sy);
        measured = MakeRect(px - 15, py, px + 15, py + 18 * sy);
    } else if (bFixY) {
        lines = {{{px - 5, py + 10 * sy}, {px, py}}, {{px, py}, {px + 5, py + 10 * sy}},
                 {{px - 10, py + 10 * sy}, {px + 10, py + 10 * sy}},
                 {{px - 10, py + 13 * sy}, {px + 10, py + 13 * sy}}};
        drawn = MakeRect(px - 10, py, px + 10, py + 13 * sy);
        measured = MakeRect(px - 12, py, px + 12, py + 15 * sy);
    } else {
        // With X alone fixed, the symbol of the Y support is turned on its side and sx takes the
        // place of sy.
        const int q = px + 10 * sx;
        lines = {{{q, py - 5}, {px, py}}, {{px, py}, {q, py + 5}}, {{q, py - 10}, {q, py + 10}},
                 {{px + 13 * sx, py - 10}, {px + 13 * sx, py + 10}}};
        drawn = MakeRect(px, py - 10, px + 13 * sx, py + 10);
        measured = MakeRect(px, py - 12, px + 15 * sx, py + 12);
    }
    if (!dc)
        return measured;
    CPenBrushScope keep(*dc);
    dc->SetPen(wxPen(MeshColour(model.GetDrawSettings().crSupports), 2));
    for (const auto& l : lines)
        dc->DrawLine(l.first, l.second);
    return drawn;
}

bool CNode::HitTest(const wxPoint& p, const CDrawContext& context) const
{
    return PointRect(DevicePoint(*this, context), 10, 10).Contains(p.x, p.y);
}

// Collects separate rectangles instead of one union, so the empty space between an arrow and the
// number stays out of the region. Arrow rectangles reach 46 pixels, one more than the drawn tip.
bool CNode::GetRegion(const CDrawContext& context, const CMeshModel& model, CDeviceRegion& region) const
{
    const CMeshDrawSettings& s = model.GetDrawSettings();
    const wxPoint p = DevicePoint(*this, context);
    const int px = p.x, py = p.y;
    region.Clear();
    region.AddRect(PointRect(p, 3, 3));
    if (s.bNodeNumbers)
        region.AddRect(LabelRect(p, context, model));
    if ((dFx != 0.0 || dFy != 0.0) && s.bPunctualLoad) {
        if (dFx > 0)
            region.AddRect(MakeRect(px, py - 6, px + 46, py + 6));
        else if (dFx < 0)
            region.AddRect(MakeRect(px - 46, py - 6, px, py + 6));
        if (dFy > 0)
            region.AddRect(MakeRect(px - 6, py - 46, px + 6, py));
        else if (dFy < 0)
            region.AddRect(MakeRect(px - 6, py, px + 6, py + 46));
    }
    if ((bFixX || bFixY) && s.bBoundary)
        region.AddRect(DrawSupport(nullptr, context, p, model));
    return !region.IsEmpty();
}

// Appends to list without clearing it, after a pass over all the elements. False means that the
// model has no elements; a node that no element uses still gives true and adds nothing. The
// pointers stay owned by the model.
bool CNode::GetElements(std::vector<CElemTri3*>& list, const CMeshModel& model) const
{
    if (model.m_elements.empty())
        return false;
    for (const auto& e : model.m_elements) {
        if (e->HasNode(this))
            list.push_back(e.get());
    }
    return true;
}

// Draws from (x, y), the trial position, to the node's neighbours in each element that holds it;
// the node itself does not move.
bool CNode::DrawRubberBand(wxDC& dc, const CDrawContext& context, const CMeshModel& model, int x, int y) const
{
    std::vector<CElemTri3*> elements;
    if (!GetElements(elements, model))
        return false;
    for (CElemTri3* e : elements) {
        for (const CNode* n : {e->GetPrevNode(this), e->GetNextNode(this)}) {
            if (n)
                InvertLine(dc, wxPoint(x, y), DevicePoint(*n, context));
        }
    }
    return true;
}

// The written blanks keep the tokens apart even when a number outgrows its field.
int CNode::WriteCoordinateLine(CTextOut& file) const
{
    file.WriteInt(nNumber, 9);
    file.WriteString(" ");
    file.WriteFormatted(dX, "%15.6f");
    file.WriteString(" ");
    file.WriteFormatted(dY, "%15.6f");
    file.WriteString("\n");
    return 1;
}

int CNode::WriteFixityLine(CTextOut& file, int) const
{
    // The two values are separate tokens, each with the digits it needs to
    // read back as itself.
    file.WriteInt(nNumber, 8);
    // X is the first digit and Y the second. ReadFixityLine takes the pair as one integer, so " 01
    // " comes back as 1.
    file.WriteString(bFixX ? (bFixY ? " 11 " : " 10 ") : (bFixY ? " 01 " : " 00 "));
    file.WriteFormatted(dPrescribedX, "%9.6f");
    file.WriteString(" ");
    file.WriteFormatted(dPrescribedY, "%9.6f");
    file.WriteString("\n");
    return 1;
}

int CNode::WritePointLoadLine(CTextOut& file, int) const
{
    file.WriteString("      NODE=");
    file.WriteInt(nNumber, 7);
    file.WriteString(" FX=");
    file.WriteFormatted(dFx, "%g");
    file.WriteString(" FY=");
    file.WriteFormatted(dFy, "%g");
    file.WriteString("\n");
    return 1;
}

// A refusal can leave the node partly filled, as the number and dX are stored before the later
// checks. Node number 0 is refused.
int CNode::ReadCoordinateLine(const std::string& line)
{
    const CNumString text(line);
    nNumber = text.GetTokenInt(1, kDelimiters);
    if (nNumber == 0)
        return 0;
    if (!ReadFiniteToken(text, 2, dX) || !ReadFiniteToken(text, 3, dY))
        return 0;
    return IsCoordinateValid(dX) && IsCoordinateValid(dY) ? 1 : 0;
}

// The limit itself is accepted, on either side of zero; NaN and infinity are not.
bool CNode::IsCoordinateValid(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kMaxCoordinate;
}

// The caller must pick the node first: a line with another number is refused before anything
// changes. Codes other than 10, 1 and 11 leave both directions free.
int CNode::ReadFixityLine(const std::string& line)
{
    const CNumString text(line);
    if (text.GetTokenInt(1, kDelimiters) != nNumber)
        return 0;
    bFixX = bFixY = 0;
    switch (text.GetTokenInt(2, kDelimiters)) {
    case 10: bFixX = 1; break;
    case 1: bFixY = 1; break;
    case 11: bFixX = bFixY = 1; break;
    default: break;
    }
    return 1;
}

// As with fixities, the line must carry this node's number. If the X force is refused, the Y force
// is not read and keeps its earlier value.
int CNode::ReadPointLoadLine(const std::string& line)
{
    const CNumString text(line);
    if (text.GetTokenInt(1, kDelimiters) != nNumber)
        return 0;
    return ReadFiniteToken(text, 2, dFx) && ReadFiniteToken(text, 3, dFy) ? 1 : 0;
}
