// Linear elasticity in plane strain: plane stress with another constitutive
// matrix.
#pragma once

#include "PlaneStressProblem.h"

class CPlaneStrainProblem : public CPlaneStressProblem {
public:
    using CPlaneStressProblem::CPlaneStressProblem;

    // D = E (1 - nu) / ((1 + nu)(1 - 2 nu)) *
    //     [[1, nu/(1-nu), 0], [nu/(1-nu), 1, 0], [0, 0, (1 - 2 nu) / (2 (1 - nu))]].
    CMatrix GetConstitutiveMatrix(int m) override;
};
