/*
 * Fills the results tree and turns each level into menus held as data. The Set functions and the
 * Resultado constructor size and name the storage; values, extremes and step values are filled in
 * afterwards. The menu builders copy names and step values into labels, so they must run after
 * those are final and again after a change. MenuModel::Choose later turns a chosen position into a
 * component position, a result index or ACTION_LEAVE.
 */
#include "ResultsTree.h"
#include "ViewerStringIds.h"

#include "ViewerUtil.h"

#include <algorithm>
#include <cstdio>

void MenuModel::Add(const std::string& label, MenuActionKind action, int index)
{
    MenuItem item;
    item.label = label;
    item.action = action;
    item.index = index;
    items.push_back(item);
}

int MenuModel::Choose(int position) const
{
    // The range check comes before the cast, since a negative position would become a huge index.
    if (position < 0 || position >= static_cast<int>(items.size()))
        return ACTION_LEAVE;
    const MenuItem& item = items[static_cast<std::size_t>(position)];
    switch (item.action) {
    case MENU_STAY: return position;
    case MENU_RESULT: return item.index;
    default: return ACTION_LEAVE;
    }
}

void add_back_entry(MenuModel& menu)
{
    menu.Add(get_msg(MSG_BACK), MENU_LEAVE);
}

// ---- Componente ---------------------------------------------------------------------

void Componente::Set(const std::string& newName, int count)
{
    name = newName;
    n_values = std::max(count, 0);
    values.assign(static_cast<std::size_t>(n_values), 0.0f);
    // The extremes start inverted so that the first finite value replaces both.
    max = -FLOAT_BIG;
    min = FLOAT_BIG;
}

void Componente::MinMax()
{
    max = -FLOAT_BIG;
    min = FLOAT_BIG;
    // A NaN fails both comparisons and is skipped; with no values at all, max stays below min.
    for (float v : values) {
        max = std::max(max, v);
        min = std::min(min, v);
    }
}

// ---- Resultado --------------------------------------------------------------------

namespace {

std::string Named(const char* pattern, const std::string& name)
{
    // The pattern must contain %s: "Sxx-%s" with the name "Stress" gives "Sxx-Stress".
    std::string text = pattern;
    const std::string::size_type at = text.find("%s");
    return text.substr(0, at) + name + text.substr(at + 2);
}

} // namespace

Resultado::Resultado(const std::string& newName, int newKind, int newLocation, int count)
    : kind(newKind), location(newLocation), name(newName)
{
    static const char* const vector[] = {"X %s", "Y %s", "|%s|"};
    // The order fixes the component indices: principal_stresses reads Si, Sii and the angle at 3,
    // 4 and 5. Szz comes last so that both matrix kinds share the first six.
    static const char* const matrix[] = {"Sxx-%s", "Syy-%s", "Sxy-%s", "Si-%s",
                                         "Sii-%s", "Ang-%s", "Szz-%s"};
    switch (kind) {
    case KIND_VECTOR: n_components = 3; break;
    case KIND_MATRIX: n_components = 6; break;
    case KIND_MATRIX_ZZ: n_components = 7; break;
    default: n_components = 1; break;
    }
    components.resize(static_cast<std::size_t>(n_components));
    for (int c = 0; c < n_components; ++c) {
        std::string label = name;
        if (kind == KIND_VECTOR)
            label = Named(vector[c], name);
        else if (kind == KIND_MATRIX || kind == KIND_MATRIX_ZZ)
            label = Named(matrix[c], name);
        components[static_cast<std::size_t>(c)].Set(label, count);
    }
}

void Resultado::BuildMenu()
{
    menu = MenuModel();
    menu.capacity = n_components + 2;
    for (const Componente& c : components)
        menu.Add(c.name, MENU_STAY);
    add_back_entry(menu);
}

// ---- Paso ---------------------------------------------------------------------------

bool result_in_menu(const Resultado& r, int menu)
{
    switch (menu) {
    case RESULTS_ALL: return true;
    // Relies on the scalar kind being numbered below the vector and matrix kinds.
    case RESULTS_VECTORS_MATRICES: return r.kind >= KIND_VECTOR;
    case RESULTS_NODAL_VECTORS: return r.kind == KIND_VECTOR && r.location == LOCATION_NODES;
    case RESULTS_NODAL: return r.location == LOCATION_NODES;
    case RESULTS_GAUSS: return r.location == LOCATION_GAUSS;
    default: return false;
    }
}

void Paso::Set(float newValue, int count)
{
    results.clear();
    for (MenuModel& m : result_menus)
        m = MenuModel();
    value = newValue;
    n_results = count;
}

void Paso::BuildMenus()
{
    for (int k = 0; k < 5; ++k) {
        MenuModel& menu = result_menus[k];
        menu = MenuModel();
        menu.capacity = n_results + 2;
        // Filtering shifts positions, so each entry carries its index in results. With a scalar at
        // 0 and a vector at 1, the vector menu shows the vector at position 0 but returns 1.
        for (std::size_t j = 0; j < results.size(); ++j) {
            if (results[j] && result_in_menu(*results[j], k))
                menu.Add(results[j]->name, MENU_RESULT, static_cast<int>(j));
        }
        add_back_entry(menu);
    }
}

// ---- Analisis -------------------------------------------------------------------------

void Analisis::Set(const std::string& newName, int newType, int count)
{
    name = newName;
    type = newType;
    n_steps = std::max(count, 0);
    // Clearing first makes every step a new one; resize alone would keep old steps and their
    // results.
    steps.clear();
    steps.resize(static_cast<std::size_t>(n_steps));
    step_menus.clear();
    n_pages = 0;
}

void Analisis::BuildMenus()
{
    step_menus.clear();
    // 30 steps give 30 / 14 + 1 = 3 pages, holding 14, 14 and 2 steps. An exact multiple such as
    // 14 gives a second page with only the back entry.
    n_pages = std::min(n_steps / STEPS_PER_PAGE + 1, MAX_STEP_PAGES);
    int next = 0;
    for (int page = 0; page < n_pages; ++page) {
        MenuModel menu;
        menu.y1 = 0.107f;
        const bool last = page == n_pages - 1;
        const int count = last ? n_steps % STEPS_PER_PAGE : STEPS_PER_PAGE;
        menu.capacity = last ? count + 1 : STEPS_PER_PAGE + 2;
        // next runs on across pages, so position k on page p stands for step p * 14 + k; on a page
        // before the last, position 14 is the entry for more steps.
        for (int k = 0; k < count && next < n_steps; ++k, ++next) {
            char label[64];
            std::snprintf(label, sizeof label, "%g",
                          static_cast<double>(steps[static_cast<std::size_t>(next)].value));
            menu.Add(label, MENU_STAY);
        }
        if (!last)
            menu.Add(get_msg(MSG_MORE), MENU_STAY);
        add_back_entry(menu);
        step_menus.push_back(menu);
    }
}
