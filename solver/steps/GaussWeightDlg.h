// CGaussWeightDlg (help topic 130, "Peso punto de Gauss"): the reference
// coordinates of a Gauss point and one weight, as four lines of text.
//
// The point comes as the calling dialog holds it: (k, 0) for triangles,
// (i, j) for quadrilaterals; the element turns it into the point's number.
#pragma once

#include "DetailDlg.h"

#include <string>

class CFemProblem;
class CFemElement;

class CGaussWeightDlg : public CDetailDlg {
public:
    enum { IDD = 130 };
    CGaussWeightDlg(CFemProblem* problem, int element, int a, int b, int third, wxWindow* parent = nullptr);

    // Writes the lines (done when the window opens); public for the tests.
    void FillLines();
    std::string LineText(int id) const;

    CFemElement* pElement;  // borrowed
    CFemProblem* pProblem;  // borrowed
    int nElement;
    int nA, nB, nThird;
    // Set by the caller before the window opens: 0 the point's own weight,
    // else the one-dimensional weight of that index (quadrilaterals).
    int nWeightIndex = 0;
};

// A string-table text with its "%1" replaced.
std::string ReplaceFirstArgument(unsigned id, const std::string& value);
