// CReactionWalk: the reactions step of one prescribed node, without window
// code. In guided mode each "Aceptar" frames the next of the node's equations
// whose reaction is non-zero; when none is left "Aceptar" takes its check
// mark and the next press ends the step. "Fórmula" swaps the grid for the
// formula picture and, meanwhile, refuses moves and clicks.
#pragma once

#include "Matrix.h"
#include "SystemGridLayout.h"

#include <string>

class CBandMatrix;
class CFemProblem;

enum EReactionEffect {
    REACTION_REPAINT,  // the framed row or the selection changed
    REACTION_FINISH,   // "Aceptar" takes its check mark; the next press ends
    REACTION_END,      // end the dialog with nCode
    REACTION_BEEP,     // a move out of range: beep
    REACTION_IGNORED,  // a click while the formula is shown: nothing at all
};

struct CReactionOutcome {
    EReactionEffect effect = REACTION_REPAINT;
    int nCode = 0;
    int nScore = 0;
};

class CReactionWalk {
public:
    // problem and reactions (R = K u - f, one entry per equation) are borrowed.
    CReactionWalk(const CFemProblem& problem, int node, const CVector& reactions, bool guided);

    int GetPrescribedIndex() const;

    // The next of the node's equations after the current one with R != 0
    // becomes current; false (and the current equation passes n) when there
    // is none.
    bool StepToNextReaction();
    CReactionOutcome Accept();
    // Guided: question 84 first. IDCANCEL, or 0 to stay.
    int Cancel();

    // The equation framed in blue: the current one in guided mode while it
    // lies in 1..n; 0 when none.
    int GetFramedEquation() const;
    int GetCurrentEquation() const { return nEquation; }
    bool IsFinished() const { return bFinished; }
    bool IsGuided() const { return bGuided; }
    int AcceptPicture() const;

    // ---- The cursor (columns 0 = R, 1..n K, n + 1 u, n + 2 f) -----------------------
    void SetFormula(bool on) { bFormula = on; }
    bool IsFormula() const { return bFormula; }
    // Refused (REACTION_BEEP) out of range; REACTION_IGNORED with the formula.
    CReactionOutcome Move(int dx, int dy);
    // A click (tip toggled first for a double click); (-1, -1) or the formula
    // shown: ignored.
    CReactionOutcome Click(int column, int row, bool doubleClick);
    CReactionOutcome ToggleTip();
    const CGridCursor& Cursor() const { return cursor; }

    // The value a position shows in its tip, and the tip's text:
    // "K (%d,%d): %g", "u (%d): %g", "f (%d): %g", "R (%d): %g".
    std::string TipText(const CBandMatrix& k0, const CVector& f0, int column, int row) const;

private:
    const CFemProblem& problem;
    int nNode;
    const CVector& reactions;
    bool bGuided;
    int nEquation = 0;
    bool bFinished = false;
    bool bFormula = false;
    CGridCursor cursor;
};
