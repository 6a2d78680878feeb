/*
 * Keeps edges, labels, material fills and Gauss crosses as display objects of the graphics library
 * and replays them through redraw(), which fixes the order of the layers. The edge and label
 * builders set flags so that an object is built again only when needed, and a change of window or
 * points clears the label flags. Drawing in model coordinates is bracketed by push_world() and
 * pop_world(). The first deformation saves the points in undeformed_points; later deformations,
 * the outline and the return to the undeformed shape all start from that copy. Several helpers use
 * modelo unchecked, so the menu functions test it first.
 */
#include "ModelDrawing.h"
#include "ViewerStringIds.h"

#include "ViewerUtil.h"
#include "drawlib.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Nonzero makes redraw() compose the picture in the back buffer and swap it in when complete.
unsigned char double_buffered = 1;
// The points before the first deformation, index for index with the model's points. Empty means
// that nothing has been deformed since the last reset_deformed().
std::vector<Punto> undeformed_points;
// Zero while there is no outline object; redraw() draws the outline only when this and
// outline_shown are both nonzero.
int outline_object = 0;
unsigned char deformed_shown = 0;
unsigned char outline_shown = 0;

namespace {

// Colours of the graphics window.
enum { COLOUR_MESH = 0, COLOUR_NODE_LABELS = 1, COLOUR_ELEMENT_LABELS = 4, COLOUR_OUTLINE = 4,
       COLOUR_GAUSS_LABELS = 10, COLOUR_GAUSS = 13, COLOUR_OTHER_MATERIAL = 16, COLOUR_ZOOM = 1 };

// Only the flags go: the object numbers stay in the model, and the next build empties and refills
// the same objects. Needed whenever the points or the window change, because label objects hold
// fixed positions and only the labels inside the window.
void ClearLabelFlags(Modelo& m)
{
    m.node_labels_built = m.element_labels_built = m.gauss_labels_built = 0;
}

void Vertex(float x, float y)
{
    const float v[2] = {x, y};
    vertex2f(v);
}

void Line(const Punto& a, const Punto& b)
{
    bgnline();
    Vertex(a.x, a.y);
    Vertex(b.x, b.y);
    endline();
}

bool Inside(const Ventana& w, float x, float y)
{
    return point_outside(w.x0, w.y0, w.x1, w.y1, x, y) == 0;
}

// The longest int takes 11 characters with its sign, so 16 leave room for the terminator.
void Label(float x, float y, int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    charmove2(x, y);
    charstr(text);
}

// Mean of the nodes of element k.
Punto ElementCentre(const Modelo& m, int k)
{
    // Room for the largest element handled here, nine nodes. The division below needs an element
    // with at least one node.
    int nodes[9];
    const int n = element_nodes(m, k, nodes);
    Punto c;
    for (int i = 0; i < n; ++i) {
        c.x += m.puntos[static_cast<std::size_t>(nodes[i])].x;
        c.y += m.puntos[static_cast<std::size_t>(nodes[i])].y;
    }
    c.x /= static_cast<float>(n);
    c.y /= static_cast<float>(n);
    return c;
}

// Labels count from 1 while the arrays count from 0, so point 0 is written as 1. In boundary mode
// both ends of each boundary edge are labelled; a node shared by two edges is written twice at the
// same place, which looks like one label.
void BuildNodeLabels(Modelo& m)
{
    replace_object(m.obj_node_labels);
    makeobj(m.obj_node_labels);
    const Ventana& w = m.world_window;
    auto put = [&](int i) {
        const Punto& p = m.puntos[static_cast<std::size_t>(i)];
        if (Inside(w, p.x, p.y))
            Label(p.x, p.y, i + 1);
    };
    if (m.mesh_mode == 0) {
        for (int e = 0; e < m.n_boundary_edges; ++e) {
            put(m.n1[static_cast<std::size_t>(e)]);
            put(m.n2[static_cast<std::size_t>(e)]);
        }
    } else {
        for (int i = 0; i < m.n_nodes; ++i)
            put(i);
    }
    closeobj();
    m.node_labels_built = 1;
}

void BuildElementLabels(Modelo& m)
{
    replace_object(m.obj_element_labels);
    makeobj(m.obj_element_labels);
    const Ventana& w = m.world_window;
    auto put = [&](int k, int number) {
        const Punto c = ElementCentre(m, k);
        if (Inside(w, c.x, c.y))
            Label(c.x, c.y, number);
    };
    // In boundary mode only the elements that own a boundary edge get a number, taken from el1 of
    // that edge. An element with two such edges is written twice at the same centre.
    if (m.mesh_mode == 0) {
        for (int e = 0; e < m.n_boundary_edges; ++e)
            put(m.el1[static_cast<std::size_t>(e)], m.el1[static_cast<std::size_t>(e)] + 1);
    } else {
        for (int k = 0; k < m.n_elements; ++k)
            put(k, k + 1);
    }
    closeobj();
    m.element_labels_built = 1;
}

void BuildGaussLabels(Modelo& m)
{
    replace_object(m.obj_gauss_labels);
    makeobj(m.obj_gauss_labels);
    // The stored total is raised to at least 0 before the cast, since a negative int would become
    // a huge size_t. The smaller of total and array size then keeps the loop inside the array.
    const std::size_t count = std::min(m.gauss_points.size(), static_cast<std::size_t>(std::max(m.n_gauss_total, 0)));
    for (std::size_t g = 0; g < count; ++g)
        if (Inside(m.world_window, m.gauss_points[g].x, m.gauss_points[g].y))
            Label(m.gauss_points[g].x, m.gauss_points[g].y, static_cast<int>(g) + 1);
    closeobj();
    m.gauss_labels_built = 1;
}

// Modes are 0 nodes, 1 elements, 2 Gauss points and 3 nodes with elements. The label objects hold
// no colour of their own, so it is set before each call. The objects must have been built by now.
void ReplayLabels(const Modelo& m)
{
    push_world();
    if (m.label_mode == 0 || m.label_mode == 3) {
        color(COLOUR_NODE_LABELS);
        callobj(m.obj_node_labels);
    }
    if (m.label_mode == 1 || m.label_mode == 3) {
        color(COLOUR_ELEMENT_LABELS);
        callobj(m.obj_element_labels);
    }
    if (m.label_mode == 2) {
        color(COLOUR_GAUSS_LABELS);
        callobj(m.obj_gauss_labels);
    }
    pop_world();
}

int ShowLabels(unsigned char mode)
{
    if (!modelo || modelo->puntos.empty())
        return ACTION_LEAVE;
    Modelo& m = *modelo;
    // Redrawing with no label mode wipes the labels of the mode before. The new ones are then laid
    // over the finished picture, without a second full redraw.
    m.label_mode = LABEL_MODE_NONE;
    redraw_model();
    status_clear();
    if ((mode == 0 || mode == 3) && !m.node_labels_built)
        BuildNodeLabels(m);
    if ((mode == 1 || mode == 3) && !m.element_labels_built)
        BuildElementLabels(m);
    if (mode == 2 && !m.gauss_labels_built)
        BuildGaussLabels(m);
    m.label_mode = mode;
    font(0);
    ReplayLabels(m);
    clear_prompt();
    return ACTION_LEAVE;
}

void SwitchMenu(MenuSwitch entry)
{
    if (viewer_hooks().menu_switch)
        viewer_hooks().menu_switch(entry);
}

// Builds the object for whichever edges are on show, so the mode itself does not change. Needed
// after the points move, because the object holds copies of their coordinates.
void RebuildEdges()
{
    build_edges_object(modelo->mesh_mode == 1 ? EDGES_MESH : EDGES_BOUNDARY);
}

// Every point moved from its undeformed place by factor times the vector.
void Deform(const Resultado& r, float factor)
{
    Modelo& m = *modelo;
    // The shortest of the four arrays sets the limit, so points without a value keep their present
    // place.
    const std::size_t count = std::min({m.puntos.size(), undeformed_points.size(),
                                        r.components[0].values.size(), r.components[1].values.size()});
    // Starting from the saved points keeps deformations from adding up: x = 2 with value 0.1 and
    // factor 10 gives 3, however often it is repeated.
    for (std::size_t i = 0; i < count; ++i) {
        m.puntos[i].x = undeformed_points[i].x + factor * r.components[0].values[i];
        m.puntos[i].y = undeformed_points[i].y + factor * r.components[1].values[i];
    }
    RebuildEdges();
    // The labels follow the points in this very redraw.
    ClearLabelFlags(m);
    redraw_model();
}

// The text typed as a number; false when it is not one.
bool ReadFactor(const std::string& answer, float& factor)
{
    LineScanner scan(answer);
    return scan.Real(factor);
}

int Deformed(const Resultado* r)
{
    Modelo& m = *modelo;
    // Only a nodal vector moves the points.
    if (!r || r->kind != KIND_VECTOR || r->location != LOCATION_NODES ||
        r->components[0].n_values < m.n_points)
        return ACTION_LEAVE;
    deformed_shown = 1;
    // Saved only when empty. A second deformation finds the points already moved, and saving those
    // would lose the true shape.
    if (undeformed_points.empty())
        undeformed_points = m.puntos;
    // With -1, redraw() leaves out the result object, so no filled picture lies under the deformed
    // edges.
    m.result_shown = -1;
    const float factor = deformation_factor(*r);
    // A zero factor means that the result gave no range to scale by, so the user is asked instead.
    // Each number typed is drawn at once and the question comes again, until the answer is empty
    // or the question is cancelled.
    if (factor != 0.0f) {
        Deform(*r, factor);
    } else {
        std::string answer;
        while (viewer_hooks().ask && viewer_hooks().ask(get_msg(MSG_ASK_SCALE), answer) && !answer.empty()) {
            float typed;
            if (ReadFactor(answer, typed))
                Deform(*r, typed);
            answer.clear();
        }
    }
    clear_prompt();
    SwitchMenu(SWITCH_SHOW_UNDEFORMED);
    return ACTION_LEAVE;
}

// The step's menu of nodal vectors, once a model and a step are there.
const MenuModel* NodalVectors()
{
    clear_prompt();
    if (!modelo || modelo->puntos.empty() || !step_chosen(MSG_CHOOSE_STEP, MSG_CHOOSE_STEP_2))
        return nullptr;
    return &current_step()->result_menus[RESULTS_NODAL_VECTORS];
}

} // namespace

