// CStepWalk: what every step dialog shares, without any window code: the
// items the student must look at and their marks, the guided walk (one
// action per press of "Aceptar"), exercise-mode choices, "Auto", the cancel
// question, Enter routing, the score reported at most once, and the optional
// message of the first guided press.
//
// How a dialog uses it:
//   1. Fill a CStepWalkConfig with what differs between dialogs (ids of its
//      buttons, the code that ends it on "Aceptar", the picture and caption
//      of the finished "Aceptar", the strings of the cancel question and of
//      the incomplete-accept message, the scores, the formula windows opened
//      per item in guided mode, whether the walk ends by opening "Total").
//   2. Construct the walk with the config, the mode read once at
//      construction (guided or not), the item count and the Gauss-point
//      count; for node-pair items (element matrix blocks Kij, whose mirror
//      Kji is marked with them) call SetPairs(n) instead of giving a count.
//   3. Feed it the presses: Accept() for "Aceptar", Cancel(), Auto(),
//      RouteEnter(focused id) for the Enter key; in exercise mode Choose(),
//      ChooseNode(), ChooseBlock(), ClearChoice() and SelectGaussPoint() for
//      the clicks. Each press answers with a CStepOutcome saying what the
//      dialog must do now (open a formula window, open "Total", turn
//      "Aceptar" into its finish picture, end with a code, show the optional
//      message, report a score); the dialog does it and repaints from the
//      walk's state (marks, current item, Gauss point, Buttons()).
//   4. Never change the walk while painting: a repaint only reads it.
// Messages and the cancel question go through the prompt interface
// (UserPrompt.h), so a walk is tested press by press without a display.
//
// Items and Gauss points count from 1; 0 means none.
#pragma once

#include "SolverPictureIds.h"

#include <vector>

// Ids and codes the dialogs share.
enum : int {
    STEP_ID_ACCEPT_OK = 1,     // "Aceptar" of most dialogs (IDOK)
    STEP_ID_ACCEPT = 111,      // "Aceptar" of the element stiffness dialog
    STEP_ID_CANCEL = 2,
    STEP_ID_AUTO = 5,
    STEP_ID_HELP = 57670,
    STEP_CODE_ASSEMBLE = 111,  // result of the element stiffness dialog
    STEP_NODE_WAITING = 999,   // pair choice: a row chosen, its column to come
};

struct CStepWalkConfig {
    int nAcceptId = STEP_ID_ACCEPT_OK;
    int nCancelId = STEP_ID_CANCEL;
    int nAutoId = STEP_ID_AUTO;
    int nHelpId = STEP_ID_HELP;
    int nAcceptCode = 1;                      // result of a completed "Aceptar"
    int nFinishPicture = PIC_CHECK;           // "Aceptar" once the guided walk is over
    unsigned nFinishCaption = 0;              // string id of its caption then; 0 none
    unsigned nCancelQuestion = 0;             // asked before a guided cancel; 0 closes at once
    unsigned nIncompleteMessage = 0;          // exercise "Aceptar" with items unmarked; 0 silent
    int nAutoScore = 5;
    int nDoneScore = 50;
    bool bTotalAtEnd = true;                  // the press after the last item opens "Total"
    bool bFinishWithLastItem = false;         // guided: the press that selects the last item also finishes
    int nFirstMessage = 0;                    // optional message number shown by the first guided press
    unsigned nFirstMessageText = 0;           // its string id (0: the number itself)
    std::vector<int> formulas;                // formula windows (button ids) per item, in walk order
    // Marks kept per (item, Gauss point): an item is done once it has been
    // current at every point of the rule.
    bool bMarksPerGaussPoint = false;
    // Item 1 at Gauss point 1 is current and marked from the start, so the
    // first guided press opens its formula windows.
    bool bFirstItemCurrent = false;
    // At the end of the guided walk the last item stays current and its
    // formula windows may still be opened.
    bool bLastItemStays = false;
    bool bAutoEnds = false;          // "Auto" ends the dialog with IDOK (else it marks every item)
    // The guided walk visits only the items of walkItems (in that order)
    // when bWalkListed is set; an empty list then walks nothing.
    bool bWalkListed = false;
    std::vector<int> walkItems;
    bool bAutoOffWhenDone = false;            // "Auto" disabled once every item is marked
};

enum EStepEffect {
    STEP_NOTHING,     // nothing to show (a refused press, a message already shown)
    STEP_SELECT,      // the walk made an item current: repaint
    STEP_FORMULA,     // open the formula window nFormula
    STEP_TOTAL,       // open the "Total" window; the walk is over
    STEP_FINISH,      // "Aceptar" takes nFinishPicture (and caption); the next press ends
    STEP_END,         // end the dialog with nCode
};

