// CResultVectorDlg: the window shared by the strain vector dialog (help topic
// 178) and its twin, the stress vector dialog (help topic 172). For one
// element it shows how the vector at each Gauss point p is the sum of the
// node terms, (B_i)_p a_i for the strain and (D B_i)_p a_i for the stress:
// the element in world coordinates (left) and the reference element (right),
// each with its nodes and Gauss-point marks and a coordinate read-out, the
// formula pane, the current term, the formula buttons that open the detail
// windows, and the node and Gauss-point combo boxes.
//
// The walk over the (node, Gauss point) pairs lives in a CStepWalk
// (ResultVectorWalk.h); the values come from the problem model. The window
// only draws the walk's state and feeds it presses and clicks, so the
// handlers below can be driven from tests. Nodes and Gauss points count
// from 1.
#pragma once

#include "ElementTypes.h"
#include "Matrix.h"
#include "NumString.h"
#include "Point3D.h"
#include "ResultVectorWalk.h"
#include "TriangleMap.h"

#include "DrawContext.h"

#include <wx/dialog.h>
#include <wx/font.h>

#include <memory>
#include <vector>

class CFemElement;
class CFemProblem;
class CImageButton;
class CQuarnoDoc;
class wxChoice;
class wxStaticText;

class CResultVectorDlg : public wxDialog {
public:
    enum { IDD_STRAIN = 178, IDD_STRESS = 172 };
    // The document, problem and element are borrowed for the modal run.
    // typeCode chooses the table row (unknown codes: 4-node quadrilateral).
    CResultVectorDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent, bool stress,
                     int typeCode);
    ~CResultVectorDlg() override;

    // ---- Presses and clicks --------------------------------------------------
    void OnAccept();
    void OnCancel();
    void OnAuto();
    void OnHelp();
    // Enter with the control of that id focused.
    void OnOK(int focusedId);
    // Combo entries count from 0.
    void OnNodeChange(int entry);
    void OnGaussPointChange(int entry);
    // Points in the dialog's client coordinates; exercise mode only.
    void OnClickGlobalView(const wxPoint& p);
    void OnClickLocalView(const wxPoint& p);
    // Opens the detail window of a formula button (RESULT_ID_*).
    void OpenFormula(int id);
    void OnMouseMove(const wxPoint& p);
    // The dialog in front (true) or behind a detail window.
    void SetActive(bool active);

    // ---- State ---------------------------------------------------------------
    const CStepWalk& Walk() const { return walk; }
    bool IsStress() const { return bStress; }
    int GetCurrentNode() const { return walk.GetCurrent(); }
    // The current Gauss point's number k and its one-dimensional pair.
    int GetGaussPoint() const { return walk.GetGaussPoint(); }
    void GetGaussPair(int& i, int& j) const;
    const CResultElementType& Type() const { return type; }
    // Device points (dialog client coordinates) of node i and Gauss point k.
    wxPoint GlobalNodePoint(int i) const;
    wxPoint LocalNodePoint(int i) const;
    wxPoint GlobalGaussPoint(int k) const;
    wxPoint LocalGaussPoint(int k) const;
    wxRect GlobalPicture() const;
    wxRect LocalPicture() const;
    // The node's (or Gauss point's) hit square: [x - r, x + r) both ways.
    static bool InSquare(const wxPoint& centre, const wxPoint& p, int r);
    wxString GetReadout(bool global) const;
    wxPoint GetCrossHair(bool global) const { return global ? ptCrossGlobal : ptCrossLocal; }
    // The labels the formula buttons carry below their symbol.
    CNumString ButtonLabel(int id, bool disabled) const;
    CImageButton* Button(int id) const;
    wxChoice* NodeCombo() const { return comboNodes; }
    wxChoice* GaussCombo() const { return comboGauss; }
    int GetTemplateId() const { return bStress ? IDD_STRESS : IDD_STRAIN; }
    // Global and local Gauss points (world and reference coordinates).
    CPoint3D GlobalGauss(int k) const { return globalGauss[k - 1]; }
    CPoint3D GlobalNode(int i) const { return globalNodes[i - 1]; }

    int nNodeRadius = 8;  // pixels: node circles, Gauss marks and hit squares

