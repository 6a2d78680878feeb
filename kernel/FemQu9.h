// CFemQu9: 9-node Lagrange quadrilateral with the 3 x 3 Gauss rule.
// Node numbering and Gauss rule: see FemQuad3x3.h; the centre node 9
// belongs to no side.
//
//    7-----6-----5
//    |           |
//    8     9     4
//    |           |
//    1-----2-----3
#pragma once

#include "FemQuad3x3.h"

class CFemQu9 : public CFemQuad3x3 {
public:
    CFemQu9(int number, CMatrix* coordinates, const int* nodes, CMatrix* nodalValues);
    CFemQu9(const CFemQu9& other);

    CVector* ShapeFunctions(double xi, double eta) override;

protected:
    void FillDerivatives(double xi, double eta) override;
};
