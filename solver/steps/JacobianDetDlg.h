// CJacobianDetDlg (help topic 131, "Determinante del jacobiano"): a 2 x 2
// Jacobian and its determinant, first as the formula (PIC_JACOBIAN_DETERMINANT).
//
// The matrix given is written column by column; the callers give the
// transpose of the Jacobian, so the Jacobian reads row by row.
#pragma once

#include "DetailDlg.h"
#include "Matrix.h"

#include <wx/font.h>

class CFemProblem;
class wxDC;

class CJacobianDetDlg : public CDetailDlg {
public:
    enum { IDD = 131 };
    CJacobianDetDlg(CFemProblem* problem, int element, CMatrix M, wxWindow* parent = nullptr);

    // The picture as painted, into dc.
    void DrawPicture(wxDC& dc);

    wxFont fontText;
    CFemProblem* pProblem;  // borrowed
    int nElement;
    CMatrix matJ;           // ndime x ndime, own copy
};
