/*
 * Builds one constant table row per element type, hands the rows out by node count, and splits a
 * Gauss point number into an index pair. The rows are filled by position, so their values must
 * stay in the field order of the struct. For quadrilaterals the combo strings follow the same
 * point order as the index pairs, so a change to either order has to be made in both.
 */
#include "StiffnessTypes.h"

#include "SolverPictureIds.h"
#include "SolverStringIds.h"

namespace {

CStiffnessType Tri3()
{
    CStiffnessType t{3, false, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {1, 2, 3}, {0, 0, 0},
                     PIC_GRID_3_RAISED, PIC_GRID_3_DONE, PIC_GRID_3_CURRENT, 150, PIC_STIFFNESS_SUM_TRIANGLE,
                     PIC_STIFFNESS_ONE_POINT, PIC_REFERENCE_TRIANGLE, {}, PIC_SHAPE_BACKGROUND, {}};
    return t;
}

CStiffnessType Tri6()
{
    // The nodes run round the boundary with a mid-side node after each corner, hence corners 1, 3
    // and 5. The combo strings start at point 2 because the template already holds point 1.
    CStiffnessType t{6, false,
                     {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {0.5, 0.5, 0}, {0, 1, 0}, {0, 0.5, 0}},
                     {1, 3, 5}, {0, 0, 0}, PIC_GRID_6_RAISED, PIC_GRID_6_DONE, PIC_GRID_6_CURRENT, 150,
                     PIC_STIFFNESS_SUM_TRIANGLE, PIC_STIFFNESS_THREE_POINTS, PIC_REFERENCE_TRIANGLE,
                     {PIC_SHAPE_TRI6_N1, PIC_SHAPE_TRI6_N2, PIC_SHAPE_TRI6_N3, PIC_SHAPE_TRI6_N4, PIC_SHAPE_TRI6_N5,
                      PIC_SHAPE_TRI6_N6},
                     PIC_SHAPE_TRI6_NONE, {STR_GAUSS_2, STR_GAUSS_3}};
    return t;
}

// Shared by the 8- and 9-node rows: corners have odd numbers, so the two map triangles use 1, 3, 5
// and 5, 7, 1.
const std::vector<CPoint3D> kQuadBoundary = {{-1, -1, 0}, {0, -1, 0}, {1, -1, 0}, {1, 0, 0},
                                             {1, 1, 0},   {0, 1, 0},  {-1, 1, 0}, {-1, 0, 0}};
const std::vector<unsigned> kCombo9 = {STR_GAUSS_11, STR_GAUSS_21, STR_GAUSS_31, STR_GAUSS_12, STR_GAUSS_22,
                                       STR_GAUSS_32, STR_GAUSS_13, STR_GAUSS_23, STR_GAUSS_33};

CStiffnessType Qu4()
{
    CStiffnessType t{4, true, {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {1, 2, 3}, {3, 4, 1},
                     PIC_GRID_4_RAISED, PIC_GRID_4_DONE, PIC_GRID_4_CURRENT, 148, PIC_STIFFNESS_SUM_QUADRILATERAL,
                     PIC_STIFFNESS_FOUR_POINTS, PIC_REFERENCE_SQUARE,
                     {PIC_SHAPE_QU4_N1, PIC_SHAPE_QU4_N2, PIC_SHAPE_QU4_N3, PIC_SHAPE_QU4_N4}, PIC_SHAPE_QUAD_NONE,
                     {STR_GAUSS_11, STR_GAUSS_21, STR_GAUSS_22, STR_GAUSS_12}};
    return t;
}

CStiffnessType Qu8()
{
    CStiffnessType t{8, true, kQuadBoundary, {1, 3, 5}, {5, 7, 1}, PIC_GRID_8_RAISED, PIC_GRID_8_DONE,
                     PIC_GRID_8_CURRENT, 144, PIC_STIFFNESS_SUM_QUADRILATERAL, PIC_STIFFNESS_NINE_POINTS,
                     PIC_REFERENCE_SQUARE,
                     {PIC_SHAPE_QU8_N1, PIC_SHAPE_QU8_N2, PIC_SHAPE_QU8_N3, PIC_SHAPE_QU8_N4, PIC_SHAPE_QU8_N5,
                      PIC_SHAPE_QU8_N6, PIC_SHAPE_QU8_N7, PIC_SHAPE_QU8_N8},
                     PIC_SHAPE_QUAD_NONE, kCombo9};
    return t;
}

CStiffnessType Qu9()
{
    // Copying the 8-node row keeps its map corners, formulas and combo order; the centre node goes
    // last so that the boundary numbering still holds.
    CStiffnessType t = Qu8();
    t.nNodes = 9;
    t.localNodes.push_back(CPoint3D(0, 0, 0));
    t.nGridRaised = PIC_GRID_9_RAISED;
    t.nGridDone = PIC_GRID_9_DONE;
    t.nGridCurrent = PIC_GRID_9_CURRENT;
    t.shapePictures = {PIC_SHAPE_QU9_N1, PIC_SHAPE_QU9_N2, PIC_SHAPE_QU9_N3, PIC_SHAPE_QU9_N4, PIC_SHAPE_QU9_N5,
                       PIC_SHAPE_QU9_N6, PIC_SHAPE_QU9_N7, PIC_SHAPE_QU9_N8, PIC_SHAPE_QU9_N9};
    return t;
}

} // namespace

const CStiffnessType& StiffnessType(int nodes)
{
    // The rows are built once, on the first call, and live until the program ends, so callers may
    // keep the reference.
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
        // These points go round the square, not row by row: k = 3 is (2,2), where a row-wise count
        // would give (1,2).
        static const int pairs[4][2] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
        first = pairs[k - 1][0];
        second = pairs[k - 1][1];
    } else {
        // The first index runs fastest: k = 6 gives 5 % 3 + 1 = 3 and 5 / 3 + 1 = 2.
        first = (k - 1) % 3 + 1;
        second = (k - 1) / 3 + 1;
    }
    return true;
}
