/*
 * Turns one component of a nodal result into isolines or filled bands over the model's
 * sub-triangles, with a matching legend. A menu choice or a given result and component ends in
 * Contour, which derives the levels, maps the palette, cuts the triangles one by one and sends the
 * pieces to a ContourSink that records them into a display object. The levels in scale_levels and
 * the colours in scale_index are shared by drawing and legend, so both must be set up before the
 * first triangle is cut. Positions in the scale count from 1, levels and bands from 0.
 */
#include "Contours.h"
#include "ViewerStringIds.h"

#include "ModelDrawing.h"
#include "ViewerUtil.h"
#include "drawlib.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Bands and lines asked for. A count of 0 lets fixed_interval decide the number; with no interval
// either, contour_levels falls back to 1.
int colour_count = 228;
int line_count = 50;
// Distance between levels; zero or negative means the range is divided evenly.
float fixed_interval = 0.0f;
// Palette entry for each scale position 1 to 256, hence 257 elements. FillIndex leaves element 0
// alone.
int scale_index[257];
int scale_count = 0;
float scale_levels[256];

namespace {

// Limits the value to 0..1 first, since rounding in the ramps can step slightly outside. The cast
// truncates: 0.5 gives 127.
short Channel(float value)
{
    if (value <= 0.0f)
        return 0;
    if (value >= 1.0f)
        return 255;
    return static_cast<short>(value * 255.0f);
}

// Positions past MAX_SCALE_COLOURS repeat the last palette entry, so a scale longer than the
// palette still finds a colour. Stopping at 256 keeps the writes inside scale_index.
void FillIndex(unsigned n)
{
    const unsigned last = std::min<unsigned>(n, 256);
    for (unsigned i = 1; i <= last; ++i)
        scale_index[i] = SCALE_FIRST_ENTRY - 1 + static_cast<int>(std::min<unsigned>(i, MAX_SCALE_COLOURS));
    scale_count = static_cast<int>(last);
}

} // namespace

// Runs from dark blue through cyan, green and yellow to dark red, with i from 1 to n. The breaks
// lie at 10, 35, 50, 65 and 90 % of n. With n = 100, i = 5 gives blue 0.75, i = 50 pure green and
// i = 100 red 0.5.
void rainbow_colour(unsigned i, unsigned n, short rgb[3])
{
    const float fn = static_cast<float>(n);
    const float b1 = 0.1f * fn, b2 = 0.35f * fn, b3 = 0.5f * fn, b4 = 0.65f * fn, b5 = 0.9f * fn;
    // Two widths serve four ramps because the breaks are symmetric: w1 is a quarter of n (blue to
    // cyan, yellow to red), w2 is 15 % of n (cyan to green, green to yellow).
    const float w1 = b2 - b1, w2 = b3 - b2;
    const float x = static_cast<float>(i);
    float red, green, blue;
    if (x <= b1) {
        blue = x / (2 * b1) + 0.5f;
        green = 0;
        red = 0;
    } else if (x <= b2) {
        blue = 1;
        green = (x - b1) / w1;
        red = 0;
    } else if (x <= b3) {
        blue = 1 - (x - b2) / w2;
        green = 1;
        red = 0;
    } else if (x <= b4) {
        blue = 0;
        green = 1;
        red = (x - b3) / w2;
    } else if (x <= b5) {
        blue = 0;
        green = 1 - (x - b4) / w1;
        red = 1;
    } else {
        blue = 0;
        green = 0;
        red = 1 - (x - b5) / (2 * b1);
    }
    rgb[0] = Channel(red);
    rgb[1] = Channel(green);
    rgb[2] = Channel(blue);
}

// Logarithmic ramp that brightens quickly at the low end: i = n gives log10(10) = 1, so 255, while
// i = n / 2 gives log10(5.5), about 0.74, so 188. n must not be 0.
short grey_level(unsigned i, unsigned n)
{
    const double g = std::log10(static_cast<double>(i) / n * 9 + 1);
    return static_cast<short>(g * 255);
}

