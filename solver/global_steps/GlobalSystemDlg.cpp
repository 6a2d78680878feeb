/*
 * Shows the global system as a grid in which the matrix has columns 1 to n, u is column n + 1 and
 * f is column n + 2. The cursor holds the selected cell and the state of the tip box, and the
 * layout turns cells into pixels and clicks back into cells. Buttons and mouse change only the
 * cursor, then invalidate what it covered before and covers now. The paint handler redraws from
 * the problem's current values, so no picture is cached.
 */
#include "GlobalSystemDlg.h"

#include "FemProblem.h"
#include "SolvedSystem.h"
#include "SolvedSystemDlg.h"
#include "SolverPictureIds.h"
#include "SolverStringIds.h"
#include "SystemGridPainter.h"
#include "UserPrompt.h"

#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

enum : int { SCORE_ACCEPT = 10 };
constexpr long FILLED = MakeRGB(0x7F, 0x7F, 0x7F);

} // namespace

// Without a problem or equations n falls back to 1, so the grid still has a cell to select. The
// cursor is built from n, which works because the class declares n before it.
CGlobalSystemDlg::CGlobalSystemDlg(CFemProblem* problem, wxWindow* parent)
    : CSystemDlg(parent, IDD, wxString::FromUTF8("Sistema lineal global"), wxSize(396, 236)), pProblem(problem),
      n(problem && problem->nTotalDofs > 0 ? problem->nTotalDofs : 1),
      nBandWidth(problem ? problem->GetBandWidth() : 1), cursor(n, 1)
{
    wxWindow* box = AddArea(SYS_ID_AREA, 7, 7, 226, 222);
    AddArea(SYS_ID_RIGHT_BOUND, 240, 7, 62, 10);
    AddButton(SYS_ID_ACCEPT, "Aceptar", PIC_CHECK, 308, 7, 80, 18, true);
    AddButton(SYS_ID_HELP, "Ayuda", PIC_HELP, 308, 29, 80, 18, true);
    AddButton(SYS_ID_NUM, "Info.", PIC_INFO, 308, 51, 80, 18, true);
    // Places on a 3 by 3 pad, x to the right and y downwards. SYS_ID_DOWN at 1, 2 gets x = 311 +
    // 26 = 337 and y = 90 + 44 = 134.
    const struct {
        int id;
        const char* name;
        int picture, x, y;
    } arrows[] = {
        {SYS_ID_UP_LEFT, "RV_11", PIC_ARROW_UP_LEFT, 0, 0}, {SYS_ID_UP, "RV01", PIC_ARROW_UP, 1, 0},
        {SYS_ID_UP_RIGHT, "RV11", PIC_ARROW_UP_RIGHT, 2, 0}, {SYS_ID_LEFT, "RV_10", PIC_ARROW_LEFT, 0, 1},
        {SYS_ID_TIP, "RV00", PIC_MAGNIFIER, 1, 1},      {SYS_ID_RIGHT, "RV10", PIC_ARROW_RIGHT, 2, 1},
        {SYS_ID_DOWN_LEFT, "RV_1_1", PIC_ARROW_DOWN_LEFT, 0, 2}, {SYS_ID_DOWN, "RV0_1", PIC_ARROW_DOWN, 1, 2},
        {SYS_ID_DOWN_RIGHT, "RV1_1", PIC_ARROW_DOWN_RIGHT, 2, 2},
    };
    for (const auto& a : arrows)
        AddButton(a.id, a.name, a.picture, 311 + 26 * a.x, 90 + 22 * a.y, 22, 20, false);
    AddText(SYS_ID_LABEL, "", 304, 165, 88, 20, wxALIGN_CENTRE_HORIZONTAL);
    // The layout is measured from the areas created above, so they must exist first.
    layout = CSystemGridLayout::Square(n, GetClientSize().y, box->GetClientSize().y,
                                       ControlRect(SYS_ID_RIGHT_BOUND).GetRight() + 1);
    UpdateLabel();

    Bind(wxEVT_PAINT, &CGlobalSystemDlg::Paint, this);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAccept(); }, SYS_ID_ACCEPT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnToggleDetail(); }, SYS_ID_TIP);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSystemInfo(); }, SYS_ID_NUM);
    for (const auto& a : arrows) {
        // The middle button toggles the tip and is bound above; it has no step.
        if (a.id == SYS_ID_TIP)
            continue;
        const wxPoint d = ArrowStep(a.id);
        Bind(wxEVT_BUTTON, [this, d](wxCommandEvent&) { MoveSelection(d.x, d.y); }, a.id);
    }
    BindCancel([this] { EndWith(IDCANCEL); });
    BindClicks([this](const wxPoint& p, bool twice) { ClickAt(p, twice); });
}

