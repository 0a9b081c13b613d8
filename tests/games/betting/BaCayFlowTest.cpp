// A Ba Cay hand from the table snapshot to the settlement, against the scripted server.

#include <gtest/gtest.h>

#include "games/betting/BettingFlowTest.h"
#include "games/betting/CGameStageBaCay.h"

namespace {

// The local player (seat 1), the dealer "an" (seat 2), "binh" (3) and "chi" (4).
constexpr int kDealer = 2;

// Plays the server's part by hand: a test taps or clicks, waits for the request to go out, then
// pushes the answer that changes the table. Seats in messages count from 1 and `table.seats` from
// 0, so with the local player in seat 1 the dealer's seat 2 is `table.seats[1]`.
class BaCayFlowTest : public BettingFlowTest {
protected:
    // The table is a global object shared by the tests, so what one leaves on it can still be
    // there for the next.
    CGameStageBaCay& table = CGlobal::GameStageBaCay;
    CGameManagerBaCay& manager() { return table.manager; }

    void SetUp() override {
        SetUpTable([] {
            // Four players, a stake of 100 and 10000 in cash. The shared ready phase names no
            // dealer, so the seat is added here.
            ObjectPtr snapshot = ReadyPhase(4, 100, 10000, 15);
            snapshot->PutInt(Params::NO_PLAYER_CHUONG, kDealer);
            return snapshot;
        });
    }

