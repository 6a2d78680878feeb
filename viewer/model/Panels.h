// What the three modeless panels beside the graphics view show, worked out
// without windows: the mapping of the legend and material areas of the
// graphics window (unit world coordinates) onto a panel's pixels, the values
// panel's titles, the material legend and the heights of the information
// lines. The window side paints what these give.
//
// Rows count from 0 at the top of the panel's bitmap, columns from 0 at its
// left; heights and widths are in pixels.
#pragma once

#include "Modelo.h"

#include <string>
#include <vector>

// ---- Values panel -------------------------------------------------------------------------

// The heights of the legend bar: Y0 at its bottom, Y1 at its top.
void legend_bar_range(float& Y0, float& Y1);

// Row of height y in a column of height H whose top is Y1 and bottom Y0:
// trunc(H (Y1 - y) / (Y1 - Y0)); it may lie outside 0 .. H.
int legend_row(float y, float Y0, float Y1, int H);

// Rows covered by the band between heights y and y2 (either order): from the
// upper row to the lower row, the lower row excluded. top == bottom: none.
void legend_band_rows(float y, float y2, float Y0, float Y1, int H, int& top, int& bottom);

// A label centred on its row is drawn only when the row lies in 0 .. H.
bool legend_label_shown(int row, int H);

// Units of result index result (0 displacements, 2 and 4 stresses), from the
// unit settings of the last mesh file; empty for any other result.
std::string result_units(int result);

// The panel's texts for a contour picture (flag 0): the title (window title
// and the frame's result label) and the "Min: " and "Max: " texts.
struct ValuesTexts {
    std::string title;
    std::string min;
    std::string max;
};
ValuesTexts contour_texts(int result, const std::string& result_name,
                          const std::string& component_name, double min, double max);
// The frame's result label for a vector picture (flag 1): the result's name,
// a blank and its units.
std::string vector_title(int result, const std::string& result_name);

// ---- Materials panel ----------------------------------------------------------------------

// The material area of the graphics window.
constexpr float MATERIAL_X1 = 0.65f, MATERIAL_X2 = 0.795f;
constexpr float MATERIAL_Y1 = 0.055f, MATERIAL_Y2 = 0.1775f;

// Column of x and row of y in a materials panel of W x H pixels:
// trunc(W (x - 0.65) / 0.145) and trunc(H (0.1775 - y) / 0.1225).
int materials_column(float x, int W);
int materials_row(float y, int H);

// One material of the legend: its colour box (x1, y1)-(x2, y2) and its label
// "Mat. n" whose bottom lies at (label_x, label_y), in world units of the
// material area.
struct MaterialKey {
    int material = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float label_x = 0, label_y = 0;
    std::string label;
};
// One row each, of equal height, from the bottom of the area upward, in the
// order given (the order of first appearance in the mesh).
std::vector<MaterialKey> materials_layout(const std::vector<int>& materials);

// ---- Information panel --------------------------------------------------------------------

// The text band of the information lines: top and bottom heights.
constexpr float INFO_TOP = 0.1775f, INFO_BOTTOM = 0.055f;

// Row on which a line at height a of the band from b to c is centred, in a
// panel H pixels high: trunc(H (a - b) / (c - b)) - H / 10 (integer
// division); the text starts H / 10 pixels from the left.
int info_row(float a, float b, float c, int H);

struct InfoLine {
    std::string text;
    float y = 0;  // height in the band from INFO_TOP to INFO_BOTTOM
};
// The heights of the model's information lines (file, counts, nodes per
// element, Gauss points per element, current analysis, current step): the
// first 1.5 h below the top, then each h lower, h a seventh of the band.
std::vector<InfoLine> info_layout(const std::vector<std::string>& lines);
