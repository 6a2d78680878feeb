#include "Vectors.h"
#include "ViewerStringIds.h"

#include "Contours.h"
#include "ModelDrawing.h"
#include "ViewerUtil.h"
#include "drawlib.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

float vector_amplification = 0.0f;
float stress_amplification = 0.0f;

namespace {

enum { COLOUR_SINGLE = 17, COLOUR_TENSION = 1, COLOUR_COMPRESSION = 4, VECTOR_COLOURS = 5 };

// World units that an amplified arrow or cross reaches at most: far outside
// any window, and its ends and heads still finite floats, so that the
// drawing library clips it to the window whatever the amplification.
const double kFarthest = 1e36;

// The amplification s held to what takes a length of size no farther than
// kFarthest.
float Held(float s, float size)
{
    const double most = kFarthest / std::fabs(double(size));
    return std::fabs(double(s)) > most ? static_cast<float>(std::copysign(most, s)) : s;
}

void Vertex(const Punto& p)
{
    const float v[2] = {p.x, p.y};
    vertex2f(v);
}

// Positions of the points where r is given, and how many of them have a
// value in every component.
const std::vector<Punto>& Positions(const Resultado& r, std::size_t& count)
{
    const Modelo& m = *modelo;
    std::size_t values = r.components[0].values.size();
    for (const Componente& c : r.components)
        values = std::min(values, c.values.size());
    if (r.location == LOCATION_GAUSS) {
        count = std::min({values, m.gauss_points.size(), static_cast<std::size_t>(std::max(m.n_gauss_total, 0))});
        return m.gauss_points;
    }
    count = std::min({values, m.puntos.size(), static_cast<std::size_t>(std::max(m.n_nodes, 0))});
    return m.puntos;
}

// Asks for the next factor: false when the user gives none (an empty answer
// or Esc). An answer that is not a number is asked again.
bool NextFactor(float& factor)
{
    for (;;) {
        std::string answer;
        if (!viewer_hooks().ask || !viewer_hooks().ask(get_msg(MSG_ASK_AMPLIFICATION), answer) || answer.empty())
            return false;
        LineScanner scan(answer);
        if (scan.Real(factor))
            return true;
    }
}

// Records the picture with the amplification, redraws, and asks for a
// factor until the user gives none; then empties the graphics window's
// legend.
template <class Record>
void AmplificationLoop(float& amplification, Record record)
{
    Modelo& m = *modelo;
    for (;;) {
        replace_object(m.obj_result);
        makeobj(m.obj_result);
        record(amplification);
        closeobj();
        redraw_model();
        float factor;
        if (!NextFactor(factor))
            break;
        // Typed factors overflow a float at last: the largest one stays.
        amplification = std::clamp(amplification * factor, -FLT_MAX, FLT_MAX);
    }
    replace_object(m.obj_legend);
    makeobj(m.obj_legend);
    closeobj();
    clear_prompt();
}

int Entry(int result, bool fromMenu, int component, int colour_by_modulus)
{
    Modelo& m = *modelo;
    m.cur_result = result;
    Resultado* r = step_result(result);
    if (!r)
        return ACTION_SHOW;
    if (viewer_hooks().values_texts)
        viewer_hooks().values_texts(result, r->name, std::string(), 0.0f, 0.0f, 1);
    if (r->kind == KIND_VECTOR) {
        if (fromMenu)
            vector_arrows_menu(*r);
        else
            vector_arrows(*r, component, colour_by_modulus);
    } else if (r->kind == KIND_MATRIX || r->kind == KIND_MATRIX_ZZ) {
        principal_stresses(*r);
    }
    return ACTION_SHOW;
}

} // namespace

float vector_scale(const Resultado& r)
{
    const Modelo& m = *modelo;
    const float range = std::fabs(r.components[0].max - r.components[0].min);
    const float extent = std::max(std::fabs(m.x_max - m.x_min), std::fabs(m.y_max - m.y_min));
    return range != 0.0f ? extent / (20 * range) : 0.0f;
}

Arrow vector_arrow(float x, float y, float X, float Y, int c, float s, bool gauss, float u)
{
    // The head's direction below is no longer than max(|X|, |Y|, 0.1 u).
    s = Held(s, std::max({std::fabs(X), std::fabs(Y), gauss ? 0.1f * std::fabs(u) : 0.0f}));
    Arrow a;
    a.base = {x, y};
    float hx, hy;  // the head's direction
    if (c == 0) {
        a.tip = {x + s * X, y};
        hx = X;
        hy = gauss ? 0.1f * u : 0.0f;
    } else if (c == 1) {
        a.tip = {x, y + s * Y};
        hx = gauss ? 0.1f * u : 0.0f;
        hy = Y;
    } else {
        a.tip = {x + s * X, y + s * Y};
        hx = X;
        hy = Y;
    }
    const float h = 0.2f * s;
    a.w1 = {a.tip.x + h * (0.5f * hy - hx), a.tip.y + h * (-0.5f * hx - hy)};
    a.w2 = {a.tip.x + h * (-0.5f * hy - hx), a.tip.y + h * (0.5f * hx - hy)};
    return a;
}