struct CStepOutcome {
    EStepEffect effect = STEP_NOTHING;
    int nFormula = 0;   // STEP_FORMULA: button id of the window to open
    int nCode = 0;      // STEP_END: the dialog's result
    int nScore = 0;     // points to report to the score hook now; 0 none
    int nMessage = 0;   // optional message to show first (number from 2000); 0 none
};

// Enabled state of the shared buttons.
struct CStepButtons {
    bool bAccept = false;
    bool bCancel = true;
    bool bHelp = true;
    bool bAuto = true;
    bool bTotal = false;
    bool bFormulas = false;
};

class CStepWalk {
public:
    // items: how many items to mark; gaussPoints: points the guided walk
    // runs over (1 when the dialog has none).
    CStepWalk(const CStepWalkConfig& config, bool guided, int items, int gaussPoints);

    // Items become the n x n node pairs (i, j), item (i - 1)·n + j, each
    // marked together with its mirror (j, i). Clears marks and choice.
    void SetPairs(int n);

    // ---- Presses ------------------------------------------------------------
    CStepOutcome Accept();
    CStepOutcome Auto();
    // IDCANCEL to end the dialog, 0 to stay (guided: after the question).
    int Cancel();
    // The command the Enter key stands for with the given control focused:
    // "Aceptar", "Cancelar", "Auto" or "Ayuda" itself, else 0 (nothing).
    int RouteEnter(int focusedId) const;

    // ---- Exercise clicks -----------------------------------------------------
    // Makes item k current and marks it (and its mirror). False for an item
    // outside 1..count.
    bool Choose(int item);
    // Pairs: a node click. With no row waiting it starts a row (nothing
    // current until its column comes); with one waiting it completes the
    // pair and marks it.
    bool ChooseNode(int node);
    bool ChooseBlock(int i, int j);
    void ClearChoice();
    // Takes the mark off item k alone (a choice that did not stand); the
    // current item is cleared when it was k.
    void Unmark(int item);
    // False (and nothing changes) outside 1..Gauss-point count. With marks
    // per Gauss point the current item is marked at the new point.
    bool SelectGaussPoint(int k);
    // No Gauss point selected: the formula windows stay shut until one is.
    void ClearGaussPoint() { nGauss = 0; }

    // ---- State ---------------------------------------------------------------
    bool IsGuided() const { return bGuided; }
    bool IsMarked(int item) const;
    bool IsPairMarked(int i, int j) const { return IsMarked(PairItem(i, j)); }
    // Marks per Gauss point: item marked at point k (IsMarked asks at the
    // current point). Otherwise the Gauss point does not matter.
    bool IsMarkedAt(int item, int k) const;
    bool AllMarked() const;
    int GetItemCount() const { return nItems; }
    int GetCurrent() const { return nCurrent; }
    // Pairs: the current row and column node (column STEP_NODE_WAITING while
    // a row waits; both 0 when nothing is chosen).
    int GetRow() const { return nRow; }
    int GetColumn() const { return nColumn; }
    int GetPairCount() const { return nPairs; }
    int PairItem(int i, int j) const { return (i - 1) * nPairs + j; }
    int GetGaussPoint() const { return nGauss; }
    int GetGaussCount() const { return nGaussCount; }
    bool IsWalkEnded() const { return bWalkEnded; }
    bool IsFinished() const { return bFinished; }
    bool IsCredited() const { return bCredited; }
    // Formula windows may open: an item is current at a valid Gauss point
    // and the guided walk is not over.
    bool FormulasEnabled() const;
    // Buttons while the dialog is active or behind a detail window.
    CStepButtons Buttons(bool active) const;
    const CStepWalkConfig& Config() const { return config; }

private:
    int StepToNext(CStepOutcome& out);
    int NextWalkItem(int item) const;
    void Mark(int item);
    int Credit(int points);
    void SetCurrentFromItem(int item);
    int MarkCells() const { return config.bMarksPerGaussPoint ? nItems * nGaussCount : nItems; }
    void Start();

    CStepWalkConfig config;
    bool bGuided;
    int nItems;
    int nGaussCount;
    int nPairs = 0;           // n of the pair items, 0 for plain items
    std::vector<int> marks;   // [0..MarkCells()], entry 0 unused; per point: (k - 1)·nItems + item
    int nCurrent = 0;
    int nRow = 0, nColumn = 0;
    int nGauss = 1;
    int nWalkItem = 0;        // last item the walk selected
    int nWalkGauss = 1;
    int nFormulaStep = 0;
    bool bFinished = false;
    bool bCredited = false;
    bool bWalkEnded = false;
    bool bFirstPending = true;
};
