// A Sam hand from the table snapshot through the declaration to the result, against the scripted
// server.

#include <gtest/gtest.h>

#include <algorithm>

#include "games/shedding/CGameStageSam.h"
#include "games/shedding/ShedFlowTest.h"
#include "net/CGameUserData.h"
#include "platform/engine/ProgressTimer.h"
#include "screens/CGui.h"
#include "util/Helpers.h"

namespace {

using Codes = std::vector<std::int32_t>;

// The local player's ten cards: 3 3 4 5 6 7 9 J K 2.
const Codes kDeal = {57, 9, 10, 13, 17, 21, 25, 33, 41, 49};

class SamFlowTest : public ShedFlowTest {
protected:
    CGameStageSam& table = CGlobal::GameStageSam;
    CGameManagerSam& manager() { return table.manager; }
    CCardSam& Card(int code) { return table.cards[code - 9]; }
    float Ring(int seat) {
        auto* ring = dynamic_cast<engine::ProgressTimer*>(table.seats[seat].GetTurnRing().GetEngineNode());
        return ring != nullptr ? ring->GetPercentage() : -1;
    }

    void SetUp() override {
        ShedFlowTest::SetUp();
        server.OnExtension(PLAYER_ENTER_ROOM, [](const sfstest::ExtensionCall& call) {
            ObjectPtr snapshot = Params();
            snapshot->PutInt(Params::GAME_STATE, 1);
            snapshot->PutInt(Params::TIME_WAITING, 15);
            snapshot->PutDouble(Params::GAME_CASH, 1000);
            snapshot->PutInt(Params::NO_PLAYER, 1);
            snapshot->PutInt(Params::TOTAL_PLAYER, 0);
            snapshot->PutInt(Params::TOTAL_WAITER, 4);
            snapshot->PutSFSArray(Params::PLAYER_IN_GAME, Table(true));
            call.Reply(GAME_STATE, snapshot);
        });
        // The declaration and the plays the player sends come back as the server's broadcasts.
        for (const char* declaration : {PLAYER_BAO_SAM, PLAYER_KHONG_SAM}) {
            server.OnExtension(declaration, [](const sfstest::ExtensionCall& call) {
                ObjectPtr answer = Params();
                answer->PutInt(Params::NO_PLAYER, 1);
                call.Reply(answer);
            });
        }
        server.OnExtension(PLAYER_DANH_BAI, [](const sfstest::ExtensionCall& call) {
            const auto cards = call.params->GetIntArray(Params::CARD_THROW);
            call.Reply(Play(1, cards ? *cards : Codes(), 2));
        });
    }

    // The table shown and the hand dealt: the declaration runs for `seconds`.
    void SitAndDeal(float seconds, const Codes& deal = kDeal) {
        CGlobal::Client.SetStage(StageType::Sam);
        ASSERT_TRUE(Until([this] { return manager().IsGateOpen(); }));
        ObjectPtr start = Params();
        start->PutInt(Params::NO_PLAYER, 1);
        start->PutInt(Params::TOTAL_PLAYER, 4);
        start->PutSFSArray(Params::NO_PLAYER_LIST, Table(true));
        start->PutIntArray(Params::CARD_IN_HAND, deal);
        start->PutFloat(Params::TIME_REMAIN, seconds);
        Push(GAME_START, start);
        ASSERT_TRUE(Until([this] { return manager().GetState() == CGameManagerSam::STATE_DECLARING; }));
        LetAnimationsEnd();
    }
    void Declare(int seat, bool declared) {
        ObjectPtr p = Params();
        p->PutInt(Params::NO_PLAYER, seat);
        Push(declared ? PLAYER_BAO_SAM : PLAYER_KHONG_SAM, p);
    }
    void StartPlaying(int first) {
        Push(GAME_PLAYING, Turn(Params(), first));
        ASSERT_TRUE(Until([this] { return manager().GetState() == CGameManagerSam::STATE_PLAYING; }));
    }
};

TEST_F(SamFlowTest, TheDeclarationThePlaysAndTheResultWithItsPenalties) {
    SitAndDeal(15);
    // The deal: ten cards, sorted, the declaration buttons, a ring on every seat still to declare.
    ASSERT_EQ(manager().Hand().size(), kDeal.size());
    EXPECT_TRUE(std::is_sorted(manager().Hand().begin(), manager().Hand().end()));
    EXPECT_TRUE(table.btnSam.GetVisible() && table.btnKhongSam.GetVisible());
    EXPECT_FALSE(table.seats[4].IsActive()) << "four players leave the fifth seat free";
    test_support::RunFor(1.0f);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_GT(Ring(seat), 0) << seat;
    }

    // Another seat declines; the player declares Sam with the button.
    Declare(2, false);
    ASSERT_TRUE(Until([this] { return table.seats[1].GetConfirm(); }));
    EXPECT_EQ(table.seats[1].GetEffectText().GetText(), "Không sâm");
    EXPECT_EQ(Ring(1), 0);
    const size_t declared = Sent(PLAYER_BAO_SAM);
    TapOn(table.btnSam);
    EXPECT_FALSE(table.btnSam.GetVisible()) << "hidden before the server answers";
    EXPECT_FALSE(table.btnKhongSam.GetVisible());
    ASSERT_TRUE(WaitSent(PLAYER_BAO_SAM, declared));
    ASSERT_TRUE(Until([this] { return table.seats[0].GetConfirm(); }));
    EXPECT_EQ(table.seats[0].GetEffectText().GetText(), "Báo sâm");