int define_colores(unsigned n)
{
    FillIndex(n);
    // The ramp is spread over the entries really mapped, not over n, so that a shortened palette
    // still reaches the ramp's last colour.
    const unsigned mapped = std::min<unsigned>(n, MAX_SCALE_COLOURS);
    for (unsigned i = 1; i <= mapped; ++i) {
        short rgb[3];
        rainbow_colour(i, mapped, rgb);
        mapcolor(SCALE_FIRST_ENTRY - 1 + static_cast<int>(i), rgb[0], rgb[1], rgb[2]);
    }
    return 0;
}

int define_grises(unsigned n)
{
    FillIndex(n);
    const unsigned mapped = std::min<unsigned>(n, MAX_SCALE_COLOURS);
    for (unsigned i = 1; i <= mapped; ++i) {
        const short level = grey_level(i, mapped);
        mapcolor(SCALE_FIRST_ENTRY - 1 + static_cast<int>(i), level, level, level);
    }
    return 0;
}

// Fills levels in ascending order from min and returns how many there are; bands receives the
// number of colours. For 0..8, four bands give levels 0, 2, 4, 6, 8 (count 5, bands 4), and three
// isolines give the same five levels with bands 5, because the two ends are added.
int contour_levels(bool isolines, float min, float max, float* levels, int& bands)
{
    const float range = max - min;
    float interval = fixed_interval > 0.0f ? fixed_interval : 0.0f;
    int n = isolines ? line_count : colour_count;
    if (n < 0)
        n = 0;
    if (n == 0 && interval == 0.0f)
        n = 1;  // no count and no interval: one line or band
    if (n == 0) {
        // The interval alone sets the number: range 10 with interval 3 gives floor(3.33) + 1 = 4.
        const double steps = std::floor(static_cast<double>(range) / interval) + 1;
        // Written as a negation so that a NaN is caught together with too large a number. Clearing
        // the interval then switches to an even division.
        if (!(steps <= MAX_SCALE_COLOURS)) {
            n = MAX_SCALE_COLOURS;
            interval = 0.0f;
        } else {
            n = static_cast<int>(steps);
        }
    }
    n = std::min(n, MAX_SCALE_COLOURS);
    int count;
    if (isolines) {
        if (interval == 0.0f) {
            // Adds the levels at min and max to the lines asked for. This comes after the cap, so
            // n can exceed MAX_SCALE_COLOURS by two; FillIndex repeats the last colour for those.
            n += 2;
            interval = range / static_cast<float>(n - 1);
        }
        count = n;
    } else {
        if (interval == 0.0f)
            interval = range / static_cast<float>(n);
        count = n + 1;
    }
    levels[0] = min;
    for (int k = 1; k < count; ++k)
        levels[k] = levels[k - 1] + interval;
    // Repeated addition may end just short of max, and a fixed interval well short of it. Raising
    // the last level keeps the maximum inside the last band.
    if (isolines ? max > levels[count - 1] : levels[count - 1] < max)
        levels[count - 1] = max;
    bands = n;
    return count;
}

// A value equal to a level belongs to the band below it. With levels 0, 2, 4 the value 2 gives 0,
// 3 gives 1, the minimum 0 gives -1, and 5, above them all, gives 2.
int band_index(float v, const float* levels, int count)
{
    for (int k = 0; k < count; ++k)
        if (v <= levels[k])
            return k - 1;
    return count - 1;
}

