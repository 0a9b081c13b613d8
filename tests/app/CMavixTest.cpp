/*
 * Launches the whole application headless and checks how touches, keys, held fingers and
 * background changes travel from the engine's director to the stages and the screen manager. The
 * fixture hangs one recording probe under the screen manager, one under a visible stage and one
 * under a hidden stage. Tests queue input, advance frames by hand and compare what each probe
 * recorded. The client, the stages, the layout values and the clock are process-wide, so a test
 * that swaps the clock or the window size sets it back before it ends.
 */
#include "app/CMavix.h"

#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "games/betting/CGameStageXiTo.h"
#include "games/shedding/CGameStageTLMN.h"
#include "net/CClient.h"
#include "platform/engine/Director.h"
#include "screens/CGui.h"
#include "support/EngineDriver.h"
#include "support/IsolatedStorage.h"
#include "support/TestPictures.h"
#include "ui/CEditbox.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

using engine::TouchPhase;

// A touch-taking frame that records what reaches it, in top-left coordinates.
class CTouchProbe : public CFrame {
public:
    // Coordinates are cut to whole pixels when recorded, so expected events can be compared
    // exactly.
    struct Event {
        char kind;  // 'b' press, 'm' move, 'e' release
        int id;
        int x, y;
        bool repeat;
        bool operator==(const Event& o) const {
            return kind == o.kind && id == o.id && x == o.x && y == o.y && repeat == o.repeat;
        }
    };
    // The probe's answer to a press. False lets the press go on to the visible stage; true on the
    // screen manager's probe keeps it from the stages.
    bool takesPresses = false;
    std::vector<Event> events;

    // Records before answering, so a refused press shows up in `events` just like a taken one.
    bool OnTouchBegin(int id, float x, float y, bool repeat) override {
        events.push_back({'b', id, static_cast<int>(x), static_cast<int>(y), repeat});
        return takesPresses;
    }
    void OnTouchEnd(int id, float x, float y, bool repeat) override {
        events.push_back({'e', id, static_cast<int>(x), static_cast<int>(y), repeat});
    }
    // A move carries no repeat flag; false is stored so that moves and presses share one event
    // type.
    void OnTouchMove(int id, float x, float y) override {
        events.push_back({'m', id, static_cast<int>(x), static_cast<int>(y), false});
    }
    // One letter per event in order of arrival: a press, a move and a release give "bme".
    std::string Kinds() const {
        std::string kinds;
        for (const Event& e : events) {
            kinds.push_back(e.kind);
        }
        return kinds;
    }
};

// Starts the whole application headless through the engine's launch callback.
class CMavixTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so tests may use `mavix` without
    // checking it for null.
    void SetUp() override {
        // The pictures are registered before the launch because the application already builds its
        // background while starting.
        pictures.Add("gui/image_background_2.jpg", 1920, 1200);
        pictures.Add("gui/minigame.png", 100, 80);
        engine::Director& director = engine::Director::Instance();
        director.Reset();
        director.SetWindowSize({1280, 720});
        director.SetApplicationDelegate(&delegate);
        ASSERT_TRUE(director.Launch());
        ASSERT_NE(director.GetRunningScene(), nullptr);
        ASSERT_EQ(director.GetRunningScene()->GetChildrenCount(), 1u);
        // The scene's child list owns the object; the cast gives null if the single child is of
        // another class.
        mavix = dynamic_cast<CMavix*>(director.GetRunningScene()->GetChildren()[0].get());
        ASSERT_NE(mavix, nullptr);
        // This first frame also delivers the answer to the start-up device request, which
        // DeviceInformationArrivesOnALaterFrame reads without running a frame of its own.
        test_support::RunFrames(1);

        for (CTouchProbe* probe : {&gui, &table, &hidden}) {
            probe->Create();
        }
        CGlobal::Gui.AddChild(&gui);
        CGlobal::GameStageTLMN.AddChild(&table);
        CGlobal::GameStageXiTo.AddChild(&hidden);
        // Stage 3 is the TLMN stage, so `table` now sits under a visible stage and `hidden` under
        // an invisible one.
        CGlobal::Client.SetStage(3);
    }
    // gtest calls this before the fixture's members are destroyed, so the delegate and the probes
    // still exist while the director is reset.
    void TearDown() override { engine::Director::Instance().Reset(); }

    // One touch event at a top-left point, then one frame.
    static void Touch(TouchPhase phase, int id, float x, float y) {
        // The engine counts y from the bottom: the window's top-left corner is (0, 720) there, as
        // the root node's position shows.
        const engine::Vec2 p = test_support::FromTopLeft(x, y);
        test_support::QueueTouch(phase, id, p.x, p.y);
        // Queueing alone delivers nothing; the probes see the touch when a frame runs, and not
        // even then while the loop is stopped.
        test_support::RunFrames(1);
    }

    // Declared first, so it is set up before the delegate and the probes and outlives them.
    support::IsolatedStorage storage;
    support::TestPictures pictures;
    AppDelegate delegate;
    CMavix* mavix = nullptr;
    CTouchProbe gui, table, hidden;
};

