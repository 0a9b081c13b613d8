// A Tien Len hand from the table snapshot to the result, against the scripted server.

#include <gtest/gtest.h>

#include <algorithm>

#include "games/shedding/CGameStageTLMN.h"
#include "games/shedding/CardLayout.h"
#include "games/shedding/ShedFlowTest.h"
#include "net/CGameUserData.h"
#include "screens/CGui.h"
#include "util/Helpers.h"

namespace {

using shedding::CardList;
using Codes = std::vector<std::int32_t>;

// The local player's thirteen cards, as the server deals them (unsorted).
const Codes kDeal = {58, 11, 54, 14, 50, 18, 46, 22, 42, 26, 38, 30, 34};

class TienLenFlowTest : public ShedFlowTest {
protected:
    CGameStageTLMN& table = CGlobal::GameStageTLMN;
    CGameManagerTLMN& manager() { return table.manager; }
    CCardTLMN& Card(int code) { return table.cards[code - 9]; }

    void SetUp() override {
        // A dropped connection may come back within 3 s.
        server.SetReconnectionSeconds(3);
        ShedFlowTest::SetUp();
        AnswerEntryWithReadyPhase(20, 500, false);
        // The server broadcasts what the player sends.
        server.OnExtension(PLAYER_DANH_BAI, [](const sfstest::ExtensionCall& call) {
            const auto cards = call.params->GetIntArray(Params::CARD_THROW);
            call.Reply(Play(1, cards ? *cards : Codes(), 2));
        });
        server.OnExtension(PLAYER_BO_LUOT,
                           [](const sfstest::ExtensionCall& call) { call.Reply(Pass(1, 2)); });
        AnswerReady();
    }

