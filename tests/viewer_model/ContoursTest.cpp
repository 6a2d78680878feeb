// Colour scales, contour levels, the strips and lines of a sub-triangle,
// the legend, and contour pictures of loaded results.
#include "ViewerTestSupport.h"

#include <cmath>

namespace {

// Collects what a sub-triangle draws.
struct Collect : ContourSink {
    struct Item {
        int colour;
        std::vector<Punto> points;
    };
    std::vector<Item> lines, polygons;
    void Line(int colour, const Punto& a, const Punto& b) override { lines.push_back({colour, {a, b}}); }
    void Polygon(int colour, const Punto* p, int n) override
    {
        polygons.push_back({colour, std::vector<Punto>(p, p + n)});
    }
};

double Area(const std::vector<Punto>& p)
{
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Punto& a = p[i];
        const Punto& b = p[(i + 1) % p.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::fabs(twice) / 2;
}

} // namespace

TEST_F(DrawingTest, FixedIntervalThreeOnZeroToTen)
{
    float levels[256];
    int bands = 0;
    fixed_interval = 3.0f;
    line_count = colour_count = 0;
    ASSERT_EQ(contour_levels(true, 0, 10, levels, bands), 4);
    EXPECT_FLOAT_EQ(levels[0], 0);
    EXPECT_FLOAT_EQ(levels[1], 3);
    EXPECT_FLOAT_EQ(levels[2], 6);
    EXPECT_FLOAT_EQ(levels[3], 10);
    ASSERT_EQ(contour_levels(false, 0, 10, levels, bands), 5);
    EXPECT_EQ(bands, 4);
    const float expected[] = {0, 3, 6, 9, 12};
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(levels[k], expected[k]);
}

TEST_F(DrawingTest, LevelCountsOfTheSettings)
{
    float levels[256];
    int bands = 0;
    // Initial settings: the extremes and 50 lines between; 228 bands.
    EXPECT_EQ(contour_levels(true, -1, 1, levels, bands), 52);
    EXPECT_FLOAT_EQ(levels[51], 1);
    EXPECT_EQ(contour_levels(false, -1, 1, levels, bands), 229);
    EXPECT_EQ(bands, 228);
    // An interval too small for 228 levels falls back to the count, for
    // this picture only.
    fixed_interval = 1e-6f;
    line_count = colour_count = 0;
    EXPECT_EQ(contour_levels(true, 0, 10, levels, bands), 230);
    EXPECT_FLOAT_EQ(fixed_interval, 1e-6f);
    // No count and no interval: one line between the extremes, one band.
    fixed_interval = 0;
    EXPECT_EQ(contour_levels(true, 0, 10, levels, bands), 3);
    EXPECT_EQ(contour_levels(false, 0, 10, levels, bands), 2);
}

TEST_F(DrawingTest, ScaleColours)
{
    // Channels are truncated: 2/3 of 255 gives 169, 0.4 gives 101.
    define_colores(5);
    const std::vector<std::string> expected = {
        "mapcolor 28 0 102 255", "mapcolor 29 0 255 169", "mapcolor 30 170 255 0",
        "mapcolor 31 255 101 0", "mapcolor 32 127 0 0"};
    EXPECT_EQ(Calls("mapcolor"), expected);
    EXPECT_EQ(scale_count, 5);
    EXPECT_EQ(scale_index[1], 28);
    EXPECT_EQ(scale_index[5], 32);
    EXPECT_EQ(scale_index[0], 0);
    short rgb[3];
    rainbow_colour(1, 228, rgb);
    EXPECT_EQ(rgb[0], 0);
    EXPECT_EQ(rgb[2], 133);  // dark blue: 1 / 45.6 + 0.5
    EXPECT_EQ(grey_level(228, 228), 255);
    EXPECT_EQ(grey_level(1, 228), 4);  // log10(1 + 9 / 228) x 255
    // More colours than the map holds repeat the last entry.
    define_colores(230);
    EXPECT_EQ(scale_index[230], 255);
    EXPECT_EQ(Calls("mapcolor 256").size(), 0u);
}

TEST_F(DrawingTest, TriangleStripsCoverItOnceBandByBand)
{
    fixed_interval = 3.0f;
    line_count = colour_count = 0;
    float levels[256];
    int bands = 0;
    const int count = contour_levels(false, 0, 10, levels, bands);
    define_colores(static_cast<unsigned>(bands));
    // Value = x on the triangle (0, 0), (10, 0), (0, 10).
    const Punto p[3] = {{0, 0}, {10, 0}, {0, 10}};
    const float v[3] = {0, 10, 0};
    Collect c;
    isoareas_triangle(p, v, levels, count, c);
    ASSERT_EQ(c.polygons.size(), 5u);
    // A zero-area strip along the edge at the minimum, then bands 0 to 3.
    const int colours[] = {0, 28, 29, 30, 31};
    const double areas[] = {0, 25.5, 16.5, 7.5, 0.5};
    double total = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(c.polygons[i].colour, colours[i]) << i;
        EXPECT_NEAR(Area(c.polygons[i].points), areas[i], 1e-4) << i;
        total += Area(c.polygons[i].points);
    }
    EXPECT_NEAR(total, 50, 1e-4);
}

