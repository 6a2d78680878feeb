// Arrows and principal crosses: amplification, geometry, colours and the
// prompt loop.
#include "ViewerTestSupport.h"

#include <cfloat>
#include <cmath>

namespace {

// A model 10 wide and 5 high: one quadrilateral.
std::string WideQuadMesh()
{
    return MeshFile("1 4 4", "1 0 0\n2 10 0\n3 10 5\n4 0 5\n", "1 1 2 3 4 1\n");
}

} // namespace

TEST_F(DrawingTest, AutomaticAmplificationIsATwentiethOfTheModel)
{
    const std::string results = Header("Despl", "    2    1    2    1    0") + "1 -1 0\n2 1 0\n3 0 0\n4 0 0\n";
    ASSERT_EQ(Load(WideQuadMesh(), results), 1);
    EXPECT_FLOAT_EQ(vector_scale(Result(0, 0, 0)), 0.25f);
}

TEST_F(DrawingTest, ArrowGeometry)
{
    // X component at a node: horizontal, heads symmetric about the shaft.
    const Arrow a = vector_arrow(1, 2, 3, 4, 0, 1.0f, false, 1.0f);
    EXPECT_FLOAT_EQ(a.tip.x, 4);
    EXPECT_FLOAT_EQ(a.tip.y, 2);
    EXPECT_FLOAT_EQ(a.w1.x, a.w2.x);
    EXPECT_FLOAT_EQ(a.w1.y - 2, 2 - a.w2.y);
    // Head 0.2 of the amplification back along X, half-width 0.1.
    EXPECT_FLOAT_EQ(a.w1.x, 4 - 0.6f);
    EXPECT_FLOAT_EQ(a.w1.y, 2 - 0.3f);
    // At a Gauss point the same head leans by 0.1 u.
    const Arrow g = vector_arrow(1, 2, 3, 4, 0, 1.0f, true, 10.0f);
    EXPECT_NE(g.w1.y - 2, 2 - g.w2.y);
    // Both components: along the vector.
    const Arrow v = vector_arrow(0, 0, 3, 4, 2, 2.0f, false, 1.0f);
    EXPECT_FLOAT_EQ(v.tip.x, 6);
    EXPECT_FLOAT_EQ(v.tip.y, 8);
}

TEST_F(DrawingTest, PrincipalCrossesPointOutInTensionInInCompression)
{
    const Cross t = principal_arrow({0, 0}, 2.0f, 0.0, 1.0f);
    EXPECT_EQ(t.colour, 1);
    EXPECT_FLOAT_EQ(t.points[1].x, -1);  // A
    EXPECT_FLOAT_EQ(t.points[4].x, 0);   // the centre
    EXPECT_FLOAT_EQ(t.points[5].x, 1);   // B
    // Tension: the tips at A and B point outward, so their barbs lie on the
    // inner side; compression the other way round.
    EXPECT_GT(t.points[0].x, -1);
    EXPECT_LT(t.points[6].x, 1);
    const Cross c = principal_arrow({0, 0}, -2.0f, 0.0, 1.0f);
    EXPECT_EQ(c.colour, 4);
    EXPECT_LT(c.points[0].x, -1);
    EXPECT_GT(c.points[6].x, 1);
    // A principal value of 0: a compression cross of no length.
    const Cross z = principal_arrow({5, 5}, 0.0f, 0.3, 1.0f);
    EXPECT_EQ(z.colour, 4);
    for (const Punto& p : z.points) {
        EXPECT_FLOAT_EQ(p.x, 5);
        EXPECT_FLOAT_EQ(p.y, 5);
    }
}

