// The development server's social and shop answers over TCP: mail and news, every leaderboard, the
// world chat between two players with its limits, gift codes once per account, the shop's rates and
// test cards, and the daily cash; each with its refusals and the money it moves.

#include <gtest/gtest.h>

#include <httplib.h>
#include <rapidjson/document.h>

#include <fstream>
#include <map>

#include "DevClient.h"
#include "devserver/DevServer.h"
#include "devserver/WebAnswers.h"
#include "DevClient.h"
#include "support/TempFolder.h"

using namespace Sfs2X;
using Entities::Data::SFSObject;
using devclient::Member;
using devclient::Message;
using devclient::Ok;
using devclient::Texts;
using ObjectPtr = devclient::ObjectPtr;

namespace {

// Every test gets its own folder and server, so accounts, mail and money don't carry over. The
// member order matters: the server needs the folder's path and the port comes from the running
// server. Destruction runs the other way, so the server is gone before its folder.
struct SocialAnswersTest : ::testing::Test {
    static devserver::DevServerOptions Options(const std::string& folder) {
        devserver::DevServerOptions options;
        options.dataFolder = folder;
        // 0 lets the system pick a free port, so tests can run side by side; GamePort tells which
        // one it became.
        options.gamePort = 0;
        options.seed = 5;
        options.giftCodes = {{"THEM01", 7000, 0}};
        // Small limits that a test can reach with a few lines. The window of an hour is far longer
        // than a test runs, so lines don't drop out of the count while it is going on.
        options.social.chatLength = 20;
        options.social.chatBurst = 3;
        options.social.chatWindow = std::chrono::hours(1);
        return options;
    }
    support::TempFolder folder;
    devserver::DevServer server{Options(folder.Path())};
    unsigned short port = server.GamePort();
};

TEST_F(SocialAnswersTest, MailboxStartsWithTheWelcomeMailAndKeepsReadsAndDeletes) {
    Member alice, bob;
    ASSERT_TRUE(alice.Register(port, "alice_01"));
    ASSERT_TRUE(bob.Register(port, "bobby_01"));
    // The third argument names the command the answer arrives under, which here differs from the
    // one that was sent.
    EXPECT_EQ(*alice.Ask("GET_EMAIL_LIST", {{"emailAction", "countunread"}}, "GET_COUNT_EMAIL_UNREAD")
                   ->GetInt("countEmailUnread"),
              1);
    auto list = alice.Ask("GET_EMAIL_LIST", {{"emailAction", "list"}});
    ASSERT_TRUE(Ok(list));
    ASSERT_EQ(Texts(list, "arrTitle").size(), 1u);
    EXPECT_EQ(Texts(list, "arrFromUserName")[0], "Hệ thống");
    EXPECT_EQ((*list->GetIntArray("arrEmailStatus"))[0], 0);
    const int aliceMail = (*list->GetIntArray("arrEmailID"))[0];
    // A real id from another mailbox, so the refusals below test who owns the mail and not just
    // whether the id exists.
    const int bobMail = (*bob.Ask("GET_EMAIL_LIST", {{"emailAction", "list"}})->GetIntArray("arrEmailID"))[0];

    const auto action = [](const std::string& name, int id) {
        auto params = SFSObject::NewInstance();
        params->PutUtfString("emailAction", name);
        // An id of 0 is left out of the request, which lets one helper make both the calls without
        // an id and the read that lacks the id it needs.
        if (id != 0) {
            params->PutInt("id", id);
        }
        return params;
    };
    // The steps run in order on one mailbox and build on each other: the mail is read, then
    // deleted, and a second delete finds nothing. Clearing an empty box still succeeds.
    const struct {
        const char* action;
        int id;
        const char* answer;
        bool ok;
        int unreadAfter;
        std::size_t mailsAfter;
    } steps[] = {
        {"read", bobMail, "POST_EMAIL_READ", false, 1, 1},  // another account's mail
        {"read", 0, "POST_EMAIL_READ", false, 1, 1},
        {"read", aliceMail, "POST_EMAIL_READ", true, 0, 1},
        {"delete", bobMail, "POST_EMAIL_DELETE", false, 0, 1},
        {"delete", aliceMail, "POST_EMAIL_DELETE", true, 0, 0},
        {"delete", aliceMail, "POST_EMAIL_DELETE", false, 0, 0},
        {"deleteAll", 0, "POST_EMAIL_DELETE_ALL", true, 0, 0},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Ok(alice.Ask("GET_EMAIL_LIST", action(step.action, step.id), step.answer)), step.ok)
            << step.action << " " << step.id;
        // Counted again after refused steps too, so a refusal that changed the mailbox would show.
        EXPECT_EQ(*alice.Ask("GET_EMAIL_LIST", action("countunread", 0), "GET_COUNT_EMAIL_UNREAD")
                       ->GetInt("countEmailUnread"),
                  step.unreadAfter);
        EXPECT_EQ(Texts(alice.Ask("GET_EMAIL_LIST", action("list", 0)), "arrTitle").size(), step.mailsAfter);
    }
    EXPECT_EQ(Texts(bob.Ask("GET_EMAIL_LIST", action("list", 0)), "arrTitle").size(), 1u);  // untouched
    // Bob's box has to be empty before the next login. Otherwise a mail kept from before and a
    // second welcome mail couldn't be told apart.
    bob.Ask("GET_EMAIL_LIST", action("deleteAll", 0), "POST_EMAIL_DELETE_ALL");

