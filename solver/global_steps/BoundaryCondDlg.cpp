/*
 * Lets the user apply one node's boundary conditions to the equation system, shown as a coloured
 * grid of the matrix with the force vector beside it. The state lives in step, which works on the
 * caller's two maps; the handlers here call it and show the outcome it returns. Handle turns most
 * outcomes into points, a bell, the end of the dialog or a repaint, while OnAuto and OnCancelPress
 * deal with theirs directly. Repaints are kept to the selected cell or to one equation where
 * possible, so a handler notes the old selection before it calls step.
 */
#include "BoundaryCondDlg.h"

#include "FemProblem.h"
#include "ModelessInModal.h"
#include "NodeInfoDlg.h"
#include "SolverPictureIds.h"
#include "SolverStringIds.h"
#include "StepMaps.h"
#include "SystemGridPainter.h"
#include "UserPrompt.h"

#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

// Brushes of the non-zero map states.
long StateColour(int state)
{
    switch (state) {
    case NZ_DONE_ZERO: return MakeRGB(0xFF, 0x00, 0xFF);
    case NZ_DONE_NONZERO: return MakeRGB(0x80, 0x00, 0x80);
    case NZ_NONZERO: return MakeRGB(0x7F, 0x7F, 0x7F);
    case NZ_NEW_ZERO: return MakeRGB(0x00, 0xFF, 0x00);
    case NZ_NEW_NONZERO: return MakeRGB(0x00, 0x80, 0x00);
    // Other states leave the cell unfilled.
    default: return GRID_NO_FILL;
    }
}

int ClientHeight(wxWindow* w)
{
    return w ? w->GetClientSize().y : 0;
}

} // namespace

// problem, kMap and fMap are dereferenced to build step, so none of them may be null. The unnamed
// matrix and vector are not used.
CBoundaryCondDlg::CBoundaryCondDlg(CFemProblem* problem, int node, const CBandMatrix*, const CVector*,
                                   CBandIntMatrix* kMap, CIntVector* fMap, wxWindow* parent)
    : CSystemDlg(parent, IDD, wxString(), wxSize(396, 236)), pProblem(problem),
      step(*problem, node, *kMap, *fMap, ReadGuided())
{
    wxWindow* box = AddArea(SYS_ID_AREA, 7, 7, 226, 222);
    AddArea(SYS_ID_RIGHT_BOUND, 240, 7, 62, 10);
    AddButton(SYS_ID_ACCEPT, "Aceptar", step.IsGuided() ? PIC_NEXT : PIC_CHECK, 308, 7, 80, 18, true);
    AddButton(SYS_ID_CANCEL, "Cancelar", PIC_CANCEL, 308, 29, 80, 18, true);
    AddButton(SYS_ID_HELP, "Ayuda", PIC_HELP, 308, 51, 80, 18, true);
    AddButton(SYS_ID_NUM, "Num.", PIC_NUMBERED_NODES, 308, 81, 80, 18, true);
    AddButton(SYS_ID_AUTO, "Auto", PIC_AUTO_COMPUTER, 308, 103, 80, 18, true);
    AddButton(SYS_ID_UP_LEFT, "RV_11", PIC_ARROW_UP_LEFT, 311, 137, 22, 20, false);
    AddButton(SYS_ID_TIP, "RVC", PIC_MAGNIFIER, 337, 137, 22, 20, false);
    AddButton(SYS_ID_DOWN_RIGHT, "RV1_1", PIC_ARROW_DOWN_RIGHT, 363, 137, 22, 20, false);
    AddText(SYS_ID_LABEL, "", 304, 170, 88, 20, wxALIGN_CENTRE_HORIZONTAL);

    const int n = step.GetEquations();
    // The right limit is the outer edge of SYS_ID_RIGHT_BOUND: 240 + 62 = 302 dialog units, which
    // leaves 6 before the buttons at 308.
    layout = CSystemGridLayout::Square(n, GetClientSize().y, ClientHeight(box),
                                       ControlRect(SYS_ID_RIGHT_BOUND).GetRight() + 1);
    // In guided mode these three buttons stay off, and Draw leaves out the selection frame as
    // well.
    if (step.IsGuided()) {
        for (int id : {SYS_ID_UP_LEFT, SYS_ID_TIP, SYS_ID_DOWN_RIGHT})
            FindWindow(id)->Disable();
    }
    SetTitle(wxString::Format(wxString::FromUTF8(LoadResourceString(STR_BOUNDARY_CAPTION)), node));
    UpdateLabel();
    UpdateButtons();
    // The dialog is the parent of this window, which is created once here and only shown by
    // OnNodeInfo.
    nodeInfo = new CNodeInfoDlg(node, problem, this);
    KeepInputDuringModalRun(*this, *nodeInfo);

    Bind(wxEVT_PAINT, &CBoundaryCondDlg::Paint, this);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAccept(); }, SYS_ID_ACCEPT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancelPress(); }, SYS_ID_CANCEL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnApplyCondition(); }, SYS_ID_TIP);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAuto(); }, SYS_ID_AUTO);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNodeInfo(); }, SYS_ID_NUM);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveSelection(-1); }, SYS_ID_UP_LEFT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveSelection(+1); }, SYS_ID_DOWN_RIGHT);
    BindCancel([this] { OnCancelPress(); });
    BindClicks([this](const wxPoint& p, bool twice) { ClickAt(p, twice); });
}

