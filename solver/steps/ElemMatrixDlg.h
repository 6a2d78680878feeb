// CElemMatrixDlg (help topic 202, "Matriz del elemento"): the element
// stiffness matrix, 5 rows x 3 columns at a time, moved with two scroll
// bars. Positions count from 1; the offsets are the row and column just
// above and left of the visible block.
#pragma once

#include "DetailDlg.h"
#include "Matrix.h"

#include <string>

class wxDC;
class wxScrollBar;
class wxScrollEvent;

class CElemMatrixDlg : public CDetailDlg {
public:
    enum { IDD = 202 };
    explicit CElemMatrixDlg(CMatrix K, wxWindow* parent = nullptr);

    // Text of cell (row a = 0..5, column c = 0..3); row 0 and column 0 are
    // the heads.
    std::string CellText(int a, int c) const;
    void DrawCells(wxDC& dc);
    // A scroll command (SB_* code) on either bar.
    void Scroll(bool horizontal, int code, int thumb);

    CMatrix matK;
    int n;
    int nVOffset = 0, nHOffset = 0;
    wxRect cells[6][4];  // client coordinates, shrunk by a pixel; [0][0] unused
    wxScrollBar* barH;
    wxScrollBar* barV;

private:
    void OnScroll(wxScrollEvent& e);
};