    // The welcome mail comes once: logging in again finds the box as it was left.
    Member again;
    ASSERT_TRUE(again.Login(port, "InitZone", "login", "bobby_01"));
    EXPECT_TRUE(Texts(again.Ask("GET_EMAIL_LIST", action("list", 0)), "arrTitle").empty());
}

TEST_F(SocialAnswersTest, NewsComeFromTheDataFolderFile) {
    Member alice;
    ASSERT_TRUE(alice.Register(port, "alice_01"));
    // With no file in the folder there is still one piece of news to show.
    EXPECT_EQ(Texts(alice.Ask("GET_THONG_BAO", SFSObject::NewInstance()), "arrNewsTitle").size(), 1u);
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the next request. The server is already running, which shows that it picks up the
    // file without a restart. A tab parts title and text; the comment line and the line without a
    // tab are left out.
    std::ofstream(folder.Path() + "/news.txt") << "# a comment\nBảo trì\tTối nay máy chủ nghỉ\nno tab here\n"
                                                  "Giải đấu\tSâm lốc cuối tuần\n";
    const ObjectPtr news = alice.Ask("GET_THONG_BAO", SFSObject::NewInstance());
    EXPECT_EQ(Texts(news, "arrNewsTitle"), (std::vector<std::string>{"Bảo trì", "Giải đấu"}));
    EXPECT_EQ(Texts(news, "arrNewsDes"), (std::vector<std::string>{"Tối nay máy chủ nghỉ", "Sâm lốc cuối tuần"}));
}

