/*
 * Shows the system k0, u and f0 with a column of reactions at its left, and lets the user work
 * through one node's equations. The walk object holds the state: cursor, tip, formula mode, framed
 * equation and shown reactions. Each action asks the walk, invalidates the areas that changed, and
 * passes the outcome to Handle, which scores, beeps, ends the dialog or changes the accept
 * picture. Drawing reads everything back from the walk, so no second copy of that state needs to
 * be kept in step.
 */
#include "ReactionsDlg.h"

#include "FemProblem.h"
#include "ModelessInModal.h"
#include "NodeInfoDlg.h"
#include "Pictures.h"
#include "SolverPictureIds.h"
#include "SolverStringIds.h"
#include "SystemGridPainter.h"
#include "UserPrompt.h"

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

constexpr long FILLED = MakeRGB(0x7F, 0x7F, 0x7F);

// Row by row, left to right: index k sits in column k % 3 and row k / 3. The picture and name
// lists in the constructor use the same order and must change together with this one.
const int kArrowIds[] = {SYS_ID_UP_LEFT, SYS_ID_UP,         SYS_ID_UP_RIGHT, SYS_ID_LEFT,       SYS_ID_TIP,
                         SYS_ID_RIGHT,   SYS_ID_DOWN_LEFT,  SYS_ID_DOWN,     SYS_ID_DOWN_RIGHT};

// The right and bottom edges are position plus size: x = 28 with width 208 gives 28 to 236.
CGridRect FromWx(const wxRect& r)
{
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

} // namespace

// The problem, k0, f0 and reactions are dereferenced during construction, so none may be null.
// Inside this constructor k0 and f0 name the pointer parameters, not the members, hence the stars.
CReactionsDlg::CReactionsDlg(CFemProblem* problem, int node, const CBandMatrix* k0, const CVector* f0,
                             const CVector* reactions, wxWindow* parent)
    : CSystemDlg(parent, IDD, wxString(), wxSize(396, 236)), pProblem(problem), nNode(node), k0(*k0), f0(*f0),
      n(problem->nTotalDofs > 0 ? problem->nTotalDofs : 1),
      nBandWidth(problem->GetBandWidth()), walk(*problem, node, *reactions, *f0, ReadGuided())
{
    AddArea(REACTIONS_ID_DRAWING, 3, 3, 286, 230);
    AddArea(SYS_ID_RIGHT_BOUND, 7, 7, 14, 222);
    AddArea(SYS_ID_AREA, 28, 7, 208, 222);
    AddArea(REACTIONS_ID_U, 244, 7, 14, 222);
    AddArea(REACTIONS_ID_F, 266, 7, 14, 222);
    AddButton(SYS_ID_ACCEPT, "Aceptar", walk.AcceptPicture(), 300, 7, 88, 18, true);
    AddButton(SYS_ID_CANCEL, "Cancelar", PIC_CANCEL, 300, 29, 88, 18, true);
    AddButton(SYS_ID_HELP, "Ayuda", PIC_HELP, 300, 51, 88, 18, true);
    AddButton(SYS_ID_NUM, "Num.", PIC_NUMBERED_NODES, 300, 73, 88, 18, true);
    const int pictures[] = {PIC_ARROW_UP_LEFT,   PIC_ARROW_UP,   PIC_ARROW_UP_RIGHT,
                            PIC_ARROW_LEFT,      PIC_MAGNIFIER,  PIC_ARROW_RIGHT,
                            PIC_ARROW_DOWN_LEFT, PIC_ARROW_DOWN, PIC_ARROW_DOWN_RIGHT};
    const char* names[] = {"RV_11", "RV01", "RV11", "RV_10", "RV00", "RV10", "RV_1_1", "RV0_1", "RV1_1"};
    // For k = 5, the right arrow, this gives x = 307 + 52 = 359 and y = 100 + 22 = 122.
    for (int k = 0; k < 9; ++k)
        AddButton(kArrowIds[k], names[k], pictures[k], 307 + 26 * (k % 3), 100 + 22 * (k / 3), 22, 20, false);
    checkFormula = new wxCheckBox(this, SYS_ID_FORMULA, wxString::FromUTF8("Fórmula"), At(312, 172), Units(70, 10));
    AddText(REACTIONS_ID_LABEL, "Grados de libertad: ", 294, 190, 98, 20, wxALIGN_CENTRE_HORIZONTAL);

    // Outside guided mode the dialog opens with the accept button disabled.
    if (!walk.IsGuided())
        FindWindow(SYS_ID_ACCEPT)->Disable();
    layout = CSystemGridLayout::Reactions(n, FromWx(ControlRect(SYS_ID_AREA)), FromWx(ControlRect(REACTIONS_ID_U)),
                                          FromWx(ControlRect(REACTIONS_ID_F)),
                                          FromWx(ControlRect(SYS_ID_RIGHT_BOUND)));
    SetTitle(wxString::Format(wxString::FromUTF8(LoadResourceString(STR_REACTIONS_CAPTION)), node));
    UpdateLabel();
    // Created as a child of this dialog, so wxWidgets destroys it along with its parent.
    nodeInfo = new CNodeInfoDlg(node, problem, this);
    KeepInputDuringModalRun(*this, *nodeInfo);

    Bind(wxEVT_PAINT, &CReactionsDlg::Paint, this);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAccept(); }, SYS_ID_ACCEPT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancelPress(); }, SYS_ID_CANCEL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNodeInfo(); }, SYS_ID_NUM);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnToggleDetail(); }, SYS_ID_TIP);
    for (int id : kArrowIds) {
        if (id == SYS_ID_TIP)
            continue;
        const wxPoint d = ArrowStep(id);
        Bind(wxEVT_BUTTON, [this, d](wxCommandEvent&) { MoveSelection(d.x, d.y); }, id);
    }
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnFormula(); }, SYS_ID_FORMULA);
    BindCancel([this] { OnCancelPress(); });
    // With the formula shown a click gets no default handling either.
    BindClicks([this](const wxPoint& p, bool twice) { ClickAt(p, twice); });
}

