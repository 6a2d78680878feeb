/*
 * Fits nodal strains, stresses or both to the displacements of a solved problem by least squares.
 * Project runs the steps in order: EvaluateElement fills one table per element in pointData, the
 * element matrices go into one band matrix, and the right-hand sides, one per component, are
 * solved together. ComputeElementMatrix and ComputeElementRhs take their values from that table,
 * so EvaluateElement must have run for the element before either is called.
 */
#include "NodalProjection.h"

#include "FemElement.h"
#include "FemProblem.h"

#include <algorithm>
#include <climits>
#include <cmath>

const std::vector<CNodalProjection::RulePoint>&
CNodalProjection::Rule(const CFemElement& element) const {
    // Six-point rule of degree 4 on the triangle (0,0), (1,0), (0,1); its
    // weights add up to the area 1/2.
    static const std::vector<RulePoint> triangle = [] {
        // The halves scale weights that add up to 1 to the triangle's area: 3 (0.22338 + 0.10995)
        // / 2 = 0.5.
        const double a = 0.445948490915965, wa = 0.223381589678011 / 2.0;
        const double b = 0.091576213509771, wb = 0.109951743655322 / 2.0;
        return std::vector<RulePoint>{
            {a, a, wa}, {1.0 - 2.0 * a, a, wa}, {a, 1.0 - 2.0 * a, wa},
            {b, b, wb}, {1.0 - 2.0 * b, b, wb}, {b, 1.0 - 2.0 * b, wb},
        };
    }();
    // 3 x 3 Gauss points on [-1, 1]², exact to degree 5 in each direction.
    static const std::vector<RulePoint> quadrilateral = [] {
        const double p[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)};
        const double w[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
        std::vector<RulePoint> rule;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                rule.push_back({p[i], p[j], w[i] * w[j]});
        return rule;
    }();
    const bool isTriangle = element.nType == ELEM_TRI3 || element.nType == ELEM_TRI6;
    return isTriangle ? triangle : quadrilateral;
}

// The 1 x 1 matrix is a placeholder; the band matrix gets its real size at the first assembly.
CNodalProjection::CNodalProjection(CFemProblem* problem, Kind kind)
    : nPoin(problem->nPoints), nElem(problem->nElements), pProblem(problem), nKind(kind),
      matrix(1, 1), rhs(problem->nPoints), pointData(problem->nElements) {}

int CNodalProjection::Fields() const {
    return pProblem->nStressComps * (nKind == BOTH ? 2 : 1);
}

int CNodalProjection::GetNodeSpread(int e) const {
    return pProblem->GetNodeSpread(e);
}

int CNodalProjection::GetBandWidth() const {
    int spread = 0;
    for (int e = 1; e <= nElem; ++e)
        spread = std::max(spread, GetNodeSpread(e));
    // The main diagonal is stored too, hence the + 1: an element with nodes 4, 7 and 9 has spread
    // 5 and needs 6 diagonals. The width is capped at the matrix order.
    return std::min(spread + 1, std::max(nPoin, 1));
}

void CNodalProjection::EvaluateElement(int e) {
    CFemElement& element = *pProblem->elements[e - 1];
    const std::vector<RulePoint>& rule = Rule(element);
    const int n = element.nNodes;
    const int comps = pProblem->nStressComps;
    // For 6 nodes, three components and BOTH the table has 13 columns: 1 to 6 shape functions, 7
    // the weighted determinant, 8 to 10 strains, 11 to 13 stresses.
    CMatrix data(static_cast<int>(rule.size()), n + 1 + Fields());

    CMatrix D;
    if (nKind != STRAINS)
        D = pProblem->GetConstitutiveMatrix(pProblem->elementMaterial(e));
    std::vector<CVector> displacements;
    for (int k = 1; k <= n; ++k)
        displacements.push_back(pProblem->GetNodeDisplacements(element.pNodes[k]));

    for (int p = 1; p <= static_cast<int>(rule.size()); ++p) {
        const RulePoint& point = rule[p - 1];
        const CVector N = *element.ShapeFunctions(point.xi, point.eta);
        const CMatrix dN = *element.ShapeDerivatives(point.xi, point.eta);
        // Row a of J holds the derivatives of x and y along local direction a, so J inverse times
        // dN gives the derivatives of the shape functions in x and y.
        CMatrix J(2, 2);
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b)
                for (int k = 1; k <= n; ++k)
                    J(a, b) += dN(a, k) * pProblem->coordinates(element.pNodes[k], b);
        const CMatrix G = J.Inverse() * dN;

        // The third component is the full shear strain, du/dy + dv/dx, not half of it. The strain
        // must have at least three components.
        CVector strain(comps);
        for (int k = 1; k <= n; ++k) {
            const CVector& d = displacements[k - 1];
            strain(1) += G(1, k) * d(1);
            strain(2) += G(2, k) * d(2);
            strain(3) += G(2, k) * d(1) + G(1, k) * d(2);
        }
        // For BOTH this is the strain; the stress is added behind it further down.
        const CVector value = nKind == STRESSES ? D.MultiplyVector(strain) : strain;

        for (int k = 1; k <= n; ++k)
            data(p, k) = N(k);
        data(p, n + 1) = point.weight * J.Determinant();
        for (int c = 1; c <= comps; ++c)
            data(p, n + 1 + c) = value(c);
        if (nKind == BOTH) {
            const CVector stress = D.MultiplyVector(strain);
            for (int c = 1; c <= comps; ++c)
                data(p, n + 1 + comps + c) = stress(c);
        }
    }
    pointData[e - 1] = data;
}

