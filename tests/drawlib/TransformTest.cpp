/*
 * Checks how world coordinates become device pixels through the viewport and the projection, and
 * how both are saved and restored by their stacks. Most tests set a viewport and a projection,
 * draw, and compare the recorded draw calls, which carry pixel coordinates. Others read the
 * viewport or matrix back directly. Wrong viewports and pops without a push end the program, while
 * a projection of zero size is only reported.
 */
#include "DrawlibFixture.h"

#include <cstring>

class TransformTest : public CRecordFixture {};

TEST_F(TransformTest, ViewportKeepsItsEdgesOnTheLastPixel)
{
    // An edge equal to the surface size is accepted and moved to the last pixel, 640 to 639.
    viewport(0, 640, 0, 480);
    short l, r, b, t;
    getviewport(&l, &r, &b, &t);
    EXPECT_EQ(0, l);
    EXPECT_EQ(639, r);
    EXPECT_EQ(0, b);
    EXPECT_EQ(479, t);
    // The stored fraction is the pixel divided by the size, not by the last pixel, so a full
    // viewport ends just under 1.
    EXPECT_DOUBLE_EQ(639.0 / 640, vdevice.viewport_top->right);
    EXPECT_DOUBLE_EQ(479.0 / 480, vdevice.viewport_top->top);
}

TEST_F(TransformTest, WorldPointsMapToTheViewportPixels)
{
    viewport(0, 99, 0, 99);
    ortho2(0, 100, 0, 100);
    move2(0, 0);
    // World 50 of 100 falls at 49.5 on the 99 pixel steps and is rounded up to 50.
    draw2(50, 50);
    draw2(100, 100);
    EXPECT_EQ((std::vector<std::string>{"draw 0 0 50 50", "draw 50 50 99 99"}), Calls("draw"));
}

TEST_F(TransformTest, PushedViewportComesBackToTheSamePixels)
{
    // Fractions such as 517/640 do not survive truncation of
    // size * fraction; the pixels must come back exactly all the same.
    const int cases[][4] = {{13, 517, 7, 311}, {0, 639, 0, 479}, {1, 2, 1, 2}, {333, 638, 101, 478}};
    for (const auto& c : cases) {
        viewport(c[0], c[1], c[2], c[3]);
        pushviewport();
        // These edges differ from those of every case, so a pop that did nothing would be noticed.
        viewport(100, 200, 100, 200);
        popviewport();
        short l, r, b, t;
        getviewport(&l, &r, &b, &t);
        EXPECT_EQ(c[0], l);
        EXPECT_EQ(c[1], r);
        EXPECT_EQ(c[2], b);
        EXPECT_EQ(c[3], t);
    }
}

TEST_F(TransformTest, ViewportErrorsStopTheProgram)
{
    using ::testing::ExitedWithCode;
    // The parentheses are escaped because the expected text is a regular expression.
    EXPECT_EXIT(viewport(10, 10, 0, 5), ExitedWithCode(1), "viewport: xleft\\(10\\) >= xright\\(10\\)");
    EXPECT_EXIT(viewport(0, 10, 6, 5), ExitedWithCode(1), "viewport: ybottom\\(6\\) >= ytop\\(5\\)");
    EXPECT_EXIT(viewport(-1, 10, 0, 5), ExitedWithCode(1), "viewport: x dimension value is invalid");
    // Here the bottom is also above the top, so the range check has to come before the order
    // check.
    EXPECT_EXIT(viewport(0, 10, 0, -5), ExitedWithCode(1), "viewport: y dimension value is invalid");
    EXPECT_EXIT(popviewport(), ExitedWithCode(1), "popviewport: viewport stack underflow");
    EXPECT_EXIT(popmatrix(), ExitedWithCode(1), "popmatrix: matrix stack empty");
}

// A zoom on one point or a mesh of no extent asks for a projection of zero
// size: reported, the program goes on with the projection it had.
TEST_F(TransformTest, ZeroSizeProjectionIsReportedAndKeepsTheMatrix)
{
    ortho2(0, 100, 0, 100);
    Matrix before;
    copymatrix(before, vdevice.matrix_top->m);
    testing::internal::CaptureStderr();
    // Each call has just one extent of zero, so each of the five messages can come from one call
    // only.
    ortho(1, 1, 0, 10, -1, 1);
    ortho(0, 10, 3, 3, -1, 1);
    ortho(0, 10, 0, 10, 2, 2);
    ortho2(5, 5, 0, 1);
    ortho2(0, 1, 5, 5);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, err.find("ortho: left clipping plane same as right one."));
    EXPECT_NE(std::string::npos, err.find("ortho: bottom clipping plane same as top one."));
    EXPECT_NE(std::string::npos, err.find("ortho: near clipping plane same as far one."));
    EXPECT_NE(std::string::npos, err.find("ortho2: left clipping plane same as right one."));
    EXPECT_NE(std::string::npos, err.find("ortho2: bottom clipping plane same as top one."));
    EXPECT_EQ(0, std::memcmp(before, vdevice.matrix_top->m, sizeof(Matrix)));
}

TEST_F(TransformTest, OrthoMapsTheWorldBoxOntoTheViewport)
{
    viewport(100, 299, 50, 149);
    ortho(-1, 1, 10, 20, -100, 100);
    // The depths 50 and -50 lie inside the box and must not shift x or y.
    move(-1, 10, 50);
    draw(1, 20, -50);
    EXPECT_EQ((std::vector<std::string>{"draw 100 50 299 149"}), Calls("draw"));
}

TEST_F(TransformTest, PushedMatrixIsRestored)
{
    viewport(0, 99, 0, 99);
    ortho2(0, 100, 0, 100);
    pushmatrix();
    ortho2(0, 200, 0, 200);
    popmatrix();
    move2(0, 0);
    // Under the projection popped above, world 50 would land on pixel 25 instead of 50.
    draw2(50, 50);
    EXPECT_EQ((std::vector<std::string>{"draw 0 0 50 50"}), Calls("draw"));
}
