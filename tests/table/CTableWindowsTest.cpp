// The table's windows on the minimal table: the in-table chat (emoji, quick phrases, typed lines) and
// the other-player popup (profile, kick for the owner, friend captions, win rate).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/CGameUserFriend.h"
#include "platform/engine/EditBox.h"
#include "screens/CGui.h"
#include "screens/CWindowConfirm.h"
#include "table/CChatInGameManager.h"
#include "table/CPlayerInfoController.h"
#include "table/CWindowChatInGame.h"
#include "table/CWindowPlayerInfo.h"
#include "table/TableFlowTest.h"
#include "table/TableValues.h"

namespace {

using Sfs2X::Entities::Data::SFSObject;

// Drives the chat window and the player popup as a user would, by clicking buttons, and checks
// both what reaches the fake server and what the table shows afterwards. Most tests run the round
// trip: a tap sends a request, frames run until the answer or room message comes back, and then
// the widgets are read. Since the windows live in the global Gui and keep their state between
// cases, the loops hide a popup or clear a text before waiting on it. The caption, win-rate and
// zone tests skip the server and call the controller directly.
constexpr std::int16_t kPublicMessageAction = 7;

class CTableWindowsTest : public TableFlowTest {
protected:
    CWindowChatInGame& Chat() { return CGlobal::Gui.windowChatInGame; }
    CWindowPlayerInfo& Popup() { return CGlobal::Gui.windowPlayerInfo; }

