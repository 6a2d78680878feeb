// CFemQu8: 8-node serendipity quadrilateral with the 3 x 3 Gauss rule.
// Node numbering and Gauss rule: see FemQuad3x3.h.
//
//    7-----6-----5
//    |           |
//    8           4
//    |           |
//    1-----2-----3
#pragma once

#include "FemQuad3x3.h"

class CFemQu8 : public CFemQuad3x3 {
public:
    CFemQu8(int number, CMatrix* coordinates, const int* nodes, CMatrix* nodalValues);
    CFemQu8(const CFemQu8& other);

    CVector* ShapeFunctions(double xi, double eta) override;

protected:
    void FillDerivatives(double xi, double eta) override;
};
