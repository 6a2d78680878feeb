// CFemTri6: 6-node triangle, quadratic shape functions, three Gauss points.
//
// Natural coordinates (xi, eta) on the triangle (0, 0), (1, 0), (0, 1).
// The nodes run around the perimeter counter-clockwise, corners at 1, 3 and
// 5, each side's middle node between its corners:
//
//    eta
//     5
//     | `.
//     6   4
//     |     `.
//     1---2---3   xi
//
// Gauss points (2/3, 1/6), (1/6, 2/3), (1/6, 1/6), each of weight 1/6.
#pragma once

#include "FemIsoElement.h"

class CFemTri6 : public CFemIsoElement {
public:
    CFemTri6(int number, CMatrix* coordinates, const int* nodes, CMatrix* nodalValues);
    CFemTri6(const CFemTri6& other);

    CVector* ShapeFunctions(double xi, double eta) override;
    void GetSideNodes(int side, int* a, int* b, int* c) override;

protected:
    void FillDerivatives(double xi, double eta) override;
};
