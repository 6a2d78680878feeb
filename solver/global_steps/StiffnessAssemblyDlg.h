// CStiffnessAssemblyDlg (help topic 155, "Ensamblaje"): the second window of
// the stiffness step. It places the node-pair blocks of one element's
// stiffness matrix on the n x n grid of the global stiffness matrix, and
// records in the document's stiffness assembly map which entries the element
// reaches. Nothing is computed here: the global matrix was assembled when
// the problem was read.
//
// Guided: each "Aceptar" places the next pair (K11, K12, ..., row node by row
// node). Exercise: the student drags each pair from the local picture to
// the first cell of its place on the grid.
//
// The class serves the 3-node triangle; the other element types differ only
// in their pictures and node information window.
#pragma once

#include "AssemblyDlg.h"
#include "SolverPictureIds.h"
#include "SystemGridLayout.h"

class CBandIntMatrix;
class CBandMatrix;

class CStiffnessAssemblyDlg : public CAssemblyDlg {
public:
    // map: the document's stiffness assembly map (borrowed, written in
    // place). The global stiffness matrix is not used. element from 1.
    CStiffnessAssemblyDlg(CFemProblem* problem, CBandIntMatrix* map, CBandMatrix* globalK, int element,
                          wxWindow* parent = nullptr);

    wxRect ItemRect(int item) const override;
    bool CellUnderCursor(const wxPoint& point, int& row, int& column) const override;
    wxRect BlockRect() const override;
    wxRect ZoomRect() const override;
    int GetBandWidth() const { return nBand; }

protected:
    CStiffnessAssemblyDlg(CFemProblem* problem, CBandIntMatrix* map, int element, int typeCode);

    int GetGridBitmapId() const override { return PIC_GRID_3_RAISED; }
    int GetGridCurrentBitmapId() const override { return PIC_GRID_3_CURRENT; }
    void BuildLayout() override;
    void DrawGlobal(wxDC& dc, const wxRect& clip) override;
    void DrawZoomBox(wxDC& dc) override;
    void UpdateGridCaptions() override;
    int LocalItemAt(const wxPoint& point) const override;

    // The grid square (side: the grid box's height, centred in the dialog's
    // height, as far from the left as from the top) as the other global
    // grids lay it out.
    CSystemGridLayout SquareLayout() const;

    int nBand = 1;          // b of the problem
    int boxHeight = 0;      // pixels
    wxSize szZoom{100, 100};
};

class CStiffnessAssemblyTri6Dlg : public CStiffnessAssemblyDlg {
public:
    CStiffnessAssemblyTri6Dlg(CFemProblem* problem, CBandIntMatrix* map, CBandMatrix*, int element);

protected:
    int GetGridBitmapId() const override { return PIC_GRID_6_RAISED; }
    int GetGridCurrentBitmapId() const override { return PIC_GRID_6_CURRENT; }
};

class CStiffnessAssemblyQu4Dlg : public CStiffnessAssemblyDlg {
public:
    CStiffnessAssemblyQu4Dlg(CFemProblem* problem, CBandIntMatrix* map, CBandMatrix*, int element);

protected:
    int GetGridBitmapId() const override { return PIC_GRID_4_RAISED; }
    int GetGridCurrentBitmapId() const override { return PIC_GRID_4_CURRENT; }
};

class CStiffnessAssemblyQu8Dlg : public CStiffnessAssemblyDlg {
public:
    CStiffnessAssemblyQu8Dlg(CFemProblem* problem, CBandIntMatrix* map, CBandMatrix*, int element);

protected:
    int GetGridBitmapId() const override { return PIC_GRID_8_RAISED; }
    int GetGridCurrentBitmapId() const override { return PIC_GRID_8_CURRENT; }
};

class CStiffnessAssemblyQu9Dlg : public CStiffnessAssemblyDlg {
public:
    CStiffnessAssemblyQu9Dlg(CFemProblem* problem, CBandIntMatrix* map, CBandMatrix*, int element);

protected:
    int GetGridBitmapId() const override { return PIC_GRID_9_RAISED; }
    int GetGridCurrentBitmapId() const override { return PIC_GRID_9_CURRENT; }
};
