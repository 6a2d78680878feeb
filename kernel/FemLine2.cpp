#include "FemLine2.h"

CFemLine2::CFemLine2(int number, CMatrix* coordinates, const int* nodes, CMatrix* nodalValues)
    : CFemElement(ELEM_LINE2, 2, 2, number, coordinates, nodes, nodalValues)
{
    SetUpSide();
}

CFemLine2::CFemLine2(const CFemLine2& other)
    : CFemLine2(other.nNumber, other.pCoordinates, other.NodeArray(), other.pNodalValues)
{
}

CVector* CFemLine2::LineShapeFunctions(double xi)
{
    if (!pN)
        return nullptr;
    (*pN)(1) = (1.0 - xi) / 2.0;
    (*pN)(2) = (1.0 + xi) / 2.0;
    return pN.get();
}

CVector* CFemLine2::LineShapeDerivatives(double)
{
    return pLineDN.get();
}

CVector* CFemLine2::GetLineTangent(double)
{
    if (!pTangent)
        return nullptr;
    for (int j = 1; j <= 2; ++j)
        (*pTangent)(j) = (Coordinate(pNodes[2], j) - Coordinate(pNodes[1], j)) / 2.0;
    return pTangent.get();
}

void CFemLine2::PrepareGeometry() {}

int CFemLine2::Draw(wxDC*, CQuarnoView*)
{
    return 0;
}

double CFemLine2::GetSideLoad1(int i)
{
    return SideLoadValue(pSideLoad1, i);
}

double CFemLine2::GetSideLoad2(int i)
{
    return SideLoadValue(pSideLoad2, i);
}
