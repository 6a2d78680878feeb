// CFemIsoElement: plane element whose Jacobian varies over the element (the
// 6-node triangle and the quadrilaterals). Jacobian and global derivatives
// are evaluated per Gauss point and held: asking again for the point last
// evaluated returns the held result at once.
//
// The held results stay true to their point: pDN is re-evaluated whenever
// it holds the derivatives of another point (for instance after a direct
// ShapeDerivatives call), and changing a node or preparing the geometry
// again forgets both held points.
#pragma once

#include "FemElement.h"

class CFemIsoElement : public CFemElement {
public:
    using CFemElement::GetGlobalDerivatives;

    CMatrix* ShapeDerivatives(double xi, double eta) final;
    CMatrix* GetJacobian(int g) override;
    CMatrix* GetGlobalDerivatives(CMatrix* invJ, int g) override;
    double GetJacobianDeterminant(int g) override;
    CElemPoint GetGaussPointPosition(int g) override;
    void PrepareGeometry() override;
    int SetNode(int i, int node) override;
    int Draw(wxDC* dc, CQuarnoView* view) override;

    // Gauss points whose Jacobian (pJ) and global derivatives (pDXY) are
    // held; 0 = none.
    int nJacobianPoint = 0;
    int nDerivativePoint = 0;

protected:
    using CFemElement::CFemElement;

    // Writes the local derivatives at (xi, eta) into pDN (which exists).
    virtual void FillDerivatives(double xi, double eta) = 0;

private:
    // Makes pDN hold the derivatives at Gauss point g.
    void LoadDerivatives(int g);
    void ForgetHeldPoints();

    int nDerivativeSource = 0;  // Gauss point whose derivatives pDN holds; 0 = other
};
