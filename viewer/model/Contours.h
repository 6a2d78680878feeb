// Colour scales, contour levels, isolines and isoareas over the model's
// sub-triangles, and the layout of their legend.
#pragma once

#include "MenuCodes.h"
#include "Modelo.h"

#include <string>
#include <vector>

// Contour settings of the run (not saved): bands of an isoarea picture,
// isolines between the extremes, and the fixed distance between levels
// (0 = none; while it is set both counts are 0).
extern int colour_count;      // initially 228
extern int line_count;        // initially 50
extern float fixed_interval;  // initially 0

// The scale defined last: entry i (1..scale_count) is the colour-map index
// of colour i; entry 0 stays 0 (black).
constexpr int SCALE_FIRST_ENTRY = 28;  // colour-map entry of the scale's colour 0
constexpr int MAX_SCALE_COLOURS = 228;
extern int scale_index[257];
extern int scale_count;
// Contour levels of the last picture; level 0 is the minimum.
extern float scale_levels[256];

// Colour i (1..n) of the blue-to-red rainbow of n colours, 0..255 a channel.
void rainbow_colour(unsigned i, unsigned n, short rgb[3]);
// Grey level of colour i (1..n) of the grey ramp of n colours.
short grey_level(unsigned i, unsigned n);
// Define the scale of n colours in the colour map (entries 28 to 27 + n; a
// scale of more than 228 colours repeats the last one) and fill scale_index.
int define_colores(unsigned n);
int define_grises(unsigned n);

// Levels of a contour picture of a component ranging from min to max with
// the settings above, into levels; returns their count (isolines: n levels,
// isoareas: n + 1 levels for n bands) and sets bands to n. At least one line
// or band is drawn whatever the settings.
int contour_levels(bool isolines, float min, float max, float* levels, int& bands);

// One less than the first level k with v <= level k (the minimum is -1);
// the last band when v lies above every level.
int band_index(float v, const float* levels, int count);

// Where a contour picture goes: lines and filled polygons with their
// colour-map entries.
class ContourSink {
public:
    virtual ~ContourSink() = default;
    virtual void Line(int colour, const Punto& a, const Punto& b) = 0;
    virtual void Polygon(int colour, const Punto* points, int count) = 0;
};

// The isolines or isoarea strips of one sub-triangle with corners p and
// values v, coloured through scale_index.
void isolines_triangle(const Punto p[3], const float v[3], const float* levels, int count,
                       ContourSink& sink);
void isoareas_triangle(const Punto p[3], const float v[3], const float* levels, int count,
                       ContourSink& sink);

// The isolines or isoareas of component c over every sub-triangle of the
// model, with the levels given; c holds a value for every point.
void contour_component(const Componente& c, bool isolines, const float* levels, int count,
                       ContourSink& sink);

// The legend of a contour picture in the values panel, in the unit window of
// the legend area (x 0.65 to 0.795, y 0.055 to 0.3): colour bar lines or
// bands and level labels ("%.5g") at their heights.
struct LegendBar {
    int colour;
    float y0, y1;  // equal for an isoline's line
};
struct LegendLabel {
    std::string text;
    float y;
};
struct Legend {
    bool isolines = false;
    std::vector<LegendBar> bars;
    std::vector<LegendLabel> labels;
};
constexpr float LEGEND_X1 = 0.65f, LEGEND_X2 = 0.795f, LEGEND_Y1 = 0.055f, LEGEND_Y2 = 0.3f;
// n is the count of levels for isolines and of bands for isoareas; levels
// holds n (isolines) or n + 1 (isoareas) values.
Legend legend_layout(bool isolines, int n, const float* levels);

// Menu actions "Isolíneas" and "Isoáreas": result and component chosen in
// the current step's menus. ACTION_STAY without an analysis and a step
// (warned), ACTION_SHOW otherwise.
int isolines_menu();
int isoareas_menu();
// The same for a result index and component given by a dialog or command;
// a result that is not nodal or a component out of range draws nothing.
int draw_isolines(int result, int component);
int draw_isoareas(int result, int component);
