// The Ta La manager on the real stage without a connection: where the server's seat numbers sit for
// each number of players, which seat's discard may be eaten, entries beyond the four seats, and a
// waiter's table.

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "app/AppAssets.h"
#include "games/tala/CGameStageTaLa.h"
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
using Codes = std::vector<std::int32_t>;

// Drives the one global stage with hand-built server messages and reads the result from its seats
// and widgets. Since that stage outlives each test, a test calls Fresh before it sends its first
// message, and again before a second scenario.
class TaLaManagerTest : public test_support::EngineTest {
protected:
    // The order matters: the window size and the card frames are in place before the gui and the
    // stage are initialised, so that both find them when they set themselves up.
    void SetUp() override {
        EngineTest::SetUp();
        c::SetWindowSize(1280, 720);
        engine::SpriteFrameCache::Instance().AddSpriteFramesWithFile(
            asset::SHEET_CARDS, assets::SheetPicture(asset::SHEET_CARDS));
        CGlobal::Gui.Init();
        stage.Init();
    }
    // The name repeats the number, as "p3" for 3, so that Seating can tell which server number
    // ended up on which seat.
    static ObjectPtr Player(int number) {
        auto p = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        p->PutInt(Params::NO_PLAYER, number);
        p->PutUtfString(Params::USER_NAME, "p" + std::to_string(number));
        return p;
    }
    // "GAME_START" for the local seat `local` with the listed seat numbers; `current` discards first.
    static ObjectPtr Start(int local, int players, const std::vector<int>& listed, int current = 1) {
        // The hand is the same for each local seat. Its cards 2, 6, 10, 14 and 22 share one suit
        // with values 1, 2, 3, 4 and 6, so a discarded 18, value 5, completes a run such as 10 14
        // 18.
        auto start = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        start->PutInt(Params::NO_PLAYER, local);
        start->PutInt(Params::TOTAL_PLAYER, players);
        start->PutInt(Params::CURRENT_NO_PLAYER, current);
        start->PutInt(Params::CARDS_REMAIN, 10);
        start->PutFloat(Params::TIME_REMAIN, 20);
        auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (int n : listed) {
            list->AddSFSObject(Player(n));
        }
        start->PutSFSArray(Params::NO_PLAYER_LIST, list);
        start->PutIntArray(Params::CARD_IN_HAND, Codes{2, 6, 10, 14, 22, 27, 33, 37, 41});
        return start;
    }
    // The full list of server numbers, which count from 1: three players give 1, 2, 3.
    static std::vector<int> Numbers(int players) {
        std::vector<int> n;
        for (int i = 1; i <= players; ++i) {
            n.push_back(i);
        }
        return n;
    }
    // Reads the seats in table order, starting with the local one at index 0. An unused seat
    // becomes an empty string, so the result has an entry for each seat.
    std::vector<std::string> Seating() {
        std::vector<std::string> names;
        for (CPlayerTaLa& seat : stage.seats) {
            names.push_back(seat.IsActive() ? seat._GetUserName() : "");
        }
        return names;
    }
    // Clearing the stage alone would keep the old manager's state, so a new manager replaces it,
    // bound to the same view. The view must therefore live as long as the manager.
    void Fresh() {
        stage.ClearStage();
        stage.manager = CGameManagerTaLa(&stage.view);
    }
    // The thrower and the next player are given separately. State 0 opens the draw phase for
    // `next`, which is the moment when eating may be offered.
    static ObjectPtr Throw(int seat, int card, int next) {
        auto p = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        p->PutInt(Params::NO_PLAYER, seat);
        p->PutInt(Params::CARD_IN_ACTION, card);
        p->PutInt(Params::CURRENT_NO_PLAYER, next);
        p->PutInt(Params::PLAYER_STATE, 0);
        p->PutFloat(Params::TIME_REMAIN, 20);
        return p;
    }

    // As a member it is constructed before SetUp runs and lasts until the test is over.
    support::IsolatedStorage storage;
    // A reference, not a copy: changes made through it stay in the global stage after the test.
    CGameStageTaLa& stage = CGlobal::GameStageTaLa;
};

