/*
 * Checks when timers, updates, actions, input and drawing run within a frame, and how the
 * director's loop starts, stops and captures the screen. Tests schedule callbacks on nodes,
 * advance time with RunFrames or Tick, then compare what was recorded. Several recorders share one
 * log by reference, so the order of its entries is the order of the calls. Time moves only in the
 * steps a test asks for, which makes exact fire counts possible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ApplicationDelegate.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventListener.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Node.h"
#include "platform/engine/Renderer.h"
#include "support/EngineDriver.h"

namespace {

using namespace engine;
using test_support::RunFrames;

class SchedulerTest : public test_support::EngineTest {
protected:
    std::vector<std::string> fired_;

    // The key is captured by copy and written to fired_ on each fire, so that list shows which
    // timers fired and in what order.
    void ScheduleNamed(Node& node, const std::string& key, float interval, unsigned repeat, float delay) {
        node.Schedule([this, key](float) { fired_.push_back(key); }, key, interval, repeat, delay);
    }
};

TEST_F(SchedulerTest, TimersFireInTimeOrderEvenWithinOneLongFrame) {
    RefPtr<Node> node = Node::Create();
    ScheduleNamed(*node, "slow", 0.5f, Node::kRepeatForever, 0);
    // The repeat number counts the fires after the first, so 2 means three in all.
    ScheduleNamed(*node, "fast", 0.2f, 2, 0);
    RunFrames(1, 1.05f);
    // Fire times: fast 0.2, 0.4, 0.6 (three in all); slow 0.5, 1.0.
    EXPECT_EQ(fired_, (std::vector<std::string>{"fast", "fast", "slow", "fast", "slow"}));
    // A timer that has used up its repeats removes itself.
    EXPECT_FALSE(node->IsScheduled("fast"));
    EXPECT_TRUE(node->IsScheduled("slow"));
}

TEST_F(SchedulerTest, DelayComesBeforeTheFirstFireThenTheInterval) {
    RefPtr<Node> node = Node::Create();
    std::vector<double> times;
    // Times are taken relative to this moment, so the test does not depend on the scheduler's
    // clock starting at zero.
    const double start = Director::Instance().GetScheduler().GetTime();
    node->Schedule([&](float) { times.push_back(Director::Instance().GetScheduler().GetTime() - start); },
                   "tick", 1, 2, 0.5f);
    // Four seconds of frames would leave room for a fourth fire at 3.5, so the count of three also
    // checks the repeat limit.
    RunFrames(40, 0.1f);
    ASSERT_EQ(times.size(), 3u) << ::testing::PrintToString(times);
    EXPECT_NEAR(times[0], 0.5, 1e-6);
    EXPECT_NEAR(times[1], 1.5, 1e-6);
    EXPECT_NEAR(times[2], 2.5, 1e-6);
}

TEST_F(SchedulerTest, TimersDoNotDriftOverManyOddFrames) {
    RefPtr<Node> node = Node::Create();
    int fires = 0;
    // Due times have to advance by the interval and not restart from the frame that noticed them.
    // Otherwise each late frame would push back all the following fires, and the total would fall
    // below 100.
    node->Schedule([&](float) { ++fires; }, "second", 1);
    RunFrames(6000);  // 100 s of 1/60 s frames
    EXPECT_EQ(fires, 100);
}

// With interval 0 there is no due time to catch up on: the timer fires once in a frame, however
// long, and receives that frame's length. 0.25 and 0.5 are exact in binary, so comparing for
// equality works.
TEST_F(SchedulerTest, ZeroIntervalFiresOncePerFrameWithTheFrameTime) {
    RefPtr<Node> node = Node::Create();
    std::vector<float> dts;
    node->Schedule([&](float dt) { dts.push_back(dt); }, "each", 0);
    RunFrames(1, 0.25f);
    RunFrames(1, 0.5f);
    EXPECT_EQ(dts, (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(SchedulerTest, RemovedOrDestroyedTargetsNeverFireAgain) {
    RefPtr<Node> kept = Node::Create();
    RefPtr<Node> cleaned = Node::Create();
    RefPtr<Node> destroyed = Node::Create();
    GetScene().AddChild(kept.get());
    GetScene().AddChild(cleaned.get());
    ScheduleNamed(*kept, "kept", 0.1f, Node::kRepeatForever, 0);
    ScheduleNamed(*cleaned, "cleaned", 0.1f, Node::kRepeatForever, 0);
    ScheduleNamed(*destroyed, "destroyed", 0.1f, Node::kRepeatForever, 0);
    // With cleanup, removal cancels the timers even though the local handle keeps the node alive.
    cleaned->RemoveFromParent(true);
    // This was the last reference, so a pending timer must not keep its node alive.
    destroyed.reset();
    RunFrames(1, 0.1f);
    EXPECT_EQ(fired_, (std::vector<std::string>{"kept"}));
    // Without cleanup the timers stay.
    kept->RemoveFromParent(false);
    RunFrames(1, 0.1f);
    // The second entry comes from "kept", which fires on although it has left the scene.
    EXPECT_EQ(fired_.size(), 2u);
}

// Both fires fall due in the same one-second frame, so the scheduler must check for cancelled
// timers between fires and not just at the start of the frame. The local handle keeps the victim
// alive, which leaves the cleanup as the cause.
TEST_F(SchedulerTest, ATimerRemovingAnotherTargetStopsItsPendingFiresInTheSameFrame) {
    RefPtr<Node> victim = Node::Create();
    GetScene().AddChild(victim.get());
    RefPtr<Node> killer = Node::Create();
    killer->Schedule([&](float) { victim->RemoveFromParent(true); }, "kill", 0.1f, 0, 0);
    ScheduleNamed(*victim, "victim", 0.15f, Node::kRepeatForever, 0);
    RunFrames(1, 1);  // killer fires at 0.1, before the victim's first fire at 0.15
    EXPECT_TRUE(fired_.empty());
}

TEST_F(SchedulerTest, RescheduleReplacesAndUnscheduleStops) {
    RefPtr<Node> node = Node::Create();
    ScheduleNamed(*node, "a", 1, Node::kRepeatForever, 0);
    ScheduleNamed(*node, "a", 0.25f, Node::kRepeatForever, 0);
    RunFrames(1, 0.5f);
    // Fires at 0.25 and 0.5 show that the shorter interval replaced the first timer, which would
    // not have fired before 1.
    EXPECT_EQ(fired_.size(), 2u);
    node->Unschedule("a");
    EXPECT_FALSE(node->IsScheduled("a"));
    RunFrames(1, 1);
    EXPECT_EQ(fired_.size(), 2u);
    // Same key, different targets: separate timers.
    RefPtr<Node> other = Node::Create();
    ScheduleNamed(*node, "k", 1, 0, 0);
    ScheduleNamed(*other, "k", 1, 0, 0);
    node->Unschedule("k");
    // A timer is identified by its target together with its key.
    EXPECT_TRUE(other->IsScheduled("k"));
}

TEST_F(SchedulerTest, ScheduleOnceFiresOnceAfterItsDelay) {
    RefPtr<Node> node = Node::Create();
    int fires = 0;
    node->ScheduleOnce([&](float) { ++fires; }, 0.7f, "later");
    // Six frames reach 0.6, just short of the delay; the next ten pass it by far, so a repeating
    // timer would show.
    RunFrames(6, 0.1f);
    EXPECT_EQ(fires, 0);
    RunFrames(10, 0.1f);
    EXPECT_EQ(fires, 1);
}

// Writes to a log owned by the test, which must outlive the layer.
class OrderLayer : public Layer {
public:
    explicit OrderLayer(std::vector<std::string>& log) : log_(log) {}
    void Update(float) override { log_.push_back("update"); }

private:
    std::vector<std::string>& log_;
};

// Stands in for a real renderer: drawing adds a log entry, and a capture reports captureResult
// without writing an image.
class RecordingRenderer : public Renderer {
public:
    explicit RecordingRenderer(std::vector<std::string>& log) : log_(log) {}
    void DrawScene(Scene&) override { log_.push_back("draw"); }
    bool CaptureLastFrame(const std::string&) override { return captureResult; }
    bool captureResult = true;

private:
    std::vector<std::string>& log_;
};

TEST_F(SchedulerTest, OneFrameRunsInputPumpsUpdatesTimersActionsThenDraw) {
    std::vector<std::string> log;
    RefPtr<OrderLayer> layer = Make<OrderLayer>(log);
    GetScene().AddChild(layer.get());
    auto listener = EventListenerKeyboard::Create();
    listener->onKeyPressed = [&](KeyCode, Event*) { log.push_back("input"); };
    Director::Instance().GetEventDispatcher().AddEventListenerWithSceneGraphPriority(listener, layer.get());
    Director::Instance().AddFramePump([&] { log.push_back("pump"); });
    layer->ScheduleUpdate();
    layer->Schedule([&](float) { log.push_back("timer"); }, "t", 0);
    layer->RunAction(
        Sequence::Create({DelayTime::Create(0.5f), CallFunc::Create([&] { log.push_back("action"); })}));
    RecordingRenderer renderer(log);
    Director::Instance().SetRenderer(&renderer);
    // The entries of this first frame are discarded, so the comparison covers one complete frame.
    RunFrames(1);  // arms the timer and starts the action
    log.clear();
    Director::Instance().QueueKey(KeyCode::S, true);
    // Half a second uses up the DelayTime, so the CallFunc behind it runs in this same frame.
    RunFrames(1, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"input", "pump", "update", "timer", "action", "draw"}));
}

TEST_F(SchedulerTest, StoppedLoopRunsNothingAndKeepsInput) {
    int updates = 0;
    RefPtr<Node> node = Node::Create();
    node->Schedule([&](float) { ++updates; }, "u", 0);
    RunFrames(1);
    Director::Instance().StopAnimation();
    Director::Instance().QueueKey(KeyCode::A, true);
    // A stopped loop reports false and leaves both the timer and the queued key untouched.
    EXPECT_FALSE(Director::Instance().Tick(0.1f));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Director::Instance().GetQueuedInputCount(), 1u);
    Director::Instance().StartAnimation();
    EXPECT_TRUE(Director::Instance().Tick(0.1f));
    // One more update, not two: the tick refused while stopped is not made up for. The same tick
    // delivers the waiting key and empties the queue.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Director::Instance().GetQueuedInputCount(), 0u);
}

class Delegate : public ApplicationDelegate {
public:
    bool ApplicationDidFinishLaunching() override {
        Director& director = Director::Instance();
        // A view that already exists is kept, so launching does not replace it.
        if (!director.HasView()) {
            director.CreateView("Lumo 24");
        }
        director.RunWithScene(Scene::Create());
        return true;
    }
    void ApplicationDidEnterBackground() override { Director::Instance().StopAnimation(); }
    void ApplicationWillEnterForeground() override { Director::Instance().StartAnimation(); }
};

TEST_F(SchedulerTest, DelegateCallbacksDriveLaunchAndTheLoop) {
    Delegate delegate;
    Director& director = Director::Instance();
    director.SetApplicationDelegate(&delegate);
    // Launch runs the delegate's callback, which creates the view if needed and starts the scene;
    // the checks below read the state it leaves behind.
    ASSERT_TRUE(director.Launch());
    EXPECT_EQ(director.GetViewName(), "Lumo 24");
    ASSERT_NE(director.GetRunningScene(), nullptr);
    // The delegate sets no size, so a new scene must take these dimensions by itself.
    EXPECT_EQ(director.GetRunningScene()->GetContentSize(), Size(1280, 720));
    director.EnterBackground();
    EXPECT_FALSE(director.IsAnimating());
    director.EnterForeground();
    EXPECT_TRUE(director.IsAnimating());
}

TEST_F(SchedulerTest, ScreenCaptureGoesThroughTheRendererOrFails) {
    std::vector<std::string> log;
    // Starts as true, so finding false proves that the callback ran. With no renderer set, it runs
    // at once instead of waiting for a frame.
    bool result = true;
    Director::Instance().CaptureScreen("capture.png", [&](bool ok, const std::string&) { result = ok; });
    EXPECT_FALSE(result);

    RecordingRenderer renderer(log);
    Director::Instance().SetRenderer(&renderer);
    std::string written;
    Director::Instance().CaptureScreen("capture.png", [&](bool ok, const std::string& path) {
        result = ok;
        written = path;
    });
    EXPECT_TRUE(written.empty());  // only after the next drawn frame
    RunFrames(1);
    // The result was false after the first request, so true must come from the second callback,
    // run by the frame just drawn.
    EXPECT_TRUE(result);
    EXPECT_EQ(written, "capture.png");
}

}  // namespace
