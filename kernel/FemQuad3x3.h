// CFemQuad3x3: what the 8- and 9-node quadrilaterals share: the node
// numbering of their perimeter, their sides and the 3 x 3 Gauss rule.
//
// Natural coordinates (xi, eta) on [-1, 1] x [-1, 1]; nodes
// counter-clockwise from the corner (-1, -1), each side's middle node
// between its corners, the centre node 9 (9-node element only) last:
//
//         eta
//    7-----6-----5
//    |     |     |
//    8     9-----4-- xi
//    |           |
//    1-----2-----3
//
// Gauss point 3(j - 1) + i lies at (t_i, t_j), with t = -b, 0, b
// (b = 0.774596669241483): points 1..3 on eta = -b, 4..6 on eta = 0,
// 7..9 on eta = b.
#pragma once

#include "FemIsoElement.h"

class CFemQuad3x3 : public CFemIsoElement {
public:
    // One-dimensional weight of index i: 8/9 for i = 2, 5/9 for any other.
    double GetGaussWeight(int i) override;
    // 3(j - 1) + i for i, j in 1..3; 0 for any other pair.
    int GetGaussPointIndex(int i, int j) override;
    void GetSideNodes(int side, int* a, int* b, int* c) override;

    double dWeightMiddle = 8.0 / 9.0;  // one-dimensional weight of the middle point
    double dWeightOuter = 5.0 / 9.0;   // one-dimensional weight of the two outer points

protected:
    CFemQuad3x3(int type, int nodeCount, int number, CMatrix* coordinates, const int* nodes,
                CMatrix* nodalValues);
};
