// A Xi To hand from the table snapshot to the finish, against the scripted server.

#include <gtest/gtest.h>

#include "games/betting/BettingFlowTest.h"
#include "games/betting/CGameStageXiTo.h"
#include "games/betting/rules/ConstantXiTo.h"
#include "games/betting/rules/XiToRules.h"

namespace {

// The own two cards: the ten of suit 0 (code 36) and the king of suit 1 (code 49).
constexpr int kFirst = 36;
constexpr int kSecond = 49;

class XiToFlowTest : public BettingFlowTest {
protected:
    CGameStageXiTo& table = CGlobal::GameStageXiTo;
    CGameManagerXiTo& manager() { return table.manager; }

    void SetUp() override { SetUpTable([] { return ReadyPhase(5, 1000000, 10000); }); }

    // The table shown, the player ready, five seats dealt and the choice open.
    void SitAndDeal(float choiceSeconds = 10) {
        CGlobal::Client.SetStage(StageType::XiTo);
        ASSERT_TRUE(Until([this] { return manager().IsGateOpen(); }));
        EXPECT_EQ(table.textTitle.GetText(), "XÌ TỐ - B5 - CÂY BÀI TẨY - CƯỢC 1000000");
        ASSERT_TRUE(table.btnReady.GetVisible());
        const size_t readies = Sent(PLAYER_READY);
        TapOn(table.btnReady);
        ASSERT_TRUE(WaitSent(PLAYER_READY, readies));
        ASSERT_TRUE(Until([this] { return table.seats[0].IsReady(); }));

        ObjectPtr start = Params();
        start->PutInt(Params::NO_PLAYER, 1);
        start->PutInt(Params::TOTAL_PLAYER, 5);
        start->PutDouble(Params::TOTAL_CASH, 5000000);
        start->PutDouble(Params::FOLLOW_CASH, 0);
        start->PutSFSArray(Params::NO_PLAYER_LIST, Seated(5, true));
        start->PutIntArray(Params::CARD_IN_HAND, {kFirst, kSecond});
        start->PutFloat(Params::TIME_SELECT, choiceSeconds);
        start->PutFloat(Params::TIME_REMAIN, choiceSeconds);
        Push(GAME_START, start);
        ASSERT_TRUE(Until([this] { return manager().GetState() == CGameManagerXiTo::STATE_CHOICE; }));
        LetAnimationsEnd();
    }
    // A new card for every seat, `next` to act.
    void AddCard(int index, int next, const std::vector<int>& codes) {
        ObjectPtr add = Turn(Params(), next);
        add->PutInt(Params::CARD_INDEX, index);
        auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (size_t i = 0; i < codes.size(); ++i) {
            auto entry = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
            entry->PutInt(Params::NO_PLAYER, static_cast<int>(i) + 1);
            entry->PutInt(Params::CARD_NUMBER, codes[i]);
            list->AddSFSObject(entry);
        }
        add->PutSFSArray(Params::PLAYER_IN_GAME, list);
        Push(GAME_ADD_CARD, add);
        ASSERT_TRUE(Until([this, next] {
            return manager().GetState() == CGameManagerXiTo::STATE_BETTING && manager().GetCurrentSeatNumber() == next;
        }));
    }
    // A raise or call broadcast.
    void Bet(const char* command, int seat, int action, double total, double follow, double bet, int next) {
        ObjectPtr p = Act(seat, next);
        p->PutDouble(Params::TOTAL_CASH, total);
        p->PutDouble(Params::FOLLOW_CASH, follow);
        p->PutDouble(Params::USER_CASH, 9000);
        p->PutDouble(Params::TOTAL_BET, bet);
        p->PutInt(Params::ACTION_TYPE, action);
        Push(command, p);
        ASSERT_TRUE(Until([this, next, total] {
            return manager().GetCurrentSeatNumber() == next && manager().GetTotalCash() == total;
        })) << command;
    }
    void Simple(const char* command, int seat, int next, double follow = 0) {
        ObjectPtr p = Act(seat, next);
        p->PutDouble(Params::FOLLOW_CASH, follow);
        const size_t before = manager().GetQueueSize();
        static_cast<void>(before);
        Push(command, p);
        ASSERT_TRUE(Until([this, next] { return manager().GetCurrentSeatNumber() == next; })) << command;
    }
    // Which betting buttons show.
    betting::BetButtons Shown() {
        betting::BetButtons b;
        b.check = table.btnNhuongTo.GetVisible();
        b.call = table.btnTheo.GetVisible();
        b.raise = table.btnTo.GetVisible();
        b.fold = table.btnUpBo.GetVisible();
        return b;
    }
};

TEST_F(XiToFlowTest, AWholeHandFromTheChoiceToTheFinish) {
    SitAndDeal();
    // The deal: two face-down cards on every seat, the choice window with the own two cards face up.
    for (int seat = 0; seat < 5; ++seat) {
        EXPECT_TRUE(table.seats[seat].Card(0).GetVisible() && table.seats[seat].Card(1).GetVisible()) << seat;
        EXPECT_TRUE(table.seats[seat].IsBetShown()) << seat;
    }
    CWindowXiToSelectCard& choice = CGlobal::Gui.windowXiToSelectCard;
    ASSERT_TRUE(choice.GetVisible());
    EXPECT_EQ(choice.GetCard(0).GetCardNumber(), kFirst);
    EXPECT_EQ(choice.GetCard(1).GetCardNumber(), kSecond);
    EXPECT_TRUE(choice.GetCard(0).IsFaceUp());
    EXPECT_EQ(table.textPotValue.GetText(), e::GetFrendlyNumber(5000000));

    // The first card chosen: it shows face up in the second place, the other stays hidden and dark.
    const size_t selects = Sent(PLAYER_SELECT_CARD);
    choice.OnClickButton(&choice.GetCard(0));
    ASSERT_TRUE(WaitSent(PLAYER_SELECT_CARD, selects));
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_SELECT_CARD)->GetInt(Params::CARD_INDEX)), 0);
    EXPECT_FALSE(choice.GetVisible());
    EXPECT_EQ(table.seats[0].Card(1).GetCardNumber(), kFirst);
    EXPECT_EQ(table.seats[0].Card(0).GetCardNumber(), kSecond);
    EXPECT_TRUE(table.seats[0].Card(0).IsDark());
    // The countdown ends with the choice: nothing more goes out when its time would have run out.
    test_support::RunFor(11.0f);
    EXPECT_EQ(Sent(PLAYER_SELECT_CARD), selects + 1);

    // Another seat's choice shows its card.
    ObjectPtr other = Params();
    other->PutInt(Params::NO_PLAYER, 2);
    other->PutInt(Params::CARD_NUMBER, 20);
    Push(PLAYER_SELECT_CARD, other);
    ASSERT_TRUE(Until([this] { return table.seats[1].Card(1).GetCardNumber() == 20; }));

    // The third card; the own turn offers check, raise and fold.
    AddCard(2, 1, {13, 14, 15, 16, 17});
    LetAnimationsEnd();
    EXPECT_EQ(table.seats[0].Card(2).GetCardNumber(), 13);
    EXPECT_TRUE(table.seats[4].Card(2).IsFaceUp());
    EXPECT_TRUE(Shown() == betting::XiToButtons(betting::XiToTurn::NewRound, 0));

    // The raise through the picker: stake 1000000, pot 5000000, follow 0 -> the first entry is the stake.
    TapOn(table.btnTo);
    ASSERT_TRUE(Until([] { return CGlobal::Gui.windowSelectBet.GetVisible(); }));
    ASSERT_FALSE(manager().GetRaiseList().empty());
    EXPECT_EQ(manager().GetRaiseList().front(), 1000000);
    const size_t raises = Sent(PLAYER_TO);
    PickBet(static_cast<int>(manager().GetRaiseList().size()) - 1);
    ASSERT_TRUE(WaitSent(PLAYER_TO, raises));
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_TO)->GetInt(Params::ACTION_TYPE)),
              XiToRules::kRaiseDouble);
    EXPECT_TRUE(Shown() == betting::BetButtons()) << "the buttons go with the request";

    // Every seat acts: the own raise, a call, a check is not offered after a raise, a fold, a raise back.
    Bet(PLAYER_TO, 1, ConstantXiTo::ACTION_TO_DOUBLE, 15000000, 10000000, 11000000, 2);
    EXPECT_EQ(table.seats[0].GetBetText().GetText(), "11000000");
    Bet(PLAYER_THEO, 2, ConstantXiTo::ACTION_THEO, 25000000, 10000000, 11000000, 3);
    EXPECT_EQ(table.seats[1].GetActionText().GetText(), "Theo");
    Simple(PLAYER_UP_BO, 3, 4, 10000000);
    EXPECT_TRUE(table.seats[2].Card(0).IsDark());
    EXPECT_FALSE(table.seats[2].Card(2).IsFaceUp()) << "a folded hand is turned down";
    Bet(PLAYER_TO, 4, ConstantXiTo::ACTION_TO_ALL, 60000000, 25000000, 36000000, 5);
    Bet(PLAYER_THEO, 5, ConstantXiTo::ACTION_THEO, 85000000, 25000000, 36000000, 1);
    EXPECT_TRUE(Shown() == betting::XiToButtons(betting::XiToTurn::RaisedOrCalled, 25000000));
    const size_t calls = Sent(PLAYER_THEO);
    TapOn(table.btnTheo);
    ASSERT_TRUE(WaitSent(PLAYER_THEO, calls));
    Bet(PLAYER_THEO, 1, ConstantXiTo::ACTION_THEO, 110000000, 0, 36000000, 2);
    Simple(PLAYER_NHUONG_TO, 2, 4);
    EXPECT_EQ(table.seats[1].GetActionText().GetText(), "Nhường tố");

    // The next card opens the next round: the follow amount back to 0, the own turn's buttons again.
    AddCard(3, 1, {18, 19, 20, 21, 22});
    LetAnimationsEnd();
    EXPECT_EQ(table.seats[0].Card(3).GetCardNumber(), 18);
    EXPECT_TRUE(table.seats[3].Card(3).GetVisible());
    EXPECT_EQ(manager().GetFollowCash(), 0);
    EXPECT_TRUE(Shown() == betting::XiToButtons(betting::XiToTurn::NewRound, 0));
    const size_t checks = Sent(PLAYER_NHUONG_TO);
    TapOn(table.btnNhuongTo);
    ASSERT_TRUE(WaitSent(PLAYER_NHUONG_TO, checks));
    Simple(PLAYER_NHUONG_TO, 1, 2);

    // The registered leave: asked, registered, nothing sent.
    const size_t leaves = RequestCount(kLeaveRoomAction);
    TapOn(table.btnBack);
    test_support::RunFrames(2);
    ASSERT_TRUE(CGlobal::Gui.windowConfirm.GetVisible());
    EXPECT_EQ(CGlobal::Gui.windowConfirm.GetText().GetText(), "Bạn đăng ký rời bàn khi hết ván?");
    ConfirmOk();
    ASSERT_TRUE(Until([this] { return manager().IsLeaveRegistered(); }));
    EXPECT_EQ(table.textNotice.GetText(), "Đăng ký rời bàn thành công");

    // The finish: the revealed hands named, the money effects; a hand with a face-down card is not named.
    ObjectPtr finish = Params();
    auto affects = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    affects->AddSFSObject(Affect(1, 60000000, 50000000, "Thắng", {kSecond, kFirst, 13}));
    affects->AddSFSObject(Affect(2, 1000, -36000000, "Thua", {0, 20, 14}));
    affects->AddSFSObject(Affect(4, 1000, -36000000, "", {16, 33, 34}));
    finish->PutSFSArray(Params::USER_AFFECT, affects);
    Push(GAME_FINISH, finish);
    ASSERT_TRUE(Until([this] { return manager().GetState() == CGameManagerXiTo::STATE_FINISHED; }));
    EXPECT_EQ(table.seats[0].GetActionText().GetText(), "Mậu");
    EXPECT_EQ(table.seats[3].GetActionText().GetText(), "Đôi") << "33 and 34 are a pair of nines";
    EXPECT_NE(table.seats[1].GetActionText().GetText(), "Mậu") << "a face-down card: no name";
    EXPECT_FALSE(table.seats[0].IsBetShown());
    EXPECT_EQ(table.seats[0].GetEffectText().GetText(), "Thắng");
    EXPECT_TRUE(Shown() == betting::BetButtons());
    EXPECT_EQ(RequestCount(kLeaveRoomAction), leaves);

    // The next ready phase carries the leave out.
    Push(GAME_WAITING, Waiting(5));
    ASSERT_TRUE(Until([] { return CGlobal::Client.GetStage() == StageType::Lobby; }));
    EXPECT_TRUE(WaitForMore(kLeaveRoomAction, leaves));
    for (const CPlayerXiTo& seat : table.seats) {
        EXPECT_FALSE(seat.IsActive());
    }
}

