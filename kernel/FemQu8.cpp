#include "FemQu8.h"

namespace {

// Natural positions of the nodes, perimeter order from (-1, -1).
const double kNodeXi[8] = {-1.0, 0.0, 1.0, 1.0, 1.0, 0.0, -1.0, -1.0};
const double kNodeEta[8] = {-1.0, -1.0, -1.0, 0.0, 1.0, 1.0, 1.0, 0.0};

} // namespace

CFemQu8::CFemQu8(int number, CMatrix* coordinates, const int* nodes, CMatrix* nodalValues)
    : CFemQuad3x3(ELEM_QU8, 8, number, coordinates, nodes, nodalValues)
{
}

CFemQu8::CFemQu8(const CFemQu8& other)
    : CFemQu8(other.nNumber, other.pCoordinates, other.NodeArray(), other.pNodalValues)
{
}

CVector* CFemQu8::ShapeFunctions(double xi, double eta)
{
    if (!pN)
        return nullptr;
    for (int k = 1; k <= 8; ++k) {
        const double xk = kNodeXi[k - 1];
        const double ek = kNodeEta[k - 1];
        double n;
        if (xk != 0.0 && ek != 0.0)
            n = (1.0 + xi * xk) * (1.0 + eta * ek) * (xi * xk + eta * ek - 1.0) / 4.0;
        else if (xk == 0.0)
            n = (1.0 - xi * xi) * (1.0 + eta * ek) / 2.0;
        else
            n = (1.0 + xi * xk) * (1.0 - eta * eta) / 2.0;
        (*pN)(k) = n;
    }
    return pN.get();
}

void CFemQu8::FillDerivatives(double xi, double eta)
{
    CMatrix& dN = *pDN;
    for (int k = 1; k <= 8; ++k) {
        const double xk = kNodeXi[k - 1];
        const double ek = kNodeEta[k - 1];
        if (xk != 0.0 && ek != 0.0) {
            dN(1, k) = xk * (1.0 + eta * ek) * (2.0 * xi * xk + eta * ek) / 4.0;
            dN(2, k) = ek * (1.0 + xi * xk) * (xi * xk + 2.0 * eta * ek) / 4.0;
        } else if (xk == 0.0) {
            dN(1, k) = -xi * (1.0 + eta * ek);
            dN(2, k) = ek * (1.0 - xi * xi) / 2.0;
        } else {
            dN(1, k) = xk * (1.0 - eta * eta) / 2.0;
            dN(2, k) = -eta * (1.0 + xi * xk);
        }
    }
}
