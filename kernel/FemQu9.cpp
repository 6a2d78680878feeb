#include "FemQu9.h"

namespace {

const double kNodeXi[9] = {-1.0, 0.0, 1.0, 1.0, 1.0, 0.0, -1.0, -1.0, 0.0};
const double kNodeEta[9] = {-1.0, -1.0, -1.0, 0.0, 1.0, 1.0, 1.0, 0.0, 0.0};

// One-dimensional quadratic Lagrange function of the node at position p
// (-1, 0 or 1) on the points -1, 0, 1, and its derivative.
double Lagrange(double p, double t)
{
    if (p < 0.0)
        return t * (t - 1.0) / 2.0;
    if (p > 0.0)
        return t * (t + 1.0) / 2.0;
    return 1.0 - t * t;
}

double LagrangeDerivative(double p, double t)
{
    if (p < 0.0)
        return t - 0.5;
    if (p > 0.0)
        return t + 0.5;
    return -2.0 * t;
}

} // namespace

CFemQu9::CFemQu9(int number, CMatrix* coordinates, const int* nodes, CMatrix* nodalValues)
    : CFemQuad3x3(ELEM_QU9, 9, number, coordinates, nodes, nodalValues)
{
}

CFemQu9::CFemQu9(const CFemQu9& other)
    : CFemQu9(other.nNumber, other.pCoordinates, other.NodeArray(), other.pNodalValues)
{
}

CVector* CFemQu9::ShapeFunctions(double xi, double eta)
{
    if (!pN)
        return nullptr;
    for (int k = 1; k <= 9; ++k)
        (*pN)(k) = Lagrange(kNodeXi[k - 1], xi) * Lagrange(kNodeEta[k - 1], eta);
    return pN.get();
}

void CFemQu9::FillDerivatives(double xi, double eta)
{
    CMatrix& dN = *pDN;
    for (int k = 1; k <= 9; ++k) {
        const double xk = kNodeXi[k - 1];
        const double ek = kNodeEta[k - 1];
        dN(1, k) = LagrangeDerivative(xk, xi) * Lagrange(ek, eta);
        dN(2, k) = Lagrange(xk, xi) * LagrangeDerivative(ek, eta);
    }
}
