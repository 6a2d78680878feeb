#include "FemTri6.h"

CFemTri6::CFemTri6(int number, CMatrix* coordinates, const int* nodes, CMatrix* nodalValues)
    : CFemIsoElement(ELEM_TRI6, 6, 3, number, coordinates, nodes, nodalValues)
{
    static const double rule[3][2] = {
        {2.0 / 3.0, 1.0 / 6.0}, {1.0 / 6.0, 2.0 / 3.0}, {1.0 / 6.0, 1.0 / 6.0}};
    for (int g = 1; g <= 3; ++g) {
        pGaussPoints[g].x = rule[g - 1][0];
        pGaussPoints[g].y = rule[g - 1][1];
        pWeights[g] = 1.0 / 6.0;
    }
    if (nNumber != 0)
        CreatePlaneWorkObjects();
}

CFemTri6::CFemTri6(const CFemTri6& other)
    : CFemTri6(other.nNumber, other.pCoordinates, other.NodeArray(), other.pNodalValues)
{
}

CVector* CFemTri6::ShapeFunctions(double xi, double eta)
{
    if (!pN)
        return nullptr;
    const double l = 1.0 - xi - eta;
    CVector& N = *pN;
    N(1) = l * (1.0 - 2.0 * xi - 2.0 * eta);
    N(2) = 4.0 * xi * l;
    N(3) = xi * (2.0 * xi - 1.0);
    N(4) = 4.0 * xi * eta;
    N(5) = eta * (2.0 * eta - 1.0);
    N(6) = 4.0 * eta * l;
    return pN.get();
}

void CFemTri6::FillDerivatives(double xi, double eta)
{
    // (1, 5) and (2, 3) are identically zero and keep the zero they were
    // built with.
    CMatrix& dN = *pDN;
    dN(1, 1) = 4.0 * xi + 4.0 * eta - 3.0;
    dN(2, 1) = 4.0 * xi + 4.0 * eta - 3.0;
    dN(1, 2) = 4.0 * (1.0 - 2.0 * xi - eta);
    dN(2, 2) = -4.0 * xi;
    dN(1, 3) = 4.0 * xi - 1.0;
    dN(1, 4) = 4.0 * eta;
    dN(2, 4) = 4.0 * xi;
    dN(2, 5) = 4.0 * eta - 1.0;
    dN(1, 6) = -4.0 * eta;
    dN(2, 6) = 4.0 * (1.0 - xi - 2.0 * eta);
}

void CFemTri6::GetSideNodes(int side, int* a, int* b, int* c)
{
    static const int sides[3][3] = {{1, 2, 3}, {3, 4, 5}, {5, 6, 1}};
    if (side < 1 || side > 3)
        return;
    *a = sides[side - 1][0];
    *b = sides[side - 1][1];
    *c = sides[side - 1][2];
}
