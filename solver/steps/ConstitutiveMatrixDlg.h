// CConstitutiveMatrixDlg (help topic 129, "Matriz constitutiva"): the
// constitutive matrix D of an element's material, first as the formula of
// the problem's type (PIC_CONSTITUTIVE_PLANE_STRESS or _PLANE_STRAIN), then
// as numbers written on PIC_MATRIX_BRACKETS.
#pragma once

#include "DetailDlg.h"
#include "Matrix.h"

class CFemProblem;
class CFormulaButton;

class CConstitutiveMatrixDlg : public CDetailDlg {
public:
    enum { IDD = 129 };
    // D is copied; the problem is borrowed.
    CConstitutiveMatrixDlg(CFemProblem* problem, int element, CMatrix D, wxWindow* parent = nullptr);

    void OnFormula() override;

    int nFormulaBitmap;       // plane stress or plane strain formula
    CFemProblem* pProblem;    // borrowed
    int nElement;
    CMatrix matD;             // nstre x nstre
    CFormulaButton* pPicture; // DETAIL_ID_PICTURE, disabled
};
