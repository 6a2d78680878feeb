/*
 * Supplies the force vector's side of an assembly dialog: the element's load values, the layout of
 * a one-column grid, the conversion between mouse points and rows, and the drawing. CAssemblyDlg
 * receives the map access and a value function at construction, and the methods here read the
 * position from pWalk and the cell states from pMap. BuildLayout sets grid, on which the geometry
 * and paint methods depend, so it has to run before them. The local vector is picked by node, the
 * global one by equation row.
 */
#include "ForceAssemblyDlg.h"

#include "ElementTypes.h"
#include "FemProblem.h"
#include "GridPaint.h"
#include "StepMaps.h"

#include <wx/dc.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

const int kTemplate = 164;
const unsigned kCaption = 26;
const int kZoomWidth = 50, kZoomHeight = 100;
// A column narrower than this would not show on a large problem.
const int kMinColumnWidth = 12;

// Without a map there is no access object; the drawing code then takes state 0 for the cells.
std::unique_ptr<CAssemblyMapAccess> Access(CIntVector* map)
{
    return map ? std::make_unique<CVectorMapAccess>(*map) : nullptr;
}

// fe: the element's load vector plus the point loads on its nodes, kept by
// the walk's value function.
CAssemblyWalk::CValueFn ElementForces(CFemProblem* problem, int element)
{
    // The shared pointer keeps the vector alive as long as the returned function, and copies of
    // that function use the same values. An invalid element leaves it empty, so the function
    // returns 0.
    auto fe = std::make_shared<CVector>(0);
    if (problem && element >= 1 && element <= problem->nElements) {
        *fe = problem->ComputeElementLoadVector(element);
        const CMatrix p = problem->GetElementPointLoads(element);
        const int ndofn = problem->nDofPerNode;
        for (int k = 1; k <= p.GetRows(); ++k)
            for (int j = 1; j <= ndofn && j <= p.GetCols(); ++j)
                if ((k - 1) * ndofn + j <= fe->nCount)
                    fe->pValues[(k - 1) * ndofn + j - 1] += p(k, j);
    }
    return [fe](int i, int) { return i >= 1 && i <= fe->nCount ? fe->pValues[i - 1] : 0.0; };
}

} // namespace

// Does not call Init. The constructor that picks the element type does so in its body, so Init
// runs once per window and virtual calls in it reach that class.
CForceAssemblyDlg::CForceAssemblyDlg(CFemProblem* problem, CIntVector* map, int element, int typeCode)
    : CAssemblyDlg(problem, element, typeCode, false, kTemplate, wxSize(241, 218), Access(map),
                   ElementForces(problem, element))
{
}

CForceAssemblyDlg::CForceAssemblyDlg(CFemProblem* problem, CIntVector* map, int element, wxWindow*)
    : CForceAssemblyDlg(problem, map, element, ELEM_TRI3)
{
    Init(kCaption);
}

CForceAssemblyTri6Dlg::CForceAssemblyTri6Dlg(CFemProblem* problem, CIntVector* map, int element)
    : CForceAssemblyDlg(problem, map, element, ELEM_TRI6)
{
    Init(kCaption);
}

CForceAssemblyQu4Dlg::CForceAssemblyQu4Dlg(CFemProblem* problem, CIntVector* map, int element)
    : CForceAssemblyDlg(problem, map, element, ELEM_QU4)
{
    Init(kCaption);
}

CForceAssemblyQu8Dlg::CForceAssemblyQu8Dlg(CFemProblem* problem, CIntVector* map, int element)
    : CForceAssemblyDlg(problem, map, element, ELEM_QU8)
{
    Init(kCaption);
}

CForceAssemblyQu9Dlg::CForceAssemblyQu9Dlg(CFemProblem* problem, CIntVector* map, int element)
    : CForceAssemblyDlg(problem, map, element, ELEM_QU9)
{
    Init(kCaption);
}

// ---- Layout ------------------------------------------------------------------------------------

