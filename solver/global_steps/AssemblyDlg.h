// CAssemblyDlg: what the stiffness assembly dialog (help topic 155) and the
// force assembly dialog (164) share: the buttons and their walk (an
// CAssemblyWalk), the local picture of the element's blocks with its drag
// in exercise mode, the highlighted block and its zoom box over the global
// grid, and the node information window. The two dialogs give the grid's
// geometry and drawing.
//
// The problem and the document's map are borrowed; the map is written in
// place while the dialog runs, committed when it ends with IDOK (1) and
// given back exactly as it was when it ends with IDCANCEL (2).
#pragma once

#include "AssemblyWalk.h"
#include "DrawContext.h"
#include "GridGeometry.h"

#include <wx/brush.h>
#include <wx/dialog.h>
#include <wx/pen.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class CElemNodeInfoDlg;
class CFemProblem;
class CImageButton;
class wxStaticText;

enum : int {
    ASM_ID_ACCEPT = 1,
    ASM_ID_CANCEL = 2,
    ASM_ID_ZOOM = 196,      // "RV00"
    ASM_ID_UP = 193,        // "RV01": (0, -1)
    ASM_ID_DOWN = 200,      // "RV0_1": (0, +1)
    ASM_ID_RIGHT = 197,     // "RV10"
    ASM_ID_UP_RIGHT = 194,  // "RV11"
    ASM_ID_DOWN_RIGHT = 201,
    ASM_ID_LEFT = 195,
    ASM_ID_UP_LEFT = 192,
    ASM_ID_DOWN_LEFT = 199,
    ASM_ID_GRID_BOX = 247,
    ASM_ID_COLUMNS = 248,
    ASM_ID_ROWS = 249,
    ASM_ID_LOCAL = 266,
};

class CAssemblyDlg : public wxDialog {
public:
    ~CAssemblyDlg() override;

    // ---- The buttons and the mouse, callable from tests -----------------------------
    void OnOK();
    void OnCancel();
    void OnAuto();
    void OnNodeInfo();
    void OnToggleHighlight();
    void MoveBlock(int dx, int dy);
    void OnLButtonDown(const wxPoint& point);
    void OnLButtonUp(const wxPoint& point);

    CAssemblyWalk& GetWalk() { return *pWalk; }
    CElemNodeInfoDlg* GetNodeInfo() const { return pNodeInfo; }
    CImageButton* GetButton(int id) const;
    wxString GetText(int id) const;
    // Pixel rectangles in client coordinates.
    const CGridGeometry& GetGrid() const { return grid; }
    wxRect LocalRect() const;
    // The local picture's cell of an item, in client coordinates.
    virtual wxRect ItemRect(int item) const = 0;
    // The global cell (row, column) under a client point in the grid or, in
    // zoom mode, in the zoom box; false elsewhere.
    virtual bool CellUnderCursor(const wxPoint& point, int& row, int& column) const = 0;
    virtual wxRect BlockRect() const = 0;
    virtual wxRect ZoomRect() const = 0;
    // Where the block's row and column numbers (ASM_ID_ROWS and ASM_ID_COLUMNS) are
    // drawn: one rectangle per number, in client coordinates. Each stands
    // beside its own row or column when these have the room, else the
    // numbers stand packed in order as near the block as the dialog allows.
    std::vector<wxRect> RowLabelRects() const;
    std::vector<wxRect> ColumnLabelRects() const;
    // The dialog's result when it ended (0 while it runs).
    int GetEndCode() const { return nEndCode; }
    // Ends with code: modally run, EndModal; shown modelessly, hides.
    void EndWith(int code);

protected:
    // element from 1. typeCode: the element type the class stands for (its
    // node information window). templateId and size in dialog units.
    CAssemblyDlg(CFemProblem* problem, int element, int typeCode, bool matrix, int templateId,
                 const wxSize& dlu, std::unique_ptr<CAssemblyMapAccess> map, CAssemblyWalk::CValueFn values);

    virtual int GetGridBitmapId() const = 0;
    virtual int GetGridCurrentBitmapId() const = 0;
    // Places controls of the dialog's own (grid box, labels, arrows) and
    // computes the grid.
    virtual void BuildLayout() = 0;
    virtual void DrawGlobal(wxDC& dc, const wxRect& clip) = 0;
    virtual void DrawZoomBox(wxDC& dc) = 0;
    virtual void UpdateGridCaptions() = 0;
    // Picks the local block under the point: the walk's item or 0.
    virtual int LocalItemAt(const wxPoint& point) const = 0;

    // Builds the common controls and runs BuildLayout; called by the
    // concrete constructors once the class is complete.
    void Init(unsigned captionString);
    CImageButton* AddButton(int id, const char* caption, int picture, int x, int y, int w, int h, bool action);
    wxPoint At(int x, int y) { return wxDLG_UNIT(this, wxPoint(x, y)); }
    wxSize Units(int w, int h) { return wxDLG_UNIT(this, wxSize(w, h)); }
    void DrawBlockOutline(wxDC& dc);
    void DrawBlockLabels(wxDC& dc);
    void DrawLocalPicture(wxDC& dc);
    void RefreshButtons();
    void Score(int points);

    CFemProblem* pProblem;
    int nElement;
    int nTemplate;
    int nTypeCode;
    std::unique_ptr<CAssemblyMapAccess> pMap;
    std::unique_ptr<CAssemblyWalk> pWalk;
    CElemNodeInfoDlg* pNodeInfo = nullptr;   // owned
    CGridGeometry grid;
    CDrawContext ctxLocal;
    std::map<int, std::pair<int, int>> moves;   // arrow button id -> (dx, dy)
    wxSize sizeUnits;
    int nEndCode = 0;
    // Brushes of the states 1..4 (index 0: light grey of empty zoom cells).
    std::vector<wxBrush> brushes;
    wxPen penGrey, penBlack, penRed;

private:
    void OnPaint(wxPaintEvent&);
    void OnButton(wxCommandEvent& event);
    void OnKey(wxKeyEvent& event);
    void RefreshCells();
};
