/*
 * Drives buttons with scripted touches and checks which ones count as clicks and who receives
 * them, along with hit testing, scaling, the badge and placement. Touches enter through a parent
 * frame, which passes them to the button, and clicks come back to a recording frame, so both
 * directions are covered. Most tests share one button of 100 by 60 centred at (400, 300), and the
 * coordinates in the checks derive from that rectangle. The handler has to be set after loading,
 * because loading resets it to the parent.
 */
#include "ui/CButton.h"

#include <gtest/gtest.h>

#include "ui/CBox.h"
#include "ui/WidgetTest.h"

namespace {

enum class Kind { Press, Move, Release };
// One touch event: id is the finger, inside picks a point on or off the button, and repeat marks
// the event as a repeated one, which is ignored unless the button accepts repeats.
struct Step {
    Kind kind;
    int id;
    bool inside;
    bool repeat = false;
};

enum class Face { OneImage, TwoImages, Box };

// The cases fill these fields by position, and five neighbouring ones are bools, so a reordered
// field would still compile and silently change what the cases mean.
struct ButtonCase {
    const char* name;
    Face face;
    bool enabled;
    bool touchEnabled;
    bool cancelOnMove;
    bool clickWhenDisabled;
    bool acceptRepeat;
    // Played in order against one fresh button.
    std::vector<Step> steps;
    // Total number of clicks after the last step.
    int clicks;
    // What OnTouchBegin returns for the first press: whether the button claimed the touch, which
    // is separate from whether a click follows.
    bool firstPressTaken;
};

class CButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        pictures.Add("gui/button.png", 100, 60);
        pictures.Add("gui/button_off.png", 100, 60);
        pictures.Add("gui/box.png", 120, 120);
    }
    // A button centred at (400, 300), 100 by 60, in the root frame.
    void Build(CButton& button, Face face, CBox& box) {
        switch (face) {
            case Face::OneImage:
                button.Load("gui/button.png", 20, 1.0f);
                break;
            case Face::TwoImages:
                button.Load("gui/button.png", "gui/button_off.png", 20, 1.0f);
                break;
            case Face::Box:
                box.Create(100, 60, "gui/box.png", 120, 40, 0.5f);
                button.LoadFromBox(&box, 20, 1.0f);
                break;
        }
        root.AddChild(&button);
        // Comes after the load above, which would otherwise set the handler back to the parent.
        button.HandleEventCallback(&root);
        button.Move(400, 300);
    }
};

