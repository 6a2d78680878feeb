/*
 * Lays out the grid and the local matrix picture, then turns the state of the walk into
 * rectangles, captions and painted cells. BuildLayout() fixes the geometry in pixels once, and the
 * hit tests and rectangles all start from it. The walk says which block is current, the map says
 * which entries are filled, and both are only read in the functions below. The constructors differ
 * in the element type they pass, and each public one ends with Init().
 */
#include "StiffnessAssemblyDlg.h"

#include "ElementTypes.h"
#include "FemProblem.h"
#include "GridPaint.h"
#include "StepMaps.h"
#include "SystemGridLayout.h"

#include <wx/dc.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

const int kTemplate = 155;
const unsigned kCaption = 19;

// Without a map there is no access object either, which is why the painting code tests pMap before
// it reads an entry.
std::unique_ptr<CAssemblyMapAccess> Access(CBandIntMatrix* map)
{
    return map ? std::make_unique<CBandMapAccess>(*map) : nullptr;
}

// Ke of the element, kept by the walk's value function.
CAssemblyWalk::CValueFn ElementStiffness(CFemProblem* problem, int element)
{
    // The matrix is computed once, here. The returned function holds it through a shared pointer,
    // so copies of the function share one matrix and keep it alive. With no problem, or an element
    // outside 1..nElements, it stays default-constructed.
    auto ke = std::make_shared<CMatrix>();
    if (problem && element >= 1 && element <= problem->nElements)
        *ke = problem->ComputeElementStiffness(element);
    return [ke](int i, int j) { return (*ke)(i, j); };
}

} // namespace

CStiffnessAssemblyDlg::CStiffnessAssemblyDlg(CFemProblem* problem, CBandIntMatrix* map, int element, int typeCode)
    : CAssemblyDlg(problem, element, typeCode, true, kTemplate, wxSize(396, 237), Access(map),
                   ElementStiffness(problem, element))
{
    // Without a problem nBand keeps its initial 1.
    if (problem)
        nBand = problem->GetBandWidth();
}

CStiffnessAssemblyDlg::CStiffnessAssemblyDlg(CFemProblem* problem, CBandIntMatrix* map, CBandMatrix*, int element,
                                             wxWindow*)
    : CStiffnessAssemblyDlg(problem, map, element, ELEM_TRI3)
{
    // Init() belongs in the outermost constructor, where the object's own overrides are in force.
    // Called from the shared constructor above, it would see a CStiffnessAssemblyTri6Dlg still
    // answering with the pictures of the 3-node triangle.
    Init(kCaption);
}

CStiffnessAssemblyTri6Dlg::CStiffnessAssemblyTri6Dlg(CFemProblem* problem, CBandIntMatrix* map, CBandMatrix*,
                                                     int element)
    : CStiffnessAssemblyDlg(problem, map, element, ELEM_TRI6)
{
    Init(kCaption);
}

CStiffnessAssemblyQu4Dlg::CStiffnessAssemblyQu4Dlg(CFemProblem* problem, CBandIntMatrix* map, CBandMatrix*,
                                                   int element)
    : CStiffnessAssemblyDlg(problem, map, element, ELEM_QU4)
{
    Init(kCaption);
}

CStiffnessAssemblyQu8Dlg::CStiffnessAssemblyQu8Dlg(CFemProblem* problem, CBandIntMatrix* map, CBandMatrix*,
                                                   int element)
    : CStiffnessAssemblyDlg(problem, map, element, ELEM_QU8)
{
    Init(kCaption);
}

CStiffnessAssemblyQu9Dlg::CStiffnessAssemblyQu9Dlg(CFemProblem* problem, CBandIntMatrix* map, CBandMatrix*,
                                                   int element)
    : CStiffnessAssemblyDlg(problem, map, element, ELEM_QU9)
{
    Init(kCaption);
}

