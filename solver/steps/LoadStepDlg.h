// CLoadStepDlg: the shell that the element load dialogs (point loads, self
// weight) share: the element's geometry as the document copied it, the
// press-by-press walk (CStepWalk) and the four owner-drawn buttons
// "Aceptar" (1), "Cancelar" (2), "Ayuda" and "Auto" (5), with Enter routed
// by the focused control. A subclass lays out its template, fills the walk's
// configuration and answers what a press asks for: a formula window, the
// "Total" window, a repaint.
//
// The resolution mode is read once, at construction. Nodes count from 1.
#pragma once

#include "Point3D.h"
#include "StepWalk.h"
#include "TriangleMap.h"

#include <wx/dialog.h>
#include <wx/font.h>

#include <memory>
#include <string>
#include <vector>

class CDrawContext;
class CFemElement;
class CFemProblem;
class CImageButton;
class CQuarnoDoc;
class wxButton;

enum : int {
    LOADDLG_ID_TOTAL = 319,
    LOADDLG_ID_GLOBAL = 266,      // the element in global coordinates
    LOADDLG_ID_LOCAL = 267,       // the reference element
    LOADDLG_ID_READ_GLOBAL = 189, // read-outs under the two pictures
    LOADDLG_ID_READ_LOCAL = 197,
};

class CLoadStepDlg : public wxDialog {
public:
    // dlu: the template's size in dialog units.
    CLoadStepDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, int templateId, const wxString& caption,
                 const wxSize& dlu);
    ~CLoadStepDlg() override;

    // The presses, callable from tests.
    void PressAccept();
    void PressCancel();
    void PressAuto();
    void PressHelp();
    // Enter with the control focusedId focused.
    void PressEnter(int focusedId);
    // The buttons as the walk wants them, with the dialog active or behind a
    // detail window.
    void UpdateButtons(bool active);

    CStepWalk& Walk() { return *walk; }
    
    bool IsGuided() const { return bGuided; }
    int GetNodeCount() const { return n; }
    // Owner-drawn "Aceptar" shows this picture now (PIC_NEXT while the guided
    // walk runs, PIC_CHECK once it is over).
    int AcceptPicture() const;
    wxButton* TotalButton() const { return btnTotal; }

    // Mouse read-outs at a client point: "x: %.2f  y:%.2f" under the picture
    // the mouse is over; with triangle read-outs also the reference point
    // "a: %.2f  b:%.2f" and a cross-hair at the matching point of the other
    // picture. A dialog whose local picture is not the reference element
    // reads out its own coordinates.
    virtual void MoveAt(const wxPoint& p);
    std::string ReadoutText(int id) const;
    // Where node k (from 1) sits in the global or local picture (client
    // coordinates).
    wxPoint GlobalNodePoint(int k) const;
    wxPoint LocalNodePoint(int k) const;

protected:
    // The walk, made once the subclass knows its items and Gauss points.
    void StartWalk(const CStepWalkConfig& config, int items, int gaussPoints);
    // What a press asked for.
    virtual void ShowFormula(int id) = 0;
    virtual void ShowTotal() = 0;
    // The walk's state changed: redraw what shows it.
    virtual void WalkChanged() { Refresh(); }
    void Apply(const CStepOutcome& outcome);
    // The result: ends a modal run, or is only kept when the dialog is not
    // running modally (tests).
    void End(int code);

    wxPoint At(int x, int y) { return wxDLG_UNIT(this, wxPoint(x, y)); }
    wxSize Units(int w, int h) { return wxDLG_UNIT(this, wxSize(w, h)); }
    // A hidden control standing for a picture area of the template.
    wxWindow* AddArea(int id, int x, int y, int w, int h);
    CImageButton* AddImageButton(int id, const char* caption, int x, int y, int w, int h, int bitmap,
                                 bool showCaption);
    // "Aceptar", "Cancelar", "Ayuda", "Auto" in a column at x, from y down.
    void AddWalkButtons(int x, int y);
    // A dialog unit rectangle of the template, in pixels.
    wxRect ControlRect(int id) const;
    // Opens a detail window modally (the test seam of ModalRun), the
    // buttons greyed meanwhile.
    void RunDetail(wxDialog& detail);

    // The two pictures, once their areas (LOADDLG_ID_GLOBAL, LOADDLG_ID_LOCAL) exist: the element's
    // bounding box, the reference square or triangle.
    void AttachPictures();
    // Triangle read-outs (area coordinates); the others show plain
    // coordinates under one picture.
    virtual bool TriangleReadouts() const { return n == 3 || n == 6; }
    // The read-outs moved to a reference point (a, b) of a triangle: the
    // self-weight dialog follows it on its shape function.
    virtual void ReferencePointChanged(bool, const CPoint3D&) {}
    // One picture: black, its background bitmap, the outline (the 9-node
    // centre is not on it), the Gauss-point squares, the node discs with
    // the global (green) or local (yellow) numbers, and the cross-hair.
    void DrawNodePicture(wxDC& dc, bool global, int bitmap, const std::vector<CPoint3D>& gauss);
    // The first of the points whose 8-pixel square holds p in that picture
    // (from 1), or 0.
    int HitPoint(const wxPoint& p, bool global, const std::vector<CPoint3D>& points) const;
    bool InPicture(const wxPoint& p, bool global) const;


    CQuarnoDoc* pDoc;          // borrowed
    CFemProblem* pProblem;     // borrowed
    int nElement;
    CFemElement* pElement;     // borrowed; null for an element the problem lacks
    int nTemplate;
    int n = 0;                 // nodes of the element
    int ndofn = 2;
    bool bGuided;
    std::vector<CPoint3D> globalPoints;  // [0..n-1]: node k at k - 1, world coordinates
    std::vector<CPoint3D> localPoints;   // reference coordinates
    std::vector<int> nodeNumbers;        // global numbers
    std::unique_ptr<CStepWalk> walk;
    CImageButton* btnAccept = nullptr;
    CImageButton* btnCancel = nullptr;
    CImageButton* btnHelp = nullptr;
    CImageButton* btnAuto = nullptr;
    wxButton* btnTotal = nullptr;
    std::unique_ptr<CDrawContext> ctxGlobal, ctxLocal;
    CTriangleMap map;   // from corners 1, 2, 3 (the 6-node triangle: 1, 3, 5)
    wxFont fontSymbol;
    wxPoint crossGlobal{-1, -1}, crossLocal{-1, -1};
    int nNodeRadius = 8;

private:
    void LoadElementGeometry();
    void OnActivate(wxActivateEvent& event);
    void OnCharHook(wxKeyEvent& event);
};

// Reference coordinates of the nodes of an element with n nodes: triangles
// (3, 6) on (0,0)-(1,0)-(0,1), quadrilaterals (4, 8, 9) on (-1,-1)-(1,1),
// corners and mid-side nodes counter-clockwise, the 9-node centre last.
std::vector<CPoint3D> ReferenceNodePoints(int n);
// True for the quadrilaterals' node counts 4, 8 and 9.
bool IsQuadrilateralCount(int n);

// The window of the points' bounding box (the context adds its margin); a
// box without width or height is widened by 1 about its centre.
void BoundingWindow(const std::vector<CPoint3D>& points, CPoint3D& low, CPoint3D& high);
