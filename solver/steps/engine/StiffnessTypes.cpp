#include "StiffnessTypes.h"

namespace {

CStiffnessType Tri3()
{
    CStiffnessType t{3, false, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {1, 2, 3}, {0, 0, 0},
                     114, 195, 117, 150, 116, 118, 119, {}, 165, {}};
    return t;
}

CStiffnessType Tri6()
{
    CStiffnessType t{6, false,
                     {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {0.5, 0.5, 0}, {0, 1, 0}, {0, 0.5, 0}},
                     {1, 3, 5}, {0, 0, 0}, 198, 202, 201, 150, 116, 218, 119,
                     {208, 211, 209, 212, 210, 213}, 207, {131, 132}};
    return t;
}

const std::vector<CPoint3D> kQuadBoundary = {{-1, -1, 0}, {0, -1, 0}, {1, -1, 0}, {1, 0, 0},
                                             {1, 1, 0},   {0, 1, 0},  {-1, 1, 0}, {-1, 0, 0}};
const std::vector<unsigned> kCombo9 = {142, 144, 148, 143, 145, 149, 146, 147, 150};

CStiffnessType Qu4()
{
    CStiffnessType t{4, true, {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {1, 2, 3}, {3, 4, 1},
                     227, 229, 228, 148, 230, 226, 225, {232, 234, 235, 236}, 233, {142, 144, 145, 143}};
    return t;
}

CStiffnessType Qu8()
{
    CStiffnessType t{8, true, kQuadBoundary, {1, 3, 5}, {5, 7, 1}, 245, 247, 246, 144, 230, 248, 225,
                     {249, 253, 250, 254, 251, 255, 252, 256}, 233, kCombo9};
    return t;
}

CStiffnessType Qu9()
{
    CStiffnessType t = Qu8();
    t.nNodes = 9;
    t.localNodes.push_back(CPoint3D(0, 0, 0));
    t.nGridRaised = 263;
    t.nGridDone = 264;
    t.nGridCurrent = 265;
    t.shapePictures = {266, 270, 267, 271, 268, 272, 269, 273, 274};
    return t;
}

} // namespace

const CStiffnessType& StiffnessType(int nodes)
{
    static const CStiffnessType tri3 = Tri3(), tri6 = Tri6(), qu4 = Qu4(), qu8 = Qu8(), qu9 = Qu9();
    switch (nodes) {
    case 3: return tri3;
    case 6: return tri6;
    case 4: return qu4;
    case 9: return qu9;
    default: return qu8;
    }
}

bool GaussPairOfPoint(bool quad, int ngp, int k, int& first, int& second)
{
    if (k < 1 || k > ngp)
        return false;
    if (!quad) {
        first = k;
        second = 0;
    } else if (ngp == 4) {
        static const int pairs[4][2] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
        first = pairs[k - 1][0];
        second = pairs[k - 1][1];
    } else {
        first = (k - 1) % 3 + 1;
        second = (k - 1) / 3 + 1;
    }
    return true;
}
