/*
 * Shows a material matrix first as a formula picture, which the check box swaps for numbers laid
 * over a picture of brackets. The constructor settles the formula once from the problem's type,
 * with plane stress when there is no problem, and each toggle reuses the same picture control.
 */
#include "ConstitutiveMatrixDlg.h"

#include "DetailRules.h"
#include "FemProblem.h"
#include "FormulaButton.h"
#include "SolverPictureIds.h"

#include <cstdio>

CConstitutiveMatrixDlg::CConstitutiveMatrixDlg(CFemProblem* problem, int element, CMatrix D, wxWindow* parent)
    : CDetailDlg(parent, IDD, wxString::FromUTF8("Matriz constitutiva"), wxSize(223, 94)),
      nFormulaBitmap(problem && problem->nProblemType == 2 ? PIC_CONSTITUTIVE_PLANE_STRAIN
                                                            : PIC_CONSTITUTIVE_PLANE_STRESS),
      pProblem(problem), nElement(element), matD(D)
{
    pPicture = new CFormulaButton;
    pPicture->Create(this, DETAIL_ID_PICTURE, wxString(), At(7, 7), Units(147, 78));
    pPicture->nBitmapID = nFormulaBitmap;
    pPicture->Disable();
    // The buttons must exist before FitToPicture, which finds them by id to move them right.
    AddButtons(true);
    FitToPicture(nFormulaBitmap, DETAIL_ID_PICTURE, {DETAIL_ID_PICTURE});
}

void CConstitutiveMatrixDlg::OnFormula()
{
    bToggled = true;
    // Without this the labels would pile up at each toggle and stay over the formula.
    pPicture->RemoveAllLabels();
    if (IsFormulaShown()) {
        pPicture->nBitmapID = nFormulaBitmap;
    } else {
        pPicture->nBitmapID = PIC_MATRIX_BRACKETS;
        const int n = pProblem ? pProblem->nStressComps : matD.GetRows();
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                // For n = 3 the fractions are 1/4, 2/4 and 3/4 in each direction.
                pPicture->AddLabel(CNumString(PrintNumbers("%.4g", matD(i, j))), double(i) / (n + 1), double(j) / (n + 1));
            }
    }
    pPicture->Refresh();
}
