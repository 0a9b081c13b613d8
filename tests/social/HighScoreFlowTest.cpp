// The leaderboards from the main menu: the tabs, the periods, the per-game boards, the cache, and a
// late answer that lands on its own page.

#include <gtest/gtest.h>

#include "net/ConstantCommon.h"
#include "screens/CGui.h"
#include "social/SocialFlowFixture.h"
#include "social/SocialRules.h"
#include "support/HttpFixtureServer.h"
#include "support/TestPictures.h"

namespace social_test {
namespace {

// The type and game are returned in the answer, which lets the client find the page it belongs to.
// The amounts 5, 1, 0.5 and 3 are chosen around the limit of 1: a board that filters by amount
// keeps An and Dũng, while one that does not keeps all four names.
ObjectPtr Board(const std::string& type, const std::string& game) {
    ObjectPtr p = Status(true);
    p->PutUtfString("leaderboardType", type);
    p->PutUtfString("leaderboardGame", game);
    p->PutUtfStringArray("leaderboardUserName", {"An", "Bình", "Chi", "Dũng"});
    p->PutUtfStringArray("leaderboardVipName", {"VIP 1", "VIP 2", "VIP 3", "VIP 4"});
    p->PutUtfStringArray("leaderboardAvatar", {"1", "2", "http://127.0.0.1:1/a.png", "../x"});
    p->PutDoubleArray("leaderboardAmt_K", {5, 1, 0.5, 3});
    p->PutIntArray("leaderboardTotalGame", {12, 10, 8, 6});
    p->PutIntArray("leaderboardWinGame", {7, 5, 4, 3});
    return p;
}

// Requests for "topvip" get no automatic answer, so a test can decide when it arrives, or send a
// refusal, by calling Push.
class HighScoreFlow : public SocialFlowTest {
protected:
    void SetUp() override {
        SocialFlowTest::SetUp();
        server.OnExtension(GET_GAME_TYPES, [](const sfstest::ExtensionCall& call) {
            ObjectPtr p = Status(true);
            p->PutUtfStringArray("gameTypeID", {"Mavix_TLMN", "Mavix_XiTo"});
            p->PutUtfStringArray("gameTypeName", {"Tiến lên", "Xì tố"});
            call.Reply(p);
        });
        server.OnExtension(GET_LEADER_BOARD, [](const sfstest::ExtensionCall& call) {
            const std::string type = *call.params->GetUtfString("type");
            if (type != "topvip") {  // the VIP board is answered by the test, late
                call.Reply(Board(type, *call.params->GetUtfString("game_type")));
            }
        });
        EnterMenu();
        // Two of the five tabs come from the two games in the answer above, so reaching five means
        // the game list has been handled and the game tabs can be used.
        ASSERT_TRUE(RunUntil([&] { return Window().GetTabs().GetCount() == 5; }));
    }
    CWindowHighScore& Window() { return CGlobal::Gui.windowHighScore; }
    std::string Asked(size_t i) {
        ObjectPtr p = Request(GET_LEADER_BOARD, i);
        return p ? *p->GetUtfString("type") + "|" + *p->GetUtfString("game_type") : "<none>";
    }
    // A page without a row list counts as 0 rows, so the function can be polled before an answer
    // has come. The pages without period tabs are read with period -1.
    size_t Rows(int tab, int period) {
        const auto* rows = Window().GetRows(tab, period);
        return rows != nullptr ? rows->size() : 0;
    }
};

TEST_F(HighScoreFlow, TabsPeriodsAndGamesAskOnceEach) {
    CGlobal::Gui.frameMainMenu.OnClickButton(&CGlobal::Gui.frameMainMenu.btnRank);
    EXPECT_EQ(Asked(0), "daigia|");
    ASSERT_TRUE(RunUntil([&] { return Rows(social::TAB_DAI_GIA, -1) == 2; }));
    // Only amounts above 1, numbered in order.
    const auto& rich = *Window().GetRows(social::TAB_DAI_GIA, -1);
    EXPECT_EQ(rich[0]->GetName().GetText(), "An");
    // Dũng is the fourth entry of the answer, but Bình with 1 and Chi with 0.5 are left out. He
    // becomes row 1 with rank 2, so ranks count the rows shown and not the positions in the
    // answer.
    EXPECT_EQ(rich[1]->GetName().GetText(), "Dũng");
    EXPECT_EQ(rich[1]->GetRankText().GetText(), "2");
    EXPECT_TRUE(rich[1]->GetRankImage().GetVisible());
    EXPECT_EQ(rich[1]->GetAmount().GetText(), "3");

    Window().GetTabs().ActiveTab(social::TAB_THAN_TAI, true);
    EXPECT_EQ(Asked(1), "day|");
    // The same amounts give four rows for "day" here and two for "mavix" below, so the limit on
    // amounts depends on the period as well as on the tab.
    ASSERT_TRUE(RunUntil([&] { return Rows(social::TAB_THAN_TAI, 0) == 4; }));
    Window().GetPeriodTabs(social::TAB_THAN_TAI)->ActiveTab(3, true);
    EXPECT_EQ(Asked(2), "mavix|");
    ASSERT_TRUE(RunUntil([&] { return Rows(social::TAB_THAN_TAI, 3) == 2; }));

    Window().GetTabs().ActiveTab(social::FIRST_GAME_TAB + 1, true);
    EXPECT_EQ(Asked(3), "day|Mavix_XiTo");
    ASSERT_TRUE(RunUntil([&] { return Rows(social::FIRST_GAME_TAB + 1, 0) == 4; }));
    const auto& game = *Window().GetRows(social::FIRST_GAME_TAB + 1, 0);
    // Built from 7 wins in 12 games. The run of spaces is part of the expected text.
    EXPECT_EQ(game[0]->GetWinCount().GetText(), "Thắng          7/12");
    EXPECT_EQ(game[0]->GetRankText().GetText(), "1");
    Window().GetPeriodTabs(social::FIRST_GAME_TAB + 1)->ActiveTab(1, true);
    EXPECT_EQ(Asked(4), "week|Mavix_XiTo");

    // Reopening and going back over the pages asks nothing more.
    ASSERT_TRUE(RunUntil([&] { return Rows(social::FIRST_GAME_TAB + 1, 1) == 4 && !BusyShown(); }));
    // The wait above makes sure that the fifth answer has filled its page; a page still empty at
    // this point could be asked for again and spoil the count.
    Window().SetVisible(false);
    Window().Show();
    Window().GetTabs().ActiveTab(social::TAB_THAN_TAI, true);
    Window().GetTabs().ActiveTab(social::FIRST_GAME_TAB + 1, true);
    RunFor(std::chrono::milliseconds(100));
    // The five are the rich list, the day and "mavix" boards, and the day and week boards of the
    // second game.
    EXPECT_EQ(CountOf(GET_LEADER_BOARD), 5u);
    EXPECT_EQ(Rows(social::TAB_DAI_GIA, -1), 2u);
}

TEST_F(HighScoreFlow, TheCacheAnswersAPageThatHasNoRows) {
    Window().Show();
    ASSERT_TRUE(RunUntil([&] { return Rows(social::TAB_DAI_GIA, -1) == 2; }));
    // Removes the rows of the page but leaves the cached answer in place. The rows are then
    // checked without running a frame, so they cannot come from a new reply.
    Window().ClearPage(social::TAB_DAI_GIA, -1);
    Window().GetTabs().ActiveTab(social::TAB_DAI_GIA, true);
    EXPECT_EQ(Rows(social::TAB_DAI_GIA, -1), 2u) << "bound from the cache at once";
    EXPECT_EQ(CountOf(GET_LEADER_BOARD), 1u);
}

TEST_F(HighScoreFlow, ARefusalShowsItsMessageAndIsNotCached) {
    Window().Show();
    ASSERT_TRUE(RunUntil([&] { return Rows(social::TAB_DAI_GIA, -1) == 2; }));
    Window().GetTabs().ActiveTab(social::TAB_DANH_VONG, true);
    // Showing the window already asked for the rich list as request 0, so the VIP board is request
    // 1.
    EXPECT_EQ(Asked(1), "topvip|");
    ObjectPtr refused = Status(false);
    refused->PutUtfString("message", "Bảng xếp hạng đang cập nhật");
    // The refusal names its board just as a good answer does.
    refused->PutUtfString("leaderboardType", "topvip");
    refused->PutUtfString("leaderboardGame", "");
    Push(GET_LEADER_BOARD, refused);
    ASSERT_TRUE(RunUntil([&] { return Message() == "Bảng xếp hạng đang cập nhật"; }));
    HideMessage();
    EXPECT_EQ(Rows(social::TAB_DANH_VONG, -1), 0u);
    // Back on the page later, the board is asked for again and its rows come.
    Window().GetTabs().ActiveTab(social::TAB_DAI_GIA, true);
    Window().GetTabs().ActiveTab(social::TAB_DANH_VONG, true);
    // Index 2 proves two things: the refusal was not kept as an answer, and passing through the
    // rich list sent no request of its own.
    EXPECT_EQ(Asked(2), "topvip|");
    Push(GET_LEADER_BOARD, Board("topvip", ""));
    ASSERT_TRUE(RunUntil([&] { return Rows(social::TAB_DANH_VONG, -1) == 4; }));
}

TEST_F(HighScoreFlow, ALateAnswerLandsOnItsOwnPage) {
    Window().Show();
    Window().GetTabs().ActiveTab(social::TAB_DANH_VONG, true);
    EXPECT_EQ(Asked(1), "topvip|");
    // Leaves the VIP tab while its answer is still outstanding, so that answer arrives with
    // another page in front.
    Window().GetTabs().ActiveTab(social::FIRST_GAME_TAB, true);
    Push(GET_LEADER_BOARD, Board("topvip", ""));
    ASSERT_TRUE(RunUntil([&] { return Rows(social::TAB_DANH_VONG, -1) == 4; }));
    const auto& vip = *Window().GetRows(social::TAB_DANH_VONG, -1);
    // Chi has an amount of 0.5 and still takes the third row, so the limit on amounts does not
    // apply to the VIP board.
    EXPECT_EQ(vip[2]->GetRankText().GetText(), "3");
    EXPECT_EQ(vip[2]->GetBadge().GetText(), "VIP 3");
    EXPECT_EQ(Rows(social::FIRST_GAME_TAB, -1), 0u);
    // A second game list adds no tabs.
    Push(GET_GAME_TYPES, Board("x", ""));
    RunFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Window().GetTabs().GetCount(), 5);
}

// Rows can be freed while their pictures are still loading. The test binds a board with slow
// pictures, rebuilds the page before they arrive and then lets them come in.
TEST_F(HighScoreFlow, ALateAvatarPaintsNoFreedRow) {
    support::HttpFixtureServer web;
    web.Script("/late.png", support::FixtureReply(200, support::TestPictures::PngBytes(8, 8)).WithDelay(200));
    ObjectPtr board = Board("daigia", "");
    // The slow pictures belong to entries 0 and 3, the two with amounts above 1. Both therefore
    // get a row, and exactly two picture requests are expected.
    board->PutUtfStringArray("leaderboardAvatar", {web.Url("/late.png"), "1", "1", web.Url("/late.png")});
    Window().Show();
    ASSERT_TRUE(RunUntil([&] { return Rows(social::TAB_DAI_GIA, -1) == 2; }));
    Window().controller.BindLeaderBoard(board);
    // Both downloads must have started before the page is rebuilt, or the test would not reach the
    // case it is for.
    ASSERT_TRUE(web.WaitForRequests(2));
    // The page is rebuilt before the pictures come: they must land nowhere.
    Window().controller.BindLeaderBoard(Board("daigia", ""));
    // The run is longer than the delay of 200 set on the reply, so the pictures arrive within it.
    // The row count then shows that the rebuilt page is intact.
    RunFor(std::chrono::milliseconds(400));
    EXPECT_EQ(Rows(social::TAB_DAI_GIA, -1), 2u);
}

}  // namespace
}  // namespace social_test
