// Mail and news from the main menu: the lists, reading, deleting one and all, the unread badge.

#include <gtest/gtest.h>

#include "net/ConstantCommon.h"
#include "screens/CGui.h"
#include "social/SocialFlowFixture.h"
#include "support/EngineDriver.h"

namespace social_test {
namespace {

// The server's mailbox lives in the members titles, ids and statuses, which the handler reads
// again for each list request. A test changes what the next reload shows by changing them. The
// three must keep the same length, since they are sent as parallel arrays.
class MailFlow : public SocialFlowTest {
protected:
    void SetUp() override {
        SocialFlowTest::SetUp();
        server.OnExtension(GET_THONG_BAO, [](const sfstest::ExtensionCall& call) {
            ObjectPtr p = Status(true);
            p->PutUtfStringArray("arrNewsTitle", {"Bảo trì máy chủ", "Sự kiện mùa đông"});
            p->PutUtfStringArray("arrNewsDes", {"Máy chủ bảo trì lúc 2 giờ.", "Nhận quà mỗi ngày."});
            p->PutUtfStringArray("arrCreatedTime", {"1", "2"});
            call.Reply(p);
        });
        // All mail actions arrive under one command and differ by emailAction. A list is answered
        // under the same command, the other three under commands of their own.
        server.OnExtension(GET_EMAIL_LIST, [this](const sfstest::ExtensionCall& call) {
            const std::string action = *call.params->GetUtfString("emailAction");
            if (action == "list") {
                ObjectPtr p = Status(true);
                p->PutUtfStringArray("arrTitle", titles);
                // Content, sender and time are the same for each mail and are sized from titles,
                // so they stay in step when the mailbox is emptied.
                p->PutUtfStringArray("arrContent", std::vector<std::string>(titles.size(), "Nội dung"));
                p->PutUtfStringArray("arrFromUserName", std::vector<std::string>(titles.size(), "Bình"));
                p->PutUtfStringArray("arrCreatedTime", std::vector<std::string>(titles.size(), "29/12/2026"));
                p->PutIntArray("arrEmailID", ids);
                p->PutIntArray("arrEmailStatus", statuses);
                call.Reply(p);
            } else if (action == "read") {
                call.Reply(POST_EMAIL_READ, Status(true));
            } else if (action == "delete") {
                // Confirms the deletion but leaves the stored lists alone, so the reload after it
                // still brings the same mails.
                call.Reply(POST_EMAIL_DELETE, Status(true));
            } else if (action == "deleteAll") {
                // Emptied before the reply goes out, so the reload that follows the confirmation
                // finds no mail and the badge goes away.
                titles.clear();
                ids.clear();
                statuses.clear();
                call.Reply(POST_EMAIL_DELETE_ALL, Status(true));
            }
        });
        EnterMenu();
    }
    CWindowMail& Mail() { return CGlobal::Gui.windowMail; }
    // CountOf would also include read and delete actions, which share the command. Each comparison
    // adds 1 for a list request and 0 for another.
    size_t ListRequests() {
        size_t n = 0;
        for (const auto& r : server.ExtensionRequests(GET_EMAIL_LIST)) {
            n += *r.ExtensionParams()->GetUtfString("emailAction") == "list";
        }
        return n;
    }
    // A failed ASSERT in here ends this helper only; the calling test goes on.
    void OpenMailbox() {
        CGlobal::Gui.frameMainMenu.OnClickButton(&CGlobal::Gui.frameMainMenu.btnMail);
        ASSERT_TRUE(RunUntil([&] { return Mail().GetNews().size() == 2; }));
        // Counted before the tab is switched, so the wait below needs a new list request and
        // cannot be met by an earlier one.
        const size_t before = ListRequests();
        Mail().GetTabs().ActiveTab(CWindowMail::TAB_MAILBOX, true);
        ASSERT_TRUE(
            RunUntil([&] { return ListRequests() > before && Mail().GetMails().size() == titles.size(); }));
    }
    // A hidden badge gives an empty string whatever text it last held.
    std::string Badge() {
        CButton& mail = CGlobal::Gui.frameMainMenu.btnMail;
        return mail.IsNotificationVisible() ? mail.GetNotificationText() : "";
    }

