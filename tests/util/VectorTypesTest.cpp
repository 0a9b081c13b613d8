#include <gtest/gtest.h>

#include "util/CLine.h"
#include "util/CVec2.h"
#include "util/CVec3.h"

namespace {

TEST(CVec2, LengthNormalizeAndRotations) {
    CVec2 v(3, 4);
    EXPECT_FLOAT_EQ(v.Length(), 5);
    v.Normalize(10);
    EXPECT_FLOAT_EQ(v.x, 6);
    EXPECT_FLOAT_EQ(v.y, 8);
    CVec2 zero;
    zero.Normalize(10);
    EXPECT_TRUE(zero.IsZero());

    EXPECT_EQ(CVec2(1, 0).Rotate90P(), CVec2(0, 1));
    EXPECT_EQ(CVec2(1, 0).Rotate90N(), CVec2(0, -1));
    CVec2 r = CVec2(1, 0).Rotate(90);
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
}

TEST(CVec2, Angles) {
    EXPECT_FLOAT_EQ(CVec2(0, 1).GetAngle(), 90);
    EXPECT_FLOAT_EQ(CVec2(0, -1).GetAngle(), -90);
    EXPECT_FLOAT_EQ(CVec2(-1, 0).GetAngle(), 180);
    EXPECT_FLOAT_EQ(CVec2(1, 0).GetAngle(CVec2(0, 1)), -90);
}

TEST(CVec2, OperatorsReturnTheNewValue) {
    CVec2 v(1, 2);
    EXPECT_EQ(v += CVec2(1, 1), CVec2(2, 3));
    EXPECT_EQ(v *= 2, CVec2(4, 6));
    EXPECT_EQ(v /= 2, CVec2(2, 3));
    EXPECT_EQ(2.0f * v, CVec2(4, 6));
    EXPECT_EQ(v * 2.0f, CVec2(4, 6));
    EXPECT_EQ(v / 2.0f, CVec2(1, 1.5f));
    EXPECT_EQ(v - CVec2(2, 3), CVec2());
    EXPECT_NE(v, CVec2());
    CVec2 d;
    d.Create(CVec2(1, 1), CVec2(4, 5));
    EXPECT_EQ(d, CVec2(3, 4));
    EXPECT_FLOAT_EQ(CVec2(1, 1).DistanceTo(CVec2(4, 5)), 5);
}

TEST(CVec3, DistancesAndNormalize) {
    EXPECT_FLOAT_EQ(CVec3(1, 2, 5).Distance2DTo(CVec3(4, 6, -7)), 5);
    EXPECT_FLOAT_EQ(CVec3(0, 0, 0).DistanceTo(CVec3(2, 3, 6)), 7);
    CVec3 v(0, 0, 2);
    v.Normalize(5);
    EXPECT_EQ(v, CVec3(0, 0, 5));
    CVec3 z;
    z.Normalize(3);
    EXPECT_TRUE(z.IsZero());
    EXPECT_EQ(CVec3(CVec2(1, 2)), CVec3(1, 2, 0));
    EXPECT_EQ(CVec2(CVec3(1, 2, 3)), CVec2(1, 2));
    CVec3 w(1, 1, 1);
    EXPECT_EQ(w *= 3, CVec3(3, 3, 3));
}

TEST(CLine, SidesCrossingAndIntersection) {
    CLine line;
    line.Create(CVec2(0, 0), CVec2(2, 2));
    EXPECT_TRUE(line.IsCross(CVec2(1, 0), CVec2(0, 1)));
    EXPECT_FALSE(line.IsCross(CVec2(1, 1), CVec2(0, 1)));
    EXPECT_FLOAT_EQ(line.GetValue(CVec2(5, 5)), 0);

    CLine other;
    other.Create(CVec2(0, 2), CVec2(2, 0));
    CVec2 meet(-9, -9);
    ASSERT_TRUE(line.Intersec(other, meet));
    EXPECT_FLOAT_EQ(meet.x, 1);
    EXPECT_FLOAT_EQ(meet.y, 1);

    CLine parallel;
    parallel.Create(CVec2(0, 1), CVec2(2, 3));
    CVec2 untouched(7, 7);
    EXPECT_FALSE(line.Intersec(parallel, untouched));
    EXPECT_EQ(untouched, CVec2(7, 7));

    // A horizontal line (a == 0) meets a diagonal without dividing by zero.
    CLine horizontal;
    horizontal.Create(CVec2(0, 1), CVec2(5, 1));
    ASSERT_TRUE(horizontal.Intersec(line, meet));
    EXPECT_FLOAT_EQ(meet.x, 1);
    EXPECT_FLOAT_EQ(meet.y, 1);
}

}  // namespace