// The column selects the source: GRID_COLUMN_R, n + 1 for u, n + 2 for f0, and otherwise the
// matrix k0. Reactions are asked from the walk each time, so the column follows its progress.
// Vectors shorter than the system read as empty past their end.
bool CReactionsDlg::IsCellFilled(int i, int column) const
{
    if (i < 1 || i > n)
        return false;
    if (column == GRID_COLUMN_R)
        return i <= walk.Shown().GetCount() && walk.Shown()(i) != 0.0;
    if (column == n + 1)
        return i <= pProblem->u.GetCount() && pProblem->u(i) != 0.0;
    if (column == n + 2)
        return i <= f0.GetCount() && f0(i) != 0.0;
    return k0(i, column) != 0.0;
}

CGridRect CReactionsDlg::SelectedRect() const
{
    const CGridCursor& c = walk.Cursor();
    return c.IsTipOn() ? layout.TipBox(c.GetColumn(), c.GetRow()) : layout.SelectedRect(c.GetColumn(), c.GetRow());
}

wxString CReactionsDlg::LabelText() const
{
    return FindWindow(REACTIONS_ID_LABEL)->GetLabel();
}

void CReactionsDlg::UpdateLabel()
{
    wxString text;
    // With the formula shown there is no visible cell to name, so the label is emptied.
    if (!walk.IsFormula()) {
        const CGridCursor& c = walk.Cursor();
        text = wxString::FromUTF8(LoadResourceString(STR_DOFS));
        // Both limits are tested because the cursor can also stand on the reactions column, which
        // has a row number only.
        if (c.GetColumn() >= 1 && c.GetColumn() <= n)
            text += wxString::Format("%d, %d", c.GetRow(), c.GetColumn());
        else
            text += wxString::Format("%d", c.GetRow());
    }
    FindWindow(REACTIONS_ID_LABEL)->SetLabel(text);
}

void CReactionsDlg::RefreshSelected()
{
    RefreshRect(ToWxRect(SelectedRect().Inflated(1)));
}

// The rows of the node's equations across the picture, frames included.
void CReactionsDlg::RefreshEquationRow(int e)
{
    // Equation 0 means that no row is framed, so callers can pass the walk's value unchecked.
    if (e < 1 || e > n)
        return;
    const CGridRect& u = layout.UColumn();
    // The u entry supplies only the top and bottom; the sides run from the reactions column to the
    // f column.
    const CGridRect row = layout.Entry(u, e);
    RefreshRect(ToWxRect(CGridRect{layout.RColumn().l, row.t, layout.FColumn().r, row.b}.Inflated(2)));
}

// The score is booked first, before the outcome can end the dialog. Repainting is left to the
// callers, which know the old and new areas.
void CReactionsDlg::Handle(const CReactionOutcome& out)
{
    Score(out.nScore);
    switch (out.effect) {
    case REACTION_BEEP:
        wxBell();
        break;
    case REACTION_END:
        EndWith(out.nCode);
        break;
    case REACTION_FINISH:
        SetButtonPicture(SYS_ID_ACCEPT, walk.AcceptPicture());
        break;
    default:
        break;
    }
}

