// CReactionsDlg (help topic 180): for one prescribed node, how its reactions
// come from R = K* u - f*: the R column, K* and f* taken before the supports
// and the solution u, side by side, each non-zero entry a filled cell. In
// guided mode each "Aceptar" frames in blue the next of the node's equations
// with a non-zero reaction (CReactionWalk); "Fórmula" swaps the grid for the
// formula picture.
#pragma once

#include "BandMatrix.h"
#include "ReactionWalk.h"
#include "SystemDlg.h"
#include "SystemGridLayout.h"

class CFemProblem;
class CNodeInfoDlg;
class wxCheckBox;

enum : int {
    REACTIONS_ID_U = 248,
    REACTIONS_ID_F = 249,
    REACTIONS_ID_LABEL = 251,
    REACTIONS_ID_DRAWING = 342,
};

class CReactionsDlg : public CSystemDlg {
public:
    enum { IDD = 180 };
    // Everything is borrowed and only read: k0 and f0 are the document's
    // copies taken before the supports, reactions its R = K u - f.
    CReactionsDlg(CFemProblem* problem, int node, const CBandMatrix* k0, const CVector* f0,
                  const CVector* reactions, wxWindow* parent = nullptr);

    int GetPrescribedIndex() const { return walk.GetPrescribedIndex(); }

    // What the buttons and the mouse do, callable from tests.
    void OnAccept();
    void OnCancelPress();
    void OnToggleDetail();
    void OnNodeInfo();
    // Takes the check box's state ("Fórmula").
    void OnFormula();
    void SetFormula(bool on);
    void MoveSelection(int dx, int dy);
    // False when the click was ignored (the formula is shown, or no cell).
    bool ClickAt(const wxPoint& p, bool doubleClick);

    const CReactionWalk& Walk() const { return walk; }
    const CSystemGridLayout& Layout() const { return layout; }
    CNodeInfoDlg* NodeInfo() const { return nodeInfo; }
    CGridRect SelectedRect() const;
    wxString LabelText() const;
    // Filled: column 0 R(i) as shown (CReactionWalk::Shown), 1..n K*(i, j),
    // n + 1 u(i), n + 2 f*(i) non-zero.
    bool IsCellFilled(int i, int column) const;

    // Draws the picture into dc, visiting only what meets clip; the paint
    // handler draws with the update box.
    void Draw(wxDC& dc, const wxRect& clip);

private:
    void Paint(wxPaintEvent&);
    void Handle(const CReactionOutcome& out);
    void UpdateLabel();
    void RefreshSelected();
    void RefreshEquationRow(int e);

    CFemProblem* pProblem;
    int nNode;
    const CBandMatrix& k0;
    const CVector& f0;
    int n;
    int nBandWidth;
    CReactionWalk walk;
    CSystemGridLayout layout;
    wxCheckBox* checkFormula = nullptr;
    CNodeInfoDlg* nodeInfo = nullptr;  // a child of this window
};
