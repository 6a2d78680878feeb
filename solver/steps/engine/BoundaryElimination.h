// CBoundaryElimination: the boundary-conditions step of one prescribed node,
// without window code. The student eliminates the node's prescribed degrees
// of freedom on the global system; each elimination marks the equation's row
// and column of the stiffness non-zero map and its entry of the force
// non-zero map with the open dialog's states (NZ_NEW_ZERO, NZ_NEW_NONZERO,
// by the value K and f hold after the boundary conditions). Accepting
// commits them (10 -> 1, 20 -> 2); cancelling gives both maps back as they
// were when the step was built.
//
// The selection always lies on the diagonal: one equation number (from 1).
// Messages and questions go through the prompt interface (UserPrompt.h).
#pragma once

#include "BandIntMatrix.h"
#include "Matrix.h"
#include "StepMaps.h"

#include <functional>

class CFemProblem;

// What the dialog must do after a press.
enum EBoundaryEffect {
    BOUNDARY_BEEP,     // refused: beep, nothing changed
    BOUNDARY_REPAINT,  // the maps or the selection changed
    BOUNDARY_FINISH,   // guided: "Aceptar" takes its check mark; the next press accepts
    BOUNDARY_END,      // end the dialog with nCode
    BOUNDARY_STAY,     // a message was shown; nothing changed
};

struct CBoundaryOutcome {
    EBoundaryEffect effect = BOUNDARY_REPAINT;
    int nCode = 0;   // BOUNDARY_END: IDOK or IDCANCEL
    int nScore = 0;  // points for the score hook now; 0 none
};

class CBoundaryElimination {
public:
    // problem, kMap and fMap are borrowed; the maps are written in place and
    // must be n x n and n entries (n the problem's equations). The maps are
    // copied here for a cancel.
    CBoundaryElimination(const CFemProblem& problem, int node, CBandIntMatrix& kMap, CIntVector& fMap,
                         bool guided);

    // Position of the node in the problem's prescribed-node list (from 1),
    // 0 when it is not prescribed.
    static int GetPrescribedIndex(const CFemProblem& problem, int node);
    int GetPrescribedIndex() const;
    // Equation e (from 1) is a prescribed degree of freedom of its node.
    static bool IsPrescribedEquation(const CFemProblem& problem, int e);

    // ---- Selection ------------------------------------------------------------
    int GetSelected() const { return nSelected; }
    // A click in row: the diagonal cell of that row. False outside 1..n.
    bool Select(int row);
    // The arrows: by step (-1 or +1) along the diagonal; false (beep) when the
    // move would leave 1..n.
    bool Move(int step);

    // ---- Elimination ------------------------------------------------------------
    // The selected equation is one of the node's prescribed degrees of freedom
    // and not eliminated yet.
    bool CanEliminateSelected() const;
    // Marks the selected equation's row, column and force entry.
    void MarkEliminated();
    // Every prescribed degree of freedom of the node is eliminated (diagonal
    // state 2 or 20).
    bool AllEliminated() const;
    // One guided step: eliminates the first eliminable equation at or after
    // the selection, wrapping round to the first equation so that nothing
    // prescribed is ever skipped; the selection moves there. False when
    // nothing remains after the step (or nothing was left before it).
    bool EliminateStep();
    void Commit();
    void Restore();

    // ---- Presses ----------------------------------------------------------------
    // "Aceptar". Guided: one step per press until nothing remains, then the
    // check mark; with it, commit and IDOK. Exercise: commit and IDOK when
    // every degree of freedom is eliminated, otherwise STR_UNFINISHED.
    CBoundaryOutcome Accept();
    // "RVC" or a double click: eliminates the selection, and once the node is
    // complete asks STR_ALL_ELIMINATED ("Sí" accepts as "Aceptar" would). marked, when
    // given, runs between the elimination and the question, so that the
    // student sees the eliminated row and column while answering.
    CBoundaryOutcome ApplyCondition(const std::function<void()>& marked = {});
    // "Auto": everything at once.
    CBoundaryOutcome Auto();
    // "Cancelar": guided asks STR_CANCEL_QUESTION first; IDCANCEL with the maps
    // restored, or 0 to stay.
    int Cancel();

    // ---- State for the drawing and the buttons -------------------------------------
    bool IsGuided() const { return bGuided; }
    bool IsFinished() const { return bFinished; }
    bool IsAutoUsed() const { return bAutoUsed; }
    // Exercise mode: "Aceptar" is enabled by "Auto" only ("Sí" to STR_ALL_ELIMINATED
    // accepts at once; after "No" it stays disabled).
    bool IsAcceptEnabled() const;
    // PIC_NEXT while the guided walk goes on, PIC_CHECK otherwise.
    int AcceptPicture() const;
    int GetEquations() const { return n; }
    int GetBandWidth() const { return nBandWidth; }
    int GetNode() const { return nNode; }
    const CBandIntMatrix& KMap() const { return kMap; }
    const CIntVector& FMap() const { return fMap; }

private:
    bool IsPrescribedEquation(int e) const;
    int Credit(int points);

    const CFemProblem& problem;
    int nNode;
    int n, nDofn, nBandWidth;
    CBandIntMatrix& kMap;
    CIntVector& fMap;
    CMapCopy<CBandIntMatrix> kCopy;
    CMapCopy<CIntVector> fCopy;
    bool bGuided;
    bool bFinished = false;
    bool bScored = false;
    bool bAutoUsed = false;
    int nSelected = 1;
};