    // Builds the player list of a hand with its opening bets. With four players, seats 1, 3 and 4
    // hold 100 each and the dealer's seat 2 holds 0, since the others bet against it.
    static ArrayPtr Bets(int count, double cash = 10000) {
        ArrayPtr list = Seated(count, true, cash);
        for (int i = 0; i < count; ++i) {
            list->GetSFSObject(static_cast<size_t>(i))->PutBool(Params::IS_CHUONG, i + 1 == kDealer);
            list->GetSFSObject(static_cast<size_t>(i))->PutDouble(Params::TOTAL_BET, i + 1 == kDealer ? 0 : 100);
        }
        return list;
    }
    // Brings the table from entry to the betting state: enter, get ready, then receive the start.
    // A lower `cash` lets a test play with less money than the stake.
    void SitAndStart(double cash = 10000) {
        CGlobal::Client.SetStage(StageType::BaCay);
        // Both conditions must hold before the tap: the manager has to be taking messages and the
        // loading overlay has to be gone.
        ASSERT_TRUE(Until([this] { return manager().IsGateOpen() && !CGlobal::Gui.IsLoading(); }));
        EXPECT_EQ(table.textTitle.GetText(), "Ba Cây - B5 - cược " + e::GetFrendlyNumber(100));
        // Counted before the tap, so that WaitSent waits for a new request and cannot be satisfied
        // by an earlier one. The same pattern is used for the other requests.
        const size_t readies = Sent(PLAYER_READY);
        TapOn(table.btnReady);
        ASSERT_TRUE(WaitSent(PLAYER_READY, readies));
        ASSERT_TRUE(Until([this] { return table.seats[0].IsReady(); }));
        ObjectPtr start = Params();
        start->PutInt(Params::NO_PLAYER, 1);
        start->PutInt(Params::TOTAL_PLAYER, 4);
        start->PutInt(Params::NO_PLAYER_CHUONG, kDealer);
        start->PutInt(Params::TIME_WAITING, 15);
        start->PutFloat(Params::TIME_REMAIN, 15);
        start->PutSFSArray(Params::NO_PLAYER_LIST, Bets(4, cash));
        Push(GAME_START, start);
        // Pushing only hands the message over; the table changes in later frames, so a test waits
        // for a visible effect before checking anything else.
        ASSERT_TRUE(Until([this] { return manager().GetState() == CGameManagerBaCay::STATE_BETTING; }));
    }
    void SideBetRequest(int from, int rate) {
        ObjectPtr p = Params();
        p->PutInt(Params::NO_FROM_PLAYER, from);
        p->PutInt(Params::BET_RATE, rate);
        Push(PLAYER_CUOC_BIEN_REQUEST, p);
        // Visibility alone would not do: when a second request replaces the first, the menu is
        // already open, and only the requester's seat shows that the new one has arrived.
        ASSERT_TRUE(Until([this, from] {
            return table.cuocBienMenu.GetVisible() && table.cuocBienMenu.GetRequester() == from;
        }));
    }
    // One transfer of the settlement, from the paying seat to the receiving one, both counted from
    // 1.
    static ObjectPtr Flow(int from, int to, double amount) {
        auto entry = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        entry->PutInt(Params::NO_FROM_PLAYER, from);
        entry->PutInt(Params::NO_TO_PLAYER, to);
        entry->PutDouble(Params::USER_CASH_AFFECT, amount);
        return entry;
    }
};

// The steps build on each other: seat totals, cash and the registered leave carry over, so moving
// a step changes the numbers expected later.
TEST_F(BaCayFlowTest, AWholeHandOfBetsSideBetsThePotTheDrawTheRevealAndTheSettlement) {
    SitAndStart();
    // The start: the bets against the dealer fly in, the buttons for a player who is not the dealer.
    EXPECT_TRUE(table.btnDatCuoc.GetVisible());
    EXPECT_TRUE(table.btnBetInfo.GetVisible());
    EXPECT_TRUE(table.btnVaoGa.GetVisible()) << "four play: the pot is open";
    EXPECT_TRUE(table.seats[1].GetDealerImage().GetVisible());
    EXPECT_FALSE(table.seats[1].GetJoinBetButton().GetVisible()) << "not on the dealer";
    EXPECT_FALSE(table.seats[0].GetJoinBetButton().GetVisible()) << "not on the own seat";
    EXPECT_TRUE(table.seats[2].GetJoinBetButton().GetVisible() && table.seats[2].GetSideBetButton().GetVisible());
    EXPECT_EQ(manager().GetFlightCount(), 6u) << "two flights for each of the three bets";
    // The rows skip the local player and the dealer, so row 0 is seat 3 and row 1 is seat 4.
    EXPECT_EQ(table.betMenu.NameText(0).GetText(), "binh");
    EXPECT_EQ(table.betMenu.NameText(1).GetText(), "chi");
    EXPECT_TRUE(table.countdownRing.GetVisible());

    // The own bet: stake 100 and money 10000 give five amounts; the second is rate 2.
    TapOn(table.btnDatCuoc);
    ASSERT_TRUE(Until([] { return CGlobal::Gui.windowSelectBet.GetVisible(); }));
    // Entry i is the stake times i + 1, and the request carries that factor and not the amount:
    // picking index 1 means 200 and sends rate 2.
    EXPECT_EQ(manager().GetBetList(), (std::vector<double>{100, 200, 300, 400, 500}));
    const size_t bets = Sent(PLAYER_DAT_CUOC);
    PickBet(1);
    ASSERT_TRUE(WaitSent(PLAYER_DAT_CUOC, bets));
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_DAT_CUOC)->GetInt(Params::BET_RATE)), 2);
    ObjectPtr bet = Params();
    bet->PutInt(Params::NO_PLAYER, 1);
    bet->PutDouble(Params::TOTAL_BET, 200);
    bet->PutDouble(Params::USER_CASH, 9800);
    auto dealer = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    // The dealer's cash changes with the bets of others, so it travels inside the same message.
    // The entry is used again for the joined bet below.
    dealer->PutInt(Params::NO_PLAYER, kDealer);
    dealer->PutDouble(Params::USER_CASH, 9900);
    bet->PutSFSObject(Params::CHUONG_AFFECT, dealer);
    Push(PLAYER_DAT_CUOC, bet);
    // The total and both cash values come in one message, so once the total has changed the others
    // can be read without waiting.
    ASSERT_TRUE(Until([this] { return table.seats[0].GetTotalBet() == 200; }));
    EXPECT_EQ(table.seats[0].GetBetText().GetText(), "200");
    EXPECT_EQ(table.seats[1].GetUserCash(), 9900);

    // A joined bet on binh's box, sent without the busy overlay.
    table.OnClickButton(&table.seats[2].GetJoinBetButton());
    // Counting after the click is early enough, because the click only opens the picker; the
    // request leaves with PickBet.
    const size_t joins = Sent(PLAYER_KE_CUA);
    PickBet(0);
    ASSERT_TRUE(WaitSent(PLAYER_KE_CUA, joins));
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_KE_CUA)->GetInt(Params::NO_TO_PLAYER)), 3);
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_KE_CUA)->GetInt(Params::BET_RATE)), 1);
    ObjectPtr join = Params();
    join->PutInt(Params::NO_FROM_PLAYER, 1);
    join->PutInt(Params::NO_TO_PLAYER, 3);
    // The box total, not the added amount: binh's own 100 and the joined 100 make 200. The joining
    // player's cash falls from 9800 to 9700.
    join->PutDouble(Params::TOTAL_BET, 200);
    join->PutDouble(Params::USER_CASH, 9700);
    join->PutDouble(Params::OLD_BET_CASH, 0);
    join->PutDouble(Params::BET_CASH, 100);
    join->PutSFSObject(Params::CHUONG_AFFECT, dealer);
    Push(PLAYER_KE_CUA, join);
    ASSERT_TRUE(Until([this] { return table.seats[2].GetTotalBet() == 200; }));
    EXPECT_EQ(table.seats[0].GetUserCash(), 9700);

    // The side-bet handshake: a request, a second one replacing it, declined; a third, accepted.
    SideBetRequest(3, 2);
    EXPECT_EQ(table.cuocBienMenu.GetNameText().GetText(), "binh");
    // The request carries rate 2 and the menu shows money: 2 times the stake of 100.
    EXPECT_EQ(table.cuocBienMenu.GetAmountText().GetText(), e::GetFrendlyNumber(200));
    SideBetRequest(4, 3);
    EXPECT_EQ(table.cuocBienMenu.GetNameText().GetText(), "chi");
    EXPECT_EQ(table.cuocBienMenu.GetRate(), 3);
    // Taken before the decline and used again after the later acceptance, so that exactly one more
    // message proves the decline was silent.
    const size_t confirms = Sent(PLAYER_CUOC_BIEN_CONFIRM);
    table.OnClickButton(&table.cuocBienMenu.GetCancelButton());
    EXPECT_FALSE(table.cuocBienMenu.GetVisible());
    SideBetRequest(3, 2);
    table.OnClickButton(&table.cuocBienMenu.GetOkButton());
    ASSERT_TRUE(WaitSent(PLAYER_CUOC_BIEN_CONFIRM, confirms));
    EXPECT_EQ(Sent(PLAYER_CUOC_BIEN_CONFIRM), confirms + 1) << "the declined request sent nothing";
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_CUOC_BIEN_CONFIRM)->GetInt(Params::NO_FROM_PLAYER)), 3);
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_CUOC_BIEN_CONFIRM)->GetInt(Params::BET_RATE)), 2);
    ObjectPtr confirmed = Params();
    // "From" stays the player who asked, even though the local player is the one who accepted. The
    // 200 brings the local cash from 9700 to 9500.
    confirmed->PutInt(Params::NO_FROM_PLAYER, 3);
    confirmed->PutInt(Params::NO_TO_PLAYER, 1);
    confirmed->PutDouble(Params::BET_CASH, 200);
    confirmed->PutDouble(Params::FROM_CASH, 9600);
    confirmed->PutDouble(Params::TO_CASH, 9500);
    Push(PLAYER_CUOC_BIEN_CONFIRM, confirmed);
    ASSERT_TRUE(Until([this] { return table.seats[0].GetUserCash() == 9500; }));
    EXPECT_EQ(table.betMenu.BienText(0).GetText(), e::GetFrendlyNumber(200) + " Lumo") << "the requester's row";
    // The own side-bet request from a seat's button, without the busy overlay.
    table.OnClickButton(&table.seats[3].GetSideBetButton());
    const size_t requests = Sent(PLAYER_CUOC_BIEN_REQUEST);
    // The target was fixed by the click on `seats[3]`, so the request must name seat 4; the picker
    // only adds the amount.
    PickBet(2);
    ASSERT_TRUE(WaitSent(PLAYER_CUOC_BIEN_REQUEST, requests));
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_CUOC_BIEN_REQUEST)->GetInt(Params::NO_TO_PLAYER)), 4);

    // The pot.
    const size_t entries = Sent(PLAYER_VAO_GA);
    TapOn(table.btnVaoGa);
    ASSERT_TRUE(WaitSent(PLAYER_VAO_GA, entries));
    ObjectPtr pot = Params();
    pot->PutInt(Params::NO_PLAYER, 1);
    pot->PutDouble(Params::TOTAL_GA, 300);
    // 9500 less the 300 that the pot now holds.
    pot->PutDouble(Params::USER_CASH, 9200);
    Push(PLAYER_VAO_GA, pot);
    ASSERT_TRUE(Until([this] { return manager().GetTotalGa() == 300; }));
    EXPECT_EQ(table.textPot.GetText(), "300");
    EXPECT_TRUE(table.seats[0].GetPotImage().GetVisible());

    // A leave registered in the hand.
    const size_t leaves = RequestCount(kLeaveRoomAction);
    TapOn(table.btnBack);
    test_support::RunFrames(2);
    ASSERT_TRUE(CGlobal::Gui.windowConfirm.GetVisible());
    ConfirmOk();
    // During a hand the confirmed leave is only noted. No leave request may go out before the next
    // ready phase, which is checked after the settlement and again at the end.
    ASSERT_TRUE(Until([this] { return manager().IsLeaveRegistered(); }));

    // The dealer draw by the local player.
    ObjectPtr pick = Params();
    // Naming the local seat is what brings up the card to draw and its arrow.
    pick->PutInt(Params::NO_PLAYER, 1);
    Push(GAME_PICK_FIRST, pick);
    ASSERT_TRUE(Until([this] { return manager().GetState() == CGameManagerBaCay::STATE_DRAW; }));
    EXPECT_TRUE(table.cardBocCai.GetVisible());
    EXPECT_TRUE(table.imgArrow.GetVisible());
    EXPECT_FALSE(table.btnDatCuoc.GetVisible() || table.btnVaoGa.GetVisible());
    EXPECT_FALSE(table.seats[2].GetJoinBetButton().GetVisible());
    const size_t draws = Sent(PLAYER_BOC_CAI);
    table.OnClickButton(&table.cardBocCai);
    ASSERT_TRUE(WaitSent(PLAYER_BOC_CAI, draws));
    // The arrow goes as soon as the request is sent; no answer has been pushed yet.
    EXPECT_FALSE(table.imgArrow.GetVisible());

    // The deal of the comparison, face down, then the own reveal and the others'.
    ObjectPtr compare = Params();
    compare->PutInt(Params::TIME_WAITING, 10);
    compare->PutFloat(Params::TIME_REMAIN, 10);
    compare->PutInt(Params::CARD_NUMBER, 36);
    compare->PutSFSArray(Params::NO_PLAYER_LIST, Seated(4, true));
    // Only the local player's cards come with the deal. Those of the others stay unknown until
    // their own reveal message.
    compare->PutIntArray(Params::CARD_IN_HAND, {4, 8, 12});
    Push(GAME_COMPARE, compare);
    ASSERT_TRUE(Until([this] { return manager().GetState() == CGameManagerBaCay::STATE_COMPARE; }));
    EXPECT_TRUE(table.btnNguaBai.GetVisible());
    // Card 2 is the last of the three, so seeing it on each seat shows that the deal reached its
    // end.
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_TRUE(table.seats[seat].Card(2).GetVisible()) << seat;
        EXPECT_FALSE(table.seats[seat].Card(2).IsFaceUp()) << seat;
    }
    // The own card already has its number while it still lies face down.
    EXPECT_EQ(table.seats[0].Card(0).GetCardNumber(), 4);
    const size_t reveals = Sent(PLAYER_NGUA_BAI);
    TapOn(table.btnNguaBai);
    ASSERT_TRUE(WaitSent(PLAYER_NGUA_BAI, reveals));
    // Hidden on sending, before the reveal comes back, so a second tap finds no button.
    EXPECT_FALSE(table.btnNguaBai.GetVisible());
    ObjectPtr mine = Params();
    mine->PutInt(Params::NO_PLAYER, 1);
    mine->PutIntArray(Params::CARD_IN_HAND, {4, 8, 12});
    Push(PLAYER_NGUA_BAI, mine);
    ObjectPtr binh = Params();
    binh->PutInt(Params::NO_PLAYER, 3);
    binh->PutIntArray(Params::CARD_IN_HAND, {1, 5, 9});
    Push(PLAYER_NGUA_BAI, binh);
    ObjectPtr chi = Params();
    chi->PutInt(Params::NO_PLAYER, 4);
    // A player who folds sends no cards, just the seat.
    Push(PLAYER_UP_BO, chi);
    // This waits for the last of three pushed messages, so the two reveals before it have been
    // handled as well.
    ASSERT_TRUE(Until([this] { return table.seats[3].GetActionText().GetText() == "Úp bỏ"; }));
    // Both hands come to 6 but are worded differently: 4, 8, 12 gives this text and 1, 5, 9 the
    // one on the next line.
    EXPECT_EQ(table.seats[0].GetActionText().GetText(), "6 Át cụ");
    EXPECT_EQ(table.seats[2].GetActionText().GetText(), "6 nút Át bích");
    // Turning a card takes time, so the faces are checked only after the animations.
    LetAnimationsEnd();
    EXPECT_TRUE(table.seats[2].Card(1).IsFaceUp());

    // The countdown only stops at 0, even after one very long frame.
    test_support::RunFrames(1, 100.0f);
    // The 100 second frame is far longer than the 10 seconds left; two more frames would show a
    // countdown that runs on below 0.
    test_support::RunFrames(2);
    EXPECT_EQ(table.textCountdown.GetText(), "0");
    EXPECT_FALSE(manager().GetCountdown().IsRunning());

    // The settlement: the pot to its winner, the bets against the dealer, the side bet, the money.
    ObjectPtr finish = Params();
    auto potWinner = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    potWinner->PutInt(Params::NO_PLAYER, 1);
    potWinner->PutDouble(Params::USER_CASH_AFFECT, 300);
    finish->PutSFSObject(Params::GA_AFFECT, potWinner);
    auto dealerFlows = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    // Flows run both ways: binh loses the 200 in the box to the dealer, and the dealer pays the
    // local player's 200.
    dealerFlows->AddSFSObject(Flow(3, kDealer, 200));
    dealerFlows->AddSFSObject(Flow(kDealer, 1, 200));
    finish->PutSFSArray(Params::CHUONG_AFFECT, dealerFlows);
    auto sideFlows = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    sideFlows->AddSFSObject(Flow(3, 1, 200));
    finish->PutSFSArray(Params::BIEN_AFFECT, sideFlows);
    auto money = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    // Each seat gets a different amount, from 10001 to 10004, so a value put on the wrong seat
    // would be noticed.
    for (int seat = 1; seat <= 4; ++seat) {
        auto entry = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        entry->PutInt(Params::NO_PLAYER, seat);
        entry->PutDouble(Params::USER_CASH, 10000 + seat);
        money->AddSFSObject(entry);
    }
    finish->PutSFSArray(Params::USER_AFFECT, money);
    Push(GAME_FINISH, finish);
    ASSERT_TRUE(Until([this] { return manager().GetState() == CGameManagerBaCay::STATE_FINISHED; }));
    EXPECT_EQ(manager().GetFlightCount(), 4u) << "the pot, two dealer flows and the side bet";
    EXPECT_EQ(table.textPot.GetText(), "0");
    // The cash is taken from the message as it stands. Adding the flows to the earlier 9200 would
    // give 9900.
    EXPECT_EQ(table.seats[0].GetUserCash(), 10001);
    EXPECT_EQ(table.seats[0].GetTotalBet(), 0);
    EXPECT_EQ(table.seats[1].GetTotalBet(), 0) << "the dealer's box, untouched, held 0";
    EXPECT_EQ(table.seats[2].GetTotalBet(), 0);
    EXPECT_FALSE(table.countdownRing.GetVisible());
    // Time for the flights to land, after which their labels must be gone.
    test_support::RunFor(1.5f);
    EXPECT_EQ(manager().GetFlightCount(), 0u) << "each label removed itself on landing";
    EXPECT_EQ(RequestCount(kLeaveRoomAction), leaves);

    // The next ready phase carries the registered leave out.
    ObjectPtr waiting = Waiting(4);
    waiting->PutInt(Params::NO_PLAYER_CHUONG, kDealer);
    Push(GAME_WAITING, waiting);
    // The player ends up in the lobby without another tap, moved by the leave registered during
    // the hand.
    ASSERT_TRUE(Until([] { return CGlobal::Client.GetStage() == StageType::Lobby; }));
    EXPECT_TRUE(WaitForMore(kLeaveRoomAction, leaves));
}

