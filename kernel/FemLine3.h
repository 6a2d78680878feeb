// CFemLine3: 3-node side carrying a distributed load; the middle node is
// the second.
//
//    1-----2-----3     xi = -1, 0, 1
//
// Two Gauss points at xi = -0.577350269189626 and 0.577350269189626, weights
// 1.0. nNumber is the loaded side's row in the problem's side tables.
#pragma once

#include "FemElement.h"

class CFemLine3 : public CFemElement {
public:
    CFemLine3(int number, CMatrix* coordinates, const int* nodes, CMatrix* nodalValues);
    CFemLine3(const CFemLine3& other);

    CVector* LineShapeFunctions(double xi) override;
    CVector* LineShapeDerivatives(double xi) override;
    CVector* GetLineTangent(double xi) override;
    void PrepareGeometry() override;
    int Draw(wxDC* dc, CQuarnoView* view) override;
    double GetSideLoad1(int i) override;
    double GetSideLoad2(int i) override;
};
