// CAssemblyWalk: the assembly dialogs' work without any window. An element
// brings its blocks to the global system: the node-pair blocks of its
// stiffness matrix (ndofn x ndofn each, nnode x nnode of them) or the node
// blocks of its force vector (ndofn x 1, nnode of them). The walk places
// them on the document's assembly map, in guided order or as the student
// drops them, keeps the highlighted block of the global grid inside the
// grid, and on the end of the dialog commits the new marks or gives the map
// back exactly as it was.
//
// Items: the matrix's pair (row node r, column node c) is item
// (r - 1) * nnode + c, so the guided walk places K11, K12, ..., K1nnode,
// K21, ...; the vector's node k is item k. Nodes, rows and columns count
// from 1.
#pragma once

#include "AssemblyStates.h"
#include "SolverStringIds.h"
#include "StepWalk.h"

#include <functional>

#include <vector>

// Ids of the assembly dialogs' buttons.
enum : int {
    ASM_ID_NUM = 5,     // "Num.": the node information window
    ASM_ID_AUTO = 6,
};

// The state a placement writes into a cell that held previous: new and
// non-zero for a non-zero value, new and zero for an exact zero, except that
// a cell an earlier element made non-zero stays non-zero (the sum of a
// non-zero and an exact zero is not zero).
int PlacedCellState(int previous, double value);

// The map an assembly dialog writes in place (the document's; rows and
// columns from 1, column 1 only for the force vector).
class CAssemblyMapAccess {
public:
    virtual ~CAssemblyMapAccess() = default;
    virtual int Get(int row, int column) const = 0;
    virtual void Set(int row, int column, int state) = 0;
    // Every state above ASM_DONE_NONZERO lowered by 2, over the whole map.
    virtual void CommitAll() = 0;
};

// The walk's configuration of the assembly dialogs: "Aceptar" (id 1) ends
// with IDOK, finishes with the press that places the last block, scores 25
// (5 for "Auto"); a guided cancel asks STR_ASSEMBLY_CANCEL.
CStepWalkConfig AssemblyWalkConfig();

class CAssemblyWalk {
public:
    // n: order of the global system. globalNodes: the element's nnode global
    // node numbers, in local order. matrix: node-pair blocks of a stiffness
    // matrix (true) or node blocks of a force vector. values(i, j) gives the
    // element's entry (1-based, j = 1 for a vector). The map is borrowed and
    // must outlive the walk.
    using CValueFn = std::function<double(int i, int j)>;
    CAssemblyWalk(bool guided, int n, int ndofn, const std::vector<int>& globalNodes, bool matrix,
                  CAssemblyMapAccess* map, CValueFn values);

    // ---- Presses ---------------------------------------------------------------
    // Guided: places the next block (STEP_SELECT), the last one also finishes
    // (STEP_FINISH), then ends (STEP_END, IDOK). Exercise: ends once every
    // block is placed, else shows STR_ASSEMBLY_UNFINISHED. An end with IDOK commits.
    CStepOutcome Accept();
    // Places every block not placed yet.
    CStepOutcome Auto();
    // IDCANCEL (map restored) or 0 (the student chose to stay).
    int Cancel();
    int RouteEnter(int focusedId) const { return walk.RouteEnter(focusedId); }

    // ---- Exercise drag -------------------------------------------------------------
    // Picks the block of (row node, column node) (vector: column node 1) and
    // marks it; false in guided mode, outside the element, or for a block
    // already marked.
    bool Pick(int rowNode, int columnNode);
    // Drops the picked block on the cell (row, column) of the global grid
    // (-1: not on the grid). Only the block's exact first cell takes it;
    // otherwise the map is unchanged, the block is unmarked and the answer
    // is false (the dialog beeps). The pick is over either way.
    bool Drop(int row, int column);
    bool IsDragging() const { return nPicked > 0; }

    // ---- The highlighted block ------------------------------------------------------
    // First row and column, both within 1 .. Limit(); it covers m x m cells
    // (m x 1 for a vector).
    int BlockRow() const { return nBlockRow; }
    int BlockColumn() const { return nBlockColumn; }
    int Limit() const;
    // False (and no move) when the block would leave 1 .. Limit().
    bool MoveBlock(int dx, int dy);
    // Moves the block's first cell to (row, column), each lowered to Limit().
    void SetBlockAt(int row, int column);
    bool IsZoom() const { return bZoom; }
    void SetZoom(bool on) { bZoom = on; }

    // ---- State -------------------------------------------------------------------------
    int GetOrder() const { return nOrder; }
    int GetNodeCount() const { return nNodes; }
    int GetBlockSize() const { return nNodes * nDofn; }   // m
    bool IsMatrix() const { return bMatrix; }
    bool IsGuided() const { return walk.IsGuided(); }
    bool IsFinished() const { return walk.IsFinished(); }
    int ItemOf(int rowNode, int columnNode) const;
    int RowNodeOf(int item) const { return bMatrix ? (item - 1) / nNodes + 1 : item; }
    int ColumnNodeOf(int item) const { return bMatrix ? (item - 1) % nNodes + 1 : 1; }
    int GetItemCount() const { return walk.GetItemCount(); }
    bool IsMarked(int item) const { return walk.IsMarked(item); }
    bool IsPlaced(int item) const;
    bool AllPlaced() const;
    // First global row and column of an item's block.
    int RowStart(int item) const;
    int ColumnStart(int item) const;
    int GlobalNode(int k) const { return k >= 1 && k <= nNodes ? globalNodes[k - 1] : 0; }
    // "Aceptar": its picture and whether it is enabled; "Auto" enabled.
    int AcceptPicture() const;
    bool AcceptEnabled() const;
    bool AutoEnabled() const;
    const CStepWalk& GetWalk() const { return walk; }

private:
    void Place(int item);
    void Restore();

    struct CJournalEntry {
        int row, column, state;
    };

    CStepWalk walk;
    int nOrder;
    int nDofn;
    int nNodes;
    bool bMatrix;
    std::vector<int> globalNodes;
    CAssemblyMapAccess* pMap;
    CValueFn valueOf;
    std::vector<char> placed;   // [0..items], entry 0 unused
    // The cells this dialog changed, with what they held before, in order:
    // a cancel writes them back from the last to the first.
    std::vector<CJournalEntry> journal;
    int nPicked = 0;
    int nBlockRow = 1, nBlockColumn = 1;
    bool bZoom = false;
};
