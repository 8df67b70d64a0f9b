/*
 * Checks the arithmetic behind the surface without any window: default ranges and their captions,
 * sampling and scaling into the box, the camera's position and quadrant, and where the view is
 * placed in a given area.
 */
#include "SurfaceCamera.h"
#include "SurfaceGrid.h"
#include "ViewPlacement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(DefaultRange, SurroundsTheCurrentValueAndIsNeverShownEmpty)
{
    using enum OptionModelParam;
    const struct
    {
        OptionModelParam parameter;
        float current;
        const char* caption;
    } cases[] = {
        {Volatility, 0.25f, "默认(0.20-0.30)"},     {Volatility, 0, "默认(0-1)"},
        {TimeToExpiry, 0.5f, "默认(0.00-0.50)"},    {TimeToExpiry, 0.0027f, "默认(0.000-0.003)"},
        {RiskFreeRate, 0.02f, "默认(0.016-0.024)"}, {RiskFreeRate, 0.03f, "默认(0.02-0.04)"},
        {RiskFreeRate, -0.5f, "默认(-0.60--0.40)"}, {RiskFreeRate, 0.00002f, "默认(0.000016-0.000024)"},
    };
    // Most of these ranges reach 20% to either side, and decimals are added until the two ends
    // read differently: 0.016 and 0.024 would both be 0.02, whereas 0.024 and 0.036 already differ
    // as 0.02 and 0.04.
    for (const auto& [parameter, current, caption] : cases)
        EXPECT_STREQ(DefaultRangeCaption(parameter, current), caption);
}

TEST(SurfaceGrid, PointsWithoutAValueCountAsZero)
{
    for (const float none : {FLT_MAX, NAN, INFINITY, -INFINITY})
    {
        const SurfaceGrid grid({0, 2}, {10, 30}, 20, [&](float x, float y) { return x == 0 ? none : x + y; });
        EXPECT_EQ(grid.Point(0, 10), (Vec3{0, 20, 0}));
        EXPECT_EQ(grid.Point(10, 5), (Vec3{1, 15, 16}));
        // The top is 2 + 30 = 32; the bottom is the 0 of the points without a value.
        EXPECT_EQ(grid.RangeZ(), (AxisRange{0, 32}));
    }
}

TEST(SurfaceGrid, AnyRangeFillsTheBoxAndAFlatSurfaceLiesInItsMiddle)
{
    // 1e-42 is a denormal, and with 3e38 the span of 6e38 exceeds what a float can hold.
    for (const float top : {1.0f, 1e-42f, 3e38f})
    {
        const SurfaceGrid grid({-1, 1}, {-top, top}, 20, [](float, float y) { return y; });
        EXPECT_EQ(grid.PointInBox(0, 0), (Vec3{-kBoxReach, -kBoxReach, -kBoxReach})) << top;
        EXPECT_EQ(grid.PointInBox(20, 20), (Vec3{kBoxReach, kBoxReach, kBoxReach})) << top;
    }
    EXPECT_EQ(SurfaceGrid({0, 1}, {0, 1}, 20, [](float, float) { return 7.0f; }).PointInBox(3, 4).z, 0);
}

TEST(SurfaceGrid, AGivenZRangeMayLeavePointsOutside)
{
    const SurfaceGrid grid(
        {0, 10}, {0, 10}, 10, [](float x, float y) { return x * x - y; }, AxisRange{0, 100});
    // The box reaches 0.45 either way, so z maps to z / 100 * 0.9 - 0.45: 100 gives 0.45, and -10
    // gives -0.54, below the box.
    EXPECT_FLOAT_EQ(grid.PointInBox(10, 0).z, 0.45f);
    EXPECT_FLOAT_EQ(grid.PointInBox(0, 10).z, -0.54f);
}

TEST(SurfaceCamera, FollowsADragWithinItsLimits)
{
    SurfaceCamera camera;
    camera.Turn(90, 40);
    EXPECT_FLOAT_EQ(camera.Eye().x, -1.5f);
    EXPECT_FLOAT_EQ(camera.Eye().y, 2);
    camera.Turn(0, -100);
    EXPECT_FLOAT_EQ(camera.Eye().y, -1);

    const std::pair<int, int> quadrants[] = {{0, 2},   {52, 2},  {53, 3},  {142, 3}, {143, 0}, {232, 0},
                                             {233, 1}, {322, 1}, {323, 2}, {-38, 1}, {870, 0}};
    for (const auto& [azimuth, quadrant] : quadrants)
    {
        SurfaceCamera turned;
        // A new camera stands at azimuth 90, hence the subtraction. Angles wrap: -38 counts as 322
        // and 870 as 150.
        turned.Turn(azimuth - 90, 0);
        EXPECT_EQ(turned.Quadrant(), quadrant) << azimuth;
    }
}

TEST(ViewPlacement, OnlyAWideFlatAreaHasTheViewBesideTheControls)
{
    EXPECT_EQ(PlaceView({0, 0, 825, 400}).view, CRect(550, 0, 825, 400));
    EXPECT_EQ(PlaceView({0, 0, 824, 400}).view, CRect(0, 105, 824, 400));
    EXPECT_EQ(PlaceView({0, 0, 900, 451}).view, CRect(0, 105, 900, 451));
}

} // namespace