TEST_F(XiToFlowTest, TheChoiceTimesOutOnceAndTheOwnTurnFoldsOnceAfterAVeryLongFrame) {
    SitAndDeal(1.0f);
    const size_t selects = Sent(PLAYER_SELECT_CARD);
    test_support::RunFor(1.5f);
    ASSERT_TRUE(WaitSent(PLAYER_SELECT_CARD, selects));
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_SELECT_CARD)->GetInt(Params::CARD_INDEX)), 1);
    EXPECT_FALSE(CGlobal::Gui.windowXiToSelectCard.GetVisible());
    EXPECT_EQ(table.seats[0].Card(1).GetCardNumber(), kSecond);
    // A late tap on the closed window chooses nothing.
    CGlobal::Gui.windowXiToSelectCard.OnClickButton(&CGlobal::Gui.windowXiToSelectCard.GetCard(0));
    test_support::RunFor(0.5f);
    EXPECT_EQ(Sent(PLAYER_SELECT_CARD), selects + 1);

    // The own turn runs out in one frame far longer than the turn: one fold, the buttons gone.
    AddCard(2, 1, {13, 14, 15, 16, 17});
    const size_t folds = Sent(PLAYER_UP_BO);
    test_support::RunFrames(1, 100.0f);
    test_support::RunFor(0.5f);
    ASSERT_TRUE(WaitSent(PLAYER_UP_BO, folds));
    test_support::RunFor(0.5f);
    EXPECT_EQ(Sent(PLAYER_UP_BO), folds + 1);
    EXPECT_TRUE(Shown() == betting::BetButtons());
}

