/*
 * Keeps the state of a step dialog and answers each press with an outcome for the dialog to carry
 * out. Guided presses go from Accept to StepToNext, which opens the current item's formula
 * windows, then moves to the next item, then to the next Gauss point. Exercise clicks go through
 * Choose and its variants, and share the same marks and current item. Auto and the end of the walk
 * draw on one credit, so the score is reported once.
 */
#include "StepWalk.h"

#include "UserPrompt.h"

CStepWalk::CStepWalk(const CStepWalkConfig& config, bool guided, int items, int gaussPoints)
    : config(config), bGuided(guided), nItems(items > 0 ? items : 0),
      nGaussCount(gaussPoints > 0 ? gaussPoints : 1)
{
    Start();
}

// Fresh marks, nothing current, or item 1 at point 1 when the walk starts there.
void CStepWalk::Start()
{
    // One extra cell lets items index from 1 without an offset.
    marks.assign(MarkCells() + 1, 0);
    nCurrent = nRow = nColumn = 0;
    if (config.bFirstItemCurrent && nItems >= 1) {
        nWalkItem = 1;
        nWalkGauss = nGauss = 1;
        Mark(1);
        SetCurrentFromItem(1);
    }
}

// Resizes the marks for n² items, so it belongs before the first press: Start does not reset the
// credit, the finished state or the formula step.
void CStepWalk::SetPairs(int n)
{
    nPairs = n > 0 ? n : 0;
    nItems = nPairs * nPairs;
    Start();
}

bool CStepWalk::IsMarked(int item) const
{
    return IsMarkedAt(item, nGauss);
}

bool CStepWalk::IsMarkedAt(int item, int k) const
{
    if (item < 1 || item > nItems)
        return false;
    if (!config.bMarksPerGaussPoint)
        return marks[item] != 0;
    return k >= 1 && k <= nGaussCount && marks[(k - 1) * nItems + item] != 0;
}

// With no items there is nothing unmarked, so the answer is true.
bool CStepWalk::AllMarked() const
{
    for (int k = 1; k <= MarkCells(); ++k)
        if (!marks[k])
            return false;
    return true;
}

void CStepWalk::Mark(int item)
{
    if (item < 1 || item > nItems)
        return;
    if (config.bMarksPerGaussPoint) {
        // With 4 items, item 3 at point 2 lies in cell (2 - 1)·4 + 3 = 7.
        marks[(nGauss - 1) * nItems + item] = 1;
        return;
    }
    marks[item] = 1;
    if (nPairs > 0) {
        // With 3 nodes, item 6 is the pair (2, 3); its mirror (3, 2) is item 8.
        int i = (item - 1) / nPairs + 1;
        int j = (item - 1) % nPairs + 1;
        marks[PairItem(j, i)] = 1;
    }
}

void CStepWalk::SetCurrentFromItem(int item)
{
    nCurrent = item;
    if (nPairs > 0 && item >= 1) {
        nRow = (item - 1) / nPairs + 1;
        nColumn = (item - 1) % nPairs + 1;
    } else if (item == 0) {
        nRow = nColumn = 0;
    }
}

// The first call takes the credit even when its points are 0; later calls give 0.
int CStepWalk::Credit(int points)
{
    if (bCredited)
        return 0;
    bCredited = true;
    return points;
}

bool CStepWalk::FormulasEnabled() const
{
    if (nCurrent < 1 || nCurrent > nItems || nGauss < 1 || nGauss > nGaussCount)
        return false;
    return !(bGuided && bWalkEnded && !config.bLastItemStays);
}

CStepButtons CStepWalk::Buttons(bool active) const
{
    CStepButtons b;
    bool all = AllMarked();
    b.bCancel = b.bHelp = active;
    b.bTotal = all;
    // Once everything is marked, "Total" and "Auto" no longer depend on the dialog being active.
    b.bAuto = all ? !config.bAutoOffWhenDone : active;
    b.bAccept = bGuided ? (active || all) : (all && active);
    b.bFormulas = FormulasEnabled();
    return b;
}

// ---- Presses ---------------------------------------------------------------

CStepOutcome CStepWalk::Accept()
{
    CStepOutcome out;
    if (!bGuided) {
        if (!AllMarked()) {
            if (config.nIncompleteMessage)
                AppMessageBox(LoadResourceString(config.nIncompleteMessage), MB_ICONINFORMATION);
            return out;
        }
        out.nScore = Credit(config.nDoneScore);
        out.effect = STEP_END;
        out.nCode = config.nAcceptCode;
        return out;
    }
    // The press before this one returned STEP_FINISH; this one closes the dialog.
    if (bFinished) {
        out.effect = STEP_END;
        out.nCode = config.nAcceptCode;
        return out;
    }
    // With bTotalAtEnd the walk closes in three presses: "Total", finish, end. Without it the
    // first of these falls away.
    if (!StepToNext(out)) {
        bFinished = true;
        out.effect = STEP_FINISH;
        out.nScore = Credit(config.nDoneScore);
    } else if (config.bFinishWithLastItem && out.effect == STEP_SELECT && nWalkItem == nItems &&
               nWalkGauss == nGaussCount) {
        // Ending the walk here means the last item's formula windows are not opened by further
        // presses.
        bFinished = true;
        bWalkEnded = true;
        out.effect = STEP_FINISH;
        out.nScore = Credit(config.nDoneScore);
    }
    return out;
}

