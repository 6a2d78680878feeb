#include "FemQuad3x3.h"

CFemQuad3x3::CFemQuad3x3(int type, int nodeCount, int number, CMatrix* coordinates,
                         const int* nodes, CMatrix* nodalValues)
    : CFemIsoElement(type, nodeCount, 9, number, coordinates, nodes, nodalValues)
{
    // The rule's constants are kept as the course's tables print them.
    const double b = 0.774596669241483;
    const double t[3] = {-b, 0.0, b};
    const double wCorner = 0.308641975308642;
    const double wEdge = 0.49382716049382713;
    for (int j = 1; j <= 3; ++j) {
        for (int i = 1; i <= 3; ++i) {
            const int g = 3 * (j - 1) + i;
            pGaussPoints[g].x = t[i - 1];
            pGaussPoints[g].y = t[j - 1];
            const int middles = (i == 2) + (j == 2);
            pWeights[g] = middles == 0 ? wCorner
                        : middles == 1 ? wEdge
                                       : dWeightMiddle * dWeightMiddle;
        }
    }
    if (nNumber != 0)
        CreatePlaneWorkObjects();
}

double CFemQuad3x3::GetGaussWeight(int i)
{
    return i == 2 ? dWeightMiddle : dWeightOuter;
}

int CFemQuad3x3::GetGaussPointIndex(int i, int j)
{
    if (i < 1 || i > 3 || j < 1 || j > 3)
        return 0;
    return 3 * (j - 1) + i;
}

void CFemQuad3x3::GetSideNodes(int side, int* a, int* b, int* c)
{
    if (side < 1 || side > 4)
        return;
    *a = 2 * side - 1;
    *b = 2 * side;
    *c = side == 4 ? 1 : 2 * side + 1;
}