// ---- Objects --------------------------------------------------------------------------

void release_object(int object)
{
    // The number is passed by value, so a caller that keeps it must set its own copy to 0
    // afterwards.
    if (object)
        delobj(object);
}

// An existing object is deleted but its number stays in the caller's variable, ready for the
// makeobj() that follows. A number is generated only when there is none, and 0 is refused because
// it stands for no object throughout this code.
void replace_object(int& object)
{
    if (object) {
        delobj(object);
        return;
    }
    do
        object = genobj();
    while (object == 0);
}

// ---- Redraw ---------------------------------------------------------------------------

void push_world()
{
    pushattributes();
    pushmatrix();
    pushviewport();
    // A window of no size or beyond the floats (a mesh of one point, nodes
    // at the ends of the range) keeps the projection there was.
    Ventana w = modelo->world_window;
    // Written as a negation so that a NaN, for which every comparison is false, also ends here.
    // The three pushes are already done at this point, so pop_world() still balances.
    if (!(w.x1 > w.x0 && w.y1 > w.y0 && std::isfinite(w.x1 - w.x0) && std::isfinite(w.y1 - w.y0)))
        return;
    // The window widens about its centre to the viewport's shape, so that
    // the model keeps its proportions in any window.
    short left = 0, right = 0, bottom = 0, top = 0;
    getviewport(&left, &right, &bottom, &top);
    const float vw = static_cast<float>(right - left), vh = static_cast<float>(top - bottom);
    // Only the shorter direction grows, half on each side. A window of 10 by 10 in a viewport of
    // 200 by 100 gives grow = 10 * (2 - 1) * 0.5 = 5, so x runs from -5 to 15 and both directions
    // have 10 pixels per unit.
    if (vh > 0 && vw > vh) {
        const float grow = (w.x1 - w.x0) * (vw / vh - 1.0f) * 0.5f;
        w.x0 -= grow;
        w.x1 += grow;
    } else if (vw > 0 && vh > vw) {
        const float grow = (w.y1 - w.y0) * (vh / vw - 1.0f) * 0.5f;
        w.y0 -= grow;
        w.y1 += grow;
    }
    ortho(w.x0, w.x1, w.y0, w.y1, -100.0f, 100.0f);
}

