// The reward exchange from the main menu against the scripted server and the HTTP fixture: the
// configuration, the catalogue with its pictures, the history with the token, a card order and an
// item order ending in the success popup, refused orders and an address that may not carry the token.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "net/ConstantCommon.h"
#include "screens/CGui.h"
#include "social/SocialFlowFixture.h"
#include "support/HttpFixtureServer.h"
#include "support/TestPictures.h"
#include "util/CFunction.h"

namespace social_test {
namespace {

// Three cards, each with a part in the tests: the first is cheap enough to order, the second has
// another provider and shows the filter, and the third costs more than the player can spend.
constexpr const char* kCards =
    R"([{"description":{"provider":"MB"},"oriValue":50000,"prices":{"QXV":60000},"commodityCode":"MB50"},
        {"description":{"provider":"VT"},"oriValue":100000,"prices":{"QXV":120000},"commodityCode":"VT100"},
        {"description":{"provider":"MB"},"oriValue":2000000,"prices":{"QXV":1300000},"commodityCode":"MB2M"}])";

// Plays both servers behind the exchange: the HTTP fixture serves the catalogue, history and
// orders, and the scripted game server hands out the configuration and the tokens. Config() and
// the token handler run when a request arrives, so a test can change baseUrl or tokenOk after
// SetUp and the next answer follows it.
class ChangeGiftFlow : public SocialFlowTest {
protected:
    // The replies are registered before EnterMenu, so no request from the menu onwards can find
    // its path or extension unscripted.
    void SetUp() override {
        SocialFlowTest::SetUp();
        web.Script("/cards", {200, kCards});
        web.Script("/items", {200, Items()});
        web.Script("/history", {200, R"({"items":[{"time":"29/12 08:00","paidAmt":50000,
            "cards":[{"cardValue":50000,"provider":"VN","code":"C-1","serial":"S-1"}]}]})"});
        // The second item's picture comes first: each still lands on its own item.
        web.Script("/img/0.png",
                   support::FixtureReply(200, support::TestPictures::PngBytes(40, 30)).WithDelay(300));
        // The pictures differ in size, 40 by 30 against 20 by 10, so the width alone later tells
        // which one an item received.
        web.Script("/img/1.png", {200, support::TestPictures::PngBytes(20, 10)});
        web.Script("/img/2.png", {404, ""});
        web.Script("/trade-card", {200, R"({"cards":[{"amount":50000,"serial":"SER-9","code":"COD-9",
            "expired":"31/12/2027","provider":"VN"}]})"});
        web.Script("/trade-item", {200, R"({"deliveryCode":"D-42"})"});
        server.OnExtension(GET_CONFIG, [this](const sfstest::ExtensionCall& call) { call.Reply(Config()); });
        server.OnExtension(GET_TRADE_CARD_TOKEN, [this](const sfstest::ExtensionCall& call) {
            // The reply repeats the action type, and the id where one was sent, which ties the
            // token to the request it was asked for. The history request may come without an id,
            // so the key is tested before its value is dereferenced.
            ObjectPtr p = Status(tokenOk);
            p->PutUtfString("actionType", *call.params->GetUtfString("actionType"));
            if (call.params->ContainsKey("id")) {
                p->PutUtfString("id", *call.params->GetUtfString("id"));
            }
            p->PutUtfString("message", "tok-1");
            call.Reply(p);
        });
        EnterMenu();
    }
    // Built at run time because the picture addresses must point at this fixture server. Item 1,
    // for example, becomes "Quà 1" with the picture /img/1.png, the price 20000 and the code IT1.
    std::string Items() const {
        std::string list = "[";
        for (int i = 0; i < 3; ++i) {
            list += std::string(i ? "," : "") + R"({"description":{"title":"Quà )" + std::to_string(i) +
                    R"(","url":")" + web.Url("/img/" + std::to_string(i) + ".png") +
                    R"("},"prices":{"QXV":)" + std::to_string(10000 * (i + 1)) + R"(},"commodityCode":"IT)" +
                    std::to_string(i) + R"("})";
        }
        return list + "]";
    }
    ObjectPtr Config() const {
        ObjectPtr p = Status(true);
        p->PutUtfString("configGroupKey", "DOI_THUONG");
        // Keys and values are parallel lists, matched by position: MIN_CASH is the seventh key and
        // "10000" the seventh value. A change to one list needs the same change in the other.
        // OTHER stands for a key the window does not use.
        p->PutUtfStringArray("arrConfigKey", {"BASE_URL", "CARD_LIST_URL", "TRADE_CARD_URL", "TRADE_LIST_URL",
                                              "PRODUCT_LIST_URL", "TRADE_PRODUCT_URL", "MIN_CASH", "OTHER"});
        p->PutUtfStringArray("arrConfigValue",
                             {baseUrl.empty() ? web.Url("") : baseUrl, "/cards", "/trade-card", "/history",
                              "/items", "/trade-item", "10000", "x"});
        return p;
    }
    CWindowChangeGift& Window() { return CGlobal::Gui.windowChangeGift; }
    CWindowChangeGiftSuccess& Popup() { return CGlobal::Gui.windowChangeGiftSuccess; }
    // Searches the snapshot taken by the last Arrived call and returns the first match, or null.
    // The pointer goes into requests_, so it is valid only until Arrived replaces that list.
    const support::RecordedRequest* Find(const std::string& path) {
        for (const auto& r : requests_) {
            if (r.path == path) {
                return &r;
            }
        }
        return nullptr;
    }
    // Takes a new snapshot of the requests before searching, so it has to be called before Find
    // can see anything recent.
    bool Arrived(const std::string& path) {
        requests_ = web.Requests();
        return Find(path) != nullptr;
    }
    void OpenCatalogue() {
        CGlobal::Gui.frameMainMenu.OnClickButton(&CGlobal::Gui.frameMainMenu.btnChangeGift);
        ASSERT_TRUE(Window().GetVisible());
        // Waits for the slowest part too: the delayed first picture must have landed, and the one
        // answered with 404 must no longer count as pending. A failure here returns only from this
        // helper.
        ASSERT_TRUE(RunUntil([&] {
            return Window().GetCards().size() == 3 && Window().GetItems().size() == 3 &&
                   Window().GetHistoryRows() == 1 && Window().GetPendingPictures() == 0;
        }));
    }

    support::HttpFixtureServer web;
    std::string baseUrl;
    bool tokenOk = true;
    std::vector<support::RecordedRequest> requests_;
};

