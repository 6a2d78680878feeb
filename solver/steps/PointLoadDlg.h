// CPointLoadDlg (help topic 145, "Fuerzas puntuales nodales - Elemento %1"): a
// force acting on a node is its own equivalent nodal force, fi = Pi. The
// element in global coordinates with its load arrows, the reference element,
// the equation and, for the selected node, the two entries of the element
// force vector as symbols with their degrees of freedom or as values.
//
// One class for the 3-node triangle and one per other element type; what
// differs by type (reference picture, read-outs, the 9-node outline) follows
// the element's node count. Local nodes count from 1.
#pragma once

#include "LoadStepDlg.h"
#include "Matrix.h"

#include <wx/font.h>

#include <string>

class CDrawContext;
class wxCheckBox;
class wxDC;
class wxStaticText;

enum : int {
    POINTDLG_ID_EQUATION = 268,
    POINTDLG_ID_PANE = 269,
};

class CPointLoadDlg : public CLoadStepDlg {
public:
    enum { IDD = 145 };
    CPointLoadDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent = nullptr);
    ~CPointLoadDlg() override;

    // Some node of the element carries a non-zero point load; usable right
    // after construction.
    bool HasNodalLoads() const;

    // Exercise clicks at a client point: a node of the picture becomes
    // current, or (a miss) the selection is cleared with a beep. Ignored in
    // guided mode.
    void ClickAt(const wxPoint& p);

    // POINT_ID_NODE_TEXT and the pane's texts, as shown now.
    std::string NodeText() const;
    // Row r (0 or 1) of the formula pane: the degree of freedom's number
    // with "Fórmula" ticked, else the value; empty with no node selected.
    std::string PaneText(int r) const;
    bool IsFormulaTicked() const;
    int PanePicture() const;

    void Paint(wxDC& dc);
    // Arrow shafts of node k: (tail, head) pairs in client coordinates, one
    // per non-zero component.
    std::vector<std::pair<wxPoint, wxPoint>> ArrowShafts(int k) const;

    CMatrix loads;  // n x ndofn, row k the load on local node k

protected:
    void ShowFormula(int id) override;
    void ShowTotal() override;
    void WalkChanged() override;

    void DrawArrows(wxDC& dc);
    void DrawFormulaValues(wxDC& dc);

    std::unique_ptr<CDrawContext> ctxEquation, ctxPane;
    wxFont fontPane;
    wxCheckBox* checkFormula = nullptr;
    wxStaticText* textNode = nullptr;
    int nArrowLength = 40;
};

class CPointLoadTri6Dlg : public CPointLoadDlg {
public:
    using CPointLoadDlg::CPointLoadDlg;
};

class CPointLoadQu4Dlg : public CPointLoadDlg {
public:
    using CPointLoadDlg::CPointLoadDlg;
};

class CPointLoadQu8Dlg : public CPointLoadQu4Dlg {
public:
    using CPointLoadQu4Dlg::CPointLoadQu4Dlg;
};

class CPointLoadQu9Dlg : public CPointLoadQu8Dlg {
public:
    using CPointLoadQu8Dlg::CPointLoadQu8Dlg;
};
