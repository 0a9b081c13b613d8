/*
 * Drives a popup menu through touches and checks its size, its place in the 1280 by 720 window and
 * what it reports. The fixture registers the box and button pictures before a test loads a menu.
 * Where places or touches matter, the menu is added to the recording root frame and shown, and an
 * item click then arrives in the root's list as a pair of menu and id.
 */
#include "ui/CMenu.h"

#include <gtest/gtest.h>

#include "ui/WidgetTest.h"

namespace {

class CMenuTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        pictures.Add("gui/box_menu.png", 70, 70);
        pictures.Add("gui/button_green_small.png", 120, 40);
        pictures.Add("gui/button_gray_small.png", 120, 40);
    }
};

TEST_F(CMenuTest, BoxIsSizedForTheItemCount) {
    const struct {
        bool big;
        int w, h;
    } cases[] = {{false, 150, 180}, {true, 190, 195}};
    for (const auto& c : cases) {
        CMenu menu;
        menu.Load(3, c.big, 1.0f);
        EXPECT_EQ(menu.GetBox().GetWidth(), c.w);
        EXPECT_EQ(menu.GetBox().GetHeight(), c.h);
        EXPECT_FALSE(menu.GetVisible());
    }
}

TEST_F(CMenuTest, ShowKeepsAMarginFromTheEdges) {
    CMenu menu;
    menu.Load(3, false, 1.0f);
    root.AddChild(&menu);
    // The 150 by 180 box is kept 20 pixels inside the window, and y names its middle: 0, 0 becomes
    // 20 and 20 + 90 = 110, while 5000, 5000 becomes 1280 - 150 - 20 = 1110 and 720 - 90 - 20 =
    // 610.
    const struct {
        int x, y, mx, my;
    } cases[] = {{0, 0, 20, 110}, {5000, 5000, 1110, 610}, {300, 300, 300, 300}};
    for (const auto& c : cases) {
        menu.Show(c.x, c.y, "Menu");
        EXPECT_EQ(menu.GetX(), c.mx);
        EXPECT_EQ(menu.GetY(), c.my);
    }
    EXPECT_TRUE(menu.GetVisible());
    EXPECT_EQ(menu.GetTitle().GetText(), "Menu");
}

TEST_F(CMenuTest, ItemClickReportsItsIdAndABesideReleaseHides) {
    CMenu menu;
    menu.Load(3, false, 1.0f);
    root.AddChild(&menu);
    menu.AddItem(70, "Xem");
    menu.AddItem(42, "Kick");
    menu.AddItem(9, "Mời");
    EXPECT_EQ(menu.GetItemCount(), 3);
    menu.SetItemEnable(1234, false);  // no such id: nothing
    menu.RenameItem(42, "Đuổi");
    EXPECT_EQ(menu.FindItem(42)->GetText(), "Đuổi");

    menu.Show(100, 300, "");
    // The menu's position is the middle of its left edge: its box starts 90 pixels higher.
    CButton* second = menu.FindItem(42);
    const float x = 100 + static_cast<float>(second->GetX());
    const float y = 300 - 90 + static_cast<float>(second->GetY());
    EXPECT_TRUE(root.OnTouchBegin(0, x, y, false));
    root.OnTouchEnd(0, x, y, false);
    ASSERT_EQ(root.menus.size(), 1u);
    EXPECT_EQ(root.menus[0].first, &menu);
    EXPECT_EQ(root.menus[0].second, 42);
    EXPECT_FALSE(menu.GetVisible());

    menu.Show(100, 300, "");
    EXPECT_TRUE(root.OnTouchBegin(0, 900, 600, false));  // taken even beside the box
    root.OnTouchEnd(0, 900, 600, false);
    EXPECT_FALSE(menu.GetVisible());
    // The count is still the one from the item click, so closing without a choice sends no report.
    EXPECT_EQ(root.menus.size(), 1u);
}

}  // namespace
