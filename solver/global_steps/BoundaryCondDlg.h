// CBoundaryCondDlg (help topic 166): for one prescribed node, how its
// prescribed degrees of freedom are eliminated from K u = f. A square grid of
// the n x n global stiffness matrix beside the columns of u and f shows the
// document's non-zero maps; each elimination turns its row and column of K
// and its entry of f into eliminated cells (green now, purple once accepted).
// The walk itself is CBoundaryElimination; this window draws it and feeds it
// the presses and clicks.
#pragma once

#include "BandIntMatrix.h"
#include "BandMatrix.h"
#include "BoundaryElimination.h"
#include "SystemDlg.h"
#include "SystemGridLayout.h"

class CFemProblem;
class CNodeInfoDlg;

class CBoundaryCondDlg : public CSystemDlg {
public:
    enum { IDD = 166 };
    // problem and the maps are borrowed (the maps are written in place); the
    // copies of K and f taken before the supports are not used.
    CBoundaryCondDlg(CFemProblem* problem, int node, const CBandMatrix* k0, const CVector* f0,
                     CBandIntMatrix* kMap, CIntVector* fMap, wxWindow* parent = nullptr);

    // Position of the node among the prescribed nodes (from 1), 0 when none.
    int GetPrescribedIndex() const { return step.GetPrescribedIndex(); }

    // What the buttons and the mouse do, callable from tests.
    void OnAccept();
    void OnCancelPress();
    void OnApplyCondition();
    void OnAuto();
    void OnNodeInfo();
    void MoveSelection(int step);
    // A click (or double click) at a client point.
    void ClickAt(const wxPoint& p, bool doubleClick);

    const CBoundaryElimination& Step() const { return step; }
    const CSystemGridLayout& Layout() const { return layout; }
    CNodeInfoDlg* NodeInfo() const { return nodeInfo; }
    wxString LabelText() const;
    // The colour cell (i, j) is drawn in; GRID_NO_FILL for an empty cell.
    long CellColour(int i, int j) const;
    long ForceColour(int i) const;

    // Draws the picture into dc, visiting only what meets clip; the paint
    // handler draws with the update box.
    void Draw(wxDC& dc, const wxRect& clip);

private:
    void Paint(wxPaintEvent&);
    void Handle(const CBoundaryOutcome& out, int before);
    void RefreshEquation(int e);
    void RefreshSelection(int e);
    void UpdateLabel();
    void UpdateButtons();

    CFemProblem* pProblem;
    CBoundaryElimination step;
    CSystemGridLayout layout;
    CNodeInfoDlg* nodeInfo = nullptr;  // a child of this window
};
