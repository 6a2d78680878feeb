#include "FemTri3.h"

CFemTri3::CFemTri3(int number, CMatrix* coordinates, const int* nodes, CMatrix* nodalValues)
    : CFemElement(ELEM_TRI3, 3, 1, number, coordinates, nodes, nodalValues)
{
    // One-point rule at the centroid; z holds the third area coordinate.
    pGaussPoints[1].x = 1.0 / 3.0;
    pGaussPoints[1].y = 1.0 / 3.0;
    pGaussPoints[1].z = 1.0 / 3.0;
    pWeights[1] = 0.5;

    if (nNumber == 0)
        return;
    CreatePlaneWorkObjects();
    CMatrix& dN = *pDN;
    dN(1, 1) = -1.0; dN(1, 2) = 1.0; dN(1, 3) = 0.0;
    dN(2, 1) = -1.0; dN(2, 2) = 0.0; dN(2, 3) = 1.0;
    if (nodes && pCoordinates)
        ComputeGlobalDerivatives(ComputeJacobian(1)->Inverse(), 1);
}

CFemTri3::CFemTri3(const CFemTri3& other)
    : CFemTri3(other.nNumber, other.pCoordinates, other.NodeArray(), other.pNodalValues)
{
}

CVector* CFemTri3::ShapeFunctions(double xi, double eta)
{
    if (!pN)
        return nullptr;
    CVector& N = *pN;
    N(1) = 1.0 - xi - eta;
    N(2) = xi;
    N(3) = eta;
    return pN.get();
}

CMatrix* CFemTri3::ShapeDerivatives(double, double)
{
    return pDN.get();
}

CMatrix* CFemTri3::GetJacobian(int)
{
    return pJ.get();
}

CMatrix* CFemTri3::GetGlobalDerivatives(CMatrix*, int)
{
    return pDXY.get();
}

double CFemTri3::GetJacobianDeterminant(int)
{
    return pJ ? pJ->Determinant() : 0.0;
}

CMatrix* CFemTri3::ComputeJacobian(int)
{
    FormJacobian();
    return pJ.get();
}

CMatrix* CFemTri3::ComputeGlobalDerivatives(const CMatrix& invJ, int)
{
    FormGlobalDerivatives(invJ);
    return pDXY.get();
}

void CFemTri3::PrepareGeometry()
{
    if (!pJ)
        return;
    ComputeGlobalDerivatives(ComputeJacobian(1)->Inverse(), 1);
}

int CFemTri3::Draw(wxDC* dc, CQuarnoView* view)
{
    CElementDrawer* drawer = GetElementDrawer();
    return drawer ? drawer->DrawElement(*this, dc, view) : 0;
}

CElemPoint CFemTri3::GetGaussPointPosition(int g)
{
    // The image of the point under the linear map of the corners; defined for
    // either orientation of the nodes, and for a triangle of zero area too.
    CElemPoint position;
    if (!IsGaussPoint(g))
        return position;
    const double xi = pGaussPoints[g].x;
    const double eta = pGaussPoints[g].y;
    const double L[3] = {1.0 - xi - eta, xi, eta};
    for (int k = 1; k <= 3; ++k) {
        const CElemPoint node = GetNodePosition(k);
        position.x += L[k - 1] * node.x;
        position.y += L[k - 1] * node.y;
    }
    return position;
}

void CFemTri3::GetSideNodes(int side, int* a, int* b, int* c)
{
    static const int ends[3][2] = {{1, 2}, {2, 3}, {3, 1}};
    *c = 0;
    if (side < 1 || side > 3)
        return;
    *a = ends[side - 1][0];
    *b = ends[side - 1][1];
}
