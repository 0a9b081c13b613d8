/*
 * Checks how queued touches and key presses travel through the event dispatcher to listeners.
 * Input put in with `QueueTouch` or `QueueTouches` waits until `RunFrames` runs a frame, while the
 * results of helpers such as `TouchDown` and `PressKey` are checked right after the call.
 * Listeners made by `Listen` turn what they hear into text lines in one shared log, so a single
 * comparison covers content, order and silence. The cases go from plain delivery to ordering by
 * scene graph, swallowing, listener lifetime and fixed priorities.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/engine/EventListener.h"
#include "platform/engine/Layer.h"
#include "support/EngineDriver.h"

namespace {

using namespace engine;
using test_support::QueueTouch;
using test_support::RunFrames;

class InputTest : public test_support::EngineTest {
protected:
    EventDispatcher& Dispatcher() { return Director::Instance().GetEventDispatcher(); }

    // An all-at-once listener on `node` that writes "<name> <phase> id@x,y" lines.
    RefPtr<EventListenerTouchAllAtOnce> Listen(Node* node, const std::string& name) {
        auto listener = EventListenerTouchAllAtOnce::Create();
        // `record` is a small factory: called with a phase, it returns the handler for that phase.
        // `name` is copied into the handler, while `phase` stays a bare pointer, so it must be
        // given string literals or other text that outlives the listener.
        const auto record = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>& touches, Event*) {
                for (Touch* t : touches) {
                    // Writes one line per touch, so an event with two fingers gives two lines. The
                    // casts cut off fractions, so the tests use whole coordinates.
                    log_.push_back(name + " " + phase + " " + std::to_string(t->GetId()) + "@" +
                                   std::to_string(static_cast<int>(t->GetLocation().x)) + "," +
                                   std::to_string(static_cast<int>(t->GetLocation().y)));
                }
            };
        };
        listener->onTouchesBegan = record("began");
        listener->onTouchesMoved = record("moved");
        listener->onTouchesEnded = record("ended");
        listener->onTouchesCancelled = record("cancelled");
        // Tying the listener to a node makes its turn follow the node's place in the scene, and
        // its lifetime end with the node.
        Dispatcher().AddEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    std::vector<std::string> log_;
};

TEST_F(InputTest, AllAtOnceListenerGetsEveryPhaseWithIdsAndLocations) {
    RefPtr<Layer> layer = Layer::Create();
    GetScene().AddChild(layer.get());
    Listen(layer.get(), "layer");
    Director::Instance().QueueTouches(TouchPhase::Began, {{0, 10, 20}, {1, 30, 40}});
    // From here on the fingers are handled one by one, and the id decides which is meant: 1 moves
    // and is cancelled, 0 is released. The whole sequence is delivered in order by the single
    // frame below.
    QueueTouch(TouchPhase::Moved, 1, 35, 45);
    QueueTouch(TouchPhase::Ended, 0, 11, 21);
    QueueTouch(TouchPhase::Cancelled, 1, 36, 46);
    EXPECT_TRUE(log_.empty());  // nothing before the frame
    RunFrames(1);
    EXPECT_EQ(log_,
              (std::vector<std::string>{"layer began 0@10,20", "layer began 1@30,40", "layer moved 1@35,45",
                                        "layer ended 0@11,21", "layer cancelled 1@36,46"}));
}

TEST_F(InputTest, MovesAndReleasesOfUnknownFingersAreDropped) {
    RefPtr<Layer> layer = Layer::Create();
    GetScene().AddChild(layer.get());
    Listen(layer.get(), "layer");
    QueueTouch(TouchPhase::Moved, 3, 1, 1);
    QueueTouch(TouchPhase::Ended, 3, 1, 1);
    RunFrames(1);
    EXPECT_TRUE(log_.empty());
}

TEST_F(InputTest, TouchRemembersItsStartAndPreviousLocation) {
    RefPtr<Layer> layer = Layer::Create();
    GetScene().AddChild(layer.get());
    // Filled again by each move, so the checks see the values of the last one.
    Vec2 start, previous, now;
    auto listener = EventListenerTouchAllAtOnce::Create();
    listener->onTouchesMoved = [&](const std::vector<Touch*>& touches, Event*) {
        start = touches[0]->GetStartLocation();
        previous = touches[0]->GetPreviousLocation();
        now = touches[0]->GetLocation();
    };
    Dispatcher().AddEventListenerWithSceneGraphPriority(listener, layer.get());
    test_support::TouchDown(0, 5, 5);
    test_support::TouchMove(0, 10, 5);
    // After this second move the start is still the press at (5,5), while the previous location is
    // that of the first move, (10,5), and not the press.
    test_support::TouchMove(0, 20, 8);
    EXPECT_EQ(start, Vec2(5, 5));
    EXPECT_EQ(previous, Vec2(10, 5));
    EXPECT_EQ(now, Vec2(20, 8));
}

TEST_F(InputTest, TopmostNodeHearsFirstAndOffSceneNodesHearNothing) {
    RefPtr<Layer> below = Layer::Create();
    RefPtr<Layer> above = Layer::Create();
    RefPtr<Layer> detached = Layer::Create();
    GetScene().AddChild(below.get());
    // Added after its sibling and with the same z-order, so it lies on top and hears the press
    // first.
    GetScene().AddChild(above.get());
    Listen(below.get(), "below");
    Listen(above.get(), "above");
    Listen(detached.get(), "detached");
    test_support::TouchDown(0, 1, 1);
    EXPECT_EQ(log_, (std::vector<std::string>{"above began 0@1,1", "below began 0@1,1"}));
    log_.clear();
    // Changing only the z-order must turn the order round; the listeners are not registered again.
    above->SetLocalZOrder(-1);
    test_support::TouchUp(0, 1, 1);
    EXPECT_EQ(log_, (std::vector<std::string>{"below ended 0@1,1", "above ended 0@1,1"}));
}

TEST_F(InputTest, OneByOneListenerSwallowsWhatItClaims) {
    RefPtr<Layer> layer = Layer::Create();
    RefPtr<Node> widget = Node::Create();
    GetScene().AddChild(layer.get());
    // As a child of the layer, the widget comes before its parent, so the slider can keep a touch
    // from the layer's listener.
    layer->AddChild(widget.get());
    Listen(layer.get(), "layer");
    auto slider = EventListenerTouchOneByOne::Create();
    slider->SetSwallowTouches(true);
    std::vector<std::string> sliderLog;
    slider->onTouchBegan = [&](Touch* t, Event*) {
        sliderLog.push_back("began");
        // Returning true claims the finger, and its later moves and release then come to this
        // listener. Returning false gives it up, and the finger's later phases are not reported
        // here.
        return t->GetLocation().x < 100;  // claims presses on its own area only
    };
    slider->onTouchMoved = [&](Touch*, Event*) { sliderLog.push_back("moved"); };
    slider->onTouchEnded = [&](Touch*, Event*) { sliderLog.push_back("ended"); };
    Dispatcher().AddEventListenerWithSceneGraphPriority(slider, widget.get());

    // Finger 0 at x = 50 is below 100, so it is claimed and swallowed. Finger 1 at x = 500 is
    // refused and goes on to the layer.
    Director::Instance().QueueTouches(TouchPhase::Began, {{0, 50, 0}, {1, 500, 0}});
    QueueTouch(TouchPhase::Moved, 0, 60, 0);
    QueueTouch(TouchPhase::Ended, 0, 60, 0);
    QueueTouch(TouchPhase::Ended, 1, 500, 0);
    RunFrames(1);
    // "began" appears twice because the listener is asked about each finger, but "moved" and
    // "ended" come from finger 0 alone.
    EXPECT_EQ(sliderLog, (std::vector<std::string>{"began", "began", "moved", "ended"}));
    // Finger 0 is absent in every phase: swallowing hides its move and release from the layer as
    // well as its press.
    EXPECT_EQ(log_, (std::vector<std::string>{"layer began 1@500,0", "layer ended 1@500,0"}));
}

TEST_F(InputTest, ListenersGoAwayWithTheirNode) {
    {
        RefPtr<Layer> layer = Layer::Create();
        GetScene().AddChild(layer.get());
        // The returned reference is dropped at once, so the test itself does not keep the listener
        // alive.
        Listen(layer.get(), "gone");
        EXPECT_EQ(Dispatcher().GetListenerCount(), 1u);
        // Leaving the scene is only half of it: the local `layer` still holds the node, and the
        // count is checked after the block, when that reference is gone too.
        layer->RemoveFromParent();
    }
    EXPECT_EQ(Dispatcher().GetListenerCount(), 0u);
    test_support::Tap(1, 1);
    EXPECT_TRUE(log_.empty());
}

TEST_F(InputTest, KeyboardListenerGetsEngineKeyCodes) {
    RefPtr<Layer> layer = Layer::Create();
    GetScene().AddChild(layer.get());
    std::vector<std::string> keys;
    auto listener = EventListenerKeyboard::Create();
    listener->onKeyPressed = [&](KeyCode k, Event*) {
        keys.push_back("down " + std::to_string(static_cast<int>(k)));
    };
    listener->onKeyReleased = [&](KeyCode k, Event*) {
        keys.push_back("up " + std::to_string(static_cast<int>(k)));
    };
    Dispatcher().AddEventListenerWithSceneGraphPriority(listener, layer.get());
    test_support::PressKey(KeyCodeForCharacter('S'));
    test_support::PressKey(KeyCode::Back);
    // `PressKey` sends a press and a release. The expected text contains the numbers behind the
    // enum, 142 for S and 6 for Back, so renumbering `KeyCode` breaks this test.
    EXPECT_EQ(keys, (std::vector<std::string>{"down 142", "up 142", "down 6", "up 6"}));
}

TEST_F(InputTest, FixedPriorityListenersSurroundTheSceneGraph) {
    RefPtr<Layer> layer = Layer::Create();
    GetScene().AddChild(layer.get());
    Listen(layer.get(), "graph");
    auto early = EventListenerTouchAllAtOnce::Create();
    early->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) { log_.push_back("early"); };
    auto late = EventListenerTouchAllAtOnce::Create();
    late->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) { log_.push_back("late"); };
    // `late` is registered first on purpose, so the result has to come from the priority. Negative
    // values run before the scene graph listeners and positive ones after them.
    Dispatcher().AddEventListenerWithFixedPriority(late, 5);
    Dispatcher().AddEventListenerWithFixedPriority(early, -5);
    test_support::TouchDown(0, 2, 3);
    EXPECT_EQ(log_, (std::vector<std::string>{"early", "graph began 0@2,3", "late"}));
}

}  // namespace
