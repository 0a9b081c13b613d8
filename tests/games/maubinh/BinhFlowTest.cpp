// A Mau Binh hand against the scripted server: the snapshot, the deal, the arranging by drags and
// buttons, the confirmation, the comparison row by row with whole hands revealed, the result; a leave
// registered during the hand, lost and resumed connections, and the seats found by user name.

#include "games/maubinh/BinhFlowTest.h"

#include <gtest/gtest.h>

#include <cmath>

#include "net/CGameUserData.h"
#include "screens/CGui.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

using Codes = std::vector<std::int32_t>;

TEST_F(BinhFlowTest, AWholeHandFromTheDealToTheResult) {
    SitReady();
    EXPECT_EQ(table.textTitle.GetText(), "Mậu Binh - B5 - CƯỢC 1000000");
    EXPECT_EQ(table.seats[1].GetDisplayName(), "An");
    EXPECT_EQ(table.seats[3]._GetUserName(), "chi");

    // The deal: the hand as dealt, its rows named, the buttons and the countdown; opponents' backs.
    Deal(30);
    EXPECT_EQ(Hand(), std::vector<long>(kDeal.begin(), kDeal.end()));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Chi 1: Đôi", "Chi 2: Thú", "Chi 3: Sám cô", ""}));
    EXPECT_EQ(manager().GetSuggestedHand().size(), 13u);
    EXPECT_NE(manager().GetSuggestedHand(), Hand()) << "the suggestion is not applied by the deal";
    EXPECT_TRUE(table.btnXepBai.GetVisible() && table.btnDoiChi.GetVisible() && table.btnSoBai.GetVisible());
    EXPECT_FALSE(table.btnXepLai.GetVisible() || table.btnReady.GetVisible());
    EXPECT_GT(manager().GetTimeRemaining(), 29.0f);
    EXPECT_EQ(table.textTimer.GetText(), std::to_string(std::lround(manager().GetTimeRemaining())));
    EXPECT_EQ(LastSound(), "sound/chia_bai.ogg");
    for (int seat = 1; seat < 4; ++seat) {
        EXPECT_TRUE(table.seats[seat].GetCardBadge().GetVisible()) << seat;
    }
    for (long code : Hand()) {
        EXPECT_TRUE(Card(code).GetVisible() && Card(code).IsFaceUp() && Card(code).draggable) << code;
    }

    // A drag of the 3 of Chi 1 onto the jack of Chi 3 exchanges the two.
    DragTo(Card(9), Card(41).GetX(), Card(41).GetY());
    LetAnimationsEnd();
    EXPECT_EQ(Hand(), (std::vector<long>{41, 10, 33, 13, 14, 17, 18, 49, 25, 26, 27, 5, 9}));
    EXPECT_EQ(RowNames()[0], "Chi 1: Mậu thầu");
    // A drop on the edge the 4s of Chi 2 share, inside the margin of both: three codes in a cycle.
    CButton::BOUNDARY = 6;
    DragTo(Card(9), (Card(13).GetX() + Card(14).GetX()) / 2, Card(13).GetY());
    CButton::BOUNDARY = 0;
    LetAnimationsEnd();
    EXPECT_EQ(Hand(), (std::vector<long>{41, 10, 33, 9, 13, 17, 18, 49, 25, 26, 27, 5, 14}));
    // A tap without a drag changes nothing; a drop on empty table sends the card home.
    TapOn(Card(10));
    DragTo(Card(10), 40, 300);
    LetAnimationsEnd();
    EXPECT_EQ(Hand(), (std::vector<long>{41, 10, 33, 9, 13, 17, 18, 49, 25, 26, 27, 5, 14}));
    EXPECT_EQ(Card(10).GetY(), Card(41).GetY());

    // "Xếp Bài" applies the suggestion; "Đổi Chi" turns it into "Binh lủng" and back.
    TapOn(table.btnXepBai);
    EXPECT_EQ(Hand(), manager().GetSuggestedHand());
    const std::vector<std::string> arranged = RowNames();
    EXPECT_EQ(arranged[3], "");
    EXPECT_EQ(arranged[2], "Chi 3: Cù lũ");
    TapOn(table.btnDoiChi);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"", "", "", "Binh lủng"}));
    TapOn(table.btnDoiChi);
    EXPECT_EQ(RowNames(), arranged);

    // Opponents confirm and one takes it back: thirteen face-down cards replace the card back.
    Push(PLAYER_CONFIRM, Named("an"));
    Push(PLAYER_CONFIRM, Named("binh"));
    Push(PLAYER_UNCONFIRM, Named("binh"));
    Push(PLAYER_CONFIRM, Named("nobody"));
    Push(PLAYER_CONFIRM, Named("chi"));
    ASSERT_TRUE(Until([this] { return table.seats[3].GetConfirm(); }));
    EXPECT_TRUE(BacksShown(1) && BacksShown(3));
    EXPECT_FALSE(table.seats[1].GetCardBadge().GetVisible());
    EXPECT_FALSE(AnyBackShown(2));
    EXPECT_TRUE(table.seats[2].GetCardBadge().GetVisible() && !table.seats[2].GetConfirm());

    // "So Bài": the rows in comparison order, the cards held still, the hand sent 0.3 s later.
    const size_t confirms = Sent(PLAYER_CONFIRM);
    TapOn(table.btnSoBai);
    EXPECT_EQ(Sent(PLAYER_CONFIRM), confirms);
    EXPECT_TRUE(table.btnSoBai.GetVisible()) << "the buttons go when the hand is sent";
    for (long code : Hand()) {
        EXPECT_FALSE(Card(code).draggable) << code;
    }
    ASSERT_TRUE(WaitSent(PLAYER_CONFIRM, confirms));
    const auto sent = LastSent(PLAYER_CONFIRM)->GetIntArray(Params::CARD_IN_HAND);
    ASSERT_TRUE(sent);
    EXPECT_EQ(std::vector<long>(sent->begin(), sent->end()), Hand());
    EXPECT_FALSE(table.btnSoBai.GetVisible() || table.btnXepBai.GetVisible() || table.btnDoiChi.GetVisible());
    ASSERT_TRUE(Until([this] { return table.seats[0].GetConfirm(); }));
    EXPECT_TRUE(table.btnXepLai.GetVisible());
    EXPECT_TRUE(BacksShown(1)) << "an's hand stays face down";

    // "Xếp Lại" and the server's answer: the cards move again.
    const size_t unconfirms = Sent(PLAYER_UNCONFIRM);
    TapOn(table.btnXepLai);
    EXPECT_FALSE(table.btnXepLai.GetVisible());
    ASSERT_TRUE(WaitSent(PLAYER_UNCONFIRM, unconfirms));
    ASSERT_TRUE(Until([this] { return !table.seats[0].GetConfirm(); }));
    EXPECT_TRUE(table.btnXepBai.GetVisible() && table.btnSoBai.GetVisible() && !table.btnXepLai.GetVisible());
    for (long code : Hand()) {
        EXPECT_TRUE(Card(code).draggable) << code;
    }

    // The countdown runs out: the timer empties and nothing is sent; the server ends the phase.
    const size_t requests = server.Requests().size();
    test_support::RunFrames(1, 40.0f);
    EXPECT_FALSE(manager().IsCountdownRunning());
    EXPECT_EQ(table.textTimer.GetText(), "");
    test_support::RunFrames(5);
    EXPECT_EQ(server.Requests().size(), requests);

    // The comparison: the own cards go, the confirmed opponents' face-down hands stay.
    const std::vector<long> hand = Hand();
    StartComparing();
    for (long code : hand) {
        EXPECT_FALSE(Card(code).GetVisible()) << code;
    }
    EXPECT_FALSE(table.btnXepBai.GetVisible() || table.btnSoBai.GetVisible() || table.btnDoiChi.GetVisible());
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_TRUE(BacksShown(1) && BacksShown(3));
    EXPECT_FALSE(table.seats[2].GetCardBadge().GetVisible());

    // One row of every player, with its name and amount.
    const Codes chi1(hand.begin(), hand.begin() + 3);
    Push(PLAYER_COMPARE, Compare({{kMe, chi1, "Đôi", 2000},
                                  {"an", {6, 7, 8}, "Binh lủng", -1000},
                                  {"binh", {}, "", 1},
                                  {"chi", {50, 51, 99}, "Mậu thầu", 0}}));
    ASSERT_TRUE(Until([this] { return manager().GetCompareLabelCount() == 3; }));
    EXPECT_EQ(LastSound(), "sound/ha_bai.ogg");
    const auto& labels = manager().GetCompareLabels();
    EXPECT_EQ(labels[0].name->GetText(), "Đôi");
    EXPECT_EQ(labels[0].amount->GetText(), "+" + e::GetFrendlyNumber(2000));
    EXPECT_EQ(labels[1].name->GetText(), "");
    EXPECT_EQ(labels[1].lung->GetText(), "Binh lủng");
    EXPECT_EQ(labels[1].amount->GetText(), e::GetFrendlyNumber(-1000));
    EXPECT_EQ(labels[2].amount->GetText(), "");
    for (int code : chi1) {
        EXPECT_TRUE(Card(code).GetVisible() && Card(code).IsFaceUp()) << code;
        EXPECT_EQ(Card(code).GetY(), static_cast<int>(CGlobal::GameStageBinh.GetHeight() - 280 * c::GUI_SCALE));
    }
    EXPECT_TRUE(Card(50).GetVisible() && Card(51).GetVisible());
    EXPECT_FALSE(AnyBackShown(1) || AnyBackShown(3)) << "a revealed row ends the face-down hand";
    test_support::RunFor(5.1f);
    EXPECT_FALSE(Card(chi1[0]).GetVisible() || Card(6).GetVisible()) << "the row shows for 5 s";
    EXPECT_FALSE(labels[0].name->GetVisible() || labels[1].lung->GetVisible() || labels[0].amount->GetVisible());

    // A "Binh lủng" hand and a special hand in the same comparison; codes that are no card are left out.
    Push(PLAYER_BINH_LUNG, WholeHand("an", {6, 7, 8, 11, 12, 15, 16, 19, 20, 21, 22, 23, 24}));
    Push(PLAYER_MAU_BINH, WholeHand("chi", {28, 29, 30, 31, 32, 0, 34, 35, 36, 37, 38, 39, 40, 42, 28}, "Sảnh rồng"));
    ASSERT_TRUE(Until([this] { return manager().GetSpecialReveals().size() == 1; }));
    ASSERT_EQ(manager().GetLungReveals().size(), 1u);
    EXPECT_EQ(manager().GetLungReveals()[0].label->GetText(), "Binh lủng");
    EXPECT_EQ(manager().GetSpecialReveals()[0].label->GetText(), "Sảnh rồng");
    EXPECT_EQ(manager().GetSpecialReveals()[0].cards,
              (std::vector<long>{28, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 42}));
    EXPECT_TRUE(Card(6).GetVisible() && Card(42).GetVisible());
    EXPECT_GT(Card(42).GetY(), Card(28).GetY()) << "Chi 3 below Chi 1";

    // The result: money, sounds, the result window for 5 s; both whole hands go at the next frame.
    auto affects = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    affects->AddSFSObject(Affect(kMe, 15000, 5000, "Thắng"));
    affects->AddSFSObject(Affect("an", 7000, -3000, "Binh lủng"));
    affects->AddSFSObject(Affect("binh", 10000, 0, ""));
    affects->AddSFSObject(Affect("chi", 8000, -2000, ""));
    ObjectPtr finish = Params();
    finish->PutSFSArray(Params::USER_AFFECT, affects);
    const int games = CGlobal::GameUserData.GetInt(ZONE_MAU_BINH);
    Push(GAME_FINISH, finish);
    ASSERT_TRUE(Until([this] { return manager().GetState() == CGameMannagerBinh::STATE_FINISHED; }));
    EXPECT_EQ(CGlobal::GameUserData.GetInt(ZONE_MAU_BINH), games + 1);
    EXPECT_EQ(LastSound(), "sound/winer.ogg");
    EXPECT_DOUBLE_EQ(table.seats[0].GetUserCash(), 15000);
    EXPECT_DOUBLE_EQ(table.seats[1].GetUserCash(), 7000);
    EXPECT_EQ(table.seats[0].GetCashEffectText().GetText(), "+" + e::GetFrendlyNumber(5000));
    CWindowGameResult& result = CGlobal::Gui.windowGameResult;
    ASSERT_TRUE(result.GetVisible());
    ASSERT_EQ(result.GetRowCount(), 4);
    EXPECT_EQ(result.GetRow(0).name.GetText(), "Toi");
    EXPECT_EQ(result.GetRow(1).name.GetText(), "An");
    EXPECT_EQ(result.GetRow(1).amount.GetText(), e::GetFrendlyNumber(-3000));
    EXPECT_EQ(result.GetRow(1).note.GetText(), "Binh lủng");
    test_support::RunFrames(2);
    EXPECT_TRUE(manager().GetLungReveals().empty() && manager().GetSpecialReveals().empty());
    EXPECT_FALSE(Card(6).GetVisible() || Card(42).GetVisible());
    test_support::RunFor(4.0f);
    EXPECT_TRUE(result.GetVisible());
    test_support::RunFor(1.2f);
    EXPECT_FALSE(result.GetVisible());
}

