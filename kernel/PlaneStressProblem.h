// Linear elasticity in plane stress: the element-level computations of the
// problem model (stiffness, side loads, strains, stresses, nodal values).
#pragma once

#include "FemProblem.h"

class CPlaneStressProblem : public CFemProblem {
public:
    using CFemProblem::CFemProblem;

    int WriteResults(const std::string& path, int kind) override;
    CVector ComputeElementLoadVector(int e) override;
    void AddSideLoads(int e) override;

    CMatrix ComputeElementStiffness(int e) override;
    // D = E / (1 - nu²) [[1, nu, 0], [nu, 1, 0], [0, 0, (1 - nu) / 2]].
    CMatrix GetConstitutiveMatrix(int m) override;
    CMatrix GetStrainBlockAtGaussPoint(int e, int i, int g) override;
    void AddSideLoad(int s) override;
    CVector ComputeSideLoadVector(int s) override;
    CVector ComputeSideLoadAtGaussPoint(int s, int k, int g) override;
    CVector ComputeStrainAtGaussPoint(int e, int g) override;
    CVector ComputeStressAtGaussPoint(int e, int g) override;
    CMatrix ProjectNodalStrains() override;
    CMatrix ProjectNodalStresses() override;
    CMatrix AverageNodalStrains() override;
    CMatrix AverageNodalStresses() override;

private:
    // Global derivatives of element's shape functions at Gauss point g as
    // GetStrainBlockAtGaussPoint finds them; null where it finds none.
    const CMatrix* GaussPointDerivatives(CFemElement& element, int g);
    // sum(r) += (M·d)(r) for node's displacement d, the product summed from
    // 0.0 as CMatrix::MultiplyVector sums it; sum holds three components.
    void AddNodeShare(const double M[3][2], int node, CVector& sum) const;

    CMatrix invJWork;  // 2 x 2: inverse Jacobian of the Gauss point in hand
};