void pop_world()
{
    popviewport();
    popmatrix();
    popattributes();
}

// The layers go from back to front: background, result, outline, edges, Gauss crosses, labels,
// panels. A result_object of -1 stands for the model's own result object. Nothing is drawn when
// the edge object is 0.
int redraw(int colour, int object, int result_object)
{
    if (object == 0 || !modelo)
        return 0;
    Modelo& m = *modelo;
    if (double_buffered) {
        frontbuffer(0);
        backbuffer(1);
    }
    if (viewer_hooks().draw_background)
        viewer_hooks().draw_background();
    push_world();
    if (m.result_shown != -1)
        callobj(result_object == -1 ? m.obj_result : result_object);
    if (outline_shown && outline_object) {
        color(COLOUR_OUTLINE);
        callobj(outline_object);
    }
    color(colour);
    callobj(object);
    if (m.show_gauss && m.obj_gauss)
        callobj(m.obj_gauss);
    pop_world();
    // Comes after pop_world() because replaying the labels sets up the model coordinates by
    // itself.
    if (m.label_mode != LABEL_MODE_NONE)
        redraw_labels();
    if (viewer_hooks().panels)
        viewer_hooks().panels(m.result_shown);
    if (double_buffered) {
        // After the swap the front buffer is selected again, so labels and zoom lines drawn
        // outside redraw() show up at once, without another swap.
        swapbuffers();
        backbuffer(0);
        frontbuffer(1);
    }
    return 0;
}

