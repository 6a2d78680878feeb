// Gauss-point positions computed from the mesh: the natural coordinates of
// the usual rules mapped through each element's shape functions.
#pragma once

#include "Modelo.h"

#include <vector>

// Shape-function values of an element of npe nodes (3, 4, 6, 8, 9) at (s, t),
// nodes in the element line's order; false for another node count.
bool shape_functions(int npe, double s, double t, double n[9]);

// Positions of c Gauss points per element for every element of the model, in
// element order (point e * c + p); false when the element family has no rule
// of c points (triangles 1, 3, 4, 6, 7; quadrilaterals 1, 4, 9, 16).
bool compute_gauss_points(const Modelo& m, int c, std::vector<Punto>& positions);
