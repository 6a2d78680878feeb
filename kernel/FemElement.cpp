#include "FemElement.h"

#include <cmath>

namespace {

CElementDrawer* g_drawer = nullptr;

} // namespace

void SetElementDrawer(CElementDrawer* drawer)
{
    g_drawer = drawer;
}

CElementDrawer* GetElementDrawer()
{
    return g_drawer;
}

CFemElement::CFemElement(int type, int nodeCount, int gaussCount, int number,
                         CMatrix* coordinates, const int* nodes, CMatrix* nodalValues)
    : nType(type),
      nGaussPoints(gaussCount),
      nNodes(nodeCount),
      nNumber(number),
      pNodes(nodeCount + 1, 0),
      pWeights(gaussCount + 1, 0.0),
      pGaussPoints(gaussCount + 1),
      gaussValues(gaussCount, 3),
      pNodalValues(nodalValues),
      pCoordinates(coordinates)
{
    if (nodes) {
        for (int k = 1; k <= nNodes; ++k)
            pNodes[k] = nodes[k - 1];
    }
}

CFemElement::~CFemElement() = default;

void CFemElement::CreatePlaneWorkObjects()
{
    pN = std::make_unique<CVector>(nNodes);
    pDN = std::make_unique<CMatrix>(nDimensions, nNodes);
    pJ = std::make_unique<CMatrix>(nDimensions, nDimensions);
    pDXY = std::make_unique<CMatrix>(nDimensions, nNodes);
}

void CFemElement::CreateSideWorkObjects()
{
    pN = std::make_unique<CVector>(nNodes);
    pLineDN = std::make_unique<CVector>(nNodes);
    pTangent = std::make_unique<CVector>(2);
}

void CFemElement::SetUpSide()
{
    const double a = 0.577350269189626;
    pGaussPoints[1].x = -a;
    pGaussPoints[2].x = a;
    pWeights[1] = 1.0;
    pWeights[2] = 1.0;
    if (nNumber == 0)
        return;
    CreateSideWorkObjects();
    (*pLineDN)(1) = -0.5;
    (*pLineDN)(2) = 0.5;
}

double CFemElement::GetGaussWeight(int i)
{
    return IsGaussPoint(i) ? pWeights[i] : 0.0;
}

CVector* CFemElement::LineShapeFunctions(double) { return nullptr; }
CVector* CFemElement::ShapeFunctions(double, double) { return nullptr; }
CMatrix* CFemElement::ShapeDerivatives(double, double) { return nullptr; }
CVector* CFemElement::LineShapeDerivatives(double) { return nullptr; }
CVector* CFemElement::GetLineTangent(double) { return nullptr; }
CMatrix* CFemElement::GetJacobian(int) { return nullptr; }
CMatrix* CFemElement::GetGlobalDerivatives(CMatrix*, int) { return nullptr; }
double CFemElement::GetJacobianDeterminant(int) { return 0.0; }

int CFemElement::SetNode(int i, int node)
{
    if (i < 1 || i > nNodes)
        return 0;
    pNodes[i] = node;
    return 1;
}

void CFemElement::AccumulateNodalValues(CMatrix&, CFemProblem*, int) {}

double CFemElement::GetSideLoad1(int) { return 0.0; }
double CFemElement::GetSideLoad2(int) { return 0.0; }

int CFemElement::SetSideLoadTable1(CMatrix* table)
{
    if (!table)
        return 0;
    pSideLoad1 = table;
    return 1;
}

int CFemElement::SetSideLoadTable2(CMatrix* table)
{
    if (!table)
        return 0;
    pSideLoad2 = table;
    return 1;
}

CElemPoint CFemElement::GetGaussPointPosition(int)
{
    return CElemPoint();
}

int CFemElement::GetGaussPointIndex(int i, int)
{
    return i;
}

void CFemElement::GetSideNodes(int, int*, int*, int*) {}

double CFemElement::Coordinate(int n, int j) const
{
    return pCoordinates ? (*pCoordinates)(n, j) : 0.0;
}

CElemPoint CFemElement::GetNodePosition(int i) const
{
    CElemPoint p;
    if (i < 1 || i > nNodes)
        return p;
    const int n = pNodes[i];
    p.x = Coordinate(n, 1);
    p.y = Coordinate(n, 2);
    p.z = nDimensions == 3 ? Coordinate(n, 3) : 0.0;
    return p;
}

int CFemElement::IsPointInside(double x, double y) const
{
    int crossings = 0;
    for (int k = 1; k <= nNodes; ++k) {
        const CElemPoint a = GetNodePosition(k);
        const CElemPoint b = GetNodePosition(k == nNodes ? 1 : k + 1);
        if (std::fabs(b.y - a.y) <= 2.220446e-16)
            continue;
        if ((a.y > y) == (b.y > y))
            continue;
        const double xCross = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (xCross > x)
            ++crossings;
    }
    return crossings % 2 == 1 ? 1 : 0;
}

void CFemElement::FormJacobian()
{
    CMatrix& J = *pJ;
    CMatrix& dN = *pDN;
    for (int i = 1; i <= nDimensions; ++i) {
        for (int j = 1; j <= nDimensions; ++j) {
            double sum = 0.0;
            for (int k = 1; k <= nNodes; ++k)
                sum += dN(i, k) * Coordinate(pNodes[k], j);
            J(i, j) = sum;
        }
    }
}

void CFemElement::FormGlobalDerivatives(const CMatrix& invJ)
{
    CMatrix& G = *pDXY;
    CMatrix& dN = *pDN;
    for (int i = 1; i <= nDimensions; ++i) {
        for (int k = 1; k <= nNodes; ++k) {
            double sum = 0.0;
            for (int j = 1; j <= nDimensions; ++j)
                sum += invJ(i, j) * dN(j, k);
            G(i, k) = sum;
        }
    }
}

double CFemElement::SideLoadValue(const CMatrix* table, int i) const
{
    if (!table || i < 1 || i > nNodes)
        return 0.0;
    return (*table)(nNumber, i);
}
