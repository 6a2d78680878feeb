// Lines and polygons with clipping, vertex modes, text and line styles, on
// the recording device (which lets the library clip).
#include "DrawlibFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

using ::testing::ExitedWithCode;

class PrimitivesTest : public CRecordFixture {
protected:
    void SetUp() override
    {
        Open(200, 100);
        viewport(0, 199, 0, 99);
        ortho2(0, 199, 0, 99);
    }
};

TEST_F(PrimitivesTest, LinesBeyondOnePlaneDrawNothingAndKeepThePosition)
{
    move2(10, 10);
    draw2(20, 20);
    move2(-50, 10);
    draw2(-10, 90);   // both ends left of the viewport
    move2(10, 150);
    draw2(190, 120);  // both above
    EXPECT_EQ((std::vector<std::string>{"draw 10 10 20 20"}), Calls("draw"));
    EXPECT_EQ(20, vdevice.dev_x);
    EXPECT_EQ(20, vdevice.dev_y);
}

TEST_F(PrimitivesTest, ALineLeavingTheViewportIsCutAndTheNextOneClippedInFull)
{
    move2(100, 50);
    draw2(300, 50);   // leaves through the right edge
    draw2(300, 80);   // wholly outside
    draw2(100, 80);   // comes back in
    draw2(100, 60);   // inside, after a clipped line: full clip again
    EXPECT_EQ((std::vector<std::string>{"draw 100 50 199 50", "draw 199 80 100 80",
                                        "draw 100 80 100 60"}),
              Calls("draw"));
}

TEST_F(PrimitivesTest, ALineThroughTheViewportIsCutAtBothEnds)
{
    move2(-100, 50);
    draw2(300, 50);
    move2(100, -50);
    draw2(100, 150);
    EXPECT_EQ((std::vector<std::string>{"draw 0 50 199 50", "draw 100 0 100 99"}), Calls("draw"));
}

TEST_F(PrimitivesTest, PolygonsAreClippedToTheViewport)
{
    pmv2(100, 50);
    pdr2(300, 50);
    pdr2(100, 150);
    pclos();
    // The triangle cut by the right and the top edges: its slanted side lies
    // beyond both, so what is left is a rectangle.
    EXPECT_EQ((std::vector<std::string>{"fill 4 100 50 199 50 199 99 100 99"}), Calls("fill"));
    record_clear();
    pmv2(150, -30);
    pdr2(230, 50);
    pdr2(150, 130);
    pdr2(70, 50);
    pclos();
    // A diamond through the right, top and bottom edges.
    EXPECT_EQ((std::vector<std::string>{"fill 7 180 0 199 19 199 81 181 99 119 99 70 50 120 0"}),
              Calls("fill"));
}

TEST_F(PrimitivesTest, APolygonOutsideAfterAClippedOneDrawsNothing)
{
    pmv2(100, 50);
    pdr2(300, 50);
    pdr2(100, 150);
    pclos();
    record_clear();
    // Wholly left of the viewport: no vertex reaches the later planes, whose
    // last vertices are still those of the triangle above.
    pmv2(-100, 10);
    pdr2(-50, 10);
    pdr2(-50, 90);
    pdr2(-100, 90);
    pclos();
    EXPECT_TRUE(Calls("fill").empty());
    EXPECT_TRUE(Calls("draw").empty());
}

TEST_F(PrimitivesTest, AJaggedPolygonOfAllVerticesClipsWithoutLimit)
{
    // 256 vertices, every one outside, every edge crossing the viewport:
    // the clipped outline has more points than the polygon.
    pmv2(-10, -10);
    for (int i = 1; i < 256; ++i)
        pdr2(i % 2 ? 210.0f : -10.0f, -10.0f + i * 0.4f);
    pclos();
    auto fills = Calls("fill");
    ASSERT_EQ(1u, fills.size());
    int n = std::stoi(fills[0].substr(5));
    EXPECT_GT(n, 256);
}