int redraw_model()
{
    if (!modelo)
        return 0;
    return redraw(COLOUR_MESH, modelo->mesh_mode == 1 ? modelo->obj_mesh : modelo->obj_boundary, -1);
}

// Builds just the label objects that the current mode needs and whose flags were cleared, then
// replays them. This is how labels catch up after a zoom or a deformation.
void redraw_labels()
{
    Modelo& m = *modelo;
    font(0);
    if ((m.label_mode == 0 || m.label_mode == 3) && !m.node_labels_built)
        BuildNodeLabels(m);
    if ((m.label_mode == 1 || m.label_mode == 3) && !m.element_labels_built)
        BuildElementLabels(m);
    if (m.label_mode == 2 && !m.gauss_labels_built)
        BuildGaussLabels(m);
    ReplayLabels(m);
}

// ---- Boundary and mesh ------------------------------------------------------------------

void build_edges_into(int object, int which)
{
    const Modelo& m = *modelo;
    makeobj(object);
    // Both kinds read n1 and n2 from index 0, so the boundary edges must be stored ahead of the
    // inner ones. The points are taken from the model as they stand, which show_outline() relies
    // on.
    const int count = which == EDGES_BOUNDARY ? m.n_boundary_edges : m.n_edges;
    for (int e = 0; e < count; ++e)
        Line(m.puntos[static_cast<std::size_t>(m.n1[static_cast<std::size_t>(e)])],
             m.puntos[static_cast<std::size_t>(m.n2[static_cast<std::size_t>(e)])]);
    closeobj();
}

void build_edges_object(int which)
{
    if (!modelo || modelo->puntos.empty())
        return;
    Modelo& m = *modelo;
    m.mesh_mode = which == EDGES_BOUNDARY ? 0 : 1;
    // A reference, so that a number generated by replace_object() is stored in the model.
    int& object = which == EDGES_BOUNDARY ? m.obj_boundary : m.obj_mesh;
    replace_object(object);
    build_edges_into(object, which);
    (which == EDGES_BOUNDARY ? m.boundary_built : m.mesh_built) = 1;
}

namespace {

int ShowEdges(int which)
{
    clear_prompt();
    if (!modelo || modelo->puntos.empty())
        return ACTION_LEAVE;
    Modelo& m = *modelo;
    // An object already built is used again. The mode is therefore set once more below, since
    // build_edges_object() is skipped in that case.
    if (!(which == EDGES_BOUNDARY ? m.boundary_built : m.mesh_built))
        build_edges_object(which);
    m.mesh_mode = which == EDGES_BOUNDARY ? 0 : 1;
    m.show_gauss = 0;
    redraw_model();
    ClearLabelFlags(m);
    return ACTION_LEAVE;
}

} // namespace