Cross principal_arrow(const Punto& p, float sigma, double theta, float s)
{
    const float length = std::fabs(sigma) * Held(s, sigma);
    const float dx = static_cast<float>(std::cos(theta)) * length;
    const float dy = static_cast<float>(std::sin(theta)) * length;
    const Punto a = {p.x - dx / 2, p.y - dy / 2};
    const Punto b = {p.x + dx / 2, p.y + dy / 2};
    const float k = 0.125f;
    const Punto h1 = {k * (0.5f * dy - dx), k * (-0.5f * dx - dy)};
    const Punto h2 = {k * (-0.5f * dy - dx), k * (0.5f * dx - dy)};
    // Tension: heads at both ends pointing outward; compression: inward.
    const float out = sigma > 0 ? -1.0f : 1.0f;
    Cross c;
    c.colour = sigma > 0 ? COLOUR_TENSION : COLOUR_COMPRESSION;
    c.points[0] = {a.x + out * h2.x, a.y + out * h2.y};
    c.points[1] = a;
    c.points[2] = {a.x + out * h1.x, a.y + out * h1.y};
    c.points[3] = a;
    c.points[4] = p;
    c.points[5] = b;
    c.points[6] = {b.x - out * h2.x, b.y - out * h2.y};
    c.points[7] = b;
    c.points[8] = {b.x - out * h1.x, b.y - out * h1.y};
    return c;
}

int vectors_menu()
{
    if (!modelo || !step_chosen(MSG_LOAD_CASE_FIRST, MSG_LOAD_CASE_FIRST_2))
        return ACTION_STAY;
    clear_prompt();
    const int result = run_menu(current_step()->result_menus[RESULTS_VECTORS_MATRICES]);
    if (result == ACTION_LEAVE)
        return ACTION_SHOW;
    return Entry(result, true, 0, 0);
}

int show_vectors(int result, int component, int colour_by_modulus)
{
    if (!modelo || !step_chosen(MSG_LOAD_CASE_FIRST, MSG_LOAD_CASE_FIRST_2))
        return ACTION_STAY;
    clear_prompt();
    if (result == NONE_SELECTED)
        return ACTION_SHOW;
    return Entry(result, false, component, colour_by_modulus);
}

int vector_arrows_menu(Resultado& r)
{
    const int component = run_menu(r.menu);
    if (component == ACTION_LEAVE)
        return ACTION_SHOW;
    MenuModel colouring;
    colouring.Add("Color-Módulo", MENU_STAY);
    colouring.Add("Un color", MENU_STAY);
    add_back_entry(colouring);
    const int single = run_menu(colouring);
    if (single == ACTION_LEAVE)
        return ACTION_SHOW;
    return vector_arrows(r, component, single == 0 ? 1 : 0);
}

int vector_arrows(Resultado& r, int component, int colour_by_modulus)
{
    if (r.kind != KIND_VECTOR || component < 0 || component > 2)
        return ACTION_SHOW;
    Modelo& m = *modelo;
    const Componente& chosen = r.components[static_cast<std::size_t>(component)];
    const float min = chosen.min, max = chosen.max;
    vector_amplification = vector_scale(r);
    const float u = 0.25f * (max - min);
    const float inverse = u != 0.0f ? 1.0f / u : 0.0f;
    define_colores(VECTOR_COLOURS);
    m.result_shown = 1;
    std::size_t count = 0;
    const std::vector<Punto>& at = Positions(r, count);
    const bool gauss = r.location == LOCATION_GAUSS;
    AmplificationLoop(vector_amplification, [&](float s) {
        if (!colour_by_modulus)
            color(COLOUR_SINGLE);
        for (std::size_t i = 0; i < count; ++i) {
            const float X = r.components[0].values[i];
            const float Y = r.components[1].values[i];
            const Arrow a = vector_arrow(at[i].x, at[i].y, X, Y, component, s, gauss, u);
            if (colour_by_modulus) {
                // The modulus measured on the chosen component's scale can
                // fall outside its five colours: it takes the nearest.
                const float k = std::floor((r.components[2].values[i] - min) * inverse);
                const int entry = std::isfinite(k) ? static_cast<int>(std::clamp(k, 0.0f, VECTOR_COLOURS - 1.0f)) : 0;
                color(scale_index[entry + 1]);
            }
            bgnline();
            Vertex(a.base);
            Vertex(a.tip);
            Vertex(a.w1);
            endline();
            bgnline();
            Vertex(a.tip);
            Vertex(a.w2);
            endline();
        }
    });
    return ACTION_STAY;
}

int principal_stresses(Resultado& r)
{
    if (r.kind != KIND_MATRIX && r.kind != KIND_MATRIX_ZZ)
        return ACTION_SHOW;
    Modelo& m = *modelo;
    stress_amplification = vector_scale(r);
    m.result_shown = 1;
    std::size_t count = 0;
    const std::vector<Punto>& at = Positions(r, count);
    AmplificationLoop(stress_amplification, [&](float s) {
        for (std::size_t i = 0; i < count; ++i) {
            const double theta = r.components[5].values[i];
            const Cross crosses[2] = {
                principal_arrow(at[i], r.components[3].values[i], theta, s),
                principal_arrow(at[i], r.components[4].values[i], theta + 1.5707963267948966, s)};
            for (const Cross& c : crosses) {
                color(c.colour);
                bgnline();
                for (const Punto& p : c.points)
                    Vertex(p);
                endline();
            }
        }
    });
    return ACTION_STAY;
}
