// Quarnoview's one model record for the whole run: the mesh as read from the
// post-processing mesh file, the same mesh cut into linear sub-triangles,
// the edge table (boundary edges first), the world windows, the display
// objects of the drawing and their built flags, the results tree and the
// current selection.
//
// Point and element indices are 0-based in the arrays; the files' numbers
// are 1-based (point number n sits at index n - 1).
#pragma once

#include "ResultsTree.h"

#include <string>
#include <vector>

struct Punto {
    float x = 0.0f;
    float y = 0.0f;
};

// A world window: lower left (x0, y0), upper right (x1, y1).
struct Ventana {
    float x0 = -1.0f;
    float y0 = -1.0f;
    float x1 = 1.0f;
    float y1 = 1.0f;
};

// No analysis, step, result or component is selected.
constexpr int NONE_SELECTED = 255;
// label_mode: no labels drawn.
constexpr unsigned char LABEL_MODE_NONE = 255;
// mesh_mode: no edges drawn yet.
constexpr unsigned char MESH_MODE_NONE = 255;
// show_material: every material (-1 as typed, kept in a byte).
constexpr int ALL_MATERIALS = 255;

struct Modelo {
    std::string file_name;  // empty while no model is loaded

    std::vector<int> elemento[3];   // vertices of every sub-triangle
    std::vector<Punto> puntos;      // file nodes, then the added centre points
    std::vector<unsigned char> isets;  // material of element number - 1

    float x_max = 0.0f, x_min = 0.0f, y_max = 0.0f, y_min = 0.0f;
    Ventana world_window;
    Ventana home_window;      // "Escala original"
    Ventana previous_window;  // "Escala anterior"

    int n_triangles = 0;
    int n_points = 0;
    int n_elements = 0;
    int n_nodes = 0;
    int nodes_per_element = 0;  // 3, 4, 6, 8 or 9

    // Display objects of the drawing library; 0 = not built.
    int obj_boundary = 0, obj_mesh = 0, obj_result = 0, obj_gauss = 0, obj_legend = 0;
    int obj_node_labels = 0, obj_element_labels = 0, obj_gauss_labels = 0;
    unsigned char node_labels_built = 0, element_labels_built = 0, gauss_labels_built = 0;
    unsigned char boundary_built = 0, mesh_built = 0;

    unsigned char show_gauss = 0;
    signed char result_shown = -1;  // 0 materials, 1 arrows, 2 isoareas, 3 isolines
    unsigned char label_mode = LABEL_MODE_NONE;  // 0 nodes, 1 elements, 2 Gauss, 3 nodes and elements
    unsigned char mesh_mode = MESH_MODE_NONE;    // 0 boundary, 1 mesh
    unsigned char show_material = 0;
    unsigned char results_loaded = 0;

    // Edge table: smaller and larger point index, first element and second
    // element (element index; 0 = none for el2); the first n_boundary_edges
    // lie on the boundary.
    int n_edges = 0;
    int n_boundary_edges = 0;
    std::vector<int> n1, n2, el1, el2;

    std::vector<Analisis> analyses;
    int n_analyses = 0;
    MenuModel analysis_menu;  // one entry per analysis, then "Atrás"

    int cur_analysis = NONE_SELECTED;
    int cur_step = NONE_SELECTED;
    int cur_result = NONE_SELECTED;
    int cur_component = NONE_SELECTED;

    std::vector<Punto> gauss_points;  // Gauss-point number - 1, over all elements
    int n_gauss_total = 0;
    int gauss_per_element = 0;

    unsigned char show_info = 0;
};

// The model of the run; null until the drawing side starts or a model is
// opened. Owned through create_modelo / delete_modelo.
extern Modelo* modelo;

// Creates the record (empty) when there is none; returns it.
Modelo* create_modelo();
void init_modelo(Modelo& m);
// Frees the arrays, the name, the Gauss points and the results, and deletes
// every display object of the record, leaving it empty.
void free_modelo(Modelo& m);
void delete_modelo();

// Unit indices of the results, set from the mesh file's POSTPROCESS_UNITS
// list and kept from one file to the next: force 0 NEWTONS, 1 KG, 2 TON;
// surface 0 M2, 1 CM2, 2 MM2; displacement 0 M, 1 CM, 2 MM.
extern int force_unit;
extern int surface_unit;
extern int displacement_unit;

// The last mesh file began with BEGIN_GEOMETRY: its results follow in it.
extern int combined_file;

// The current analysis and step, or null when none is selected or the
// selection does not belong to the tree.
Analisis* current_analysis();
Paso* current_step();
// Result index r and component c of the current step, or null.
Resultado* step_result(int r);

// Selects analysis a (0-based): its only step is selected with it, else no
// step; a step kept from another analysis never stays selected.
void select_analysis(int a);
// Selects step s of the current analysis; 1 done, 0 out of range.
int select_step(int s);

// Node list of element k (0-based, in the order of the element line: corners
// and mid-side nodes alternating, the 9-node centre last), recovered from its
// sub-triangles; returns the count (nodes_per_element).
int element_nodes(const Modelo& m, int k, int nodes[9]);

// Drops the results tree and its menu; nothing stays selected.
void free_results(Modelo& m);
