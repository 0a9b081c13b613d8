/*
 * Checks the pure geometry behind progress timers and thick line segments, without drawing
 * anything. Radial and bar progress are computed in fractions of a unit rectangle with y up, and
 * the radial result is a set of whole rectangles plus one partial outline. Shows and InFan turn
 * that result into a yes or no for a single point, so the radial tests probe coverage instead of
 * comparing vertices. Bar and capsule results are compared numerically with small tolerances.
 */
#include "platform/desktop/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using desktop::BarProgressRect;
using desktop::RadialProgressPieces;
using engine::Vec2;

// True when (x, y) lies in the fan of `outline` around its first point.
bool InFan(const std::vector<Vec2>& outline, float x, float y) {
    // Splits the outline into triangles sharing point 0. Writing i + 1 < size() keeps an empty
    // outline from wrapping the unsigned size, and fewer than three points contain nothing.
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
        const Vec2& a = outline[0];
        const Vec2& b = outline[i];
        const Vec2& c = outline[i + 1];
        // Cross product whose sign tells on which side of the line p to q the point lies.
        const auto side = [x, y](const Vec2& p, const Vec2& q) {
            return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
        };
        const float d1 = side(a, b);
        const float d2 = side(b, c);
        const float d3 = side(c, a);
        // Accepting both signs makes the winding irrelevant, and zero counts, so points on an edge
        // are inside.
        if ((d1 <= 0 && d2 <= 0 && d3 <= 0) || (d1 >= 0 && d2 >= 0 && d3 >= 0)) {
            return true;
        }
    }
    return false;
}

// True when fraction point (x, y) shows: in a whole quarter or in the partial one.
bool Shows(const desktop::RadialPieces& pieces, float x, float y) {
    for (const engine::Rect& r : pieces.whole) {
        if (r.ContainsPoint({x, y})) {
            return true;
        }
    }
    return InFan(pieces.partial, x, y);
}

struct RadialCase {
    float percentage;
    bool reverse;
    // Which of the quadrants' centres show: top-right, bottom-right, bottom-left, top-left.
    bool shows[4];
};

class RadialProgress : public testing::TestWithParam<RadialCase> {};

TEST_P(RadialProgress, SweepsFromTwelveOClock) {
    const RadialCase& c = GetParam();
    const auto pieces = RadialProgressPieces({0.5f, 0.5f}, c.percentage, c.reverse);
    // Quadrant centres in the clockwise order of RadialCase::shows.
    const Vec2 probes[4] = {{0.75f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}, {0.25f, 0.75f}};
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(Shows(pieces, probes[q].x, probes[q].y), c.shows[q]) << "quadrant " << q;
    }
}

// Each quarter is 25 %. Reverse sweeps counter-clockwise, so 25 shows the top-left and 75 leaves
// out only the top-right; 150 acts like 100.
INSTANTIATE_TEST_SUITE_P(Cases, RadialProgress,
                         testing::Values(RadialCase{0, false, {false, false, false, false}},
                                         RadialCase{25, false, {true, false, false, false}},
                                         RadialCase{50, false, {true, true, false, false}},
                                         RadialCase{75, false, {true, true, true, false}},
                                         RadialCase{100, false, {true, true, true, true}},
                                         RadialCase{150, false, {true, true, true, true}},
                                         RadialCase{25, true, {false, false, false, true}},
                                         RadialCase{75, true, {false, true, true, true}}));

TEST(RadialProgress, OffCentreMidpointStillCoversTheWholeRectangleWhenFull) {
    const auto pieces = RadialProgressPieces({0.2f, 0.9f}, 100, false);
    // A full sweep must be made of whole rectangles alone, even when the midpoint makes the
    // quarters unequal.
    EXPECT_TRUE(pieces.partial.empty());
    for (float x : {0.05f, 0.5f, 0.95f}) {
        for (float y : {0.05f, 0.5f, 0.95f}) {
            EXPECT_TRUE(Shows(pieces, x, y)) << x << "," << y;
        }
    }
}

