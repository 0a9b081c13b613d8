// The Ta La table's turns against the scripted server from a running game's snapshot: the discards
// moving on after an eat, the fourth turn with an eaten card still open, the countdown's automatic
// draw, lay-down and discard, the full wins at the deal, a draw and an eat, and a leave registered
// during a game with a dropped connection in between.

#include "games/tala/TaLaFlowTest.h"

#include <gtest/gtest.h>

namespace {

using Cards = std::vector<long>;

class TaLaTurnsFlowTest : public TaLaFlowTest {
protected:
    size_t CountSent(const char* command) { return Sent(command); }
};

TEST_F(TaLaTurnsFlowTest, AfterAnEatTheDiscardsBeforeTheLoserMoveOn) {
    // Seats 1 to 4 hold 3, 2, 1 and 3 discards; binh (seat 3) eats the last of an's (seat 2).
    SitInGame(Playing({2, 6, 10, 14, 22, 27, 33, 37, 41}, {{{4, 8, 12}}, {{16, 20}}, {{24}}, {{28, 32, 36}}},
                      3, 0));
    PushUntil(PLAYER_EAT_CARD, Eat(3, 20), [this] { return Seat(2).Eaten() == Cards{20}; });
    EXPECT_EQ(Seat(1).Discards(), (Cards{16, 12})) << "seat 1's last discard moved on to seat 2";
    EXPECT_EQ(Seat(0).Discards(), (Cards{4, 8, 36})) << "seat 4's last discard moved on to seat 1";
    EXPECT_EQ(Seat(3).Discards(), (Cards{28, 32}));
    EXPECT_EQ(Seat(2).Discards(), (Cards{24})) << "the walk stops at the eater";
    LetAnimationsEnd();
    const tala::CScreen screen{c::WINDOW_WIDTH, c::WINDOW_HEIGHT, c::GUI_SCALE};
    const tala::CSlot third =
        tala::DiscardSlot(screen, 0, {Seat(0).GetX(), Seat(0).GetY()}, 2, 3, Card(36).GetWidth());
    EXPECT_EQ(Card(36).GetX(), third.at.x) << "the moved card lies at the end of its new row";
    EXPECT_TRUE(Card(20).IsEatenBorderShown());
    EXPECT_FALSE(table.btnAnBai.GetVisible() || table.btnBocBai.GetVisible());
}

TEST_F(TaLaTurnsFlowTest, TheFourthTurnWithAnEatenCardStillOpen) {
    // The own fourth turn, discard phase: three discards, one meld laid, the eaten 19 not laid yet.
    SitInGame(
        Playing({17, 18, 19, 26, 30, 44}, {{{35, 49, 50}, {19}, {{1, 5, 9}}}, {{41}}, {{2}}, {{6}}}, 1, 1));
    EXPECT_TRUE(table.btnDanhBai.GetVisible() && table.btnHaPhom.GetVisible() &&
                table.btnGuiBai.GetVisible());
    EXPECT_TRUE(Card(19).IsEatenBorderShown());
    EXPECT_EQ(Sorted(manager().Board().Selection()), (Cards{17, 18, 19})) << "the hint raises the meld";
    for (long id : Hand()) {
        Card(id).selected = false;
    }
    const size_t throws = Sent(PLAYER_THROW_CARD);
    const size_t sends = Sent(PLAYER_SEND_CARD);
    Tap(44);
    TapOn(table.btnDanhBai);
    EXPECT_EQ(Notice(), "Bạn phải hạ phỏm tương ứng với cây ăn đã");
    Tap(44);
    Tap(17);
    TapOn(table.btnGuiBai);
    EXPECT_EQ(Notice(), "Lá bài bạn chọn nằm trong phỏm với lá bài đã ăn!!!");
    EXPECT_EQ(Sent(PLAYER_THROW_CARD), throws);
    EXPECT_EQ(Sent(PLAYER_SEND_CARD), sends);
    // The eaten card's meld goes down; then the discard is allowed.
    Tap(18);
    Tap(19);
    TapAndSend(table.btnHaPhom, PLAYER_FLIP_CARD);
    EXPECT_EQ(SentMelds(), (Melds{{17, 18, 19}}));
    ASSERT_TRUE(Until([this] { return Seat(0).Laid().size() == 2; }));
    EXPECT_TRUE(Seat(0).Eaten().empty());
    for (long id : Hand()) {
        Card(id).selected = false;
    }
    Tap(44);
    TapAndSend(table.btnDanhBai, PLAYER_THROW_CARD);
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_THROW_CARD)->GetInt(Params::CARD_IN_ACTION)), 44);
}