TEST_F(PrimitivesTest, PolygonLimits)
{
    pmv2(0, 0);
    for (int i = 0; i < 255; ++i)
        pdr2(i, 1);
    EXPECT_EXIT(pdr2(1, 1), ExitedWithCode(1), "pdr: can't draw a polygon with more than 256 vertices");
    pclos();
    record_clear();
    pmv2(10, 10);
    pdr2(20, 20);
    pclos();   // two vertices: neither filled nor outlined
    EXPECT_TRUE(Calls("fill").empty());
    polymode(0);
    pmv2(10, 10);
    pdr2(20, 20);
    pclos();
    EXPECT_TRUE(Calls("draw").empty());
}

TEST_F(PrimitivesTest, OutlinedPolygonsCloseAndEndOnTheirFirstPoint)
{
    polymode(0);
    pmv2(10, 10);
    pdr2(50, 10);
    pdr2(50, 40);
    pclos();
    EXPECT_EQ((std::vector<std::string>{"draw 10 10 50 10", "draw 50 10 50 40", "draw 50 40 10 10"}),
              Calls("draw"));
    EXPECT_EQ(10, vdevice.dev_x);
    EXPECT_EQ(10, vdevice.dev_y);
    // The current position is the last vertex given.
    EXPECT_EQ(50, vdevice.world_pos[0]);
    EXPECT_EQ(40, vdevice.world_pos[1]);
}

TEST_F(PrimitivesTest, RectfIsAFiveVertexPolygon)
{
    rectf(10, 20, 30, 40);
    EXPECT_EQ((std::vector<std::string>{"fill 5 10 20 30 20 30 40 10 40 10 20"}), Calls("fill"));
}

TEST_F(PrimitivesTest, VertexModes)
{
    const float a[2] = {10, 10}, b[2] = {20, 10}, c[2] = {20, 30};
    bgnline();
    vertex2f(a);
    vertex2f(b);
    vertex2f(c);
    endline();
    EXPECT_EQ((std::vector<std::string>{"draw 10 10 20 10", "draw 20 10 20 30"}), Calls("draw"));
    record_clear();
    bgnpolygon();
    vertex2f(a);
    vertex2f(b);
    vertex2f(c);
    endpolygon();
    EXPECT_EQ((std::vector<std::string>{"fill 3 10 10 20 10 20 30"}), Calls("fill"));
    bgnpolygon();
    EXPECT_EXIT(bgnline(), ExitedWithCode(1), "drawlib: bgnline mode already belongs to some other bgn routine");
    endpoint();
    bgnline();
    EXPECT_EXIT(bgnpolygon(), ExitedWithCode(1),
                "drawlib: bgnpolygon mode already belongs to some other bgn routine");
    endline();
}

TEST_F(PrimitivesTest, TextInsideTheViewportGoesWholeOutsideCharacterByCharacter)
{
    font(0);   // 8 x 16
    charmove2(20, 50);
    charstr("abc");
    charstr("de");   // the position advanced by the width of "abc"
    EXPECT_EQ((std::vector<std::string>{"string 20 50 abc", "string 44 50 de"}), Calls("string"));
    record_clear();
    charmove2(180, 50);
    charstr("xyz");   // runs past the right edge: the characters that fit
    EXPECT_EQ((std::vector<std::string>{"char 180 50 x", "char 188 50 y"}), Calls("char"));
    EXPECT_EXIT(font(2), ExitedWithCode(1), "font: font number is out of range");
    EXPECT_EQ(24, strwidth("abc"));
    EXPECT_EQ(16, getheight());
}

