// CSideLoadDlg (help topic 146, "Fuerzas repartidas sobre un lado  - Elemento
// %d"): how a load spread along one side of an element becomes forces at the
// side's nodes,
//     fi = Σp [ c Ni (τ J11 − σ J12, σ J11 + τ J12)ᵀ ]p Wp,   c = 1,
// node by node and Gauss point by Gauss point. The numbers come from the
// problem (ComputeSideLoadVector, ComputeSideLoadAtGaussPoint); the dialog
// shows the element with the side and its load arrows, the side in its own
// coordinate ξ, the current node's side shape function, the force vector as
// one cell per element node, two formula panes and the formula-symbol
// buttons.
//
// The base serves 2-node sides (3-node triangles); CSideLoadTri6Dlg the
// 3-node sides, numbering the middle node 3; the others change only their
// cell pictures (and the 9-node outline). The Gauss points, their list, the
// formula panes, "Fi" with its parts and the walk follow the side element's
// rule (two points on either side), not the node count. Element nodes,
// positions, side numbers and Gauss points count from 1 (SideLoadWalk.h
// gives the terms).
#pragma once

#include "LoadStepDlg.h"
#include "Matrix.h"
#include "SolverPictureIds.h"
#include "SideLoadWalk.h"

#include <wx/font.h>

#include <memory>
#include <string>

class CDrawContext;
class CFemElement;
class CFormulaButton;
class wxChoice;
class wxDC;
class wxStaticText;

enum : int {
    SIDEDLG_ID_GLOBAL = 266,
    SIDEDLG_ID_LOCAL = 267,
    SIDEDLG_ID_SHAPE = 268,
    SIDEDLG_ID_VECTOR = 269,
    SIDEDLG_ID_READ_GLOBAL = 189,
    SIDEDLG_ID_READ_LOCAL = 197,
};

// Looks of a force-vector cell.
enum ESideCellLook { SIDE_CELL_RAISED, SIDE_CELL_DONE, SIDE_CELL_CURRENT, SIDE_CELL_OFF };

class CSideLoadDlg : public CLoadStepDlg {
public:
    enum { IDD = 146 };
    // side: the loaded side's number (from 1) in the problem's tables.
    CSideLoadDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, int side, wxWindow* parent = nullptr);
    ~CSideLoadDlg() override;

    // Exercise clicks (ignored in guided mode) and mouse read-outs at a
    // client point.
    void ClickAt(const wxPoint& p);
    // Read-outs in the side's own coordinate.
    void MoveAt(const wxPoint& p) override;
    // The Gauss-point list chose entry k - 1.
    void ChooseGaussPoint(int k);

    const CSideOnElement& Side() const { return side; }
    int GetSideNodeCount() const { return s; }
    int GetGaussCount() const { return g; }
    // The element node made current (0 none) and the Gauss point (0 none).
    int CurrentNode() const;
    int CurrentGaussPoint() const;
    // Node's part of the side force vector (ndofn entries), and of the
    // current Gauss point alone (fi itself for a rule of one point).
    CVector NodeTotal(int node) const;
    CVector NodePart(int node);

    std::string ShapeLabel() const;
    std::string FiSubscript() const;
    std::string FiSuperscript() const;
    std::string NipSubscript() const;
    std::string WeightSubscript() const;
    ESideCellLook CellLook(int node) const;
    int CellPicture(int node) const;
    wxRect CellRect(int node) const;
    // The force-vector picture in client coordinates.
    const wxRect& VectorRect() const;
    int ShapePicture() const;
    wxChoice* GaussList() const { return listGauss; }
    // Device centre of a side node (by element node) in the local picture;
    // (-1, -1) off the side.
    wxPoint SideNodePoint(int node) const;
    // The arrow rows the global picture draws now (one or two halves).
    std::vector<CArrowRow> LoadArrows() const;
    // The cross-hairs drawn now ((-1, -1) when none).
    wxPoint CrossGlobal() const { return crossGlobal; }

    void Paint(wxDC& dc);