TEST_F(TaLaTurnsFlowTest, TheCountdownDrawsOnceAndLaysDownAndDiscardsInOneFrame) {
    // The own fourth turn, draw phase, with half a second left.
    const ObjectPtr snapshot =
        Playing({1, 5, 9, 17, 18, 19, 26, 44, 49}, {{{35, 46, 50}}, {{41}}, {{2}}, {{7}}}, 1, 0, 0.5f);
    server.OnExtension(PLAYER_ENTER_ROOM,
                       [snapshot](const sfstest::ExtensionCall& call) { call.Reply(GAME_STATE, snapshot); });
    nextDraw_ = 30;
    stockLeft_ = 3;
    const size_t draws = Sent(PLAYER_ADD_CARD);
    Sit();
    EXPECT_TRUE(table.btnBocBai.GetVisible());
    EXPECT_FALSE(table.btnAnBai.GetVisible()) << "7 makes no meld";
    test_support::RunFor(0.6f);
    ASSERT_TRUE(WaitSent(PLAYER_ADD_CARD, draws));
    ASSERT_TRUE(Until([this] { return InHand(30); }));
    EXPECT_EQ(Sent(PLAYER_ADD_CARD), draws + 1) << "the automatic draw goes once";
    EXPECT_FALSE(table.btnBocBai.GetVisible());

    // The discard phase runs out within one very long frame: the lay-down and the discard go together.
    server.OnExtension(PLAYER_FLIP_CARD, [](const sfstest::ExtensionCall&) {});
    server.OnExtension(PLAYER_THROW_CARD, [](const sfstest::ExtensionCall&) {});
    Push(PLAYER_CHANGE_CASH, Params());
    const size_t flips = Sent(PLAYER_FLIP_CARD);
    const size_t throws = Sent(PLAYER_THROW_CARD);
    test_support::RunFrames(1, 120.0f);
    ASSERT_TRUE(WaitSent(PLAYER_THROW_CARD, throws));
    ASSERT_TRUE(WaitSent(PLAYER_FLIP_CARD, flips));
    Melds laid = SentMelds();
    std::sort(laid.begin(), laid.end());
    EXPECT_EQ(laid, (Melds{{1, 5, 9}, {17, 18, 19}}));
    // The discard comes from the same best arrangement: its first loose card.
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_THROW_CARD)->GetInt(Params::CARD_IN_ACTION)), 44);
    EXPECT_FALSE(table.btnDanhBai.GetVisible() || table.btnHaPhom.GetVisible() ||
                 table.btnGuiBai.GetVisible());
    test_support::RunFor(0.5f);
    EXPECT_EQ(Sent(PLAYER_THROW_CARD), throws + 1);
    EXPECT_EQ(Sent(PLAYER_FLIP_CARD), flips + 1);
}

TEST_F(TaLaTurnsFlowTest, AnAutomaticDiscardWithoutALooseCardOrAPairSendsNothing) {
    // The discard phase with a hand of three melds only, as no legal game leaves it.
    const ObjectPtr snapshot =
        Playing({1, 5, 9, 17, 18, 19, 26, 30, 34}, {{{35}}, {{41}}, {{2}}, {{7}}}, 1, 1, 0.3f);
    server.OnExtension(PLAYER_ENTER_ROOM,
                       [snapshot](const sfstest::ExtensionCall& call) { call.Reply(GAME_STATE, snapshot); });
    Sit();
    test_support::RunFor(1.0f);
    EXPECT_EQ(Sent(PLAYER_THROW_CARD), 0u);
    EXPECT_EQ(Hand().size(), 9u);
}