TEST_F(DrawingTest, TriangleIsolinesLieOnTheirLevels)
{
    fixed_interval = 3.0f;
    line_count = colour_count = 0;
    float levels[256];
    int bands = 0;
    const int count = contour_levels(true, 0, 10, levels, bands);
    const Punto p[3] = {{0, 0}, {10, 0}, {0, 10}};
    const float v[3] = {0, 10, 0};
    Collect c;
    isolines_triangle(p, v, levels, count, c);
    // Level 0 along the edge at the minimum, then x = 3 and x = 6.
    ASSERT_EQ(c.lines.size(), 3u);
    EXPECT_FLOAT_EQ(c.lines[1].points[0].x, 3);
    EXPECT_FLOAT_EQ(c.lines[1].points[1].x, 3);
    EXPECT_FLOAT_EQ(c.lines[1].points[1].y, 7);
    EXPECT_FLOAT_EQ(c.lines[2].points[0].x, 6);
    EXPECT_EQ(c.lines[2].colour, scale_index[3]);
    // Values within one band draw no line and one triangle.
    const float flat[3] = {4, 5, 5.5f};
    Collect one;
    isolines_triangle(p, flat, levels, count, one);
    isoareas_triangle(p, flat, levels, count, one);
    EXPECT_TRUE(one.lines.empty());
    EXPECT_EQ(one.polygons.size(), 1u);
}

TEST_F(DrawingTest, LegendLabels)
{
    float levels[256];
    for (int k = 0; k < 256; ++k)
        levels[k] = static_cast<float>(k);
    // Nine bands: levels 0 to 8, none for the top.
    Legend nine = legend_layout(false, 9, levels);
    ASSERT_EQ(nine.labels.size(), 9u);
    EXPECT_EQ(nine.labels[8].text, "8");
    EXPECT_EQ(nine.bars.size(), 9u);
    // 228 bands: ten labels, the last the maximum.
    Legend many = legend_layout(false, 228, levels);
    ASSERT_EQ(many.labels.size(), 10u);
    EXPECT_EQ(many.labels.back().text, "228");
    EXPECT_EQ(many.labels.front().text, "0");
    // One isoline alone: a finite layout.
    Legend single = legend_layout(true, 1, levels);
    ASSERT_EQ(single.bars.size(), 1u);
    EXPECT_TRUE(std::isfinite(single.bars[0].y0));
}

TEST_F(DrawingTest, IsoareasOfANodalResultAreRecordedAndRedrawn)
{
    const std::string results = Header("Temperatura", "    2    1    1    1    0") + "1 0\n2 10\n3 10\n4 0\n";
    ASSERT_EQ(Load(OneQuadMesh(), results), 1);
    Legend shown;
    viewer_hooks().values_legend = [&shown](const Legend& l) { shown = l; };
    first_drawing();
    record_clear();
    choices = {0};  // the one nodal result, one component: no component menu
    EXPECT_EQ(isoareas_menu(), 254);
    EXPECT_EQ(modelo->cur_result, 0);
    EXPECT_EQ(modelo->cur_component, 0);
    EXPECT_EQ(modelo->result_shown, 2);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_NE(modelo->obj_result, 0);
    EXPECT_EQ(Calls("mapcolor").size(), 228u);
    EXPECT_GT(Calls("fill").size(), 4u);
    EXPECT_EQ(shown.bars.size(), 228u);
}

TEST_F(DrawingTest, GaussResultsAreNeverContouredAsNodal)
{
    const std::string results = Header("Puntos de Gauss", "    0    4    1") +
                                Header("Gauss", "    2    1    1    2    0") + "1 1\n2 2\n3 3\n4 4\n" +
                                Header("Nodal", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n4 4\n";
    ASSERT_EQ(Load(OneQuadMesh(), results), 1);
    // Result 1 is the Gauss block (nodal sorts first).
    ASSERT_EQ(modelo->analyses[0].steps[0].results[1]->location, LOCATION_GAUSS);
    EXPECT_EQ(draw_isolines(1, 0), 254);
    EXPECT_EQ(modelo->obj_result, 0);
    EXPECT_EQ(draw_isolines(0, 5), 254);
    EXPECT_EQ(modelo->obj_result, 0);
    EXPECT_EQ(draw_isolines(0, 0), 254);
    EXPECT_NE(modelo->obj_result, 0);
    EXPECT_EQ(modelo->result_shown, 3);
}

TEST_F(DrawingTest, ContoursWithoutAStepWarn)
{
    ASSERT_EQ(OpenMesh(OneQuadMesh()), 254);
    EXPECT_EQ(isolines_menu(), 0);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Escoja un estado de carga y un paso primero.");
}

// A uniform field (Sx = 100 everywhere) and a sub-triangle lying at the
// minimum of another field fill with the scale's colour of their value,
// never with entry 0 (black); the legend keeps the bands of the count.
TEST_F(DrawingTest, TrianglesAtTheMinimumTakeTheScalesFirstColour)
{
    const Punto p[3] = {{0, 0}, {10, 0}, {0, 10}};
    struct Case {
        const char* why;
        float min, max;
        float v[3];
    };
    const Case cases[] = {
        {"uniform field", 100, 100, {100, 100, 100}},
        {"corner field at its minimum", 0, 10, {0, 0, 0}},
    };
    for (const Case& k : cases) {
        float levels[256];
        int bands = 0;
        const int count = contour_levels(false, k.min, k.max, levels, bands);
        define_colores(static_cast<unsigned>(bands));
        Collect c;
        isoareas_triangle(p, k.v, levels, count, c);
        ASSERT_EQ(c.polygons.size(), 1u) << k.why;
        EXPECT_EQ(c.polygons[0].colour, scale_index[1]) << k.why;
        EXPECT_NE(c.polygons[0].colour, 0) << k.why;
        EXPECT_EQ(legend_layout(false, bands, levels).bars.size(), static_cast<std::size_t>(bands)) << k.why;
    }
}
