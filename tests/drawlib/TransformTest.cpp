#include "DrawlibFixture.h"

class TransformTest : public CRecordFixture {};

TEST_F(TransformTest, ViewportKeepsItsEdgesOnTheLastPixel)
{
    viewport(0, 640, 0, 480);
    short l, r, b, t;
    getviewport(&l, &r, &b, &t);
    EXPECT_EQ(0, l);
    EXPECT_EQ(639, r);
    EXPECT_EQ(0, b);
    EXPECT_EQ(479, t);
    EXPECT_DOUBLE_EQ(639.0 / 640, vdevice.viewport_top->right);
    EXPECT_DOUBLE_EQ(479.0 / 480, vdevice.viewport_top->top);
}

TEST_F(TransformTest, WorldPointsMapToTheViewportPixels)
{
    viewport(0, 99, 0, 99);
    ortho2(0, 100, 0, 100);
    move2(0, 0);
    draw2(50, 50);
    draw2(100, 100);
    EXPECT_EQ((std::vector<std::string>{"draw 0 0 50 50", "draw 50 50 99 99"}), Calls("draw"));
}
