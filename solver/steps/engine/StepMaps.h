// The states of the document's assembly and non-zero maps, and what the step
// dialogs do with the maps they write in place: commit what an accepted
// dialog marked, or give back the copy taken when the dialog was built.
#pragma once

#include "AssemblyWalk.h"
#include "BandIntMatrix.h"
#include "Matrix.h"

// Non-zero maps of the boundary conditions.
enum : int {
    NZ_EMPTY = 0,
    NZ_DONE_ZERO = 1,
    NZ_DONE_NONZERO = 2,
    NZ_NONZERO = 3,
    NZ_NEW_ZERO = 10,
    NZ_NEW_NONZERO = 20,
};

// Every entry above ASM_DONE_NONZERO is lowered by 2 (3 -> 1, 4 -> 2).
void CommitNewMarks(CIntVector& map);
void CommitNewMarks(CBandIntMatrix& map);

// Non-zero maps of an accepted boundary dialog: NZ_NEW_ZERO becomes
// NZ_DONE_ZERO and NZ_NEW_NONZERO becomes NZ_DONE_NONZERO over both maps.
void CommitEliminations(CBandIntMatrix& kMap, CIntVector& fMap);
// Whether a diagonal state says the degree of freedom was eliminated.
bool IsEliminatedState(int state);
// The state cell (i, j) of the stiffness non-zero map shows (from 1). Inside
// the stored band: the cell itself. Outside it K is zero for good, so the cell
// is NZ_EMPTY unless its row or column belongs to an eliminated degree of
// freedom: then NZ_NEW_ZERO when either elimination is the open dialog's,
// NZ_DONE_ZERO when both were accepted earlier.
int NonZeroCellState(const CBandIntMatrix& kMap, int i, int j);

// A dialog's private copy of a document map, taken when the dialog is built
// and given back to the document when the dialog is cancelled.
template <class Map>
class CMapCopy {
public:
    explicit CMapCopy(const Map& map) : copy(map) {}
    void RestoreInto(Map& map) const { map = copy; }
    const Map& Get() const { return copy; }

private:
    Map copy;
};

// The document's maps as an assembly walk writes them (borrowed).
class CBandMapAccess : public CAssemblyMapAccess {
public:
    explicit CBandMapAccess(CBandIntMatrix& map) : map(map) {}
    int Get(int row, int column) const override { return map(row, column); }
    void Set(int row, int column, int state) override { map(row, column) = state; }
    void CommitAll() override { CommitNewMarks(map); }

private:
    CBandIntMatrix& map;
};

class CVectorMapAccess : public CAssemblyMapAccess {
public:
    explicit CVectorMapAccess(CIntVector& map) : map(map) {}
    int Get(int row, int) const override { return map(row); }
    void Set(int row, int, int state) override { map(row) = state; }
    void CommitAll() override { CommitNewMarks(map); }

private:
    CIntVector& map;
};
