#include "ui/CFrameAnimate.h"

#include <gtest/gtest.h>

#include "ui/EaseCurve.h"
#include "ui/WidgetTest.h"

namespace {

constexpr float kDt = 1.0f / 60;

class CFrameAnimateTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        frame.Create();
        root.AddChild(&frame);
    }
    float Scale() const { return frame.GetEngineNode()->GetScaleX(); }
    float Opacity() const { return frame.GetEngineNode()->GetOpacity() / 255.0f; }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kDt) {
            frame.OnUpdate(kDt);
        }
    }
    CFrameAnimate frame;
};

TEST_F(CFrameAnimateTest, BackOutScaleOvershootsThenEndsExactlyAndIsDeleted) {
    frame.AddActionScale(0.6f, 1.0f, 0.0f, 0.2f)->SetEase(ease::BACK_OUT);
    EXPECT_FLOAT_EQ(Scale(), 0.6f);
    EXPECT_EQ(frame.GetActionCount(), 1);
    float peak = 0;
    for (int i = 0; i < 12; ++i) {
        frame.OnUpdate(kDt);
        peak = std::max(peak, Scale());
    }
    EXPECT_GT(peak, 1.0f);
    frame.OnUpdate(kDt);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(frame.GetBaseScale(), 1.0f);
    EXPECT_EQ(frame.GetActionCount(), 0);
}

TEST_F(CFrameAnimateTest, DelayedFadeWaitsThenMoves) {
    frame.AddActionFade(0.0f, 0.5f, 0.1f, 0.1f);
    EXPECT_EQ(Opacity(), 1.0f);  // a delayed fade does not touch the frame yet
    Run(0.09f);
    EXPECT_EQ(frame.GetEngineNode()->GetOpacity(), 255);
    frame.OnUpdate(kDt);  // the delay runs out here: the fade starts and moves in the same frame
    EXPECT_LT(Opacity(), 0.1f);
    Run(0.12f);
    EXPECT_NEAR(Opacity(), 0.5f, 0.005f);
    EXPECT_EQ(frame.GetActionCount(), 0);

    frame.SetOpacity(0.8f);
    frame.AddActionFade(-1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(Opacity(), 0.8f, 0.005f);  // a negative start is the base opacity
}

TEST_F(CFrameAnimateTest, WidthCountsScaleOnlyWithoutTweens) {
    frame.SetContentSize(400, 100);
    frame.SetScale(0.5f);
    EXPECT_EQ(frame.GetWidth(), 200);
    EXPECT_EQ(frame.GetHeight(), 50);
    frame.AddActionFade(1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(frame.GetWidth(), 400);
    frame.RemoveAllAction();
    EXPECT_EQ(frame.GetWidth(), 200);
}

TEST_F(CFrameAnimateTest, PrepareHidesUntilTheDelayHasRunOut) {
    frame.Prepare(1.0f);
    frame.AddActionScale(0.0f, 1.0f, 0.0f, 0.5f);
    EXPECT_FALSE(frame.GetVisible());
    Run(0.99f);
    EXPECT_FALSE(frame.GetVisible());
    EXPECT_EQ(Scale(), 0.0f);  // no tween advances during the start delay
    Run(0.03f);
    EXPECT_TRUE(frame.GetVisible());
    frame.OnUpdate(kDt);
    EXPECT_GT(Scale(), 0.0f);
}

TEST_F(CFrameAnimateTest, LoopModes) {
    struct Case {
        int loop;
        float after;  // seconds
        float scale;
        int remaining;
    };
    const Case cases[] = {
        {0, 1.1f, 2.0f, 0},     // once: ends at `to`, removed
        {1, 1.5f, 1.5f, 1},     // restarts: half-way through the second pass
        {2, 1.5f, 1.5f, 1},     // back and forth: half-way back
        {2, 2.3f, 1.2667f, 1},  // and forwards again (each turn takes a frame)
        {7, 3.0f, 2.0f, 1},     // any other mode: stays at `to`, never removed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        frame.ResetAction();
        frame.AddActionScale(1.0f, 2.0f, 0.0f, 1.0f)->SetLoop(c.loop);
        Run(c.after);
        EXPECT_NEAR(Scale(), c.scale, 0.03f) << c.after;
        EXPECT_EQ(frame.GetActionCount(), c.remaining);
    }
}

TEST_F(CFrameAnimateTest, CallbackRunsTheFrameAfterTheEnd) {
    int calls = 0;
    CFrameAnimate* seen = nullptr;
    frame.AddActionFade(1.0f, 0.0f, 0.0f, 0.05f)->SetCallback([&](CFrameAnimate* target) {
        ++calls;
        seen = target;
    });
    frame.OnUpdate(kDt);
    frame.OnUpdate(kDt);
    frame.OnUpdate(kDt);
    EXPECT_EQ(calls, 0);  // finished in this frame; the callback waits for the next
    EXPECT_EQ(frame.GetActionCount(), 1);
    frame.OnUpdate(kDt);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, &frame);
    EXPECT_EQ(frame.GetActionCount(), 0);
}

TEST_F(CFrameAnimateTest, CallbackMayRemoveOrAddTweens) {
    frame.AddActionScale(1.0f, 2.0f, 0.0f, 0.01f)->SetCallback([](CFrameAnimate* target) {
        target->RemoveAllAction();
        target->AddActionFade(1.0f, 0.0f, 0.0f, 1.0f);
    });
    frame.AddActionRotate(1.0f);
    Run(0.1f);
    EXPECT_EQ(frame.GetActionCount(), 1);  // only the fade the callback added
    Run(1.1f);
    EXPECT_EQ(frame.GetActionCount(), 0);
}

TEST_F(CFrameAnimateTest, MoveToStartsFromTheCurrentPositionAndRotateTurnsForever) {
    frame.SetPosition(100, 50);
    frame.AddActionMoveTo(CVec2(200, 150), 0.0f, 1.0f);
    Run(0.5f);
    EXPECT_NEAR(frame.GetX(), 150, 1);
    EXPECT_NEAR(frame.GetY(), 100, 1);
    Run(0.6f);
    EXPECT_EQ(frame.GetX(), 200);
    EXPECT_EQ(frame.GetActionCount(), 0);

    frame.AddActionRotate(2.0f);
    Run(0.5f);
    EXPECT_NEAR(frame.GetRotation(), 90, 1);
    EXPECT_EQ(frame.GetActionCount(), 1);

    frame.AddActionScale(CVec2(-1, 0.5f), CVec2(2, 2), 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(frame.GetEngineNode()->GetScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(frame.GetEngineNode()->GetScaleX(), 1.0f);  // negative: the current scale
}

TEST_F(CFrameAnimateTest, ZeroDurationEndsAtOnceAndAnchorsOfSizedFrames) {
    frame.AddActionScale(0.5f, 3.0f, 0.0f, 0.0f);
    frame.OnUpdate(kDt);
    EXPECT_EQ(Scale(), 3.0f);
    EXPECT_EQ(frame.GetActionCount(), 0);

    frame.SetContentSize(200, 100);
    frame.SetAnchorPointCenter();
    // Children of a sized frame hang below its origin, so its centre is half its height down.
    EXPECT_EQ(frame.GetEngineNode()->GetAnchorPoint(), engine::Vec2(0.5f, -0.5f));
    frame.SetAnchorPoint(0, 0);
    EXPECT_EQ(frame.GetEngineNode()->GetAnchorPoint(), engine::Vec2(0.0f, 0.0f));
}

}  // namespace