TEST_F(BinhFlowTest, ALeaveRegisteredInTheHandAndLostConnectionsWhileArrangingAndComparing) {
    constexpr std::int16_t kLeaveRoomAction = 14;
    SitReady();
    Deal();
    // The back button in the hand asks; the answer registers the leave, and nothing is sent yet.
    const size_t leaves = RequestCount(kLeaveRoomAction);
    TapOn(table.btnBack);
    test_support::RunFrames(2);
    ASSERT_TRUE(CGlobal::Gui.windowConfirm.GetVisible());
    EXPECT_EQ(CGlobal::Gui.windowConfirm.GetText().GetText(), "Bạn đăng ký rời bàn khi hết ván?");
    CGlobal::Gui.windowConfirm.OnClickButton(&CGlobal::Gui.windowConfirm.GetOkButton());
    ASSERT_TRUE(manager().IsLeaveRegistered());
    EXPECT_EQ(table.textNotice.GetText(), "Đăng ký rời bàn thành công");

    // A drop while arranging, "So Bài" pressed just before it: the resumed connection restores the
    // hand and the buttons from the server, without row names, and the old confirmation never goes.
    server.OnExtension(GAME_STATE, [](const sfstest::ExtensionCall& call) {
        ObjectPtr snapshot = Snapshot(2, true);
        snapshot->GetSFSArray(Params::PLAYER_IN_GAME)->GetSFSObject(1)->PutBool(Params::IS_CONFIRM, true);
        snapshot->PutIntArray(Params::CARD_IN_HAND, kDeal);
        snapshot->PutFloat(Params::TIME_REMAIN, 20);
        call.Reply(snapshot);
    });
    const size_t confirms = Sent(PLAYER_CONFIRM);
    TapOn(table.btnSoBai);
    const size_t asked = Sent(GAME_STATE);
    server.DropConnection(myId);
    ASSERT_TRUE(WaitSent(GAME_STATE, asked)) << "the resumed connection asks for the hand";
    ASSERT_TRUE(Until([this] { return Hand().size() == 13 && !CGlobal::Gui.IsLoading(); }));
    test_support::RunFor(0.5f);
    EXPECT_EQ(Sent(PLAYER_CONFIRM), confirms);
    EXPECT_EQ(CGlobal::Client.GetStage(), StageType::MauBinh);
    EXPECT_EQ(Hand(), std::vector<long>(kDeal.begin(), kDeal.end()));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_TRUE(table.btnXepBai.GetVisible() && table.btnSoBai.GetVisible() && !table.btnXepLai.GetVisible());
    EXPECT_TRUE(Card(kDeal[0]).draggable);
    EXPECT_TRUE(BacksShown(1)) << "a confirmed opponent's hand face down";
    EXPECT_TRUE(table.seats[2].GetCardBadge().GetVisible());
    EXPECT_TRUE(manager().IsCountdownRunning());
    EXPECT_TRUE(manager().IsLeaveRegistered()) << "the registration outlives the drop";

    // A drop while comparing: the whole hands come back with the snapshot, without a sound.
    StartComparing();
    server.OnExtension(GAME_STATE, [](const sfstest::ExtensionCall& call) {
        ObjectPtr snapshot = Snapshot(3, true);
        auto players = snapshot->GetSFSArray(Params::PLAYER_IN_GAME);
        players->GetSFSObject(1)->PutIntArray(Params::CARD_IN_HAND, {6, 7, 8, 11, 12, 15, 16, 19, 20, 21, 22, 23, 24});
        players->GetSFSObject(3)->PutIntArray(Params::CARD_IN_HAND,
                                              {28, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 42});
        players->GetSFSObject(3)->PutUtfString(Params::TEN_MAU_BINH, "Lục phé bôn");
        call.Reply(snapshot);
    });
    CGlobal::Function.ClearSoundLog();
    const size_t askedAgain = Sent(GAME_STATE);
    server.DropConnection(myId);
    ASSERT_TRUE(WaitSent(GAME_STATE, askedAgain));
    ASSERT_TRUE(Until([this] { return manager().GetSpecialReveals().size() == 1 && !CGlobal::Gui.IsLoading(); }));
    EXPECT_EQ(manager().GetLungReveals().size(), 1u);
    EXPECT_EQ(manager().GetSpecialReveals()[0].label->GetText(), "Lục phé bôn");
    EXPECT_TRUE(CGlobal::Function.GetSoundLog().empty());
    for (long code : kDeal) {
        EXPECT_FALSE(Card(code).GetVisible()) << code;
    }

    // The end of the hand with nothing won or lost plays no sound; the next ready phase carries out the
    // registered leave, and nothing of the hand stays on the stage.
    auto affects = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    affects->AddSFSObject(Affect(kMe, 10000, 0, ""));
    ObjectPtr finish = Params();
    finish->PutSFSArray(Params::USER_AFFECT, affects);
    Push(GAME_FINISH, finish);
    ASSERT_TRUE(Until([this] { return manager().GetState() == CGameMannagerBinh::STATE_FINISHED; }));
    EXPECT_TRUE(CGlobal::Function.GetSoundLog().empty());
    EXPECT_EQ(RequestCount(kLeaveRoomAction), leaves);
    Push(GAME_WAITING, Params());
    ASSERT_TRUE(Until([] { return CGlobal::Client.GetStage() == StageType::Lobby; }));
    EXPECT_TRUE(WaitForMore(kLeaveRoomAction, leaves));
    for (const CCardBinh& card : table.cards) {
        EXPECT_FALSE(card.GetVisible()) << card.GetCardNumber();
    }
    for (const CImage& back : table.backs) {
        EXPECT_FALSE(back.GetVisible());
    }
    for (const CPlayerBinh& seat : table.seats) {
        EXPECT_FALSE(seat.IsActive());
    }
    EXPECT_TRUE(manager().GetLungReveals().empty() && manager().GetSpecialReveals().empty());
    EXPECT_EQ(manager().GetCompareLabelCount(), 0u);
}