CSystemGridLayout CStiffnessAssemblyDlg::SquareLayout() const
{
    // Needs boxHeight, so BuildLayout() must have set it. The layout is made anew on each call
    // from the client height, while the grid member keeps the values of the first one.
    return CSystemGridLayout::Square(pWalk->GetOrder(), GetClientSize().y, boxHeight, 0);
}

// ---- Layout ------------------------------------------------------------------------------------

void CStiffnessAssemblyDlg::BuildLayout()
{
    // The grid box: a square centred in the dialog's height, as far from the
    // left edge as from the top.
    auto* box = new wxStaticBox(this, ASM_ID_GRID_BOX, wxString(), At(4, 16), Units(205, 205));
    // The box is never shown: it only turns 205 dialog units into a height in pixels, read back
    // further down.
    box->Hide();
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Matriz de rigidez global"), At(4, 3), Units(210, 9),
                     wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Matriz de rigidez local"), At(236, 3), Units(96, 9),
                     wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    new wxStaticText(this, ASM_ID_COLUMNS, wxString(), At(4, 225), Units(225, 9),
                     wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    new wxStaticText(this, ASM_ID_ROWS, wxString(), At(214, 16), Units(20, 205), wxALIGN_LEFT | wxST_NO_AUTORESIZE);
    auto* local = new wxWindow(this, ASM_ID_LOCAL, At(242, 14), Units(90, 90));
    local->Hide();

    // The arrows, as they point: "RV" with the x and the y step, y upwards.
    struct Arrow {
        // The picture and caption count y upwards, but dy counts rows downwards: "RV_11" is x - 1,
        // y + 1 and becomes dx = -1, dy = -1. The fields col and row are the button's place in a
        // pad of 3 by 3.
        int id, picture, col, row, dx, dy;
    } arrows[] = {
        {ASM_ID_UP_LEFT, PIC_ARROW_UP_LEFT, 0, 0, -1, -1},     {ASM_ID_UP, PIC_ARROW_UP, 1, 0, 0, -1},
        {ASM_ID_UP_RIGHT, PIC_ARROW_UP_RIGHT, 2, 0, 1, -1},    {ASM_ID_LEFT, PIC_ARROW_LEFT, 0, 1, -1, 0},
        {ASM_ID_RIGHT, PIC_ARROW_RIGHT, 2, 1, 1, 0},           {ASM_ID_DOWN_LEFT, PIC_ARROW_DOWN_LEFT, 0, 2, -1, 1},
        {ASM_ID_DOWN, PIC_ARROW_DOWN, 1, 2, 0, 1},             {ASM_ID_DOWN_RIGHT, PIC_ARROW_DOWN_RIGHT, 2, 2, 1, 1},
    };
    // Paired with arrows[] by position, so both lists must keep the same order.
    const char* captions[] = {"RV_11", "RV01", "RV11", "RV_10", "RV10", "RV_1_1", "RV0_1", "RV1_1"};
    int k = 0;
    for (const Arrow& a : arrows) {
        AddButton(a.id, captions[k++], a.picture, 262 + a.col * 20, 130 + a.row * 18, 18, 16, false);
        moves[a.id] = {a.dx, a.dy};
    }
    // The magnifier takes the free centre of the pad, column 1 and row 1: 262 + 20 = 282 and 130 +
    // 18 = 148. It gets no entry in moves.
    AddButton(ASM_ID_ZOOM, "RV00", PIC_MAGNIFIER, 282, 148, 18, 16, false);

    // Grid geometry from the box: off = (dialog height - box height) / 2.
    boxHeight = box->GetClientSize().y;
    const CSystemGridLayout layout = SquareLayout();
    const CGridRect& a = layout.Area();
    const int n = layout.GetN(), boxH = boxHeight, off = a.t;
    grid = CGridGeometry{a.l, a.t, a.Width(), a.Height(), n, n};
    // The zoom is as large as the block itself on the grid, but at least 100 pixels. A box of 400
    // pixels with blocks of 2 gives 133 for n = 6, and 16, raised to 100, for n = 50.
    const int s = boxH * pWalk->GetBlockSize() / n;
    szZoom = wxSize(std::max(100, s), std::max(100, s));
    if (wxWindow* rows = FindWindow(ASM_ID_ROWS))
        rows->Move(off + boxH + 6, off);
}

void CStiffnessAssemblyDlg::UpdateGridCaptions()
{
    // The first row and column are capped at Limit() before counting on. For blocks of 2 at column
    // 5 and row 3 the captions are "5, 6" and, one below the other, "3" and "4".
    const int lim = pWalk->Limit(), m = pWalk->GetBlockSize();
    const int c0 = std::min(pWalk->BlockColumn(), lim), r0 = std::min(pWalk->BlockRow(), lim);
    std::string columns, rows;
    for (int k = 0; k < m; ++k) {
        columns += std::to_string(c0 + k) + (k + 1 < m ? ", " : "");
        rows += std::to_string(r0 + k) + (k + 1 < m ? "\n" : "");
    }
    if (wxWindow* w = FindWindow(ASM_ID_COLUMNS))
        w->SetLabel(columns);
    if (wxWindow* w = FindWindow(ASM_ID_ROWS))
        w->SetLabel(rows);
}

// ---- Geometry -----------------------------------------------------------------------------------

wxRect CStiffnessAssemblyDlg::ItemRect(int item) const
{
    const wxRect area = LocalRect();
    // At least one node is assumed, so that the divisions below are defined. In an area 180 pixels
    // wide with 6 nodes a cell is 30 wide, and column node 3 starts at 60.
    const int nn = std::max(pWalk->GetNodeCount(), 1);
    const int cw = area.width / nn, ch = area.height / nn;
    const int c = pWalk->ColumnNodeOf(item), r = pWalk->RowNodeOf(item);
    return wxRect(area.x + (c - 1) * cw, area.y + (r - 1) * ch, cw, ch);
}

int CStiffnessAssemblyDlg::LocalItemAt(const wxPoint& p) const
{
    const wxRect area = LocalRect();
    const int nn = pWalk->GetNodeCount();
    if (area.width <= 0 || area.height <= 0)
        return 0;
    // Multiplying before dividing spreads the whole width over the nodes: 70 pixels into an area
    // of 180 with 3 nodes gives 70 * 3 / 180 = 1, so column 2.
    const int c = (p.x - area.x) * nn / area.width + 1;
    const int r = (p.y - area.y) * nn / area.height + 1;
    return pWalk->ItemOf(r, c);
}

wxRect CStiffnessAssemblyDlg::BlockRect() const
{
    const int n = grid.rows, m = pWalk->GetBlockSize();
    // The block is pushed back until it fits the grid. With n = 10 and m = 2, a block at column 10
    // gives a = 8 and so covers columns 9 and 10.
    const int a = std::max(0, std::min(pWalk->BlockColumn() - 1, n - m));
    const int e = std::max(0, std::min(pWalk->BlockRow() - 1, n - m));
    const int l = grid.ColumnEdge(a) - 1, t = grid.RowEdge(e) - 1;
    const int r = grid.ColumnEdge(std::min(m + a, n)) + 1, b = grid.RowEdge(std::min(m + e, n)) + 1;
    // A wxRect made from two points includes both, hence the - 1: the rectangle is r - l wide and
    // b - t high.
    return wxRect(wxPoint(l, t), wxPoint(r - 1, b - 1));
}

wxRect CStiffnessAssemblyDlg::ZoomRect() const
{
    int x0 = grid.ColumnEdge(pWalk->BlockColumn() - 1);
    int y0 = grid.RowEdge(pWalk->BlockRow() - 1);
    int right = x0 + szZoom.x, bottom = y0 + szZoom.y;
    // A zoom that would leave the grid slides back and keeps its size. With the grid ending at 420
    // and x0 = 380, a width of 100 would reach 480, so x0 becomes 320.
    if (right > grid.Right()) {
        right = grid.Right();
        x0 = right - szZoom.x;
    }
    if (bottom > grid.Bottom()) {
        bottom = grid.Bottom();
        y0 = bottom - szZoom.y;
    }
    return wxRect(wxPoint(x0 - 1, y0 - 1), wxPoint(right, bottom));
}

bool CStiffnessAssemblyDlg::CellUnderCursor(const wxPoint& p, int& row, int& column) const
{
    // Without the zoom the grid answers directly. With it, a point outside the magnified box hits
    // nothing, even where it lies on a grid cell.
    if (!pWalk->IsZoom())
        return grid.CellAt(p.x, p.y, row, column);
    const wxRect z = ZoomRect();
    const int w = z.width, h = z.height;
    if (!z.Contains(p) || w <= 0 || h <= 0)
        return false;
    const int m = pWalk->GetBlockSize();
    // In a box 102 pixels wide showing a block of 2, an offset of 60 gives 60 * 2 / 102 = 1, the
    // second column of the block.
    column = (p.x - z.x) * m / w + pWalk->BlockColumn();
    row = (p.y - z.y) * m / h + pWalk->BlockRow();
    // A block may reach past the last row or column, so magnified cells beyond the matrix are
    // refused here.
    return row >= 1 && row <= grid.rows && column >= 1 && column <= grid.columns;
}

// ---- Painting ------------------------------------------------------------------------------------

void CStiffnessAssemblyDlg::DrawGlobal(wxDC& dc, const wxRect& clip)
{
    CGridPaintStyle style;
    style.brushes = brushes;
    style.brushes[0] = wxNullBrush;
    style.frame = penGrey.GetColour();
    // |i - j| is at most n - 1, so with a band of n or more no entry lies outside it, and 0 is
    // passed instead.
    style.nBand = nBand < grid.rows ? nBand : 0;
    CAssemblyMapAccess* map = pMap.get();
    PaintGridCells(dc, grid, clip, [map](int i, int j) { return map ? map->Get(i, j) : 0; }, style);
    PaintGridLines(dc, grid, clip, penGrey.GetColour());

    // The staircase under the diagonal (cells with j >= i above it) and the
    // band's boundaries (cells with |i - j| >= b beyond them), as the other
    // global grids draw them.
    const CSystemGridLayout layout = SquareLayout();
    auto polyline = [&dc](const std::vector<CGridPoint>& points) {
        std::vector<wxPoint> p;
        for (const CGridPoint& q : points)
            p.emplace_back(q.x, q.y);
        PaintPolyline(dc, p);
    };
    // Drawn after the cells and grid lines, so that these boundaries stay visible on top of them.
    dc.SetPen(penBlack);
    polyline(layout.Staircase());
    dc.SetPen(penRed);
    polyline(layout.UpperBand(nBand));
    polyline(layout.LowerBand(nBand));
}

void CStiffnessAssemblyDlg::DrawZoomBox(wxDC& dc)
{
    if (BlockRect().x < 1)
        return;
    const wxRect z = ZoomRect();
    const int Lz = z.x, Tz = z.y, Wz = z.width, Hz = z.height;
    const int m = pWalk->GetBlockSize(), n = grid.rows;
    dc.SetPen(penBlack);
    for (int i = 1; i <= m; ++i) {
        for (int j = 1; j <= m; ++j) {
            const int r = pWalk->BlockRow() + i - 1, c = pWalk->BlockColumn() + j - 1;
            // Entries past the matrix and a missing map count as 0. Only values 1 to 4 choose a
            // brush of their own; others take brushes[0].
            const int s = r <= n && c <= n && pMap ? pMap->Get(r, c) : 0;
            dc.SetBrush(s >= 1 && s <= 4 ? brushes[s] : brushes[0]);
            // Edges are taken from the full width, so no pixels are left over: 103 pixels in 2
            // cells give edges at 0, 51 and 103. The + 1 in the drawing makes neighbours share one
            // border line.
            const int x0 = Lz + (j - 1) * Wz / m, x1 = Lz + j * Wz / m;
            const int y0 = Tz + (i - 1) * Hz / m, y1 = Tz + i * Hz / m;
            dc.DrawRectangle(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
        }
    }
}