// At any amplification a cross is the line through its point along its
// angle, and an arrow the line from its point along its vector: ends beyond
// any window, finite, however large the amplification (the drawing library
// clips them).
TEST_F(DrawingTest, HugeAmplificationsKeepArrowsAndCrossesOnTheirPoints)
{
    const Punto at = {30, 20};
    for (float s : {1e8f, 1e30f, FLT_MAX}) {
        SCOPED_TRACE(s);
        const Cross c = principal_arrow(at, 3e5f, 0.5, s);
        for (const Punto& p : c.points)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_EQ(c.points[4].x, at.x);
        EXPECT_EQ(c.points[4].y, at.y);
        for (int end : {1, 5}) {
            const double dx = c.points[end].x - at.x, dy = c.points[end].y - at.y;
            EXPECT_GT(std::hypot(dx, dy), 1e12);
            EXPECT_NEAR(std::fabs(std::atan2(dy, dx)), end == 5 ? 0.5 : M_PI - 0.5, 1e-6);
        }
        const Arrow a = vector_arrow(at.x, at.y, 3e5f, -4e5f, 2, s, true, 1e5f);
        for (const Punto& p : {a.base, a.tip, a.w1, a.w2})
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_GT(std::hypot(a.tip.x - at.x, a.tip.y - at.y), 1e12);
        EXPECT_NEAR(std::atan2(a.tip.y - at.y, a.tip.x - at.x), std::atan2(-4.0, 3.0), 1e-6);
    }
}

TEST_F(DrawingTest, TypedFactorsMultiplyTheAmplification)
{
    const std::string results = Header("Despl", "    2    1    2    1    0") + "1 -1 0\n2 1 0\n3 0 1\n4 0 0\n";
    ASSERT_EQ(Load(WideQuadMesh(), results), 1);
    first_drawing();
    // A factor of 2, an answer that is no number (asked again), then the end.
    answers = {"2", "dos", ""};
    EXPECT_EQ(show_vectors(0, 2, 1), 254);
    EXPECT_FLOAT_EQ(vector_amplification, 0.5f);
    EXPECT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0], "Amplificación:");
    EXPECT_EQ(modelo->result_shown, 1);
    // The five-colour scale; a modulus beyond the X component's range takes
    // its last colour.
    record_clear();
    answers = {""};
    EXPECT_EQ(show_vectors(0, 0, 1), 254);
    for (const std::string& c : Calls("color "))
        EXPECT_LE(std::stoi(c.substr(6)), 255) << c;
    EXPECT_EQ(Calls("mapcolor").size(), 5u);
}

TEST_F(DrawingTest, VectorsMenuRunsResultComponentAndColouring)
{
    const std::string results = Header("Despl", "    2    1    2    1    0") + "1 -1 0\n2 1 0\n3 0 1\n4 0 0\n" +
                                Header("T", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n4 4\n";
    ASSERT_EQ(Load(WideQuadMesh(), results), 1);
    first_drawing();
    choices = {0, 2, 1};  // the vector, its modulus, one colour
    EXPECT_EQ(vectors_menu(), 254);
    ASSERT_EQ(menus.size(), 3u);
    // Menu 1 lists the vectors and matrices only.
    EXPECT_EQ(menus[0].items.size(), 2u);
    EXPECT_EQ(modelo->cur_result, 1);
    EXPECT_EQ(Calls("color 17").size(), 1u);
    // A scalar reaching the command draws nothing.
    record_clear();
    EXPECT_EQ(show_vectors(0, 0, 0), 254);
    EXPECT_TRUE(Calls("draw").empty());
}

TEST_F(DrawingTest, PrincipalStressesOfAGaussMatrix)
{
    const std::string results = Header("Puntos de Gauss", "    0    4    1") +
                                Header("Sig", "    2    1    3    2    0") +
                                "1 2 -1 0\n2 -1 -1 0\n3 -1 -1 0\n4 -1 -1 0\n";
    ASSERT_EQ(Load(WideQuadMesh(), results), 1);
    first_drawing();
    record_clear();
    EXPECT_EQ(show_vectors(0, 0, 0), 254);
    // Red for the one tension, blue for the compressions.
    EXPECT_FALSE(Calls("color 1").empty());
    EXPECT_FALSE(Calls("color 4").empty());
    // Sxx from -1 to 2 over a model 10 wide: amplification 10 / 60.
    EXPECT_FLOAT_EQ(stress_amplification, 10.0f / 60.0f);
}

TEST_F(DrawingTest, VectorsWithoutAStepWarn)
{
    ASSERT_EQ(OpenMesh(OneQuadMesh()), 254);
    EXPECT_EQ(vectors_menu(), 0);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Carge un caso de carga y un paso primero");
}