    std::vector<std::string> titles = {"Chúc mừng bạn đã nhận được quà tặng tháng mười hai", "Xin chào",
                                       "Hẹn gặp"};
    std::vector<int> ids = {11, 12, 13};
    // A 0 is an unread mail and a 1 a read one, so these values give a badge of "2".
    std::vector<int> statuses = {0, 1, 0};
};

TEST_F(MailFlow, NewsAndMailboxListWithTheUnreadBadge) {
    OpenMailbox();
    ObjectPtr news = Request(GET_THONG_BAO, 0);
    EXPECT_EQ(*news->GetInt("newsType"), 0);
    // The news answer has no sender field; the client fills in this name itself. News rows also
    // have no visible delete button, unlike the mail rows checked below.
    EXPECT_EQ(Mail().GetNews()[0]->sender, "Hệ thống");
    EXPECT_FALSE(Mail().GetNews()[0]->GetDeleteButton().GetVisible());
    EXPECT_TRUE(Mail().GetDeleteAllButton().GetVisible());
    EXPECT_EQ(Badge(), "2");
    // The long title is cut after its first 30 characters and gets three dots; the full text would
    // go on with "tặng tháng mười hai".
    EXPECT_EQ(Mail().GetMails()[0]->GetTitleText().GetText(), "Chúc mừng bạn đã nhận được quà...");
    EXPECT_TRUE(Mail().GetMails()[0]->GetDeleteButton().GetVisible());

    // Opening again shows the news, whatever tab was current.
    Mail().SetVisible(false);
    Mail().Show();
    ASSERT_TRUE(RunUntil([&] { return CountOf(GET_THONG_BAO) == 2; }));
    EXPECT_EQ(Mail().GetTabs().GetActive(), CWindowMail::TAB_NEWS);
}

TEST_F(MailFlow, ReadingAMessageMarksItReadAndReloads) {
    OpenMailbox();
    // Row 1 is the mail with id 12, which the read request must name.
    CFrameSingleMail* row = Mail().GetMails()[1].get();
    Mail().OnClickMail(row);
    EXPECT_TRUE(Mail().IsReading());
    EXPECT_EQ(Mail().GetReadingTitle().GetText(), "Xin chào");
    EXPECT_EQ(Mail().GetReadingBody().GetText(), "Nội dung");
    const size_t lists = ListRequests();
    // Set before the back button is pressed, because that press starts the reload. With one 0
    // left, the badge must fall from "2" to "1", which shows that it follows the new list.
    statuses = {0, 1, 1};
    // The number of requests so far is also the index of the next one, so Request below picks the
    // first message sent after the press.
    const size_t sent = CountOf(GET_EMAIL_LIST);
    Mail().OnClickButton(&Mail().GetBackButton());
    ObjectPtr read = Request(GET_EMAIL_LIST, sent);
    EXPECT_EQ(*read->GetUtfString("emailAction"), "read");
    EXPECT_EQ(*read->GetInt("id"), 12);
    // The read request alone is not enough: the mailbox must be listed again and the badge redrawn
    // from that answer.
    ASSERT_TRUE(RunUntil([&] { return ListRequests() > lists && Badge() == "1"; }));
    EXPECT_FALSE(Mail().IsReading());

    // Back from a news item sends nothing and reloads the news.
    Mail().GetTabs().ActiveTab(CWindowMail::TAB_NEWS, true);
    // OpenMailbox already asked for the news once, so returning to the tab makes it two, and going
    // back from the open item makes it three.
    ASSERT_TRUE(RunUntil([&] { return CountOf(GET_THONG_BAO) == 2 && Mail().GetNews().size() == 2; }));
    const size_t mailRequests = CountOf(GET_EMAIL_LIST);
    Mail().OnClickMail(Mail().GetNews()[0].get());
    Mail().OnClickButton(&Mail().GetBackButton());
    ASSERT_TRUE(RunUntil([&] { return CountOf(GET_THONG_BAO) == 3; }));
    EXPECT_EQ(CountOf(GET_EMAIL_LIST), mailRequests);
}

TEST_F(MailFlow, DeletingOneAndAllAsksFirst) {
    OpenMailbox();
    // Row 2 is the mail with id 13.
    Mail().OnClickButton(&Mail().GetMails()[2]->GetDeleteButton());
    EXPECT_EQ(Confirm(), "Bạn có chắc chắn muốn xóa thư này?");
    const size_t before = CountOf(GET_EMAIL_LIST);
    AnswerConfirm(false);
    // Gives a request sent in spite of the refusal time to arrive before the count is compared.
    RunFor(std::chrono::milliseconds(50));
    EXPECT_EQ(CountOf(GET_EMAIL_LIST), before);

    Mail().OnClickButton(&Mail().GetMails()[2]->GetDeleteButton());
    AnswerConfirm(true);
    ObjectPtr deleted = Request(GET_EMAIL_LIST, before);
    EXPECT_EQ(*deleted->GetUtfString("emailAction"), "delete");
    EXPECT_EQ(*deleted->GetInt("id"), 13);
    // The first list came with opening the mailbox; the second is the reload after the deletion.
    ASSERT_TRUE(RunUntil([&] { return ListRequests() == 2; }));

    Mail().OnClickButton(&Mail().GetDeleteAllButton());
    EXPECT_EQ(Confirm(), "Bạn có chắc chắn muốn xóa toàn bộ thư?");
    AnswerConfirm(true);
    ASSERT_TRUE(RunUntil([&] { return ListRequests() == 3 && Badge().empty(); }));
    EXPECT_TRUE(Mail().GetMails().empty());
    EXPECT_FALSE(BusyShown());
}

TEST_F(MailFlow, RowTouchesOpenReadOrDeleteAndAMoveCancels) {
    OpenMailbox();
    CFrameSingleMail& row = *Mail().GetMails()[0];
    // Turns a point inside a node, given as an offset from its origin, into a touch position for
    // the driver. World positions are taken as measured from the top left corner.
    const auto screen = [](const CNode& node, int dx, int dy) {
        const CVec2 at = node.ConvertToWorldPos(0, 0);
        return test_support::FromTopLeft(at.x + static_cast<float>(dx), at.y + static_cast<float>(dy));
    };
    // A press that moves is no tap.
    const engine::Vec2 middle = screen(row, row.GetWidth() / 2, row.GetHeight() / 2);
    // The finger goes down on the row and moves 40 units before it is lifted, so neither the
    // message nor the delete question may open.
    test_support::Drag(middle.x, middle.y, middle.x, middle.y - 40, 3);
    EXPECT_FALSE(Mail().IsReading());
    EXPECT_EQ(Confirm(), "");
    // A tap on the delete button asks; elsewhere on the row it opens the message.
    const engine::Vec2 bin = screen(row.GetDeleteButton(), 0, 0);
    test_support::Tap(bin.x, bin.y);
    EXPECT_EQ(Confirm(), "Bạn có chắc chắn muốn xóa thư này?");
    EXPECT_FALSE(Mail().IsReading());
    AnswerConfirm(false);
    // Makes sure the question is hidden before the next tap, which has to reach the row.
    CGlobal::Gui.windowConfirm.SetVisible(false);
    test_support::Tap(middle.x, middle.y);
    EXPECT_TRUE(Mail().IsReading());
    // The tapped row is the first one, whose id is 11.
    EXPECT_EQ(Mail().GetReadingId(), 11);
}

}  // namespace
}  // namespace social_test
