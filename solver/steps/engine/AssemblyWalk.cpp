/*
 * Places an element's blocks on the global assembly map, one item at a time, and can take them all
 * back. Guided presses, the automatic run and exercise drops all end in Place, which writes the
 * cell states and journals what each cell held before. The step walk keeps the marks and the
 * current item, while the placed flags here record which blocks have reached the map. An accepted
 * end commits the map and empties the journal; a confirmed cancel replays the journal backwards.
 */
#include "AssemblyWalk.h"

#include "SolverPictureIds.h"
#include "UserPrompt.h"

// The comparison is exact, without a tolerance, so a tiny rounding residue counts as non-zero. A
// cell in state 2 that receives 0.0 becomes 4, and CommitAll later lowers it to 2 again.
int PlacedCellState(int previous, double value)
{
    if (value != 0.0 || previous == ASM_DONE_NONZERO || previous == ASM_NEW_NONZERO)
        return ASM_NEW_NONZERO;
    return ASM_NEW_ZERO;
}

CStepWalkConfig AssemblyWalkConfig()
{
    CStepWalkConfig c;
    c.nAcceptId = STEP_ID_ACCEPT_OK;
    c.nAutoId = ASM_ID_AUTO;
    c.nAcceptCode = IDOK;
    c.nFinishPicture = PIC_CHECK;
    c.nCancelQuestion = STR_ASSEMBLY_CANCEL;
    c.nIncompleteMessage = STR_ASSEMBLY_UNFINISHED;
    c.nAutoScore = 5;
    c.nDoneScore = 25;
    c.bTotalAtEnd = false;
    // Accept relies on this: the press that places the last block reports STEP_FINISH rather than
    // STEP_SELECT, and both must place.
    c.bFinishWithLastItem = true;
    return c;
}

// The walk is the first member to be initialised, so its item count comes from the parameters and
// not from nNodes or bMatrix, which are not set yet.
CAssemblyWalk::CAssemblyWalk(bool guided, int n, int ndofn, const std::vector<int>& nodes, bool matrix,
                             CAssemblyMapAccess* map, CValueFn values)
    : walk(AssemblyWalkConfig(), guided,
           matrix ? static_cast<int>(nodes.size() * nodes.size()) : static_cast<int>(nodes.size()), 1),
      nOrder(n > 0 ? n : 0), nDofn(ndofn > 0 ? ndofn : 1),
      nNodes(static_cast<int>(nodes.size())), bMatrix(matrix), globalNodes(nodes), pMap(map),
      valueOf(std::move(values))
{
    placed.assign(walk.GetItemCount() + 1, 0);
}

// Answers 0 for a pair outside the element, which Pick treats as no block. With 3 nodes, pair (2,
// 3) is item 6, and RowNodeOf and ColumnNodeOf turn 6 back into 2 and 3.
int CAssemblyWalk::ItemOf(int rowNode, int columnNode) const
{
    if (rowNode < 1 || rowNode > nNodes)
        return 0;
    if (!bMatrix)
        return columnNode == 1 ? rowNode : 0;
    if (columnNode < 1 || columnNode > nNodes)
        return 0;
    return (rowNode - 1) * nNodes + columnNode;
}

// Global node 5 with 2 unknowns per node starts at row 9.
int CAssemblyWalk::RowStart(int item) const
{
    return (GlobalNode(RowNodeOf(item)) - 1) * nDofn + 1;
}

int CAssemblyWalk::ColumnStart(int item) const
{
    return bMatrix ? (GlobalNode(ColumnNodeOf(item)) - 1) * nDofn + 1 : 1;
}

bool CAssemblyWalk::IsPlaced(int item) const
{
    return item >= 1 && item < static_cast<int>(placed.size()) && placed[item];
}

bool CAssemblyWalk::AllPlaced() const
{
    // A picked block is marked before it is dropped.
    return nPicked == 0 && walk.AllMarked();
}

// Records the block as placed even without a map, so progress does not depend on one. Values are
// asked for by the element's own indices, cells are written by global ones: with 2 unknowns per
// node, pair (1, 2) reads rows 1..2 and columns 3..4.
void CAssemblyWalk::Place(int item)
{
    if (item < 1 || item > GetItemCount())
        return;
    placed[item] = 1;
    if (!pMap)
        return;
    const int r = RowNodeOf(item), c = ColumnNodeOf(item);
    const int row0 = RowStart(item), col0 = ColumnStart(item);
    const int cols = bMatrix ? nDofn : 1;
    for (int a = 0; a < nDofn; ++a) {
        for (int b = 0; b < cols; ++b) {
            const int gi = row0 + a, gj = col0 + b;
            // Cells beyond the global system are skipped and never journaled, so Restore does not
            // touch them either.
            if (gi < 1 || gi > nOrder || gj < 1 || gj > (bMatrix ? nOrder : 1))
                continue;
            const double v = valueOf ? valueOf((r - 1) * nDofn + 1 + a, bMatrix ? (c - 1) * nDofn + 1 + b : 1)
                                     : 0.0;
            const int before = pMap->Get(gi, gj);
            // The old state must be saved before Set overwrites it.
            journal.push_back({gi, gj, before});
            pMap->Set(gi, gj, PlacedCellState(before, v));
        }
    }
}

