// What the element stiffness dialog's classes differ in, one table row per
// element type (3- and 6-node triangles, 4-, 8- and 9-node quadrilaterals),
// and how a Gauss point's number turns into the pair of indices the dialog
// holds.
#pragma once

#include "Point3D.h"

#include <vector>

struct CStiffnessType {
    int nNodes;
    bool bQuad;
    // Reference coordinates of the local nodes, in local node order.
    std::vector<CPoint3D> localNodes;
    // Corner nodes (local numbers) of the triangle map and, for
    // quadrilaterals, of the second one (zeros for triangles).
    int mapCorners[3];
    int mapCorners2[3];
    // Grid pictures: raised with black labels (not marked), raised with grey
    // labels (marked), sunken (current); their size in pixels.
    int nGridRaised, nGridDone, nGridCurrent;
    int nGridSize;
    int nFormulaSum;     // pane STIFF_ID_PANE_SUM
    int nFormulaTerms;   // pane STIFF_ID_PANE_TERMS
    int nReference;      // background of the local picture
    // Shape-function pictures by local node (empty for the 3-node triangle,
    // whose surface is drawn), and the picture for no node.
    std::vector<int> shapePictures;
    int nNoShape;
    // Combo entries after the template's "Punto de Gauss 1": string ids in
    // insertion order; a quadrilateral first empties the list.
    std::vector<unsigned> comboStrings;
};

// The row for an element of that many nodes (3, 6, 4, 8 or 9); any other
// count gets the 8-node quadrilateral's row.
const CStiffnessType& StiffnessType(int nodes);

// The pair (first, second) that the dialog holds for Gauss point k of a rule
// of ngp points: triangles (k, 0); 4 points (1,1) (2,1) (2,2) (1,2);
// 9 points ((k - 1) mod 3 + 1, (k - 1) div 3 + 1). False, and the pair left
// alone, for a k outside 1..ngp: no pair ever names a point past the last.
bool GaussPairOfPoint(bool quad, int ngp, int k, int& first, int& second);