int show_boundary() { return ShowEdges(EDGES_BOUNDARY); }
int show_mesh() { return ShowEdges(EDGES_MESH); }

void first_drawing()
{
    if (!modelo || modelo->puntos.empty())
        return;
    build_edges_object(EDGES_BOUNDARY);
    redraw(COLOUR_MESH, modelo->obj_boundary, -1);
}

// ---- Materials ----------------------------------------------------------------------------

void draw_materials(int material)
{
    if (!modelo || modelo->puntos.empty())
        return;
    Modelo& m = *modelo;
    // Materials share the object of the results, so the result picture built before is replaced.
    replace_object(m.obj_result);
    makeobj(m.obj_result);
    polymode(1);
    std::vector<int> seen;
    for (int k = 0; k < m.n_elements; ++k) {
        int nodes[9];
        int n = element_nodes(m, k, nodes);
        // Dropping the last entry relies on element_nodes() putting the centre node at the end and
        // the others in order around the outline.
        if (n == 9)
            n = 8;  // the centre node is inside the outline
        const int set = m.isets[static_cast<std::size_t>(k)];
        // Collects each set once, in order of first appearance, and stops at 256 different ones.
        // The list goes to the panel hook.
        if (std::find(seen.begin(), seen.end(), set) == seen.end() && seen.size() < 256)
            seen.push_back(set);
        // The set number itself serves as the colour index. With material 3, elements of set 3 get
        // colour 3 and the others COLOUR_OTHER_MATERIAL; with -1 each element has the colour of
        // its set.
        color(material == -1 || material == set ? set : COLOUR_OTHER_MATERIAL);
        bgnpolygon();
        for (int i = 0; i < n; ++i) {
            const Punto& p = m.puntos[static_cast<std::size_t>(nodes[i])];
            Vertex(p.x, p.y);
        }
        endpolygon();
    }
    closeobj();
    if (viewer_hooks().materials_panel)
        viewer_hooks().materials_panel(seen);
}

int show_materials(int material)
{
    if (!modelo || modelo->puntos.empty())
        return ACTION_LEAVE;
    draw_materials(material);
    // Any value but -1 makes redraw() call the result object, which now holds the materials.
    modelo->result_shown = 0;
    // Kept in one byte: 3 stays 3, and -1 becomes 255.
    modelo->show_material = static_cast<unsigned char>(material & 0xFF);
    redraw_model();
    return ACTION_LEAVE;
}

int material_exists(int material)
{
    if (!modelo)
        return 0;
    for (int k = 0; k < modelo->n_elements; ++k)
        if (modelo->isets[static_cast<std::size_t>(k)] == material)
            return 1;
    return 0;
}

int ask_material()
{
    char question[96];
    // The message is used as a printf format and must take exactly one int. The -1 put in is the
    // answer that selects all materials.
    std::snprintf(question, sizeof question, get_msg(MSG_ASK_MATERIAL).c_str(), -1);
    for (;;) {
        std::string answer;
        const bool answered = viewer_hooks().ask && viewer_hooks().ask(question, answer);
        clear_prompt();
        if (!answered || answer.empty())
            return ACTION_LEAVE;
        LineScanner scan(answer);
        long material;
        std::string rest;
        // A second word spoils the answer, so "3 x" is asked again just as "300" is. The range
        // test comes before the cast to int.
        if (scan.Long(material) && !scan.Word(rest) && material >= -1 && material <= 255)
            return show_materials(static_cast<int>(material));
    }
}

// ---- Gauss points ---------------------------------------------------------------------

int show_gauss_points()
{
    clear_prompt();
    if (!modelo || modelo->puntos.empty())
        return ACTION_LEAVE;
    Modelo& m = *modelo;
    replace_object(m.obj_gauss);
    makeobj(m.obj_gauss);
    color(COLOUR_GAUSS);
    const Ventana& w = m.world_window;
    // Half the length of a cross arm. In a window 200 wide it is 1, so a cross spans 2 units, a
    // hundredth of the width. Size and clipping follow the window, so the object is built anew on
    // each call.
    const float half = 0.005f * (w.x1 - w.x0);
    const std::size_t count = std::min(m.gauss_points.size(), static_cast<std::size_t>(std::max(m.n_gauss_total, 0)));
    for (std::size_t g = 0; g < count; ++g) {
        const Punto& p = m.gauss_points[g];
        if (!Inside(w, p.x, p.y))
            continue;
        Line({p.x, p.y - half}, {p.x, p.y + half});
        Line({p.x - half, p.y}, {p.x + half, p.y});
    }
    closeobj();
    m.show_gauss = 1;
    redraw_model();
    return ACTION_LEAVE;
}

