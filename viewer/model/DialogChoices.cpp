/*
 * Turns the model and the contour settings into plain lists and records for the dialogs, and
 * carries edited records back. The global modelo is the shared state: the functions that test it
 * give an empty or default value, or do nothing, while it is null. Geometry needs a fixed order of
 * calls: geometry_from_model fills a record, the caller keeps a copy and edits the record,
 * geometry_changes sets the change flags against the copy, and apply_geometry draws by those
 * flags, so without the flags it draws nothing.
 */
#include "DialogChoices.h"
#include "ViewerStringIds.h"

#include "Contours.h"
#include "ModelDrawing.h"
#include "ViewerUtil.h"

#include <algorithm>
#include <cstdio>

// ---- Result selection ---------------------------------------------------------------------

bool choose_first_load_case()
{
    if (!modelo)
        return false;
    // The two indices are replaced independently: an analysis already chosen is kept when just the
    // step is missing.
    bool changed = false;
    if (modelo->cur_analysis == NONE_SELECTED) {
        modelo->cur_analysis = 0;
        changed = true;
    }
    if (modelo->cur_step == NONE_SELECTED) {
        modelo->cur_step = 0;
        changed = true;
    }
    return changed;
}

std::vector<ResultEntry> result_entries(bool vector_mode)
{
    std::vector<ResultEntry> entries;
    const Paso* step = current_step();
    if (!step)
        return entries;
    const MenuModel& menu = step->result_menus[vector_mode ? RESULTS_VECTORS_MATRICES : RESULTS_NODAL];
    // The index is kept with the label because entries of other kinds are skipped, so a position
    // in this list need not be the result's index in the step.
    for (const MenuItem& item : menu.items)
        if (item.action == MENU_RESULT)
            entries.push_back({item.label, item.index});
    return entries;
}

std::vector<std::string> component_entries(int result, bool vector_mode)
{
    std::vector<std::string> labels;
    const Resultado* r = step_result(result);
    if (!r || (vector_mode && r->kind != KIND_VECTOR))
        return labels;
    for (const MenuItem& item : r->menu.items)
        if (item.action != MENU_LEAVE)
            labels.push_back(item.label);
    return labels;
}

// ---- Load case ----------------------------------------------------------------------------

std::vector<std::string> analysis_names()
{
    std::vector<std::string> names;
    if (modelo)
        for (const Analisis& a : modelo->analyses)
            names.push_back(a.name);
    return names;
}

std::vector<std::string> step_labels(int analysis)
{
    std::vector<std::string> labels;
    if (!modelo || analysis < 0 || analysis >= static_cast<int>(modelo->analyses.size()))
        return labels;
    const Analisis& a = modelo->analyses[static_cast<std::size_t>(analysis)];
    for (int i = 0; i < a.n_steps; ++i) {
        // Steps are spread over menu pages: with 14 entries a page, step 20 is entry 6 of page 1.
        const std::size_t page = static_cast<std::size_t>(i / STEPS_PER_PAGE);
        const std::size_t entry = static_cast<std::size_t>(i % STEPS_PER_PAGE);
        // A missing page, a short page or an entry with another action falls through to the step's
        // value, so each step adds exactly one line and line i stays step i.
        if (page < a.step_menus.size() && entry < a.step_menus[page].items.size() &&
            a.step_menus[page].items[entry].action == MENU_STAY) {
            labels.push_back(a.step_menus[page].items[entry].label);
            continue;
        }
        char label[64];
        std::snprintf(label, sizeof label, "%g",
                      static_cast<double>(a.steps[static_cast<std::size_t>(i)].value));
        labels.push_back(label);
    }
    return labels;
}

void choose_load_case(int analysis, int step)
{
    if (!modelo)
        return;
    // The indices are stored as given, without a range check, so the caller passes positions from
    // analysis_names and step_labels.
    modelo->cur_analysis = analysis;
    modelo->cur_step = step;
}

// ---- Program options ----------------------------------------------------------------------

OptionsRecord options_from_settings()
{
    OptionsRecord record;
    record.nColours = colour_count;
    record.nLines = line_count;
    record.fInterval = fixed_interval;
    return record;
}

