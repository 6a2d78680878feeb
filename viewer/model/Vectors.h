// Arrows of a vector result and crosses of principal values of a tensor
// result, at the points where the result is given (nodes or Gauss points),
// with an automatic amplification that the user multiplies at the prompt
// "Amplificación:".
#pragma once

#include "MenuCodes.h"
#include "Modelo.h"

extern float vector_amplification;
extern float stress_amplification;

// Automatic amplification: an arrow of the range of component 0 is one
// twentieth of the model's larger extent; 0 when the range is 0.
float vector_scale(const Resultado& r);

// One arrow: shaft from base to tip, head lines from tip to w1 and w2.
struct Arrow {
    Punto base, tip, w1, w2;
};
// The arrow at (x, y) of the vector (X, Y) for component c (0 X, 1 Y,
// 2 both) with amplification s; at Gauss points a single component's head
// leans by 0.1 u (u a quarter of the component's range).
Arrow vector_arrow(float x, float y, float X, float Y, int c, float s, bool gauss, float u);

// The double-headed arrow of principal value sigma along angle theta
// (radians) centred on p with amplification s: nine polyline points, heads
// outward for tension and inward for compression, the shaft through p (ends
// so far out that p is lost in their rounding still give the line through
// p); colour 1 (red) for tension, 4 (blue) otherwise.
struct Cross {
    Punto points[9];
    int colour;
};
Cross principal_arrow(const Punto& p, float sigma, double theta, float s);

// Menu action "Mostrar vectores" and the vectors command with a result,
// component and "Color módulo" given (result NONE_SELECTED draws nothing);
// ACTION_STAY without an analysis and a step (warned), else ACTION_SHOW.
int vectors_menu();
int show_vectors(int result, int component, int colour_by_modulus);
int vector_arrows_menu(Resultado& r);
int vector_arrows(Resultado& r, int component, int colour_by_modulus);
int principal_stresses(Resultado& r);
