// CFemTri3: 3-node triangle, linear shape functions, one Gauss point.
//
// Natural coordinates (xi, eta) on the triangle (0, 0), (1, 0), (0, 1);
// nodes counter-clockwise:
//
//    eta
//     3
//     | `.
//     |   `.
//     |     `.
//     1-------2   xi
//
// The Jacobian is the same at every point: PrepareGeometry (or the
// constructor, when it is given a number and nodes) computes pJ and pDXY once,
// and the geometric operations answer from them whatever point is asked.
// The problem also keeps one CFemTri3 with number 0 as the holder of the
// one-point triangle rule.
#pragma once

#include "FemElement.h"

class CFemTri3 : public CFemElement {
public:
    using CFemElement::GetGlobalDerivatives;

    CFemTri3(int number, CMatrix* coordinates, const int* nodes, CMatrix* nodalValues);
    CFemTri3(const CFemTri3& other);

    CVector* ShapeFunctions(double xi, double eta) override;
    CMatrix* ShapeDerivatives(double xi, double eta) override;
    CMatrix* GetJacobian(int g) override;
    CMatrix* GetGlobalDerivatives(CMatrix* invJ, int g) override;
    double GetJacobianDeterminant(int g) override;
    void PrepareGeometry() override;
    int Draw(wxDC* dc, CQuarnoView* view) override;
    CElemPoint GetGaussPointPosition(int g) override;
    void GetSideNodes(int side, int* a, int* b, int* c) override;

    // Steps of PrepareGeometry; g is ignored (the Jacobian is constant).
    CMatrix* ComputeJacobian(int g);
    CMatrix* ComputeGlobalDerivatives(const CMatrix& invJ, int g);
};
