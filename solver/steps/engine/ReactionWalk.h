// CReactionWalk: the reactions step of one prescribed node, without window
// code. In guided mode each "Aceptar" frames the next of the node's equations
// whose reaction is non-zero; when none is left "Aceptar" takes its check
// mark and the next press ends the step. The reactions it shows and walks are
// those of ShownReactions: the kernel's R at prescribed equations only, with
// its round-off taken as zero. "Fórmula" swaps the grid for the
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

// The ratio to the larger of the largest load |f0(i)| and the largest
// reaction at a prescribed equation below which a reaction shows as zero: the
// tips print six digits, and the iterative solution leaves residuals near
// 1e-9 of the loads' norm at every equation.
constexpr double REACTION_ZERO_RATIO = 1e-6;

// R as the reactions dialog shows it: R(e) at the prescribed equations
// (any node's), 0 at the free ones, where R holds only the solution's
// residual, and 0 wherever |R(e)| is within REACTION_ZERO_RATIO of the
// scale. The kernel's R is left as it is.
CVector ShownReactions(const CFemProblem& problem, const CVector& reactions, const CVector& f0);

class CReactionWalk {
public:
    // problem is borrowed; reactions (R = K u - f) and f0 (f before the
    // supports), one entry per equation, are read here only.
    CReactionWalk(const CFemProblem& problem, int node, const CVector& reactions, const CVector& f0, bool guided);

    int GetPrescribedIndex() const;

    // The next of the node's equations after the current one with R != 0
    // becomes current; false (and the current equation passes n) when there
    // is none.
    bool StepToNextReaction();
    CReactionOutcome Accept();
    // Guided: STR_CANCEL_REACTIONS first. IDCANCEL, or 0 to stay.
    int Cancel();

    // The equation framed in blue: the current one in guided mode while it
    // lies in 1..n; 0 when none.
    int GetFramedEquation() const;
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
    // The reactions shown (ShownReactions), one per equation.
    const CVector& Shown() const { return shown; }

    // The value a position shows in its tip, and the tip's text:
    // "K (%d,%d): %g", "u (%d): %g", "f (%d): %g", "R (%d): %g".
    std::string TipText(const CBandMatrix& k0, const CVector& f0, int column, int row) const;

private:
    const CFemProblem& problem;
    int nNode;
    CVector shown;
    bool bGuided;
    int nEquation = 0;
    bool bFinished = false;
    bool bFormula = false;
    CGridCursor cursor;
};