void CForceAssemblyDlg::BuildLayout()
{
    // The hidden box only provides the height of the column in pixels.
    auto* box = new wxStaticBox(this, ASM_ID_GRID_BOX, wxString(), At(4, 14), Units(10, 190));
    box->Hide();
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Vector de fuerzas global"), At(4, 3), Units(90, 9),
                     wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Vector de fuerzas local"), At(96, 3), Units(82, 9),
                     wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    new wxStaticText(this, ASM_ID_ROWS, wxString(), At(4, 14), Units(26, 190), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    auto* local = new wxWindow(this, ASM_ID_LOCAL, At(96, 14), Units(82, 34));
    local->Hide();
    AddButton(ASM_ID_UP, "RV01", PIC_ARROW_UP, 128, 140, 18, 16, false);
    AddButton(ASM_ID_ZOOM, "RV00", PIC_MAGNIFIER, 128, 158, 18, 16, false);
    AddButton(ASM_ID_DOWN, "RV0_1", PIC_ARROW_DOWN, 128, 176, 18, 16, false);
    // A vector has a single column, so the block moves only up and down.
    moves[ASM_ID_UP] = {0, -1};
    moves[ASM_ID_DOWN] = {0, 1};

    // off = (dialog height - box height) / 2; rows as tall as the column is wide.
    const int boxH = box->GetClientSize().y;
    const int dlgH = GetClientSize().y;
    const int off = (dlgH - boxH) / 2;
    // At least one row, which keeps the division below valid for an empty system.
    const int n = std::max(pWalk->GetOrder(), 1);
    const int ch = boxH / n;
    // With off 28, box height 380 and 20 rows, ch is 19 and L is 112 + 30 = 142. With 8 rows, ch
    // is 47 and L is 159. With 100 rows ch is only 3, so the column takes the minimum width of 12.
    const int L = 4 * off + (ch <= 30 ? 30 : ch);
    grid = CGridGeometry{L, off, std::max(ch, kMinColumnWidth), boxH, n, 1};
    // The block's rows stand left of the column, clear of the zoom box.
    if (wxWindow* rows = FindWindow(ASM_ID_ROWS))
        rows->Move(L - 6 - rows->GetSize().x, off);
}

void CForceAssemblyDlg::UpdateGridCaptions()
{
    const int m = pWalk->GetBlockSize();
    // The first label is held at the walk's limit. From r0 = 7 a block of 3 gives 7, 8 and 9 on
    // separate lines, with no line break after the last.
    const int r0 = std::min(pWalk->BlockRow(), pWalk->Limit());
    std::string rows;
    for (int k = 0; k < m; ++k)
        rows += std::to_string(r0 + k) + (k + 1 < m ? "\n" : "");
    if (wxWindow* w = FindWindow(ASM_ID_ROWS))
        w->SetLabel(rows);
}

// ---- Geometry -----------------------------------------------------------------------------------

wxRect CForceAssemblyDlg::ItemRect(int item) const
{
    const wxRect area = LocalRect();
    const int nn = std::max(pWalk->GetNodeCount(), 1);
    const int h = area.height / nn;
    // One band per node over the full width, since the local vector is picked by whole nodes; item
    // counts from 1.
    return wxRect(area.x, area.y + (item - 1) * h, area.width, h);
}

int CForceAssemblyDlg::LocalItemAt(const wxPoint& p) const
{
    const wxRect area = LocalRect();
    const int nn = pWalk->GetNodeCount();
    if (area.width <= 0 || area.height <= 0)
        return 0;
    const int c = (p.x - area.x) * nn / area.width + 1;
    if (c < 1 || c > nn)
        return 0;
    // The height is shared by the nodes: with 3 nodes and 90 pixels, a point 40 below the top
    // gives 40 * 3 / 90 + 1 = 2. The column passed on is 1, as the x position only serves the test
    // above.
    return pWalk->ItemOf((p.y - area.y) * nn / area.height + 1, 1);
}

wxRect CForceAssemblyDlg::BlockRect() const
{
    const int n = grid.rows, m = pWalk->GetBlockSize();
    // Keeps the block inside the grid: with 10 rows, a block of 2 at row 10 gives a = 8 and covers
    // rows 9 and 10. A block larger than the grid starts at 0 and is cut at the last row.
    const int a = std::max(0, std::min(pWalk->BlockRow() - 1, n - m));
    return wxRect(wxPoint(grid.left - 1, grid.RowEdge(a) - 1),
                  wxPoint(grid.Right(), grid.RowEdge(std::min(m + a, n))));
}

wxRect CForceAssemblyDlg::ZoomRect() const
{
    int y0 = grid.RowEdge(pWalk->BlockRow() - 1);
    int bottom = y0 + kZoomHeight;
    // A box that would pass the bottom of the column moves up at full height: with the bottom at
    // 400 and y0 at 350, it spans 300 to 400.
    if (bottom > grid.Bottom()) {
        bottom = grid.Bottom();
        y0 = bottom - kZoomHeight;
    }
    return wxRect(wxPoint(grid.left - 1, y0 - 1), wxPoint(grid.left + kZoomWidth, bottom));
}

bool CForceAssemblyDlg::CellUnderCursor(const wxPoint& p, int& row, int& column) const
{
    column = 1;
    if (!pWalk->IsZoom())
        return grid.CellAt(p.x, p.y, row, column);
    const wxRect z = ZoomRect();
    if (!z.Contains(p) || z.height <= 0)
        return false;
    // The zoom box shows only the block, so its height is shared by the block's rows. In a box 102
    // high with 2 rows, an offset of 60 gives 60 * 2 / 102 = 1, the second row. The check below
    // rejects rows past the end of the vector.
    row = pWalk->BlockRow() + (p.y - z.y) * pWalk->GetBlockSize() / z.height;
    return row >= 1 && row <= grid.rows;
}

// ---- Painting ------------------------------------------------------------------------------------

void CForceAssemblyDlg::DrawGlobal(wxDC& dc, const wxRect& clip)
{
    CGridPaintStyle style;
    style.brushes = brushes;
    // Changes only the style's copy. State 0 has no brush here, while DrawZoomBox uses the
    // member's brushes[0], because it has to cover the column beneath it.
    style.brushes[0] = wxNullBrush;
    style.frame = penGrey.GetColour();
    CAssemblyMapAccess* map = pMap.get();
    PaintGridCells(dc, grid, clip, [map](int i, int) { return map ? map->Get(i, 1) : 0; }, style);
    PaintGridLines(dc, grid, clip, penGrey.GetColour());
}

void CForceAssemblyDlg::DrawZoomBox(wxDC& dc)
{
    if (BlockRect().x < 1)
        return;
    const wxRect z = ZoomRect();
    const int m = pWalk->GetBlockSize(), n = grid.rows;
    dc.SetPen(penBlack);
    for (int i = 1; i <= m; ++i) {
        const int r = pWalk->BlockRow() + i - 1;
        // Block rows beyond the vector, and a dialog without a map, count as state 0.
        const int s = r <= n && pMap ? pMap->Get(r, 1) : 0;
        dc.SetBrush(s >= 1 && s <= 4 ? brushes[s] : brushes[0]);
        // Multiplying before dividing spreads the leftover pixels: 102 pixels in 4 rows give edges
        // at 0, 25, 51, 76 and 102. The extra pixel in the height makes neighbours share one
        // border line.
        const int y0 = z.y + (i - 1) * z.height / m, y1 = z.y + i * z.height / m;
        dc.DrawRectangle(z.x, y0, z.width, y1 - y0 + 1);
    }
}