    // The table shown, its snapshot applied, the player ready and the hand dealt with "an" to play.
    void SitAndDeal() {
        CGlobal::Client.SetStage(StageType::TLMN);
        ASSERT_TRUE(Until([this] { return manager().IsGateOpen(); }));
        ASSERT_TRUE(table.btnReady.GetVisible());
        const size_t readies = Sent(PLAYER_READY);
        TapOn(table.btnReady);
        ASSERT_TRUE(WaitSent(PLAYER_READY, readies));
        EXPECT_TRUE(e::GetValueOfSmartPointer(LastSent(PLAYER_READY)->GetBool(Params::IS_READY)));
        ASSERT_TRUE(Until([this] { return table.seats[0].IsReady(); }));
        EXPECT_EQ(table.btnReady.GetText(), "HỦY SẴN SÀNG");

        ObjectPtr start = Turn(Params(), 2);
        start->PutInt(Params::NO_PLAYER, 1);
        start->PutInt(Params::TOTAL_PLAYER, 4);
        start->PutSFSArray(Params::NO_PLAYER_LIST, Table(true));
        start->PutIntArray(Params::CARD_IN_HAND, kDeal);
        Push(GAME_START, start);
        ASSERT_TRUE(Until([this] { return manager().GetState() == CGameManagerTLMN::STATE_PLAYING; }));
        LetAnimationsEnd();
    }
    // Pushes a command and waits until the table has run it (the current seat moves on).
    void PushAndRun(const std::string& command, const ObjectPtr& params) {
        const int next = e::GetValueOfSmartPointer(params->GetInt(Params::CURRENT_NO_PLAYER));
        const size_t trick = manager().GetTrickPlays().size();
        const int passes = manager().GetPassCount();
        Push(command, params);
        ASSERT_TRUE(Until([&] {
            return manager().GetCurrentSeatNumber() == next &&
                   (manager().GetTrickPlays().size() != trick || manager().GetPassCount() != passes);
        })) << command;
    }
    const CardList& Hand() { return manager().Hand(); }
};

TEST_F(TienLenFlowTest, AWholeHandFromTheDealToTheResult) {
    SitAndDeal();
    // The deal: the hand sorted, laid out as a fan along the bottom, the others' card backs shown.
    CardList sorted(kDeal.begin(), kDeal.end());
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(Hand(), sorted);
    for (size_t i = 1; i < sorted.size(); ++i) {
        EXPECT_LT(Card(static_cast<int>(sorted[i - 1])).GetX(), Card(static_cast<int>(sorted[i])).GetX());
    }
    EXPECT_TRUE(Card(11).IsFaceUp() && Card(11).GetVisible());
    for (int seat = 1; seat < 4; ++seat) {
        EXPECT_TRUE(table.seats[seat].GetCardBadge().GetVisible()) << seat;
    }
    EXPECT_FALSE(table.seats[0].GetCardBadge().GetVisible());
    EXPECT_FALSE(table.btnDanhBai.GetVisible()) << "not the player's turn";
    EXPECT_FALSE(table.btnReady.GetVisible());

    // Plays and passes of the other seats, then the player's turn.
    PushAndRun(PLAYER_DANH_BAI, Play(2, {13}, 3));
    EXPECT_TRUE(Card(13).GetVisible());
    PushAndRun(PLAYER_BO_LUOT, Pass(3, 4));
    EXPECT_TRUE(table.seats[2].GetPassLabel().GetVisible()) << "binh passed";
    PushAndRun(PLAYER_DANH_BAI, Play(4, {16}, 1));
    EXPECT_TRUE(table.btnDanhBai.GetVisible());
    EXPECT_TRUE(table.btnBoLuot.GetVisible());
    EXPECT_TRUE(manager().Board().Selection().empty()) << "nothing is suggested against a single";
    LetAnimationsEnd();

    // A tap raises a card; a play the rules refuse sends nothing and says why.
    const int lowered = Card(11).GetY();
    TapOn(Card(11));
    LetAnimationsEnd();
    EXPECT_TRUE(Card(11).selected);
    EXPECT_EQ(lowered - Card(11).GetY(),
              static_cast<int>(50 * c::GUI_SCALE) - static_cast<int>(20 * c::GUI_SCALE));
    EXPECT_TRUE(table.btnBoChon.GetVisible());
    const size_t plays = Sent(PLAYER_DANH_BAI);
    TapOn(table.btnDanhBai);
    EXPECT_EQ(CGlobal::Gui.GetLastMessage(), "Lá bài bạn chọn không hợp lí");
    CGlobal::Gui.HideAllPopup();
    // The deselect button lowers it again and hides itself.
    TapOn(table.btnBoChon);
    LetAnimationsEnd();
    EXPECT_FALSE(Card(11).selected);
    EXPECT_EQ(Card(11).GetY(), lowered);
    EXPECT_FALSE(table.btnBoChon.GetVisible());

    // Dragging the first card onto the third moves it there.
    DragTo(Card(11), Card(18).GetX(), Card(18).GetY());
    LetAnimationsEnd();
    EXPECT_EQ(Hand()[0], 14);
    EXPECT_EQ(Hand()[1], 18);
    EXPECT_EQ(Hand()[2], 11);
    EXPECT_LT(Card(18).GetX(), Card(11).GetX());
    EXPECT_FALSE(Card(11).selected) << "a drop selects nothing";

    // The player's own play: sent, and the cards leave the hand on the server's broadcast.
    TapOn(Card(30));
    LetAnimationsEnd();
    TapOn(table.btnDanhBai);
    ASSERT_TRUE(WaitSent(PLAYER_DANH_BAI, plays));
    EXPECT_EQ(*LastSent(PLAYER_DANH_BAI)->GetIntArray(Params::CARD_THROW), Codes{30});
    EXPECT_EQ(Sent(PLAYER_DANH_BAI), plays + 1) << "the refused play was never sent";
    ASSERT_TRUE(Until([this] { return Hand().size() == 12; }));
    EXPECT_FALSE(table.btnDanhBai.GetVisible());
    const CardList left = Hand();
    EXPECT_EQ(std::count(left.begin(), left.end(), 30), 0);
    EXPECT_EQ(Card(30).played, 1);

    // A player who passed is out of the trick: with binh's pass the passes of an and chi end it. Its
    // cards go, every pass mark is cleared and the player leads.
    PushAndRun(PLAYER_BO_LUOT, Pass(2, 4));
    EXPECT_FALSE(manager().GetTrickPlays().empty());
    Push(PLAYER_BO_LUOT, Pass(4, 1));
    ASSERT_TRUE(Until([this] { return manager().GetTrickPlays().empty(); }));
    for (int code : {13, 16, 30}) {
        EXPECT_FALSE(Card(code).GetVisible()) << code;
    }
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(table.seats[seat].GetPassLabel().GetVisible()) << seat;
    }
    EXPECT_TRUE(table.btnDanhBai.GetVisible());
    EXPECT_FALSE(table.btnBoLuot.GetVisible()) << "a leader cannot pass";

