// The table pattern on the minimal table against the scripted game server: the gate, failed answers,
// the answers that bypass the queue, the shared tail, start and the snapshot's failures, players
// coming and going, leaving, the connection's drops and public messages.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "net/CGameUserData.h"
#include "net/CGameUserFriend.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "screens/CGui.h"
#include "screens/CWindowConfirm.h"
#include "support/EngineDriver.h"
#include "table/CWindowPlayerInfo.h"
#include "table/GiftInfo.h"
#include "table/TableFlowTest.h"
#include "table/TableValues.h"

namespace {

using Sfs2X::Entities::Data::SFSObject;

constexpr std::int16_t kLeaveRoomAction = 14;

class CTableManagerTest : public TableFlowTest {};

TEST_F(CTableManagerTest, CommandsBeforeTheSnapshotWaitAndThenRunOnePerFrameInOrder) {
    stage.Show();
    ASSERT_TRUE(server.WaitForExtension(PLAYER_ENTER_ROOM)) << "the table asks for its snapshot";
    Push(CGameManagerMini::MOVE, Move(1));
    Push(CGameManagerMini::MOVE, Move(2));
    ASSERT_TRUE(FramesUntil([this] { return stage.manager.GetQueueSize() == 2; }));
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_TRUE(stage.manager.ran.empty()) << "the gate is closed until the snapshot";

    Push(GAME_STATE, Params());
    ASSERT_TRUE(FramesUntil([this] { return stage.manager.IsGateOpen(); }));
    EXPECT_EQ(stage.manager.snapshots, 1);
    EXPECT_TRUE(stage.manager.ran.empty()) << "the snapshot frame runs no queued command";
    Frame();
    EXPECT_EQ(stage.manager.ran, std::vector<int>({1}));
    Frame();
    EXPECT_EQ(stage.manager.ran, std::vector<int>({1, 2}));
    Frame();
    EXPECT_EQ(stage.manager.ran, std::vector<int>({1, 2}));
    EXPECT_EQ(stage.manager.GetQueueSize(), 0u);
}

TEST_F(CTableManagerTest, FailedAnswersAreDroppedAndSomeAnswersBypassTheQueue) {
    stage.Show();
    // Before the snapshot the gate is closed: what bypasses the queue still happens at once.
    auto notice = Params();
    notice->PutUtfString(Params::MESSAGE, "Bảo trì lúc 23h");
    Push(MAVIX_MESSAGE, notice);
    ASSERT_TRUE(FramesUntil([] { return CGlobal::Gui.GetLastMessage() == "Bảo trì lúc 23h"; }));
    auto profile = Params();
    profile->PutUtfString(Params::DISPLAY_NAME, "Bình");
    Push(GET_USER_INFO, profile);
    ASSERT_TRUE(FramesUntil([] { return CGlobal::Gui.windowPlayerInfo.GetVisible(); }));
    Push(GET_INVITE_LIST, Params());
    auto kicked = Params();
    kicked->PutUtfString(Params::MESSAGE, "Đã sút");
    Push(KICK_USER, kicked);
    ASSERT_TRUE(FramesUntil([] { return CGlobal::Gui.GetLastMessage() == "Đã sút"; }));
    EXPECT_EQ(stage.manager.GetQueueSize(), 0u) << "none of these waits for the gate";
    CGlobal::Gui.ShowMessage("Bảo trì lúc 23h");

    Push(GAME_STATE, Params());
    ASSERT_TRUE(FramesUntil([this] { return stage.manager.IsGateOpen(); }));
    struct Case {
        const char* name;
        std::string command;
        ObjectPtr params;
    };
    auto failedNotice = Params(false);
    failedNotice->PutUtfString(Params::MESSAGE, "không hiện");
    const Case dropped[] = {
        {"a failed move", CGameManagerMini::MOVE, Move(7, false)},
        {"a move without status", CGameManagerMini::MOVE, boost::make_shared<SFSObject>()},
        {"a failed notice", MAVIX_MESSAGE, failedNotice},
        {"an unknown command", "NO_SUCH_COMMAND", Params()},
    };
    for (const Case& c : dropped) {
        Push(c.command, c.params);
    }
    ASSERT_TRUE(Settle());
    EXPECT_EQ(stage.manager.ran, std::vector<int>({999}));
    EXPECT_EQ(CGlobal::Gui.GetLastMessage(), "Bảo trì lúc 23h") << "a failed answer shows nothing";
}

TEST_F(CTableManagerTest, TheSharedTailServesTheGiftAndTheFriendPushes) {
    CGlobal::GameUserData.SetAppInReviewStatus(true);
    CGlobal::GameUserData.SetOnlineGiftEnable(true);
    StartWithSnapshot();
    CGameUserFriend& friends = CGlobal::GameUserFriend;

    auto request = Params();
    request->PutUtfString("userId", "501");
    request->PutUtfString("username", "mai");
    request->PutUtfString("displayName", "Mai");
    request->PutFloat("star", 2);
    request->PutUtfString("avatar", "4");
    request->PutInt("state", 1);
    Push(FRIEND_REQUEST_NOTIFY, request);
    ASSERT_TRUE(Settle(1));
    EXPECT_EQ(friends.IsFriend("501"), CGameUserFriend::REQUEST_RECEIVED);

    auto online = Params();
    online->PutUtfString("userId", "501");
    online->PutInt("state", 0);
    Push(PLAYER_CHANGE_STATE, online);
    ASSERT_TRUE(Settle(2));
    EXPECT_EQ(friends.GetFriendsByRelationTypeAndState(CGameUserFriend::REQUEST_RECEIVED, 0).size(), 1u);

    // The relation push changes the relation, not the online state.
    auto accepted = Params();
    accepted->PutUtfString("userId", "501");
    accepted->PutInt("action", 1);
    Push(USER_RELATIONSHIP_UPDATE, accepted);
    ASSERT_TRUE(Settle(3));
    EXPECT_EQ(friends.IsFriend("501"), CGameUserFriend::FRIEND);
    accepted->PutInt("action", -1);
    Push(USER_RELATIONSHIP_UPDATE, accepted);
    ASSERT_TRUE(Settle(4));
    EXPECT_EQ(friends.IsFriend("501"), -1);

    auto gift = Params();
    gift->PutSFSObject(Params::ONLINE_GIFT_INFO, GiftInfo({{60, 300}}, 90, 0));
    Push(ONLINE_GIFT_START, gift);
    ASSERT_TRUE(Settle(5));
    EXPECT_TRUE(stage.gift.GetVisible());
    EXPECT_DOUBLE_EQ(stage.gift.GetTotalCashNotReceive(), 300);

    // The gift's tap claims with one zone request.
    stage.OnClickButton(&stage.gift);
    ASSERT_TRUE(server.WaitForExtension(ONLINE_GIFT_RECEIVE));
    EXPECT_EQ(server.ExtensionRequests(ONLINE_GIFT_RECEIVE).front().RoomId(), -1);
    EXPECT_DOUBLE_EQ(stage.gift.GetTotalCashNotReceive(), 0);
}

TEST_F(CTableManagerTest, StartHandsTheCurrencyToEverySeatAndHidesTheBuyButtonDuringReview) {
    struct Case {
        bool reviewFinished;
        bool buyVisible;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        CGlobal::GameUserData.SetAppInReviewStatus(c.reviewFinished);
        stage.buy.SetVisible(true);
        stage.Show();
        EXPECT_EQ(stage.buy.GetVisible(), c.buyVisible) << c.reviewFinished;
        for (CBasePlayer& seat : stage.seats) {
            EXPECT_EQ(seat.GetCurrencyCode(), CURRENCY_QXV);
        }
        EXPECT_EQ(stage.manager.GetCurrencyCode(), CURRENCY_QXV);
    }
    EXPECT_TRUE(
        server.WaitForRequest([](const sfstest::Request& r) { return r.Command() == PLAYER_ENTER_ROOM; }));
    EXPECT_EQ(server.ExtensionRequests(PLAYER_ENTER_ROOM).front().RoomId(), kRoom);
}

TEST_F(CTableManagerTest, AFailedOrMissingSnapshotReturnsToTheLobby) {
    struct Case {
        const char* name;
        std::string command;  // empty: the server never answers
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"refused snapshot", GAME_STATE, "Bàn đã giải tán", "Bàn đã giải tán"},
        {"refused entry without a reason", PLAYER_ENTER_ROOM, "", CTableCore::TEXT_GAME_ERROR},
        {"no answer", "", "", CTableCore::TEXT_GAME_ERROR},
    };
    size_t leaves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGlobal::Client.SetStage(StageType::TLMN);
        CGlobal::Gui.ShowMessage("");
        ASSERT_TRUE(Rejoin());
        stage.Show();
        if (c.command.empty()) {
            for (int second = 0; second < 9; ++second) {
                Frame(1.0f);
            }
            EXPECT_EQ(CGlobal::Client.GetStage(), StageType::TLMN) << "still waiting after 9 s";
            Frame(1.0f);
        } else {
            auto failed = Params(false);
            failed->PutUtfString(Params::MESSAGE, c.message);
            Push(c.command, failed);
        }
        ASSERT_TRUE(FramesUntil([] { return CGlobal::Client.GetStage() == StageType::Lobby; }));
        EXPECT_EQ(CGlobal::Gui.GetLastMessage(), c.shown);
        EXPECT_TRUE(WaitForMore(kLeaveRoomAction, leaves++)) << "the table leaves the room";
        EXPECT_TRUE(WaitUntilOutOfRoom());
        EXPECT_FALSE(stage.manager.IsWaitingForSnapshot());
    }
}

