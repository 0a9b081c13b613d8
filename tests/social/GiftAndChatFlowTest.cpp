// The gift code from the header, and the world chat: rooms, the 50-line history, another room's
// message, sending and leaving.

#include <gtest/gtest.h>

#include "net/ConstantCommon.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "screens/CGui.h"
#include "social/SocialFlowFixture.h"
#include "support/EngineDriver.h"

namespace social_test {
namespace {

// The server accepts the code only with its leading and trailing space, so a client that trimmed
// the box would get the refusal text instead of the gift.
class GiftCodeFlow : public SocialFlowTest {
protected:
    void SetUp() override {
        SocialFlowTest::SetUp();
        server.OnExtension(RECEIVE_GIFT_CODE, [](const sfstest::ExtensionCall& call) {
            const bool ok = *call.params->GetUtfString(Params::GIFT_CODE) == " TET 2027 ";
            call.Reply(Status(ok, ok ? "Bạn nhận được 10K Lumo" : "Mã quà tặng không đúng"));
        });
        EnterMenu();
    }
};

TEST_F(GiftCodeFlow, TheCodeGoesAsTypedAndTheAnswerIsShown) {
    CGlobal::Gui.OnClickButton(&CGlobal::Gui.btnEvent);
    CWindowGift& gift = CGlobal::Gui.windowGift;
    ASSERT_TRUE(gift.GetVisible());
    // The box has not been filled yet. The 50 ms run that follows gives a wrongly sent request
    // time to reach the server before the count is read as zero.
    gift.OnClickButton(&gift.GetSendButton());
    RunFor(std::chrono::milliseconds(50));
    EXPECT_EQ(CountOf(RECEIVE_GIFT_CODE), 0u) << "an empty box sends nothing";
    EXPECT_EQ(Message(), "");

    const struct {
        const char* code;
        const char* shown;
    } cases[] = {{"SAI", "Mã quà tặng không đúng"}, {" TET 2027 ", "Bạn nhận được 10K Lumo"}};
    for (size_t i = 0; i < 2; ++i) {
        gift.GetCodeBox().SetText(cases[i].code);
        gift.OnClickButton(&gift.GetSendButton());
        // Each case has its own answer text and HideMessage runs between them, so an earlier
        // message cannot satisfy the wait. Waiting for the busy sign as well means the next press
        // starts from an idle screen.
        ASSERT_TRUE(RunUntil([&] { return Message() == cases[i].shown && !BusyShown(); })) << cases[i].code;
        // The index works because the press on the empty box sent nothing: "SAI" is request 0 and
        // " TET 2027 " is request 1.
        EXPECT_EQ(*Request(RECEIVE_GIFT_CODE, i)->GetUtfString(Params::GIFT_CODE), cases[i].code);
        // After a refusal and after a success alike, the window stays open and the typed code
        // stays in the box.
        EXPECT_TRUE(gift.GetVisible());
        EXPECT_EQ(gift.GetCodeBox().GetText(), cases[i].code);
        HideMessage();
    }
}

// The two keys that a history entry and a single chat message have in common; ChatLine adds the
// room and the time to them.
ObjectPtr Line(const std::string& name, const std::string& message) {
    ObjectPtr line = Params();
    line->PutUtfString("displayName", name);
    line->PutUtfString("message", message);
    return line;
}

// Room r0 gets 70 lines, n0 to n69, which is more than the chat keeps, and r1 gets 3, which is
// fewer. The two rooms thus cover both the cut and the uncut history.
ObjectPtr RoomState() {
    auto rooms = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    const char* names[] = {"TIẾN LÊN MIỀN NAM", "Xì tố"};
    for (int r = 0; r < 2; ++r) {
        ObjectPtr room = Params();
        room->PutUtfString("room_id", "r" + std::to_string(r));
        room->PutUtfString("room_name", names[r]);
        auto lines = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (int i = 0; i < (r == 0 ? 70 : 3); ++i) {
            lines->AddSFSObject(Line("n" + std::to_string(i), "m" + std::to_string(i)));
        }
        room->PutSFSArray("message_list", lines);
        rooms->AddSFSObject(room);
    }
    ObjectPtr p = Status(true);
    p->PutSFSArray("room_list", rooms);
    return p;
}

ObjectPtr ChatLine(const std::string& room, const std::string& name, const std::string& text) {
    ObjectPtr p = Line(name, text);
    p->PutUtfString("room_id", room);
    p->PutUtfString("thoiGian", "08:00");
    return p;
}

// Showing the chat is answered under another command, CHAT_ROOM_STATE, and SetUp returns once both
// rooms have tabs and r0 shows its 50 lines. Every test here starts from that state.
class ChatFlow : public SocialFlowTest {
protected:
    void SetUp() override {
        SocialFlowTest::SetUp();
        server.OnExtension(CHAT_ACTIVED, [](const sfstest::ExtensionCall& call) {
            call.Reply(CHAT_ROOM_STATE, RoomState());
        });
        // The fake server returns a sent line to the same room under the name "An", so "xin chào"
        // comes back as "An: xin chào".
        server.OnExtension(CHAT_SEND_MSG, [](const sfstest::ExtensionCall& call) {
            call.Reply(
                ChatLine(*call.params->GetUtfString("room_id"), "An", *call.params->GetUtfString("message")));
        });
        EnterMenu();
        Chat().Show();
        ASSERT_TRUE(
            RunUntil([&] { return Chat().GetTabs().GetCount() == 2 && Chat().GetLineCount() == 50; }));
    }
    CWindowChat& Chat() { return CGlobal::Gui.windowChat; }
};

TEST_F(ChatFlow, RoomsShowTheirLastFiftyLines) {
    // The long name from the server is shortened to "TLMN" on its tab, while "Xì tố" is shown as
    // it came.
    EXPECT_EQ(Chat().GetTabs().GetTab(0)->button.GetText(), "TLMN");
    EXPECT_EQ(Chat().GetTabs().GetTab(1)->button.GetText(), "Xì tố");
    EXPECT_EQ(Chat().GetLine(0), "n20: m20");
    EXPECT_EQ(Chat().GetLine(49), "n69: m69");
    Chat().GetTabs().ActiveTab(1, true);
    EXPECT_EQ(Chat().GetLineCount(), 3);
    EXPECT_EQ(Chat().GetLine(2), "n2: m2");
}

TEST_F(ChatFlow, ARefusalShowsItsMessageAndKeepsTheRooms) {
    // This answer has a status and a message but no room_list and no room_id, so it must not be
    // handled as an empty room state or as a new line.
    ObjectPtr refused = Status(false);
    refused->PutUtfString("message", "Bạn chat quá nhanh");
    Push(CHAT_ROOM_STATE, refused);
    ASSERT_TRUE(RunUntil([&] { return Message() == "Bạn chat quá nhanh"; }));
    EXPECT_EQ(Chat().GetLineCount(), 50) << "the histories are kept";
    EXPECT_EQ(Chat().GetLine(49), "n69: m69");
    // The second refusal has the same text. With the first one still visible, the next wait would
    // pass at once.
    HideMessage();
    Push(CHAT_SEND_MSG, refused);
    ASSERT_TRUE(RunUntil([&] { return Message() == "Bạn chat quá nhanh"; }));
    EXPECT_EQ(Chat().GetLine(49), "n69: m69") << "a refused line is no line";
}

TEST_F(ChatFlow, MessagesOfTheCurrentRoomOnlyAndTheOldestLineGoes) {
    // The r1 message is sent ahead of the r0 one, so the wait for Chi's line also covers the
    // message for the other room.
    Push(CHAT_SEND_MSG, ChatLine("r1", "Bình", "ở phòng khác"));
    // The text holds "%" and "%s" to show that it is displayed as data and not used as a format
    // string.
    Push(CHAT_SEND_MSG, ChatLine("r0", "Chi", "100% %s vui"));
    ASSERT_TRUE(RunUntil([&] { return Chat().GetLine(49) == "Chi: 100% %s vui"; }));
    EXPECT_EQ(Chat().GetLineCount(), 50);
    // The history was full with n20 to n69; one new line pushes out n20, so n21 is now first.
    EXPECT_EQ(Chat().GetLine(0), "n21: m21");
    Chat().GetTabs().ActiveTab(1, true);
    EXPECT_EQ(Chat().GetLineCount(), 3) << "another room's message is neither shown nor kept";

    Chat().GetMessageBox().SetText("xin chào");
    Chat().OnClickButton(&Chat().GetSendButton());
    // Index 0 is right although two messages were pushed before: pushes go from server to client
    // and are not among the requests.
    ObjectPtr sent = Request(CHAT_SEND_MSG, 0);
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent->GetUtfString("room_id"), "r1");
    EXPECT_EQ(*sent->GetUtfString("message"), "xin chào");
    EXPECT_EQ(Chat().GetMessageBox().GetText(), "");
    ASSERT_TRUE(RunUntil([&] { return Chat().GetLine(3) == "An: xin chào"; }));
    // The first send emptied the box, so this second press has nothing to send and the count stays
    // at 1.
    Chat().OnClickButton(&Chat().GetSendButton());
    RunFor(std::chrono::milliseconds(50));
    EXPECT_EQ(CountOf(CHAT_SEND_MSG), 1u) << "an empty box sends nothing";

    Chat().OnClickButton(&Chat().GetCloseButton());
    EXPECT_FALSE(Chat().GetVisible());
    ASSERT_TRUE(RunUntil([&] { return CountOf(CHAT_DEACTIVED) == 1; }));
}

TEST_F(ChatFlow, APressBesideTheWindowLeavesTheChat) {
    // The fixture's window is 1280 by 720, so this is its centre, and the second point lies near
    // the bottom left corner, outside the chat window.
    const engine::Vec2 inside = test_support::FromTopLeft(640, 360);
    test_support::Tap(inside.x, inside.y);
    EXPECT_TRUE(Chat().GetVisible());
    const engine::Vec2 beside = test_support::FromTopLeft(10, 710);
    test_support::Tap(beside.x, beside.y);
    EXPECT_FALSE(Chat().GetVisible());
    ASSERT_TRUE(RunUntil([&] { return CountOf(CHAT_DEACTIVED) == 1; }));
    // Histories are dropped: showing again waits for the server's room state.
    EXPECT_TRUE(Chat().controller.GetHistory(0).empty());
}

}  // namespace
}  // namespace social_test