TEST_F(XiToFlowTest, AChoiceTimeOfZeroChoosesTheSecondCardAtOnce) {
    SitAndDeal(0.0f);
    ASSERT_TRUE(Until([this] { return Sent(PLAYER_SELECT_CARD) == 1; }));
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_SELECT_CARD)->GetInt(Params::CARD_INDEX)), 1);
    EXPECT_FALSE(CGlobal::Gui.windowXiToSelectCard.GetVisible());
    EXPECT_EQ(CGlobal::Gui.windowXiToSelectCard.GetTimePercent(), 0.0f);
}

TEST_F(XiToFlowTest, ASnapshotResumesTheChoiceAndTheBettingTurnWithItsButtons) {
    SitAndDeal();
    CGlobal::Gui.windowXiToSelectCard.SetVisible(false);
    // The connection drops during the choice; the snapshot puts the own cards back into the window.
    server.OnExtension(GAME_STATE, [](const sfstest::ExtensionCall& call) {
        ObjectPtr snapshot = Params();
        snapshot->PutInt(Params::GAME_STATE, CGameManagerXiTo::STATE_CHOICE);
        snapshot->PutInt(Params::TIME_WAITING, 20);
        snapshot->PutDouble(Params::GAME_CASH, 1000);
        snapshot->PutInt(Params::NO_PLAYER, 1);
        snapshot->PutInt(Params::TOTAL_PLAYER, 3);
        snapshot->PutInt(Params::TOTAL_WAITER, 0);
        snapshot->PutDouble(Params::TOTAL_CASH, 0);
        snapshot->PutDouble(Params::FOLLOW_CASH, 0);
        auto players = Seated(3, true);
        players->GetSFSObject(0)->PutIntArray(Params::CARD_IN_HAND, {kFirst, kSecond});
        snapshot->PutSFSArray(Params::PLAYER_IN_GAME, players);
        snapshot->PutBool(Params::PLAYER_SELECTED, false);
        snapshot->PutFloat(Params::TIME_SELECT, 10);
        snapshot->PutFloat(Params::TIME_REMAIN, 5);
        call.Reply(snapshot);
    });
    const size_t asked = Sent(GAME_STATE);
    server.DropConnection(myId);
    ASSERT_TRUE(WaitSent(GAME_STATE, asked));
    CWindowXiToSelectCard& choice = CGlobal::Gui.windowXiToSelectCard;
    ASSERT_TRUE(Until([&choice] { return choice.GetVisible() && choice.HasCards(); }));
    EXPECT_EQ(choice.GetCard(1).GetCardNumber(), kSecond);
    EXPECT_NEAR(choice.GetTimePercent(), 48.0f, 2.0f);
    EXPECT_FALSE(table.seats[3].IsActive()) << "a seat the snapshot leaves out is emptied";
    EXPECT_EQ(table.textPotValue.GetText(), "0");

    // A snapshot in the betting with the own turn: the buttons the turn allows.
    server.OnExtension(GAME_STATE, [](const sfstest::ExtensionCall& call) {
        ObjectPtr snapshot = Turn(Params(), 1, 15);
        snapshot->PutInt(Params::GAME_STATE, CGameManagerXiTo::STATE_BETTING);
        snapshot->PutInt(Params::TIME_WAITING, 20);
        snapshot->PutDouble(Params::GAME_CASH, 1000);
        snapshot->PutInt(Params::NO_PLAYER, 1);
        snapshot->PutInt(Params::TOTAL_PLAYER, 3);
        snapshot->PutDouble(Params::TOTAL_CASH, 9000);
        snapshot->PutDouble(Params::FOLLOW_CASH, 2000);
        snapshot->PutSFSArray(Params::PLAYER_IN_GAME, Seated(3, true));
        call.Reply(snapshot);
    });
    const size_t again = Sent(GAME_STATE);
    server.DropConnection(myId);
    ASSERT_TRUE(WaitSent(GAME_STATE, again));
    ASSERT_TRUE(Until([this] { return manager().GetState() == CGameManagerXiTo::STATE_BETTING; }));
    EXPECT_FALSE(choice.GetVisible());
    EXPECT_TRUE(Shown() == betting::XiToSnapshotButtons(2000));
    EXPECT_EQ(table.textFollowValue.GetText(), e::GetFrendlyNumber(2000));
}

}  // namespace
