// CForceAssemblyDlg (help topic 164, "Ensamblaje"): the last window of the
// loads step. It places the node blocks of one element's force vector fe
// (its load vector plus the point loads on its nodes) on the column of the
// global force vector, and records in the document's force assembly map
// which entries the element reaches.
//
// Guided: each "Aceptar" places the next node (1, 2, ..., nnode). Exercise:
// the student drags each node's block from the local picture to the first
// row of its place on the column.
//
// The class serves the 3-node triangle; the other element types differ only
// in their pictures and node information window.
#pragma once

#include "AssemblyDlg.h"
#include "SolverPictureIds.h"

class CIntVector;

class CForceAssemblyDlg : public CAssemblyDlg {
public:
    // map: the document's force assembly map (borrowed, written in place).
    // element from 1.
    CForceAssemblyDlg(CFemProblem* problem, CIntVector* map, int element, wxWindow* parent = nullptr);

    wxRect ItemRect(int item) const override;
    bool CellUnderCursor(const wxPoint& point, int& row, int& column) const override;
    wxRect BlockRect() const override;
    wxRect ZoomRect() const override;

protected:
    CForceAssemblyDlg(CFemProblem* problem, CIntVector* map, int element, int typeCode);

    int GetGridBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_3_RAISED; }
    int GetGridCurrentBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_3_CURRENT; }
    void BuildLayout() override;
    void DrawGlobal(wxDC& dc, const wxRect& clip) override;
    void DrawZoomBox(wxDC& dc) override;
    void UpdateGridCaptions() override;
    int LocalItemAt(const wxPoint& point) const override;
};

class CForceAssemblyTri6Dlg : public CForceAssemblyDlg {
public:
    CForceAssemblyTri6Dlg(CFemProblem* problem, CIntVector* map, int element);

protected:
    int GetGridBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_6_RAISED; }
    int GetGridCurrentBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_6_CURRENT; }
};

class CForceAssemblyQu4Dlg : public CForceAssemblyDlg {
public:
    CForceAssemblyQu4Dlg(CFemProblem* problem, CIntVector* map, int element);

protected:
    int GetGridBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_4_RAISED; }
    int GetGridCurrentBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_4_CURRENT; }
};

class CForceAssemblyQu8Dlg : public CForceAssemblyDlg {
public:
    CForceAssemblyQu8Dlg(CFemProblem* problem, CIntVector* map, int element);

protected:
    int GetGridBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_8_RAISED; }
    int GetGridCurrentBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_8_CURRENT; }
};

class CForceAssemblyQu9Dlg : public CForceAssemblyDlg {
public:
    CForceAssemblyQu9Dlg(CFemProblem* problem, CIntVector* map, int element);

protected:
    int GetGridBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_9_RAISED; }
    int GetGridCurrentBitmapId() const override { return PIC_SELF_WEIGHT_VECTOR_9_CURRENT; }
};
