// Equation numbering, band width, assembly of element matrices and vectors,
// point loads and self weight.
#include "FemProblem.h"

#include "FemElement.h"
#include "FemTri3.h"

#include <algorithm>
#include <climits>
#include <vector>

int CFemProblem::GetNodeSpread(int e) const {
    const CFemElement* element = Element(e);
    if (element == nullptr)
        return 0;
    int most = 0;
    int least = INT_MAX;
    for (int k = 1; k <= element->nNodes; ++k) {
        most = std::max(most, element->pNodes[k]);
        least = std::min(least, element->pNodes[k]);
    }
    return element->nNodes > 0 ? most - least : 0;
}

int CFemProblem::GetBandWidth() const {
    int spread = 0;
    for (int e = 1; e <= nElements; ++e)
        spread = std::max(spread, GetNodeSpread(e));
    return nDofPerNode * (spread + 1) + 1;
}

void CFemProblem::assembly(int e) {
    const CFemElement* element = Element(e);
    if (element == nullptr)
        return;
    const int m = element->nNodes;
    for (int i = 1; i <= m; ++i) {
        for (int j = 1; j <= nDofPerNode; ++j) {
            const int r = (element->pNodes[i] - 1) * nDofPerNode + j;
            for (int k = 1; k <= m; ++k) {
                for (int l = 1; l <= nDofPerNode; ++l) {
                    const int c = (element->pNodes[k] - 1) * nDofPerNode + l;
                    if (r >= c)
                        K(r, c) += Ke((i - 1) * nDofPerNode + j, (k - 1) * nDofPerNode + l);
                }
            }
        }
    }
}

void CFemProblem::assemblyForces(int e) {
    const CFemElement* element = Element(e);
    if (element == nullptr)
        return;
    for (int i = 1; i <= element->nNodes; ++i) {
        for (int j = 1; j <= nDofPerNode; ++j) {
            const int r = (element->pNodes[i] - 1) * nDofPerNode + j;
            const int k = (i - 1) * nDofPerNode + j;
            if (r >= 1 && r <= f.GetCount() && k <= fe.GetCount())
                f(r) += fe(k);
        }
    }
}

CVector CFemProblem::ComputeElementLoadVector(int e) {
    for (int k = 1; k <= fe.GetCount(); ++k)
        fe(k) = 0.0;
    if (loadFlags(2) != 0)
        AddSelfWeight(e);
    if (loadFlags(3) != 0)
        AddElementDistributedLoad(e);
    if (loadFlags(4) != 0)
        AddSideLoads(e);
    return fe;
}

void CFemProblem::AddNodePointLoads(int n) {
    for (int i = 1; i <= nPointLoads; ++i) {
        if (pointLoadNodes(i) != n)
            continue;
        for (int j = 1; j <= nDofPerNode; ++j) {
            const int r = (n - 1) * nDofPerNode + j;
            if (r >= 1 && r <= f.GetCount())
                f(r) += pointLoadValues(i, j);
        }
    }
}

void CFemProblem::AssembleNodePointLoads(int n) {
    if (loadFlags(1) != 0)
        AddNodePointLoads(n);
}

void CFemProblem::AddSelfWeight(int e) {
    CFemElement* element = Element(e);
    if (element == nullptr)
        return;
    const int m0 = elementMaterial(e);
    const double density = materials(m0, 4);
    if (!(density > 0.0))
        return;
    const CVector w = ComputeSelfWeightVector(e, 0);
    for (int k = 1; k <= w.GetCount() && k <= fe.GetCount(); ++k)
        fe(k) += w(k);
}

void CFemProblem::AddElementDistributedLoad(int) {}

void CFemProblem::AddSideLoads(int) {}