namespace {

// The three corners of a sub-triangle ordered by value, with their bands.
struct Ordered {
    Punto p[3];  // L, M, H
    float v[3];
    int k[3];
};

// Equal values may come out in either order, but v never decreases from L to H, so neither do the
// bands. The cutting loops rely on kL <= kM <= kH.
Ordered OrderByValue(const Punto p[3], const float v[3], const float* levels, int count)
{
    int l, m, h;
    if (v[0] < v[1]) {
        if (v[0] < v[2]) {
            l = 0;
            if (v[1] < v[2]) { m = 1; h = 2; } else { m = 2; h = 1; }
        } else {
            l = 2; m = 0; h = 1;
        }
    } else {
        if (v[1] < v[2]) {
            l = 1;
            if (v[0] < v[2]) { m = 0; h = 2; } else { m = 2; h = 0; }
        } else {
            l = 2; m = 1; h = 0;
        }
    }
    Ordered o;
    const int order[3] = {l, m, h};
    for (int i = 0; i < 3; ++i) {
        o.p[i] = p[order[i]];
        o.v[i] = v[order[i]];
        o.k[i] = band_index(o.v[i], levels, count);
    }
    return o;
}

// The point of the edge a-b where the value is c, linear along the edge.
Punto OnEdge(const Ordered& o, int a, int b, float c)
{
    // Computed in double because the corner values can lie close together. Equal values would
    // divide by zero, so corner a is returned instead.
    const double dv = static_cast<double>(o.v[b]) - o.v[a];
    Punto q;
    if (dv == 0.0) {
        q = o.p[a];
        return q;
    }
    const double ax = (o.p[b].x - o.p[a].x) / dv;
    const double ay = (o.p[b].y - o.p[a].y) / dv;
    q.x = static_cast<float>(ax * c + (o.p[a].x - ax * o.v[a]));
    q.y = static_cast<float>(ay * c + (o.p[a].y - ay * o.v[a]));
    return q;
}

enum { L = 0, M = 1, H = 2 };

int ScaleEntry(int j)
{
    // The clamp keeps a position outside 0..256 from reading past the table.
    return scale_index[std::clamp(j, 0, 256)];
}

} // namespace

void isolines_triangle(const Punto p[3], const float v[3], const float* levels, int count,
                       ContourSink& sink)
{
    const Ordered o = OrderByValue(p, v, levels, count);
    const int kL = o.k[L], kM = o.k[M], kH = o.k[H];
    if (kL == kM && kM == kH)
        return;
    // Corners 1, 3, 5 with levels 0, 2, 4, 6 have bands 0, 1, 2, so levels 2 and 4 are drawn in
    // scale positions 2 and 3.
    for (int k = kL + 1; k <= kH; ++k) {
        const float c = levels[k];
        // Levels up to kM lie between the values of L and M, later ones between M and H, so the
        // cut falls on the edge. The other end is on L-H, which spans both ranges.
        const Punto a = k <= kM ? OnEdge(o, L, M, c) : OnEdge(o, M, H, c);
        const Punto b = OnEdge(o, L, H, c);
        sink.Line(ScaleEntry(k + 1), a, b);
    }
}

void isoareas_triangle(const Punto p[3], const float v[3], const float* levels, int count,
                       ContourSink& sink)
{
    const Ordered o = OrderByValue(p, v, levels, count);
    const int kL = o.k[L], kM = o.k[M], kH = o.k[H];
    if (kL == kM && kM == kH) {
        // A sub-triangle at the minimum (band -1: a uniform field, or a
        // supported corner of the modulus) shows the scale's first colour,
        // the colour of its value.
        sink.Polygon(ScaleEntry(std::max(kL + 1, 1)), o.p, 3);
        return;
    }
    // The strip below level j: from the last cut (p1 on L-H, p2 on the other
    // side) to the cut at level j between edge from-to and L-H, with the
    // middle corner inside it where the cut passes from L-M to M-H.
    Punto p1 = o.p[L];
    // With L and M in one band no cut crosses L-M, and the first strip starts from that whole
    // edge.
    Punto p2 = kL == kM ? o.p[M] : o.p[L];
    auto strip = [&](int j, int from, int to, bool withMiddle) {
        const Punto q1 = OnEdge(o, from, to, levels[j]);
        const Punto q2 = OnEdge(o, L, H, levels[j]);
        const Punto five[5] = {p1, p2, o.p[M], q1, q2};
        const Punto four[4] = {p1, p2, q1, q2};
        sink.Polygon(ScaleEntry(j), withMiddle ? five : four, withMiddle ? 5 : 4);
        // The ends swap places: q2 lies on L-H, as p1 must, and q1 on the other side. Otherwise
        // the next strip's outline would cross itself.
        p1 = q2;
        p2 = q1;
    };
    int j = kL + 1;
    for (; j <= kM; ++j)
        strip(j, L, M, false);
    // Only one strip contains the middle corner, the one where the cut moves on to M-H. For
    // corners 1, 3, 5 and levels 0, 2, 4, 6 that is the strip below level 4, after one strip below
    // level 2.
    if (kM != kH)
        strip(j++, M, H, true);
    for (; j <= kH; ++j)
        strip(j, M, H, false);
    // What remains above the last cut: a quadrilateral ending in edge M-H when both share a band,
    // otherwise a triangle with H given twice.
    const Punto last[4] = {p1, p2, kM == kH ? o.p[M] : o.p[H], o.p[H]};
    sink.Polygon(ScaleEntry(j), last, 4);
}

