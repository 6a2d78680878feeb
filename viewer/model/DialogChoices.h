// What the post-processor's dialogs offer, check and hand back, worked out
// without windows: the results and components of the current step, the load
// cases, the contour options, the geometry record and its changes, the label
// choice and the placement of the value dialog. The dialogs are thin shells
// over these.
#pragma once

#include "Modelo.h"

#include <string>
#include <vector>

// ---- Result selection ---------------------------------------------------------------------

// Puts the first analysis and step in place of NONE_SELECTED; true
// when it did (the dialog then says so, STR_NO_STEP_CHOSEN).
bool choose_first_load_case();

// One result listed: its name and its index in the current step.
struct ResultEntry {
    std::string name;
    int result = 0;
};
// The nodal results of the current step or, in vector mode, its vector and
// matrix results, in the order of the step's result menu; empty without a
// current step.
std::vector<ResultEntry> result_entries(bool vector_mode);
// The component labels listed for result index result of the current step:
// one per component; none for a result that is not a vector in vector mode.
std::vector<std::string> component_entries(int result, bool vector_mode);

// ---- Load case ----------------------------------------------------------------------------

std::vector<std::string> analysis_names();
// Line i of analysis a's step list: the label of entry i - 14 p of its step
// menu p = i / 14; a step beyond the menus' pages shows its value ("%g").
std::vector<std::string> step_labels(int analysis);
// The load case chosen (0-based analysis and step).
void choose_load_case(int analysis, int step);

// ---- Program options ----------------------------------------------------------------------

struct OptionsRecord {
    int bFixed = 0;
    float fInterval = 0;
    int nColours = 0;
    int nLines = 0;
};
constexpr int MAX_OPTION_COLOURS = 228;
constexpr int MAX_OPTION_LINES = 226;
// The record of the current contour settings (the box unticked).
OptionsRecord options_from_settings();
// The contour settings from the record: with the box a fixed interval and
// both counts 0, without it the counts and no interval.
void apply_options(const OptionsRecord& record);

// ---- Geometry -----------------------------------------------------------------------------

struct GeometryRecord {
    int bMaterials = 0;  // materials shown
    int bGauss = 0;      // Gauss points shown
    int bMesh = 0;       // 1 whole mesh, 0 contour only
    int nMaterial = 0;   // ALL_MATERIALS or -1 all, n one material, 0 none
    int bMaterialsChanged = 0;
    int bGaussChanged = 0;
    int bMeshChanged = 0;
};
GeometryRecord geometry_from_model();
// A material typed in the dialog: 0 when it may be shown, else the string
// that refuses it (61447 for 0, 61448 for a material that no element has).
int check_material_choice(int material);
// The change flags of record against the copy taken before the dialog.
void geometry_changes(GeometryRecord& record, const GeometryRecord& before);
// Draws what changed: the mesh or the contour when the mesh or Gauss setting
// changed, then the Gauss points when they are wanted; the material picture
// when the material setting changed, or the mesh alone when materials went
// off.
void apply_geometry(const GeometryRecord& record);

// ---- Labels -------------------------------------------------------------------------------

enum {
    LABELS_NONE = 1002, LABELS_NODES = 1003, LABELS_ELEMENTS = 1004,
    LABELS_NODES_ELEMENTS = 1005, LABELS_GAUSS = 1006
};
// Runs the label action of an end code of the labels dialog; other codes
// (OK alone, Cancel) do nothing. The action's menu code, or ACTION_STAY.
int apply_labels(int code);

// ---- Value dialog -------------------------------------------------------------------------

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};
constexpr int UNPLACED = -2000;
// Whether a dialog of size width x height moved to (x, y) keeps more than 10
// by 10 pixels on the desktop.
bool placement_on_desktop(int x, int y, int width, int height, const ScreenRect& desktop);