    // The countdown runs out in one very long frame: the first card of the hand is played, once.
    const size_t beforeAuto = Sent(PLAYER_DANH_BAI);
    test_support::RunFrames(1, 60.0f);
    ASSERT_TRUE(WaitSent(PLAYER_DANH_BAI, beforeAuto));
    EXPECT_EQ(*LastSent(PLAYER_DANH_BAI)->GetIntArray(Params::CARD_THROW), Codes{14});
    ASSERT_TRUE(Until([this] { return Hand().size() == 11; }));
    test_support::RunFrames(10);
    EXPECT_EQ(Sent(PLAYER_DANH_BAI), beforeAuto + 1);

    // With plays on the table the countdown passes for the player.
    PushAndRun(PLAYER_DANH_BAI, Play(2, {27}, 3));
    PushAndRun(PLAYER_DANH_BAI, Play(3, {31}, 4));
    PushAndRun(PLAYER_DANH_BAI, Play(4, {35}, 1, 0.5f));
    const size_t passes = Sent(PLAYER_BO_LUOT);
    test_support::RunFor(0.6f);
    ASSERT_TRUE(WaitSent(PLAYER_BO_LUOT, passes));

    // The end: money effects and result texts, the others' cards face up at their seats.
    const int played = CGlobal::GameUserData.GetInt(ZONE_TLMN);
    ObjectPtr finish = Params();
    auto affects = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    affects->AddSFSObject(Affect(1, 13000, 3000, "Nhất", {}));
    affects->AddSFSObject(Affect(2, 9000, -1000, "Bét", {55, 59, 12}));
    affects->AddSFSObject(Affect(3, 9000, -1000, "", {}));
    affects->AddSFSObject(Affect(4, 9000, -1000, "Ba", {}));
    finish->PutSFSArray(Params::USER_AFFECT, affects);
    Push(GAME_FINISH, finish);
    ASSERT_TRUE(Until([this] { return manager().GetState() == CGameManagerTLMN::STATE_FINISHED; }));
    EXPECT_EQ(CGlobal::GameUserData.GetInt(ZONE_TLMN), played + 1);
    EXPECT_EQ(table.seats[0].GetEffectText().GetText(), "Nhất");
    EXPECT_EQ(table.seats[0].GetCashEffectText().GetText(), "+" + e::GetFrendlyNumber(3000));
    EXPECT_EQ(table.seats[1].GetEffectText().GetText(), "Bét");
    EXPECT_EQ(table.seats[1].GetCashEffectText().GetText(), e::GetFrendlyNumber(-1000));
    EXPECT_DOUBLE_EQ(table.seats[1].GetUserCash(), 9000);
    for (int code : {55, 59, 12}) {
        EXPECT_TRUE(Card(code).GetVisible() && Card(code).IsFaceUp()) << code;
        EXPECT_GT(Card(code).GetX(), table.seats[1].GetX() - 400 * c::GUI_SCALE) << "near the right seat";
    }
    EXPECT_FALSE(table.seats[1].GetCardBadge().GetVisible());
    EXPECT_FALSE(table.btnDanhBai.GetVisible());
    for (long code : Hand()) {
        EXPECT_FALSE(Card(static_cast<int>(code)).selectable) << code;
    }
}