// A character takes one cell whatever the length of its UTF-8 form, and
// reaches the device whole; a byte that starts no character (Latin-1) is a
// character of its own.
TEST_F(PrimitivesTest, EachCharacterOfAClippedTextTakesOneCell)
{
    font(0);   // 8 x 16
    charmove2(156, 50);
    // a, n with tilde, the euro sign, a face (1 to 4 bytes), a Latin-1
    // e with acute, then a letter past the right edge.
    charstr("a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80\xE9z");
    EXPECT_EQ((std::vector<std::string>{"char 156 50 a", "char 188 50 \xE9"}), Calls("char"));
    EXPECT_EQ((std::vector<std::string>{"string 164 50 \xC3\xB1", "string 172 50 \xE2\x82\xAC",
                                        "string 180 50 \xF0\x9F\x98\x80"}),
              Calls("string"));
    EXPECT_EQ(8, strwidth("\xE2\x82\xAC"));
    EXPECT_EQ(16, strwidth("\xE2\x82\xAC\xE9"));
}

TEST_F(PrimitivesTest, ADeviceThatClipsGetsTheWholeText)
{
    Open(200, 100, true);
    charmove2(180, 50);
    charstr("xyz");
    EXPECT_EQ(1u, Calls("string").size());
}

// Any float a caller hands the library reaches a device as coordinates near
// its surface, whether the library clips (to the viewport) or the device
// clips for itself (the library then cuts at a guard band far outside the
// surface): no int overflows on the way and every line keeps its direction.
TEST_F(PrimitivesTest, FarAndInvalidPointsReachNoDeviceAsOverflowingCoordinates)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (bool noclip : {false, true}) {
        SCOPED_TRACE(noclip ? "device clips" : "library clips");
        Open(200, 100, noclip);
        viewport(0, 199, 0, 99);
        ortho2(0, 199, 0, 99);
        // Lines from the middle towards far points: each is drawn, cut where
        // it leaves, and still points the way it went.
        const float far[][2] = {{1e30f, 5e29f}, {-1e30f, 1e30f}, {3e38f, -1.5e38f}, {1e9f, 50}};
        for (const auto& f : far) {
            record_clear();
            move2(100, 50);
            draw2(f[0], f[1]);
            const std::vector<std::string> lines = Calls("draw");
            ASSERT_EQ(1u, lines.size()) << f[0] << " " << f[1];
            int x0, y0, x1, y1;
            ASSERT_EQ(4, std::sscanf(lines[0].c_str(), "draw %d %d %d %d", &x0, &y0, &x1, &y1));
            EXPECT_EQ(100, x0);
            EXPECT_EQ(50, y0);
            EXPECT_LE(std::abs(x1), 200 + 4096 + 1) << lines[0];
            EXPECT_LE(std::abs(y1), 100 + 4096 + 1) << lines[0];
            // The cut end lies on the line towards the far point.
            const double cross = double(x1 - 100) * f[1] - double(y1 - 50) * f[0];
            EXPECT_LE(std::fabs(cross) / std::hypot(f[0], f[1]), 1.5) << lines[0];
        }
        // Polygons with far vertices are cut the same way.
        record_clear();
        pmv2(100, 50);
        pdr2(1e30f, 50);
        pdr2(100, 1e30f);
        pclos();
        const std::vector<std::string> fills = Calls("fill");
        ASSERT_EQ(1u, fills.size());
        std::istringstream in(fills[0].substr(5));
        int n = 0, v = 0;
        in >> n;
        for (int i = 0; i < 2 * n && in >> v; ++i)
            EXPECT_LE(std::abs(v), 4096 + 200 + 1) << fills[0];
        // What is not a number draws nothing, and the next line is whole.
        record_clear();
        for (float bad : {inf, -inf, nan}) {
            move2(100, 50);
            draw2(bad, 60);
            move2(bad, 50);
            draw2(20, 20);
            pmv2(10, 10);
            pdr2(bad, 10);
            pdr2(10, 90);
            pclos();
        }
        EXPECT_TRUE(Calls("draw").empty()) << ::testing::PrintToString(record_calls());
        EXPECT_TRUE(Calls("fill").empty());
        move2(10, 10);
        draw2(20, 20);
        EXPECT_EQ((std::vector<std::string>{"draw 10 10 20 20"}), Calls("draw"));
    }
}

