// CFemLine2: straight 2-node side carrying a distributed load.
//
//    1-----------2     xi = -1 .. 1
//
// Two Gauss points at xi = -0.577350269189626 and 0.577350269189626, weights
// 1.0, as the 3-node side: a load varying linearly along the side gets its
// consistent nodal shares L(2 q1 + q2)/6 and L(q1 + 2 q2)/6 exactly (one
// point at xi = 0 would give both ends L(q1 + q2)/4).
// nNumber is the loaded side's row in the problem's side tables.
#pragma once

#include "FemElement.h"

class CFemLine2 : public CFemElement {
public:
    CFemLine2(int number, CMatrix* coordinates, const int* nodes, CMatrix* nodalValues);
    CFemLine2(const CFemLine2& other);

    CVector* LineShapeFunctions(double xi) override;
    // Constant (-0.5, 0.5); xi is ignored.
    CVector* LineShapeDerivatives(double xi) override;
    // ((x2 - x1) / 2, (y2 - y1) / 2).
    CVector* GetLineTangent(double xi) override;
    void PrepareGeometry() override;
    int Draw(wxDC* dc, CQuarnoView* view) override;
    double GetSideLoad1(int i) override;
    double GetSideLoad2(int i) override;
};