TEST_F(TaLaManagerTest, SeatsAndTheSeatBeforeForEachNumberOfPlayers) {
    struct Case {
        int local, players;
        std::vector<std::string> seating;
        int before;  // the seat whose discard the local player may eat
    };
    // Server numbers rotate so that the local one comes first: local 3 of 3 seats 3, 1, 2, and
    // local 2 of 4 seats 2, 3, 4, 1. The seat before is the local number less one, or the highest
    // number for local 1.
    const Case cases[] = {
        {1, 2, {"p1", "p2", "", ""}, 2},     {2, 2, {"p2", "p1", "", ""}, 1},
        {1, 3, {"p1", "p2", "p3", ""}, 3},   {3, 3, {"p3", "p1", "p2", ""}, 2},
        {1, 4, {"p1", "p2", "p3", "p4"}, 4}, {2, 4, {"p2", "p3", "p4", "p1"}, 1},
        {4, 4, {"p4", "p1", "p2", "p3"}, 3},
    };
    for (const Case& c : cases) {
        Fresh();
        // The start message always names number 1 as current. The throw that follows carries its
        // own seat, so the cases need not play up to that player's turn.
        stage.manager.DoCommand(GAME_START, Start(c.local, c.players, Numbers(c.players)));
        EXPECT_EQ(Seating(), c.seating) << c.local << " of " << c.players;
        // The seat before discards a card that makes a run with the hand (2 6 _ 14 of one suit).
        stage.manager.DoCommand(PLAYER_THROW_CARD, Throw(c.before, 18, c.local));
        EXPECT_EQ(stage.manager.EatableCard(), 18) << c.local << " of " << c.players;
        // Both choices must show: an eatable card adds a button and does not take away drawing
        // from the stock.
        EXPECT_TRUE(stage.btnAnBai.GetVisible()) << c.local << " of " << c.players;
        EXPECT_TRUE(stage.btnBocBai.GetVisible());
    }
}

TEST_F(TaLaManagerTest, WithoutTheSeatBeforeOrItsDiscardNothingIsEaten) {
    // Four players, but seat 4 (the one before the local seat 1) is not listed.
    Fresh();
    // The total says four although three are listed, so the seat before number 1 is still 4 and
    // must not fall back to 3.
    stage.manager.DoCommand(GAME_START, Start(1, 4, {1, 2, 3}, 3));
    // Card 18 would fit the local hand, so the refusal below can only come from whose discard it
    // is.
    stage.manager.DoCommand(PLAYER_THROW_CARD, Throw(3, 18, 1));
    EXPECT_EQ(stage.manager.EatableCard(), -1);
    EXPECT_FALSE(stage.btnAnBai.GetVisible()) << "binh's discard is not the seat before's";
    // The turn must stay playable: drawing is offered even when there is nothing to eat.
    EXPECT_TRUE(stage.btnBocBai.GetVisible());
    // The seat before is there but has discarded nothing yet.
    Fresh();
    stage.manager.DoCommand(GAME_START, Start(1, 4, {1, 2, 3, 4}, 3));
    // The same throw with seat 4 now occupied: an empty discard pile there must give -1 as well,
    // and the latest card on the table, from seat 3, must not be taken instead.
    stage.manager.DoCommand(PLAYER_THROW_CARD, Throw(3, 18, 1));
    EXPECT_EQ(stage.manager.EatableCard(), -1);
    EXPECT_FALSE(stage.btnAnBai.GetVisible());
}

TEST_F(TaLaManagerTest, ADrawnCardFliesOnlyToASeatHoldingTheDrawer) {
    Fresh();
    // Number 4 is left out of the list, so its seat stays empty and there is nowhere for a drawn
    // card to fly.
    stage.manager.DoCommand(GAME_START, Start(1, 4, {1, 2, 3}));
    auto add = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    add->PutInt(Params::CURRENT_NO_PLAYER, 4);  // a player no seat shows
    add->PutInt(Params::PLAYER_STATE, 1);
    add->PutFloat(Params::TIME_REMAIN, 20);
    add->PutInt(Params::CARDS_REMAIN, 9);
    stage.manager.DoCommand(PLAYER_ADD_CARD, add);
    EXPECT_FALSE(stage.flyingCard.GetVisible());
    EXPECT_EQ(stage.textStockCount.GetText(), "9") << "the rest of the command still runs";
    // Putting a value under the same key replaces the old one, so the second command differs from
    // the first only in its drawer. Number 2 is seated, and the card flies.
    add->PutInt(Params::CURRENT_NO_PLAYER, 2);
    stage.manager.DoCommand(PLAYER_ADD_CARD, add);
    EXPECT_TRUE(stage.flyingCard.GetVisible());
}