// Rows count from 1. A u or f shorter than the system reads as empty beyond its last entry instead
// of being indexed there.
bool CGlobalSystemDlg::IsCellFilled(int i, int j) const
{
    if (!pProblem)
        return false;
    if (j == n + 1)
        return i <= pProblem->u.GetCount() && pProblem->u(i) != 0.0;
    if (j == n + 2)
        return i <= pProblem->f.GetCount() && pProblem->f(i) != 0.0;
    const CBandMatrix& k = pProblem->K;
    return k(i, j) != 0.0;
}

CGridRect CGlobalSystemDlg::SelectedRect() const
{
    return cursor.IsTipOn() ? layout.TipBox(cursor.GetColumn(), cursor.GetRow())
                            : layout.SelectedRect(cursor.GetColumn(), cursor.GetRow());
}

std::string CGlobalSystemDlg::TipText() const
{
    if (!pProblem)
        return std::string();
    return SystemTipText(pProblem->K, pProblem->u, pProblem->f, nullptr, n, cursor.GetColumn(), cursor.GetRow());
}

wxString CGlobalSystemDlg::LabelText() const
{
    return FindWindow(SYS_ID_LABEL)->GetLabel();
}

// Matrix cells show row and column, while u and f have only a row. With n = 6, row 3 of column 8
// (f) reads 3.
void CGlobalSystemDlg::UpdateLabel()
{
    wxString text = wxString::FromUTF8(LoadResourceString(STR_GLOBAL_NUMBER));
    if (cursor.GetColumn() <= n)
        text += wxString::Format("%d, %d", cursor.GetRow(), cursor.GetColumn());
    else
        text += wxString::Format("%d", cursor.GetRow());
    FindWindow(SYS_ID_LABEL)->SetLabel(text);
}

// Call it both before and after a cursor change: the rectangle depends on the cursor, so one call
// alone would leave the old frame or tip box on screen. The extra pixel on each side covers the
// frame.
void CGlobalSystemDlg::RefreshSelected()
{
    RefreshRect(ToWxRect(SelectedRect().Inflated(1)));
}

void CGlobalSystemDlg::OnAccept()
{
    Score(SCORE_ACCEPT);
    EndWith(IDOK);
}

void CGlobalSystemDlg::OnToggleDetail()
{
    RefreshSelected();
    cursor.ToggleTip();
    RefreshSelected();
}

void CGlobalSystemDlg::OnSystemInfo()
{
    CSolvedSystemDlg summary(pProblem, this);
    summary.ShowModal();
}

void CGlobalSystemDlg::MoveSelection(int dx, int dy)
{
    RefreshSelected();
    // A refused move beeps and leaves the label alone.
    if (!cursor.Move(dx, dy)) {
        wxBell();
        return;
    }
    RefreshSelected();
    UpdateLabel();
}

void CGlobalSystemDlg::ClickAt(const wxPoint& p, bool doubleClick)
{
    const auto at = layout.PositionAt(p.x, p.y, true);
    // The pair is column, then row; a row below 1 means the click hit no cell.
    if (at.second < 1)
        return;
    RefreshSelected();
    cursor.Set(at.first, at.second);
    if (doubleClick)
        cursor.ToggleTip();
    RefreshSelected();
    UpdateLabel();
}

void CGlobalSystemDlg::Paint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc, GetUpdateRegion().GetBox());
}

// Order matters: fills go first so that grid lines, staircase and band limits stay visible over
// them, and the tip or selection frame goes last, on top of everything. Without a problem only the
// empty grid and the selection are drawn.
void CGlobalSystemDlg::Draw(wxDC& dc, const wxRect& clip)
{
    CSystemGridPainter painter(dc, layout, clip);
    if (pProblem) {
        painter.FillBandCells(pProblem->K.GetDiagonals(),
                              [this](int i, int j) { return IsCellFilled(i, j) ? FILLED : GRID_NO_FILL; });
        painter.FillEntries(layout.UColumn(),
                            [this](int i) { return IsCellFilled(i, n + 1) ? FILLED : GRID_NO_FILL; });
        painter.FillEntries(layout.FColumn(),
                            [this](int i) { return IsCellFilled(i, n + 2) ? FILLED : GRID_NO_FILL; });
    }
    painter.DrawGridLines();
    painter.DrawStaircase();
    painter.DrawBandBoundaries(nBandWidth);
    if (cursor.IsTipOn())
        painter.DrawTip(SelectedRect(), TipText());
    else
        painter.DrawSelectionFrame(SelectedRect());
}