TEST_F(CMavixTest, StartsAtTheLayoutScaleOfTheWindow) {
    EXPECT_EQ(engine::Director::Instance().GetViewName(), "Lumo 24");
    EXPECT_EQ(c::WINDOW_WIDTH, 1280);
    EXPECT_EQ(c::WINDOW_HEIGHT, 720);
    EXPECT_FLOAT_EQ(c::GUI_SCALE, 0.6666667f);
    // The root node sits at the window's top-left corner.
    EXPECT_EQ(mavix->GetRootNode().GetEngineNode()->GetPosition(), engine::Vec2(0, 720));
    // Background first, then the eleven stages, the screen manager last (drawn on top).
    EXPECT_EQ(mavix->GetRootNode().GetChildCount(), 13);
    const auto& children = mavix->GetRootNode().GetEngineNode()->GetChildren();
    EXPECT_EQ(children.front().get(), mavix->GetBackground().GetEngineNode());
    EXPECT_EQ(children.back().get(), CGlobal::Gui.GetEngineNode());
    // The background spans the width and its bottom edge lies on the window's bottom edge.
    EXPECT_EQ(mavix->GetBackground().GetWidth(), 1280);
    // The 1920 x 1200 picture times 1280 / 1920 becomes 1280 x 800. It is 80 pixels taller than
    // the window, so its top lies at 720 - 800 = -80.
    EXPECT_EQ(mavix->GetBackground().GetHeight(), 800);
    EXPECT_EQ(mavix->GetBackground().GetY(), -80);
    // Stage 0 was shown at start-up: no table stage was visible before the test showed stage 3.
    EXPECT_TRUE(CGlobal::GameStageTLMN.GetVisible());
    EXPECT_FALSE(CGlobal::GameStageXiTo.GetVisible());
}

// The second case tells the two orders of calculation apart: the scale is 1919 / 1920, from the
// truncated width, and not 1919.6 / 1920.
TEST_F(CMavixTest, LayoutGlobalsTruncateTheWindowSize) {
    const struct {
        float width, height;
        int w, h;
        float scale;
    } cases[] = {{1280, 720, 1280, 720, 1280.0f / 1920},
                 {1919.6f, 1080.9f, 1919, 1080, 1919.0f / 1920},
                 {1920, 1080, 1920, 1080, 1.0f}};
    for (const auto& c : cases) {
        // The loop variable `c` does not hide the namespace here, because a name before `::` is
        // looked up among namespaces and types only.
        c::SetWindowSize(c.width, c.height);
        EXPECT_EQ(c::WINDOW_WIDTH, c.w);
        EXPECT_EQ(c::WINDOW_HEIGHT, c.h);
        EXPECT_FLOAT_EQ(c::GUI_SCALE, c.scale);
    }
    // The layout values are globals that outlive this test, so the window's real size is put back.
    c::SetWindowSize(1280, 720);
}

