// CShapeFunctionValueDlg (help topic 151, "Funciones de forma"): the value of
// one node's shape function at a Gauss point, with the point's coordinates.
#pragma once

#include "DetailDlg.h"

#include <string>

class CFemProblem;

class CShapeFunctionValueDlg : public CDetailDlg {
public:
    enum { IDD = 151 };
    // node: local node i (from 1); value: N_i at the point, from the caller.
    CShapeFunctionValueDlg(CFemProblem* problem, int element, int a, int b, int third, int node,
                           double value, wxWindow* parent = nullptr);

    void FillLines();
    std::string LineText(int id) const;

    CFemProblem* pProblem;  // borrowed
    int nElement;
    int nA, nB, nThird;
    int nNode;
    double dValue;
};
