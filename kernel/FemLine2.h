// CFemLine2: straight 2-node side carrying a distributed load.
//
//    1-----------2     xi = -1 .. 1
//
// One Gauss point at xi = 0 with weight 2.0: the side-load step walks this
// single point on purpose, so the rule stays one point.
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
