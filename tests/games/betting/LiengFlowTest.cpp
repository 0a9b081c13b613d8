// A Lieng hand from the table snapshot to the finish, against the scripted server.

#include <gtest/gtest.h>

#include "games/betting/BettingFlowTest.h"
#include "games/betting/CGameStageLieng.h"
#include "games/betting/rules/ConstantLieng.h"

namespace {

// Plays Lieng hands through the real stage and manager: the tests push server commands, tap the
// table's buttons, then read back the seats, the buttons shown and the requests sent. SitAndDeal
// brings the table from the ready phase to the own first turn, Bet pushes one seat's action and
// waits until the manager has taken it, and Shown collects the visible buttons for comparison with
// the rules. Pushes and requests take effect only as frames run, so each step waits for its result
// before the next. Request counts are read before the action that should raise them.
class LiengFlowTest : public BettingFlowTest {
protected:
    CGameStageLieng& table = CGlobal::GameStageLieng;
    CGameManagerLieng& manager() { return table.manager; }

    void SetUp() override { SetUpTable([] { return ReadyPhase(6, 100, 1000); }); }

    static ObjectPtr Start(int current) {
        ObjectPtr start = Turn(Params(), current);
        start->PutInt(Params::NO_PLAYER, 1);
        start->PutInt(Params::TOTAL_PLAYER, 6);
        // The pot of 600 is the stake of 100 from each of the six seats.
        start->PutDouble(Params::TOTAL_CASH, 600);
        start->PutDouble(Params::FOLLOW_CASH, 200);
        start->PutSFSArray(Params::NO_PLAYER_LIST, Seated(6, true, 1000));
        start->PutIntArray(Params::CARD_IN_HAND, {49, 50, 51});
        return start;
    }
    void SitAndDeal() {
        CGlobal::Client.SetStage(StageType::Lieng);
        ASSERT_TRUE(Until([this] { return manager().IsGateOpen(); }));
        EXPECT_EQ(table.textTitle.GetText(), "Liêng - B5 - cược 1:" + e::GetFrendlyNumber(100));
        // Counted before the tap, so that the wait below needs a further request and is not met by
        // an earlier one.
        const size_t readies = Sent(PLAYER_READY);
        TapOn(table.btnReady);
        ASSERT_TRUE(WaitSent(PLAYER_READY, readies));
        ASSERT_TRUE(Until([this] { return table.seats[0].IsReady(); }));
        Push(GAME_START, Start(1));
        ASSERT_TRUE(Until([this] { return manager().GetState() == CGameManagerLieng::STATE_PLAYING; }));
        LetAnimationsEnd();
    }
    void Bet(const char* command, int seat, double betCash, double total, double follow, int next) {
        ObjectPtr p = Act(seat, next);
        p->PutDouble(Params::TOTAL_CASH, total);
        p->PutDouble(Params::FOLLOW_CASH, follow);
        p->PutDouble(Params::USER_CASH, 500);
        p->PutDouble(Params::TOTAL_BET, 400);
        p->PutDouble(Params::BET_CASH, betCash);
        Push(command, p);
        // Both the turn and the pot are waited for, so a bet counts as taken only when its turn
        // and its money have arrived. The totals used are whole numbers, which a double holds
        // exactly, so == is sound here.
        ASSERT_TRUE(Until([this, next, total] {
            return manager().GetCurrentSeatNumber() == next && manager().GetTotalCash() == total;
        })) << command;
    }
    // `check` keeps its default because no such button is read here, and LiengButtons expects it
    // false. An untouched BetButtons() therefore stands for no button shown at all.
    betting::BetButtons Shown() {
        betting::BetButtons b;
        b.call = table.btnTheo.GetVisible();
        b.raise = table.btnTo.GetVisible();
        b.fold = table.btnUpBo.GetVisible();
        return b;
    }
};

TEST_F(LiengFlowTest, AWholeHandWithFlipsRaisesAllInAndScores) {
    SitAndDeal();
    // Dealt face down; the own turn offers call, raise and fold, and "XEM BÀI".
    for (int seat = 0; seat < 6; ++seat) {
        EXPECT_TRUE(table.seats[seat].Card(2).GetVisible()) << seat;
        EXPECT_FALSE(table.seats[seat].Card(2).IsFaceUp()) << seat;
    }
    EXPECT_EQ(table.seats[0].Card(0).GetCardNumber(), 49);
    EXPECT_TRUE(Shown() == betting::LiengButtons(0));
    EXPECT_TRUE(table.btnLatBai.GetVisible());

    // The own cards turn up one by one; another seat's card turns none of them; "XEM BÀI" does the rest.
    table.OnClickButton(&table.seats[0].Card(0));
    // The second click on a card that is already turning must neither turn it back nor open the
    // next one.
    table.OnClickButton(&table.seats[0].Card(0));
    table.OnClickButton(&table.seats[3].Card(1));
    LetAnimationsEnd();
    EXPECT_TRUE(table.seats[0].Card(0).IsFaceUp());
    EXPECT_FALSE(table.seats[0].Card(1).IsFaceUp());
    EXPECT_TRUE(table.btnLatBai.GetVisible());
    TapOn(table.btnLatBai);
    LetAnimationsEnd();
    EXPECT_TRUE(table.seats[0].Card(1).IsFaceUp() && table.seats[0].Card(2).IsFaceUp());
    EXPECT_FALSE(table.btnLatBai.GetVisible());
    EXPECT_EQ(Sent(PLAYER_TO) + Sent(PLAYER_THEO), 0u) << "turning cards sends nothing";

    // The raise: stake 100, follow 200, money 1000 -> 100 to 500 and the all-in 800; the third is rate 2.
    TapOn(table.btnTo);
    ASSERT_TRUE(Until([] { return CGlobal::Gui.windowSelectBet.GetVisible(); }));
    // Each of the first five entries is one more stake of 100; the last is what remains of 1000
    // after the 200 to follow.
    EXPECT_EQ(manager().GetRaiseList(), (std::vector<double>{100, 200, 300, 400, 500, 800}));
    const size_t raises = Sent(PLAYER_TO);
    PickBet(2);
    ASSERT_TRUE(WaitSent(PLAYER_TO, raises));
    // The request carries the entry's index counted from 0, not the amount, so 2 means 300.
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_TO)->GetInt(Params::BET_RATE_INDEX)), 2);
    // The buttons go as soon as the raise is sent, before the server has answered, so the turn
    // cannot be played twice.
    EXPECT_TRUE(Shown() == betting::BetButtons());

    // Every seat acts.
    Bet(PLAYER_TO, 1, 300, 1100, 500, 2);
    EXPECT_EQ(table.seats[0].GetActionText().GetText(), "Tố 300 Lumo");
    EXPECT_EQ(table.seats[0].GetActionType(), ConstantLieng::ACTION_TO);
    // The text of a call is the bare "Theo", whatever amount comes with it.
    Bet(PLAYER_THEO, 2, 0.5, 1600, 500, 3);
    EXPECT_EQ(table.seats[1].GetActionText().GetText(), "Theo");
    Bet(CHOI_TOI_BEN, 3, 700, 2300, 700, 4);
    EXPECT_EQ(table.seats[2].GetActionText().GetText(), "Chơi tới bến");
    // A fold brings no pot total, so it cannot go through Bet, which waits for one.
    ObjectPtr fold = Act(4, 5);
    fold->PutDouble(Params::FOLLOW_CASH, 700);
    Push(PLAYER_UP_BO, fold);
    ASSERT_TRUE(Until([this] { return manager().GetCurrentSeatNumber() == 5; }));
    EXPECT_TRUE(table.seats[3].Card(0).IsDark());
    EXPECT_EQ(table.seats[3].GetActionText().GetText(), "Úp bỏ");
    Bet(PLAYER_THEO, 5, 700, 3000, 700, 6);
    Bet(PLAYER_THEO, 6, 700, 3700, 700, 1);
    // The own turn after the own raise: no raise any more, call and fold.
    EXPECT_TRUE(Shown() == betting::LiengButtons(ConstantLieng::ACTION_TO));
    EXPECT_FALSE(table.btnTo.GetVisible());

    // A leave registered in the hand survives a new deal and is carried out by the next ready phase.
    const size_t leaves = RequestCount(kLeaveRoomAction);
    TapOn(table.btnBack);
    test_support::RunFrames(2);
    ASSERT_TRUE(CGlobal::Gui.windowConfirm.GetVisible());
    ConfirmOk();
    ASSERT_TRUE(Until([this] { return manager().IsLeaveRegistered(); }));
    // A registered leave does not take the player out of the hand, so the call button must still
    // send its request.
    const size_t calls = Sent(PLAYER_THEO);
    TapOn(table.btnTheo);
    ASSERT_TRUE(WaitSent(PLAYER_THEO, calls));

    // The finish: the scores and the names, a hand with a face-down card unnamed.
    ObjectPtr finish = Params();
    auto affects = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    affects->AddSFSObject(Affect(1, 4000, 3000, "Thắng", {49, 50, 51}));
    affects->AddSFSObject(Affect(2, 100, -400, "Thua", {33, 34, 17}));
    affects->AddSFSObject(Affect(3, 0, -700, "", {0, 20, 14}));
    finish->PutSFSArray(Params::USER_AFFECT, affects);
    Push(GAME_FINISH, finish);
    ASSERT_TRUE(Until([this] { return manager().GetState() == CGameManagerLieng::STATE_FINISHED; }));
    LetAnimationsEnd();
    EXPECT_EQ(table.seats[0].GetScoreText().GetText(), "Sáp");
    // 33 and 34 are nines and 17 is a five; 9 + 9 + 5 is 23, and the last digit gives 3 points.
    EXPECT_EQ(table.seats[1].GetScoreText().GetText(), "3 điểm");
    EXPECT_TRUE(table.seats[1].Card(2).IsFaceUp());
    // The first code is 0, so this hand is not known in full and gets no score text.
    EXPECT_EQ(table.seats[2].GetScoreText().GetText(), "");
    EXPECT_EQ(table.seats[0].GetEffectText().GetText(), "Thắng");
    EXPECT_EQ(table.seats[0].GetUserCash(), 4000);
    // The finish alone must not carry out the leave; the GAME_WAITING pushed next does.
    EXPECT_EQ(RequestCount(kLeaveRoomAction), leaves);

    Push(GAME_WAITING, Waiting(6));
    ASSERT_TRUE(Until([] { return CGlobal::Client.GetStage() == StageType::Lobby; }));
    EXPECT_TRUE(WaitForMore(kLeaveRoomAction, leaves));
}