long CBoundaryCondDlg::CellColour(int i, int j) const
{
    return StateColour(NonZeroCellState(step.KMap(), i, j));
}

long CBoundaryCondDlg::ForceColour(int i) const
{
    return StateColour(step.FMap()(i));
}

wxString CBoundaryCondDlg::LabelText() const
{
    wxWindow* w = FindWindow(SYS_ID_LABEL);
    return w ? w->GetLabel() : wxString();
}

void CBoundaryCondDlg::UpdateLabel()
{
    const int n = step.GetEquations();
    // The selection can stand past the last equation; the label then shows the last one, so 19 of
    // 18 reads 18.
    const int c = step.GetSelected() > n ? n : step.GetSelected();
    FindWindow(SYS_ID_LABEL)->SetLabel(wxString::FromUTF8(LoadResourceString(STR_GLOBAL_NUMBER)) +
                                       wxString::Format("%d", c));
}

void CBoundaryCondDlg::UpdateButtons()
{
    FindWindow(SYS_ID_ACCEPT)->Enable(step.IsAcceptEnabled());
    FindWindow(SYS_ID_AUTO)->Enable(!step.IsAutoUsed());
}

void CBoundaryCondDlg::RefreshSelection(int e)
{
    // One pixel wider on each side, so that the frame's own line is repainted too.
    RefreshRect(ToWxRect(layout.SelectedRect(e, e).Inflated(1)));
}

// Row e across the grid, column e down it and entry e of f.
void CBoundaryCondDlg::RefreshEquation(int e)
{
    const CGridRect& a = layout.Area();
    // The diagonal cell gives both the top and bottom of the row and the left and right of the
    // column. The full length is repainted because Draw colours an eliminated row and column
    // beyond the band as well.
    const CGridRect cell = layout.Cell(e, e);
    RefreshRect(ToWxRect(CGridRect{a.l, cell.t, a.r, cell.b}.Inflated(1)));
    RefreshRect(ToWxRect(CGridRect{cell.l, a.t, cell.r, a.b}.Inflated(1)));
    RefreshRect(ToWxRect(layout.Entry(layout.FColumn(), e).Inflated(1)));
}

// before is the equation selected before the action, so that its old frame is wiped. A bell or the
// end returns early without a repaint; BOUNDARY_FINISH changes the accept button's picture and
// then repaints like the rest.
void CBoundaryCondDlg::Handle(const CBoundaryOutcome& out, int before)
{
    Score(out.nScore);
    switch (out.effect) {
    case BOUNDARY_BEEP:
        wxBell();
        return;
    case BOUNDARY_END:
        EndWith(out.nCode);
        return;
    case BOUNDARY_FINISH:
        SetButtonPicture(SYS_ID_ACCEPT, step.AcceptPicture());
        break;
    default:
        break;
    }
    RefreshSelection(before);
    RefreshSelection(step.GetSelected());
    UpdateButtons();
}

void CBoundaryCondDlg::OnAccept()
{
    const int before = step.GetSelected();
    const CBoundaryOutcome out = step.Accept();
    if (out.effect == BOUNDARY_REPAINT || out.effect == BOUNDARY_FINISH)
        RefreshEquation(step.GetSelected());
    Handle(out, before);
}

