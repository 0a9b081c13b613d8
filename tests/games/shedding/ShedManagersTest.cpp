// Where the server's seat numbers sit at the two tables for each number of players, what a new deal
// clears and which suggestions are raised; the managers run their commands on the real stages,
// without a connection.

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "app/AppAssets.h"
#include "games/shedding/CGameStageSam.h"
#include "games/shedding/CGameStageTLMN.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "screens/CGui.h"
#include "support/EngineDriver.h"
#include "support/IsolatedStorage.h"
#include "util/CAssets.h"
#include "util/Layout.h"

namespace {

using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;

// The stages and the GUI are globals, so what one test leaves on them is still there for the next.
// Each test therefore calls Init and assigns a new manager before its first command.
class ShedManagersTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The window size is set before any stage is initialised, because the Tien Len test later
        // compares the seats with positions worked out from the window constants.
        c::SetWindowSize(1280, 720);
        engine::SpriteFrameCache::Instance().AddSpriteFramesWithFile(
            asset::SHEET_CARDS, assets::SheetPicture(asset::SHEET_CARDS));
        // The screen manager's windows, which the tables show their messages in.
        CGlobal::Gui.Init();
    }
    // "GAME_START" for the local seat number `local` and players numbered 1 to `players`.
    static ObjectPtr Start(int local, int players, std::vector<std::int32_t> hand = {9, 14, 19}) {
        auto start = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        start->PutInt(Params::NO_PLAYER, local);
        start->PutInt(Params::TOTAL_PLAYER, players);
        // The turn goes to number 1 whatever `local` is, so the local player leads only when
        // `local` is 1.
        start->PutInt(Params::CURRENT_NO_PLAYER, 1);
        start->PutFloat(Params::TIME_REMAIN, 20);
        auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        // The list stops at `players`, so a `local` above it is missing from its own list:
        // Start(5, 4) lists p1 to p4 and makes number 5 a waiter.
        for (int n = 1; n <= players; ++n) {
            auto p = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
            p->PutInt(Params::NO_PLAYER, n);
            p->PutUtfString(Params::USER_NAME, "p" + std::to_string(n));
            list->AddSFSObject(p);
        }
        start->PutSFSArray(Params::NO_PLAYER_LIST, list);
        start->PutIntArray(Params::CARD_IN_HAND, hand);
        return start;
    }
    // The server seat number shown at each seat ("" for a free seat): "p3" at seat 0, and so on.
    template <class Stage>
    static std::vector<std::string> Seating(Stage& stage) {
        std::vector<std::string> names;
        for (auto& seat : stage.seats) {
            // The active flag decides before the name is read, so a name left over from an earlier
            // deal cannot make a free seat look taken.
            names.push_back(seat.IsActive() ? seat._GetUserName() : "");
        }
        return names;
    }

    // As a fixture member it is built before SetUp runs and destroyed after TearDown, so it covers
    // the whole test.
    support::IsolatedStorage storage;
};

// `seating` is indexed by the seat on screen and compared as a whole vector, so it needs one entry
// for each seat of the stage, free ones included: four for Tien Len, five for Sam.
struct SeatingCase {
    int local;
    int players;
    std::vector<std::string> seating;
    bool localPlays;
};

// The local player takes seat 0 and the others follow in server order, wrapping round: number n
// sits at (n - local + players) % players. With local 3 of 3, p1 lands on seat (1 - 3 + 3) % 3 = 1
// and p2 on seat 2.
TEST_F(ShedManagersTest, TienLenSeatsForEachNumberOfPlayers) {
    CGameStageTLMN& stage = CGlobal::GameStageTLMN;
    stage.Init();
    const SeatingCase cases[] = {
        {1, 2, {"p1", "p2", "", ""}, true},     {2, 2, {"p2", "p1", "", ""}, true},
        {1, 3, {"p1", "p2", "p3", ""}, true},   {3, 3, {"p3", "p1", "p2", ""}, true},
        {1, 4, {"p1", "p2", "p3", "p4"}, true}, {2, 4, {"p2", "p3", "p4", "p1"}, true},
        {4, 4, {"p4", "p1", "p2", "p3"}, true},
    };
    for (const SeatingCase& c : cases) {
        stage.ClearStage();
        // A new manager on the same view carries nothing over from the previous case; ClearStage
        // has already reset the stage it draws on.
        stage.manager = CGameManagerTLMN(&stage.view);
        stage.manager.DoCommand(GAME_START, Start(c.local, c.players));
        EXPECT_EQ(Seating(stage), c.seating) << c.local << " of " << c.players;
        EXPECT_EQ(stage.manager.IsLocalInGame(), c.localPlays) << c.local << " of " << c.players;
        // Starts at 1 because the card badge is checked only at the other seats: shown where
        // someone sits, hidden where the seat is free.
        for (int seat = 1; seat < 4; ++seat) {
            EXPECT_EQ(stage.seats[seat].GetCardBadge().GetVisible(), !c.seating[seat].empty()) << seat;
        }
    }
    // The seats stay where the table puts them, whoever sits there.
    const shedding::CScreen screen{c::WINDOW_WIDTH, c::WINDOW_HEIGHT, c::GUI_SCALE};
    // Checked after all the deals above, so a deal that moved a seat would show here.
    for (int seat = 0; seat < 4; ++seat) {
        const shedding::CSeatPlace place = shedding::SeatPlace(shedding::Table::TienLen, screen, seat);
        EXPECT_EQ(stage.seats[seat].GetX(), place.at.x) << seat;
        EXPECT_EQ(stage.seats[seat].GetY(), place.at.y) << seat;
    }
}