TEST_F(LiengFlowTest, TheAllInEntryTheAutomaticFoldAndAResumedTurn) {
    SitAndDeal();
    // The last entry of the list goes all in.
    TapOn(table.btnTo);
    const size_t allIns = Sent(CHOI_TOI_BEN);
    // The list's size is read while the picker is open, so the index follows the list instead of a
    // fixed number. This entry sends CHOI_TOI_BEN and no PLAYER_TO.
    PickBet(static_cast<int>(manager().GetRaiseList().size()) - 1);
    ASSERT_TRUE(WaitSent(CHOI_TOI_BEN, allIns));
    EXPECT_EQ(Sent(PLAYER_TO), 0u);

    // The connection drops; the snapshot gives the own turn back with the buttons it allows.
    server.OnExtension(GAME_STATE, [](const sfstest::ExtensionCall& call) {
        // The turn comes back to seat 1 with 5 seconds left of the 20, which is the time that the
        // long frame below runs out.
        ObjectPtr snapshot = Turn(Params(), 1, 5);
        snapshot->PutInt(Params::GAME_STATE, CGameManagerLieng::STATE_PLAYING);
        snapshot->PutInt(Params::TIME_WAITING, 20);
        snapshot->PutDouble(Params::GAME_CASH, 100);
        snapshot->PutInt(Params::NO_PLAYER, 1);
        // Three players instead of the six dealt, so that the resumed table has seats to empty.
        snapshot->PutInt(Params::TOTAL_PLAYER, 3);
        snapshot->PutDouble(Params::TOTAL_CASH, 0);
        snapshot->PutDouble(Params::FOLLOW_CASH, 0);
        auto players = Seated(3, true, 1000);
        players->GetSFSObject(0)->PutIntArray(Params::CARD_IN_HAND, {0, 0, 0});
        snapshot->PutSFSArray(Params::PLAYER_IN_GAME, players);
        call.Reply(snapshot);
    });
    const size_t asked = Sent(GAME_STATE);
    server.DropConnection(myId);
    ASSERT_TRUE(WaitSent(GAME_STATE, asked));
    // The gate was already open before the drop, so waiting for it alone could end too early. The
    // player count of 3 can only come from the new snapshot.
    ASSERT_TRUE(Until([this] { return manager().GetPlayerCount() == 3 && manager().IsGateOpen(); }));
    EXPECT_TRUE(Shown() == betting::LiengButtons(0));
    EXPECT_FALSE(table.seats[4].IsActive()) << "seats the snapshot leaves out are emptied";
    EXPECT_EQ(table.textPotValue.GetText(), "0");

    // The turn runs out in one very long frame: one fold.
    const size_t folds = Sent(PLAYER_UP_BO);
    // A single step of 100 seconds goes far past the end of the turn; the half second after it
    // gives a second fold time to appear if one were sent.
    test_support::RunFrames(1, 100.0f);
    ASSERT_TRUE(WaitSent(PLAYER_UP_BO, folds));
    test_support::RunFor(0.5f);
    EXPECT_EQ(Sent(PLAYER_UP_BO), folds + 1);
    EXPECT_TRUE(Shown() == betting::BetButtons());
}

