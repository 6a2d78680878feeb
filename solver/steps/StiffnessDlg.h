// CStiffnessDlg (help topic 109, "Matriz de rigidez - Elemento %1"): how an
// element's stiffness matrix is made of node-pair blocks
//
//   K_ij = sum over the Gauss points p of  B_i^T D B_j t |J| W_p,
//
// shown over three pictures of the element (world coordinates, reference
// element, a shape function), the n x n grid of blocks, two formula panes and
// the formula-symbol buttons that open the detail windows. The walk (marks,
// guided presses, exercise clicks, "Auto", cancel, score) is a CStepWalk;
// the numbers are the kernel's (CStiffnessTerms); what differs between
// element types is a CStiffnessType row. This class only draws that state
// and feeds the walk its presses and clicks.
//
// The base class serves the 3-node triangle; CStiffnessTri6Dlg,
// CStiffnessQu4Dlg, CStiffnessQu8Dlg and CStiffnessQu9Dlg the others.
// Nodes, blocks and Gauss points count from 1. The document and the problem
// are borrowed; the dialog owns the rest and keeps nothing after it closes.
#pragma once

#include "DrawContext.h"
#include "Point3D.h"
#include "StepWalk.h"
#include "StiffnessTerms.h"
#include "StiffnessTypes.h"
#include "TriangleMap.h"

#include <wx/dialog.h>
#include <wx/font.h>

#include <string>
#include <vector>

class CFemElement;
class CFemProblem;
class CFormulaButton;
class CImageButton;
class CQuarnoDoc;
class wxChoice;
class wxDC;
class wxStaticText;

// Controls of the element stiffness dialog beyond the walk's buttons (StiffnessWalk.h).
enum : int {
    STIFF_ID_GLOBAL = 266,
    STIFF_ID_LOCAL = 267,
    STIFF_ID_SHAPE = 268,
    STIFF_ID_GRID = 269,
    STIFF_ID_PANE_SUM = 270,
    STIFF_ID_PANE_TERMS = 271,
    STIFF_ID_GAUSS = 272,
    STIFF_ID_XY = 189,
    STIFF_ID_AB = 197,
    STIFF_ID_SHAPE_TEXT = 198,
};

class CStiffnessDlg : public wxDialog {
public:
    enum { IDD = 109 };
    CStiffnessDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent = nullptr);

    // ---- Presses and clicks (public so that the tests drive them) ----------
    void OnAccept();
    void OnCancelPress();
    void OnAuto();
    void OnTotal();
    // A formula-symbol button: opens its window when the buttons are on.
    void PressFormula(int id);
    // The Enter key with the given control focused.
    void OnEnter(int focusedId);
    // Exercise mode only; client points of the dialog.
    void OnClickGlobalView(const wxPoint& p);
    void OnClickLocalView(const wxPoint& p);
    void OnClickGrid(const wxPoint& p);
    void OnGaussPointSelChange();
    // Mouse read-outs; Leave empties both.
    void ShowGlobalCoords(const wxPoint& p);
    void ShowLocalCoords(const wxPoint& p);
    // Both read-outs and the shape-function cursor for a point.
    void ShowPoint(const CPoint3D& world, const CPoint3D& local);
    void ClearCursors();

    // ---- State ------------------------------------------------------------------
    const CStepWalk& Walk() const { return walk; }
    const CStiffnessTerms& Terms() const { return terms; }
    int GetRow() const { return walk.GetRow(); }
    int GetColumn() const { return walk.GetColumn(); }
    // The current Gauss point as held: (k, 0) for triangles, the pair of
    // one-dimensional indices for quadrilaterals.
    int GetFirstIndex() const { return nFirst; }
    int GetSecondIndex() const { return nSecond; }
    // Point number in the element's rule.
    int GetGaussPoint() const { return walk.GetGaussPoint(); }
    bool FormulaButtonsEnabled() const;
    std::string ButtonSubscript(int id) const;
    std::string ButtonSuperscript(int id) const;
    std::string Text(int id) const;
    int AcceptPicture() const;

    // Device points of the pictures (client coordinates).
    wxPoint GlobalNodePoint(int node) const { return dcGlobal.WorldToDevice(globalNodes[node - 1]); }
    wxPoint LocalNodePoint(int node) const { return dcLocal.WorldToDevice(localNodes[node - 1]); }
    wxPoint GlobalGaussPoint(int k) const { return dcGlobal.WorldToDevice(globalGauss[k - 1]); }
    wxPoint LocalGaussPoint(int k) const { return dcLocal.WorldToDevice(localGauss[k - 1]); }
    wxRect GridRect() const;

    // Reference point <-> world point of this element type's maps.
    CPoint3D LocalToGlobal(const CPoint3D& local) const;
    CPoint3D GlobalToLocal(const CPoint3D& world) const;
    // Value of the shape function shown at (a, b) for the 3-node triangle:
    // node j when j is 1..3, else node i; -1 outside the triangle.
    double ShapeFunctionValue(double a, double b) const;

    // The whole client area as painted, for the tests and screenshots.
    void PaintAll(wxDC& dc);

