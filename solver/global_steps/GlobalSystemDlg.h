// CGlobalSystemDlg (help topic 179, "Sistema lineal global"): the global
// system K u = f of the solution phase after the supports, as a square grid
// of K beside the columns of u and f, each non-zero entry a filled cell. A
// cursor moves over the cells, a tip box reads any value, and "Info." opens
// the summary of the solved system (CSolvedSystemDlg).
#pragma once

#include "SystemDlg.h"
#include "SystemGridLayout.h"

#include <string>

class CFemProblem;

class CGlobalSystemDlg : public CSystemDlg {
public:
    enum { IDD = 179 };
    // problem is borrowed and only read.
    explicit CGlobalSystemDlg(CFemProblem* problem, wxWindow* parent = nullptr);

    // What the buttons and the mouse do, callable from tests.
    void OnAccept();
    void OnToggleDetail();
    void OnSystemInfo();
    void MoveSelection(int dx, int dy);
    void ClickAt(const wxPoint& p, bool doubleClick);

    const CGridCursor& Cursor() const { return cursor; }
    const CSystemGridLayout& Layout() const { return layout; }
    // The selected rectangle: the selected cell, or the tip box with the tip on.
    CGridRect SelectedRect() const;
    std::string TipText() const;
    wxString LabelText() const;
    // Filled: K(i, j), u(i), f(i) are non-zero.
    bool IsCellFilled(int i, int j) const;

    // Draws the picture into dc, visiting only what meets clip; the paint
    // handler draws with the update box.
    void Draw(wxDC& dc, const wxRect& clip);

private:
    void Paint(wxPaintEvent&);
    void UpdateLabel();
    void RefreshSelected();

    CFemProblem* pProblem;
    int n;
    int nBandWidth;
    CSystemGridLayout layout;
    CGridCursor cursor;
};