TEST_F(ShedManagersTest, SamSeatsForEachNumberOfPlayersAndAWaiterKeepsSeatZero) {
    CGameStageSam& stage = CGlobal::GameStageSam;
    stage.Init();
    const SeatingCase cases[] = {
        {1, 2, {"p1", "p2", "", "", ""}, true},
        {2, 3, {"p2", "p3", "p1", "", ""}, true},
        {3, 5, {"p3", "p4", "p5", "p1", "p2"}, true},
        // A waiter (seat number 5, not in the list of four players) watches from seat 0.
        {5, 4, {"", "p1", "p2", "p3", "p4"}, false},
    };
    for (const SeatingCase& c : cases) {
        stage.ClearStage();
        stage.manager = CGameManagerSam(&stage.view);
        stage.manager.DoCommand(GAME_START, Start(c.local, c.players));
        EXPECT_EQ(Seating(stage), c.seating) << c.local << " of " << c.players;
        EXPECT_EQ(stage.manager.IsLocalInGame(), c.localPlays) << c.local << " of " << c.players;
        // GAME_START opens the declaration at this table, so the button's visibility tells a
        // player from a waiter straight after the deal.
        EXPECT_EQ(stage.btnSam.GetVisible(), c.localPlays) << "only a player declares";
    }
}

TEST_F(ShedManagersTest, ANewDealClearsTheMarksOfTheLastHand) {
    CGameStageSam& stage = CGlobal::GameStageSam;
    stage.Init();
    stage.manager = CGameManagerSam(&stage.view);
    stage.manager.DoCommand(GAME_START, Start(1, 3));
    auto pass = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    // With local number 1, server number n sits at seat n - 1: the pass of number 2 marks seat 1,
    // and the call of number 3 marks seat 2.
    pass->PutInt(Params::NO_PLAYER, 2);
    pass->PutInt(Params::CURRENT_NO_PLAYER, 3);
    stage.manager.DoCommand(PLAYER_BO_LUOT, pass);
    auto call = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    call->PutInt(Params::NO_PLAYER, 3);
    stage.manager.DoCommand(PLAYER_BAO_1, call);
    auto play = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    play->PutInt(Params::NO_PLAYER, 3);
    play->PutIntArray(Params::CARD_THROW, {40});
    play->PutInt(Params::CURRENT_NO_PLAYER, 1);
    stage.manager.DoCommand(PLAYER_DANH_BAI, play);
    // These three must hold first, otherwise the checks after the second deal would pass on marks
    // that were never set. Card codes start at 9, so code 40 is at index 31.
    ASSERT_TRUE(stage.seats[1].GetPassLabel().GetVisible());
    ASSERT_EQ(stage.seats[2].GetOneCardLabel().GetText(), "Báo 1");
    ASSERT_TRUE(stage.cards[40 - 9].GetVisible());

    // Same manager and no ClearStage in between, so the clearing has to come from GAME_START
    // itself.
    stage.manager.DoCommand(GAME_START, Start(1, 3));
    EXPECT_FALSE(stage.seats[1].GetPassLabel().GetVisible());
    EXPECT_EQ(stage.seats[2].GetOneCardLabel().GetText(), "");
    EXPECT_FALSE(stage.cards[40 - 9].GetVisible()) << "the last trick does not stay under the new deal";
    EXPECT_TRUE(stage.manager.GetTrickPlays().empty());
    for (const CCardSam& card : stage.cards) {
        const bool inHand =
            card.GetCardNumber() == 9 || card.GetCardNumber() == 14 || card.GetCardNumber() == 19;
        // Runs over the whole deck, so a card left selectable from the last hand fails as surely
        // as a dealt one that cannot be picked. The three codes are the default hand of Start.
        EXPECT_EQ(card.selectable, inHand) << card.GetCardNumber();
    }
}

// Each rank takes four codes from 9 upward, so 60 is a two. Number 2 plays it and passes the turn
// to the local player, which makes the manager look for an answer and raise it. Unlike the Sam
// table, which marks a suggestion its play check would refuse, this one must leave such cards
// down.
TEST_F(ShedManagersTest, ASuggestionTheRulesWouldRefuseRaisesNothing) {
    CGameStageTLMN& stage = CGlobal::GameStageTLMN;
    stage.Init();
    struct Case {
        const char* name;
        std::vector<std::int32_t> hand;
        std::vector<long> raised;
    };
    const Case cases[] = {
        // Against a single two the search offers the run K-K-A-A-2-2, which holds twos: refused.
        {"a run holding twos", {9, 49, 50, 53, 54, 57, 58}, {}},
        {"four of a kind", {9, 10, 11, 12, 20}, {9, 10, 11, 12}},
        {"a run of three pairs", {9, 10, 13, 14, 17, 18, 40}, {9, 10, 13, 14, 17, 18}},
    };
    for (const Case& c : cases) {
        stage.ClearStage();
        stage.manager = CGameManagerTLMN(&stage.view);
        stage.manager.DoCommand(GAME_START, Start(1, 2, c.hand));
        auto play = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        play->PutInt(Params::NO_PLAYER, 2);
        play->PutIntArray(Params::CARD_THROW, {60});
        play->PutInt(Params::CURRENT_NO_PLAYER, 1);
        stage.manager.DoCommand(PLAYER_DANH_BAI, play);
        // Order counts as well as content, since whole vectors are compared. In the second case
        // 20, a five, stays down beside the four threes.
        EXPECT_EQ(stage.manager.Board().Selection(), c.raised) << c.name;
        EXPECT_EQ(stage.btnBoChon.GetVisible(), !c.raised.empty()) << c.name;
        // The play button belongs to the turn, not to the suggestion, so it shows even when
        // nothing is raised; the button checked before it needs raised cards.
        EXPECT_TRUE(stage.btnDanhBai.GetVisible()) << c.name;
    }
}

}  // namespace