TEST_F(ChangeGiftFlow, ShowingLoadsTheCatalogueWithPicturesAndTheHistoryWithTheToken) {
    OpenCatalogue();
    ASSERT_TRUE(Arrived("/history"));
    EXPECT_EQ(Find("/history")->method, "GET");
    EXPECT_EQ(Find("/history")->Header("Authorization"), "Bearer tok-1");
    // The catalogue is public, so the token goes out with the history request but not with this
    // one.
    EXPECT_FALSE(Find("/cards")->HasHeader("Authorization"));
    EXPECT_EQ(*Request(GET_TRADE_CARD_TOKEN, 0)->GetUtfString("actionType"), "TradeList");
    // The value arrives as the text "10000" and is stored as a number.
    EXPECT_EQ(Window().GetService().minCash, 10000);

    // Mobifone's cards only, one after the other.
    auto& cards = Window().GetCards();
    // The window opens on the first network, so both MB cards show and the VT card is hidden.
    // Hidden cards stay in the list, and the indexes below remain those of kCards.
    EXPECT_TRUE(cards[0].button->GetVisible());
    EXPECT_FALSE(cards[1].button->GetVisible());
    EXPECT_TRUE(cards[2].button->GetVisible());
    EXPECT_EQ(cards[0].button->GetText(), "50K VND");
    // Amounts are shortened: 50000 reads "50K", and 1300000 reads "1.30M" with two decimals.
    EXPECT_EQ(cards[2].price->GetText(), "1.30M Lumo");
    Window().OnClickButton(&Window().GetNetworkButton(CWindowChangeGift::NET_VIETTEL));
    EXPECT_TRUE(cards[1].button->GetVisible());
    EXPECT_FALSE(cards[0].button->GetVisible());
    // Activating the card tab again puts the filter back to the first network, although the other
    // one was selected a moment ago.
    Window().GetTabs().ActiveTab(CWindowChangeGift::TAB_CARD, true);
    EXPECT_TRUE(cards[0].button->GetVisible());

    // Each picture on the item that asked for it; a failed one keeps the stand-in.
    auto& items = Window().GetItems();
    ASSERT_TRUE(items[0].picture);
    ASSERT_TRUE(items[1].picture);
    EXPECT_EQ(items[0].picture->GetPixelsWide(), 40);
    EXPECT_EQ(items[1].picture->GetPixelsWide(), 20);
    EXPECT_FALSE(items[2].picture);
    EXPECT_TRUE(items[2].button->GetVisible());
    EXPECT_EQ(items[2].price->GetText(), "30K Lumo");

    // The expected cells follow from the scripted entry: cardValue 50000 becomes "50K VND", the
    // paid amount gets a minus sign as "-50K", and the provider code VN is written as a name.
    const char* row[] = {"29/12 08:00", "50K VND", "-50K", "Vinaphone", "C-1", "S-1"};
    for (int col = 0; col < CWindowChangeGift::HISTORY_COLUMNS; ++col) {
        EXPECT_EQ(Window().GetHistoryCell(0, col), row[col]) << col;
    }
    EXPECT_FALSE(BusyShown());
}