protected:
    void Build();
    void SetGaussPoints();
    void LoadElementGeometry();
    void AttachContexts();
    bool HasTriangleMap() const;
    // Makes the walk's pair the shown one: combos, buttons, term pane.
    void SelectPoint();
    void UpdateButtons();
    void Apply(const CStepOutcome& outcome);
    int ClickedItem(const wxPoint& p, bool global, bool& isNode) const;

    void Paint(wxDC& dc);
    void DrawView(wxDC& dc, bool global);
    void DrawFormulaPicture(wxDC& dc);
    int DrawSumTerm(wxDC& dc);
    void DrawCrossHair(wxDC& dc, const wxPoint& p, const CDrawContext& context);

    CQuarnoDoc* pDoc;          // borrowed
    CFemProblem* pProblem;     // borrowed
    int nElement;
    CFemElement* pElement;     // borrowed: the problem's element
    bool bStress;
    const CResultElementType& type;
    bool bActive = true;

    CStepWalk walk;
    CDrawContext ctxGlobal, ctxLocal, ctxFormula, ctxTerm;
    std::vector<CPoint3D> globalNodes, localNodes, globalGauss, localGauss;
    CTriangleMap map;
    wxPoint ptCrossGlobal{-1, -1}, ptCrossLocal{-1, -1};
    wxFont fontSymbol;
    wxStaticText* textGlobal = nullptr;  // read-out under the global picture
    wxStaticText* textLocal = nullptr;   // read-out under the local picture
    wxChoice* comboNodes = nullptr;      // RESULT_ID_NODES
    wxChoice* comboGauss = nullptr;      // RESULT_ID_GAUSS
    std::vector<CImageButton*> buttons;  // owned by the window
};

// The five element types of each dialog. Each class is its type's row of the
// tables; a type code the factory does not know gets the 4-node quadrilateral.
class CStrainVectorDlg : public CResultVectorDlg {
public:
    CStrainVectorDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent = nullptr)
        : CStrainVectorDlg(doc, problem, element, parent, ELEM_TRI3) {}

protected:
    CStrainVectorDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent, int typeCode)
        : CResultVectorDlg(doc, problem, element, parent, false, typeCode) {}
};

class CStressVectorDlg : public CResultVectorDlg {
public:
    CStressVectorDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent = nullptr)
        : CStressVectorDlg(doc, problem, element, parent, ELEM_TRI3) {}

protected:
    CStressVectorDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent, int typeCode)
        : CResultVectorDlg(doc, problem, element, parent, true, typeCode) {}
};

#define QD_RESULT_VECTOR_CLASS(name, base, code)                                                   \
    class name : public base {                                                                     \
    public:                                                                                        \
        name(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent = nullptr)       \
            : base(doc, problem, element, parent, code) {}                                         \
                                                                                                   \
    protected:                                                                                     \
        name(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent, int typeCode)   \
            : base(doc, problem, element, parent, typeCode) {}                                     \
    };

QD_RESULT_VECTOR_CLASS(CStrainVectorTri6Dlg, CStrainVectorDlg, ELEM_TRI6)
QD_RESULT_VECTOR_CLASS(CStrainVectorQu4Dlg, CStrainVectorDlg, ELEM_QU4)
QD_RESULT_VECTOR_CLASS(CStrainVectorQu8Dlg, CStrainVectorQu4Dlg, ELEM_QU8)
QD_RESULT_VECTOR_CLASS(CStrainVectorQu9Dlg, CStrainVectorQu8Dlg, ELEM_QU9)
QD_RESULT_VECTOR_CLASS(CStressVectorTri6Dlg, CStressVectorDlg, ELEM_TRI6)
QD_RESULT_VECTOR_CLASS(CStressVectorQu4Dlg, CStressVectorDlg, ELEM_QU4)
QD_RESULT_VECTOR_CLASS(CStressVectorQu8Dlg, CStressVectorQu4Dlg, ELEM_QU8)
QD_RESULT_VECTOR_CLASS(CStressVectorQu9Dlg, CStressVectorQu8Dlg, ELEM_QU9)

#undef QD_RESULT_VECTOR_CLASS