TEST_F(TaLaTurnsFlowTest, NoAutomaticDrawWhileTheOwnDrawAwaitsItsAnswerAndARefusalReArmsIt) {
    SitInGame(Playing({1, 5, 9, 17, 18, 26, 30, 44, 49}, {{{35}}, {{41}}, {{2}}, {{7}}}, 1, 0, 1.0f));
    std::atomic<int> asked{0};
    std::atomic<bool> answer{false};
    server.OnExtension(PLAYER_ADD_CARD, [&asked, &answer](const sfstest::ExtensionCall& call) {
        ++asked;
        if (answer) {
            call.Reply(Params(false));
        }
    });
    TapAndSend(table.btnBocBai, PLAYER_ADD_CARD);
    test_support::RunFor(2.0f);
    EXPECT_EQ(Sent(PLAYER_ADD_CARD), 1u) << "the countdown ran out while the draw was unanswered";
    // The server refuses a second draw: the countdown's own draw goes at once.
    answer = true;
    const size_t before = Sent(PLAYER_ADD_CARD);
    Push(PLAYER_ADD_CARD, Params(false));
    ASSERT_TRUE(WaitSent(PLAYER_ADD_CARD, before));
    test_support::RunFor(0.5f);
    EXPECT_EQ(Sent(PLAYER_ADD_CARD), before + 1);
}

TEST_F(TaLaTurnsFlowTest, AFullWinAtTheDealGoesOutAloneASecondAndAHalfLater) {
    Sit();
    TapAndSend(table.btnReady, PLAYER_READY);
    ASSERT_TRUE(Until([this] { return Seat(0).IsReady(); }));
    // Ten cards of three melds and one loose card; the own seat starts, with little time.
    const size_t throws = Sent(PLAYER_THROW_CARD);
    PushUntil(GAME_START, Start({1, 5, 9, 17, 18, 19, 26, 30, 34, 49}, 1, 15, 0.2f),
              [this] { return manager().IsFullWinPending(); });
    EXPECT_FALSE(table.btnDanhBai.GetVisible()) << "a full win offers no discard";
    EXPECT_FLOAT_EQ(manager().GetTurnClock().GetLength(), 0.2f) << "the deal's countdown is still taken";
    test_support::RunFor(1.0f);
    EXPECT_EQ(Sent(PLAYER_FULL_WIN), 0u);
    test_support::RunFor(0.7f);
    ASSERT_TRUE(WaitSent(PLAYER_FULL_WIN, 0));
    const auto win = LastSent(PLAYER_FULL_WIN);
    EXPECT_EQ(win->GetSFSArray(Params::CARD_FLIP)->Size(), 3u);
    EXPECT_EQ(win->GetSFSArray(Params::CARD_SEND)->Size(), 0u);
    test_support::RunFor(0.5f);
    EXPECT_EQ(Sent(PLAYER_THROW_CARD), throws) << "no automatic discard of a full win";
    EXPECT_EQ(Sent(PLAYER_FULL_WIN), 1u);

    // The server's full win lays the melds down at the own seat; the result follows.
    ObjectPtr fullWin = Params();
    fullWin->PutInt(Params::NO_PLAYER, 1);
    fullWin->PutSFSArray(Params::CARD_FLIP, win->GetSFSArray(Params::CARD_FLIP));
    fullWin->PutSFSArray(Params::CARD_SEND, win->GetSFSArray(Params::CARD_SEND));
    PushUntil(PLAYER_FULL_WIN, fullWin, [this] { return Seat(0).Laid().size() == 3; });
    EXPECT_EQ(Hand(), Cards{49});
}

