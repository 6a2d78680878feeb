// The panels beside the graphics view: mapping of the legend, material and
// information bands onto a panel's pixels, the values panel's titles, the
// material legend and the information lines.
#include "Panels.h"
#include "ViewerTestSupport.h"

namespace {

// World y grows upwards while pixel rows grow downwards, so the mapping has to turn the axis
// round. The bar leaves a tenth of the area's height of 0.245 free at both ends, so it runs from
// 0.0795 to 0.2755.
TEST(PanelMapping, LegendRowsRunFromTheTopDown)
{
    float Y0 = 0, Y1 = 0;
    legend_bar_range(Y0, Y1);
    EXPECT_FLOAT_EQ(Y0, 0.055f + 0.1f * 0.245f);
    EXPECT_FLOAT_EQ(Y1, 0.3f - 0.1f * 0.245f);
    const int H = 200;
    EXPECT_EQ(legend_row(Y1, Y0, Y1, H), 0);
    EXPECT_EQ(legend_row(Y0, Y0, Y1, H), H);
    // Halfway may round to either neighbouring row, hence the tolerance of one pixel.
    EXPECT_NEAR(legend_row((Y0 + Y1) / 2, Y0, Y1, H), H / 2, 1);
    // A band given upside down covers the same rows.
    int top = 0, bottom = 0;
    legend_band_rows(Y0, Y1, Y0, Y1, H, top, bottom);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, H);
    legend_band_rows(Y1, Y0, Y0, Y1, H, top, bottom);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, H);
}

TEST(PanelMapping, LowestContourLabelFallsBelowTheColumn)
{
    float Y0 = 0, Y1 = 0;
    legend_bar_range(Y0, Y1);
    const int H = 180;
    for (int bands : {9, 40}) {
        // A column of n bands has n + 1 bounds, so the array holds one level more than there are
        // bands.
        std::vector<float> levels(static_cast<std::size_t>(bands) + 1);
        for (int k = 0; k <= bands; ++k)
            levels[static_cast<std::size_t>(k)] = static_cast<float>(k);
        const Legend legend = legend_layout(false, bands, levels.data());
        // Stops the test here if the layout is empty, since labels[0] is read next.
        ASSERT_FALSE(legend.labels.empty());
        // 0.9 dy below Y0, dy a twentieth of the area: below the column.
        const int first = legend_row(legend.labels[0].y, Y0, Y1, H);
        EXPECT_GT(first, H) << bands;
        EXPECT_FALSE(legend_label_shown(first, H)) << bands;
        for (std::size_t i = 1; i < legend.labels.size(); ++i)
            EXPECT_TRUE(legend_label_shown(legend_row(legend.labels[i].y, Y0, Y1, H), H))
                << bands << " label " << i;
    }
}

// The result number picks the unit of the title: 0 takes the displacement unit, 2 and 4 take force
// over surface, and 1 and 3 have none, so their titles end in a blank.
struct TitleCase {
    const char* why;
    int result;
    const char* resultName;
    const char* componentName;
    int force, surface, displacement;
    const char* title;
};

TEST(ValuesTexts, TitlesOfContours)
{
    const TitleCase cases[] = {
        {"modulus of the displacements: no component word", 0, "Desplazamientos", "|Desplazamientos|",
         0, 0, 1, "Desplazamientos (cm)"},
        {"a displacement component", 0, "Desplazamientos", "X Desplazamientos", 0, 0, 2,
         "Desplazamientos X (mm)"},
        {"stress component, first words only", 2, "Tensiones nodales", "Sxx-Tensiones", 1, 1, 0,
         "Tensiones Sxx (kg/cm2)"},
        {"stresses in tonnes per square millimetre", 4, "Tensiones", "Si-Tensiones", 2, 2, 0,
         "Tensiones Si (t/mm2)"},
        {"a bar only matters for result 0", 1, "Deformaciones", "|Def|", 0, 0, 0,
         "Deformaciones |Def| "},
        {"empty component: trailing blanks go, the title ends in a blank", 3, "Temperatura    ",
         "", 0, 0, 0, "Temperatura "},
        {"empty component of the displacements", 0, "Despl  ", "", 0, 0, 0, "Despl (m)"},
    };
    for (const TitleCase& c : cases) {
        // The units are globals that contour_texts reads while it builds the title, so they must
        // be set before the call.
        force_unit = c.force;
        surface_unit = c.surface;
        displacement_unit = c.displacement;
        EXPECT_EQ(contour_texts(c.result, c.resultName, c.componentName, 0, 1).title, c.title)
            << c.why;
    }
    // Back to zero, so that the titles below come out in metres and tests run later do not inherit
    // the units of the last case.
    force_unit = surface_unit = displacement_unit = 0;
    // The limits are written as printf's %g would: 250000 keeps its digits, while -1.5e-7 gets an
    // exponent of two digits.
    const ValuesTexts t = contour_texts(2, "Tensiones", "Sxx-Tensiones", -1.5e-7, 250000);
    EXPECT_EQ(t.min, "Min: -1.5e-07");
    EXPECT_EQ(t.max, "Max: 250000");
    EXPECT_EQ(vector_title(0, "Desplazamientos"), "Desplazamientos (m)");
    EXPECT_EQ(vector_title(1, "Reacciones"), "Reacciones ");
}

