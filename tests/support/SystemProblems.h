// Small keyword problems whose global systems the step tests look at.
#pragma once

#include <string>

// The two-square strip pulled at its right end: nodes 1-3 along the bottom,
// 4-6 along the top; node 1 fixed in x and y, node 4 in x only (n = 12).
inline std::string PulledStripProblem(const std::string& load = "5", const std::string& node4Value = "0.000000")
{
    return "QUARNODEL: Placa\nSTART:\n"
           "CONTROL_DATA\n   GEOMETRY: 2D\n   PROBLEM_TYPE: PLANE_STRESS\n"
           "   DIMENSIONS: NPOIN=    6 NELEM=    2 /\n               NSETS=    1\n"
           "END_CONTROL_DATA\n"
           "GENERAL_DATA\n  GEOMETRY: NO_INTERPOLATE    MESH = M\n"
           "        1       1       1      2      5      4\n"
           "        2       1       2      3      6      5\n"
           "        1        0.000000        0.000000\n        2        1.000000        0.000000\n"
           "        3        2.000000        0.000000\n        4        0.000000        1.000000\n"
           "        5        1.000000        1.000000\n        6        2.000000        1.000000\n"
           "  END_GEOMETRY\n  SETS\n   SET= 1 TYPE=1 NODES=   4\n"
           "     ELEMENT_DATA: INT_RULE=3 INT_POINTS= 4 MODEL=ELASTIC THICKNESS=1\n"
           "     MATERIAL_DATA: DENSI=1 YOUNG=1.000000e+03 POISS=0.25 DESCRIPTOR='Goma'\n"
           "   END_SET\n  END_SETS\nEND_GENERAL_DATA\n"
           "INTERVAL_DATA: NSTEP=1\n  LOAD: NEW_LOAD\n    POINT_LOAD\n"
           "      NODE=      3 FX=" + load + " FY=0\n      NODE=      6 FX=" + load + " FY=0\n"
           "    END_POINT_LOAD\n  END_LOAD\n"
           "  BOUNDARY: NEW_BOUNDARY\n       1 11  0.000000  0.000000\n"
           "       4 10  " + node4Value + "  0.000000\n  END_BOUNDARY\n"
           "END_INTERVAL_DATA\nSTOP\n";
}

// One 3-node triangle, nodes 1, 2, 3, fixed at 1 and 2 (n = 6, D = 2).
inline std::string OneTriangleProblem()
{
    return "QUARNODEL: Triangulo\nSTART:\n"
           "CONTROL_DATA\n   GEOMETRY: 2D\n   PROBLEM_TYPE: PLANE_STRESS\n"
           "   DIMENSIONS: NPOIN=    3 NELEM=    1 /\n               NSETS=    1\n"
           "END_CONTROL_DATA\n"
           "GENERAL_DATA\n  GEOMETRY: NO_INTERPOLATE    MESH = M\n"
           "        1       1       1      2      3\n"
           "        1        0.000000        0.000000\n        2        1.000000        0.000000\n"
           "        3        0.000000        1.000000\n"
           "  END_GEOMETRY\n  SETS\n   SET= 1 TYPE=1 NODES=   3\n"
           "     ELEMENT_DATA: INT_RULE=3 INT_POINTS= 1 MODEL=ELASTIC THICKNESS=1\n"
           "     MATERIAL_DATA: DENSI=1 YOUNG=1.000000e+03 POISS=0.25 DESCRIPTOR='Goma'\n"
           "   END_SET\n  END_SETS\nEND_GENERAL_DATA\n"
           "INTERVAL_DATA: NSTEP=1\n  LOAD: NEW_LOAD\n    POINT_LOAD\n"
           "      NODE=      3 FX=1 FY=0\n    END_POINT_LOAD\n  END_LOAD\n"
           "  BOUNDARY: NEW_BOUNDARY\n       1 11  0.000000  0.000000\n"
           "       2 11  0.000000  0.000000\n  END_BOUNDARY\n"
           "END_INTERVAL_DATA\nSTOP\n";
}
