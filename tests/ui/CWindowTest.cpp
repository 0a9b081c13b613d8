/*
 * Opens, closes, moves and touches a modal window and checks its place, scale, dim layer and
 * visibility. The window is built hidden and added to the root frame; Show animates it open,
 * SetVisible opens it at once, and Hide has no effect while the opening still runs. The Run helper
 * moves the animation on by calling OnUpdate, so a test can stop halfway through an opening.
 * Presses go in at the root frame, and a window's position names its centre.
 */
#include "ui/CWindow.h"

#include <gtest/gtest.h>

#include "ui/WidgetTest.h"

namespace {

constexpr float kDt = 1.0f / 60;

class CWindowTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        for (const char* box : {"gui/window.png", "gui/box_window.png", "gui/box_title.png"}) {
            pictures.Add(box, 120, 120);
        }
        pictures.Add("gui/black.png", 1, 1);
        pictures.Add("gui/button_close.png", 60, 60);
        pictures.Add("gui/button_back.png", 80, 60);
        pictures.Add("gui/ok.png", 100, 50);
    }
    // A 400 by 300 dialog at scale 1 with a dim layer and a close button, in the root frame.
    void Build(CWindow& window, int w = 400, int h = 300, bool fullWidth = false) {
        window.Create(w, h, nullptr, fullWidth ? 0.6667f : 1.0f, true, true, true, true, fullWidth, false);
        root.AddChild(&window);
    }
    static void Run(CWindow& window, float seconds) {
        // The small tolerance keeps rounding in the summed steps from adding one more: 0.1 seconds
        // is six steps of 1/60.
        for (float t = 0; t < seconds - 1e-4f; t += kDt) {
            window.OnUpdate(kDt);
        }
    }
};

TEST_F(CWindowTest, CreatedCentredAndHidden) {
    CWindow window;
    Build(window);
    EXPECT_FALSE(window.GetVisible());
    EXPECT_EQ(window.GetX(), 640);
    EXPECT_EQ(window.GetY(), 360);
    EXPECT_EQ(window.GetWidth(), 400);
    EXPECT_FALSE(window.GetTitlePanel().GetVisible());
    EXPECT_FALSE(window.GetBackButton().GetVisible());
    window.SetTitle("C\xe1\xbb\x9d\x49");
    EXPECT_TRUE(window.GetTitlePanel().GetVisible());

    CWindow wide;
    Build(wide, 1000, 300, true);
    // The width asked for is 1000, but full width makes it 1213, which leaves 67 of the screen's
    // 1280 pixels free, and the window stays centred.
    EXPECT_EQ(wide.GetWidth(), 1213);
    EXPECT_EQ(wide.GetX(), 640);
    EXPECT_EQ(wide.GetY(), 360);
}

TEST_F(CWindowTest, OpensWithAScaleInThatCannotBeInterrupted) {
    CWindow window;
    Build(window);
    window.Show();
    EXPECT_TRUE(window.GetVisible());
    // Opening starts at 0.6 of the full scale with a fully transparent dim layer, both in place
    // before the first update runs.
    EXPECT_FLOAT_EQ(window.GetEngineNode()->GetScaleX(), 0.6f);
    EXPECT_EQ(window.GetDimLayer().GetEngineNode()->GetOpacity(), 0);
    Run(window, 0.1f);
    window.Show();  // already open: nothing restarts
    EXPECT_GT(window.GetEngineNode()->GetScaleX(), 0.6f);
    window.Hide();  // still opening: ignored
    EXPECT_TRUE(window.GetVisible());
    // With the six steps above, these nine make 0.25 seconds, by which time the opening is over
    // and Hide works again.
    Run(window, 0.15f);
    EXPECT_EQ(window.GetActionCount(), 0);
    EXPECT_EQ(window.GetEngineNode()->GetScaleX(), 1.0f);
    EXPECT_NEAR(window.GetDimLayer().GetEngineNode()->GetOpacity(), 127, 1);
    window.Hide();
    EXPECT_FALSE(window.GetVisible());
    window.Hide();  // hidden: nothing
    EXPECT_FALSE(window.GetVisible());
}