protected:
    // nodes: the element type's row (3, 6, 4, 8 or 9).
    CStiffnessDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent, int nodes);

private:
    void Build();
    void LoadElementGeometry();
    void SetGaussPoints();
    void FillGaussCombo();
    void ApplyOutcome(const CStepOutcome& out);
    void Report(int points);
    void SyncGaussPair();
    void Changed();
    void UpdateButtons(bool active);
    void UpdateFormulaTexts();
    void SetShapeText();
    int ShownShapeNode() const;
    CImageButton* Button(int id) const;

    void DrawGlobalView(wxDC& dc);
    void DrawLocalView(wxDC& dc);
    void DrawShapeFunctionView(wxDC& dc);
    void DrawShapeFunction(wxDC& dc, int node);
    void DrawShapeFunctionAxes(wxDC& dc);
    void DrawGridCells(wxDC& dc);
    void DrawNodes(wxDC& dc, CDrawContext& ctx, const std::vector<CPoint3D>& points, bool global);
    void DrawGaussPointMark(wxDC& dc, const wxPoint& p);
    void DrawCursors(wxDC& dc);
    void ComputeShapeFunctionWindow();
    int NodeAt(const CDrawContext& ctx, const std::vector<CPoint3D>& points, const wxPoint& p) const;
    void ClickPicture(const CDrawContext& ctx, const std::vector<CPoint3D>& nodes,
                      const std::vector<CPoint3D>& gauss, const wxPoint& p);

    void OnPaint(wxPaintEvent&);
    void OnPress(const wxPoint& p);
    void OnMouse(wxMouseEvent&);
    void OnCharHook(wxKeyEvent&);
    void OnActivate(wxActivateEvent&);
    void OnShow(wxShowEvent&);

    CQuarnoDoc* pDoc;        // borrowed
    CFemProblem* pProblem;   // borrowed
    CFemElement* pElement;   // borrowed: the problem's element
    int nElement;
    const CStiffnessType& type;
    CStiffnessTerms terms;
    CStepWalk walk;
    int nNodes;
    int nGauss;
    int nFirst = 1, nSecond = 0;
    bool bShapeCursor;       // the 3-D cursor of the drawn surface (3-node triangle)

    CDrawContext dcGlobal, dcLocal, dcShape, dcGrid;
    std::vector<CPoint3D> globalNodes, localNodes, localGauss, globalGauss;
    std::vector<int> nodeNumbers;
    CTriangleMap map1, map2;
    wxFont fontSymbol;
    // Cursors: device points ((-1, -1) none) and the reference point of the
    // shape-function cursor (first coordinate -1000.1: none).
    wxPoint ptGlobalCross{-1, -1}, ptLocalCross{-1, -1};
    CPoint3D ptShapeCursor{-1000.1, -1000.1, 0};
    const int nNodeRadius = 8;
    const double dHeight = 0.45;
    int nGridWidth = 0, nGridHeight = 0;
    int nAcceptPicture;

    CImageButton* buttons[12] = {};
    CFormulaButton* paneSum = nullptr;
    CFormulaButton* paneTerms = nullptr;
    wxChoice* comboGauss = nullptr;
};

class CStiffnessTri6Dlg : public CStiffnessDlg {
public:
    CStiffnessTri6Dlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent = nullptr)
        : CStiffnessDlg(doc, problem, element, parent, 6) {}
};

class CStiffnessQu4Dlg : public CStiffnessDlg {
public:
    CStiffnessQu4Dlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent = nullptr)
        : CStiffnessDlg(doc, problem, element, parent, 4) {}
};

class CStiffnessQu8Dlg : public CStiffnessDlg {
public:
    CStiffnessQu8Dlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent = nullptr)
        : CStiffnessDlg(doc, problem, element, parent, 8) {}
};

class CStiffnessQu9Dlg : public CStiffnessDlg {
public:
    CStiffnessQu9Dlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent = nullptr)
        : CStiffnessDlg(doc, problem, element, parent, 9) {}
};