TEST_F(SocialAnswersTest, EveryBoardRanksFromTheStore) {
    Member alice, bob, carol;
    ASSERT_TRUE(alice.Register(port, "alice_01"));
    ASSERT_TRUE(bob.Register(port, "bobby_01"));
    ASSERT_TRUE(carol.Register(port, "carol_01"));
    {
        // Hands as the tables write them: alice wins twice at Tien Len, bob once big at Sam.
        devserver::AccountStore store(server.StorePath());
        // Writes both sides of a hand in one call, as a gain and a loss of the same amount. After
        // the three hands alice is up 2000, bob is up 5000 and carol is down 7000. ASSERT works in
        // this lambda because it returns nothing.
        const auto hand = [&](std::int64_t winner, std::int64_t loser, double amount, const char* game) {
            devserver::HistoryEntry won{winner, devserver::HistoryEntry::kGame, amount, "Thắng", "", game};
            devserver::HistoryEntry lost{loser, devserver::HistoryEntry::kGame, -amount, "Thua", "", game};
            ASSERT_EQ(store.MoveMoney({{winner, amount}, {loser, -amount}}, {won, lost}),
                      devserver::StoreResult::kOk);
        };
        hand(alice.AccountId(), carol.AccountId(), 1000, "Mavix_TLMN");
        hand(alice.AccountId(), carol.AccountId(), 1000, "Mavix_TLMN");
        hand(bob.AccountId(), carol.AccountId(), 5000, "Mavix_SamLoc");
    }
    // The daigia board goes by cash, so carol is on it despite her losses. The topvip board adds
    // up the money played whichever way it went: carol 7000, bob 5000, alice 2000. Boards for one
    // game count that game's hands alone, and a game without hands gives an empty list that still
    // succeeds.
    const struct {
        const char* type;
        const char* game;
        std::vector<std::string> names;
    } boards[] = {
        {"daigia", "", {"bobby_01", "alice_01", "carol_01"}},
        {"day", "", {"bobby_01", "alice_01"}},  // only net winners
        {"week", "", {"bobby_01", "alice_01"}},
        {"month", "", {"bobby_01", "alice_01"}},
        {"mavix", "", {"bobby_01", "alice_01"}},
        {"topvip", "", {"carol_01", "bobby_01", "alice_01"}},  // by money played
        {"day", "Mavix_TLMN", {"alice_01"}},
        {"mavix", "Mavix_SamLoc", {"bobby_01"}},
        {"week", "Mavix_XiTo", {}},
    };
    for (const auto& board : boards) {
        const ObjectPtr answer = alice.Ask("GET_LEADER_BOARD", {{"type", board.type}, {"game_type", board.game}});
        ASSERT_TRUE(Ok(answer)) << board.type << " " << board.game;
        EXPECT_EQ(*answer->GetUtfString("leaderboardType"), board.type);
        EXPECT_EQ(*answer->GetUtfString("leaderboardGame"), board.game);
        EXPECT_EQ(Texts(answer, "leaderboardUserName"), board.names) << board.type << " " << board.game;
        // The amounts are checked on the boards over all games; a board for one game is checked by
        // its counts of hands further down.
        if (*board.game == '\0') {
            EXPECT_EQ(answer->GetDoubleArray("leaderboardAmt_K")->size(), board.names.size());
        }
    }
    const ObjectPtr richest = alice.Ask("GET_LEADER_BOARD", {{"type", "daigia"}, {"game_type", ""}});
    // The amount is the full cash, not thousands of it.
    EXPECT_EQ((*richest->GetDoubleArray("leaderboardAmt_K"))[0], devserver::AccountStore::kStartingCash + 5000);
    const ObjectPtr tienLen = alice.Ask("GET_LEADER_BOARD", {{"type", "month"}, {"game_type", "Mavix_TLMN"}});
    // Alice won both of her Tien Len hands; bob's Sam hand is not counted here.
    EXPECT_EQ(*tienLen->GetIntArray("leaderboardWinGame"), std::vector<std::int32_t>{2});
    EXPECT_EQ(*tienLen->GetIntArray("leaderboardTotalGame"), std::vector<std::int32_t>{2});

    // An unknown type, a pairing that doesn't exist (the cash board for one game) and a piece of
    // SQL in place of a type must all be refused instead of answered with an empty board.
    for (const auto& bad : {std::make_pair("year", ""), std::make_pair("daigia", "Mavix_TLMN"),
                            std::make_pair("' OR 1=1 --", "")}) {
        EXPECT_FALSE(Ok(alice.Ask("GET_LEADER_BOARD", {{"type", bad.first}, {"game_type", bad.second}})))
            << bad.first;
    }
}