TEST_F(CButtonTest, FlagsAndEventSequencesDecideClicks) {
    // The "Other" steps belong to finger 1 and the rest to finger 0, so a case can mix in a finger
    // that did not start the press.
    const Step press{Kind::Press, 0, true}, pressOut{Kind::Press, 0, false}, release{Kind::Release, 0, true},
        releaseOut{Kind::Release, 0, false}, moveIn{Kind::Move, 0, true}, moveOut{Kind::Move, 0, false},
        releaseOther{Kind::Release, 1, true}, moveOther{Kind::Move, 1, false},
        pressRepeat{Kind::Press, 0, true, true}, releaseRepeat{Kind::Release, 0, true, true};
    // A click needs a press and a release inside by the same finger; leaving in between does no
    // harm if the finger returns, unless cancelOnMove is set, when even a move inside cancels. A
    // disabled button still takes the press, so nothing beneath it gets the touch, but it clicks
    // only with clickWhenDisabled. With touchEnabled off the press is not taken at all. Repeated
    // events are dropped on press and release alike unless acceptRepeat is set.
    const ButtonCase cases[] = {
        {"tap", Face::OneImage, true, true, false, false, false, {press, release}, 1, true},
        {"press outside", Face::OneImage, true, true, false, false, false, {pressOut, release}, 0, false},
        {"drag out and release outside",
         Face::OneImage,
         true,
         true,
         false,
         false,
         false,
         {press, moveOut, releaseOut},
         0,
         true},
        {"drag out and back in",
         Face::OneImage,
         true,
         true,
         false,
         false,
         false,
         {press, moveOut, moveIn, release},
         1,
         true},
        {"release outside after staying in",
         Face::OneImage,
         true,
         true,
         false,
         false,
         false,
         {press, releaseOut},
         0,
         true},
        {"any move cancels",
         Face::OneImage,
         true,
         true,
         true,
         false,
         false,
         {press, moveIn, release},
         0,
         true},
        {"another finger's move does not cancel",
         Face::OneImage,
         true,
         true,
         true,
         false,
         false,
         {press, moveOther, release},
         1,
         true},
        {"another finger's release",
         Face::OneImage,
         true,
         true,
         false,
         false,
         false,
         {press, releaseOther},
         0,
         true},
        {"own release after another's",
         Face::OneImage,
         true,
         true,
         false,
         false,
         false,
         {press, releaseOther, release},
         1,
         true},
        {"second release is ignored",
         Face::OneImage,
         true,
         true,
         false,
         false,
         false,
         {press, release, release},
         1,
         true},
        {"disabled two-image", Face::TwoImages, false, true, false, false, false, {press, release}, 0, true},
        {"disabled but clicks", Face::TwoImages, false, true, false, true, false, {press, release}, 1, true},
        {"enabled two-image", Face::TwoImages, true, true, false, false, false, {press, release}, 1, true},
        {"disabled one-image", Face::OneImage, false, true, false, false, false, {press, release}, 0, true},
        {"box face counts as enabled", Face::Box, true, true, false, false, false, {press, release}, 1, true},
        {"touch off", Face::OneImage, true, false, false, false, false, {press, release}, 0, false},
        {"repeat ignored",
         Face::OneImage,
         true,
         true,
         false,
         false,
         false,
         {pressRepeat, releaseRepeat},
         0,
         false},
        {"repeat release ignored",
         Face::OneImage,
         true,
         true,
         false,
         false,
         false,
         {press, releaseRepeat},
         0,
         true},
        {"repeat accepted",
         Face::OneImage,
         true,
         true,
         false,
         false,
         true,
         {pressRepeat, releaseRepeat},
         1,
         true},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The root frame is shared by all cases, so clicks of the previous one must not be counted
        // again.
        root.clicks.clear();
        CButton button;
        CBox box;
        Build(button, c.face, box);
        button.SetEnable(c.enabled);
        button.touchEnabled = c.touchEnabled;
        button.cancelOnMove = c.cancelOnMove;
        button.clickWhenDisabled = c.clickWhenDisabled;
        button.acceptRepeat = c.acceptRepeat;
        bool first = true;
        for (const Step& s : c.steps) {
            // The button covers x 350 to 450 and y 270 to 330, so (420, 310) is inside and (600,
            // 300) is to its right.
            const float x = s.inside ? 420.0f : 600.0f;
            const float y = s.inside ? 310.0f : 300.0f;
            switch (s.kind) {
                case Kind::Press: {
                    const bool taken = root.OnTouchBegin(s.id, x, y, s.repeat);
                    // Later presses are played but their result is not compared.
                    if (first) {
                        EXPECT_EQ(taken, c.firstPressTaken);
                        first = false;
                    }
                    break;
                }
                case Kind::Move:
                    root.OnTouchMove(s.id, x, y);
                    break;
                case Kind::Release:
                    root.OnTouchEnd(s.id, x, y, s.repeat);
                    break;
            }
        }
        EXPECT_EQ(static_cast<int>(root.clicks.size()), c.clicks);
        // Whatever happened, the content is back at full size once the pressing finger is up.
        const Step& last = c.steps.back();
        // Cases ending with another finger's release or a repeated one are left out, as finger 0
        // may still hold the button and keep it shrunk.
        if (last.kind == Kind::Release && last.id == 0 && !last.repeat) {
            EXPECT_EQ(button.GetContent().GetEngineNode()->GetScaleX(), 1.0f);
        }
        // The button is destroyed at the end of this pass while the root lives on, so it is
        // detached first and the next case meets only its own button.
        root.RemoveChild(&button);
    }
}

TEST_F(CButtonTest, PressShrinksTheContentAndReportsToTheParentWithoutHandler) {
    CRecordingFrame frame;
    frame.Create();
    root.AddChild(&frame);
    CButton button;
    button.Load("gui/button.png", 20, 1.0f);
    frame.AddChild(&button);
    button.Move(100, 100);
    EXPECT_EQ(button.GetWidth(), 100);
    EXPECT_EQ(button.GetHeight(), 60);
    EXPECT_TRUE(frame.OnTouchBegin(0, 100, 100, false));
    // While held, the content is drawn at 96% of its size.
    EXPECT_FLOAT_EQ(button.GetContent().GetEngineNode()->GetScaleX(), 0.96f);
    frame.OnTouchEnd(0, 100, 100, false);
    EXPECT_EQ(frame.clicks, std::vector<CButton*>{&button});

    // A handler set after loading takes the reports instead; loading again resets it to the parent.
    CRecordingFrame other;
    // This frame is neither created nor attached to anything; being the handler is enough to
    // receive clicks.
    button.HandleEventCallback(&other);
    button.pressEffect = false;
    frame.OnTouchBegin(1, 100, 100, false);
    // Without the press effect the content keeps its full size even while held.
    EXPECT_EQ(button.GetContent().GetEngineNode()->GetScaleX(), 1.0f);
    frame.OnTouchEnd(1, 100, 100, false);
    EXPECT_EQ(other.clicks, std::vector<CButton*>{&button});
    EXPECT_EQ(button.GetHandler(), &other);
    button.Load("gui/button.png", 20, 1.0f);
    EXPECT_EQ(button.GetHandler(), &frame);
}

