// CConstitutiveMatrixDlg (help topic 129, "Matriz constitutiva"): the
// constitutive matrix D of an element's material, first as the formula of
// the problem's type (picture 132 plane stress, 197 plane strain), then as
// numbers written on picture 130.
#pragma once

#include "DetailDlg.h"
#include "Matrix.h"

class CFemProblem;
class CFormulaButton;

class CConstitutiveMatrixDlg : public CDetailDlg {
public:
    // D is copied; the problem is borrowed.
    CConstitutiveMatrixDlg(CFemProblem* problem, int element, CMatrix D, wxWindow* parent = nullptr);

    void OnFormula() override;

    int nFormulaBitmap;       // 132 or 197
    CFemProblem* pProblem;    // borrowed
    int nElement;
    CMatrix matD;             // nstre x nstre
    CFormulaButton* pPicture; // control 266, disabled
};
