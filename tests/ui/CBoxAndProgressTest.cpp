#include <gtest/gtest.h>

#include "platform/engine/ParticleSystem.h"
#include "ui/CBox.h"
#include "ui/CParticle.h"
#include "ui/CProgress.h"
#include "ui/WidgetTest.h"

namespace {

class CBoxTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        pictures.Add("gui/window.png", 120, 120);
        pictures.Add("gui/cap.png", 60, 30);
    }
};

TEST_F(CBoxTest, NinePiecesKeepTheirCornersAndStretchTheRest) {
    CBox box;
    box.Create(300, 200, "gui/window.png", 120, 40, 0.5f);
    EXPECT_EQ(box.GetWidth(), 300);
    EXPECT_EQ(box.GetHeight(), 200);
    struct Piece {
        int index, x, y, w, h;
    };
    // Pieces are numbered row by row from the top left. The 40-pixel source corner at scale 0.5
    // gives 20, which leaves 300 - 2 * 20 = 260 for the middle column and 200 - 2 * 20 = 160 for
    // the middle row.
    const Piece pieces[] = {{0, 0, 0, 20, 20},   {1, 20, 0, 260, 20},   {2, 280, 0, 20, 20},
                            {3, 0, 20, 20, 160}, {4, 20, 20, 260, 160}, {5, 280, 20, 20, 160},
                            {6, 0, 180, 20, 20}, {7, 20, 180, 260, 20}, {8, 280, 180, 20, 20}};
    for (const Piece& p : pieces) {
        CImage piece = box.GetPiece(p.index);
        EXPECT_EQ(piece.GetX(), p.x) << p.index;
        EXPECT_EQ(piece.GetY(), p.y) << p.index;
        EXPECT_EQ(piece.GetWidth(), p.w) << p.index;
        EXPECT_EQ(piece.GetHeight(), p.h) << p.index;
    }
    // The minimum ignores the 0.5 scale: 2 * 40 = 80 replaces the requested 10, while the width of
    // 100 is already above it.
    box.ResizeBox(100, 10);  // at least two unscaled corners high
    EXPECT_EQ(box.GetHeight(), 80);
    EXPECT_EQ(box.GetWidth(), 100);
}

TEST_F(CBoxTest, HorizontalBoxHasThreePiecesAndKeepsItsSize) {
    CBox box;
    box.CreateHorizontal(200, 60, "gui/cap.png", 60, 30, 10);
    // Two caps of 10 leave 200 - 20 = 180 for the middle, and the right cap starts at 10 + 180 =
    // 190. The 30-pixel-high picture is stretched to the box height of 60.
    EXPECT_EQ(CImage(box.GetPiece(1)).GetWidth(), 180);
    EXPECT_EQ(CImage(box.GetPiece(2)).GetX(), 190);
    EXPECT_EQ(CImage(box.GetPiece(0)).GetHeight(), 60);
    box.ResizeBox(500, 500);
    EXPECT_EQ(box.GetWidth(), 200);
    // Only a nine-piece box fills the centre slot; here it stays empty.
    EXPECT_FALSE(box.GetPiece(4).IsCreated());
}

class CProgressTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        pictures.Add("gui/image_loading_border.png", 400, 50);
        pictures.Add("gui/image_loading_bar.png", 80, 50);  // the fill is cut as tall as the border
        pictures.Add("gui/ring.png", 100, 100);
    }
};

TEST_F(CProgressTest, BarFillFollowsThePercentage) {
    CProgress bar;
    // The path is a prefix to which "_border.png" and "_bar.png" are added. The bar is centred on
    // its origin, so the 400 by 50 border starts at (-200, -25).
    bar.LoadHorizontal("gui/image_loading", true, 35, 0, 25, 0, 0, 1.0f);
    root.AddChild(&bar);
    EXPECT_EQ(bar.GetBackground().GetX(), -200);
    EXPECT_EQ(bar.GetBackground().GetY(), -25);
    // Inner width: 400 - two caps of 35 (the caps are as tall as the border: no inset).
    const struct {
        float percent;
        bool shown;
        int fill;
    } cases[] = {{0, false, 0},    {-5, false, 0},   {50, true, 165},
                 {100, true, 330}, {150, true, 330}, {25, true, 82}};
    // The percentage is clamped to 0..100 and the fill is cut to whole pixels: 25% of 330 is 82.5
    // and gives 82. At zero or below the middle is hidden, so its position is not checked then.
    for (const auto& c : cases) {
        bar.SetPercent(c.percent);
        EXPECT_EQ(bar.GetMiddle().GetVisible(), c.shown) << c.percent;
        if (c.shown) {
            EXPECT_EQ(bar.GetMiddle().GetWidth(), c.fill) << c.percent;
            EXPECT_EQ(bar.GetLeftCap().GetX(), -200);
            EXPECT_EQ(bar.GetMiddle().GetX(), -165);
            // The right cap moves with the end of the fill: at 50% it sits at -165 + 165 = 0.
            EXPECT_EQ(bar.GetRightCap().GetX(), -165 + c.fill);
            EXPECT_EQ(bar.GetMiddle().GetY(), -25);
        }
    }
    EXPECT_TRUE(bar.GetBackground().GetVisible());

    CProgress reversed;
    reversed.LoadHorizontal("gui/image_loading", true, 35, 800, 0, 1, 1, 1.0f);  // stretched to 800
    EXPECT_EQ(reversed.GetBackground().GetWidth(), 800);
    // The right cap now stays at the border's end and the fill grows leftwards. The inner width is
    // 800 - 70 = 730, so half is 365: the middle runs from 400 to 765 and the left cap ends at
    // 400.
    reversed.SetPercent(50);
    EXPECT_EQ(reversed.GetRightCap().GetX(), 800 - 35);
    EXPECT_EQ(reversed.GetMiddle().GetX(), 765 - 365);
    EXPECT_EQ(reversed.GetLeftCap().GetX(), 400 - 35);
}

