#include "PlaneStrainProblem.h"

CMatrix CPlaneStrainProblem::GetConstitutiveMatrix(int m) {
    const double E = materials(m, 1);
    const double nu = materials(m, 2);
    D = CMatrix(nStressComps, nStressComps);
    // Materials in use are checked when the problem is read (nu < 0.5, E > 0);
    // a zero denominator can only come from a material no element has, and
    // then D stays zero rather than infinite.
    const double denominator = (1.0 - 2.0 * nu) * (1.0 + nu);
    if (1.0 - nu == 0.0 || denominator == 0.0) {
        nCurrentMaterial = m;
        return D;
    }
    D(1, 1) = D(2, 2) = 1.0;
    D(1, 2) = D(2, 1) = nu / (1.0 - nu);
    D(3, 3) = (1.0 - 2.0 * nu) / (2.0 * (1.0 - nu));
    D = D.Scale((1.0 - nu) * E / denominator);
    nCurrentMaterial = m;
    return D;
}
