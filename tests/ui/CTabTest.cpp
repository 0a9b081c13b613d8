/*
 * Exercises a tab bar with its buttons, pages and arrows, laid out as a row above the panel or as
 * a scrolling column beside it. Adding a tab returns the page to fill; the first one becomes
 * active quietly, and later changes, by arrow or by a tap on a button, reach the recording root
 * frame as an index. Button clicks go to the bar itself, so a test can call OnClickButton directly
 * in place of a touch.
 */
#include "ui/CTab.h"

#include <gtest/gtest.h>

#include "ui/WidgetTest.h"

namespace {

class CTabTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        pictures.Add("gui/panel.png", 120, 120);
        pictures.Add("gui/tab.png", 200, 80);
        pictures.Add("gui/tab_active.png", 200, 80);
        pictures.Add("gui/button_left_1.png", 50, 50);
        pictures.Add("gui/button_right_1.png", 50, 50);
        tab.Create(1000, 600, 30, false, false, true, "gui/panel.png", "gui/tab.png", "gui/tab_active.png", 0,
                   1.0f);
        root.AddChild(&tab);
        // A test that taps a button adds this offset of 100, 50 to the button's own position to
        // get window coordinates.
        tab.Move(100, 50);
    }
    // As a member of the derived fixture, the bar is destroyed before the root frame that has it
    // as a child.
    CTab tab;
};

TEST_F(CTabTest, AddingTabsKeepsTheFirstActiveWithoutReport) {
    CNode* first = tab.AddTab("Một", false, false);
    tab.AddTab("Hai", true, false);
    tab.AddTab("Ba", false, false);
    EXPECT_EQ(tab.GetCount(), 3);
    EXPECT_EQ(tab.GetActive(), 0);
    EXPECT_TRUE(root.tabs.empty());
    EXPECT_EQ(first, &tab.GetTab(0)->page);
    EXPECT_EQ(tab.GetTab(1)->scroll.GetVisible(), false);
    EXPECT_TRUE(tab.GetTab(0)->page.GetVisible());
    // The active tab's button shows its active face (the disabled one) and sits above the others.
    EXPECT_FALSE(tab.GetTab(0)->button.GetEnable());
    EXPECT_TRUE(tab.GetTab(1)->button.GetEnable());
    EXPECT_GT(tab.GetTab(0)->button.GetZOrder(), tab.GetTab(1)->button.GetZOrder());
    EXPECT_GT(tab.GetTab(1)->button.GetZOrder(), tab.GetTab(1)->scroll.GetZOrder())
        << "buttons take presses before the pages they reach over";
    // Buttons sit in a row above the panel.
    EXPECT_EQ(tab.GetTab(1)->button.GetX(), 20 + 300);
    // The panel starts 80 pixels down, the height of a tab picture; sideways, the second button's
    // 320 is 20 + 1.5 * 200.
    EXPECT_EQ(tab.GetPanel().GetY(), 80);
    EXPECT_EQ(tab.GetTab(3), nullptr);
}

TEST_F(CTabTest, ArrowsWrapAroundAndEveryChangeIsReported) {
    for (const char* title : {"A", "B", "C"}) {
        tab.AddTab(title, false, false);
    }
    tab.OnClickButton(&tab.GetLeftArrow());
    EXPECT_EQ(tab.GetActive(), 2);
    tab.OnClickButton(&tab.GetRightArrow());
    EXPECT_EQ(tab.GetActive(), 0);
    tab.OnClickButton(&tab.GetRightArrow());
    EXPECT_EQ(tab.GetActive(), 1);
    EXPECT_EQ(tab.GetPrevious(), 0);
    // From tab 0 left wraps to 2, right wraps to 0 and right again gives 1. The exact list also
    // proves that the three AddTab calls reported nothing.
    EXPECT_EQ(root.tabs, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(tab.GetActiveTabIndex(), 1);

    // A tap on tab C's button activates it: the buttons report to the bar.
    CButton& c = tab.GetTab(2)->button;
    const float x = 100 + static_cast<float>(c.GetX());
    const float y = 50 + static_cast<float>(c.GetY());
    root.OnTouchBegin(0, x, y, false);
    root.OnTouchEnd(0, x, y, false);
    EXPECT_EQ(tab.GetActive(), 2);
    EXPECT_EQ(root.tabs.back(), 2);
}

TEST_F(CTabTest, NeverMoreThanTwentyTabs) {
    std::vector<CNode*> pages;
    for (int i = 0; i < 25; ++i) {
        pages.push_back(tab.AddTab("T", false, false));
    }
    EXPECT_EQ(tab.GetCount(), CTab::MAX_TABS);
    // Indices 0 to 19 are real pages. From 20 on, AddTab hands out one shared spare page and not
    // null, so a caller can go on filling what it got without a check.
    EXPECT_NE(pages[19], pages[20]);
    EXPECT_EQ(pages[20], pages[24]);
    EXPECT_FALSE(pages[20]->IsCreated());  // the spare page never shows
    CFrame* spare = static_cast<CFrame*>(pages[24]);
    CFrame row;
    row.Create();
    spare->AddChild(&row);
    // The spare page drops its children, so rows meant for surplus tabs do not pile up in it.
    EXPECT_EQ(spare->GetChildCount(), 0);
}

TEST_F(CTabTest, ResetReusesButtonsAndPages) {
    tab.AddTab("A", true, false);
    tab.AddTab("B", false, false);
    // The engine nodes are noted before the Reset, because finding the same pointers afterwards
    // shows that the button and the scroll view were reused.
    engine::Node* firstButton = tab.GetTab(0)->button.GetEngineNode();
    engine::Node* firstScroll = tab.GetTab(0)->scroll.GetEngineNode();
    tab.Reset();
    EXPECT_EQ(tab.GetCount(), 0);
    EXPECT_EQ(tab.GetActive(), -1);
    EXPECT_FALSE(tab.GetTab(0) != nullptr);
    tab.AddTab("X", true, false);
    EXPECT_EQ(tab.GetTab(0)->button.GetEngineNode(), firstButton);
    EXPECT_EQ(tab.GetTab(0)->scroll.GetEngineNode(), firstScroll);
    EXPECT_EQ(tab.GetTab(0)->button.GetText(), "X");
    EXPECT_TRUE(tab.GetTab(0)->button.cancelOnMove);
    tab.RenameTab(0, "Y");
    EXPECT_EQ(tab.GetTab(0)->button.GetText(), "Y");
    tab.RenameTab(7, "Z");  // no such tab: nothing
}

TEST_F(CTabTest, VerticalScrollingBar) {
    CTab side;
    side.Create(800, 500, 24, true, true, false, "gui/panel.png", "gui/tab.png", "gui/tab_active.png", 10,
                1.0f);
    root.AddChild(&side);
    side.AddTab("A", false, false, nullptr, true);
    side.AddTab("B", false, false);
    EXPECT_EQ(side.GetTab(0)->button.GetHandler(), &side);
    // The buttons hang in the bar's own scroll view, from its top.
    EXPECT_FLOAT_EQ(side.GetTab(1)->button.ConvertToWorldPos(0, 0).y, static_cast<int>(10 + 1.5f * 84));
    // In a column the panel begins beside the buttons, 200 pixels being the width of a tab
    // picture.
    EXPECT_EQ(side.GetPanel().GetX(), 200);
    side.SetNotification(0, 4);
    EXPECT_TRUE(side.GetTab(0)->button.IsNotificationVisible());
    side.OnClickButton(&side.GetTab(1)->button);
    EXPECT_EQ(side.GetActive(), 1);
}

}  // namespace