TEST_F(TienLenFlowTest, ALeaveRegisteredInTheHandHappensAtItsEndAndALostConnectionResumesTheHand) {
    SitAndDeal();
    PushAndRun(PLAYER_DANH_BAI, Play(2, {13}, 3));
    PushAndRun(PLAYER_DANH_BAI, Play(3, {17}, 4));

    // The back button in the hand asks; the answer registers the leave, and nothing is sent yet.
    const size_t leaves = RequestCount(kLeaveRoomAction);
    RegisterLeave(table.btnBack, [this] { return manager().IsLeaveRegistered(); });
    EXPECT_EQ(CGlobal::Client.GetStage(), StageType::TLMN);
    EXPECT_EQ(table.textNotice.GetText(), "Đăng ký rời bàn thành công");

    // The connection drops and comes back: the table asks for the hand again and draws the server's
    // view of it, binh's play that the server no longer holds included.
    server.OnExtension(GAME_STATE, [](const sfstest::ExtensionCall& call) {
        ObjectPtr snapshot = Turn(Params(), 1);
        snapshot->PutInt(Params::GAME_STATE, 3);
        snapshot->PutInt(Params::TIME_WAITING, 20);
        snapshot->PutInt(Params::NO_PLAYER, 1);
        snapshot->PutInt(Params::TOTAL_PLAYER, 4);
        snapshot->PutInt(Params::TOTAL_WAITER, 0);
        auto players = Table(true);
        players->GetSFSObject(2)->PutBool(Params::BO_LUOT, true);
        snapshot->PutSFSArray(Params::PLAYER_IN_GAME, players);
        snapshot->PutIntArray(Params::CARD_IN_HAND, kDeal);
        auto trick = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        trick->AddIntArray({13});
        trick->AddIntArray({16});
        snapshot->PutSFSArray(Params::CARD_THROW_LIST, trick);
        call.Reply(snapshot);
    });
    const size_t asked = Sent(GAME_STATE);
    server.DropConnection(myId);
    ASSERT_TRUE(WaitSent(GAME_STATE, asked)) << "the resumed connection asks for the hand";
    ASSERT_TRUE(Until([this] { return manager().GetTrickPlays().size() == 2 && !CGlobal::Gui.IsLoading(); }));
    EXPECT_EQ(CGlobal::Client.GetStage(), StageType::TLMN);
    EXPECT_EQ(Hand().size(), kDeal.size());
    EXPECT_TRUE(Card(13).GetVisible() && Card(16).GetVisible());
    EXPECT_FALSE(Card(17).GetVisible()) << "a play the server no longer holds is not shown";
    EXPECT_TRUE(table.seats[2].GetPassLabel().GetVisible());
    EXPECT_EQ(manager().GetPassCount(), 1);
    EXPECT_TRUE(table.btnDanhBai.GetVisible() && table.btnBoLuot.GetVisible()) << "the player's turn";
    EXPECT_TRUE(manager().IsLeaveRegistered()) << "the registration outlives the drop";

    // The end of the hand, then the next ready phase: the registered leave is carried out.
    ObjectPtr finish = Params();
    auto affects = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    affects->AddSFSObject(Affect(1, 8000, -2000, "Bét", {}));
    finish->PutSFSArray(Params::USER_AFFECT, affects);
    Push(GAME_FINISH, finish);
    ASSERT_TRUE(Until([this] { return manager().GetState() == CGameManagerTLMN::STATE_FINISHED; }));
    EXPECT_EQ(RequestCount(kLeaveRoomAction), leaves);
    ExpectLeaveAtTheReadyPhase(leaves);
    // Nothing of the hand is left on the stage for the next visit.
    for (const CCardTLMN& card : table.cards) {
        EXPECT_FALSE(card.GetVisible()) << card.GetCardNumber();
    }
    for (const CPlayerTLMN& seat : table.seats) {
        EXPECT_FALSE(seat.IsActive());
        EXPECT_FALSE(const_cast<CPlayerTLMN&>(seat).GetPassLabel().GetVisible());
    }
}

}  // namespace