TEST_F(TaLaTurnsFlowTest, FullWinsAtADrawAndAtAnEatAndOneCancelledByTheResult) {
    // The draw phase with a hand one card short of three melds.
    const Cards hand = {1, 5, 9, 17, 18, 19, 26, 30, 49};
    SitInGame(Playing(hand, {{{35}}, {{41}}, {{2}}, {{34}}}, 1, 0));
    ASSERT_TRUE(table.btnAnBai.GetVisible()) << "34 completes the run 26 30 34";
    nextDraw_ = 22;  // 6 of the fives' suit... no meld: not a full win
    stockLeft_ = 7;
    TapAndSend(table.btnAnBai, PLAYER_EAT_CARD);
    ASSERT_TRUE(Until([this] { return manager().IsFullWinPending(); }));
    EXPECT_EQ(manager().GetPlayerState(), 1) << "the eat's player state is still taken";
    EXPECT_FALSE(table.btnDanhBai.GetVisible());
    test_support::RunFor(1.6f);
    ASSERT_TRUE(WaitSent(PLAYER_FULL_WIN, 0));

    // Another game: the own draw completes a full win, and the result comes before it goes out.
    ObjectPtr finish = Params();
    finish->PutSFSArray(Params::USER_AFFECT, List({Affect(1, 13000, 3000, "Ù")}));
    PushUntil(GAME_FINISH, finish,
              [this] { return manager().GetState() == CGameManagerTaLa::STATE_FINISHED; });
    const ObjectPtr snapshot = Playing(hand, {{{35}}, {{41}}, {{2}}, {{7}}}, 1, 0);
    server.OnExtension(GAME_STATE, [snapshot](const sfstest::ExtensionCall& call) { call.Reply(snapshot); });
    const size_t asked = Sent(GAME_STATE);
    server.DropConnection(myId);
    ASSERT_TRUE(WaitSent(GAME_STATE, asked));
    ASSERT_TRUE(Until([this] { return manager().GetState() == CGameManagerTaLa::STATE_PLAYING; }));
    nextDraw_ = 34;
    stockLeft_ = 0;
    TapAndSend(table.btnBocBai, PLAYER_ADD_CARD);
    ASSERT_TRUE(Until([this] { return manager().IsFullWinPending(); }));
    EXPECT_FALSE(table.stockCard.GetVisible()) << "the draw's stock count is still taken";
    PushUntil(GAME_FINISH, finish, [this] { return !manager().IsFullWinPending(); });
    test_support::RunFor(2.0f);
    EXPECT_EQ(Sent(PLAYER_FULL_WIN), 1u) << "the result cancelled the second full win";
}

TEST_F(TaLaTurnsFlowTest, ALeaveRegisteredInTheGameHappensAtItsEndAndADroppedConnectionResumesIt) {
    SitInGame(Playing({1, 5, 9, 17, 18, 26, 30, 44, 49}, {{{35}}, {{41}}, {{2}}, {{7}}}, 2, 0));
    const size_t leaves = RequestCount(kLeaveRoomAction);
    RegisterLeave(table.btnBack, [this] { return manager().IsLeaveRegistered(); });
    EXPECT_EQ(Notice(), "Đăng ký rời bàn thành công");

    // The connection drops and comes back: the server's view of the game is drawn again.
    const ObjectPtr snapshot =
        Playing({1, 5, 9, 17, 18, 26, 30, 44, 49}, {{{35}}, {{41, 45}}, {{2}}, {{7}}}, 3, 0);
    server.OnExtension(GAME_STATE, [snapshot](const sfstest::ExtensionCall& call) { call.Reply(snapshot); });
    const size_t asked = Sent(GAME_STATE);
    server.DropConnection(myId);
    ASSERT_TRUE(WaitSent(GAME_STATE, asked));
    ASSERT_TRUE(Until([this] { return Seat(1).Discards().size() == 2 && !CGlobal::Gui.IsLoading(); }));
    EXPECT_EQ(CGlobal::Client.GetStage(), StageType::TaLa);
    EXPECT_EQ(manager().GetCurrentSeatNumber(), 3);
    EXPECT_TRUE(Card(45).GetVisible());
    EXPECT_TRUE(manager().IsLeaveRegistered()) << "the registration outlives the drop";

    // The end of the game, then the next ready phase: the registered leave is carried out.
    ObjectPtr finish = Params();
    finish->PutSFSArray(Params::USER_AFFECT, List({Affect(1, 8000, -2000, "Bét")}));
    PushUntil(GAME_FINISH, finish,
              [this] { return manager().GetState() == CGameManagerTaLa::STATE_FINISHED; });
    EXPECT_EQ(RequestCount(kLeaveRoomAction), leaves);
    ExpectLeaveAtTheReadyPhase(leaves);
    for (const CCardTala& card : table.cards) {
        EXPECT_FALSE(card.GetVisible()) << card.GetCardNumber();
    }
    for (const CPlayerTaLa& seat : table.seats) {
        EXPECT_FALSE(seat.IsActive());
    }
}

}  // namespace