// ---- Labels -----------------------------------------------------------------------------

int label_nodes() { return ShowLabels(0); }
int label_elements() { return ShowLabels(1); }
int label_gauss() { return ShowLabels(2); }
int label_nodes_and_elements() { return ShowLabels(3); }

int no_labels()
{
    clear_prompt();
    if (!modelo)
        return ACTION_LEAVE;
    modelo->label_mode = LABEL_MODE_NONE;
    redraw_model();
    return ACTION_LEAVE;
}

// ---- Zoom ---------------------------------------------------------------------------------

int pick_point(float& x, float& y)
{
    qdevice(LEFTMOUSE);
    qdevice(27);
    for (;;) {
        // While the queue is empty the position is followed and shown. Without a locator there is
        // nothing to follow, so the loop is left at once and qread() waits for the event.
        while (!qtest()) {
            if (viewer_hooks().locator) {
                // The locator is called with the model's projection in force, the same one the
                // picture was drawn with.
                push_world();
                viewer_hooks().locator(x, y);
                pop_world();
            }
            char text[96];
            std::snprintf(text, sizeof text, "X=%f, Y=%f", static_cast<double>(x), static_cast<double>(y));
            if (viewer_hooks().message)
                viewer_hooks().message(text);
            if (!viewer_hooks().locator)
                break;
        }
        short value = 0;
        const int device = qread(&value);
        if (device == LEFTMOUSE) {
            // Read once more at the click, since the pointer may have moved after the last pass of
            // the loop.
            if (viewer_hooks().locator) {
                push_world();
                viewer_hooks().locator(x, y);
                pop_world();
            }
            drain_device(LEFTMOUSE);
            return 1;
        }
        if (device == 27 || device < 0) {
            drain_device(27);
            return 0;
        }
    }
}

int zoom_to_box(float x0, float y0, float x1, float y1)
{
    Modelo& m = *modelo;
    const Ventana w = square_window(x0, y0, x1, y1);
    // A box of no size has no window: the view stays, drawn again without
    // the corner lines of the zoom.
    if (!(w.x1 > w.x0 && w.y1 > w.y0) || !std::isfinite(w.x1 - w.x0) || !std::isfinite(w.y1 - w.y0)) {
        redraw_model();
        return ACTION_SHOW;
    }
    // The old window must be saved before it is overwritten; zoom_previous() goes back to it.
    m.previous_window = m.world_window;
    m.world_window = w;
    redraw_model();
    ClearLabelFlags(m);
    return ACTION_SHOW;
}

int zoom()
{
    clear_prompt();
    if (!modelo || modelo->puntos.empty())
        return ACTION_STAY;
    const Ventana& w = modelo->world_window;
    float px0 = 0, py0 = 0, px1 = 0, py1 = 0;
    // Draws a full-height and a full-width line through the picked point. Each runs past the
    // window by a twentieth of its other side: in a window 100 wide the vertical line ends 5 units
    // above the top.
    auto cross = [&w](float px, float py) {
        push_world();
        color(COLOUR_ZOOM);
        Line({px, w.y0}, {px, w.y1 + (w.x1 - w.x0) / 20});
        Line({w.x0, py}, {w.x1 + (w.y1 - w.y0) / 20, py});
        pop_world();
    };
    if (!pick_point(px0, py0))
        return ACTION_STAY;
    cross(px0, py0);
    const int picked = pick_point(px1, py1);
    if (viewer_hooks().message)
        viewer_hooks().message(std::string());
    if (!picked) {
        // The first corner's lines go: the picture is drawn again as it was.
        redraw_model();
        return ACTION_STAY;
    }
    cross(px1, py1);
    return zoom_to_box(px0, py0, px1, py1);
}