TEST_F(BinhFlowTest, SeatsFollowTheUserNames) {
    SitReady();
    // Where a name would sit: its own seat from 1, else the first free seat from 1, else where it is.
    struct Case {
        const char* name;
        int seat;
    };
    for (const Case& c : {Case{"an", 1}, Case{"chi", 3}, Case{kMe, 0}, Case{"dung", -1}, Case{"", -1}}) {
        EXPECT_EQ(manager().SetPlayerIndex(c.name), c.seat) << "all seats taken: " << c.name;
    }
    // In the ready phase a leaver's seat empties at once and a newcomer takes it.
    server.UserExit(kRoom, 202);
    ASSERT_TRUE(Until([this] { return !table.seats[2].IsActive(); }));
    for (const Case& c : {Case{"binh", 2}, Case{"dung", 2}, Case{"an", 1}}) {
        EXPECT_EQ(manager().SetPlayerIndex(c.name), c.seat) << "seat 2 free: " << c.name;
    }
    server.UserEnter(kRoom, sfstest::UserSpec(204, "dung"));
    ASSERT_TRUE(Until([this] { return table.seats[2]._GetUserName() == "dung"; }));
    // A fifth player finds no seat.
    server.UserEnter(kRoom, sfstest::UserSpec(205, "em"));
    ASSERT_TRUE(PumpUntil([] { return CGlobal::Network.LastJoinedRoom()->GetUserByName("em") != nullptr; }));
    test_support::RunFrames(3);
    EXPECT_EQ(manager().GetPlayerIndex("em"), -1);

    // During the hand a ready player who leaves keeps the seat with the leave mark; coming back clears it.
    Deal();
    EXPECT_FALSE(table.seats[2].GetCardBadge().GetVisible()) << "dung came after the ready phase";
    EXPECT_TRUE(table.seats[1].GetCardBadge().GetVisible());
    server.UserExit(kRoom, 203);
    server.UserExit(kRoom, 201);
    ASSERT_TRUE(Until([this] { return table.seats[1].GetLeaveMark(); }));
    EXPECT_TRUE(table.seats[3].GetLeaveMark() && table.seats[3].IsActive());
    server.UserEnter(kRoom, sfstest::UserSpec(203, "chi"));
    ASSERT_TRUE(Until([this] { return !table.seats[3].GetLeaveMark(); }));
    EXPECT_EQ(manager().GetPlayerIndex("chi"), 3) << "the returning player keeps the seat";
    // A player who was not in the hand leaves at once.
    server.UserExit(kRoom, 204);
    ASSERT_TRUE(Until([this] { return !table.seats[2].IsActive(); }));

    // The next ready phase empties the marked seat and clears the others' game marks.
    Push(GAME_WAITING, Params());
    ASSERT_TRUE(Until([this] { return manager().GetState() == CGameMannagerBinh::STATE_READY_PHASE; }));
    EXPECT_FALSE(table.seats[1].IsActive());
    EXPECT_TRUE(table.seats[3].IsActive() && !table.seats[3].IsReady());
    EXPECT_TRUE(table.btnReady.GetVisible());
    EXPECT_EQ(table.btnReady.GetText(), "SẴN SÀNG");
}

