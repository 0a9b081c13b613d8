#include "ui/CMarquee.h"

#include <gtest/gtest.h>

#include "ui/WidgetTest.h"

namespace {

class CMarqueeTest : public WidgetTest {};

// With the engine's fixed text metrics every character is half the font size wide.
TEST_F(CMarqueeTest, TickerShowsQueuedMessagesOneAfterAnother) {
    CMarquee ticker;
    ticker.Create("AAAA", 400, 30, 20, 1.0f);  // 40 pixels of text: 440 pixels of travel, 2.2 s
    root.AddChild(&ticker);
    ticker.SetText("BB");
    ticker.SetText("");
    ticker.SetText("C");
    CMarqueeNode* node = ticker.GetMarqueeNode();
    EXPECT_EQ(ticker.GetText(), "AAAA");
    EXPECT_EQ(node->GetQueueSize(), 2u);
    EXPECT_FLOAT_EQ(node->GetLabel()->GetPosition().x, 200);  // enters at the strip's right edge
    test_support::RunFor(1.1f);
    EXPECT_NEAR(node->GetLabel()->GetPosition().x, 200 - 220, 4);
    test_support::RunFor(1.15f);
    EXPECT_EQ(ticker.GetText(), "BB");
    test_support::RunFor(2.2f);
    EXPECT_EQ(ticker.GetText(), "C");
    EXPECT_TRUE(node->IsRunning());
    test_support::RunFor(2.2f);
    EXPECT_FALSE(node->IsRunning());
    EXPECT_FALSE(node->GetLabel()->IsVisible());
    ticker.SetText("D");  // idle again: shown at once
    EXPECT_EQ(ticker.GetText(), "D");
}

TEST_F(CMarqueeTest, RunnerSlidesALongTextAndCentresAShortOne) {
    CMarquee runner;
    runner.CreateRunner(std::string(26, 'x'), 200, 30, 20, 1.0f);  // 260 pixels in a 200-pixel strip
    root.AddChild(&runner);
    engine::Label* label = runner.GetMarqueeNode()->GetLabel();
    EXPECT_FLOAT_EQ(label->GetPosition().x, -100);
    const struct {
        float at;
        float x;
    } timeline[] = {{0.6f, -160}, {1.6f, -160}, {2.2f, -100}, {3.2f, -100}, {3.8f, -160}};
    float now = 0;
    for (const auto& point : timeline) {
        test_support::RunFor(point.at - now);
        now = point.at;
        EXPECT_NEAR(label->GetPosition().x, point.x, 2) << point.at;
    }
    runner.SetText(std::string(15, 'y'));  // 150 pixels: still and centred
    EXPECT_FLOAT_EQ(label->GetPosition().x, -75);
    EXPECT_EQ(label->GetParent()->GetNumberOfRunningActions() + label->GetNumberOfRunningActions(), 0u);
    runner.SetText("z");  // a runner replaces its text at once
    EXPECT_EQ(runner.GetText(), "z");
}

}  // namespace