TEST_F(CProgressTest, RingTintBands) {
    CProgress ring;
    ring.LoadProgressTimer("gui/ring.png", 30, 1.0f);
    const struct {
        float percent;
        engine::Color3B color;
    } cases[] = {{80, {0, 255, 0}},   {70, {0, 255, 0}},   {60, {255, 255, 0}}, {50, {255, 255, 0}},
                 {30, {255, 127, 0}}, {20, {255, 127, 0}}, {10, {255, 0, 0}},   {0, {255, 0, 0}}};
    // Two samples per colour show the bands without fixing the exact percentage where one changes
    // to the next.
    for (const auto& c : cases) {
        ring.SetTimerPercent(c.percent);
        EXPECT_EQ(ring.GetEngineNode()->GetColor(), c.color) << c.percent;
    }
}

TEST_F(CProgressTest, CountdownReportsOnceWhenItEnds) {
    CProgress ring;
    ring.LoadProgressTimer("gui/ring.png", 30, 1.0f);
    root.AddChild(&ring);
    // The times are in milliseconds, the second being the part already elapsed, whereas OnUpdate
    // takes seconds: 1000 - 250 = 750, and half a second later 250.
    ring.SetTime(1000, 250);
    EXPECT_TRUE(ring.GetVisible());
    EXPECT_EQ(ring.GetRemainTime(), 750);
    ring.OnUpdate(0.5f);
    EXPECT_EQ(ring.GetRemainTime(), 250);
    EXPECT_TRUE(root.progressDone.empty());
    ring.OnUpdate(0.5f);
    // The countdown ended in the previous frame, so this one must not add a second report.
    ring.OnUpdate(0.5f);
    EXPECT_EQ(root.progressDone, std::vector<CProgress*>{&ring});
    EXPECT_EQ(ring.GetRemainTime(), 0);
    // A countdown of no length ends at once instead of dividing by zero.
    ring.SetTime(0, 0);
    ring.OnUpdate(0.016f);
    EXPECT_EQ(root.progressDone.size(), 2u);
    ring.SetTime(500, 0);
    ring.Hide();
    EXPECT_FALSE(ring.GetVisible());
    // One second would outlast the 500 ms countdown, so the unchanged count shows that hiding
    // stops it.
    ring.OnUpdate(1.0f);
    EXPECT_EQ(root.progressDone.size(), 2u);
}

TEST_F(CProgressTest, ValueAndMissingPictures) {
    CProgress bar;
    bar.LoadHorizontal("gui/image_loading", true, 35, 0, 25, 0, 0, 1.0f);
    // 30 of 60 is 50%, hence the same 165-pixel fill as in the percentage test.
    bar.SetValue(30, 60, true);
    EXPECT_EQ(bar.GetLabel().GetText(), "30");
    EXPECT_EQ(bar.GetMiddle().GetWidth(), 165);
    bar.SetValue(30, 0, false);  // no maximum: empty, no division
    EXPECT_FALSE(bar.GetMiddle().GetVisible());

    CProgress missing;
    missing.LoadProgressTimer("gui/missing.png", 30, 1.0f);
    EXPECT_TRUE(missing.IsCreated());
    missing.SetTime(100, 0);
    missing.OnUpdate(1.0f);
}

TEST_F(CProgressTest, ParticleEffectStartsStopped) {
    pictures.AddText(
        "effect/star.plist",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
        "<key>maxParticles</key><real>50</real><key>duration</key><real>-1</real></dict></plist>");
    CParticle particle;
    particle.Create("effect/star.plist", 2.0f, 0.5f);
    auto* system = dynamic_cast<engine::ParticleSystem*>(particle.GetEngineNode());
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->IsActive());
    // The duration given to Create replaces the -1 from the plist.
    EXPECT_EQ(system->GetDuration(), 2.0f);
    EXPECT_EQ(system->GetScaleX(), 0.5f);
    particle.StartEffect();
    EXPECT_TRUE(system->IsActive());
    particle.StopEffect();
    EXPECT_FALSE(system->IsActive());
    particle.SetDuration(9.0f);  // starts, the value unused
    EXPECT_TRUE(system->IsActive());
    EXPECT_EQ(system->GetDuration(), 2.0f);
    particle.Reset();
    // Only Reset counts here; the starts before it do not.
    EXPECT_EQ(system->GetResetCount(), 1);

    CParticle missing;
    missing.Create("effect/missing.plist", 1.0f, 1.0f);
    missing.StartEffect();
    EXPECT_TRUE(missing.IsCreated());
}

}  // namespace