TEST_F(BinhFlowTest, TheReadyButtonsCaptionsAndABadDeal) {
    // A snapshot of the ready phase for a player who is ready offers to cancel it.
    server.OnExtension(PLAYER_ENTER_ROOM, [](const sfstest::ExtensionCall& call) {
        call.Reply(GAME_STATE, Snapshot(1, true));
    });
    CGlobal::Client.SetStage(StageType::MauBinh);
    ASSERT_TRUE(Until([this] { return manager().IsGateOpen(); }));
    EXPECT_TRUE(table.btnReady.GetVisible());
    EXPECT_EQ(table.btnReady.GetText(), "HỦY SẴN SÀNG");
    // A deal that is not 13 distinct cards is neither laid out nor arranged; the rest of it runs.
    ObjectPtr start = Params();
    start->PutIntArray(Params::CARD_IN_HAND, {5, 5, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 99});
    start->PutFloat(Params::TIME_REMAIN, 20);
    Push(GAME_START, start);
    ASSERT_TRUE(Until([this] { return manager().GetState() == CGameMannagerBinh::STATE_ARRANGING; }));
    EXPECT_TRUE(Hand().empty());
    EXPECT_TRUE(manager().GetSuggestedHand().empty());
    EXPECT_FALSE(Card(5).GetVisible() || Card(9).GetVisible());
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_TRUE(manager().IsCountdownRunning());
    TapOn(table.btnXepBai);
    TapOn(table.btnDoiChi);
    const size_t confirms = Sent(PLAYER_CONFIRM);
    TapOn(table.btnSoBai);
    test_support::RunFor(0.5f);
    EXPECT_EQ(Sent(PLAYER_CONFIRM), confirms) << "no hand, nothing to send";

    // After a finished hand the first own ready answer clears the table and hides the button; a
    // further one leaves it shown.
    ObjectPtr finish = Params();
    finish->PutSFSArray(Params::USER_AFFECT, boost::make_shared<Sfs2X::Entities::Data::SFSArray>());
    Push(GAME_FINISH, finish);
    Push(GAME_WAITING, Params());
    ASSERT_TRUE(Until([this] { return manager().GetState() == CGameMannagerBinh::STATE_READY_PHASE; }));
    ASSERT_TRUE(CGlobal::Gui.windowGameResult.GetVisible()) << "an empty result still shows";
    EXPECT_EQ(CGlobal::Gui.windowGameResult.GetRowCount(), 0);
    EXPECT_FALSE(manager().IsBoardCleared());
    ObjectPtr ready = Named(kMe);
    ready->PutBool(Params::IS_READY, true);
    Push(PLAYER_READY, ready);
    ASSERT_TRUE(Until([this] { return manager().IsBoardCleared(); }));
    EXPECT_FALSE(table.btnReady.GetVisible());
    ObjectPtr unready = Named(kMe);
    unready->PutBool(Params::IS_READY, false);
    Push(PLAYER_READY, unready);
    ASSERT_TRUE(Until([this] { return !table.seats[0].IsReady(); }));
    EXPECT_TRUE(table.btnReady.GetVisible());
    EXPECT_EQ(table.btnReady.GetText(), "SẴN SÀNG");
    test_support::RunFor(5.1f);
    EXPECT_FALSE(CGlobal::Gui.windowGameResult.GetVisible());
}

