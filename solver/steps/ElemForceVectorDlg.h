// CElemForceVectorDlg (help topic 203, "Vector de fuerzas del elemento"): an
// element force vector, 6 entries at a time with a scroll bar (disabled when
// all entries fit). Entries count from 1, node-major.
#pragma once

#include "DetailDlg.h"
#include "Matrix.h"

#include <string>

class wxDC;
class wxScrollBar;

class CElemForceVectorDlg : public CDetailDlg {
public:
    enum { IDD = 203 };
    explicit CElemForceVectorDlg(CVector f, wxWindow* parent = nullptr);

    // Row r = 0..5: its index and its value.
    std::string IndexText(int r) const;
    std::string ValueText(int r) const;
    void DrawCells(wxDC& dc);
    void Scroll(int code, int thumb);

    CVector vecF;
    int n;
    int nOffset = 0;
    wxRect cells[6][2];  // index column, value column
    wxScrollBar* bar;
};