// Partway through a quarter: the part before the sweep line shows, the part after does not.
TEST(RadialProgress, PartialQuarterEndsAtTheSweepLine) {
    // 12.5 % of 360 degrees is 45, less than one quarter, so only the partial outline may be
    // filled. The probes lie about 7 and 83 degrees clockwise from 12 o'clock, on either side of
    // the sweep line.
    const auto pieces = RadialProgressPieces({0.5f, 0.5f}, 12.5f, false);  // 45 degrees: up to the corner
    EXPECT_TRUE(pieces.whole.empty());
    EXPECT_TRUE(Shows(pieces, 0.55f, 0.9f));   // just right of 12 o'clock
    EXPECT_FALSE(Shows(pieces, 0.9f, 0.55f));  // just above 3 o'clock
    const auto reversed = RadialProgressPieces({0.5f, 0.5f}, 12.5f, true);
    EXPECT_TRUE(Shows(reversed, 0.45f, 0.9f));
    EXPECT_FALSE(Shows(reversed, 0.55f, 0.9f));
}

// Midpoint, rate and expected rectangle are fractions of the full bar. An axis with rate 0 stays
// full; with rate 1 its length is the percentage and its start is midpoint * (1 - length):
// midpoint 0.5 at 50 % starts at 0.25.
struct BarCase {
    Vec2 midpoint;
    Vec2 rate;
    float percentage;
    engine::Rect expected;
};

class BarProgress : public testing::TestWithParam<BarCase> {};

TEST_P(BarProgress, GrowsFromTheMidpointAlongTheRate) {
    const BarCase& c = GetParam();
    const engine::Rect r = BarProgressRect(c.midpoint, c.rate, c.percentage);
    // The tolerance absorbs float rounding in values such as 1 - 0.3.
    EXPECT_NEAR(r.MinX(), c.expected.MinX(), 1e-5);
    EXPECT_NEAR(r.MinY(), c.expected.MinY(), 1e-5);
    EXPECT_NEAR(r.size.width, c.expected.size.width, 1e-5);
    EXPECT_NEAR(r.size.height, c.expected.size.height, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BarProgress,
    testing::Values(BarCase{{0, 0}, {1, 0}, 30, engine::Rect(0, 0, 0.3f, 1)},     // left to right
                    BarCase{{1, 0}, {1, 0}, 30, engine::Rect(0.7f, 0, 0.3f, 1)},  // right to left
                    BarCase{{0.5f, 0.5f}, {1, 0}, 50, engine::Rect(0.25f, 0, 0.5f, 1)},
                    BarCase{{0, 0}, {0, 1}, 40, engine::Rect(0, 0, 1, 0.4f)},  // bottom up
                    BarCase{{0, 0}, {1, 1}, 50, engine::Rect(0, 0, 0.5f, 0.5f)},
                    BarCase{{0, 0}, {1, 0}, 120, engine::Rect(0, 0, 1, 1)},  // clamped
                    BarCase{{0, 0}, {1, 0}, -5, engine::Rect(0, 0, 0, 1)}));

TEST(Capsule, IsConvexAndReachesPastBothEnds) {
    // With ends at x = 0 and 10 and a radius of 2, the round caps must reach x = -2 and 12.
    const auto outline = desktop::CapsulePolygon({0, 0}, {10, 0}, 2, 6);
    float minX = 1e9f;
    float maxX = -1e9f;
    for (const Vec2& p : outline) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_NEAR(minX, -2, 1e-4);
    EXPECT_NEAR(maxX, 12, 1e-4);
    // Every turn goes the same way.
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2& a = outline[i];
        // The modulo closes the loop, so the corners at the last and first points are tested too.
        // A non-negative cross product means a left turn or a straight run; the small slack allows
        // for rounding.
        const Vec2& b = outline[(i + 1) % outline.size()];
        const Vec2& c = outline[(i + 2) % outline.size()];
        EXPECT_GE((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x), -1e-4) << i;
    }
}

}  // namespace