// Presses stop at the first taker and skip hidden stages, while moves and releases reach all three
// probes. A stage must therefore cope with a release whose press it never saw, as `table` does in
// the case where the screen manager takes the press.
TEST_F(CMavixTest, TouchRoutingTable) {
    using E = CTouchProbe::Event;
    struct Case {
        const char* name;
        bool guiTakes;
        std::vector<std::tuple<TouchPhase, int, float, float>> touches;
        // The events each probe must have recorded by the end of the case, in order and with
        // nothing extra.
        std::vector<E> gui, table, hidden;
    };
    const auto B = TouchPhase::Began;
    const auto M = TouchPhase::Moved;
    const auto U = TouchPhase::Ended;
    // The move threshold is measured against the press point and applies once per touch. From x =
    // 100, a move to 115 is dropped and one to 116 passes; after that even 101, a single pixel
    // from the start, is passed on. Each case ends with its finger lifted, so no touch is carried
    // into the next one.
    const Case cases[] = {
        {"third finger is ignored", false, {{B, 2, 10, 10}, {M, 2, 100, 100}, {U, 2, 100, 100}}, {}, {}, {}},
        {"press not taken reaches the visible stage only",
         false,
         {{B, 0, 100, 200}, {U, 0, 100, 200}},
         {{'b', 0, 100, 200, false}, {'e', 0, 100, 200, false}},
         {{'b', 0, 100, 200, false}, {'e', 0, 100, 200, false}},
         {{'e', 0, 100, 200, false}}},
        {"press taken by the screen manager never reaches a stage",
         true,
         {{B, 1, 50, 60}, {U, 1, 50, 60}},
         {{'b', 1, 50, 60, false}, {'e', 1, 50, 60, false}},
         {{'e', 1, 50, 60, false}},
         {{'e', 1, 50, 60, false}}},
        {"15 pixels is no move",
         false,
         {{B, 0, 100, 100}, {M, 0, 115, 100}, {M, 0, 100, 115}, {U, 0, 100, 115}},
         {{'b', 0, 100, 100, false}, {'e', 0, 100, 115, false}},
         {{'b', 0, 100, 100, false}, {'e', 0, 100, 115, false}},
         {{'e', 0, 100, 115, false}}},
        {"16 pixels moves, and later moves pass on even near the start",
         false,
         {{B, 0, 100, 100}, {M, 0, 116, 100}, {M, 0, 101, 100}, {U, 0, 101, 100}},
         {{'b', 0, 100, 100, false},
          {'m', 0, 116, 100, false},
          {'m', 0, 101, 100, false},
          {'e', 0, 101, 100, false}},
         {{'b', 0, 100, 100, false},
          {'m', 0, 116, 100, false},
          {'m', 0, 101, 100, false},
          {'e', 0, 101, 100, false}},
         {{'m', 0, 116, 100, false}, {'m', 0, 101, 100, false}, {'e', 0, 101, 100, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gui.events.clear();
        table.events.clear();
        hidden.events.clear();
        // Set before the touches are sent, since the probe's answer decides where the press goes.
        gui.takesPresses = c.guiTakes;
        for (const auto& [phase, id, x, y] : c.touches) {
            Touch(phase, id, x, y);
        }
        EXPECT_EQ(gui.events, c.gui);
        EXPECT_EQ(table.events, c.table);
        EXPECT_EQ(hidden.events, c.hidden);
    }
}

// Whole seconds. Tests only add to it, so time never runs backwards from one test to the next.
int64_t fakeNow = 1000;
int64_t FakeClock() {
    return fakeNow;
}

TEST_F(CMavixTest, TouchSlotsFollowTheFingers) {
    Touch(TouchPhase::Began, 1, 300, 400);
    // A reference into the shared list, so the checks below see each later change to the slot
    // without fetching it again.
    const CTouchSlot& slot = CNode::TouchList[1];
    EXPECT_TRUE(slot.pressed);
    EXPECT_EQ(slot.startX, 300);
    EXPECT_EQ(slot.startY, 400);
    // 40 pixels from the press, well over the 15 that are still ignored, so the slot counts as
    // moved.
    Touch(TouchPhase::Moved, 1, 340, 400);
    EXPECT_TRUE(slot.moved);
    EXPECT_EQ(slot.x, 340);
    Touch(TouchPhase::Ended, 1, 340, 400);
    EXPECT_FALSE(slot.pressed);
    EXPECT_FALSE(slot.moved);
}

// A widget that notes whether the engine's touch was at hand when a press reached it.
class CTouchWitness : public CFrame {
public:
    // One entry per press, real or synthetic, in order of arrival.
    std::vector<bool> pressHadTouch;
    bool OnTouchBegin(int, float, float, bool) override {
        pressHadTouch.push_back(IEventHandle::pTouch != nullptr);
        return false;
    }
};

TEST_F(CMavixTest, TheEngineTouchIsAtHandOnlyWhileItsEventIsDispatched) {
    // Swapped before the first press, so that the press time and the later repeat check use the
    // same clock.
    CMavix::clock = &FakeClock;
    CTouchWitness witness;
    witness.Create();
    CGlobal::Gui.AddChild(&witness);
    pictures.Add("gui/editbox_clear.png", 40, 40);
    pictures.Add("gui/editbox.png", 40, 40);
    CEditbox box;
    box.Create(400, 60, "gui/editbox.png", 24, "font/font.otf");
    CGlobal::Gui.AddChild(&box);
    // The box spans 400 by 60 from (100, 100), so it holds the point (150, 130) but not (900,
    // 500).
    box.Move(100, 100);

    Touch(TouchPhase::Began, 0, 150, 130);  // held on the edit box
    Touch(TouchPhase::Began, 1, 900, 500);
    Touch(TouchPhase::Ended, 1, 900, 500);  // the engine frees this touch
    EXPECT_EQ(IEventHandle::pTouch, nullptr);
    EXPECT_EQ(IEventHandle::pEvent, nullptr);
    // The held finger's synthetic press reaches the edit box without a touch of the engine's
    // (before, it got the freed one of the lifted finger).
    fakeNow += CTouchSlot::FIRST_REPEAT_SECONDS;
    test_support::RunFrames(1);
    // The two real presses came with the engine's touch, the repeated one without. Finger 1 is
    // already lifted and adds no entry.
    EXPECT_EQ(witness.pressHadTouch, (std::vector<bool>{true, true, false}));
    Touch(TouchPhase::Ended, 0, 150, 130);
    // Both widgets are locals while the screen manager is global, so they are taken out before
    // they go out of scope.
    CGlobal::Gui.RemoveChild(&box);
    CGlobal::Gui.RemoveChild(&witness);
    CMavix::clock = &e::GetTime;
}

TEST_F(CMavixTest, FloatingButtonIsDraggedInsideTheWindowEvenWhileHidden) {
    CGui& manager = CGlobal::Gui;
    manager.btnMiniGame.Load("gui/minigame.png", 20, 1.0f);
    manager.AddChild(&manager.btnMiniGame);
    manager.btnMiniGame.Move(200, 200);
    // Hidden on purpose: the press below must still pick the button up.
    manager.btnMiniGame.SetVisible(false);
    manager.frameMiniGame.Create();
    manager.AddChild(&manager.frameMiniGame);

    Touch(TouchPhase::Began, 0, 200, 200);
    EXPECT_TRUE(manager.miniGameHeld);
    // The button's position is its centre and its picture is 100 x 80, so x is held within 50 to
    // 1280 - 50 = 1230 and y within 40 to 720 - 40 = 680. A finger at (600, 900) thus leaves the
    // button at (600, 680).
    const struct {
        float x, y;
        int buttonX, buttonY;
    } drags[] = {{600, 900, 600, 680}, {-30, 300, 50, 300}, {1400, -10, 1230, 40}, {640, 360, 640, 360}};
    for (const auto& d : drags) {
        Touch(TouchPhase::Moved, 0, d.x, d.y);
        EXPECT_EQ(manager.btnMiniGame.GetX(), d.buttonX) << d.x << "," << d.y;
        EXPECT_EQ(manager.btnMiniGame.GetY(), d.buttonY) << d.x << "," << d.y;
        // The panel keeps the unclamped finger position.
        EXPECT_EQ(manager.frameMiniGame.GetX(), static_cast<int>(d.x));
        EXPECT_EQ(manager.frameMiniGame.GetY(), static_cast<int>(d.y));
    }
    Touch(TouchPhase::Ended, 0, 640, 360);
    EXPECT_FALSE(manager.miniGameHeld);

    // A press elsewhere does not pick the button up.
    Touch(TouchPhase::Began, 0, 1000, 100);
    EXPECT_FALSE(manager.miniGameHeld);
    Touch(TouchPhase::Ended, 0, 1000, 100);
}

// With the press at time T, the first repeat comes at T + 300, its release 60 later and the next
// press 40 after that. Repeats carry the finger's last position, (130, 200), and not the press
// point.
TEST_F(CMavixTest, HeldTouchSendsSyntheticPressesAndReleases) {
    CMavix::clock = &FakeClock;
    Touch(TouchPhase::Began, 0, 100, 200);
    Touch(TouchPhase::Moved, 0, 130, 200);
    EXPECT_EQ(gui.Kinds(), "bm");
    fakeNow += 299;
    test_support::RunFrames(1);
    EXPECT_EQ(gui.Kinds(), "bm");
    fakeNow += 1;  // 300 whole seconds after the press
    test_support::RunFrames(1);
    using E = CTouchProbe::Event;
    EXPECT_EQ(gui.events.back(), (E{'b', 0, 130, 200, true}));
    EXPECT_EQ(table.events.back(), (E{'b', 0, 130, 200, true}));  // the screen manager did not take it
    // Synthetic presses skip a hidden stage just as real ones do; it has seen nothing but the
    // move.
    EXPECT_EQ(hidden.Kinds(), "m");
    fakeNow += 60;
    test_support::RunFrames(1);
    EXPECT_EQ(gui.events.back(), (E{'e', 0, 130, 200, true}));
    EXPECT_EQ(hidden.events.back(), (E{'e', 0, 130, 200, true}));  // releases reach every stage
    fakeNow += 40;
    test_support::RunFrames(1);
    EXPECT_EQ(gui.Kinds(), "bmbeb");
    Touch(TouchPhase::Ended, 0, 130, 200);
    // Long enough for several more repeats if the slot were still held.
    fakeNow += 1000;
    test_support::RunFrames(1);
    EXPECT_EQ(gui.Kinds(), "bmbebe");  // a lifted finger repeats nothing
    CMavix::clock = &e::GetTime;
}

TEST_F(CMavixTest, OnlyTheLetterSKeyActs) {
    // The fixture left stage 3 showing, which is also the expected result below; without this
    // reset the last check would pass even if the key did nothing.
    CGlobal::Client.SetStage(0);
    for (engine::KeyCode key : {engine::KeyCode::Back, engine::KeyCode::Menu, engine::KeyCode::A}) {
        test_support::PressKey(key);
        EXPECT_EQ(CGlobal::Client.GetStage(), 0);
    }
    test_support::PressKey(static_cast<engine::KeyCode>(142));
    EXPECT_EQ(CGlobal::Client.GetStage(), 3);
    EXPECT_TRUE(CGlobal::GameStageTLMN.GetVisible());
}

TEST_F(CMavixTest, DeviceInformationArrivesOnALaterFrame) {
    // The start-up request has been answered by the desktop activity on the frame after launch.
    EXPECT_FALSE(CGlobal::Function.os.empty());
    EXPECT_FALSE(CGlobal::Function.deviceModel.empty());
    EXPECT_EQ(CGlobal::Function.carrier, "");
}

TEST_F(CMavixTest, BackgroundAndForegroundOnlyStopAndStartTheLoop) {
    engine::Director& director = engine::Director::Instance();
    director.EnterBackground();
    EXPECT_FALSE(director.IsAnimating());
    // Touch also runs a frame, yet the stopped loop delivers nothing; the press stays queued until
    // the frame after EnterForeground.
    Touch(TouchPhase::Began, 0, 10, 10);  // kept for later while stopped
    EXPECT_TRUE(gui.events.empty());
    director.EnterForeground();
    EXPECT_TRUE(director.IsAnimating());
    test_support::RunFrames(1);
    EXPECT_EQ(gui.Kinds(), "b");
}

}  // namespace