    // Pushed messages are handled when the stage pumps the connection in its update, so the
    // counter read after Push is still the old one. Waiting for it to grow proves that this
    // snapshot, not an earlier one, was loaded.
    void Snapshot(const std::vector<std::string>& phrases) {
        ObjectPtr snapshot = Params();
        snapshot->PutUtfStringArray(Params::QUICK_CHAT_LIST, phrases);
        Push(GAME_STATE, snapshot);
        const int before = stage.manager.snapshots;
        ASSERT_TRUE(FramesUntil([this, before] { return stage.manager.snapshots > before; }));
    }
    // Opens the chat and taps `button` in it.
    void TapInChat(CButton& button) {
        // The tap goes through the stage to its manager, and the window must be visible at once,
        // before any frame runs.
        stage.OnClickButton(&stage.chat);
        ASSERT_TRUE(Chat().GetVisible());
        test_support::RunFor(0.3f);  // the opening animation
        Chat().OnClickButton(&button);
    }
};

TEST_F(CTableWindowsTest, QuickPhrasesComeWithEachSnapshotAndReplaceTheButtons) {
    stage.Show();
    // A separate manager is used because the one in the global Gui takes over the phrases of each
    // snapshot.
    const CChatInGameManager fresh;
    ASSERT_EQ(fresh.GetQuickChatList().size(), 12u) << "the built-in phrases";
    EXPECT_EQ(fresh.GetQuickChatList().front(), "Sẵn sàng nhanh nào");
    EXPECT_EQ(fresh.GetQuickChatList().back(), "Làm cây chống móm");
    struct Case {
        std::vector<std::string> phrases;
        int rows;
    };
    // The order matters: five phrases followed by one shows that leftover buttons are removed, and
    // the empty list must give no buttons rather than fall back to the built-in phrases. Two
    // buttons fit in a row, so five phrases take 2 + 2 + 1, which is three rows.
    const Case cases[] = {{{}, 0}, {{"Một", "Hai", "Ba", "Bốn", "Năm"}, 3}, {{"Nhanh lên"}, 1}};
    for (const Case& c : cases) {
        Snapshot(c.phrases);
        ASSERT_EQ(Chat().GetQuickChatCount(), static_cast<int>(c.phrases.size()));
        EXPECT_EQ(CGlobal::Gui.chatInGameManager.GetQuickChatList(), c.phrases);
        EXPECT_EQ(Chat().GetTabs().GetTab(1)->scroll.GetItems().size(), c.phrases.size())
            << "the old buttons left the list";
        // Buttons of one row share the same y, so the number of distinct y values is the number of
        // rows.
        std::vector<int> rows;
        for (int i = 0; i < Chat().GetQuickChatCount(); ++i) {
            EXPECT_EQ(Chat().GetQuickChatButton(i).GetText(), c.phrases[static_cast<size_t>(i)]);
            const int y = Chat().GetQuickChatButton(i).GetY();
            if (std::find(rows.begin(), rows.end(), y) == rows.end()) {
                rows.push_back(y);
            }
        }
        EXPECT_EQ(static_cast<int>(rows.size()), c.rows);
    }
}

TEST_F(CTableWindowsTest, WhatThePlayerPicksGoesToTheRoomAndBackToTheSeat) {
    stage.Show();
    Snapshot({"Sẵn sàng nhanh nào", "Đen vãi!"});
    struct Case {
        const char* name;
        std::function<void()> pick;
        bool sent;
        std::string shown;  // the chat line or emoji picture the local seat shows
        bool isIcon;
    };
    // Emoji buttons count from 0 and their pictures from 1, so button 6 sends Emo_07. Typed text
    // is not trimmed: three spaces are sent as they are, and only a truly empty box sends nothing.
    // Each pick looks its button up when it runs, not when the table of cases is built.
    const Case cases[] = {
        {"the seventh emoji", [this] { TapInChat(Chat().GetEmojiButton(6)); }, true, "gui/emoji/Emo_07.png",
         true},
        {"the second phrase", [this] { TapInChat(Chat().GetQuickChatButton(1)); }, true, "Đen vãi!", false},
        {"a typed line",
         [this] {
             Chat().GetTextBox().SetText("Chơi tiếp không?");
             TapInChat(Chat().GetSendButton());
         },
         true, "Chơi tiếp không?", false},
        {"a line of spaces",
         [this] {
             Chat().GetTextBox().SetText("   ");
             TapInChat(Chat().GetSendButton());
         },
         true, "   ", false},
        {"an empty box",
         [this] {
             Chat().GetTextBox().SetText("");
             TapInChat(Chat().GetSendButton());
         },
         false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = RequestCount(kPublicMessageAction);
        // Clears what the previous case left on the seat, so the wait below can only be satisfied
        // by this case's message coming back from the room.
        stage.seats[0].GetChatText().SetText(std::string());
        c.pick();
        EXPECT_FALSE(Chat().GetVisible()) << "every tap closes the window";
        if (!c.sent) {
            // An unwanted request would need time to arrive, so the connection is allowed to
            // settle before the count is compared.
            ASSERT_TRUE(Settle());
            EXPECT_EQ(RequestCount(kPublicMessageAction), before);
            continue;
        }
        ASSERT_TRUE(WaitForMore(kPublicMessageAction, before));
        if (c.isIcon) {
            ASSERT_TRUE(FramesUntil([this, &c] { return stage.seats[0].GetEmojiPath() == c.shown; }));
        } else {
            ASSERT_TRUE(
                FramesUntil([this, &c] { return stage.seats[0].GetChatText().GetText() == c.shown; }));
        }
        // The box is emptied after any successful pick, so typed text cannot leak into the next
        // message.
        EXPECT_TRUE(Chat().GetTextBox().GetText().empty());
    }
}

TEST_F(CTableWindowsTest, TheTextBoxTakesSeventyCharactersAndAClosedWindowKeepsNoKeyboard) {
    stage.Show();
    stage.OnClickButton(&stage.chat);
    test_support::RunFor(0.3f);
    engine::EditBox* box = Chat().GetTextBox().GetEditBox();
    ASSERT_NE(box, nullptr);
    box->OpenKeyboard();
    // Eighty characters go in at once and the first 70 stay: the limit cuts the insertion instead
    // of rejecting it whole.
    box->InsertText(std::string(80, 'a'));
    EXPECT_EQ(Chat().GetTextBox().GetText(), std::string(70, 'a'));
    EXPECT_EQ(engine::EditBox::GetKeyboardOwner(), box);
    // The window is closed by an emoji tap while the box still owns the keyboard, so closing
    // itself has to release it.
    Chat().OnClickButton(&Chat().GetEmojiButton(0));
    EXPECT_FALSE(Chat().GetVisible());
    EXPECT_EQ(engine::EditBox::GetKeyboardOwner(), nullptr) << "nothing of the closed window listens";
}

TEST_F(CTableWindowsTest, TheFriendCaptionAndTheWinRateFollowTheirValues) {
    // A friend and a sent request share the cancelling caption. Everything else, including the
    // values -1 and 7, gets the caption for adding a friend.
    const std::pair<int, const char*> captions[] = {{CGameUserFriend::FRIEND, "Hủy kết bạn"},
                                                    {CGameUserFriend::REQUEST_SENT, "Hủy kết bạn"},
                                                    {CGameUserFriend::REQUEST_RECEIVED, "Kết bạn"},
                                                    {-1, "Kết bạn"},
                                                    {7, "Kết bạn"}};
    for (const auto& [relation, caption] : captions) {
        EXPECT_EQ(CPlayerInfoController::FriendCaption(relation), caption) << relation;
    }
    struct Rate {
        long long won, played;
        const char* shown;
    };
    // The percentage is cut off, not rounded: 3 of 7 is 42.86 and shows 42. Zero or negative games
    // played show dashes, which also avoids a division by zero. The last row needs 64-bit
    // arithmetic, since 2147483647 * 100 does not fit in 32 bits.
    const Rate rates[] = {{3, 7, "42 %"},
                          {0, 0, "---"},
                          {7, 7, "100 %"},
                          {0, 5, "0 %"},
                          {1, 3, "33 %"},
                          {5, -2, "---"},
                          {2147483647, 2147483647, "100 %"}};
    for (const Rate& r : rates) {
        EXPECT_EQ(CPlayerInfoController::WinRate(r.won, r.played), r.shown) << r.won << "/" << r.played;
    }
}

TEST_F(CTableWindowsTest, ASeatTapAsksForTheProfileAndTheAnswerOpensThePopup) {
    StartWithSnapshot();
    server.UserEnter(kRoom, sfstest::UserSpec(901, "binh", 1, 1, {sfstest::StringVar(Vars::USER_ID, "901")}));
    ASSERT_TRUE(FramesUntil([this] { return stage.seats[1].IsActive(); }));
    // One handler serves every case below, including the tap on the own seat, which is why the
    // expected row values are the same for all of them.
    server.OnExtension(GET_USER_INFO, [](const sfstest::ExtensionCall& call) {
        auto answer = boost::make_shared<SFSObject>();
        answer->PutBool(Params::STATUS, true);
        answer->PutUtfString(Params::VIP_NAME, "VIP 2");
        answer->PutUtfString(Params::USER_ID, "901");
        answer->PutUtfString(Params::DISPLAY_NAME, "Bình");
        answer->PutInt(Params::USER_SEX, 2);
        answer->PutDouble(Params::USER_CASH, 1250000);
        answer->PutUtfString(Params::LEVEL, "12");
        answer->PutInt(Params::TOTAL_WIN, 3);
        answer->PutInt(Params::TOTAL_PLAY, 7);
        call.Reply(answer);
    });
    struct Case {
        const char* name;
        int seat;
        bool owner;
        bool kickVisible;
    };
    // The kick button needs both conditions: the local player owns the table and the tapped seat
    // belongs to someone else.
    const Case cases[] = {{"a non-owner taps another player", 1, false, false},
                          {"the owner taps another player", 1, true, true},
                          {"the owner taps the own seat", 0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without hiding the popup first, the wait for it to become visible would be met by the
        // previous case's popup.
        Popup().SetVisible(false);
        server.SetUserVariables(myId, {sfstest::BoolVar(Vars::USER_OWNER, c.owner)});
        // Ownership reaches the client as a user variable from the server. Tapping before it has
        // arrived could still use the previous case's value.
        ASSERT_TRUE(FramesUntil(
            [&c] { return table::BoolVar(CGlobal::Network.MySelf(), Vars::USER_OWNER) == c.owner; }));
        const size_t asked = server.ExtensionRequests(GET_USER_INFO).size();
        stage.seats[c.seat].OnClickButton(&stage.seats[c.seat].GetAvatarButton());
        ASSERT_TRUE(FramesUntil([this] { return Popup().GetVisible(); }));
        // The list of requests grows over the whole test, so only the newest entry belongs to this
        // tap.
        const auto request = server.ExtensionRequests(GET_USER_INFO);
        ASSERT_GT(request.size(), asked);
        EXPECT_EQ(*request.back().ExtensionParams()->GetUtfString(Params::USER_NAME),
                  stage.seats[c.seat]._GetUserName());
        EXPECT_EQ(*request.back().ExtensionParams()->GetUtfString(Params::GAME_NAME), CGameManagerMini::ZONE);
        EXPECT_EQ(Popup().GetKickButton().GetVisible(), c.kickVisible);
        EXPECT_FALSE(Popup().GetFriendButton().GetVisible());
        // These follow from the answer: 3 wins in 7 games give 42 %, and sex 2 is shown as "Nữ".
        // The level caption is "Level:" because the zone is not one of the chess zones that use
        // "Elo:".
        EXPECT_EQ(Popup().GetValue(CWindowPlayerInfo::ROW_WIN_RATE).GetText(), "42 %");
        EXPECT_EQ(Popup().GetValue(CWindowPlayerInfo::ROW_GAMES).GetText(), "7");
        EXPECT_EQ(Popup().GetValue(CWindowPlayerInfo::ROW_SEX).GetText(), "Nữ");
        EXPECT_EQ(Popup().GetCaption(CWindowPlayerInfo::ROW_LEVEL).GetText(), "Level:");
    }

    // A free seat's avatar opens the invitation window; a tap on anything else does nothing.
    Popup().SetVisible(false);
    // The back button is not part of the seat, so the seat has to ignore it even though it is
    // occupied.
    stage.seats[1].OnClickButton(&stage.back);
    EXPECT_FALSE(Popup().GetVisible());
    EXPECT_FALSE(CGlobal::Gui.windowInvite.GetVisible());
    // Only seats 0 and 1 have players here, so seat 3 is free.
    stage.seats[3].OnClickButton(&stage.seats[3].GetAvatarButton());
    EXPECT_TRUE(CGlobal::Gui.windowInvite.GetVisible());
    EXPECT_FALSE(Popup().GetVisible());
    CGlobal::Gui.windowInvite.SetVisible(false);

    // The owner kicks after confirming; the answer's message is shown.
    server.OnExtension(KICK_USER, [](const sfstest::ExtensionCall& call) {
        auto answer = boost::make_shared<SFSObject>();
        answer->PutBool(Params::STATUS, true);
        answer->PutUtfString(Params::MESSAGE, "Đã sút Bình");
        call.Reply(answer);
    });
    Popup().OnClickButton(&Popup().GetKickButton());
    CWindowConfirm& confirm = CGlobal::Gui.windowConfirm;
    // The kick button only raises the question; the test then presses OK and waits for the
    // server's message.
    EXPECT_EQ(confirm.GetText().GetText(), CPlayerInfoController::TEXT_KICK_QUESTION);
    confirm.OnClickButton(&confirm.GetOkButton());
    ASSERT_TRUE(FramesUntil([] { return CGlobal::Gui.GetLastMessage() == "Đã sút Bình"; }));
    // The expected name is read from the popup's controller, so the check ties the request to the
    // player the popup holds.
    EXPECT_EQ(*server.ExtensionRequests(KICK_USER).back().ExtensionParams()->GetUtfString(Params::USER_NAME),
              Popup().GetController().GetPlayerKey());
}

TEST_F(CTableWindowsTest, TheZoneDecidesTheLevelCaptionAndTheStatistics) {
    struct Case {
        const char* zone;
        const char* caption;
        const char* winRate;
    };
    const Case cases[] = {{ZONE_CO_TUONG, "Elo:", "42 %"},
                          {ZONE_CO_UP, "Elo:", "42 %"},
                          {ZONE_XOC_DIA, "Level:", "---"},
                          {ZONE_SAM, "Level:", "42 %"}};
    CPlayerInfoController& controller = Popup().GetController();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // The zone is set before LoadInfo, because the caption and the statistics are chosen from
        // it while the answer is loaded. The answer carries just the two counts, so loading must
        // also cope with the other fields being absent.
        controller.SetGameName(c.zone);
        auto answer = boost::make_shared<SFSObject>();
        answer->PutInt(Params::TOTAL_WIN, 3);
        answer->PutInt(Params::TOTAL_PLAY, 7);
        controller.LoadInfo(answer);
        EXPECT_TRUE(Popup().GetVisible());
        EXPECT_EQ(Popup().GetCaption(CWindowPlayerInfo::ROW_LEVEL).GetText(), c.caption);
        EXPECT_EQ(Popup().GetValue(CWindowPlayerInfo::ROW_WIN_RATE).GetText(), c.winRate);
        controller.Clear();
        // Clearing empties the win rate, except in the zone without statistics, where the dashes
        // remain.
        EXPECT_EQ(Popup().GetValue(CWindowPlayerInfo::ROW_WIN_RATE).GetText(),
                  std::string(c.zone) == ZONE_XOC_DIA ? "---" : "");
    }
}

}  // namespace