void apply_options(const OptionsRecord& record)
{
    // With the box ticked the record's counts are ignored; without it, its interval is.
    if (record.bFixed) {
        fixed_interval = record.fInterval;
        colour_count = 0;
        line_count = 0;
    } else {
        fixed_interval = 0;
        colour_count = record.nColours;
        line_count = record.nLines;
    }
}

// ---- Geometry -----------------------------------------------------------------------------

GeometryRecord geometry_from_model()
{
    GeometryRecord record;
    if (!modelo)
        return record;
    // A result_shown of 0 stands for the material picture, but a show_material of 0 overrides it,
    // since 0 means that no material is shown.
    record.bMaterials = modelo->result_shown == 0 ? 1 : 0;
    record.nMaterial = modelo->show_material;
    if (record.nMaterial == 0)
        record.bMaterials = 0;
    record.bGauss = modelo->show_gauss;
    record.bMesh = modelo->mesh_mode == 1 ? 1 : 0;
    return record;
}

int check_material_choice(int material)
{
    // Zero is refused before the lookup because the record uses it for no material.
    if (material == 0)
        return STR_BAD_MATERIAL_ENTRY;
    if (!material_exists(material))
        return STR_NO_SUCH_MATERIAL;
    return 0;
}

void geometry_changes(GeometryRecord& record, const GeometryRecord& before)
{
    record.bGaussChanged = record.bGauss != before.bGauss;
    record.bMeshChanged = record.bMesh != before.bMesh;
    // ALL_MATERIALS and -1 both mean every material; without materials
    // before and after, the number kept does not matter.
    const int material = record.nMaterial == -1 ? ALL_MATERIALS : record.nMaterial;
    const int materialBefore = before.nMaterial == -1 ? ALL_MATERIALS : before.nMaterial;
    record.bMaterialsChanged = record.bMaterials != before.bMaterials ||
                               (record.bMaterials && material != materialBefore);
}

void apply_geometry(const GeometryRecord& record)
{
    if (!modelo)
        return;
    // A change of the Gauss setting alone also redraws the mesh or contour first. When the points
    // go off, that redraw is the whole change; when they come on, they are drawn after it.
    if (record.bMeshChanged || record.bGaussChanged) {
        if (record.bMesh)
            show_mesh();
        else
            show_boundary();
        if (record.bGauss)
            show_gauss_points();
    }
    if (!record.bMaterialsChanged)
        return;
    if (record.bMaterials) {
        // The record may carry ALL_MATERIALS or -1 for every material; both reach show_materials
        // as -1.
        show_materials(record.nMaterial == ALL_MATERIALS ? -1 : record.nMaterial);
    } else {
        // No material picture: the mesh alone, not every element in the
        // background colour.
        modelo->result_shown = -1;
        // With these two values geometry_from_model reports materials off the next time.
        modelo->show_material = 0;
        redraw_model();
    }
}

// ---- Labels -------------------------------------------------------------------------------

int apply_labels(int code)
{
    switch (code) {
    case LABELS_NONE: return no_labels();
    case LABELS_NODES: return label_nodes();
    case LABELS_ELEMENTS: return label_elements();
    case LABELS_NODES_ELEMENTS: return label_nodes_and_elements();
    case LABELS_GAUSS: return label_gauss();
    default: return ACTION_STAY;
    }
}

// ---- Value dialog -------------------------------------------------------------------------

bool placement_on_desktop(int x, int y, int width, int height, const ScreenRect& desktop)
{
    // The overlap runs from the later left or top edge to the earlier right or bottom edge. On a
    // desktop starting at x = 0, a dialog 200 wide at x = -190 leaves 10 columns and is refused,
    // while at -189 it leaves 11 and passes in width. Without an overlap the difference is zero or
    // negative, which is refused by the same test.
    const int left = std::max(x, desktop.x);
    const int right = std::min(x + width, desktop.x + desktop.width);
    const int top = std::max(y, desktop.y);
    const int bottom = std::min(y + height, desktop.y + desktop.height);
    return right - left > 10 && bottom - top > 10;
}