// Needs a loaded model and a value for each point, since points and values are read with the same
// index.
void contour_component(const Componente& c, bool isolines, const float* levels, int count,
                       ContourSink& sink)
{
    const Modelo& m = *modelo;
    for (int t = 0; t < m.n_triangles; ++t) {
        Punto p[3];
        float v[3];
        for (int k = 0; k < 3; ++k) {
            const std::size_t i = static_cast<std::size_t>(m.elemento[k][static_cast<std::size_t>(t)]);
            p[k] = m.puntos[i];
            v[k] = c.values[i];
        }
        if (isolines)
            isolines_triangle(p, v, levels, count, sink);
        else
            isoareas_triangle(p, v, levels, count, sink);
    }
}

Legend legend_layout(bool isolines, int n, const float* levels)
{
    Legend legend;
    legend.isolines = isolines;
    if (n < 1)
        return legend;
    const float dy = 0.05f * (LEGEND_Y2 - LEGEND_Y1);
    const float y0 = LEGEND_Y1 + 2 * dy;
    const float y1 = LEGEND_Y2 - 2 * dy;
    // One isoline level alone takes the bar's middle.
    const float step = isolines ? (n > 1 ? (y1 - y0) / static_cast<float>(n - 1) : 0.0f)
                                : (y1 - y0) / static_cast<float>(n);
    for (int k = 0; k < n; ++k) {
        LegendBar bar;
        bar.colour = ScaleEntry(k + 1);
        // An isoline's bar has no height (y0 equals y1), while band k fills the space between its
        // two levels.
        bar.y0 = isolines && n == 1 ? (y0 + y1) / 2 : y0 + static_cast<float>(k) * step;
        bar.y1 = isolines ? bar.y0 : y0 + static_cast<float>(k + 1) * step;
        legend.bars.push_back(bar);
    }
    auto label = [&legend, levels](int level, float y) {
        char text[32];
        std::snprintf(text, sizeof text, "%.5g", static_cast<double>(levels[level]));
        legend.labels.push_back({text, y});
    };
    float y = y0 - 0.9f * dy;
    if (n < 10) {
        for (int k = 0; k < n; ++k, y += step)
            label(k, y);
    } else {
        // Nine labels at every ninth of the levels (counted exactly, so that
        // rounding never adds a tenth), then the maximum.
        for (int k = 0; k < 9; ++k, y += (y1 - y0) / 9)
            label(k * n / 9, y);
        // The last level is n - 1 for lines but n for bands, which have one level more than
        // colours. With n = 20 bands the labels are levels 0, 2, 4, 6, 8, 11, 13, 15, 17 and 20.
        label(isolines ? n - 1 : n, y);
    }
    return legend;
}

