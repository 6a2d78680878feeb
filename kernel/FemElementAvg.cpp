#include "FemElementAvg.h"

#include "FemProblem.h"

#include <cmath>
#include <vector>

namespace {

struct NaturalPoint {
    double xi;
    double eta;
};

// Natural positions of the nodes of each plane element, in node order.
const NaturalPoint kTri3Nodes[3] = {{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}};
const NaturalPoint kTri6Nodes[6] = {{0.0, 0.0}, {0.5, 0.0}, {1.0, 0.0},
                                    {0.5, 0.5}, {0.0, 1.0}, {0.0, 0.5}};
const NaturalPoint kQu4Nodes[4] = {{-1.0, -1.0}, {1.0, -1.0}, {1.0, 1.0}, {-1.0, 1.0}};
const NaturalPoint kQu9Nodes[9] = {{-1.0, -1.0}, {0.0, -1.0}, {1.0, -1.0}, {1.0, 0.0}, {1.0, 1.0},
                                   {0.0, 1.0},   {-1.0, 1.0}, {-1.0, 0.0}, {0.0, 0.0}};

const NaturalPoint* NodeTable(int type)
{
    switch (type) {
    case ELEM_TRI3: return kTri3Nodes;
    case ELEM_TRI6: return kTri6Nodes;
    case ELEM_QU4: return kQu4Nodes;
    case ELEM_QU8: // the 8-node element has the first eight of the 9-node element's nodes
    case ELEM_QU9: return kQu9Nodes;
    default: return nullptr;
    }
}

// The distinct values of one coordinate of the Gauss points: the abscissae of
// a tensor-product rule.
std::vector<double> Abscissae(const CFemElement& e, bool alongXi)
{
    std::vector<double> values;
    for (int g = 1; g <= e.nGaussPoints; ++g) {
        const double v = alongXi ? e.pGaussPoints[g].x : e.pGaussPoints[g].y;
        bool known = false;
        for (double w : values)
            known = known || std::fabs(w - v) < 1e-12;
        if (!known)
            values.push_back(v);
    }
    return values;
}

// Lagrange function through the abscissae that is 1 at own and 0 at the others.
double Lagrange(const std::vector<double>& abscissae, double own, double t)
{
    double l = 1.0;
    for (double s : abscissae) {
        if (std::fabs(s - own) >= 1e-12)
            l *= (t - s) / (own - s);
    }
    return l;
}

} // namespace

CMatrix GaussToNodeWeights(const CFemElement& e)
{
    CMatrix W(e.nNodes, e.nGaussPoints);
    const NaturalPoint* nodes = NodeTable(e.nType);
    if (!nodes)
        return W;

    if (e.nType == ELEM_TRI3) {
        for (int k = 1; k <= e.nNodes; ++k)
            W(k, 1) = 1.0;
        return W;
    }

    if (e.nType == ELEM_TRI6) {
        // Linear function through the three Gauss points: the weights are the
        // barycentric coordinates of the node in the triangle they form.
        const CElemPoint& g1 = e.pGaussPoints[1];
        const CElemPoint& g2 = e.pGaussPoints[2];
        const CElemPoint& g3 = e.pGaussPoints[3];
        const double a11 = g2.x - g1.x, a12 = g3.x - g1.x;
        const double a21 = g2.y - g1.y, a22 = g3.y - g1.y;
        const double det = a11 * a22 - a12 * a21;
        for (int k = 1; k <= e.nNodes; ++k) {
            const double dx = nodes[k - 1].xi - g1.x;
            const double dy = nodes[k - 1].eta - g1.y;
            const double l2 = (dx * a22 - a12 * dy) / det;
            const double l3 = (a11 * dy - a21 * dx) / det;
            W(k, 1) = 1.0 - l2 - l3;
            W(k, 2) = l2;
            W(k, 3) = l3;
        }
        return W;
    }

    if (e.nType == ELEM_QU4) {
        // The weighted sum of the Gauss values with the node's shape function
        // at each point, N_k = (1 + xi_k xi)(1 + eta_k eta) / 4. The 2 x 2
        // rule gives sum_g N_k(g) = 1, so a constant field reaches every node
        // unchanged; any other field arrives smoothed.
        for (int k = 1; k <= e.nNodes; ++k) {
            for (int g = 1; g <= e.nGaussPoints; ++g) {
                const CElemPoint& p = e.pGaussPoints[g];
                W(k, g) = (1.0 + nodes[k - 1].xi * p.x) * (1.0 + nodes[k - 1].eta * p.y) / 4.0;
            }
        }
        return W;
    }

    const std::vector<double> xs = Abscissae(e, true);
    const std::vector<double> ys = Abscissae(e, false);
    for (int k = 1; k <= e.nNodes; ++k) {
        for (int g = 1; g <= e.nGaussPoints; ++g) {
            const CElemPoint& p = e.pGaussPoints[g];
            W(k, g) = Lagrange(xs, p.x, nodes[k - 1].xi) * Lagrange(ys, p.y, nodes[k - 1].eta);
        }
    }
    return W;
}

void AccumulateExtrapolated(CFemElement& element, CMatrix& sums, const GaussVectorSource& source)
{
    const int nc = element.nComponents;
    std::vector<CVector> values;
    values.reserve(element.nGaussPoints);
    for (int g = 1; g <= element.nGaussPoints; ++g)
        values.push_back(source(g));

    const CMatrix W = GaussToNodeWeights(element);
    for (int k = 1; k <= element.nNodes; ++k) {
        const int node = element.pNodes[k];
        for (int c = 1; c <= nc; ++c) {
            double value = 0.0;
            for (int g = 1; g <= element.nGaussPoints; ++g) {
                const CVector& v = values[g - 1];
                if (c <= v.GetCount())
                    value += W(k, g) * v(c);
            }
            sums(c, node) += value;
        }
        sums(nc + 1, node) += 1.0;
    }
}

template <class Element>
void CFemAverager<Element>::AccumulateNodalValues(CMatrix& sums, CFemProblem* problem, int kind)
{
    if (!problem)
        return;
    const int number = this->nNumber;
    AccumulateExtrapolated(*this, sums, [problem, number, kind](int g) {
        return kind != 0 ? problem->ComputeStrainAtGaussPoint(number, g)
                         : problem->ComputeStressAtGaussPoint(number, g);
    });
}

template class CFemAverager<CFemTri3>;
template class CFemAverager<CFemTri6>;
template class CFemAverager<CFemQu4>;
template class CFemAverager<CFemQu8>;
template class CFemAverager<CFemQu9>;

namespace {

template <class Element, class Averager>
std::unique_ptr<CFemElement> CopyAs(const CFemElement& element)
{
    const auto* source = dynamic_cast<const Element*>(&element);
    if (!source)
        return nullptr;
    return std::make_unique<Averager>(*source);
}

} // namespace

std::unique_ptr<CFemElement> MakeAveragingCopy(const CFemElement& element)
{
    switch (element.nType) {
    case ELEM_TRI3: return CopyAs<CFemTri3, CFemTri3Avg>(element);
    case ELEM_TRI6: return CopyAs<CFemTri6, CFemTri6Avg>(element);
    case ELEM_QU4: return CopyAs<CFemQu4, CFemQu4Avg>(element);
    case ELEM_QU8: return CopyAs<CFemQu8, CFemQu8Avg>(element);
    case ELEM_QU9: return CopyAs<CFemQu9, CFemQu9Avg>(element);
    default: return nullptr;
    }
}