// One step of the guided walk: 1 with out set while the walk goes on, 0 when
// it was already over.
int CStepWalk::StepToNext(CStepOutcome& out)
{
    // Taken before the ended test, so the message still comes out when "Auto" was pressed first.
    if (bFirstPending) {
        bFirstPending = false;
        out.nMessage = config.nFirstMessage;
    }
    if (bWalkEnded)
        return 0;

    // The formula windows of the current item, one per press.
    if (nCurrent >= 1 && nCurrent <= nItems && nGauss >= 1 && nGauss <= nGaussCount) {
        // With two formulas, two presses open them and the third moves on to the next item.
        if (nFormulaStep < static_cast<int>(config.formulas.size())) {
            out.effect = STEP_FORMULA;
            out.nFormula = config.formulas[nFormulaStep++];
            return 1;
        }
    }
    nFormulaStep = 0;

    // Progress follows nWalkItem rather than nCurrent, so a click on another item does not shift
    // the walk.
    int item = NextWalkItem(nWalkItem);
    int gauss = nWalkGauss;
    // With 3 items, item 3 at point 1 is followed by item 1 at point 2.
    if (item == 0) {
        item = NextWalkItem(0);
        ++gauss;
    }
    if (item == 0 || gauss > nGaussCount) {
        // Past the last Gauss point: nothing stays current, so no formula
        // window can read a point that does not exist.
        bWalkEnded = true;
        if (!config.bLastItemStays)
            SetCurrentFromItem(0);
        if (!config.bTotalAtEnd)
            return 0;
        out.effect = STEP_TOTAL;
        return 1;
    }
    nWalkItem = item;
    nWalkGauss = gauss;
    // Must be set before Mark, which picks the cell from nGauss when marks are kept per point.
    nGauss = gauss;
    Mark(item);
    SetCurrentFromItem(item);
    out.effect = STEP_SELECT;
    return 1;
}

// The item the guided walk visits after item (0: from the start); 0 past
// the last one.
int CStepWalk::NextWalkItem(int item) const
{
    if (!config.bWalkListed)
        return item < nItems ? item + 1 : 0;
    // With the list 2, 5, 3, item 5 leads to 3. The search starts at the first match, so an item
    // listed twice would send the walk back; entries outside 1..nItems are skipped.
    bool passed = item == 0;
    for (int k : config.walkItems) {
        if (passed && k >= 1 && k <= nItems)
            return k;
        passed = passed || k == item;
    }
    return 0;
}

CStepOutcome CStepWalk::Auto()
{
    CStepOutcome out;
    // Uses up the credit, so a later finish reports 0 points.
    out.nScore = Credit(config.nAutoScore);
    if (config.bAutoEnds) {
        out.effect = STEP_END;
        out.nCode = IDOK;
        return out;
    }
    for (int k = 1; k <= MarkCells(); ++k)
        marks[k] = 1;
    // The next guided "Aceptar" then finishes instead of selecting items.
    bWalkEnded = true;
    out.effect = STEP_SELECT;
    return out;
}

int CStepWalk::Cancel()
{
    if (!bGuided || !config.nCancelQuestion)
        return IDCANCEL;
    int answer = AppMessageBox(LoadResourceString(config.nCancelQuestion), MB_ICONQUESTION | MB_YESNO);
    return answer == IDYES ? IDCANCEL : 0;
}

int CStepWalk::RouteEnter(int focusedId) const
{
    if (focusedId == config.nAcceptId || focusedId == config.nCancelId ||
        focusedId == config.nAutoId || focusedId == config.nHelpId)
        return focusedId;
    return 0;
}

// ---- Exercise clicks ---------------------------------------------------------

bool CStepWalk::Choose(int item)
{
    if (item < 1 || item > nItems)
        return false;
    Mark(item);
    SetCurrentFromItem(item);
    return true;
}

bool CStepWalk::ChooseNode(int node)
{
    if (nPairs < 1 || node < 1 || node > nPairs)
        return false;
    // Clicking node 2 and then node 3 chooses the pair (2, 3). An invalid node returns earlier and
    // leaves the waiting row as it was.
    if (nColumn == STEP_NODE_WAITING)
        return Choose(PairItem(nRow, node));
    nCurrent = 0;
    nRow = node;
    nColumn = STEP_NODE_WAITING;
    return true;
}

bool CStepWalk::ChooseBlock(int i, int j)
{
    if (nPairs < 1 || i < 1 || i > nPairs || j < 1 || j > nPairs)
        return false;
    return Choose(PairItem(i, j));
}

void CStepWalk::Unmark(int item)
{
    if (item < 1 || item > nItems)
        return;
    marks[item] = 0;
    if (nCurrent == item)
        SetCurrentFromItem(0);
}

void CStepWalk::ClearChoice()
{
    SetCurrentFromItem(0);
}

bool CStepWalk::SelectGaussPoint(int k)
{
    if (k < 1 || k > nGaussCount)
        return false;
    nGauss = k;
    // nGauss already holds k, so the mark lands on the new point.
    if (config.bMarksPerGaussPoint && nCurrent >= 1)
        Mark(nCurrent);
    return true;
}