namespace {

// Records the contour lines and strips into the display object being made.
class RecordingSink : public ContourSink {
public:
    void Line(int colour, const Punto& a, const Punto& b) override
    {
        color(colour);
        bgnline();
        Vertex(a);
        Vertex(b);
        endline();
    }
    void Polygon(int colour, const Punto* points, int count) override
    {
        color(colour);
        bgnpolygon();
        for (int i = 0; i < count; ++i)
            Vertex(points[i]);
        endpolygon();
    }

private:
    static void Vertex(const Punto& p)
    {
        const float v[2] = {p.x, p.y};
        vertex2f(v);
    }
};

int Contour(bool isolines, int result, int component)
{
    Modelo& m = *modelo;
    const Resultado* r = step_result(result);
    // Stored before the checks, so the choice is kept even when nothing can be drawn for it.
    m.cur_result = result;
    m.cur_component = component;
    // Contours run over the points of the sub-triangles: only a nodal
    // result has a value at each of them.
    if (!r || r->location != LOCATION_NODES || component < 0 || component >= r->n_components)
        return ACTION_SHOW;
    const Componente& c = r->components[static_cast<std::size_t>(component)];
    // Fewer values than points would make contour_component read past the end of the values.
    if (c.n_values < m.n_points || m.puntos.empty())
        return ACTION_SHOW;

    int bands = 0;
    const int count = contour_levels(isolines, c.min, c.max, scale_levels, bands);
    // Must precede the recording below: the sink is given palette entries looked up in
    // scale_index, which this call fills.
    define_colores(static_cast<unsigned>(bands));

    // Recorded empty, which drops the previous content; the new legend is handed to the
    // values_legend hook instead.
    replace_object(m.obj_legend);
    makeobj(m.obj_legend);
    closeobj();
    replace_object(m.obj_result);
    makeobj(m.obj_result);
    RecordingSink sink;
    contour_component(c, isolines, scale_levels, count, sink);
    closeobj();

    const Legend legend = legend_layout(isolines, bands, scale_levels);
    if (viewer_hooks().values_legend)
        viewer_hooks().values_legend(legend);
    if (viewer_hooks().values_texts)
        viewer_hooks().values_texts(result, r->name, c.name, c.min, c.max, 0);
    m.result_shown = isolines ? 3 : 2;
    redraw(0, m.mesh_mode == 1 ? m.obj_mesh : m.obj_boundary, -1);
    return ACTION_SHOW;
}

int ContourMenu(bool isolines)
{
    // Checked before current_step() is dereferenced. ACTION_STAY is enough here because no submenu
    // has replaced the labels on the bar; after run_menu the results are ACTION_SHOW, so that the
    // calling menu puts its own back.
    if (!modelo || !step_chosen(MSG_CHOOSE_STEP, MSG_CHOOSE_STEP_2))
        return ACTION_STAY;
    clear_prompt();
    Paso& step = *current_step();
    const int result = run_menu(step.result_menus[RESULTS_NODAL]);
    if (result == ACTION_LEAVE)
        return ACTION_SHOW;
    modelo->cur_result = result;
    const Resultado* r = step_result(result);
    if (!r)
        return ACTION_SHOW;
    // A result with a single component skips the second menu and uses component 0.
    int component = 0;
    if (r->n_components > 1) {
        component = run_menu(r->menu);
        if (component == ACTION_LEAVE)
            return ACTION_SHOW;
    }
    modelo->cur_component = component;
    return Contour(isolines, result, component);
}

// For a result and component already known: the same checks as ContourMenu without its menus.
// Contour itself rejects a component out of range.
int ContourGiven(bool isolines, int result, int component)
{
    if (!modelo || !step_chosen(MSG_CHOOSE_STEP, MSG_CHOOSE_STEP_2))
        return ACTION_STAY;
    clear_prompt();
    return Contour(isolines, result, component);
}

} // namespace

int isolines_menu() { return ContourMenu(true); }
int isoareas_menu() { return ContourMenu(false); }
int draw_isolines(int result, int component) { return ContourGiven(true, result, component); }
int draw_isoareas(int result, int component) { return ContourGiven(false, result, component); }
