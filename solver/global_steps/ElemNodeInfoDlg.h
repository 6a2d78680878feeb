// CElemNodeInfoDlg (help topic 165): the modeless window of an assembly dialog
// that shows how the element's local node numbers (1 .. nnode, the order of
// its connectivity) match the global node numbers and the global equation
// numbers. Left, the element in global coordinates with its global numbers;
// right, the reference element with its local numbers. A click on a node
// shows its numbers; the mouse over a picture shows the coordinates under
// it (the 3-node triangle also marks the matching point of the other
// picture with a cross-hair).
//
// Made hidden by the owning assembly dialog (Create), shown by its "Num.",
// hidden by "Cancelar", destroyed with the owner. The problem is borrowed.
//
// The classes of the other element types set their local node coordinates;
// the quadrilaterals map their reference square (-1, -1) - (1, 1) and show
// plain read-outs.
#pragma once

#include "DrawContext.h"
#include "Point3D.h"
#include "SolverPictureIds.h"
#include "TriangleMap.h"

#include <wx/dialog.h>

#include <vector>

class CFemProblem;
class CImageButton;
class wxStaticText;

enum : int {
    NODEINFO_ID_GLOBAL = 266,
    NODEINFO_ID_LOCAL = 267,
    NODEINFO_ID_GLOBAL_COORDS = 189,
    NODEINFO_ID_LOCAL_COORDS = 197,
    NODEINFO_ID_GLOBAL_NUMBER = 234,
    NODEINFO_ID_LOCAL_NUMBER = 236,
    NODEINFO_ID_EQUATIONS = 268,
};

class CElemNodeInfoDlg : public wxDialog {
public:
    // element from 1. The window itself comes with Create.
    CElemNodeInfoDlg(CFemProblem* problem, int element, wxWindow* owner);

    // Creates the hidden window with owner as parent.
    virtual bool Create(wxWindow* owner);

    // ---- What the handlers do, callable from tests -------------------------------
    // Picks the node whose 16 x 16 square around its device point holds the
    // point (the smaller local number first); beeps and empties the texts
    // when none does.
    virtual void OnClickGlobalView(const wxPoint& point);
    virtual void OnClickLocalView(const wxPoint& point);
    virtual void ShowGlobalCoords(const wxPoint& point);
    virtual void ShowLocalCoords(const wxPoint& point);
    virtual void ClearCursors();
    void OnMouseAt(const wxPoint& point);
    void OnCancel();

    int GetNodeCount() const { return nNodes; }
    int GetPickedNode() const { return nPicked; }
    int GetGlobalNode(int k) const { return k >= 1 && k <= nNodes ? globalNodes[k - 1] : 0; }
    const CPoint3D& GetLocalCoords(int k) const { return localCoords[k - 1]; }
    // Device points of node k in the two pictures.
    wxPoint GlobalNodePoint(int k) const { return ctxGlobal.WorldToDevice(globalCoords[k - 1]); }
    wxPoint LocalNodePoint(int k) const { return ctxLocal.WorldToDevice(localCoords[k - 1]); }
    wxString GetText(int id) const;
    // Cross-hair positions in device coordinates, (-1, -1) when none.
    wxPoint ptGlobalCross{-1, -1}, ptLocalCross{-1, -1};

protected:
    virtual int GetReferenceBitmapId() const { return PIC_REFERENCE_TRIANGLE; }
    // Nodes joined by the outline (the 9-node quadrilateral leaves out its centre).
    virtual int GetOutlineNodes() const { return nNodes; }
    // The reference element's world window.
    virtual void SetLocalWindow();
    // Plain read-outs: only the coordinates of the picture under the cursor.
    void ShowPlainCoords(const wxPoint& point, bool global);
    void SetLocal(std::initializer_list<CPoint3D> points);

    void DrawView(wxDC& dc, const CDrawContext& ctx, const std::vector<CPoint3D>& points, int bitmap,
                  const wxColour& textColour, bool local);
    void ShowNodeNumbering(bool shown);
    void PickAt(const wxPoint& point, bool global);
    void SetText(int id, const wxString& text);

    CFemProblem* pProblem;
    int nElement;
    int nNodes = 0;
    int nDofn = 2;
    std::vector<int> globalNodes;
    std::vector<CPoint3D> globalCoords;
    std::vector<CPoint3D> localCoords;
    CTriangleMap triangle;
    CDrawContext ctxGlobal, ctxLocal;
    int nPicked = 0;
    int nRadius = 8;

private:
    void OnPaint(wxPaintEvent&);
    void Build();
};

class CElemNodeInfoTri6Dlg : public CElemNodeInfoDlg {
public:
    CElemNodeInfoTri6Dlg(CFemProblem* problem, int element, wxWindow* owner);
    void ShowGlobalCoords(const wxPoint& p) override { ShowPlainCoords(p, true); }
    void ShowLocalCoords(const wxPoint& p) override { ShowPlainCoords(p, false); }
};

class CElemNodeInfoQu4Dlg : public CElemNodeInfoDlg {
public:
    CElemNodeInfoQu4Dlg(CFemProblem* problem, int element, wxWindow* owner);
    void ShowGlobalCoords(const wxPoint& p) override { ShowPlainCoords(p, true); }
    void ShowLocalCoords(const wxPoint& p) override { ShowPlainCoords(p, false); }

protected:
    int GetReferenceBitmapId() const override { return PIC_REFERENCE_SQUARE; }
    void SetLocalWindow() override;
};

class CElemNodeInfoQu8Dlg : public CElemNodeInfoQu4Dlg {
public:
    CElemNodeInfoQu8Dlg(CFemProblem* problem, int element, wxWindow* owner);
};

class CElemNodeInfoQu9Dlg : public CElemNodeInfoQu4Dlg {
public:
    CElemNodeInfoQu9Dlg(CFemProblem* problem, int element, wxWindow* owner);

protected:
    int GetOutlineNodes() const override { return 8; }
};

// The window of the element type code (ELEM_TRI3 .. ELEM_QU9; any other code
// the 4-node quadrilateral's), not yet created.
CElemNodeInfoDlg* MakeElemNodeInfoDlg(int typeCode, CFemProblem* problem, int element, wxWindow* owner);