void CBoundaryCondDlg::OnApplyCondition()
{
    const int before = step.GetSelected();
    const CBoundaryOutcome out = step.ApplyCondition([this] {
        // Painted now: the question that may follow waits in a run of its own.
        RefreshEquation(step.GetSelected());
        UpdateButtons();
        Update();
    });
    // Marked again although the callback has painted it, because step went on working after the
    // callback returned.
    if (out.effect != BOUNDARY_BEEP)
        RefreshEquation(step.GetSelected());
    Handle(out, before);
}

// Repaints the whole window, as the automatic run is not tied to the selected equation.
void CBoundaryCondDlg::OnAuto()
{
    const CBoundaryOutcome out = step.Auto();
    Score(out.nScore);
    Refresh();
    UpdateButtons();
}

void CBoundaryCondDlg::OnCancelPress()
{
    // With another answer from step the dialog stays open and nothing is repainted.
    if (step.Cancel() == IDCANCEL) {
        Refresh();
        EndWith(IDCANCEL);
    }
}

void CBoundaryCondDlg::OnNodeInfo()
{
    nodeInfo->Show();
    nodeInfo->Raise();
}

void CBoundaryCondDlg::MoveSelection(int d)
{
    const int before = step.GetSelected();
    if (!step.Move(d)) {
        wxBell();
        return;
    }
    RefreshSelection(before);
    RefreshSelection(step.GetSelected());
    UpdateLabel();
}

void CBoundaryCondDlg::ClickAt(const wxPoint& p, bool doubleClick)
{
    const auto cell = layout.PositionAt(p.x, p.y, false);
    // A value below 1 means that the point hit no equation; the selection then stays. A double
    // click applies the condition to whatever is selected after this.
    if (cell.second >= 1) {
        const int before = step.GetSelected();
        step.Select(cell.second);
        RefreshSelection(before);
        RefreshSelection(step.GetSelected());
        UpdateLabel();
    }
    if (doubleClick)
        OnApplyCondition();
}

void CBoundaryCondDlg::Paint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc, GetUpdateRegion().GetBox());
}

// The order makes the layers: fills first, then grid lines, staircase and band boundaries over
// them, and the selection frame last.
void CBoundaryCondDlg::Draw(wxDC& dc, const wxRect& clip)
{
    CSystemGridPainter painter(dc, layout, clip);
    const CBandIntMatrix& map = step.KMap();
    const int n = step.GetEquations();
    const int reach = map.GetDiagonals();
    // Beyond the stored band only eliminated rows and columns have a colour:
    // those accepted earlier first, the open dialog's over them.
    for (bool fresh : {false, true}) {
        for (int e = 1; e <= n; ++e) {
            const int s = map(e, e);
            // The first pass skips the two NZ_NEW states and the second keeps only those, so the
            // newer colour wins where a row and a column cross.
            if (!IsEliminatedState(s) || (s == NZ_NEW_ZERO || s == NZ_NEW_NONZERO) != fresh)
                continue;
            const COLORREF c = static_cast<COLORREF>(StateColour(fresh ? NZ_NEW_ZERO : NZ_DONE_ZERO));
            // For e = 10, reach = 4 and n = 18 the row is filled in columns 1 to 6 and 14 to 18;
            // columns 7 to 13 belong to the band and are left to FillBandCells. Near a corner a
            // range can be empty, as 1 to -1 for e = 3, so FillBlock has to accept that.
            painter.FillBlock(e, e, 1, e - reach, c);
            painter.FillBlock(e, e, e + reach, n, c);
            painter.FillBlock(1, e - reach, e, e, c);
            painter.FillBlock(e + reach, n, e, e, c);
        }
    }
    painter.FillBandCells(reach, [this](int i, int j) { return CellColour(i, j); });
    painter.FillEntries(layout.FColumn(), [this](int i) { return ForceColour(i); });
    painter.DrawGridLines();
    painter.DrawStaircase();
    painter.DrawBandBoundaries(step.GetBandWidth());
    if (!step.IsGuided())
        painter.DrawSelectionFrame(layout.SelectedRect(step.GetSelected(), step.GetSelected()));
}
