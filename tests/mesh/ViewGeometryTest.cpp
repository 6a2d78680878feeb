// Fitting, tick and grid steps, and the runs of ticks from the origin.
#include "ViewGeometry.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

TEST(MeshTickSteps, FollowTheDecadeOfTheDrawingSize)
{
    struct Case { double size, tick; };
    const Case cases[] = {{10, 1}, {30, 1}, {31.6, 1}, {31.7, 10}, {40, 10}, {400, 100},
                          {1, 0.1}, {0.04, 0.01}};
    for (const Case& c : cases) {
        EXPECT_NEAR(TickStepForSize(c.size), c.tick, c.tick * 1e-12) << "D = " << c.size;
        EXPECT_NEAR(GridStepForTick(TickStepForSize(c.size)), 3 * c.tick, c.tick * 1e-12);
    }
    // No extent: no step, so no ruler marks.
    for (double bad : {0.0, -5.0, double(NAN), double(INFINITY)})
        EXPECT_EQ(TickStepForSize(bad), 0.0);
}

TEST(MeshFit, EmptyModelAndNegativeNodes)
{
    CPoint3D mx, mn;
    FitBoxToPoints({}, mx, mn);
    EXPECT_EQ(mx.x, 10);
    EXPECT_EQ(mx.y, 10);
    EXPECT_EQ(mn.x, 0);
    EXPECT_EQ(TickStepForSize(DrawingSize(mx, mn)), 1.0);

    // Every node at negative x: the window still reaches x = 0.
    FitBoxToPoints({CPoint3D(-4, 1, 0), CPoint3D(-2, 3, 0)}, mx, mn);
    EXPECT_EQ(mx.x, DBL_MIN);
    EXPECT_EQ(mn.x, -4);
    EXPECT_EQ(mx.y, 3);
    EXPECT_NEAR(DrawingSize(mx, mn), 4.0, 1e-12);
}

TEST(MeshRuns, StartAtTheOriginAndStopOutsideTheRange)
{
    auto pixel = [](double x) { return int(std::lround(100 + 10 * x)); };
    auto right = RunFromOrigin(1.0, +1, pixel, [](int p) { return p <= 150; });
    ASSERT_EQ(right.size(), 6u);
    EXPECT_EQ(right.front(), 0.0);
    EXPECT_EQ(right.back(), 5.0);
    auto left = RunFromOrigin(1.0, -1, pixel, [](int p) { return p >= 70; });
    EXPECT_EQ(left.back(), -3.0);
    // Zero, negative or vanishing steps never loop.
    auto always = [](int) { return true; };
    EXPECT_TRUE(RunFromOrigin(0.0, +1, pixel, always).empty());
    EXPECT_TRUE(RunFromOrigin(-1.0, +1, pixel, always).empty());
    EXPECT_LE(RunFromOrigin(DBL_MIN, +1, [](double) { return 0; }, always, 500).size(), 500u);
    // An origin far off the view: the first tick is already outside.
    EXPECT_TRUE(RunFromOrigin(1.0, +1, [](double x) { return int(1000 + x); },
                              [](int p) { return p <= 150; }).empty());
}

} // namespace
