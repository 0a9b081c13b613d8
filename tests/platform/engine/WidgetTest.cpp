/*
 * Drives the engine's widgets, from progress timers and particle effects to edit boxes, scroll
 * views and sliders, through simulated touches and stepped time. Touches reach a widget in two
 * ways: a test either calls its touch handlers directly, as a forwarding parent would, or enables
 * the widget's own listener and sends taps and drags through the event dispatcher. The base
 * fixture supplies pictures of known size, and the edit box and scroll view fixtures extend it
 * with one widget already placed in the scene. Positions are therefore exact numbers that follow
 * from those sizes.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/EditBox.h"
#include "platform/engine/EventListener.h"
#include "platform/engine/Layer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Slider.h"
#include "support/EngineDriver.h"

namespace {

using namespace engine;
using test_support::RunFor;
using test_support::RunFrames;

class WidgetTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = test_support::UniqueTestDir();
        ::system(("mkdir -p " + root_ + "gui").c_str());
        ::setenv("LUMO24_RESOURCES", root_.c_str(), 1);
        // The expected values depend on these sizes: on the 200 pixel bar one percent of the
        // slider is 2 pixels, and the progress timer takes its 64 by 64 from the ring.
        WritePng("gui/bar.png", 200, 20);
        WritePng("gui/thumb.png", 20, 30);
        WritePng("gui/ring.png", 64, 64);
    }
    void TearDown() override {
        ::unsetenv("LUMO24_RESOURCES");
        EngineTest::TearDown();
    }
    // The pixels are left unpainted because the tests look at sizes, not colours. The name is
    // relative to root_, and its directory must exist already.
    void WritePng(const std::string& file, int w, int h) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(IMG_SavePNG(surface, (root_ + file).c_str()), 0);
        SDL_FreeSurface(surface);
    }
    void Write(const std::string& file, const std::string& text) { std::ofstream(root_ + file) << text; }

    std::string root_;
};

// --- progress timers

TEST_F(WidgetTest, ProgressTimerClampsItsPercentageAndTakesTheSpriteSize) {
    // The sprite's temporary reference ends with this statement, so the size check below cannot
    // lean on the test keeping the sprite alive.
    RefPtr<ProgressTimer> ring = ProgressTimer::Create(Sprite::Create("gui/ring.png").get());
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->GetContentSize(), Size(64, 64));
    // Running backwards must not alter the stored value: 80 has to read back as 80, not 20.
    ring->SetReverseDirection(true);
    // NaN needs its own case because every ordered comparison with it is false, so a clamp built
    // from plain comparisons can let it through. Here it has to become 0.
    const float cases[][2] = {{80, 80}, {0, 0}, {150, 100}, {-5, 0}, {NAN, 0}};
    for (const auto& c : cases) {
        ring->SetPercentage(c[0]);
        EXPECT_EQ(ring->GetPercentage(), c[1]) << c[0];
    }
    EXPECT_FALSE(ProgressTimer::Create(nullptr));
}

// --- particles

TEST_F(WidgetTest, ParticleSystemReadsItsEffectAndRecordsItsState) {
    Write("gui/sparks.plist", R"(<plist version="1.0"><dict>
        <key>maxParticles</key><integer>120</integer>
        <key>duration</key><real>0.5</real>
        <key>textureFileName</key><string>spark.png</string>
        <key>emitterType</key><real>0</real>
        </dict></plist>)");
    RefPtr<ParticleSystem> sparks = ParticleSystem::Create("gui/sparks.plist");
    ASSERT_TRUE(sparks);
    EXPECT_EQ(sparks->GetTotalParticles(), 120);
    // The picture name is joined to the directory of the effect file. The fixture writes no
    // spark.png, so creating the system must not depend on that picture being there.
    EXPECT_EQ(sparks->GetTextureFile(), "gui/spark.png");
    EXPECT_TRUE(sparks->IsActive());
    sparks->StopSystem();
    EXPECT_FALSE(sparks->IsActive());
    sparks->SetDuration(0.25f);
    sparks->ResetSystem();
    // With a duration of 0.25 the system still emits after 0.2 seconds and has finished after 0.3.
    // The reset has to start the time afresh and use the new duration, not the 0.5 from the file.
    RunFor(0.2f);
    EXPECT_TRUE(sparks->IsActive());
    RunFor(0.1f);
    EXPECT_FALSE(sparks->IsActive());  // its emitting time is over
    EXPECT_EQ(sparks->GetStartCount(), 1);
    // The system has gone inactive twice, but running out of time is not counted as a stop; the
    // one recorded is the explicit StopSystem call.
    EXPECT_EQ(sparks->GetStopCount(), 1);
    EXPECT_EQ(sparks->GetResetCount(), 1);
    // With the infinite duration, five seconds of frames must not end the emission.
    sparks->SetDuration(ParticleSystem::kDurationInfinity);
    sparks->StartSystem();
    RunFor(5);
    EXPECT_TRUE(sparks->IsActive());
}

TEST_F(WidgetTest, MalformedParticleEffectsAreLogged) {
    // In order: the particle count is missing, is not a number, the root is an array instead of a
    // dictionary, the XML breaks off, and the count is too large to accept.
    const std::pair<const char*, const char*> cases[] = {
        {"gui/p1.plist", "<plist><dict><key>duration</key><real>1</real></dict></plist>"},
        {"gui/p2.plist", "<plist><dict><key>maxParticles</key><string>many</string></dict></plist>"},
        {"gui/p3.plist", "<plist><array/></plist>"},
        {"gui/p4.plist", "<plist><dict><key>maxParticles</key><integer>1"},
        {"gui/p5.plist", "<plist><dict><key>maxParticles</key><integer>99999999</integer></dict></plist>"},
    };
    for (const auto& c : cases) {
        test_support::LogCapture log;
        Write(c.first, c.second);
        EXPECT_FALSE(ParticleSystem::Create(c.first)) << c.first;
        EXPECT_TRUE(log.Contains("ParticleSystem::Create")) << c.first;
    }
}

// --- edit boxes

class EditBoxTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The touch tests rely on this placement: 150,120 and 160,125 lie on the box, while 10,10
        // and 500,500 lie off it.
        box_ = EditBox::Create({200, 40}, "gui/bar.png");
        box_->SetPosition(100, 100);
        GetScene().AddChild(box_.get());
    }
    RefPtr<EditBox> box_;
};

TEST_F(EditBoxTest, ModesFilterTypedTextAndMaskPasswords) {
    struct Case {
        EditBox::InputMode mode;
        EditBox::InputFlag flag;
        int maxLength;
        const char* typed;
        const char* text;
        const char* shown;
    };
    // A maxLength of 0 means no limit, and lengths count characters, not bytes: three of the
    // accented letters in the fifth case pass a limit of 3, though each takes three bytes in
    // UTF-8. A password shows one star per character, the space included. Filtering comes before
    // the limit: in the last case "9x87" first loses its x and is then cut to "98", whereas
    // cutting first would leave just "9".
    const Case cases[] = {
        {EditBox::InputMode::SingleLine, EditBox::InputFlag::None, 0, "Xin chào\n!", "Xin chào!",
         "Xin chào!"},
        {EditBox::InputMode::SingleLine, EditBox::InputFlag::Password, 0, "bí mật", "bí mật", "******"},
        {EditBox::InputMode::Numeric, EditBox::InputFlag::None, 0, "12a3-4.5", "12345", "12345"},
        {EditBox::InputMode::SingleLine, EditBox::InputFlag::None, 4, "abcdef", "abcd", "abcd"},
        {EditBox::InputMode::SingleLine, EditBox::InputFlag::None, 3, "ầầầầ", "ầầầ", "ầầầ"},
        {EditBox::InputMode::Numeric, EditBox::InputFlag::Password, 2, "9x87", "98", "**"},
    };
    for (const auto& c : cases) {
        // The cases share one box and InsertText adds to what is there, so the text is emptied
        // first. Mode, flag and limit must be in place before the typing they apply to.
        box_->SetText("");
        box_->SetInputMode(c.mode);
        box_->SetInputFlag(c.flag);
        box_->SetMaxLength(c.maxLength);
        box_->InsertText(c.typed);
        EXPECT_EQ(box_->GetText(), c.text) << c.typed;
        EXPECT_EQ(box_->GetDisplayText(), c.shown) << c.typed;
        // The label on screen has to match the display text, so that a password does not appear in
        // it unmasked.
        EXPECT_EQ(box_->GetTextLabel()->GetString(), c.shown) << c.typed;
    }
}

TEST_F(EditBoxTest, PlaceholderShowsWhileEmptyInItsOwnColour) {
    box_->SetPlaceHolder("Tên đăng nhập");
    box_->SetPlaceholderFontColor({10, 20, 30, 255});
    box_->SetFontColor({255, 255, 255, 255});
    EXPECT_TRUE(box_->IsShowingPlaceholder());
    EXPECT_EQ(box_->GetTextLabel()->GetString(), "Tên đăng nhập");
    // One label serves both purposes, so its colour has to change together with its string when
    // typing begins and ends.
    EXPECT_EQ(box_->GetTextLabel()->GetTextColor(), Color4B(10, 20, 30, 255));
    box_->InsertText("an");
    EXPECT_EQ(box_->GetTextLabel()->GetString(), "an");
    EXPECT_EQ(box_->GetTextLabel()->GetTextColor(), Color4B(255, 255, 255, 255));
    box_->DeleteBackward();
    box_->DeleteBackward();
    // The text has two letters, so this third deletion meets an empty box and must do nothing.
    box_->DeleteBackward();
    EXPECT_TRUE(box_->IsShowingPlaceholder());
}

TEST_F(EditBoxTest, ForwardedTouchInsideOpensTheKeyboardAndReturnClosesIt) {
    int returns = 0;
    box_->onReturn = [&](EditBox&) { ++returns; };
    RefPtr<Touch> inside = Make<Touch>(0, Vec2(150, 120));
    EXPECT_TRUE(box_->OnTouchBegan(inside.get()));
    inside->MoveTo({160, 125});
    // The keyboard opens on release, not on press, and a small movement in between is allowed
    // while the finger stays on the box.
    box_->OnTouchEnded(inside.get());
    EXPECT_TRUE(box_->HasKeyboard());
    EXPECT_EQ(EditBox::GetKeyboardOwner(), box_.get());
    // Submitting does two things, closing the keyboard and calling onReturn once.
    box_->SubmitReturn();
    EXPECT_FALSE(box_->HasKeyboard());
    EXPECT_EQ(returns, 1);
}

TEST_F(EditBoxTest, TouchesThatDidNotBeginAndEndOnTheBoxDoNothing) {
    // Began beside the box (its press is still forwarded to it), released on it.
    RefPtr<Touch> outside = Make<Touch>(0, Vec2(10, 10));
    EXPECT_FALSE(box_->OnTouchBegan(outside.get()));
    outside->MoveTo({150, 120});
    // The release point alone looks like a tap on the box, so the box has to remember that it
    // refused the press.
    box_->OnTouchEnded(outside.get());
    EXPECT_FALSE(box_->HasKeyboard());
    // Began on the box, released away from it.
    RefPtr<Touch> leaving = Make<Touch>(0, Vec2(150, 120));
    EXPECT_TRUE(box_->OnTouchBegan(leaving.get()));
    leaving->MoveTo({500, 500});
    // The opposite case: the press was accepted, and the release position alone decides that
    // nothing opens.
    box_->OnTouchEnded(leaving.get());
    EXPECT_FALSE(box_->HasKeyboard());
}

TEST_F(EditBoxTest, KeyboardMovesBetweenBoxesAndLeavesADestroyedOne) {
    RefPtr<EditBox> other = EditBox::Create({100, 40}, "");
    int ended = 0;
    box_->onEditingDidEnd = [&](EditBox&) { ++ended; };
    box_->OpenKeyboard();
    // One box at a time owns the keyboard, so opening it here ends the editing in box_ and calls
    // its onEditingDidEnd once.
    other->OpenKeyboard();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(EditBox::GetKeyboardOwner(), other.get());
    // This box was not added to the scene, so dropping the test's reference destroys it. The
    // shared owner pointer must be cleared then, or it would point to a dead object.
    other.reset();
    EXPECT_EQ(EditBox::GetKeyboardOwner(), nullptr);
}

TEST_F(EditBoxTest, OwnListenerTakesTouchesWhenEnabled) {
    // Enabling touch makes the box listen by itself, so the tap reaches it through the dispatcher,
    // with no handler called by the test.
    box_->SetTouchEnabled(true);
    test_support::Tap(150, 120);
    EXPECT_TRUE(box_->HasKeyboard());
}

// --- scroll views

class ScrollViewTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        view_ = ScrollView::Create();
        view_->SetContentSize({300, 400});
        view_->SetPosition(100, 100);
        GetScene().AddChild(view_.get());
    }
    // Position of the content's lower edge relative to the view's. At 0 the end of the content is
    // in view; at the view's height minus the content's height, the top is, for example 400 - 1000
    // = -600.
    float Y() const { return view_->GetInnerContainerPosition().y; }
    RefPtr<ScrollView> view_;
};

TEST_F(ScrollViewTest, ContainerIsAtLeastTheViewAndTopAligned) {
    view_->SetInnerContainerSize({300, 290});
    // A height of 290 is below the view's 400 and is raised to it, which leaves no room to scroll,
    // hence the position 0.
    EXPECT_EQ(view_->GetInnerContainerSize(), Size(300, 400));
    EXPECT_EQ(Y(), 0);
    view_->SetInnerContainerSize({300, 1000});
    EXPECT_EQ(view_->GetInnerContainerSize(), Size(300, 1000));
    EXPECT_EQ(Y(), -600);  // top of the content at the view's top
    RefPtr<Node> item = Node::Create();
    // Children go into the moving container instead of the view itself, so that they scroll along;
    // the count covers those children and not the container.
    view_->AddChild(item.get());
    EXPECT_EQ(item->GetParent(), view_->GetInnerContainer());
    EXPECT_EQ(view_->GetChildrenCount(), 1u);
}

TEST_F(ScrollViewTest, JumpsAndScrollsClampToTheEnds) {
    view_->SetInnerContainerSize({300, 1000});
    struct Case {
        float percent;
        float y;
    };
    // 0 percent is the top and 100 the bottom, so y = -600 + 6 * percent, and 50 gives -300.
    // Values beyond either end are clamped.
    const Case cases[] = {{0, -600}, {50, -300}, {100, 0}, {-20, -600}, {250, 0}};
    for (const auto& c : cases) {
        view_->JumpToPercentVertical(c.percent);
        EXPECT_EQ(Y(), c.y) << c.percent;
    }
    view_->JumpToTop();
    view_->ScrollToBottom(0.5f);
    RunFor(0.25f);
    const float halfway = Y();
    EXPECT_GT(halfway, -300);  // eased out: more than half the way after half the time
    EXPECT_LT(halfway, 0);
    // This brings the total to 0.55 seconds, past the 0.5 of the scroll, so the content must rest
    // exactly on the end.
    RunFor(0.3f);
    EXPECT_EQ(Y(), 0);
    EXPECT_FALSE(view_->IsAutoScrolling());
}

TEST_F(ScrollViewTest, HorizontalPercentsRunLeftToRight) {
    view_->SetDirection(ScrollView::Direction::Horizontal);
    view_->SetInnerContainerSize({900, 400});
    view_->JumpToPercentHorizontal(100);
    // There are 900 - 300 = 600 pixels to scroll. Here x falls from 0 as the percentage grows,
    // while in the vertical direction y rises towards 0.
    EXPECT_EQ(view_->GetInnerContainerPosition().x, -600);
    view_->JumpToPercentHorizontal(25);
    EXPECT_EQ(view_->GetInnerContainerPosition().x, -150);
    view_->JumpToLeft();
    EXPECT_EQ(view_->GetInnerContainerPosition().x, 0);
}

TEST_F(ScrollViewTest, DragWithoutBounceStopsAtTheEnds) {
    view_->SetInnerContainerSize({300, 1000});
    // Without inertia the content moves just as far as the finger, which makes the positions below
    // exact: -600 + 250 = -350.
    view_->SetInertiaScrollEnabled(false);
    view_->SetTouchEnabled(true);
    test_support::Drag(200, 200, 200, 450, 5);  // up by 250: content moves up
    EXPECT_EQ(Y(), -350);
    test_support::Drag(200, 200, 200, 800, 5);
    EXPECT_EQ(Y(), 0);  // clamped at the bottom end
    // One such drag moves the content by -370, which is short of the top, so it takes two to run
    // into the end at -600.
    test_support::Drag(200, 480, 200, 110, 5);
    test_support::Drag(200, 480, 200, 110, 5);
    EXPECT_EQ(Y(), -600);
}

TEST_F(ScrollViewTest, BouncePullsPastTheEndAndSpringsBack) {
    view_->SetInnerContainerSize({300, 1000});
    view_->SetBounceEnabled(true);
    view_->SetInertiaScrollEnabled(false);
    test_support::TouchDown(0, 200, 300);
    // The view's own listener is not enabled here, so the test passes the dispatcher's touch on by
    // hand. Holding a reference keeps the touch usable after TouchUp, when the dispatcher may let
    // go of it.
    RefPtr<Touch> touch = Director::Instance().GetEventDispatcher().GetActiveTouches().at(0);
    ASSERT_TRUE(view_->OnTouchBegan(touch.get()));
    test_support::TouchMove(0, 200, 200);  // pulled down past the top end by 100
    view_->OnTouchMoved(touch.get());
    // The finger moved 100 but the content 50, so -600 becomes -650.
    EXPECT_EQ(Y(), -650);  // half speed past the end
    test_support::TouchUp(0, 200, 200);
    view_->OnTouchEnded(touch.get());
    EXPECT_TRUE(view_->IsAutoScrolling());
    RunFor(0.4f);
    EXPECT_EQ(Y(), -600);
}

TEST_F(ScrollViewTest, AFlickKeepsMovingAndSlowsDownWithinTheEnds) {
    view_->SetInnerContainerSize({300, 5000});
    view_->SetTouchEnabled(true);
    test_support::Drag(200, 150, 200, 450, 3);
    const float released = Y();
    // No finger is down during these frames, so movement in them comes from the inertia alone.
    RunFrames(5);
    const float moved = Y() - released;
    EXPECT_GT(moved, 0);
    RunFor(5);
    const float rested = Y();
    RunFrames(10);
    EXPECT_EQ(Y(), rested);
    EXPECT_LE(rested, 0);
    // The lower bound is the top of the content, 400 - 5000 = -4600, and the upper one is 0.
    EXPECT_GE(rested, -4600);
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewAreNotTaken) {
    view_->SetInnerContainerSize({300, 1000});
    RefPtr<Touch> outside = Make<Touch>(0, Vec2(50, 50));
    EXPECT_FALSE(view_->OnTouchBegan(outside.get()));
    // A refused press must also leave later moves of the same touch without effect.
    view_->OnTouchMoved(outside.get());
    EXPECT_EQ(Y(), -600);
}

// --- sliders

TEST_F(WidgetTest, SliderFollowsTheFingerAndReports) {
    RefPtr<Slider> slider = Slider::Create("gui/bar.png", "gui/thumb.png");
    ASSERT_TRUE(slider);
    slider->SetPosition(300, 300);  // centred: the bar spans x 200..400
    GetScene().AddChild(slider.get());
    std::vector<int> reported;
    slider->onPercentChanged = [&](Slider& s) { reported.push_back(s.GetPercent()); };
    // A layer listener below must not hear the touches the slider took.
    RefPtr<Layer> layer = Layer::Create();
    GetScene().AddChild(layer.get(), -1);
    int layerPresses = 0;
    auto listener = EventListenerTouchAllAtOnce::Create();
    listener->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) { ++layerPresses; };
    // Listeners bound to a node are asked in drawing order, front first. The layer sits at -1,
    // below the slider, so the slider gets a touch before it.
    Director::Instance().GetEventDispatcher().AddEventListenerWithSceneGraphPriority(listener, layer.get());

    test_support::TouchDown(0, 250, 300);
    test_support::TouchMove(0, 320, 301);
    test_support::TouchMove(0, 900, 301);
    test_support::TouchUp(0, 900, 301);
    // The percentage is the finger's place along the bar: (250 - 200) / 200 is 25 percent and (320
    // - 200) / 200 is 60, while x 900 is clamped to 100. The release at the same place adds no
    // fourth report.
    EXPECT_EQ(reported, (std::vector<int>{25, 60, 100}));
    // The thumb's position is measured within the slider, so 100 percent on the 200 pixel bar is x
    // 200, not 400.
    EXPECT_EQ(slider->GetThumb()->GetPosition().x, 200);
    EXPECT_EQ(layerPresses, 0);
    test_support::Tap(250, 500);  // off the slider
    EXPECT_EQ(layerPresses, 1);
    // A hidden slider must let touches through: the same spot that it took before now reaches the
    // layer.
    slider->SetVisible(false);
    test_support::Tap(250, 300);
    EXPECT_EQ(layerPresses, 2);
    EXPECT_EQ(reported.size(), 3u);
    slider->SetPercent(50);
    EXPECT_EQ(slider->GetThumb()->GetPosition().x, 100);
    EXPECT_EQ(reported.size(), 3u);  // set by the program: not reported
}

}  // namespace