CVector CFemProblem::ComputeSelfWeightVector(int e, int g) {
    CFemElement* element = Element(e);
    if (element == nullptr)
        return CVector(2 * nElemNodes);
    const int m = element->nNodes;
    CVector v(2 * m);
    const int m0 = elementMaterial(e);
    const double thickness = materials(m0, 3);
    const double density = materials(m0, 4);
    const int first = g != 0 ? g : 1;
    const int last = g != 0 ? g : element->nGaussPoints;
    for (int p = first; p <= last; ++p) {
        if (p < 1 || p > element->nGaussPoints)
            continue;
        const CElemPoint& point = element->pGaussPoints[p];
        const CVector N = *element->ShapeFunctions(point.x, point.y);
        const double detJ = element->GetJacobianDeterminant(p);
        const double c = detJ * element->pWeights[p] * thickness;
        for (int k = 1; k <= m; ++k)
            v((k - 1) * nDofPerNode + 2) -= c * N(k) * density;
    }
    return v;
}

CIntMatrix CFemProblem::GetPointLoadCells() const {
    // Each point load is shown at the first cell of the connectivity, in
    // element then column order, that holds its node; a later load on the
    // same node replaces an earlier one there. The first cell of every node
    // is found in one pass over the connectivity, then each load is placed
    // in one pass over the loads.
    CIntMatrix marks(std::max(1, nElements), 9);
    std::vector<int> firstElement(std::max(0, nPoints) + 1, 0);
    std::vector<unsigned char> firstColumn(firstElement.size(), 0);
    for (int j = 1; j <= nElements; ++j) {
        const CFemElement* element = Element(j);
        const int count = element != nullptr ? std::min(element->nNodes, 9) : 0;
        for (int k = 1; k <= count; ++k) {
            const int node = connectivity(j, k);
            if (node >= 1 && node <= nPoints && firstElement[node] == 0) {
                firstElement[node] = j;
                firstColumn[node] = static_cast<unsigned char>(k);
            }
        }
    }
    for (int i = 1; i <= nPointLoads; ++i) {
        const int node = pointLoadNodes(i);
        if (node >= 1 && node <= nPoints && firstElement[node] != 0)
            marks(firstElement[node], firstColumn[node]) = i;
    }
    return marks;
}

CMatrix CFemProblem::ElementPointLoadsFrom(int e, const CIntMatrix& cells) const {
    const CFemElement* shown = Element(e);
    const int rows = shown != nullptr ? shown->nNodes : nElemNodes;
    CMatrix M(rows, nDofPerNode);
    if (shown == nullptr || e > cells.GetRows())
        return M;
    for (int k = 1; k <= rows && k <= cells.GetCols(); ++k) {
        const int i = cells(e, k);
        if (i > 0)
            for (int j = 1; j <= nDofPerNode; ++j)
                M(k, j) = pointLoadValues(i, j);
    }
    return M;
}

CMatrix CFemProblem::GetElementPointLoads(int e) {
    return ElementPointLoadsFrom(e, GetPointLoadCells());
}

CMatrix CFemProblem::ClcN(double, double) {
    triDerivWork = CMatrix(nDimensions, std::max(3, triDerivWork.GetCols()));
    triDerivWork(1, 1) = -1.0;
    triDerivWork(1, 2) = 1.0;
    triDerivWork(2, 1) = -1.0;
    triDerivWork(2, 3) = 1.0;
    return triDerivWork;
}

CMatrix CFemProblem::ComputeJacobian(int g, int e) {
    CMatrix J(nDimensions, nDimensions);
    // The Gauss triangle's rule has one point; any other index reads it too.
    double xi = 1.0 / 3.0;
    double eta = 1.0 / 3.0;
    if (pGaussTriangle != nullptr && pGaussTriangle->nGaussPoints >= 1) {
        const int p = g >= 1 && g <= pGaussTriangle->nGaussPoints ? g : 1;
        xi = pGaussTriangle->pGaussPoints[p].x;
        eta = pGaussTriangle->pGaussPoints[p].y;
    }
    const CMatrix dN = ClcN(xi, eta);
    // Only the first three nodes carry non-zero linear-triangle derivatives.
    for (int a = 1; a <= nDimensions; ++a)
        for (int b = 1; b <= nDimensions; ++b)
            for (int k = 1; k <= 3; ++k)
                J(a, b) += dN(a, k) * coordinates(connectivity(e, k), b);
    return J;
}