TEST_F(BinhFlowTest, ALostConnectionMidHandLeavesNothingOfTheHandBehind) {
    SitReady();
    Deal();
    StartComparing();
    Push(PLAYER_COMPARE, Compare({{"an", {6, 7, 8}, "Đôi", 1000}}));
    Push(PLAYER_MAU_BINH, WholeHand("chi", {28, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 42}, "Sảnh rồng"));
    ASSERT_TRUE(Until([this] { return manager().GetSpecialReveals().size() == 1; }));
    ASSERT_TRUE(manager().HasTimers()) << "the whole hands' clean-up waits for the end of the comparison";

    // Without a reconnection the drop is a lost connection: the login stage, and an empty table.
    server.SetAcceptReconnection(false);
    server.DropConnection(myId);
    ASSERT_TRUE(Until([] { return CGlobal::Client.GetStage() == StageType::Login; }));
    EXPECT_FALSE(manager().HasTimers());
    EXPECT_EQ(manager().GetCompareLabelCount(), 0u);
    EXPECT_TRUE(manager().GetSpecialReveals().empty());
    for (const CCardBinh& card : table.cards) {
        EXPECT_FALSE(card.GetVisible()) << card.GetCardNumber();
    }
    for (const CImage& back : table.backs) {
        EXPECT_FALSE(back.GetVisible());
    }
}

TEST_F(BinhFlowTest, TheResultWindowStaysFiveSecondsFromItsLatestShowing) {
    CWindowGameResult& window = CGlobal::Gui.windowGameResult;
    auto rows = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    rows->AddSFSObject(Named("an"));  // no amount and no note: "0" and an empty note
    window.ShowResult(rows);
    ASSERT_TRUE(window.GetVisible());
    ASSERT_EQ(window.GetRowCount(), 1);
    EXPECT_EQ(window.GetRow(0).amount.GetText(), e::GetFrendlyNumber(0));
    EXPECT_EQ(window.GetRow(0).note.GetText(), "");
    test_support::RunFor(3.0f);
    rows->AddSFSObject(Affect("binh", 100, -50, "Thua"));
    window.ShowResult(rows);
    EXPECT_EQ(window.GetRowCount(), 2) << "the rows are built again at once";
    test_support::RunFor(3.0f);
    EXPECT_TRUE(window.GetVisible()) << "the earlier showing's time does not close the later one";
    test_support::RunFor(2.2f);
    EXPECT_FALSE(window.GetVisible());
}

}  // namespace