TEST_F(LiengFlowTest, SeatNumbersStayWithThePlayersOfTheReadyPhase) {
    CGlobal::Client.SetStage(StageType::Lieng);
    ASSERT_TRUE(Until([this] { return manager().IsGateOpen(); }));
    // Three listed: seats 1 to 3 hold their numbers, the others none.
    Push(GAME_WAITING, Waiting(3));
    ASSERT_TRUE(Until([this] { return manager().GetWaiterCount() == 3; }));
    EXPECT_EQ(table.seats[1].GetSeatNumber(), 2);
    EXPECT_EQ(table.seats[2].GetSeatNumber(), 3);
    EXPECT_EQ(table.seats[4].GetSeatNumber(), -1);
    // A command for a number no seat holds changes no seat and still moves the turn.
    ObjectPtr ghost = Act(6, 2);
    ghost->PutDouble(Params::FOLLOW_CASH, 0);
    Push(PLAYER_UP_BO, ghost);
    ASSERT_TRUE(Until([this] { return manager().GetCurrentSeatNumber() == 2; }));
    for (const CPlayerLieng& seat : table.seats) {
        EXPECT_FALSE(const_cast<CPlayerLieng&>(seat).Card(0).IsDark());
    }
}

TEST_F(LiengFlowTest, EveryServerSeatLandsOnItsViewSeatForEachCountAndOwnSeat) {
    CGlobal::Client.SetStage(StageType::Lieng);
    ASSERT_TRUE(Until([this] { return manager().IsGateOpen(); }));
    for (int count = 2; count <= 6; ++count) {
        for (int own = 1; own <= count; ++own) {
            ObjectPtr start = Turn(Params(), 0);
            start->PutInt(Params::NO_PLAYER, own);
            start->PutInt(Params::TOTAL_PLAYER, count);
            // The pot doubles as a mark for each deal: 3 players with own seat 2 give 302. The own
            // seat stays below 100, so no two deals share a total and the wait cannot be met by
            // the previous one.
            start->PutDouble(Params::TOTAL_CASH, 100.0 * count + own);
            start->PutSFSArray(Params::NO_PLAYER_LIST, Seated(count, true, 1000));
            Push(GAME_START, start);
            ASSERT_TRUE(Until([&] { return manager().GetTotalCash() == 100.0 * count + own; }));
            for (int number = 1; number <= count; ++number) {
                // Seat n shows at n - own, wrapped round the players of the hand; seat 0 is the own.
                const int view = (number - own + count) % count;
                EXPECT_EQ(table.seats[view].GetSeatNumber(), number) << count << " players, own " << own;
            }
            // Larger hands come after smaller ones here, so these seats are the ones not yet used
            // by any deal in this test.
            for (int view = count; view < CGameStageLieng::SEAT_COUNT; ++view) {
                EXPECT_FALSE(table.seats[view].IsActive()) << count << " players, own " << own;
            }
        }
    }
}

}  // namespace
