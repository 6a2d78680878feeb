// The strain and stress vector dialogs without their windows: the walk over
// the (node, Gauss point) pairs of one element, the tables of the element
// types, and the node terms of the vector, (B_i)_p a_i for the strain and
// (D B_i)_p a_i for the stress, whose sum over the nodes is the vector at
// Gauss point p.
//
// Nodes, Gauss points and their one-dimensional indices count from 1.
#pragma once

#include "Matrix.h"
#include "StepWalk.h"

class CFemProblem;

// Controls of the two dialogs.
enum : int {
    RESULT_ID_A = 192,      // a_i: the node's displacements
    RESULT_ID_BI = 193,     // B_i
    RESULT_ID_D = 194,      // D (stress dialog)
    RESULT_ID_S = 195,      // sigma (stress dialog)
    RESULT_ID_NODES = 270,  // node combo box
    RESULT_ID_GAUSS = 271,  // Gauss-point combo box
    RESULT_ID_E = 272,      // epsilon (strain dialog)
};

// Guided walk: per pair the formula windows (strain: B_i, a_i, epsilon;
// stress: D, B_i, a_i, sigma), then one press to the next pair. One Gauss
// point: the first press shows optional hint 3 (HintSwitches.h).
CStepWalkConfig ResultWalkConfig(bool stress, int gaussPoints);

// What the dialogs draw and offer for one element type.
struct CResultElementType {
    int nType;             // ELEM_*
    int nNodes;
    int nGauss;
    bool bQuad;
    int nOutline;          // nodes joined by the outline: all but a centre node
    int mapNodes[3];       // corners that define the triangle map of the read-outs
    double local[9][2];    // reference coordinates of the nodes (xi, eta)
    double localMin;       // the local picture shows [localMin, 1] on both axes
    int nReferenceBitmap;  // PIC_REFERENCE_TRIANGLE or PIC_REFERENCE_SQUARE
    int nStrainFormula;    // formula pane of the strain dialog
    int nStressFormula;
    // Combo entries after those the dialog starts with ("Punto de Gauss 1";
    // "Nodo 1" to "Nodo 3"), by string id; quadrilaterals empty the Gauss
    // list first and list every point. Entry k - 1 names point k, node k.
    unsigned gaussLabels[9];
    int nGaussLabels;
    unsigned nodeLabels[6];
    int nNodeLabels;
};

// The table row of a type code; any code that is not ELEM_TRI3..ELEM_QU9 gets
// the 4-node quadrilateral.
const CResultElementType& ResultElementType(int typeCode);

// The Gauss point's one-dimensional pair (i, j) from its number k, the inverse
// of CFemElement::GetGaussPointIndex: triangles (k, 1); the 4-node
// quadrilateral 1 (1,1), 2 (2,1), 3 (2,2), 4 (1,2); 3 x 3 rules
// i = (k - 1) mod 3 + 1, j = (k - 1) / 3 + 1. False outside 1..nGauss.
bool GaussPairOfPoint(const CResultElementType& type, int k, int& i, int& j);

// Node term of local node i at Gauss point k of element e: B_i a_i, or with
// stress D B_i a_i (D of the element's material). A 3-vector; zeros when
// the element, node or point does not exist.
CVector ResultNodeTerm(CFemProblem& problem, int e, int i, int k, bool stress);
// Sum of the node terms over the element's nodes (the vector at point k);
// when partial is given it receives node's term.
CVector ResultVectorAt(CFemProblem& problem, int e, int k, bool stress, int node = 0, CVector* partial = nullptr);