// A line between two points far outside, whatever their distance, is the
// line through them cut where it leaves the viewport (or, on a device that
// clips for itself, the guard band): drawn across the surface, and not moved
// onto an edge or off the surface by the size of its ends.
TEST_F(PrimitivesTest, ALineBetweenFarPointsIsDrawnAcrossTheViewport)
{
    // World units of 1/100 of a device unit, the world origin at device
    // (100.5, 50.5) before truncation: a far end of 1e38 is 1e40 on the device.
    const double S = 100;
    struct Case {
        float s[2], e[2];   // the ends
        double on[2];       // a world point of the line
    };
    const Case cases[] = {
        {{-1e30f, -5e29f}, {1e30f, 5e29f}, {0, 0}},
        {{-1e38f, 1e38f}, {3e37f, -3e37f}, {0, 0}},
        {{1e38f, 1e38f}, {-1e30f, -1e30f}, {0, 0}},
        {{-1e9f, -2e9f}, {1e9f, 2e9f}, {0, 0}},
        {{-3e38f, 0.2f}, {3e38f, 0.2f}, {0, 0.2f}},
        {{0.3f, 1e30f}, {0.3f, -3e38f}, {0.3f, 0}},
    };
    for (bool noclip : {false, true}) {
        SCOPED_TRACE(noclip ? "device clips" : "library clips");
        Open(200, 100, noclip);
        viewport(0, 199, 0, 99);
        ortho2(-100 / S, 99 / S, -50 / S, 49 / S);
        // The rectangle a line is cut to, in device units before truncation.
        const double margin = noclip ? 4096 : 0;
        const double lo[2] = {0.5 - margin, 0.5 - margin};
        const double hi[2] = {noclip ? 200.5 + margin : 199.5, noclip ? 100.5 + margin : 99.5};
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.s[0] << " " << c.s[1] << " to " << c.e[0] << " " << c.e[1]);
            record_clear();
            move2(c.s[0], c.s[1]);
            draw2(c.e[0], c.e[1]);
            const std::vector<std::string> lines = Calls("draw");
            ASSERT_EQ(1u, lines.size()) << ::testing::PrintToString(record_calls());
            int drawn[4];
            ASSERT_EQ(4, std::sscanf(lines[0].c_str(), "draw %d %d %d %d", &drawn[0], &drawn[1], &drawn[2], &drawn[3]));
            // The expected cut, from the start's side to the end's.
            const double at[2] = {S * c.on[0] + 100.5, S * c.on[1] + 50.5};
            double d[2] = {double(c.e[0]) - c.s[0], double(c.e[1]) - c.s[1]};
            const double norm = std::hypot(d[0], d[1]);
            d[0] /= norm;
            d[1] /= norm;
            double tin = -1e300, tout = 1e300;
            for (int i = 0; i < 2; ++i)
                if (d[i] != 0) {
                    const double a = (lo[i] - at[i]) / d[i], b = (hi[i] - at[i]) / d[i];
                    tin = std::max(tin, std::min(a, b));
                    tout = std::min(tout, std::max(a, b));
                }
            const double want[4] = {at[0] + tin * d[0], at[1] + tin * d[1], at[0] + tout * d[0], at[1] + tout * d[1]};
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(want[i], drawn[i], 1.5) << lines[0];
        }
    }
}

TEST_F(PrimitivesTest, LineStyles)
{
    EXPECT_EXIT(deflinestyle(0, 0xF0F0), ExitedWithCode(1), "drawlib: deflinestyle can't redefine 0");
    EXPECT_EXIT(setlinestyle(3), ExitedWithCode(1), "drawlib: undefined linestyle used.");
    deflinestyle(14, 0xF0F0);   // shares a bucket with 3
    deflinestyle(14, 0xFF00);
    setlinestyle(14);
    EXPECT_EQ((std::vector<std::string>{"setls ff00"}), Calls("setls"));
}