protected:
    void ShowFormula(int id) override;
    void ShowTotal() override;
    void WalkChanged() override;

    virtual int GetVectorBitmapId() const { return PIC_SELF_WEIGHT_VECTOR_3_RAISED; }
    virtual int GetVectorDoneBitmapId() const { return PIC_SELF_WEIGHT_VECTOR_3_DONE; }
    virtual int GetVectorCurrentBitmapId() const { return PIC_SELF_WEIGHT_VECTOR_3_CURRENT; }
    virtual int GetVectorOffBitmapId() const { return PIC_SIDE_LOAD_VECTOR_3_OFF; }
    // Element nodes along the outline (the 9-node centre stays out).
    virtual int OutlineNodes() const { return n; }

    void DrawGlobalView(wxDC& dc);
    void DrawLocalView(wxDC& dc);
    void DrawShapeFunctionView(wxDC& dc);
    void DrawVectorCells(wxDC& dc);
    void DrawStretched(wxDC& dc, int picture, const CDrawContext& ctx, double x0, double x1, double y0,
                       double y1);
    void DrawGaussMark(wxDC& dc, const wxPoint& c);
    void DrawNodeCircle(wxDC& dc, const wxPoint& c, const wxColour& pen, const wxColour& text, int number);
    void DrawCross(wxDC& dc, const wxPoint& c, const CDrawContext& ctx);
    void UpdateFormulaButtons();
    // The point vector for the current node's position at Gauss point k.
    void RefreshPoint(int k);
    void Message(const std::string& text);
    void ClickGlobal(const wxPoint& p);
    void ClickLocal(const wxPoint& p);
    void ClickVector(const wxPoint& p);
    void MakeCurrent(int node);
    void ClearCurrent(bool noGaussPoint);
    void SelectGauss(int k);
    CPoint3D SideLocalPoint(int node) const;
    CPoint3D GaussWorldPoint(int k) const;

    int nSide;
    CFemElement* pSideElement = nullptr;  // borrowed
    CSideOnElement side;
    int s = 2;
    int g = 1;
    std::vector<double> gaussXi;  // [0..g-1]
    CSideChord chord;
    CVector point;   // 8 values, the last per-point request
    CVector forces;  // n·ndofn, node-major
    std::unique_ptr<CDrawContext> ctxShape;
    wxChoice* listGauss = nullptr;
    wxStaticText* textShape = nullptr;
    wxStaticText* textGlobal = nullptr;
    wxStaticText* textLocal = nullptr;
    CImageButton* btnFi = nullptr;
    CImageButton* btnNip = nullptr;
    CImageButton* btnC = nullptr;
    CImageButton* btnJT = nullptr;
    CImageButton* btnW = nullptr;
    CFormulaButton* paneSum = nullptr;
    CFormulaButton* paneTerm = nullptr;
    // Client coordinates, the raised picture's size; see VectorRect.
    mutable wxRect rcVector;
    wxPoint crossShape{-1, -1};
};

class CSideLoadQu4Dlg : public CSideLoadDlg {
public:
    using CSideLoadDlg::CSideLoadDlg;

protected:
    int GetVectorBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_4_RAISED; }
    int GetVectorDoneBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_4_DONE; }
    int GetVectorCurrentBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_4_CURRENT; }
    int GetVectorOffBitmapId() const override { return PIC_SIDE_LOAD_VECTOR_4_OFF; }
};

// 3-node sides: the middle node numbered 3 on the side.
class CSideLoadTri6Dlg : public CSideLoadDlg {
public:
    using CSideLoadDlg::CSideLoadDlg;

protected:
    int GetVectorBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_6_RAISED; }
    int GetVectorDoneBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_6_DONE; }
    int GetVectorCurrentBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_6_CURRENT; }
    int GetVectorOffBitmapId() const override { return PIC_SIDE_LOAD_VECTOR_6_OFF; }
};

class CSideLoadQu8Dlg : public CSideLoadTri6Dlg {
public:
    using CSideLoadTri6Dlg::CSideLoadTri6Dlg;

protected:
    int GetVectorBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_8_RAISED; }
    int GetVectorDoneBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_8_DONE; }
    int GetVectorCurrentBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_8_CURRENT; }
    int GetVectorOffBitmapId() const override { return PIC_SIDE_LOAD_VECTOR_8_OFF; }
};

class CSideLoadQu9Dlg : public CSideLoadTri6Dlg {
public:
    using CSideLoadTri6Dlg::CSideLoadTri6Dlg;

protected:
    int GetVectorBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_9_RAISED; }
    int GetVectorDoneBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_9_DONE; }
    int GetVectorCurrentBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_9_CURRENT; }
    int GetVectorOffBitmapId() const override { return PIC_SIDE_LOAD_VECTOR_9_OFF; }
    int OutlineNodes() const override { return 8; }
};
