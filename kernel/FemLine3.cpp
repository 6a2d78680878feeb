#include "FemLine3.h"

CFemLine3::CFemLine3(int number, CMatrix* coordinates, const int* nodes, CMatrix* nodalValues)
    : CFemElement(ELEM_LINE3, 3, 2, number, coordinates, nodes, nodalValues)
{
    SetUpSide();
}

CFemLine3::CFemLine3(const CFemLine3& other)
    : CFemLine3(other.nNumber, other.pCoordinates, other.NodeArray(), other.pNodalValues)
{
}

CVector* CFemLine3::LineShapeFunctions(double xi)
{
    if (!pN)
        return nullptr;
    (*pN)(1) = xi * (xi - 1.0) / 2.0;
    (*pN)(2) = 1.0 - xi * xi;
    (*pN)(3) = xi * (xi + 1.0) / 2.0;
    return pN.get();
}

CVector* CFemLine3::LineShapeDerivatives(double xi)
{
    if (!pLineDN)
        return nullptr;
    (*pLineDN)(1) = xi - 0.5;
    (*pLineDN)(2) = -2.0 * xi;
    (*pLineDN)(3) = xi + 0.5;
    return pLineDN.get();
}

CVector* CFemLine3::GetLineTangent(double xi)
{
    if (!pTangent)
        return nullptr;
    const CVector& dN = *LineShapeDerivatives(xi);
    for (int j = 1; j <= 2; ++j) {
        double sum = 0.0;
        for (int k = 1; k <= 3; ++k)
            sum += dN(k) * Coordinate(pNodes[k], j);
        (*pTangent)(j) = sum;
    }
    return pTangent.get();
}

void CFemLine3::PrepareGeometry() {}

int CFemLine3::Draw(wxDC*, CQuarnoView*)
{
    return 0;
}

double CFemLine3::GetSideLoad1(int i)
{
    return SideLoadValue(pSideLoad1, i);
}

double CFemLine3::GetSideLoad2(int i)
{
    return SideLoadValue(pSideLoad2, i);
}