// Columns follow x from left to right, but rows run against y: the upper edge MATERIAL_Y2 is row 0
// and the lower edge MATERIAL_Y1 is row H.
TEST(MaterialsPanel, ColumnsRowsAndLegend)
{
    const int W = 120, H = 110;
    EXPECT_EQ(materials_column(MATERIAL_X1, W), 0);
    EXPECT_EQ(materials_column(MATERIAL_X2, W), W);
    EXPECT_EQ(materials_row(MATERIAL_Y2, H), 0);
    EXPECT_EQ(materials_row(MATERIAL_Y1, H), H);

    // The numbers are deliberately out of order: the keys keep the order given and are not sorted
    // by material.
    const std::vector<MaterialKey> keys = materials_layout({3, 1, 7});
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].label, "Mat. 3");
    EXPECT_EQ(keys[2].label, "Mat. 7");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const MaterialKey& k = keys[i];
        // Inside the panel, first material at the bottom, boxes apart.
        EXPECT_GE(materials_column(k.x1, W), 0);
        EXPECT_LE(materials_column(k.x2, W), W);
        EXPECT_LT(materials_column(k.x2, W), materials_column(k.label_x, W));
        EXPECT_GT(materials_row(k.y1, H), materials_row(k.y2, H));
        EXPECT_GE(materials_row(k.y2, H), 0);
        EXPECT_LE(materials_row(k.y1, H), H);
        // The label may start below its box, but by less than one box height.
        EXPECT_GT(k.label_y, k.y1 - (k.y2 - k.y1));
        if (i > 0) {
            // World y grows upwards, so a box lies clear above the one before when its lower edge
            // is past that one's upper edge.
            EXPECT_GT(k.y1, keys[i - 1].y2);
        }
    }
    EXPECT_TRUE(materials_layout({}).empty());
}

TEST(InfoPanel, LinesLieInsideThePanel)
{
    const int H = 80;
    // The text area is as tall as the panel but shifted up by a tenth: with 80 rows its top falls
    // on row -8 and its bottom on row 72.
    EXPECT_EQ(info_row(INFO_TOP, INFO_TOP, INFO_BOTTOM, H), -H / 10);
    EXPECT_EQ(info_row(INFO_BOTTOM, INFO_TOP, INFO_BOTTOM, H), H - H / 10);
}

TEST_F(ViewerModelTest, InfoLinesRunDownThePanelInOrder)
{
    ASSERT_EQ(OpenMesh(OneQuadMesh()), 254);
    const std::vector<InfoLine> lines = info_layout(model_info_lines());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[0].text.find("mesh.dat"), std::string::npos);
    // The count is of the nodes in the file; the centre point added to a quadrilateral is not
    // among the 4.
    EXPECT_EQ(lines[1].text, "4 Puntos y 1 Elementos");
    const int H = 80;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The row has to stay inside 0 to H - 1 and grow from line to line, otherwise text would
        // be cut off or drawn over the line above.
        const int row = info_row(lines[i].y, INFO_TOP, INFO_BOTTOM, H);
        EXPECT_GE(row, 0);
        EXPECT_LT(row, H);
        if (i > 0) {
            EXPECT_GT(row, info_row(lines[i - 1].y, INFO_TOP, INFO_BOTTOM, H));
        }
    }
}

} // namespace