void CReactionsDlg::OnAccept()
{
    // Read before Accept, which may move the frame to another equation; both the old and the new
    // row then need repainting. Handle comes last because it can end the dialog.
    const int before = walk.GetFramedEquation();
    const CReactionOutcome out = walk.Accept();
    RefreshEquationRow(before);
    RefreshEquationRow(walk.GetFramedEquation());
    Handle(out);
}

void CReactionsDlg::OnCancelPress()
{
    // The walk decides whether cancelling is allowed; any other answer keeps the dialog open.
    if (walk.Cancel() == IDCANCEL)
        EndWith(IDCANCEL);
}

void CReactionsDlg::OnToggleDetail()
{
    RefreshSelected();
    const CReactionOutcome out = walk.ToggleTip();
    RefreshSelected();
    Handle(out);
}

void CReactionsDlg::OnNodeInfo()
{
    nodeInfo->Show();
    nodeInfo->Raise();
}

void CReactionsDlg::OnFormula()
{
    SetFormula(checkFormula->GetValue());
}

// Also works when called from code: setting the check box value sends no event in wxWidgets, so
// OnFormula is not entered again. The arrows and the tip button are disabled, as they act on a
// grid that is hidden.
void CReactionsDlg::SetFormula(bool on)
{
    checkFormula->SetValue(on);
    walk.SetFormula(on);
    for (int id : kArrowIds)
        FindWindow(id)->Enable(!on);
    UpdateLabel();
    // The grid and the formula share this area, so the background is erased to remove the previous
    // picture.
    RefreshRect(ControlRect(REACTIONS_ID_DRAWING), true);
}

void CReactionsDlg::MoveSelection(int dx, int dy)
{
    RefreshSelected();
    const CReactionOutcome out = walk.Move(dx, dy);
    // Only a real move changes the cell and the label; other outcomes go straight to Handle.
    if (out.effect == REACTION_REPAINT) {
        RefreshSelected();
        UpdateLabel();
    }
    Handle(out);
}

// False means the click was not used: the formula is shown or the walk ignored it. A click beside
// the cells returns true but changes nothing.
bool CReactionsDlg::ClickAt(const wxPoint& p, bool doubleClick)
{
    if (walk.IsFormula())
        return false;
    const auto at = layout.PositionAt(p.x, p.y, true);
    if (at.second < 1)
        return true;
    RefreshSelected();
    const CReactionOutcome out = walk.Click(at.first, at.second, doubleClick);
    RefreshSelected();
    UpdateLabel();
    return out.effect != REACTION_IGNORED;
}

void CReactionsDlg::Paint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc, GetUpdateRegion().GetBox());
}

void CReactionsDlg::Draw(wxDC& dc, const wxRect& clip)
{
    // The formula replaces the whole grid, so nothing else is drawn.
    if (walk.IsFormula()) {
        wxBitmap picture = LoadPicture(PIC_REACTION_FORMULA);
        if (picture.IsOk()) {
            // White is the paper: only the strokes go onto the dialog.
            picture.SetMask(new wxMask(picture, *wxWHITE));
            const CGridRect& r = layout.RColumn();
            // Centred vertically on the reactions column: a 100 pixel picture in a 300 pixel
            // column starts 100 below its top.
            dc.DrawBitmap(picture, r.l, r.t + (r.Height() - picture.GetHeight()) / 2, true);
        }
        return;
    }
    CSystemGridPainter painter(dc, layout, clip);
    painter.FillBandCells(k0.GetDiagonals(), [this](int i, int j) { return IsCellFilled(i, j) ? FILLED : GRID_NO_FILL; });
    for (const auto& [column, rect] : {std::make_pair(n + 1, layout.UColumn()), std::make_pair(n + 2, layout.FColumn()),
                                       std::make_pair(static_cast<int>(GRID_COLUMN_R), layout.RColumn())}) {
        // Copied to a plain variable because C++17 lambdas cannot capture a structured binding.
        const int c = column;
        painter.FillEntries(rect, [this, c](int i) { return IsCellFilled(i, c) ? FILLED : GRID_NO_FILL; });
    }
    painter.DrawGridLines();
    painter.DrawStaircase();
    painter.DrawBandBoundaries(nBandWidth);
    if (walk.Cursor().IsTipOn())
        painter.DrawTip(SelectedRect(), walk.TipText(k0, f0, walk.Cursor().GetColumn(), walk.Cursor().GetRow()));
    else
        painter.DrawSelectionFrame(SelectedRect());
    // Drawn last so the frame stays on top of the fills, lines and tip; 0 means no frame.
    if (const int e = walk.GetFramedEquation())
        painter.DrawRowFrame(e);
}