TEST_F(ChangeGiftFlow, ACardOrderEndsInTheSuccessPopup) {
    OpenCatalogue();
    Window().OnClickButton(Window().GetCards()[0].button.get());
    EXPECT_EQ(Confirm(), "Bạn có chắc chắn muốn dùng 60K Lumo để đổi thẻ Mobilefone mệnh giá 50K VND không?");
    AnswerConfirm(true);
    // Request 0 was the token for the history, so the order's own token request is number 1. Its
    // id is the commodity code of the chosen card.
    ObjectPtr token = Request(GET_TRADE_CARD_TOKEN, 1);
    ASSERT_TRUE(token);
    EXPECT_EQ(*token->GetUtfString("actionType"), "Trade");
    EXPECT_EQ(*token->GetUtfString("id"), "MB50");
    ASSERT_TRUE(RunUntil([&] { return Popup().GetVisible(); }));
    ASSERT_TRUE(Arrived("/trade-card"));
    // The reference points into the snapshot, which is why Arrived is not called again while it is
    // in use.
    const support::RecordedRequest& order = *Find("/trade-card");
    EXPECT_EQ(order.method, "POST");
    EXPECT_EQ(order.Header("Authorization"), "Bearer tok-1");
    rapidjson::Document body;
    // The body is parsed, so the order of its fields does not matter here. The types do: quantity
    // is a number and userId a string.
    body.Parse(order.body.c_str());
    ASSERT_TRUE(body.IsObject());
    EXPECT_STREQ(body["commodityCode"].GetString(), "MB50");
    EXPECT_EQ(body["quantity"].GetInt(), 1);
    EXPECT_STREQ(body["userId"].GetString(), "77");
    EXPECT_TRUE(Popup().IsShowingCard());
    EXPECT_EQ(Popup().GetAmount().GetText(), "50K VND");
    EXPECT_EQ(Popup().GetSerial().GetText(), "Serial: SER-9");
    EXPECT_EQ(Popup().GetCode().GetText(), "Mã thẻ: COD-9");
    EXPECT_EQ(Popup().GetExpiry().GetText(), "Hết hạn: 31/12/2027");
    EXPECT_FALSE(BusyShown());
    Popup().OnClickButton(&Popup().GetCloseButton());
    EXPECT_FALSE(Popup().GetVisible());
}