TEST_F(SocialAnswersTest, WorldChatReachesEveryOpenWindowWithinItsLimits) {
    Member alice, bob;
    ASSERT_TRUE(alice.Register(port, "alice_01"));
    ASSERT_TRUE(bob.Register(port, "bobby_01"));
    EXPECT_FALSE(Ok(alice.Ask("CHAT_SEND_MSG", {{"room_id", "world"}, {"message", "chào"}})));  // not open
    const ObjectPtr state = alice.Ask("CHAT_ACTIVED", SFSObject::NewInstance(), "CHAT_ROOM_STATE");
    ASSERT_TRUE(state && state->GetSFSArray("room_list"));
    ASSERT_GE(state->GetSFSArray("room_list")->Size(), 1u);
    // World comes first in the list, which the later check of carol's room list relies on when it
    // reads index 0.
    EXPECT_EQ(*state->GetSFSArray("room_list")->GetSFSObject(0)->GetUtfString("room_id"), "world");
    bob.Ask("CHAT_ACTIVED", SFSObject::NewInstance(), "CHAT_ROOM_STATE");

    const ObjectPtr echo = alice.Ask("CHAT_SEND_MSG", {{"room_id", "world"}, {"message", "  chào cả nhà "}});
    ASSERT_TRUE(Ok(echo));
    // The spaces around the text are removed before it is sent on, so the sender's echo and what
    // bob hears are the same.
    EXPECT_EQ(*echo->GetUtfString("message"), "chào cả nhà");
    EXPECT_TRUE(bob.Hears("world:alice_01:chào cả nhà"));

    // The order matters. Alice's greeting above was her first line, and the refused posts don't
    // use up her allowance. The 20 accented characters are line two and "lần ba" is line three, so
    // the next one is over the limit of 3. The length is counted in characters, not bytes.
    const struct {
        const char* room;
        std::string message;
        const char* refusal;  // part of the message; nullptr: posted
    } posts[] = {
        {"nowhere", "xin chào", "chưa vào phòng"},
        {"world", "   ", "trống"},
        {"world", std::string(21, 'a'), "dài quá 20"},
        {"world", "ếếếếếếếếếếếếếếếếếếếế", nullptr},  // 20 characters of two bytes each
        {"world", "lần ba", nullptr},
        {"world", "lần bốn", "quá nhanh"},  // three lines within the window
    };
    for (const auto& post : posts) {
        const ObjectPtr answer = alice.Ask("CHAT_SEND_MSG", {{"room_id", post.room}, {"message", post.message}});
        EXPECT_EQ(Ok(answer), post.refusal == nullptr) << post.message;
        if (post.refusal) {
            EXPECT_NE(Message(answer).find(post.refusal), std::string::npos) << Message(answer);
        }
    }
    // Bob's limit is his own; a newcomer sees the room's lines; a closed window hears nothing more.
    bob.Ask("CHAT_SEND_MSG", {{"room_id", "Mavix_TLMN"}, {"message", "ai chơi không"}});
    EXPECT_TRUE(alice.Hears("Mavix_TLMN:bobby_01:ai chơi không"));
    Member carol;
    ASSERT_TRUE(carol.Register(port, "carol_01"));
    const ObjectPtr later = carol.Ask("CHAT_ACTIVED", SFSObject::NewInstance(), "CHAT_ROOM_STATE");
    const auto world = later->GetSFSArray("room_list")->GetSFSObject(0)->GetSFSArray("message_list");
    // Three accepted lines by alice: the refused ones aren't kept, and bob's line belongs to
    // another room. The list runs from oldest to newest, so index 2 is the last one.
    ASSERT_EQ(world->Size(), 3u);
    EXPECT_EQ(*world->GetSFSObject(2)->GetUtfString("message"), "lần ba");
    // Ask waits for the answer, so bob's window is closed before carol posts.
    bob.Ask("CHAT_DEACTIVED", SFSObject::NewInstance());
    carol.Ask("CHAT_SEND_MSG", {{"room_id", "world"}, {"message", "còn ai không"}});
    EXPECT_TRUE(alice.Hears("world:carol_01:còn ai không"));
    // Something that must not arrive can be tested just by waiting a while. Alice has already
    // heard the line at this point, so a copy for bob would be on its way.
    bob.events.PumpFor(std::chrono::milliseconds(100));
    const auto bobHeard = bob.Heard();
    EXPECT_EQ(std::count(bobHeard.begin(), bobHeard.end(), "world:carol_01:còn ai không"), 0);
}

TEST_F(SocialAnswersTest, AGiftCodePaysOncePerAccount) {
    Member alice, bob;
    ASSERT_TRUE(alice.Register(port, "alice_01"));
    ASSERT_TRUE(bob.Register(port, "bobby_01"));
    const double start = devserver::AccountStore::kStartingCash;
    // The cases run in order on one account, and cashAfter is the running balance: 50000 from the
    // first code, then 7000 from the last, with the refusals between them adding nothing.
    const struct {
        const char* code;
        const char* refusal;  // nullptr: paid
        double cashAfter;
    } codes[] = {
        {"LUMO24", nullptr, start + 50000},
        {" lumo24 ", "đã dùng", start + 50000},  // any case, spaces around
        {"TET2020", "hết hạn", start + 50000},
        {"KHONGCO", "không đúng", start + 50000},
        {"", "không đúng", start + 50000},
        {"THEM01", nullptr, start + 57000},  // added by the server's options
    };
    for (const auto& c : codes) {
        const ObjectPtr answer = alice.Ask("RECEIVE_GIFT_CODE", {{"giftCode", c.code}});
        EXPECT_EQ(Ok(answer), c.refusal == nullptr) << c.code;
        if (c.refusal) {
            EXPECT_NE(Message(answer).find(c.refusal), std::string::npos) << Message(answer);
        }
        // Checked after refusals too, so a code that is turned down but still pays would fail.
        EXPECT_TRUE(alice.CashBecomes(c.cashAfter)) << c.code << " " << alice.Cash();
    }
    EXPECT_TRUE(Ok(bob.Ask("RECEIVE_GIFT_CODE", {{"giftCode", "LUMO24"}})));  // once per account
    devserver::AccountStore store(server.StorePath());
    const auto rewards = store.History(alice.AccountId(), devserver::kHistoryReward);
    // The newest entry comes first, so the 7000 of the last code stands before the 50000. The
    // refused codes leave no entry.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].cash, 7000);
    EXPECT_EQ(rewards[1].cash, 50000);
    // The stored balance must agree with the one the client was told.
    EXPECT_EQ(store.FindById(alice.AccountId())->cash, start + 57000);
}

