// CFemQu4: 4-node bilinear quadrilateral with a 2 x 2 Gauss rule.
//
// Natural coordinates (xi, eta) on [-1, 1] x [-1, 1]; nodes
// counter-clockwise from (-1, -1):
//
//         eta
//    4-----|-----3
//    |     |     |
//    |     +-----|-- xi
//    |           |
//    1-----------2
//
// Gauss points at xi, eta = -a or a (a = 0.577350269189626), weight 1.0,
// numbered like the nodes: (-a, -a), (a, -a), (a, a), (-a, a).
#pragma once

#include "FemIsoElement.h"

class CFemQu4 : public CFemIsoElement {
public:
    CFemQu4(int number, CMatrix* coordinates, const int* nodes, CMatrix* nodalValues);
    CFemQu4(const CFemQu4& other);

    CVector* ShapeFunctions(double xi, double eta) override;
    // (i, j) along (xi, eta), each 1 = -a or 2 = a: (1,1) -> 1, (2,1) -> 2,
    // (2,2) -> 3, (1,2) -> 4; any other pair -> 0.
    int GetGaussPointIndex(int i, int j) override;
    void GetSideNodes(int side, int* a, int* b, int* c) override;

protected:
    void FillDerivatives(double xi, double eta) override;
};
