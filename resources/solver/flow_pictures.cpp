// The seven steps of the computation as small pictures: an element with its
// matrix, loads on an element, a support, the banded system, a strained
// element, stresses on an element, and a reaction under a support.
#include "FlowPictures.h"

#define QD_SVG_OPEN "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"30\" viewBox=\"0 0 30 30\">" \
    "<rect x=\"0.5\" y=\"0.5\" width=\"29\" height=\"29\" fill=\"#ffffff\" stroke=\"#808080\"/>"

const char* const g_svgFlowSteps[7] = {
    // 1: element stiffness matrix and its assembly.
    QD_SVG_OPEN
    "<polygon points=\"3,20 12,20 12,11 3,11\" fill=\"#9fc5ff\" stroke=\"#000080\"/>"
    "<rect x=\"15\" y=\"4\" width=\"12\" height=\"12\" fill=\"none\" stroke=\"#000000\"/>"
    "<rect x=\"15\" y=\"4\" width=\"6\" height=\"6\" fill=\"#7f7f7f\"/>"
    "<rect x=\"21\" y=\"10\" width=\"6\" height=\"6\" fill=\"#7f7f7f\"/>"
    "<text x=\"16\" y=\"27\" font-family=\"serif\" font-size=\"9\" font-style=\"italic\">K</text>"
    "</svg>",
    // 2: element load vector.
    QD_SVG_OPEN
    "<polygon points=\"5,24 20,24 20,14 5,14\" fill=\"#9fc5ff\" stroke=\"#000080\"/>"
    "<path d=\"M8 3 V12 M5 9 L8 13 L11 9 M17 3 V12 M14 9 L17 13 L20 9\" fill=\"none\" stroke=\"#c00000\" stroke-width=\"1.5\"/>"
    "<text x=\"22\" y=\"12\" font-family=\"serif\" font-size=\"9\" font-style=\"italic\">f</text>"
    "</svg>",
    // 3: boundary conditions.
    QD_SVG_OPEN
    "<polygon points=\"5,5 25,5 25,15 5,15\" fill=\"#9fc5ff\" stroke=\"#000080\"/>"
    "<polygon points=\"8,15 4,22 12,22\" fill=\"#00a000\" stroke=\"#005000\"/>"
    "<polygon points=\"22,15 18,22 26,22\" fill=\"#00a000\" stroke=\"#005000\"/>"
    "<path d=\"M2 25 H28\" stroke=\"#000000\"/>"
    "</svg>",
    // 4: the banded system solved.
    QD_SVG_OPEN
    "<rect x=\"3\" y=\"4\" width=\"15\" height=\"15\" fill=\"none\" stroke=\"#000000\"/>"
    "<path d=\"M3 4 L18 19\" stroke=\"#000000\"/>"
    "<path d=\"M8 4 L18 14 M3 9 L13 19\" stroke=\"#ff0000\"/>"
    "<rect x=\"21\" y=\"4\" width=\"5\" height=\"15\" fill=\"none\" stroke=\"#000000\"/>"
    "<text x=\"4\" y=\"28\" font-family=\"serif\" font-size=\"8\" font-style=\"italic\">Ku=f</text>"
    "</svg>",
    // 5: strains.
    QD_SVG_OPEN
    "<polygon points=\"4,22 16,22 16,10 4,10\" fill=\"none\" stroke=\"#808080\" stroke-dasharray=\"2,1\"/>"
    "<polygon points=\"4,22 19,22 21,8 6,8\" fill=\"#9fc5ff\" fill-opacity=\"0.7\" stroke=\"#000080\"/>"
    "<text x=\"21\" y=\"27\" font-family=\"serif\" font-size=\"10\" font-style=\"italic\">\xce\xb5</text>"
    "</svg>",
    // 6: stresses.
    QD_SVG_OPEN
    "<rect x=\"9\" y=\"9\" width=\"10\" height=\"10\" fill=\"#9fc5ff\" stroke=\"#000080\"/>"
    "<path d=\"M19 14 H26 M23 11 L26 14 L23 17 M9 14 H2 M5 11 L2 14 L5 17 M14 9 V3 M11 6 L14 3 L17 6\" fill=\"none\" stroke=\"#c00000\" stroke-width=\"1.3\"/>"
    "<text x=\"20\" y=\"28\" font-family=\"serif\" font-size=\"10\" font-style=\"italic\">\xcf\x83</text>"
    "</svg>",
    // 7: reactions.
    QD_SVG_OPEN
    "<polygon points=\"5,4 25,4 25,12 5,12\" fill=\"#9fc5ff\" stroke=\"#000080\"/>"
    "<polygon points=\"15,12 11,18 19,18\" fill=\"#00a000\" stroke=\"#005000\"/>"
    "<path d=\"M15 28 V20 M12 23 L15 19 L18 23\" fill=\"none\" stroke=\"#c00000\" stroke-width=\"1.5\"/>"
    "<text x=\"20\" y=\"28\" font-family=\"serif\" font-size=\"9\" font-style=\"italic\">R</text>"
    "</svg>",
};
