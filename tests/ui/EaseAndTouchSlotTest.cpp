/*
 * Tests two small units without an engine or a window: the easing curves, picked by a numeric id,
 * and the touch slot, which tells a tap from a drag and turns a held touch into repeated presses.
 * Time is passed in as a number, so the repeat timeline runs without waiting.
 */
#include <gtest/gtest.h>

#include "ui/CTouchSlot.h"
#include "ui/EaseCurve.h"

namespace {

TEST(EaseCurve, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The tolerance is needed because curves built from sines, powers and roots may miss 0 and 1
    // by a rounding error.
    for (int id = 0; id <= 31; ++id) {
        EXPECT_NEAR(ease::Apply(id, 0.0f), 0.0f, 1e-5f) << id;
        EXPECT_NEAR(ease::Apply(id, 1.0f), 1.0f, 1e-5f) << id;
    }
}

TEST(EaseCurve, ValuesAtFixedPoints) {
    struct Case {
        int id;
        float t;
        float value;
    };
    // The values follow from the curves' formulas, such as 0.5 * 0.5 = 0.25 for id 4, or 1 - 4 *
    // 0.25 * 0.25 * 0.25 = 0.9375 for id 9 at 0.75. Ids 31 and -1 hand the input back unchanged.
    const Case cases[] = {
        {0, 0.3f, 0.3f},         {31, 0.3f, 0.3f},       {-1, 0.3f, 0.3f},        // linear
        {1, 0.5f, 0.2928932f},   {2, 0.5f, 0.7071068f},  {3, 0.25f, 0.1464466f},  // sine
        {4, 0.5f, 0.25f},        {5, 0.5f, 0.75f},       {6, 0.25f, 0.125f},      // quadratic
        {7, 0.5f, 0.125f},       {8, 0.5f, 0.875f},      {9, 0.75f, 0.9375f},     // cubic
        {10, 0.5f, 0.0625f},     {13, 0.5f, 0.03125f},   {14, 0.5f, 0.96875f},    // quartic, quintic
        {16, 0.5f, 0.03125f},    {17, 0.5f, 0.96875f},   {18, 0.5f, 0.5f},        // exponential
        {19, 0.5f, 0.1339746f},  {20, 0.5f, 0.8660254f},                          // circular
        {25, 0.5f, -0.0876975f}, {26, 0.5f, 1.0876975f}, {27, 0.5f, 0.5f},        // back
        {29, 0.5f, 0.765625f},   {28, 0.5f, 0.234375f},  {30, 0.5f, 0.5f},        // bounce
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ease::Apply(c.id, c.t), c.value, 1e-5f) << "ease " << c.id << " at " << c.t;
    }
}

TEST(EaseCurve, BackOutOvershootsBeforeSettling) {
    float peak = 0;
    for (int i = 1; i < 100; ++i) {
        peak = std::max(peak, ease::Apply(ease::BACK_OUT, i / 100.0f));
    }
    EXPECT_GT(peak, 1.05f);
    EXPECT_LT(peak, 1.15f);
}

TEST(CTouchSlot, MoveCountsOnlyAfterMoreThanFifteenPixels) {
    struct Case {
        float dx, dy;
        bool moved;
    };
    // The straight-line distance counts, not the single axes: 9 and 12 make exactly 15 and no move
    // yet, 9 and 12.1 about 15.08, and 11 by 11 about 15.56.
    const Case cases[] = {{15, 0, false}, {16, 0, true},    {0, -15, false},
                          {9, 12, false}, {9, 12.1f, true}, {-11, -11, true}};
    for (const Case& c : cases) {
        CTouchSlot slot;
        slot.Press(100, 100, 0);
        EXPECT_EQ(slot.Move(100 + c.dx, 100 + c.dy), c.moved) << c.dx << "," << c.dy;
    }
    // Once moved, a touch stays moved even back at its start point.
    CTouchSlot slot;
    slot.Press(0, 0, 0);
    EXPECT_TRUE(slot.Move(16, 0));
    EXPECT_TRUE(slot.Move(0, 0));
    slot.Release();
    EXPECT_FALSE(slot.pressed);
    EXPECT_FALSE(slot.moved);
}

TEST(CTouchSlot, HeldTouchRepeatTimeline) {
    using R = CTouchSlot::Repeat;
    CTouchSlot slot;
    slot.Press(5, 6, 1000);
    struct Step {
        int64_t now;
        R expected;
    };
    // The first repeat comes 300 after the press, its release 60 later, and further presses follow
    // 100 apart: 1300, 1400, 1500. The times just before a change check that it does not come
    // early.
    const Step timeline[] = {
        {1000, R::None}, {1299, R::None},  {1300, R::Press}, {1359, R::None},    {1360, R::Release},
        {1399, R::None}, {1400, R::Press}, {1459, R::None},  {1460, R::Release}, {1500, R::Press},
    };
    for (const Step& s : timeline) {
        EXPECT_EQ(slot.Step(s.now), s.expected) << s.now;
    }
    EXPECT_EQ(slot.repeatCount, 3);
    slot.Release();
    EXPECT_EQ(slot.Step(99999), R::None);
}

}  // namespace