TEST_F(CTableManagerTest, PlayersComingAndGoingFillAndFreeSeats) {
    StartWithSnapshot(true);
    EXPECT_EQ(stage.seats[0]._GetUserName(), kMe) << "the snapshot seats the local player";
    server.UserEnter(
        kRoom, sfstest::UserSpec(901, "binh", 1, 1, {sfstest::StringVar(Vars::USER_DISPLAY_NAME, "Bình")}));
    server.UserEnter(kRoom,
                     sfstest::UserSpec(902, "chi", 1, 2, {sfstest::StringVar(Vars::USER_AVATAR, "../x")}));
    server.UserEnter(kRoom, sfstest::UserSpec(901, "binh"));
    ASSERT_TRUE(FramesUntil([this] { return stage.seats[2].IsActive(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(stage.seats[1]._GetUserName(), "binh");
    EXPECT_EQ(stage.seats[1].GetDisplayName(), "Bình");
    EXPECT_EQ(stage.seats[2]._GetUserName(), "chi");
    EXPECT_EQ(stage.seats[2].GetAvatarPath(), CFunction::DEFAULT_AVATAR);
    EXPECT_FALSE(stage.seats[3].IsActive()) << "a user already seated is not seated twice";
    // A full table seats nobody more and stays as it is.
    server.UserEnter(kRoom, sfstest::UserSpec(904, "dung"));
    server.UserEnter(kRoom, sfstest::UserSpec(905, "em"));
    ASSERT_TRUE(FramesUntil([this] { return stage.seats[3].IsActive(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(stage.seats[3]._GetUserName(), "dung");
    EXPECT_EQ(stage.manager.GetPlayerIndex("em"), -1);
    server.UserExit(kRoom, 904);

    // A player of the running hand keeps the seat; others free it at once.
    stage.manager.inGameSeat = 1;
    server.UserExit(kRoom, 901);
    server.UserExit(kRoom, 902);
    ASSERT_TRUE(FramesUntil([this] { return !stage.seats[2].IsActive(); }));
    EXPECT_TRUE(stage.seats[1].IsActive());

    // The local player's own exit leaves the table without a request.
    const size_t leaves = RequestCount(kLeaveRoomAction);
    server.UserExit(kRoom, myId);
    ASSERT_TRUE(FramesUntil([] { return CGlobal::Client.GetStage() == StageType::Lobby; }));
    EXPECT_FALSE(stage.seats[0].IsActive()) << "the stage is cleared";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(RequestCount(kLeaveRoomAction), leaves);
}

TEST_F(CTableManagerTest, TheBackButtonOutsideAHandLeavesAtOnce) {
    struct Case {
        const char* name;
        bool playing, inGame;
    };
    for (const Case c : {Case{"waiting for players", false, false}, Case{"watching a hand", true, false}}) {
        SCOPED_TRACE(c.name);
        const size_t leaves = RequestCount(kLeaveRoomAction);
        CGlobal::Client.SetStage(StageType::TLMN);
        StartWithSnapshot();
        stage.manager.playing = c.playing;
        stage.manager.inGame = c.inGame;
        stage.OnClickButton(&stage.back);
        EXPECT_EQ(CGlobal::Client.GetStage(), StageType::Lobby);
        EXPECT_FALSE(stage.seats[0].IsActive());
        ASSERT_TRUE(WaitForMore(kLeaveRoomAction, leaves));
        ASSERT_TRUE(WaitUntilOutOfRoom());
        // The table no longer owns the events: a late command is not queued.
        Push(CGameManagerMini::MOVE, Move(5));
        for (int i = 0; i < 20; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(stage.manager.GetQueueSize(), 0u);
        ASSERT_TRUE(Rejoin());
    }
}

TEST_F(CTableManagerTest, LeavingDuringAHandIsRegisteredAndCarriedOutAtTheNextWait) {
    StartWithSnapshot(true);
    CWindowConfirm& confirm = CGlobal::Gui.windowConfirm;
    struct Step {
        const char* name;
        bool ok;  // false: the cancel button
        const char* question;
        bool registered;
        const char* notice;
    };
    const Step steps[] = {
        {"register", true, CTableCore::TEXT_ASK_REGISTER, true, CTableCore::TEXT_REGISTERED},
        {"cancel the registration", true, CTableCore::TEXT_ASK_CANCEL, false, CTableCore::TEXT_CANCELLED},
        {"answer no", false, CTableCore::TEXT_ASK_REGISTER, false, CTableCore::TEXT_CANCELLED},
        {"register again", true, CTableCore::TEXT_ASK_REGISTER, true, CTableCore::TEXT_REGISTERED},
    };
    const size_t leaves = RequestCount(kLeaveRoomAction);
    CGlobal::Client.SetStage(StageType::TLMN);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        stage.OnClickButton(&stage.back);
        EXPECT_TRUE(confirm.GetVisible());
        EXPECT_EQ(confirm.GetText().GetText(), s.question);
        confirm.OnClickButton(s.ok ? &confirm.GetOkButton() : &confirm.GetCancelButton());
        EXPECT_EQ(stage.manager.IsLeaveRegistered(), s.registered);
        EXPECT_EQ(stage.notice.GetText(), s.notice);
        EXPECT_EQ(CGlobal::Client.GetStage(), StageType::TLMN) << "nobody leaves during the hand";
    }
    // The hand ends: the registered leave happens at the wait for players.
    Push(CGameManagerMini::WAIT, Params());
    ASSERT_TRUE(FramesUntil([] { return CGlobal::Client.GetStage() == StageType::Lobby; }));
    EXPECT_TRUE(WaitForMore(kLeaveRoomAction, leaves));

    // An answer given after the table was left and entered again belongs to no table.
    ASSERT_TRUE(WaitUntilOutOfRoom());
    ASSERT_TRUE(Rejoin());
    StartWithSnapshot(true);
    stage.OnClickButton(&stage.back);
    StartWithSnapshot(true);
    confirm.OnClickButton(&confirm.GetOkButton());
    EXPECT_FALSE(stage.manager.IsLeaveRegistered());
}

TEST_F(CTableManagerTest, SeatNumbersFromTheServerAreCheckedBeforeTheyIndexASeat) {
    StartWithSnapshot();
    struct Case {
        int serverSeat, ownSeat, count;
        int seat;  // -1: ignored
    };
    const int big = std::numeric_limits<int>::max();
    const Case cases[] = {
        {3, 1, 4, 2},   {1, 3, 4, 2},  {2, 2, 4, 0},   {1, 4, 5, 2},       {0, 0, 0, -1},
        {1, 1, -3, -1}, {9, 1, 9, -1}, {-7, 0, 4, -1}, {big, -big, 4, -1}, {-big, big, 4, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stage.manager.SetPlayerIndex(c.serverSeat, c.ownSeat, c.count), c.seat)
            << c.serverSeat << " " << c.ownSeat << " " << c.count;
    }
    for (int index : {-1, -100, CMiniStage::SEATS, big}) {
        EXPECT_EQ(stage.manager.SeatAt(index), nullptr) << index;
    }
    EXPECT_EQ(stage.manager.SeatAt(3), &stage.seats[3]);
    EXPECT_EQ(stage.manager.GetPlayerIndex(""), -1) << "an empty name finds no free seat";
    EXPECT_EQ(stage.manager.GetPlayerIndex(kMe), 0);
}

TEST_F(CTableManagerTest, PublicMessagesGoToTheSendersSeatOrTheNoticeLine) {
    StartWithSnapshot();
    server.UserEnter(kRoom, sfstest::UserSpec(901, "binh"));
    ASSERT_TRUE(FramesUntil([this] { return stage.seats[1].IsActive(); }));
    struct Case {
        std::int32_t sender;
        const char* text;
        bool isIcon;
        int seat;  // -1: the notice line
    };
    const Case cases[] = {{901, "Đen vãi!", false, 1},
                          {901, "Emo_07", true, 1},
                          {myId, "Sẵn sàng nhanh nào", false, 0},
                          {903, "Chào bàn", false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto data = boost::make_shared<SFSObject>();
        data->PutBool("isIcon", c.isIcon);
        server.SendPublicMessage(kRoom, c.sender, c.text, data);
        if (c.seat < 0) {
            ASSERT_TRUE(FramesUntil([this, &c] { return stage.notice.GetText() == c.text; }));
            EXPECT_TRUE(stage.noticeHolder.GetVisible());
        } else if (c.isIcon) {
            ASSERT_TRUE(FramesUntil([this, &c] { return !stage.seats[c.seat].GetEmojiPath().empty(); }));
            EXPECT_EQ(stage.seats[c.seat].GetEmojiPath(), "gui/emoji/Emo_07.png");
        } else {
            ASSERT_TRUE(
                FramesUntil([this, &c] { return stage.seats[c.seat].GetChatText().GetText() == c.text; }));
            EXPECT_TRUE(stage.seats[c.seat].GetChatBox().GetVisible());
        }
    }
    test_support::RunFor(1.6f);
    EXPECT_FALSE(stage.noticeHolder.GetVisible()) << "the notice line shows for 1.5 s";
}

TEST_F(CTableManagerTest, ALostConnectionGoesToLoginAndAResumedOneAsksForTheSnapshot) {
    server.SetReconnectionSeconds(3);
    CGlobal::Network.Disconnect();
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(Rejoin());
    CGlobal::Client.SetStage(StageType::TLMN);
    StartWithSnapshot();
    const size_t asked = server.ExtensionRequests(GAME_STATE).size();
    server.DropConnection(myId);
    ASSERT_TRUE(FramesUntil([this, asked] { return server.ExtensionRequests(GAME_STATE).size() > asked; }))
        << "the resumed connection asks for a new snapshot";
    EXPECT_TRUE(stage.manager.IsWaitingForSnapshot());
    EXPECT_TRUE(CGlobal::Gui.IsLoading()) << "the busy overlay stays until the snapshot";
    EXPECT_EQ(CGlobal::Client.GetStage(), StageType::TLMN);
    Push(GAME_STATE, Params());
    ASSERT_TRUE(FramesUntil([this] { return stage.manager.snapshots == 2; }));
    EXPECT_FALSE(CGlobal::Gui.IsLoading());
    EXPECT_FALSE(stage.manager.IsWaitingForSnapshot());

    // Without a reconnection the drop is a lost connection.
    server.SetAcceptReconnection(false);
    server.DropConnection(myId);
    ASSERT_TRUE(FramesUntil([] { return CGlobal::Client.GetStage() == StageType::Login; }));
}

TEST_F(CTableManagerTest, QuickSmsFillsTheCarriersTemplateAsPlainText) {
    StartWithSnapshot();
    CGameUserData& settings = CGlobal::GameUserData;
    settings.SetAppInReviewStatus(true);
    settings.SetQuickSmsActive(true);
    settings.SetQuickSmsNumber("8788");
    settings.SetQuickSmsVT("VT [userId] [currency]");
    settings.SetQuickSmsVN("VN %s%n [userId]/[userId]");
    settings.SetQuickSmsMB("MB without a placeholder");
    struct Case {
        const char* carrier;
        const char* text;
    };
    const Case cases[] = {
        {"Viettel Telecom", "VT 77 QXV"},
        {"Vinaphone", "VN %s%n 77/77"},
        {"MobiFone", "MB without a placeholder"},
        {"VINA MOBI", "VN %s%n 77/77"},
        {"", "VT 77 QXV"},
        {"Vietnamobile", "MB without a placeholder"},
        {"Gmobile", "MB without a placeholder"},
        {"Beeline", "VT 77 QXV"},
    };
    for (const Case& c : cases) {
        CGlobal::Function.carrier = c.carrier;
        test_support::LogCapture log;
        stage.OnClickButton(&stage.buy);
        EXPECT_TRUE(log.Contains(c.text)) << c.carrier;
        EXPECT_TRUE(log.Contains("8788")) << c.carrier;
    }
    // Each search resumes after the text it inserted, so a value holding its own placeholder ends.
    EXPECT_EQ(CTableCore::QuickSmsText("[userId]-[userId]", "a[userId]b", "Q"), "a[userId]b-a[userId]b");
    EXPECT_EQ(CTableCore::QuickSmsText("[currency]", "7", "[currency]"), "[currency]");
}

TEST_F(CTableManagerTest, QuickSmsRefusesWithoutItsValuesOrWhileSwitchedOff) {
    StartWithSnapshot();
    CGameUserData& settings = CGlobal::GameUserData;
    struct Case {
        const char* name;
        bool reviewFinished, active, roomHasCurrency;
        const char* message;
    };
    const Case cases[] = {
        {"switched off, review running", false, false, true, CTableCore::TEXT_SMS_WAITING},
        {"switched off, review finished", true, false, true, CTableCore::TEXT_SMS_STOPPED},
        {"no currency on the room", true, true, false, CTableCore::TEXT_SMS_ERROR},
        {"no currency, switched off", false, false, false, CTableCore::TEXT_SMS_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SetAppInReviewStatus(c.reviewFinished);
        settings.SetQuickSmsActive(c.active);
        server.SetRoomVariables(kRoom,
                                {c.roomHasCurrency ? sfstest::StringVar(Vars::CURRENCY_CODE, CURRENCY_QXV)
                                                   : sfstest::NullVar(Vars::CURRENCY_CODE)});
        ASSERT_TRUE(FramesUntil([&c] {
            return table::HasVar(CGlobal::Network.LastJoinedRoom(), Vars::CURRENCY_CODE) == c.roomHasCurrency;
        }));
        CGlobal::Gui.ShowMessage("");
        test_support::LogCapture log;
        stage.OnClickButton(&stage.buy);
        EXPECT_EQ(CGlobal::Gui.GetLastMessage(), c.message);
        EXPECT_FALSE(log.Contains("JavaOpenSms"));
    }
}

}  // namespace
