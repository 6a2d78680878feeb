// CPointLoadDlg (template 145, "Fuerzas puntuales nodales - Elemento %1"): a
// force acting on a node is its own equivalent nodal force, fi = Pi. The
// element in global coordinates with its load arrows, the reference element,
// the equation and, for the selected node, the two entries of the element
// force vector as symbols with their degrees of freedom or as values.
//
// One class for the 3-node triangle; the subclasses for the other element
// types change the reference picture, the read-outs and (9 nodes) the
// outline. Local nodes count from 1.
#pragma once

#include "LoadStepDlg.h"
#include "Matrix.h"
#include "TriangleMap.h"

#include <wx/font.h>

#include <string>

class CDrawContext;
class wxCheckBox;
class wxDC;
class wxStaticText;

enum : int {
    POINTDLG_ID_GLOBAL = 266,
    POINTDLG_ID_LOCAL = 267,
    POINTDLG_ID_EQUATION = 268,
    POINTDLG_ID_PANE = 269,
    POINTDLG_ID_READ_GLOBAL = 189,
    POINTDLG_ID_READ_LOCAL = 197,
};

class CPointLoadDlg : public CLoadStepDlg {
public:
    CPointLoadDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent = nullptr);
    ~CPointLoadDlg() override;

    // Some node of the element carries a non-zero point load; usable right
    // after construction.
    bool HasNodalLoads() const;

    // Exercise clicks at a client point: a node of the picture becomes
    // current, or (a miss) the selection is cleared with a beep. Ignored in
    // guided mode.
    void ClickAt(const wxPoint& p);
    // Mouse read-outs at a client point.
    void MoveAt(const wxPoint& p);

    // Text 234, the read-outs and the pane's texts, as shown now.
    std::string NodeText() const;
    std::string ReadoutText(int id) const;
    // Row r (0 or 1) of the formula pane: the degree of freedom's number
    // with "Fórmula" ticked, else the value; empty with no node selected.
    std::string PaneText(int r) const;
    bool IsFormulaTicked() const;
    int PanePicture() const;

    void Paint(wxDC& dc);
    // Where node k (from 1) sits in the global or local picture (client
    // coordinates).
    wxPoint GlobalNodePoint(int k) const;
    wxPoint LocalNodePoint(int k) const;
    // Arrow shafts of node k: (tail, head) pairs in client coordinates, one
    // per non-zero component.
    std::vector<std::pair<wxPoint, wxPoint>> ArrowShafts(int k) const;

    CMatrix loads;  // n x ndofn, row k the load on local node k

protected:
    virtual int GetReferenceBitmapId() const { return 119; }
    virtual bool TriangleReadouts() const { return true; }
    // Nodes on the outline (the 9-node centre is not).
    virtual int OutlineCount() const { return n; }

    void ShowFormula(int id) override;
    void ShowTotal() override;
    void WalkChanged() override;

    void DrawGlobalView(wxDC& dc);
    void DrawLocalView(wxDC& dc);
    void DrawFormulaValues(wxDC& dc);
    void DrawNodes(wxDC& dc, CDrawContext& context, const std::vector<CPoint3D>& points, bool global);
    void AttachContexts();

    std::unique_ptr<CDrawContext> ctxGlobal, ctxLocal, ctxEquation, ctxPane;
    CTriangleMap map;
    wxFont fontSymbol, fontPane;
    wxCheckBox* checkFormula = nullptr;
    wxStaticText* textNode = nullptr;
    wxPoint crossGlobal{-1, -1}, crossLocal{-1, -1};
    int nNodeRadius = 8;
    int nArrowLength = 40;
};

class CPointLoadTri6Dlg : public CPointLoadDlg {
public:
    using CPointLoadDlg::CPointLoadDlg;
};

class CPointLoadQu4Dlg : public CPointLoadDlg {
public:
    using CPointLoadDlg::CPointLoadDlg;

protected:
    int GetReferenceBitmapId() const override { return 225; }
    bool TriangleReadouts() const override { return false; }
};

class CPointLoadQu8Dlg : public CPointLoadQu4Dlg {
public:
    using CPointLoadQu4Dlg::CPointLoadQu4Dlg;
};

class CPointLoadQu9Dlg : public CPointLoadQu8Dlg {
public:
    using CPointLoadQu8Dlg::CPointLoadQu8Dlg;

protected:
    int OutlineCount() const override { return 8; }
};