TEST_F(SocialAnswersTest, ShopRatesAndOnlyTestCardsPay) {
    Member alice;
    ASSERT_TRUE(alice.Register(port, "alice_01"));
    const ObjectPtr cards = alice.Ask("GET_TY_GIA_QUY_DOI", {{"tyGiaType", "PP-CARD"}, {"currencyCode", "QXV"}});
    ASSERT_TRUE(Ok(cards));
    EXPECT_EQ(*cards->GetUtfString("tyGiaType"), "PP-CARD");
    const auto networks = Texts(cards, "arrLoaiThe");
    // The networks and their rates come as two arrays matched by index, so they must be equally
    // long.
    EXPECT_EQ(networks.size(), cards->GetDoubleArray("arrTyGia")->size());
    for (const char* network : {"MB", "VT", "VN", "BIT"}) {
        EXPECT_NE(std::find(networks.begin(), networks.end(), network), networks.end()) << network;
    }
    const ObjectPtr sms = alice.Ask("GET_TY_GIA_QUY_DOI", {{"tyGiaType", "SMS"}, {"currencyCode", "QXV"}});
    EXPECT_EQ(Texts(sms, "arrMaCodeVT").size(), sms->GetDoubleArray("arrTyGia")->size());
    const ObjectPtr format = alice.Ask("GET_CONFIG", {{"configGroupKey", "SMS_FORMAT"}});
    const auto keys = Texts(format, "arrConfigKey");
    EXPECT_NE(std::find(keys.begin(), keys.end(), "SMS_NUMBER"), keys.end());
    EXPECT_EQ(Texts(alice.Ask("GET_CONFIG", {{"configGroupKey", "FREE_CASH"}}), "arrConfigKey").size(), 5u);
    // A group that isn't known is refused instead of answered with an empty list.
    EXPECT_FALSE(Ok(alice.Ask("GET_CONFIG", {{"configGroupKey", "SECRETS"}})));

    const double start = devserver::AccountStore::kStartingCash;
    // The unpaid rows each have one thing wrong: an unknown code, an empty serial, an unknown
    // network. The first test card pays 10000 each time and the second 50000, so the balance goes
    // from 20000 to 70000 on the last row.
    const struct {
        const char* code;
        const char* serial;
        const char* network;
        bool paid;
        double cashAfter;
    } topUps[] = {
        {devserver::kTestCards[0].code, "123456", "VT", true, start + 10000},
        {devserver::kTestCards[0].code, "123456", "VT", true, start + 20000},  // a test card pays each time
        {"123412341234", "123456", "VT", false, start + 20000},                // any other card pays nothing
        {devserver::kTestCards[1].code, "", "VT", false, start + 20000},
        {devserver::kTestCards[1].code, "123456", "XX", false, start + 20000},
        {devserver::kTestCards[1].code, "123456", "MB", true, start + 70000},
    };
    for (const auto& t : topUps) {
        const ObjectPtr answer = alice.Ask(
            "NAP_TIEN_THE_CAO", {{"maTheCao", t.code}, {"serialTheCao", t.serial}, {"nhaMang", t.network}});
        EXPECT_EQ(Ok(answer), t.paid) << t.code << " " << t.network;
        EXPECT_FALSE(Message(answer).empty());
        EXPECT_TRUE(alice.CashBecomes(t.cashAfter)) << t.code << " " << alice.Cash();
    }
    devserver::AccountStore store(server.StorePath());
    // One entry for each of the three paid rows; the refused cards are not booked.
    EXPECT_EQ(store.History(alice.AccountId(), devserver::kHistoryTopUp).size(), 3u);

    // The daily cash: once a day.
    EXPECT_TRUE(Ok(alice.Ask("RECEIVE_GIFT_LIST", SFSObject::NewInstance())));
    EXPECT_FALSE(Ok(alice.Ask("RECEIVE_GIFT_LIST", SFSObject::NewInstance())));
    // The daily cash adds 1000 to the 70000 from the cards, and the second request of the day adds
    // nothing.
    EXPECT_TRUE(alice.CashBecomes(start + 71000));
}