TEST_F(ChangeGiftFlow, AnItemOrderShowsTheOrderedItem) {
    OpenCatalogue();
    Window().OnClickButton(Window().GetItems()[1].button.get());
    EXPECT_EQ(Confirm(), "Bạn có chắc chắn muốn dùng 20K Lumo để đổi vật phẩm Quà 1 không?");
    AnswerConfirm(true);
    ASSERT_TRUE(RunUntil([&] { return Popup().GetVisible(); }));
    EXPECT_EQ(*Request(GET_TRADE_CARD_TOKEN, 1)->GetUtfString("actionType"), "Trade_Product");
    ASSERT_TRUE(Arrived("/trade-item"));
    // Compared as exact text, so the names, their order and the absence of further fields are all
    // fixed.
    EXPECT_EQ(Find("/trade-item")->body, R"({"commodityCode":"IT1","payingCCY":"QXV","userId":"77"})");
    EXPECT_FALSE(Popup().IsShowingCard());
    // The title is taken from the catalogue entry that was ordered, while the delivery code comes
    // from the server's answer.
    EXPECT_EQ(Popup().GetItemTitle().GetText(), "Quà 1");
    EXPECT_EQ(Popup().GetDeliveryCode().GetText(), "Mã đổi: D-42");
}

TEST_F(ChangeGiftFlow, RefusedOrdersShowTheTransactionError) {
    OpenCatalogue();
    // Too little cash: 1,300,000 + 10,000 is more than the 1,234,567 held.
    Window().OnClickButton(Window().GetCards()[2].button.get());
    EXPECT_EQ(Message(), "Bạn cần phải có tối thiểu 1310000 Lumo để đổi thẻ này!!");
    // The refusal comes before the question, so the player is never asked to confirm an order that
    // cannot be paid.
    EXPECT_EQ(Confirm(), "");
    HideMessage();

    // An order can fail at three points: the token is refused, the HTTP server answers with an
    // error, or it answers 200 with "cards" that is not a list. The player sees the same text each
    // time.
    const struct {
        bool token;
        support::FixtureReply reply;
    } cases[] = {{false, {200, "{}"}}, {true, {500, "down"}}, {true, {200, R"({"cards":"none"})"}}};
    for (const auto& c : cases) {
        tokenOk = c.token;
        web.Script("/trade-card", c.reply);
        Window().OnClickButton(Window().GetCards()[0].button.get());
        AnswerConfirm(true);
        // Waits for the message and for the overlay to go, because a failed order must not leave
        // the screen blocked.
        ASSERT_TRUE(RunUntil([&] { return Message() == CFunction::TRADE_ERROR_TEXT && !BusyShown(); }))
            << c.reply.status << " " << c.reply.body;
        EXPECT_FALSE(Popup().GetVisible());
        // The next row waits for this same text, so a message left open would satisfy that wait
        // before the new order had failed.
        HideMessage();
    }
}

TEST_F(ChangeGiftFlow, AnAddressThatMayNotCarryTheTokenGetsNothing) {
    // Must be set before Show, so that the configuration answer already carries this address.
    baseUrl = "http://doithuong.example";
    CGlobal::Gui.windowChangeGift.Show();
    ASSERT_TRUE(RunUntil([&] { return Message() == CGameChangeGiftController::HISTORY_ERROR_TEXT; }));
    // Gives a request that should not exist time to arrive, because the counts below prove nothing
    // if taken too early.
    RunFor(std::chrono::milliseconds(100));
    EXPECT_EQ(CountOf(GET_TRADE_CARD_TOKEN), 0u);
    // Not even the catalogue, which needs no token, is fetched from the fixture once the address
    // is refused.
    EXPECT_EQ(web.RequestCount(), 0u);
    EXPECT_FALSE(BusyShown());
}

}  // namespace
}  // namespace social_test