CMatrix CNodalProjection::ComputeElementMatrix(int e) {
    const CFemElement& element = *pProblem->elements[e - 1];
    const int n = element.nNodes;
    const CMatrix& data = pointData[e - 1];
    CMatrix Me(n, n);
    for (int p = 1; p <= data.GetRows(); ++p)
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                Me(i, j) += data(p, n + 1) * data(p, i) * data(p, j);
    return Me;
}

void CNodalProjection::AssembleElementMatrix(const CMatrix& Me, int e) {
    // The first element assembled brings the matrix to full size, with the band width of the whole
    // mesh, so that the entries of later elements fit. Later calls find the order right and keep
    // what has been added.
    if (matrix.GetOrder() < nPoin)
        matrix = CBandMatrix(nPoin, GetBandWidth());
    const CFemElement& element = *pProblem->elements[e - 1];
    // Me is symmetric, so one triangle is enough: for nodes 7 and 4 only the entry (7, 4) is
    // added, and (4, 7) is passed over.
    for (int i = 1; i <= element.nNodes; ++i)
        for (int j = 1; j <= element.nNodes; ++j)
            if (element.pNodes[i] >= element.pNodes[j])
                matrix(element.pNodes[i], element.pNodes[j]) += Me(i, j);
}

int CNodalProjection::AssembleMatrix() {
    for (int e = 1; e <= nElem; ++e)
        AssembleElementMatrix(ComputeElementMatrix(e), e);
    return nElem;
}

CVector CNodalProjection::ComputeElementRhs(int e, int c) {
    const CFemElement& element = *pProblem->elements[e - 1];
    const int n = element.nNodes;
    const CMatrix& data = pointData[e - 1];
    CVector re(n);
    // Fields start after the weight column: with BOTH and three components, c = 4 reads column n +
    // 5, the first stress.
    for (int p = 1; p <= data.GetRows(); ++p)
        for (int i = 1; i <= n; ++i)
            re(i) += data(p, n + 1) * data(p, i) * data(p, n + 1 + c);
    return re;
}

void CNodalProjection::AddElementRhs(const CVector& re, int e) {
    const CFemElement& element = *pProblem->elements[e - 1];
    for (int i = 1; i <= element.nNodes; ++i)
        rhs(element.pNodes[i]) += re(i);
}

CMatrix CNodalProjection::Project() {
    const int comps = Fields();
    CMatrix result(comps, nPoin);
    if (nPoin < 1)
        return result;
    for (int e = 1; e <= nElem; ++e)
        EvaluateElement(e);
    AssembleMatrix();
    // Without elements nothing was assembled and the matrix is still the placeholder, while the
    // loop below needs all nPoin rows.
    if (matrix.GetOrder() < nPoin)
        matrix = CBandMatrix(nPoin, GetBandWidth());
    // A node outside every element has an empty row: pin it to 0.
    for (int i = 1; i <= nPoin; ++i)
        if (matrix(i, i) == 0.0)
            matrix(i, i) = 1.0;

    // Every component's right-hand side first, then one factorisation of
    // the matrix serves them all.
    std::vector<CVector> sides;
    for (int c = 1; c <= comps; ++c) {
        // AddElementRhs only adds, so each component needs a fresh vector; otherwise it would
        // contain the sums of the components before it.
        rhs = CVector(nPoin);
        for (int e = 1; e <= nElem; ++e)
            AddElementRhs(ComputeElementRhs(e, c), e);
        sides.push_back(rhs);
    }
    const std::vector<CVector> solutions = matrix.Solve(sides);
    for (int c = 1; c <= comps; ++c)
        for (int i = 1; i <= nPoin; ++i)
            result(c, i) = solutions[c - 1](i);
    return result;
}
