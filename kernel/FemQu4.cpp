#include "FemQu4.h"

namespace {

const double kNodeXi[4] = {-1.0, 1.0, 1.0, -1.0};
const double kNodeEta[4] = {-1.0, -1.0, 1.0, 1.0};

} // namespace

CFemQu4::CFemQu4(int number, CMatrix* coordinates, const int* nodes, CMatrix* nodalValues)
    : CFemIsoElement(ELEM_QU4, 4, 4, number, coordinates, nodes, nodalValues)
{
    const double a = 0.577350269189626;
    for (int g = 1; g <= 4; ++g) {
        pGaussPoints[g].x = a * kNodeXi[g - 1];
        pGaussPoints[g].y = a * kNodeEta[g - 1];
        pWeights[g] = 1.0;
    }
    if (nNumber != 0)
        CreatePlaneWorkObjects();
}

CFemQu4::CFemQu4(const CFemQu4& other)
    : CFemQu4(other.nNumber, other.pCoordinates, other.NodeArray(), other.pNodalValues)
{
}

CVector* CFemQu4::ShapeFunctions(double xi, double eta)
{
    if (!pN)
        return nullptr;
    for (int k = 1; k <= 4; ++k)
        (*pN)(k) = (1.0 + xi * kNodeXi[k - 1]) * (1.0 + eta * kNodeEta[k - 1]) / 4.0;
    return pN.get();
}

void CFemQu4::FillDerivatives(double xi, double eta)
{
    CMatrix& dN = *pDN;
    for (int k = 1; k <= 4; ++k) {
        const double xk = kNodeXi[k - 1];
        const double ek = kNodeEta[k - 1];
        dN(1, k) = xk * (1.0 + eta * ek) / 4.0;
        dN(2, k) = ek * (1.0 + xi * xk) / 4.0;
    }
}

int CFemQu4::GetGaussPointIndex(int i, int j)
{
    // Counter-clockwise like the nodes, not row by row.
    if (j == 1 && (i == 1 || i == 2))
        return i;
    if (j == 2 && i == 2)
        return 3;
    if (j == 2 && i == 1)
        return 4;
    return 0;
}

void CFemQu4::GetSideNodes(int side, int* a, int* b, int* c)
{
    *c = 0;
    if (side < 1 || side > 4)
        return;
    *a = side;
    *b = side == 4 ? 1 : side + 1;
}