void CAssemblyWalk::Restore()
{
    if (!pMap)
        return;
    // Backwards, because a cell can be journaled twice when global nodes repeat; its oldest state
    // must be written last.
    for (auto it = journal.rbegin(); it != journal.rend(); ++it)
        pMap->Set(it->row, it->column, it->state);
    journal.clear();
}

// ---- Presses -----------------------------------------------------------------------

CStepOutcome CAssemblyWalk::Accept()
{
    const int before = walk.GetCurrent();
    CStepOutcome out = walk.Accept();
    // Places only when the press moved the walk to another item, so a press that leaves the
    // current item alone writes nothing.
    if ((out.effect == STEP_SELECT || out.effect == STEP_FINISH) && walk.GetCurrent() >= 1 &&
        walk.GetCurrent() != before)
        Place(walk.GetCurrent());
    if (out.effect == STEP_END && out.nCode == IDOK && pMap) {
        pMap->CommitAll();
        // Once committed, the old states must not be written back by a later Restore.
        journal.clear();
    }
    return out;
}

CStepOutcome CAssemblyWalk::Auto()
{
    // Ends a drag in progress; its block is marked but not placed, so the loop below places it
    // with the others.
    nPicked = 0;
    for (int item = 1; item <= GetItemCount(); ++item)
        if (!placed[item])
            Place(item);
    return walk.Auto();
}

int CAssemblyWalk::Cancel()
{
    const int code = walk.Cancel();
    // Any other code means the student stays, and the marks must remain.
    if (code == IDCANCEL)
        Restore();
    return code;
}

// ---- Exercise drag -----------------------------------------------------------------

bool CAssemblyWalk::Pick(int rowNode, int columnNode)
{
    const int item = ItemOf(rowNode, columnNode);
    if (walk.IsGuided() || item == 0 || walk.IsMarked(item))
        return false;
    // Marking at pick time keeps the block from being picked again while it is dragged; Drop
    // removes the mark if the cell is wrong.
    walk.Choose(item);
    nPicked = item;
    return true;
}

bool CAssemblyWalk::Drop(int row, int column)
{
    const int item = nPicked;
    nPicked = 0;
    if (item == 0)
        return false;
    // The checks against 1 matter for a node numbered 0: with 2 unknowns its start is -1, the same
    // value that stands for a drop off the grid.
    const bool exact = row >= 1 && column >= 1 && !placed[item] && row == RowStart(item) &&
                       column == ColumnStart(item);
    if (!exact) {
        walk.Unmark(item);
        return false;
    }
    Place(item);
    return true;
}

// ---- The highlighted block ---------------------------------------------------------

int CAssemblyWalk::Limit() const
{
    // With order 10 and a block of 6 the last start is 5, covering 5..10. A block larger than the
    // system is held at 1.
    const int lim = nOrder - GetBlockSize() + 1;
    return lim > 1 ? lim : 1;
}

bool CAssemblyWalk::MoveBlock(int dx, int dy)
{
    const int c = nBlockColumn + dx, r = nBlockRow + dy;
    const int lim = Limit();
    // Both directions are tested before either is stored, so a diagonal move is refused whole
    // rather than slid along the edge.
    if (c < 1 || c > (bMatrix ? lim : 1) || r < 1 || r > lim)
        return false;
    nBlockColumn = c;
    nBlockRow = r;
    return true;
}

void CAssemblyWalk::SetBlockAt(int row, int column)
{
    // Unlike MoveBlock this clamps instead of refusing, at 1 as well as at the limit; a vector's
    // block stays in column 1.
    const int lim = Limit();
    nBlockRow = row < 1 ? 1 : (row > lim ? lim : row);
    nBlockColumn = !bMatrix || column < 1 ? 1 : (column > lim ? lim : column);
}

// ---- Buttons -----------------------------------------------------------------------

int CAssemblyWalk::AcceptPicture() const
{
    if (!walk.IsGuided() || walk.IsFinished())
        return PIC_CHECK;
    return PIC_NEXT;
}

bool CAssemblyWalk::AcceptEnabled() const
{
    // In an exercise the button waits for the last correct drop, and a block still being dragged
    // does not count.
    return walk.IsGuided() || AllPlaced();
}

bool CAssemblyWalk::AutoEnabled() const
{
    return !AllPlaced() && !walk.IsFinished();
}