TEST_F(SocialAnswersTest, TheRewardExchangeSellsOnlyWithItsOwnTokenAndWithinTheBalance) {
    devserver::WebAnswers web(0, [&](httplib::Server& routes) { server.AddWebAnswers(routes); });
    // Has to come before the settings are read, because BASE_URL is built with this port.
    server.UseWebPort(web.Port());
    Member alice, bob;
    ASSERT_TRUE(alice.Register(port, "alice_01"));
    ASSERT_TRUE(bob.Register(port, "bobby_01"));
    const ObjectPtr config = alice.Ask("GET_CONFIG", {{"configGroupKey", "DOI_THUONG"}});
    EXPECT_EQ(*config->GetUtfString("configGroupKey"), "DOI_THUONG");
    const auto keys = Texts(config, "arrConfigKey");
    const auto values = Texts(config, "arrConfigValue");
    ASSERT_EQ(keys.size(), values.size());
    // The keys and values come as two arrays matched by index; the map lets the rest of the test
    // look up each address by name, as the app would have to.
    std::map<std::string, std::string> settings;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        settings[keys[i]] = values[i];
    }
    const std::string base = settings["BASE_URL"];
    // rfind with position 0 looks at the start of the text alone, so this checks that the base
    // address begins with the local host and the port in use.
    ASSERT_EQ(base.rfind("http://127.0.0.1:" + std::to_string(web.Port()) + "/", 0), 0u) << base;
    const std::string prefix = base.substr(base.find('/', 7));  // the path below the host

    httplib::Client http("127.0.0.1", web.Port());
    const auto cards = http.Get(prefix + settings["CARD_LIST_URL"]);
    ASSERT_TRUE(cards && cards->status == 200);
    rapidjson::Document list;
    list.Parse(cards->body.c_str());
    ASSERT_TRUE(list.IsArray() && list.Size() > 0);
    const auto items = http.Get(prefix + settings["PRODUCT_LIST_URL"]);
    rapidjson::Document products;
    products.Parse(items->body.c_str());
    ASSERT_TRUE(products.IsArray() && products.Size() > 0);
    const std::string url = products[0]["description"]["url"].GetString();
    const auto picture = http.Get(url.substr(url.find('/', 7)));
    ASSERT_TRUE(picture && picture->status == 200);
    // A PNG file starts with the byte 0x89 and the letters PNG. The escape ends before the P,
    // which is no hex digit.
    EXPECT_EQ(picture->body.substr(0, 4), "\x89PNG");

    // Returns an empty string when the token is refused, so a caller can test for a refusal
    // without looking at the answer.
    const auto token = [](Member& who, const std::string& action, const std::string& id) {
        const ObjectPtr answer = who.Ask("GET_TRADE_CARD_TOKEN", {{"actionType", action}, {"id", id}});
        EXPECT_EQ(*answer->GetUtfString("actionType"), action);
        return Ok(answer) ? *answer->GetUtfString("message") : std::string();
    };
    EXPECT_TRUE(token(alice, "Trade", "NO_SUCH_CARD").empty());
    EXPECT_TRUE(token(alice, "Trade", "ITEM_CAP").empty());  // an item is not a card
    // Returns 0 when no HTTP answer came at all, which matches none of the statuses expected
    // below.
    const auto order = [&](const std::string& path, const std::string& bearer, const std::string& body) {
        const httplib::Headers headers = {{"Authorization", "Bearer " + bearer}};
        const auto answer = http.Post(prefix + path, headers, body, "application/json");
        return answer ? answer->status : 0;
    };
    const std::string aliceId = std::to_string(alice.AccountId());
    // The quantity goes into the JSON without quotes and so arrives as a number, while the user id
    // is sent as text.
    const auto cardBody = [&](const std::string& code, const std::string& user, const char* quantity = "1") {
        return R"({"commodityCode":")" + code + R"(","quantity":)" + quantity + R"(,"paidCCY":"QXV","userId":")" +
               user + "\"}";
    };
    const std::string card = "CARD_VT_50000";  // 60 000 Lumo
    const std::string other = token(alice, "Trade", "CARD_MB_10000");
    EXPECT_EQ(order(settings["TRADE_CARD_URL"], other, cardBody(card, aliceId)), 401);  // a token names its card
    // Asking for a second token ends the first one. The next line shows it: the older token now
    // fails even for the card it was made for.
    const std::string forCard = token(alice, "Trade", card);
    EXPECT_EQ(order(settings["TRADE_CARD_URL"], other, cardBody("CARD_MB_10000", aliceId)), 401);  // replaced
    // A bad token, or one for another account, gives 401; a good token with an unusable body gives
    // 400. None of these may use up forCard, because the order after the loop still needs it.
    const struct {
        std::string bearer;
        std::string body;
        int status;
    } refused[] = {
        {"", cardBody(card, aliceId), 401},
        {"0123456789abcdef0123456789abcdef", cardBody(card, aliceId), 401},
        {forCard, cardBody(card, std::to_string(bob.AccountId())), 401},      // and its account
        {forCard, cardBody(card, aliceId, "2"), 400},
        {forCard, "{not json", 400},
    };
    for (const auto& r : refused) {
        EXPECT_EQ(order(settings["TRADE_CARD_URL"], r.bearer, r.body), r.status) << r.body;
    }
    const double start = devserver::AccountStore::kStartingCash;
    EXPECT_EQ(alice.Cash(), start);
    // The card is worth 50000 and costs 60000, and the price is what leaves the balance. One order
    // uses up the token, so repeating the same request can't charge twice.
    EXPECT_EQ(order(settings["TRADE_CARD_URL"], forCard, cardBody(card, aliceId)), 200);
    EXPECT_TRUE(alice.CashBecomes(start - 60000));
    EXPECT_EQ(order(settings["TRADE_CARD_URL"], forCard, cardBody(card, aliceId)), 401);  // used up

    // 300 000 for the shirt is past the 40 000 left; the refusal moves nothing.
    const std::string shirt = token(alice, "Trade_Product", "ITEM_SHIRT");
    EXPECT_EQ(order(settings["TRADE_PRODUCT_URL"], shirt,
                    R"({"commodityCode":"ITEM_SHIRT","payingCCY":"QXV","userId":")" + aliceId + "\"}"),
              402);
    // 150 000 for the cap is past bob's 100 000 less the 10 000 the exchange keeps.
    const std::string bobId = std::to_string(bob.AccountId());
    EXPECT_EQ(order(settings["TRADE_PRODUCT_URL"], token(bob, "Trade_Product", "ITEM_CAP"),
                    R"({"commodityCode":"ITEM_CAP","payingCCY":"QXV","userId":")" + bobId + "\"}"),
              402);

    // The history needs a token of its own kind, asked for without an item id. Neither an empty
    // token nor one made for an order opens it.
    const auto history = [&](const std::string& bearer) {
        return http.Get(prefix + settings["TRADE_LIST_URL"], {{"Authorization", "Bearer " + bearer}});
    };
    EXPECT_EQ(history("")->status, 401);
    EXPECT_EQ(history(forCard)->status, 401);  // an order's token is not a history token
    const auto trades = history(token(alice, "TradeList", ""));
    ASSERT_TRUE(trades && trades->status == 200);
    rapidjson::Document done;
    done.Parse(trades->body.c_str());
    ASSERT_TRUE(done.IsObject() && done["items"].IsArray());
    // Of all the orders sent above just the paid one is listed, with the price and the card's
    // value kept apart.
    ASSERT_EQ(done["items"].Size(), 1u);
    EXPECT_EQ(done["items"][0]["paidAmt"].GetDouble(), 60000);
    EXPECT_EQ(done["items"][0]["cards"][0]["cardValue"].GetDouble(), 50000);
    EXPECT_STREQ(done["items"][0]["cards"][0]["provider"].GetString(), "VT");

    devserver::AccountStore store(server.StorePath());
    // The store is read directly to show that the refused orders moved no money on either account.
    EXPECT_EQ(store.FindById(alice.AccountId())->cash, start - 60000);
    EXPECT_EQ(store.FindById(bob.AccountId())->cash, start);
    const auto lines = store.History(alice.AccountId(), devserver::kHistoryReward);
    ASSERT_EQ(lines.size(), 1u);
    // A purchase is booked under the same kind as gift rewards, with a minus sign.
    EXPECT_EQ(lines[0].cash, -60000);
}

