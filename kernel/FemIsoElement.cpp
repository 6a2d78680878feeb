#include "FemIsoElement.h"

CMatrix* CFemIsoElement::ShapeDerivatives(double xi, double eta)
{
    if (!pDN)
        return nullptr;
    FillDerivatives(xi, eta);
    nDerivativeSource = 0;
    return pDN.get();
}

void CFemIsoElement::LoadDerivatives(int g)
{
    if (nDerivativeSource == g)
        return;
    FillDerivatives(pGaussPoints[g].x, pGaussPoints[g].y);
    nDerivativeSource = g;
}

void CFemIsoElement::ForgetHeldPoints()
{
    nJacobianPoint = 0;
    nDerivativePoint = 0;
    nDerivativeSource = 0;
}

CMatrix* CFemIsoElement::GetJacobian(int g)
{
    if (!pJ)
        return nullptr;
    if (g == nJacobianPoint || !IsGaussPoint(g))
        return pJ.get();
    LoadDerivatives(g);
    FormJacobian();
    nJacobianPoint = g;
    return pJ.get();
}

double CFemIsoElement::GetJacobianDeterminant(int g)
{
    CMatrix* J = GetJacobian(g);
    return J ? J->Determinant() : 0.0;
}

CMatrix* CFemIsoElement::GetGlobalDerivatives(CMatrix* invJ, int g)
{
    if (!pDXY)
        return nullptr;
    if (g == nDerivativePoint || !IsGaussPoint(g))
        return pDXY.get();
    if (invJ) {
        LoadDerivatives(g);
        FormGlobalDerivatives(*invJ);
    } else {
        const CMatrix inverse = GetJacobian(g)->Inverse();
        LoadDerivatives(g);
        FormGlobalDerivatives(inverse);
    }
    nDerivativePoint = g;
    return pDXY.get();
}

CElemPoint CFemIsoElement::GetGaussPointPosition(int g)
{
    CElemPoint position;
    if (!IsGaussPoint(g))
        return position;
    const CVector* N = ShapeFunctions(pGaussPoints[g].x, pGaussPoints[g].y);
    if (!N)
        return position;
    for (int k = 1; k <= nNodes; ++k) {
        const CElemPoint node = GetNodePosition(k);
        const double n = (*N)(k);
        position.x += n * node.x;
        position.y += n * node.y;
        position.z += n * node.z;
    }
    return position;
}

void CFemIsoElement::PrepareGeometry()
{
    ForgetHeldPoints();
}

int CFemIsoElement::SetNode(int i, int node)
{
    const int stored = CFemElement::SetNode(i, node);
    if (stored)
        ForgetHeldPoints();
    return stored;
}

int CFemIsoElement::Draw(wxDC* dc, CQuarnoView* view)
{
    CElementDrawer* drawer = GetElementDrawer();
    return drawer ? drawer->DrawElement(*this, dc, view) : 0;
}
