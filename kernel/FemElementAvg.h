// Averaging copies of the plane elements: an element of the class they
// derive from, with the operations that turn its Gauss-point strains or
// stresses into values at its nodes. The nodal-results code makes one copy
// per element (by type code), asks it once and deletes it.
//
// How each copy carries the Gauss-point values to its nodes:
//   3-node triangle: the single (constant) value at all three nodes;
//   6-node triangle: the linear function through the three Gauss points;
//   4-node quadrilateral: the sum over the Gauss points of the node's shape
//                    function there times the point's value, sum_g N_k(g) v(g);
//   8- and 9-node quadrilaterals: the tensor-product Lagrange function
//                    through the 3 x 3 Gauss points.
// A field that is constant over the element reaches every node unchanged.
// The triangles and the 8- and 9-node elements carry a field of the degree
// their rule resolves to the nodes exactly; the 4-node element smooths it (a
// field linear in xi arrives at a third of its nodal values).
#pragma once

#include "FemQu4.h"
#include "FemQu8.h"
#include "FemQu9.h"
#include "FemTri3.h"
#include "FemTri6.h"

#include <functional>

// The strain or stress vector (nComponents values) at Gauss point g.
using GaussVectorSource = std::function<CVector(int g)>;

// Adds the element's extrapolated values to sums (rows 1..nComponents of each
// of its nodes' columns) and 1 to the count row nComponents + 1.
void AccumulateExtrapolated(CFemElement& element, CMatrix& sums, const GaussVectorSource& source);

// Extrapolation weights: entry (k, g) is the weight of Gauss point g's value
// in the value at node k (nNodes x nGaussPoints); each row sums to 1.
CMatrix GaussToNodeWeights(const CFemElement& element);

// Nodal-value accumulation shared by the five copies.
template <class Element>
class CFemAverager : public Element {
public:
    explicit CFemAverager(const Element& element) : Element(element) {}

    // kind 0: stresses, otherwise strains, asked of the problem per Gauss point.
    void AccumulateNodalValues(CMatrix& sums, CFemProblem* problem, int kind) override;
};

class CFemTri3Avg : public CFemAverager<CFemTri3> {
public:
    using CFemAverager::CFemAverager;
};
class CFemTri6Avg : public CFemAverager<CFemTri6> {
public:
    using CFemAverager::CFemAverager;
};
class CFemQu4Avg : public CFemAverager<CFemQu4> {
public:
    using CFemAverager::CFemAverager;
};
class CFemQu8Avg : public CFemAverager<CFemQu8> {
public:
    using CFemAverager::CFemAverager;
};
class CFemQu9Avg : public CFemAverager<CFemQu9> {
public:
    using CFemAverager::CFemAverager;
};

// The averaging copy of element by its type code; nullptr for side elements
// and unknown codes. The caller owns the copy.
std::unique_ptr<CFemElement> MakeAveragingCopy(const CFemElement& element);
