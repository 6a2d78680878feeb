// CStrainMatrixDlg (help topic 140, "Matriz de deformaciones"): the strain
// matrix block of one node (or its transpose) at a Gauss point, above the
// chain of derivatives it is built from (global = J⁻¹ · local).
#pragma once

#include "DetailDlg.h"
#include "Matrix.h"

#include <wx/font.h>

class CFemProblem;
class wxDC;

class CStrainMatrixDlg : public CDetailDlg {
public:
    enum { IDD = 140 };
    // (a, b): the Gauss point as the caller holds it; node: local node i
    // (from 1); transposed: 1 shows the block transposed.
    CStrainMatrixDlg(CFemProblem* problem, int element, int a, int b, int third, int node, int transposed,
                     wxWindow* parent = nullptr);

    void ComputeMatrices();
    void DrawMatrixPane(wxDC& dc);
    void DrawDerivativePane(wxDC& dc);

    wxFont fontText;
    CMatrix invJ;            // ndime x ndime at the point
    CMatrix localDeriv;      // ndime x nnode: dN/dxi, dN/deta
    CMatrix globalDeriv;     // ndime x nnode: dN/dx, dN/dy
    CFemProblem* pProblem;   // borrowed
    int nElement;
    int nNode;
    int nA, nB, nThird;
    int bTransposed;
};