TEST_F(SocialAnswersTest, FriendCallsActOnlyForTheTokensOwner) {
    devserver::WebAnswers web(0, [&](httplib::Server& routes) { server.AddWebAnswers(routes); });
    Member alice, bob;
    // Registers through Login instead of Register because the test needs the login event: its data
    // holds the token that the web calls are made with.
    const auto aliceLogin = alice.Login(port, "InitZone", "register", "alice_01");
    const auto bobLogin = bob.Login(port, "InitZone", "register", "bobby_01");
    ASSERT_TRUE(aliceLogin && bobLogin);
    const auto tokenOf = [](const devclient::EventPtr& login) {
        return *login->GetSFSObject("data")->GetSFSObject("data")->GetUtfString("token");
    };
    const std::string aliceToken = tokenOf(aliceLogin);
    const std::string bobToken = tokenOf(bobLogin);
    const std::string aliceId = std::to_string(alice.AccountId());
    const std::string bobId = std::to_string(bob.AccountId());

    httplib::Client http("127.0.0.1", web.Port());
    // Gives the HTTP status, or 0 when no answer came, so a lost connection can't pass for a
    // refusal.
    const auto post = [&](const std::string& path, const std::string& token, const std::string& body) {
        const auto answer =
            http.Post("/api/" + path, {{"Authorization", "Bearer " + token}}, body, "application/json");
        return answer ? answer->status : 0;
    };
    // Relation per list: who appears in which of the three arrays of `id`'s list.
    const auto lists = [&](const std::string& id, const std::string& token) {
        const auto answer = http.Get("/api/list-friend?userId=" + id, {{"Authorization", "Bearer " + token}});
        if (!answer || answer->status != 200) {
            return std::string("refused");
        }
        rapidjson::Document list;
        list.Parse(answer->body.c_str());
        // Builds one line of text from the three arrays so that a single comparison covers them
        // all. Each name is followed by a space and an empty array leaves just its key, as in
        // "buddies:await1:bobby_01 await2:". A name in the wrong array, or in two of them, changes
        // the text.
        std::string shown;
        for (const char* key : {"buddies", "await1", "await2"}) {
            shown += std::string(key) + ":";
            for (const auto& user : list[key].GetArray()) {
                shown += user["username"].GetString() + std::string(" ");
            }
        }
        return shown;
    };
    // The sender is named in the body, but the token decides: the same body is refused with bob's
    // token and accepted with alice's.
    const std::string request = R"({"from":{"userId":")" + aliceId + R"(","username":"alice_01"},"to":[{"userId":")" +
                                bobId + R"(","username":"bobby_01"}]})";
    const auto change = [&](const std::string& me, const std::string& other, int action) {
        return R"({"userId":")" + me + R"(","partnerUserId":")" + other + R"(","action":)" + std::to_string(action) +
               "}";
    };
    EXPECT_EQ(post("add-friend", bobToken, request), 401);  // bob cannot ask in alice's name
    EXPECT_EQ(post("add-friend", "", request), 401);
    // Bob's valid token doesn't open alice's list either.
    EXPECT_EQ(lists(aliceId, bobToken), "refused");
    EXPECT_EQ(post("add-friend", aliceToken, request), 200);
    // One request shows from both sides: await1 holds the people this user has asked, await2 those
    // who have asked this user.
    EXPECT_EQ(lists(aliceId, aliceToken), "buddies:await1:bobby_01 await2:");
    EXPECT_EQ(lists(bobId, bobToken), "buddies:await1:await2:alice_01 ");
    // The call answers 200 because alice speaks for herself, but it changes nothing. The status
    // alone doesn't show that, so the list is read again.
    EXPECT_EQ(post("change-rel-state", aliceToken, change(aliceId, bobId, 1)), 200);  // only bob may accept
    EXPECT_EQ(lists(aliceId, aliceToken), "buddies:await1:bobby_01 await2:");
    EXPECT_EQ(post("change-rel-state", bobToken, change(bobId, aliceId, 1)), 200);
    EXPECT_EQ(lists(aliceId, aliceToken), "buddies:bobby_01 await1:await2:");
    EXPECT_EQ(lists(bobId, bobToken), "buddies:alice_01 await1:await2:");
    // Bob's token with alice as the acting user is refused, even though he is her friend and could
    // end it in his own name.
    EXPECT_EQ(post("change-rel-state", bobToken, change(aliceId, bobId, -1)), 401);
    // Action -1 ends the friendship. Bob sends it and alice's list is read, which shows that the
    // change reaches the other side.
    EXPECT_EQ(post("change-rel-state", bobToken, change(bobId, aliceId, -1)), 200);
    EXPECT_EQ(lists(aliceId, aliceToken), "buddies:await1:await2:");
}

}  // namespace