TEST_F(CButtonTest, ScaledButtonKeepsItsSizeAfterAPress) {
    CButton button;
    CBox unused;
    Build(button, Face::OneImage, unused);
    button.SetScale(0.5f, 0.5f);
    EXPECT_EQ(button.GetWidth(), 50);
    EXPECT_EQ(button.imageScale, 0.5f);
    root.OnTouchBegin(0, 400, 300, false);
    root.OnTouchEnd(0, 400, 300, false);
    // The button's own scale sits on the image and the press effect on the content around it.
    // Releasing therefore restores the content to 1.0 without undoing the 0.5.
    EXPECT_EQ(button.GetNormalImage().GetEngineNode()->GetScaleX(), 0.5f);
    EXPECT_EQ(button.GetContent().GetEngineNode()->GetScaleX(), 1.0f);
}

TEST_F(CButtonTest, HitRectangleAndBoundary) {
    CButton button;
    CBox unused;
    Build(button, Face::OneImage, unused);
    const struct {
        int x, y;
        bool inside;
    } cases[] = {{350, 270, true},  {450, 330, true},  {349, 300, false},
                 {451, 300, false}, {400, 269, false}, {400, 331, false}};
    // The edges belong to the button: 400 - 50 = 350 is a hit and 349 is not; likewise 300 + 30 =
    // 330 is a hit and 331 is not.
    for (const auto& c : cases) {
        EXPECT_EQ(button.IsContaintPoint(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
    // The margin widens the rectangle on the left to 350 - 5 = 345, so 346 now hits.
    CButton::BOUNDARY = 5;
    EXPECT_TRUE(button.IsContaintPoint(346, 300));
    // The margin is static and shared by all buttons, so leaving it at 5 would change the hits in
    // later tests.
    CButton::BOUNDARY = 0;
    button.SetVisible(false);
    // The hit test is geometry only and does not look at visibility.
    EXPECT_TRUE(button.IsContaintPoint(400, 300));
}

TEST_F(CButtonTest, EnableTouchFadesAndLetsPressesThrough) {
    CButton below;
    CBox unused;
    Build(below, Face::OneImage, unused);
    CButton above;
    Build(above, Face::OneImage, unused);
    // Unlike SetEnable(false), which still takes the press, this lets the touch reach the button
    // lying underneath at the same place.
    above.SetEnableTouch(false);
    // 102 is 40% of the full opacity of 255.
    EXPECT_EQ(above.GetNormalImage().GetEngineNode()->GetOpacity(), 102);
    root.OnTouchBegin(0, 400, 300, false);
    root.OnTouchEnd(0, 400, 300, false);
    EXPECT_EQ(root.clicks, std::vector<CButton*>{&below});
}

TEST_F(CButtonTest, Badge) {
    pictures.Add("gui/notification.png", 28, 26);
    CButton button;
    CBox unused;
    Build(button, Face::OneImage, unused);
    // Loading alone shows nothing; the badge waits for a positive number.
    button.LoadNotification(40, -20, 14, 1.0f);
    EXPECT_FALSE(button.IsNotificationVisible());
    // Zero and negative counts hide the badge.
    const std::pair<int, bool> cases[] = {{0, false}, {-3, false}, {12, true}, {1, true}};
    for (const auto& [n, shown] : cases) {
        button.SetNotification(n);
        EXPECT_EQ(button.IsNotificationVisible(), shown) << n;
    }
    button.SetNotification(12);
    EXPECT_EQ(button.GetNotificationText(), "12");
}

TEST_F(CButtonTest, CornerPlacement) {
    CButton button;
    CBox unused;
    Build(button, Face::OneImage, unused);
    // GetX and GetY give the centre, so a corner at (0, 0) puts it half a size in, at (50, 30).
    button.MoveTopLeft(0, 0);
    EXPECT_EQ(button.GetX(), 50);
    EXPECT_EQ(button.GetY(), 30);
    // From the other corner the half size is subtracted: 1280 - 50 = 1230 and 720 - 30 = 690.
    button.MoveBottomRight(1280, 720);
    EXPECT_EQ(button.GetX(), 1230);
    EXPECT_EQ(button.GetY(), 690);
}

}  // namespace
