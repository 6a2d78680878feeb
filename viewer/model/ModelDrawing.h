// Drawing of the model through the drawing library: boundary, mesh, Gauss
// points, materials, labels, the deformed shape, the one full redraw that
// every picture goes through, and the zoom commands. Every picture part is
// recorded once into a display object of the model record and replayed by
// the redraw. The actions return the button menus' codes (MenuCodes.h).
#pragma once

#include "MenuCodes.h"
#include "Modelo.h"

#include <vector>

// Redraw state of the run.
extern unsigned char double_buffered;          // 1 at start; cleared while exporting
extern std::vector<Punto> undeformed_points;    // puntos before the first deformation
extern int outline_object;                      // undeformed outline; 0 = none
extern unsigned char deformed_shown;
extern unsigned char outline_shown;

// Deletes display object number object (nothing for 0).
void release_object(int object);
// Makes object ready to be recorded again: its old content goes, its number
// stays; a new number (never 0) when it had none.
void replace_object(int& object);

// World window of the model around the drawing calls.
void push_world();
void pop_world();

// The full picture: background, result object (result_object, or obj_result
// when -1, while result_shown is not -1), undeformed outline, object in
// colour, Gauss points, labels, then the panels. 0 when object is 0.
int redraw(int colour, int object, int result_object);
// redraw with the edges object of the current mesh mode.
int redraw_model();

enum { EDGES_BOUNDARY = 0, EDGES_MESH = 1 };
void build_edges_object(int which);
void build_edges_into(int object, int which);
int show_boundary();  // "Contorno"
int show_mesh();      // "Malla"
void first_drawing();

int ask_material();   // "Material"
int show_materials(int material);
void draw_materials(int material);  // -1 = all
int material_exists(int material);

int show_gauss_points();  // "Puntos de Gauss"

int label_nodes();
int label_elements();
int label_nodes_and_elements();
int label_gauss();
int no_labels();
void redraw_labels();

// Waits for a pick in the graphics window: 1 with the world position, 0
// when Esc ends it.
int pick_point(float& x, float& y);
int zoom();
// The zoom on the box of two picked corners.
int zoom_to_box(float x0, float y0, float x1, float y1);
int zoom_home();
int zoom_previous();

// Scale factor of the deformed shape: a tenth of the model's larger extent
// over the range of the modulus component; 0 when the range is 0.
float deformation_factor(const Resultado& displacements);
int show_deformed();        // "Deformada"
int deform_first_result();  // the step's first nodal vector
int show_undeformed();      // "Original"
int show_outline();
int hide_outline();
// Drops the deformed shape and the undeformed outline (a new model is open).
void reset_deformed();
