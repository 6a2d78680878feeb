/*
 * Sets up the walk over an element's result windows and computes the strain or stress vector at a
 * Gauss point. The static table gives each element type its geometry, pictures and labels, and the
 * mapping from point number to pair depends on the row chosen there. ResultVectorAt sums what
 * ResultNodeTerm returns for each node and can hand back one node's share on the way.
 */
#include "ResultVectorWalk.h"

#include "ElementTypes.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "SolverPictureIds.h"
#include "SolverStringIds.h"
#include "UserPrompt.h"

namespace {

// Rows are filled by position, so their order must follow the struct's fields. Nodes run around
// the outline, which puts the 6-node triangle's corners at 1, 3 and 5; the 9-node type's centre
// node comes last and is left out of nOutline.
const CResultElementType kTypes[] = {
    {ELEM_TRI3, 3, 1, false, 3, {1, 2, 3}, {{0, 0}, {1, 0}, {0, 1}}, 0.0, PIC_REFERENCE_TRIANGLE,
     PIC_STRAIN_VECTOR_FORMULA, PIC_STRESS_VECTOR_FORMULA, {}, 0, {}, 0},
    {ELEM_TRI6, 6, 3, false, 6, {1, 3, 5}, {{0, 0}, {0.5, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {0, 0.5}}, 0.0,
     PIC_REFERENCE_TRIANGLE, PIC_STRAIN_VECTOR_FORMULA, PIC_STRESS_VECTOR_FORMULA, {STR_GAUSS_2, STR_GAUSS_3}, 2,
     {STR_NODE_4, STR_NODE_5, STR_NODE_6}, 3},
    {ELEM_QU4, 4, 4, true, 4, {1, 2, 3}, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, -1.0, PIC_REFERENCE_SQUARE,
     PIC_STRAIN_VECTOR_FORMULA_QUAD, PIC_STRESS_VECTOR_FORMULA_QUAD,
     {STR_GAUSS_11, STR_GAUSS_21, STR_GAUSS_22, STR_GAUSS_12}, 4, {STR_NODE_4}, 1},
    {ELEM_QU8, 8, 9, true, 8, {1, 2, 3},
     {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}, -1.0, PIC_REFERENCE_SQUARE,
     PIC_STRAIN_VECTOR_FORMULA_QUAD, PIC_STRESS_VECTOR_FORMULA_QUAD,
     {STR_GAUSS_11, STR_GAUSS_21, STR_GAUSS_31, STR_GAUSS_12, STR_GAUSS_22, STR_GAUSS_32, STR_GAUSS_13,
      STR_GAUSS_23, STR_GAUSS_33}, 9, {STR_NODE_4, STR_NODE_5, STR_NODE_6, STR_NODE_7, STR_NODE_8}, 5},
    {ELEM_QU9, 9, 9, true, 8, {1, 2, 3},
     {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {0, 0}}, -1.0,
     PIC_REFERENCE_SQUARE, PIC_STRAIN_VECTOR_FORMULA_QUAD, PIC_STRESS_VECTOR_FORMULA_QUAD,
     {STR_GAUSS_11, STR_GAUSS_21, STR_GAUSS_31, STR_GAUSS_12, STR_GAUSS_22, STR_GAUSS_32, STR_GAUSS_13,
      STR_GAUSS_23, STR_GAUSS_33}, 9, {STR_NODE_4, STR_NODE_5, STR_NODE_6, STR_NODE_7, STR_NODE_8, STR_NODE_9}, 6},
};

} // namespace

CStepWalkConfig ResultWalkConfig(bool stress, int gaussPoints)
{
    CStepWalkConfig c;
    c.nAcceptCode = IDOK;
    c.nCancelQuestion = stress ? STR_STRESS_CANCEL : STR_STRAIN_CANCEL;
    c.nAutoScore = 5;
    c.nDoneScore = 25;
    c.bTotalAtEnd = false;
    if (gaussPoints == 1) {
        c.nFirstMessage = 2003;
        c.nFirstMessageText = 2003;
    }
    if (stress)
        c.formulas = {RESULT_ID_D, RESULT_ID_BI, RESULT_ID_A, RESULT_ID_S};
    else
        c.formulas = {RESULT_ID_BI, RESULT_ID_A, RESULT_ID_E};
    c.bMarksPerGaussPoint = true;
    c.bFirstItemCurrent = true;
    c.bLastItemStays = true;
    c.bAutoEnds = true;
    c.bAutoOffWhenDone = true;
    return c;
}

const CResultElementType& ResultElementType(int typeCode)
{
    for (const CResultElementType& t : kTypes)
        if (t.nType == typeCode)
            return t;
    // Index 2 is the ELEM_QU4 row; a row inserted above it would change the fallback.
    return kTypes[2];
}

bool GaussPairOfPoint(const CResultElementType& type, int k, int& i, int& j)
{
    if (k < 1 || k > type.nGauss)
        return false;
    if (!type.bQuad) {
        i = k;
        j = 1;
    } else if (type.nGauss == 4) {
        // These points run around the square, so the formula for 3 x 3 rules does not fit them:
        // point 3 is (2, 2), not (1, 2).
        static const int pairs[4][2] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
        i = pairs[k - 1][0];
        j = pairs[k - 1][1];
    } else {
        // i runs fastest: k = 6 gives i = 5 % 3 + 1 = 3 and j = 5 / 3 + 1 = 2.
        i = (k - 1) % 3 + 1;
        j = (k - 1) / 3 + 1;
    }
    return true;
}

CVector ResultNodeTerm(CFemProblem& problem, int e, int i, int k, bool stress)
{
    CVector term(3);
    // Elements are numbered from 1 but stored from 0, and an entry may be null, so this check must
    // come before the node and point limits are read from the element.
    if (e < 1 || e > static_cast<int>(problem.elements.size()) || !problem.elements[e - 1])
        return term;
    CFemElement* element = problem.elements[e - 1];
    if (i < 1 || i > element->nNodes || k < 1 || k > element->nGaussPoints)
        return term;
    CMatrix B = problem.GetStrainBlockAtGaussPoint(e, i, k);
    const CVector a = problem.GetNodeDisplacements(element->pNodes[i]);
    if (stress) {
        const CMatrix D = problem.GetConstitutiveMatrix(problem.elementMaterial(e));
        return (D * B).MultiplyVector(a);
    }
    return B.MultiplyVector(a);
}

CVector ResultVectorAt(CFemProblem& problem, int e, int k, bool stress, int node, CVector* partial)
{
    CVector total(3);
    const int n = e >= 1 && e <= static_cast<int>(problem.elements.size()) && problem.elements[e - 1]
                      ? problem.elements[e - 1]->nNodes
                      : 0;
    for (int i = 1; i <= n; ++i) {
        const CVector term = ResultNodeTerm(problem, e, i, k, stress);
        // With node 0, or one outside 1..n, nothing matches and *partial keeps the caller's value.
        if (i == node && partial)
            *partial = term;
        total = total + term;
    }
    return total;
}
