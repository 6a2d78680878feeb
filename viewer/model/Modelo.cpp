/*
 * Keeps the run's single model record from creation to deletion and guards access to its results
 * tree. The selection is stored as plain indices, so each lookup checks them again and builds on
 * the one above: step_result asks current_step, which asks current_analysis, and a null passes
 * down. Element node lists are not stored but rebuilt from the sub-triangles.
 */
#include "Modelo.h"

#include "ModelDrawing.h"

Modelo* modelo = nullptr;

int force_unit = 0;
int surface_unit = 0;
int displacement_unit = 0;
int combined_file = 0;

Modelo* create_modelo()
{
    if (!modelo) {
        modelo = new Modelo;
        init_modelo(*modelo);
    }
    return modelo;
}

void init_modelo(Modelo& m)
{
    m = Modelo();
}

void free_modelo(Modelo& m)
{
    // The objects must be released before init_modelo clears their numbers, or nothing could reach
    // them in the library any more.
    for (int* object : {&m.obj_boundary, &m.obj_mesh, &m.obj_result, &m.obj_gauss, &m.obj_legend,
                        &m.obj_node_labels, &m.obj_element_labels, &m.obj_gauss_labels}) {
        if (*object)
            release_object(*object);
        *object = 0;
    }
    init_modelo(m);
}

void delete_modelo()
{
    if (!modelo)
        return;
    free_modelo(*modelo);
    delete modelo;
    modelo = nullptr;
}

void free_results(Modelo& m)
{
    // Pointers obtained earlier from current_step or step_result are invalid after this;
    // results_loaded is left to the caller.
    m.analyses.clear();
    m.n_analyses = 0;
    m.analysis_menu = MenuModel();
    m.cur_analysis = m.cur_step = m.cur_result = m.cur_component = NONE_SELECTED;
}

Analisis* current_analysis()
{
    // NONE_SELECTED has no test of its own: 255 is refused as an index past the end, which needs a
    // tree of at most 255 analyses.
    if (!modelo || modelo->cur_analysis < 0 || modelo->cur_analysis >= modelo->n_analyses ||
        modelo->cur_analysis >= static_cast<int>(modelo->analyses.size()))
        return nullptr;
    return &modelo->analyses[static_cast<std::size_t>(modelo->cur_analysis)];
}

Paso* current_step()
{
    Analisis* a = current_analysis();
    if (!a || modelo->cur_step < 0 || modelo->cur_step >= static_cast<int>(a->steps.size()))
        return nullptr;
    return &a->steps[static_cast<std::size_t>(modelo->cur_step)];
}

Resultado* step_result(int r)
{
    Paso* p = current_step();
    if (!p || r < 0 || r >= static_cast<int>(p->results.size()))
        return nullptr;
    return p->results[static_cast<std::size_t>(r)].get();
}

void select_analysis(int a)
{
    if (!modelo)
        return;
    if (a < 0 || a >= modelo->n_analyses) {
        modelo->cur_analysis = modelo->cur_step = NONE_SELECTED;
        return;
    }
    modelo->cur_analysis = a;
    modelo->cur_step = modelo->analyses[static_cast<std::size_t>(a)].n_steps == 1 ? 0 : NONE_SELECTED;
}

int select_step(int s)
{
    Analisis* a = current_analysis();
    if (!a || s < 0 || s >= a->n_steps)
        return 0;
    modelo->cur_step = s;
    return 1;
}

int element_nodes(const Modelo& m, int k, int nodes[9])
{
    const int npe = m.nodes_per_element;
    // A sub-triangle past the end of the arrays gives 0, which is also the index of the first
    // point.
    auto vertex = [&](int v, std::size_t t) {
        return t < m.elemento[v].size() ? m.elemento[v][t] : 0;
    };
    if (npe == 3) {
        const std::size_t t = static_cast<std::size_t>(k);
        for (int v = 0; v < 3; ++v)
            nodes[v] = vertex(v, t);
        return 3;
    }
    const int per = npe == 4 || npe == 6 ? 4 : 8;
    // For an 8-node element, k = 2 starts at sub-triangle 16, and 16 to 19 give its nodes in
    // pairs.
    const std::size_t first = static_cast<std::size_t>(k) * static_cast<std::size_t>(per);
    // The first two vertices of the element's first sub-triangles run round
    // its nodes in order (two for a 4-node element, four otherwise).
    const int pairs = npe == 4 ? 2 : npe == 6 ? 3 : 4;
    for (int p = 0; p < pairs; ++p) {
        nodes[2 * p] = vertex(0, first + static_cast<std::size_t>(p));
        nodes[2 * p + 1] = vertex(1, first + static_cast<std::size_t>(p));
    }
    if (npe == 9)
        nodes[8] = vertex(0, first + 4);
    return npe;
}