int zoom_home()
{
    if (!modelo)
        return ACTION_SHOW;
    Modelo& m = *modelo;
    // The window left behind is saved, so that zoom_previous() can return to it.
    m.previous_window = m.world_window;
    m.world_window = m.home_window;
    redraw_model();
    ClearLabelFlags(m);
    return ACTION_SHOW;
}

int zoom_previous()
{
    if (!modelo)
        return ACTION_SHOW;
    Modelo& m = *modelo;
    // The swap makes a second call undo the first.
    std::swap(m.world_window, m.previous_window);
    redraw_model();
    ClearLabelFlags(m);
    return ACTION_SHOW;
}

// ---- Deformed shape -----------------------------------------------------------------------

float deformation_factor(const Resultado& r)
{
    const Modelo& m = *modelo;
    // The third component when there is one, otherwise the last. The result must have at least one
    // component, as the size is reduced by 1 without a test.
    const Componente& modulus = r.components[std::min<std::size_t>(2, r.components.size() - 1)];
    const float range = std::fabs(modulus.max - modulus.min);
    const float size = std::max(std::fabs(m.x_max - m.x_min), std::fabs(m.y_max - m.y_min));
    return range != 0.0f ? size / (10 * range) : 0.0f;
}

// When there is no step, or the menu is left without a choice, no result is looked up and the
// picture stays as it is.
int show_deformed()
{
    const MenuModel* vectors = NodalVectors();
    const int result = vectors ? run_menu(*vectors) : ACTION_LEAVE;
    return result == ACTION_LEAVE ? ACTION_LEAVE : Deformed(step_result(result));
}

int deform_first_result()
{
    // The displacements: the step's first nodal vector, whatever sorts
    // before it.
    const MenuModel* vectors = NodalVectors();
    if (!vectors || vectors->items.empty() || vectors->items[0].action != MENU_RESULT)
        return ACTION_LEAVE;
    // From here on the path is the same as after a choice in the menu, including the question for
    // a scale.
    return Deformed(step_result(vectors->items[0].index));
}

int show_undeformed()
{
    clear_prompt();
    if (undeformed_points.empty() || !modelo)
        return ACTION_LEAVE;
    Modelo& m = *modelo;
    deformed_shown = 0;
    m.result_shown = -1;
    // Copied only when the counts agree, since the edges index into these points. The saved points
    // are kept, so an outline can still be drawn afterwards.
    if (undeformed_points.size() == m.puntos.size())
        m.puntos = undeformed_points;
    RebuildEdges();
    ClearLabelFlags(m);
    redraw_model();
    SwitchMenu(SWITCH_SHOW_DEFORMED);
    return ACTION_LEAVE;
}

int show_outline()
{
    clear_prompt();
    if (undeformed_points.empty() || !modelo || undeformed_points.size() != modelo->puntos.size())
        return ACTION_LEAVE;
    Modelo& m = *modelo;
    outline_shown = 1;
    replace_object(outline_object);
    // build_edges_into() reads the model's points, so the undeformed ones are put in their place
    // for that one call. They must be swapped back before the redraw, with no return in between.
    // Building into outline_object leaves the model's own edge objects and flags alone.
    std::swap(m.puntos, undeformed_points);
    build_edges_into(outline_object, m.mesh_mode == 1 ? EDGES_MESH : EDGES_BOUNDARY);
    std::swap(m.puntos, undeformed_points);
    redraw_model();
    SwitchMenu(SWITCH_HIDE_OUTLINE);
    return ACTION_LEAVE;
}

int hide_outline()
{
    // Only the flag is cleared. The object stays, and show_outline() refills it under the same
    // number.
    if (outline_shown) {
        outline_shown = 0;
        redraw_model();
        SwitchMenu(SWITCH_OUTLINE_MENU);
    }
    return ACTION_LEAVE;
}

void reset_deformed()
{
    release_object(outline_object);
    // Set to 0 because the object is gone; replace_object() then generates a new number instead of
    // deleting this one again.
    outline_object = 0;
    SwitchMenu(SWITCH_SHOW_DEFORMED);
    SwitchMenu(SWITCH_OUTLINE_MENU);
    // Emptied so that the next deformation saves the points the model has then, instead of
    // starting from old ones.
    undeformed_points.clear();
    outline_shown = 0;
    deformed_shown = 0;
}