TEST_F(TaLaManagerTest, EntriesBeyondTheFourSeatsAreLeftOut) {
    Fresh();
    // Five listed: number 5 maps to a fifth seat the table does not have.
    stage.manager.DoCommand(GAME_START, Start(1, 5, {5, 1, 2, 3, 4}));
    EXPECT_EQ(Seating(), (std::vector<std::string>{"p1", "p2", "p3", "p4"}));
    // Looking up a number without a seat gives -1, so a caller has to test the result before using
    // it as an index.
    EXPECT_EQ(stage.manager.GetPlayerIndex(5), -1);
    // A snapshot of four players and two waiters: the second waiter finds no seat.
    Fresh();
    auto snapshot = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    snapshot->PutInt(Params::GAME_STATE, 1);
    snapshot->PutInt(Params::NO_PLAYER, 1);
    snapshot->PutInt(Params::TOTAL_PLAYER, 0);
    snapshot->PutInt(Params::TOTAL_WAITER, 6);
    auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    // Number 6 stands second, ahead of 2, 3 and 4, so these must still find their seats after it
    // has been passed over.
    for (int n : {1, 6, 2, 3, 4}) {
        list->AddSFSObject(Player(n));
    }
    snapshot->PutSFSArray(Params::PLAYER_IN_GAME, list);
    stage.manager.LoadCurrentGame(snapshot);
    EXPECT_EQ(Seating(), (std::vector<std::string>{"p1", "p2", "p3", "p4"}));
    EXPECT_TRUE(stage.btnReady.GetVisible());
}

TEST_F(TaLaManagerTest, AWaiterWatchesAGameWithoutAHandOrAFullWin) {
    Fresh();
    auto snapshot = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    snapshot->PutInt(Params::GAME_STATE, 3);
    // Local number 4 is above the player count of 3, which makes the local user a waiter. The
    // snapshot also carries no hand for him.
    snapshot->PutInt(Params::NO_PLAYER, 4);
    snapshot->PutInt(Params::TOTAL_PLAYER, 3);
    snapshot->PutInt(Params::TOTAL_WAITER, 1);
    snapshot->PutInt(Params::CURRENT_NO_PLAYER, 1);
    snapshot->PutInt(Params::PLAYER_STATE, 0);
    snapshot->PutFloat(Params::TIME_REMAIN, 0.1f);
    snapshot->PutInt(Params::CARDS_REMAIN, 12);
    auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    for (int n : {1, 2, 3, 4}) {
        list->AddSFSObject(Player(n));
    }
    snapshot->PutSFSArray(Params::PLAYER_IN_GAME, list);
    stage.manager.LoadCurrentGame(snapshot);
    // The game runs for the other three while the local user only watches, so the hand is empty
    // and sorting it is not offered.
    EXPECT_FALSE(stage.manager.IsLocalInGame());
    EXPECT_TRUE(stage.seats[0].Hand().empty());
    EXPECT_FALSE(stage.btnXepBai.GetVisible());
    // With no cards there is nothing left unmatched, a case that a check for a complete hand could
    // take for a win; the result must be 0 and no win may be pending.
    EXPECT_EQ(stage.manager.CheckU(), 0) << "an empty hand is no full win";
    EXPECT_FALSE(stage.manager.IsFullWinPending());
    // Index 0 is the local seat, held here by the waiter; index 1 belongs to a player in the
    // running game and counts as ready.
    EXPECT_FALSE(stage.seats[0].IsReady()) << "a waiter is not ready";
    EXPECT_TRUE(stage.seats[1].IsReady());
    // The stock is shown to a waiter too, since the game he watches still has cards to draw.
    EXPECT_TRUE(stage.stockCard.GetVisible());
}

}  // namespace