TEST_F(CWindowTest, SetVisibleShowsAtOnceWithoutAnimation) {
    CWindow window;
    Build(window);
    window.SetVisible(true);
    EXPECT_TRUE(window.GetVisible());
    EXPECT_EQ(window.GetEngineNode()->GetScaleX(), 1.0f);
    // Without the animation the dim layer's node stands at 255, not at the roughly 127 it has
    // after Show's fade.
    EXPECT_EQ(window.GetDimLayer().GetEngineNode()->GetOpacity(), 255);
    EXPECT_EQ(window.GetActionCount(), 0);
}

TEST_F(CWindowTest, PressesAreAllTakenAndATapBesideClosesIt) {
    struct Case {
        const char* name;
        bool hideOnTapOutside;
        int x, y;
        bool repeat;
        bool staysOpen;
    };
    // Centred at 640, 360, the 400 by 300 window ends at 840 and 510, and a point on that corner
    // counts as inside. A repeat produced by a held finger leaves the window open even beside it.
    const Case cases[] = {
        {"inside, on no button", true, 640, 360, false, true},
        {"on the edge", true, 840, 510, false, true},
        {"beside it", true, 100, 100, false, false},
        {"beside it, not allowed to close", false, 100, 100, false, true},
        {"beside it, a held-touch repeat", true, 100, 100, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWindow window;
        Build(window);
        window.hideOnTapOutside = c.hideOnTapOutside;
        window.SetVisible(true);
        // The press is taken in all five cases, also where the window stays open, so whatever lies
        // behind it in the frame does not react.
        EXPECT_TRUE(root.OnTouchBegin(0, static_cast<float>(c.x), static_cast<float>(c.y), c.repeat));
        root.OnTouchEnd(0, static_cast<float>(c.x), static_cast<float>(c.y), c.repeat);
        EXPECT_EQ(window.GetVisible(), c.staysOpen);
        // The window is taken out so that the next case's press meets just its own window.
        root.RemoveChild(&window);
    }
    // A hidden window takes nothing: its frame offers presses only to visible children.
    CWindow hidden;
    Build(hidden);
    EXPECT_FALSE(root.OnTouchBegin(0, 640, 360, false));
}

TEST_F(CWindowTest, CloseButtonHidesAndOtherClicksAreTheSubclasses) {
    CWindow window;
    Build(window);
    window.SetVisible(true);
    CButton& close = window.GetCloseButton();
    // The close button's centre in window coordinates: the window's top-left plus its place.
    const float x = 640 - 200 + static_cast<float>(close.GetX());
    const float y = 360 - 150 + static_cast<float>(close.GetY());
    root.OnTouchBegin(0, x, y, false);
    root.OnTouchEnd(0, x, y, false);
    EXPECT_FALSE(window.GetVisible());
    window.SetVisible(true);
    CButton other;
    window.OnClickButton(&other);
    EXPECT_TRUE(window.GetVisible());
}

TEST_F(CWindowTest, MoveKeepsTheWindowOnTheScreen) {
    CWindow window;
    Build(window);
    // Half the window's size is the limit at each side: 200 to 1280 - 200 = 1080 across and 150 to
    // 720 - 150 = 570 down.
    const struct {
        int x, y, cx, cy;
    } cases[] = {{0, 0, 200, 150}, {2000, 2000, 1080, 570}, {500, 400, 500, 400}};
    for (const auto& c : cases) {
        window.Move(c.x, c.y);
        EXPECT_EQ(window.GetX(), c.cx);
        EXPECT_EQ(window.GetY(), c.cy);
    }
    CWindow wide;
    wide.Create(1500, 300, nullptr, 1.0f, false, false, false, false, false, false);
    // Half of 1500 is 750, so the left limit of 750 lies beyond the right limit of 530 and both
    // cannot hold.
    wide.Move(0, 0);
    EXPECT_EQ(wide.GetX(), 1280 - 750);  // wider than the screen: it ends at the right side
}

}  // namespace