    // The player leads: two cards of different ranks are refused, a straight is sent.
    StartPlaying(1);
    EXPECT_TRUE(table.btnDanhBai.GetVisible());
    LetAnimationsEnd();
    TapOn(Card(9));
    TapOn(Card(13));
    LetAnimationsEnd();
    const size_t plays = Sent(PLAYER_DANH_BAI);
    TapOn(table.btnDanhBai);
    EXPECT_EQ(CGlobal::Gui.GetLastMessage(), "Lá bài bạn chọn không hợp lệ");
    CGlobal::Gui.HideAllPopup();
    TapOn(Card(17));
    LetAnimationsEnd();
    TapOn(table.btnDanhBai);
    ASSERT_TRUE(WaitSent(PLAYER_DANH_BAI, plays));
    EXPECT_EQ(*LastSent(PLAYER_DANH_BAI)->GetIntArray(Params::CARD_THROW), (Codes{9, 13, 17}));
    ASSERT_TRUE(Until([this] { return manager().Hand().size() == 7; }));
    EXPECT_EQ(Sent(PLAYER_DANH_BAI), plays + 1);

    // The others answer and pass; one calls its last card.
    Push(PLAYER_DANH_BAI, Play(2, {14, 18, 22}, 3));
    Push(PLAYER_BO_LUOT, Pass(3, 4));
    ObjectPtr call = Params();
    call->PutInt(Params::NO_PLAYER, 3);
    Push(PLAYER_BAO_1, call);
    Push(PLAYER_BO_LUOT, Pass(4, 1));
    ASSERT_TRUE(
        Until([this] { return manager().GetCurrentSeatNumber() == 1 && manager().GetPassCount() == 2; }));
    EXPECT_EQ(table.seats[2].GetOneCardLabel().GetText(), "Báo 1");
    EXPECT_TRUE(table.btnBoLuot.GetVisible()) << "a play to answer";

    // The penalties: a Sam that failed pays every other seat.
    ObjectPtr finish = Params();
    auto affects = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    affects->AddSFSObject(Affect(1, 4000, -6000, "Đền sâm", {}));
    affects->AddSFSObject(Affect(2, 12000, 2000, "Chặn sâm", {25, 29}));
    affects->AddSFSObject(Affect(3, 12000, 2000, "", {60}));
    affects->AddSFSObject(Affect(4, 12000, 2000, "", {30, 34, 38, 42, 46, 50, 54}));
    finish->PutSFSArray(Params::USER_AFFECT, affects);
    const int games = CGlobal::GameUserData.GetInt(ZONE_SAM);
    Push(GAME_FINISH, finish);
    ASSERT_TRUE(Until([this] { return manager().GetState() == CGameManagerSam::STATE_FINISHED; }));
    EXPECT_EQ(CGlobal::GameUserData.GetInt(ZONE_SAM), games + 1);
    EXPECT_EQ(table.seats[0].GetEffectText().GetText(), "Đền sâm");
    EXPECT_EQ(table.seats[0].GetCashEffectText().GetText(), e::GetFrendlyNumber(-6000));
    EXPECT_EQ(table.seats[1].GetEffectText().GetText(), "Chặn sâm");
    EXPECT_EQ(table.seats[3].GetCashEffectText().GetText(), "+" + e::GetFrendlyNumber(2000));
    EXPECT_DOUBLE_EQ(table.seats[0].GetUserCash(), 4000);
    // Seven cards at the top left seat in rows of five and two.
    for (int code : {30, 34, 38, 42, 46, 50, 54}) {
        EXPECT_TRUE(Card(code).GetVisible() && Card(code).IsFaceUp()) << code;
        EXPECT_EQ(Card(code).GetY(), Card(code < 50 ? 30 : 50).GetY()) << code;
    }
    EXPECT_GT(Card(50).GetY(), Card(30).GetY());
    EXPECT_FALSE(table.btnDanhBai.GetVisible() || table.btnBoLuot.GetVisible() || table.btnSam.GetVisible());
    // Nothing of the last trick stays over the results.
    for (auto& seat : table.seats) {
        EXPECT_FALSE(seat.GetPassLabel().GetVisible());
        EXPECT_EQ(seat.GetOneCardLabel().GetText(), "");
        EXPECT_EQ(seat.GetTurnRing().GetTimerPercent(), 0.0f);
    }
}

TEST_F(SamFlowTest, TheDeclarationTimesOutAsNoSamOnce) {
    SitAndDeal(2);
    const size_t declined = Sent(PLAYER_KHONG_SAM);
    test_support::RunFrames(1, 30.0f);
    ASSERT_TRUE(WaitSent(PLAYER_KHONG_SAM, declined));
    EXPECT_FALSE(table.btnSam.GetVisible() || table.btnKhongSam.GetVisible());
    ASSERT_TRUE(Until([this] { return table.seats[0].GetConfirm(); }));
    EXPECT_EQ(table.seats[0].GetEffectText().GetText(), "Không sâm");
    test_support::RunFrames(10);
    EXPECT_EQ(Sent(PLAYER_KHONG_SAM), declined + 1);
    EXPECT_EQ(Sent(PLAYER_BAO_SAM), 0u);
}

TEST_F(SamFlowTest, TheTableMarksTheRuleCoresSuggestionAsItIs) {
    // Four threes in ten cards against a pair of twos: the rule core suggests the four though the play
    // check wants two of them; the table marks them so the player sees what the hand holds.
    SitAndDeal(15, {9, 10, 11, 12, 13, 17, 21, 25, 33, 41});
    StartPlaying(4);
    Push(PLAYER_DANH_BAI, Play(4, {57, 58}, 1));
    ASSERT_TRUE(Until([this] { return manager().GetCurrentSeatNumber() == 1; }));
    for (int code : {9, 10, 11, 12}) {
        EXPECT_TRUE(Card(code).selected) << code;
    }
    EXPECT_FALSE(Card(13).selected);
    EXPECT_TRUE(table.btnBoChon.GetVisible());
}

}  // namespace
