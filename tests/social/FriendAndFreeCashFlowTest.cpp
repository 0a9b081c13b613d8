// The friends and daily-login windows, built and shown on the running application: the friend
// actions reach the friend list; the daily rewards follow the configuration and the login count.

#include <gtest/gtest.h>

#include "net/CGameUserData.h"
#include "net/CGameUserFriend.h"
#include "net/ConstantCommon.h"
#include "screens/CGui.h"
#include "social/CWindowFreeCash.h"
#include "social/CWindowFriend.h"
#include "social/SocialFlowFixture.h"

namespace social_test {
namespace {

// A window that no control opens, built and put on the popup layer over the main menu.
template <typename Window>
class ShownWindowFlow : public SocialFlowTest {
protected:
    // The menu is entered first, and the window is then built, given its texts and added to the
    // popup layer. The tests reach it only through this member, so the steps a control would
    // otherwise start are done here by hand.
    void SetUp() override {
        SocialFlowTest::SetUp();
        EnterMenu();
        window.Create();
        window.InitLang();
        CGlobal::Gui.framePopup.AddChild(&window);
    }
    Window window;
};

using FriendFlow = ShownWindowFlow<CWindowFriend>;

TEST_F(FriendFlow, RowsAndActionsReachTheFriendList) {
    CGameUserFriend& list = CGlobal::GameUserFriend;
    // The relations are put into the friend list and the rows into the window separately; only the
    // id, such as "501", ties a row to its entry. A button that passed on the wrong id would leave
    // the entry checked below unchanged.
    list.AddFriendRequest("501", "chi", "Chi", 0, "2", 1);
    list.AddFriendRequest("502", "dung", "Dũng", 0, "2", 1);
    list.AddFriendRequest("503", "em", "Em", 0, "2", 1);
    window.Show();
    EXPECT_EQ(window.GetTabs().GetActive(), CWindowFriend::TAB_FRIENDS);
    window.CreateFriendAcceptObj("Chi", "2", "501", 0, CGameUserFriend::REQUEST_RECEIVED, true);
    window.CreateFriendAcceptObj("Dũng", "http://127.0.0.1:1/a.png", "502", 0,
                                 CGameUserFriend::REQUEST_RECEIVED, false);
    window.CreateFriendObj("Em", "../x", "503", 0, CGameUserFriend::FRIEND, true);
    for (int i = 0; i < 25; ++i) {
        window.CreateFriendRequestObj("Ai", "1", std::to_string(600 + i), 0, CGameUserFriend::REQUEST_SENT,
                                      false);
    }
    // Of the 25 rows offered, with ids 600 to 624, the last five are dropped.
    EXPECT_EQ(window.GetRows(CWindowFriend::TAB_SENT).size(), 20u) << "at most 20 rows a tab";
    const auto& received = window.GetRows(CWindowFriend::TAB_RECEIVED);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].accept->GetText(), "Thêm bạn");
    EXPECT_EQ(received[0].remove->GetText(), "Từ chối");
    EXPECT_EQ(window.GetRows(CWindowFriend::TAB_FRIENDS)[0].remove->GetText(), "Xoá bạn");

    window.OnClickButton(received[0].accept.get());
    EXPECT_EQ(list.IsFriend("501"), CGameUserFriend::FRIEND);
    // Row 1 is still the same person after row 0 was accepted, so answering a request does not
    // shift the rows.
    window.OnClickButton(received[1].remove.get());
    // The value -1 means that no relation to this id is left.
    EXPECT_EQ(list.IsFriend("502"), -1);
    window.OnClickButton(window.GetRows(CWindowFriend::TAB_FRIENDS)[0].remove.get());
    EXPECT_EQ(list.IsFriend("503"), -1);
    EXPECT_EQ(window.controller.GetLastRelation(), CGameUserFriend::FRIEND);

    window.ClearChildOfAllTab();
    EXPECT_TRUE(window.GetRows(CWindowFriend::TAB_SENT).empty());
    RunFor(std::chrono::milliseconds(50));  // the refused avatar download answers into nothing
}

using FreeCashFlow = ShownWindowFlow<CWindowFreeCash>;

TEST_F(FreeCashFlow, TheRewardOfTheLoginCountIsOnAndCaptionsFollowTheConfiguration) {
    // A reward is enabled only on its exact day: count 3 gives reward 1 and count 30 gives reward
    // 4, but 31 gives none. The inner loop checks all the rewards, so one left enabled by the
    // previous row would be noticed.
    const struct {
        int count;
        int enabled;  // the reward enabled, or -1
    } cases[] = {{1, -1}, {3, 1}, {7, 2}, {15, 3}, {30, 4}, {31, -1}};
    for (const auto& c : cases) {
        CGlobal::GameUserData.SetLoginDailyCount(c.count);
        window.LoginDaily_Show();
        for (int i = 0; i < CWindowFreeCash::REWARDS; ++i) {
            EXPECT_EQ(window.GetReward(i).GetEnable(), i == c.enabled) << c.count << " " << i;
        }
    }
    window.Show();
    ASSERT_TRUE(RunUntil([&] { return CountOf(RECEIVE_GIFT_LIST) == 1 && CountOf(GET_CONFIG) == 1; }));
    EXPECT_EQ(*Request(GET_CONFIG, 0)->GetUtfString("configGroupKey"), "FREE_CASH");

    ObjectPtr p = Status(true, "FREE_CASH");
    p->PutUtfStringArray("arrConfigKey", {"DAILY", "DAILY_3DAYS", "DAILY_30DAYS"});
    p->PutUtfStringArray("arrConfigValue", {"5000", "20000", "abc"});
    window.BindConfig(p);
    // 5000 is written in full and 20000 is shortened to "20K". Reward 2 has no key in this answer
    // and keeps only the currency name, while the text "abc" is no number and reads as 0.
    EXPECT_EQ(window.GetReward(0).GetText(), "5000 Vessa");
    EXPECT_EQ(window.GetReward(1).GetText(), "20K Vessa");
    EXPECT_EQ(window.GetReward(2).GetText(), " Vessa");
    EXPECT_EQ(window.GetReward(4).GetText(), "0 Vessa");
    window.OnClickButton(&window.GetTakeButton());
    EXPECT_FALSE(window.GetVisible());
}

}  // namespace
}  // namespace social_test
