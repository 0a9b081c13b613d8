/*
 * Drives actions on a node by stepping the engine with chosen frame lengths, then compares the
 * node's properties with values worked out by hand. RunAction hands an action to the node,
 * RunFrames or RunFor lets time pass, and the checks read the node or its count of running
 * actions. Long frames show how composites pass leftover time from one step to the next. The
 * EaseTest cases call the curve function directly and need no node or frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/CompositeActions.h"
#include "platform/engine/Ease.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "platform/engine/Node.h"
#include "support/EngineDriver.h"

namespace {

using namespace engine;
using test_support::RunFor;
using test_support::RunFrames;

class ActionTest : public test_support::EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so the node starts fresh and detached, at the
    // origin with scale 1; the expected numbers below count from there.
    RefPtr<Node> node_ = Node::Create();
};

TEST_F(ActionTest, SequenceCarriesLeftoverTimeIntoTheNextAction) {
    node_->RunAction(Sequence::Create({MoveBy::Create(1, {100, 0}), MoveBy::Create(1, {0, 100})}));
    RunFrames(1, 0.6f);
    EXPECT_NEAR(node_->GetPosition().x, 60, 1e-3);
    RunFrames(1, 0.6f);  // 1.2 s: the first move is done and the second has run 0.2 s
    EXPECT_NEAR(node_->GetPosition().x, 100, 1e-3);
    EXPECT_NEAR(node_->GetPosition().y, 20, 1e-3);
    RunFrames(1, 5);
    EXPECT_NEAR(node_->GetPosition().y, 100, 1e-3);
    EXPECT_EQ(node_->GetNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, OneLongFrameRunsEveryStepOfASequenceInOrder) {
    std::vector<std::string> order;
    node_->RunAction(Sequence::Create(
        {CallFunc::Create([&] { order.push_back("start"); }), DelayTime::Create(0.5f),
         CallFunc::Create([&] { order.push_back("middle"); }), MoveTo::Create(0.5f, {10, 10}),
         CallFunc::Create([&] { order.push_back("end"); })}));
    // The steps take 0.5 + 0.5 = 1 s and the callbacks no time, so one 3 s frame has to carry the
    // leftover through five steps, keeping their order.
    RunFrames(1, 3);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "middle", "end"}));
    EXPECT_EQ(node_->GetPosition(), Vec2(10, 10));
}

TEST_F(ActionTest, CallbackAtABoundaryRunsInTheFrameTheBoundaryIsReached) {
    int calls = 0;
    node_->RunAction(Sequence::Create({DelayTime::Create(0.5f), CallFunc::Create([&] { ++calls; })}));
    // 0.25 and 0.5 are exact in binary, so two frames land on the boundary itself, with no
    // rounding error to push the callback into a later frame.
    RunFrames(1, 0.25f);
    EXPECT_EQ(calls, 0);
    RunFrames(1, 0.25f);
    EXPECT_EQ(calls, 1);
    RunFrames(3, 0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, MoveByIsRelativeToWhereTheNodeIsWhenItStarts) {
    node_->SetPosition(10, 10);
    auto move = MoveBy::Create(1, {5, -5});
    // Place acts at once, so the move must read its start after it: 100 + 5 and 100 - 5. A start
    // read when the sequence began would give (15, 5).
    node_->RunAction(Sequence::Create({Place::Create({100, 100}), move}));
    RunFrames(1, 1);
    EXPECT_EQ(node_->GetPosition(), Vec2(105, 95));
    // The same motion run again later starts from the new place.
    node_->RunAction(move->Clone());
    RunFrames(1, 1);
    EXPECT_EQ(node_->GetPosition(), Vec2(110, 90));
}

TEST_F(ActionTest, RepeatForeverKeepsItsRhythmWithoutDrift) {
    // 30 units per 0.3 s is 100 units a second, so x should be 100 times the elapsed time. Time
    // dropped at the end of a round would leave x short of that.
    node_->RunAction(RepeatForever::Create(MoveBy::Create(0.3f, {30, 0})));
    // 600 frames of 1/60 s = 10 s; odd-sized frames never line up with the 0.3 s rounds.
    RunFrames(600);
    EXPECT_NEAR(node_->GetPosition().x, 1000, 0.05);
    RunFrames(7, 0.07f);
    EXPECT_NEAR(node_->GetPosition().x, 1049, 0.05);
    EXPECT_EQ(node_->GetNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatRestartsFromTheStateEachRoundLeft) {
    node_->RunAction(Repeat::Create(MoveBy::Create(1, {10, 0}), 3));
    // Round one ends at 10 and half of round two adds 5.
    RunFrames(1, 1.5f);
    EXPECT_NEAR(node_->GetPosition().x, 15, 1e-3);
    RunFrames(1, 10);
    EXPECT_NEAR(node_->GetPosition().x, 30, 1e-3);
    EXPECT_EQ(node_->GetNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, MarqueeStyleLoopAlternatesMovesAndWaits) {
    // Left by 60 over 0.6 s, wait 1 s, right by 60 over 0.6 s, wait 1 s, forever.
    node_->RunAction(
        RepeatForever::Create(Sequence::Create({MoveBy::Create(0.6f, {-60, 0}), DelayTime::Create(1),
                                                MoveBy::Create(0.6f, {60, 0}), DelayTime::Create(1)})));
    RunFor(0.6f);
    EXPECT_NEAR(node_->GetPosition().x, -60, 1e-2);
    RunFor(1.0f);
    EXPECT_NEAR(node_->GetPosition().x, -60, 1e-2);
    // 1.9 s in, the move to the right is half done: -60 + 30. A whole round lasts 3.2 s.
    RunFor(0.3f);
    EXPECT_NEAR(node_->GetPosition().x, -30, 1e-2);
    RunFor(1.3f + 0.6f);  // 3.8 s: the second round's first move is done
    EXPECT_NEAR(node_->GetPosition().x, -60, 1e-2);
}

TEST_F(ActionTest, SpawnRunsSideBySideForTheLongest) {
    node_->RunAction(
        Spawn::Create({MoveTo::Create(1, {100, 0}), ScaleTo::Create(2, 3), FadeOut::Create(0.5f)}));
    // Scale grows from 1 to 3 over 2 s, so it is 2 after one second. The spawn counts as one
    // running action until its longest child is done.
    RunFrames(1, 1);
    EXPECT_NEAR(node_->GetPosition().x, 100, 1e-3);
    EXPECT_NEAR(node_->GetScaleX(), 2, 1e-3);
    EXPECT_EQ(node_->GetOpacity(), 0);
    EXPECT_EQ(node_->GetNumberOfRunningActions(), 1u);
    RunFrames(1, 1);
    EXPECT_NEAR(node_->GetScaleY(), 3, 1e-3);
    EXPECT_EQ(node_->GetNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, PropertyActionsReachTheirTargets) {
    node_->SetScale(2);
    node_->SetOpacity(0);
    // ScaleBy multiplies the starting scale: x goes to 2 * 1.5 = 3 and y to 2 * 0.5 = 1, so x is
    // 2.5 halfway.
    node_->RunAction(
        Spawn::Create({ScaleBy::Create(1, 1.5f, 0.5f), FadeIn::Create(1), RotateBy::Create(1, 270),
                       TintTo::Create(1, {255, 0, 0}), Sequence::Create({Hide::Create()})}));
    RunFrames(1, 0.5f);
    EXPECT_NEAR(node_->GetScaleX(), 2.5f, 1e-3);
    EXPECT_NEAR(node_->GetRotation(), 135, 1e-3);
    EXPECT_FALSE(node_->IsVisible());
    RunFrames(1, 0.5f);
    EXPECT_NEAR(node_->GetScaleX(), 3, 1e-3);
    EXPECT_NEAR(node_->GetScaleY(), 1, 1e-3);
    EXPECT_EQ(node_->GetOpacity(), 255);
    EXPECT_EQ(node_->GetColor(), Color3B(255, 0, 0));
    // TintBy adds to each channel and the result is held at 0 or above: 255 - 255 = 0, 0 + 100 =
    // 100, and 0 - 300 ends as 0.
    node_->RunAction(Sequence::Create({Show::Create(), TintBy::Create(1, -255, 100, -300)}));
    RunFrames(1, 1);
    EXPECT_TRUE(node_->IsVisible());
    EXPECT_EQ(node_->GetColor(), Color3B(0, 100, 0));
}

TEST_F(ActionTest, StoppingByTagStopsOnlyThatAction) {
    Action* slide = node_->RunAction(MoveTo::Create(1, {100, 0}));
    slide->SetTag(0);
    node_->RunAction(RotateBy::Create(1, 90));
    EXPECT_EQ(node_->GetActionByTag(0), slide);
    EXPECT_EQ(node_->GetNumberOfRunningActions(), 2u);
    RunFrames(1, 0.5f);
    node_->StopActionByTag(0);
    EXPECT_EQ(node_->GetNumberOfRunningActions(), 1u);
    RunFrames(1, 0.5f);
    EXPECT_NEAR(node_->GetPosition().x, 50, 1e-3);
    EXPECT_NEAR(node_->GetRotation(), 90, 1e-3);
    // Untagged actions carry the invalid tag, not 0.
    node_->RunAction(RotateBy::Create(1, 90));
    node_->StopActionByTag(0);
    EXPECT_EQ(node_->GetNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, ActionsRunOnDetachedNodesAndStopWithCleanup) {
    GetScene().AddChild(node_.get());
    node_->RunAction(MoveBy::Create(1, {10, 0}));
    // Removal with false keeps the actions, so the move goes on without a parent: half of 10 is 5.
    // Removal with true drops them, and x stays at 5.
    node_->RemoveFromParent(false);
    RunFrames(1, 0.5f);
    EXPECT_NEAR(node_->GetPosition().x, 5, 1e-3);
    GetScene().AddChild(node_.get());
    node_->RemoveFromParent(true);
    EXPECT_EQ(node_->GetNumberOfRunningActions(), 0u);
    RunFrames(1, 0.5f);
    EXPECT_NEAR(node_->GetPosition().x, 5, 1e-3);
}

TEST_F(ActionTest, ActionStartedDuringAFrameStartsCountingInTheNext) {
    RefPtr<Node> other = Node::Create();
    node_->RunAction(Sequence::Create({DelayTime::Create(0.5f), CallFunc::Create([&] {
                                           other->RunAction(MoveBy::Create(1, {100, 0}));
                                       })}));
    // The callback starts the move within this 0.5 s frame. If that frame counted for it, x would
    // be 50 here; it stays 0, and the next 0.25 s give 25.
    RunFrames(1, 0.5f);
    EXPECT_EQ(other->GetPosition().x, 0);
    RunFrames(1, 0.25f);
    EXPECT_NEAR(other->GetPosition().x, 25, 1e-3);
}

TEST_F(ActionTest, ANodeRemovingItselfFinishesItsStepSafely) {
    GetScene().AddChild(node_.get());
    Node* raw = node_.get();
    int after = 0;
    raw->RunAction(Sequence::Create(
        {DelayTime::Create(0.1f), RemoveSelf::Create(), CallFunc::Create([&] { ++after; })}));
    node_.reset();  // only the scene holds it now
    RunFrames(1, 0.2f);
    EXPECT_EQ(GetScene().GetChildrenCount(), 0u);
    // The rest of the sequence ran within the step that removed the node; nothing runs after.
    EXPECT_EQ(after, 1);
    RunFrames(3, 0.2f);
    EXPECT_EQ(after, 1);
}

TEST_F(ActionTest, DestroyingANodeDropsItsActions) {
    int calls = 0;
    {
        // The block holds the one reference, so leaving it destroys the node before a frame has
        // run.
        RefPtr<Node> doomed = Node::Create();
        doomed->RunAction(Sequence::Create({DelayTime::Create(1), CallFunc::Create([&] { ++calls; })}));
    }
    RunFrames(2, 1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Director::Instance().GetActionManager().GetRunningActionCount(), 0u);
}

TEST_F(ActionTest, CardFlipSquashesByTheCosineOfTheAngle) {
    // The angle runs from 0 to 90 degrees, then jumps to 270 and runs to 360. Both cosines at the
    // jump are 0, so the squash shows no break there.
    node_->RunAction(Sequence::Create({OrbitCamera::Create(0.1f, 0.5f, 0, 0, 90, 0, 0),
                                       OrbitCamera::Create(0.1f, 0.5f, 0, 270, 90, 0, 0)}));
    RunFrames(1, 0.05f);
    EXPECT_NEAR(node_->GetFlipSquash(), std::cos(45 * M_PI / 180), 1e-4);
    RunFrames(1, 0.05f);
    EXPECT_EQ(node_->GetFlipSquash(), 0);
    RunFrames(1, 0.05f);
    EXPECT_NEAR(node_->GetFlipSquash(), std::cos(315 * M_PI / 180), 1e-4);
    RunFrames(1, 0.05f);
    EXPECT_NEAR(node_->GetFlipSquash(), 1, 1e-6);
}

struct EaseCase {
    EaseKind kind;
    float t;
    float expected;
};

TEST(EaseTest, ValuesAtFixedPoints) {
    // An out curve mirrors its in curve, out(t) = 1 - in(1 - t), so BounceIn at 0.5 is 1 -
    // 0.765625 = 0.234375. ExpoIn at 0.5 is 2^-5 = 0.03125; at 0 the bare formula gives 2^-10,
    // about 0.001, so that row pins the special case of 0.
    const EaseCase cases[] = {
        {EaseKind::Linear, 0.25f, 0.25f},
        {EaseKind::SineIn, 0.5f, 0.2928932f},
        {EaseKind::SineOut, 0.5f, 0.7071068f},
        {EaseKind::SineInOut, 0.25f, 0.1464466f},
        {EaseKind::QuadIn, 0.5f, 0.25f},
        {EaseKind::QuadOut, 0.5f, 0.75f},
        {EaseKind::QuadInOut, 0.25f, 0.125f},
        {EaseKind::CubicIn, 0.5f, 0.125f},
        {EaseKind::CubicOut, 0.5f, 0.875f},
        {EaseKind::CubicInOut, 0.75f, 0.9375f},
        {EaseKind::QuartIn, 0.5f, 0.0625f},
        {EaseKind::QuartOut, 0.5f, 0.9375f},
        {EaseKind::QuintIn, 0.5f, 0.03125f},
        {EaseKind::QuintInOut, 0.25f, 0.015625f},
        {EaseKind::ExpoIn, 0.5f, 0.03125f},
        {EaseKind::ExpoOut, 0.5f, 0.96875f},
        {EaseKind::ExpoIn, 0, 0},
        {EaseKind::ExpoInOut, 0.5f, 0.5f},
        {EaseKind::CircIn, 0.5f, 0.1339746f},
        {EaseKind::CircOut, 0.5f, 0.8660254f},
        {EaseKind::BackIn, 0.5f, -0.0876975f},
        {EaseKind::BackOut, 0.5f, 1.0876975f},
        {EaseKind::BackInOut, 0.25f, -0.0996818f},
        {EaseKind::BounceOut, 0.5f, 0.765625f},
        {EaseKind::BounceIn, 0.5f, 0.234375f},
        {EaseKind::BounceInOut, 0.25f, 0.1171875f},
        {EaseKind::ElasticOut, 0.25f, 0.9116117f},
        {EaseKind::ElasticIn, 0.75f, 0.0883883f},
        {EaseKind::RateIn, 0.5f, 0.125f},
    };
    for (const auto& c : cases) {
        // RateIn takes the parameter as its exponent: 0.5^3 = 0.125. The other kinds here get 0.
        const float parameter = c.kind == EaseKind::RateIn ? 3.0f : 0.0f;
        EXPECT_NEAR(Ease(c.kind, c.t, parameter), c.expected, 1e-5)
            << static_cast<int>(c.kind) << " at " << c.t;
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Counts through the enum values, so it relies on Linear being the first and RateInOut the
    // last, with no gaps between.
    for (int kind = static_cast<int>(EaseKind::Linear); kind <= static_cast<int>(EaseKind::RateInOut);
         ++kind) {
        const auto k = static_cast<EaseKind>(kind);
        EXPECT_NEAR(Ease(k, 0, 2), 0, 1e-6) << kind;
        EXPECT_NEAR(Ease(k, 1, 2), 1, 1e-6) << kind;
    }
}

TEST_F(ActionTest, EasedScaleOvershootsAndSettlesExactly) {
    node_->SetScale(0.6f);
    node_->RunAction(EaseAction::Create(ScaleTo::Create(0.2f, 1), EaseKind::BackOut));
    float highest = 0;
    // Twelve frames of 1/60 s make up the 0.2 s. Halfway, the curve gives about 1.088, so the
    // scale is 0.6 + 0.4 * 1.088 = 1.035, above its target.
    for (int i = 0; i < 12; ++i) {
        RunFrames(1);
        highest = std::max(highest, node_->GetScaleX());
    }
    EXPECT_GT(highest, 1.0f);
    EXPECT_FLOAT_EQ(node_->GetScaleX(), 1.0f);
}

}  // namespace

namespace {

TEST_F(ActionTest, RunningTheSameActionObjectTwiceIsRefused) {
    test_support::LogCapture log;
    RefPtr<engine::MoveBy> move = engine::MoveBy::Create(1, {10, 0});
    RefPtr<engine::Node> other = engine::Node::Create();
    node_->RunAction(move);
    // move is still running on node_, so nothing is added to other. A clone is a separate object
    // with its own progress.
    other->RunAction(move);
    EXPECT_EQ(other->GetNumberOfRunningActions(), 0u);
    EXPECT_TRUE(log.Contains("already running"));
    other->RunAction(move->Clone());
    test_support::RunFrames(1, 1);
    EXPECT_EQ(node_->GetPosition().x, 10);
    EXPECT_EQ(other->GetPosition().x, 10);
    other->RunAction(move);  // finished: it may run again
    test_support::RunFrames(1, 1);
    EXPECT_EQ(other->GetPosition().x, 20);
}

}  // namespace
