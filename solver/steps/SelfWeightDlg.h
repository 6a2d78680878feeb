// CSelfWeightDlg (help topic 149, "Fuerzas de peso propio - Elemento %1"): how
// the element's self-weight vector is made, node by node and Gauss point by
// Gauss point,
//     fi = Σp (Niᵀ ρ g c |J|)p Wp,   c = t (0, −1)ᵀ, g = 1,
// so every fi points along −y. The numbers come from the problem
// (ComputeSelfWeightVector); the dialog shows them: the element, the
// reference element and the current node's shape function, the force vector
// as one cell per node, two formula panes and the formula-symbol buttons
// that open the detail windows.
//
// One class for the 3-node triangle; the subclasses for the other element
// types change the Gauss-point list, the pictures and the read-outs. Nodes
// and Gauss points count from 1.
#pragma once

#include "LoadStepDlg.h"
#include "Matrix.h"

#include <string>

class CDrawContext;
class CFormulaButton;
class wxChoice;
class wxDC;
class wxStaticText;

enum : int {
    SELFDLG_ID_SHAPE = 268,
    SELFDLG_ID_VECTOR = 269,
};

class CSelfWeightDlg : public CLoadStepDlg {
public:
    enum { IDD = 149 };
    CSelfWeightDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent = nullptr);
    ~CSelfWeightDlg() override;

    // Exercise clicks at a client point.
    void ClickAt(const wxPoint& p);
    // The Gauss-point list chose entry k - 1.
    void ChooseGaussPoint(int k);

    // The Gauss point's one-dimensional indices as the detail windows take
    // them: (k, 0) for triangles, (i, j) for quadrilaterals.
    void GaussPair(int k, int& i, int& j) const;
    // The current node's part of the total vector (ndofn entries), and of
    // Gauss point k alone.
    CVector NodeTotal(int node) const;
    CVector NodeAtGaussPoint(int node, int k) const;
    const CVector& Total() const { return total; }
    double Density() const;
    double Thickness() const;

    std::string ShapeLabel() const;
    // Sub- and superscript texts of "Fi", the lower text of "Nip", "W" and
    // the second "W", as drawn now.
    std::string FiSubscript() const;
    std::string FiSuperscript() const;
    std::string WeightSubscript(bool second) const;
    // The cell picture (raised, greyed, sunken) of node k.
    int CellPicture(int k) const;
    wxRect CellRect(int k) const;
    int ShapePicture() const;
    wxChoice* GaussList() const { return listGauss; }

    void Paint(wxDC& dc);

    CVector total;  // n·ndofn, node-major

protected:
    void ShowFormula(int id) override;
    void ShowTotal() override;
    void WalkChanged() override;
    // Only the 3-node triangle maps its read-outs (and follows them on its
    // shape function).
    bool TriangleReadouts() const override { return n == 3; }
    void ReferencePointChanged(bool on, const CPoint3D& reference) override;

    void DrawShapeFunctionView(wxDC& dc);
    void DrawVectorCells(wxDC& dc);
    void DrawCentroidMark(wxDC& dc);
    void UpdateFormulaButtons();
    int RaisedPicture() const;
    int DonePicture() const;
    int CurrentPicture() const;
    bool IsTriangle3() const { return n == 3; }

    std::unique_ptr<CDrawContext> ctxShape, ctxVector;
    std::vector<CPoint3D> localGauss, globalGauss;  // [0..ngp-1]
    int ngp = 1;
    wxChoice* listGauss = nullptr;
    wxStaticText* textShape = nullptr;
    CImageButton* btnFi = nullptr;
    CImageButton* btnNip = nullptr;
    CImageButton* btnW = nullptr;
    CImageButton* btnW2 = nullptr;
    std::vector<CImageButton*> formulaButtons;
    CFormulaButton* paneSum = nullptr;
    CFormulaButton* paneTerm = nullptr;
    wxSize szVector;
    CPoint3D ptShapeCursor;
    bool bShapeCursor = false;
};

class CSelfWeightTri6Dlg : public CSelfWeightDlg {
public:
    using CSelfWeightDlg::CSelfWeightDlg;
};
class CSelfWeightQu4Dlg : public CSelfWeightDlg {
public:
    using CSelfWeightDlg::CSelfWeightDlg;
};
class CSelfWeightQu8Dlg : public CSelfWeightQu4Dlg {
public:
    using CSelfWeightQu4Dlg::CSelfWeightQu4Dlg;
};
class CSelfWeightQu9Dlg : public CSelfWeightQu8Dlg {
public:
    using CSelfWeightQu8Dlg::CSelfWeightQu8Dlg;
};