// Two cases the whole hand does not reach: betting with cash of 50 against a stake of 100, and
// rebuilding the table from a snapshot in the middle of the betting.
TEST_F(BaCayFlowTest, MoneyBelowTheStakeOpensNoPickerAndASnapshotResumesTheBets) {
    SitAndStart(50);
    // The window is shared between tests, so it is closed first; otherwise one left open would
    // look like a picker opened by this tap.
    CGlobal::Gui.windowSelectBet.SetVisible(false);
    TapOn(table.btnDatCuoc);
    // There is no event to wait for when nothing should happen, so the picker gets half a second
    // in which it could appear.
    test_support::RunFor(0.5f);
    EXPECT_FALSE(CGlobal::Gui.windowSelectBet.GetVisible()) << "no amount within the money";
    // The smallest amount, 100, is already above the 50 at hand.
    EXPECT_TRUE(manager().GetBetList().empty());

    // A lost and resumed connection: the snapshot of the betting with three players.
    server.OnExtension(GAME_STATE, [](const sfstest::ExtensionCall& call) {
        ObjectPtr snapshot = Params();
        snapshot->PutInt(Params::GAME_STATE, CGameManagerBaCay::STATE_BETTING);
        snapshot->PutInt(Params::TIME_WAITING, 15);
        // Less than the 15 second total: the countdown must resume at what is left.
        snapshot->PutFloat(Params::TIME_REMAIN, 8);
        snapshot->PutDouble(Params::GAME_CASH, 100);
        snapshot->PutInt(Params::NO_PLAYER, 1);
        snapshot->PutInt(Params::TOTAL_PLAYER, 3);
        snapshot->PutInt(Params::NO_PLAYER_CHUONG, kDealer);
        snapshot->PutDouble(Params::TOTAL_GA, 600);
        // Lists seats 1 to 3 only, while the table still shows four players from before the break.
        snapshot->PutSFSArray(Params::PLAYER_IN_GAME, Bets(3));
        call.Reply(snapshot);
    });
    const size_t asked = Sent(GAME_STATE);
    // The client has to reconnect and ask for GAME_STATE without the test's help; the handler set
    // above then answers with the betting snapshot.
    server.DropConnection(myId);
    ASSERT_TRUE(WaitSent(GAME_STATE, asked));
    // The count of three can only come from the new snapshot, which tells the restored table from
    // the old one.
    ASSERT_TRUE(Until([this] { return manager().GetPlayerCount() == 3 && manager().IsGateOpen(); }));
    EXPECT_TRUE(table.btnDatCuoc.GetVisible());
    EXPECT_TRUE(table.btnVaoGa.GetVisible());
    EXPECT_EQ(table.textPot.GetText(), "600");
    EXPECT_FALSE(table.seats[3].IsActive()) << "a seat the snapshot leaves out is emptied";
    EXPECT_TRUE(table.seats[2].GetJoinBetButton().GetVisible());
    EXPECT_EQ(table.textCountdown.GetText(), "8");
}

}  // namespace
