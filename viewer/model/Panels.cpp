/*
 * Turns heights and columns of the graphics window into panel pixels and composes the panels'
 * texts, without drawing anything. World heights grow upward while rows grow downward, so the row
 * formulas measure from the top of their area. The titles take their units from the global unit
 * indices, so they must be built again after another mesh file changes those.
 */
#include "Panels.h"
#include "ViewerStringIds.h"

#include "Contours.h"
#include "NumString.h"
#include "ViewerUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

std::string FormatG(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

int Trunc(double value)
{
    // Cuts toward zero, so a height less than one pixel above the top still gives row 0.
    return static_cast<int>(std::trunc(value));
}

const char* UnitName(const char* const (&names)[3], int index)
{
    // An index outside 0 .. 2 falls back to the first unit.
    return names[index >= 0 && index < 3 ? index : 0];
}

} // namespace

// ---- Values panel -------------------------------------------------------------------------

void legend_bar_range(float& Y0, float& Y1)
{
    // A tenth of the legend's height stays free at each end, leaving the bar the middle 80
    // percent.
    const float dy = 0.05f * (LEGEND_Y2 - LEGEND_Y1);
    Y0 = LEGEND_Y1 + 2 * dy;
    Y1 = LEGEND_Y2 - 2 * dy;
}

int legend_row(float y, float Y0, float Y1, int H)
{
    // With H = 200 and a bar from 0 to 1, y = 0.75 gives row 50; y = Y0 gives H, one past the last
    // pixel row. Y0 and Y1 must differ.
    return Trunc(static_cast<double>(H) * (Y1 - y) / (Y1 - Y0));
}

void legend_band_rows(float y, float y2, float Y0, float Y1, int H, int& top, int& bottom)
{
    // Neighbouring bands that share a height get the same row for it, so they meet without gap or
    // overlap.
    top = legend_row(y, Y0, Y1, H);
    bottom = legend_row(y2, Y0, Y1, H);
    if (top > bottom)
        std::swap(top, bottom);
}

bool legend_label_shown(int row, int H)
{
    return row >= 0 && row <= H;
}

std::string result_units(int result)
{
    // The brackets are split between the two tables: force 1 and surface 1 join to "(kg/cm2)".
    static const char* const lengths[3] = {"(m)", "(cm)", "(mm)"};
    static const char* const forces[3] = {"(N", "(kg", "(t"};
    static const char* const surfaces[3] = {"m2)", "cm2)", "mm2)"};
    if (result == 0)
        return UnitName(lengths, displacement_unit);
    if (result == 2 || result == 4)
        return std::string(UnitName(forces, force_unit)) + "/" + UnitName(surfaces, surface_unit);
    return std::string();
}

ValuesTexts contour_texts(int result, const std::string& result_name,
                          const std::string& component_name, double min, double max)
{
    ValuesTexts texts;
    std::string title;
    if (component_name.empty()) {
        title = result_name;
        // For a name of blanks only, the search gives npos, and adding 1 wraps to 0, so the whole
        // name is erased.
        title.erase(title.find_last_not_of(" \t\r\n") + 1);
    } else {
        title = CNumString(result_name).GetToken(1, " \n\t,:=").GetText();
        // A displacement component starting with '|' adds nothing to the title, which then shows
        // the result's token alone.
        if (!(result == 0 && component_name[0] == '|'))
            title += " " + CNumString(component_name).GetToken(1, " \n\t,:=-").GetText();
    }
    texts.min = get_string(STR_MIN) + FormatG(min);
    texts.max = get_string(STR_MAX) + FormatG(max);
    texts.title = title + " " + result_units(result);
    return texts;
}

std::string vector_title(int result, const std::string& result_name)
{
    return result_name + " " + result_units(result);
}

// ---- Materials panel ----------------------------------------------------------------------

int materials_column(float x, int W)
{
    return Trunc(static_cast<double>(W) * (x - MATERIAL_X1) / (MATERIAL_X2 - MATERIAL_X1));
}

int materials_row(float y, int H)
{
    return Trunc(static_cast<double>(H) * (MATERIAL_Y2 - y) / (MATERIAL_Y2 - MATERIAL_Y1));
}

std::vector<MaterialKey> materials_layout(const std::vector<int>& materials)
{
    std::vector<MaterialKey> keys;
    // Returning here also keeps the row height below from being divided by zero.
    if (materials.empty())
        return keys;
    const float dx = 0.05f * (MATERIAL_X2 - MATERIAL_X1);
    const float dy = 0.05f * (MATERIAL_Y2 - MATERIAL_Y1);
    const float bottom = MATERIAL_Y1 + 2 * dy;
    // With two materials a row is 0.049 high and two thirds of it, about 0.033, is cut to the
    // limit of about 0.031; from three materials on, the two thirds apply.
    const float row = (MATERIAL_Y2 - 2 * dy - bottom) / static_cast<float>(materials.size());
    // Each box takes two thirds of its row, centred, so that boxes of
    // neighbouring rows stay apart; with few materials no more than a
    // quarter of the area, so that a single box is not a bar.
    const float height = std::min(row * 2 / 3, (MATERIAL_Y2 - MATERIAL_Y1) / 4);
    const float gap = (row - height) / 2;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        MaterialKey key;
        key.material = materials[i];
        const float y0 = bottom + static_cast<float>(i) * row;
        key.x1 = MATERIAL_X1 + 2 * dx;
        key.x2 = MATERIAL_X1 + 6 * dx;
        key.y1 = y0 + gap;
        key.y2 = y0 + row - gap;
        key.label_x = MATERIAL_X1 + 7 * dx;
        key.label_y = y0 + row / 2 - 1.8f * dy;
        char label[64];
        // The message serves as the format, so its text must hold exactly one integer conversion;
        // longer labels are cut to 63 characters.
        std::snprintf(label, sizeof label, get_msg(MSG_MATERIAL_LABEL).c_str(), materials[i]);
        key.label = label;
        keys.push_back(key);
    }
    return keys;
}

// ---- Information panel --------------------------------------------------------------------

int info_row(float a, float b, float c, int H)
{
    // A height halfway down the band in a panel 200 pixels high gives 100 - 20 = row 80.
    return Trunc(static_cast<double>(H) * (a - b) / (c - b)) - H / 10;
}

std::vector<InfoLine> info_layout(const std::vector<std::string>& lines)
{
    std::vector<InfoLine> laid;
    const float h = (INFO_TOP - INFO_BOTTOM) / 7;
    // Six lines end 6.5 h below the top, still inside the band; a seventh would fall below it, as
    // the number of lines is not limited here.
    float y = INFO_TOP - 1.5f * h;
    for (const std::string& text : lines) {
        laid.push_back({text, y});
        y -= h;
    }
    return laid;
}
