// The development server over TCP with the client library: registration and logins, the token that a
// game zone's login must show, one place per account, the lobby's joins, two clients at one table
// seeing the same hand, and bad input that is refused without harm.

#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <boost/make_shared.hpp>
#include <thread>

#include "devserver/DevServer.h"
#include "platform/sfs2x/Requests/Requests.h"
#include "platform/sfs2x/Util/PasswordUtil.h"
#include "support/SfsEventRecorder.h"
#include "support/TempFolder.h"

using namespace Sfs2X;
using Core::SFSEvent;
using Entities::Data::SFSObject;
using sfstest::SfsEventRecorder;
using ObjectPtr = boost::shared_ptr<Entities::Data::ISFSObject>;
using EventPtr = SfsEventRecorder::EventPtr;

namespace {

// Hashes in the same way as the client library's login code. The password commands below
// (CHANGE_PASS, CREATE_TRADE_PASS, TRADE_CASH) carry this digest, so a plain password put there
// would be compared as something else.
std::string Digest(const std::string& password) {
    return Util::PasswordUtil::MD5Password(password);
}

// One connection together with the log of what it received. The methods find answers by searching
// that log while pumping, so an event counts whether it came before or during the wait.
struct Player {
    // Must stay declared before `events`: members are initialized in declaration order, and the
    // recorder is built from this pointer.
    boost::shared_ptr<SmartFox> client = boost::make_shared<SmartFox>();
    SfsEventRecorder events{client};

    // An entry-zone login as the login screen sends it: the digest as the password and as "pass"; as
    // the lobby's move back sends it, the password itself and the digest as "pass".
    EventPtr Enter(unsigned short port, const std::string& type, const std::string& user,
                   const std::string& password, const std::string& zone = "InitZone",
                   bool asTheLobby = false) {
        // A failed connection gives an empty event, which LoggedIn reads the same way as a refused
        // login.
        if (!sfstest::ConnectClient(events, "127.0.0.1", port, zone)) {
            return {};
        }
        auto params = SFSObject::NewInstance();
        params->PutUtfString("type", type);
        params->PutUtfString("pass", Digest(password));
        // The flag goes out with the login screen's own logins. The lobby's move leaves it out,
        // and the test of that move then expects the earlier token to work still. A registration
        // leaves it out as well, yet its reply carries a token.
        if (!asTheLobby && type != "register") {
            params->PutBool("createNewToken", true);
        }
        // The digest travels in "pass" either way; what differs is the request's own password. For
        // "demo2424" the login screen sends Digest("demo2424") twice, while the lobby form sends
        // "demo2424" here and the digest in "pass".
        client->Send(boost::make_shared<Requests::LoginRequest>(
            user, asTheLobby ? password : Digest(password), zone, params));
        const EventPtr login = WaitLogin();
        // Skipped after a refusal, since no variables would follow and the wait would only run
        // out. After a login it matters, because tests dereference UserCash straight after Enter
        // and it may arrive later than the reply.
        if (LoggedIn(login)) {
            // The own user's variables follow the login reply.
            events.PumpUntil([&] { return client->MySelf() && client->MySelf()->GetVariable("UserCash"); });
        }
        return login;
    }
    // A game-zone login as the main menu sends it: the password itself, no parameters.
    EventPtr EnterZone(unsigned short port, const std::string& zone, const std::string& user,
                       const std::string& password) {
        if (!sfstest::ConnectClient(events, "127.0.0.1", port, zone)) {
            return {};
        }
        // With no "pass" in the request, a LOGIN reply is not yet proof of who is asking: the
        // server accepts even a guessed password here, and the account has to be proved by
        // GET_USER_INFO with the token.
        client->Send(boost::make_shared<Requests::LoginRequest>(user, password, zone));
        // Returns at the reply, without the wait for UserCash that Enter has, so a caller that
        // needs the variable must wait for it.
        return WaitLogin();
    }
    // Waits for either outcome, so a refusal ends the wait at once instead of running into the
    // time limit. The scan starts at the beginning of the log and has no break, so the last login
    // event recorded is the one returned; the result is empty when none came.
    EventPtr WaitLogin() {
        EventPtr result;
        events.PumpUntil([&] {
            for (const auto& e : events.Events()) {
                if (*e->Type() == *SFSEvent::LOGIN || *e->Type() == *SFSEvent::LOGIN_ERROR) {
                    result = e;
                }
            }
            return result != nullptr;
        });
        return result;
    }
    // The dereferences compare the text of the event types, not the pointers. An empty event, from
    // a failed connection or a wait that ran out, is simply not logged in.
    static bool LoggedIn(const EventPtr& e) { return e && *e->Type() == *SFSEvent::LOGIN; }

    // Sends a request and waits for the answer of the same command (or `answer`).
    ObjectPtr Ask(const std::string& command, ObjectPtr params = SFSObject::NewInstance(),
                  bool toRoom = false, const std::string& answer = "") {
        // Some commands are answered under another name: PLAYER_ENTER_ROOM, for example, is
        // answered by GAME_STATE.
        const std::string wanted = answer.empty() ? command : answer;
        // Taken before sending, so that an older answer to the same command is not mistaken for
        // the new one. With 7 events in the log, the search begins at index 7.
        const std::size_t seen = events.Events().size();
        // A null room addresses the zone's extension. With `toRoom` the request goes to the room
        // joined last, so a successful USER_JOIN_ROOM has to come first.
        client->Send(boost::make_shared<Requests::ExtensionRequest>(
            command, params, toRoom ? client->LastJoinedRoom() : nullptr));
        ObjectPtr found;
        // Each pass searches again from `seen`, and `!found` keeps the first match. If no answer
        // comes, the result is null: Ok turns that into false, but a test that reads fields
        // directly needs a real answer.
        events.PumpUntil([&] {
            for (std::size_t i = seen; i < events.Events().size() && !found; ++i) {
                const auto& e = events.Events()[i];
                if (*e->Type() == *SFSEvent::EXTENSION_RESPONSE && *e->GetString("cmd") == wanted) {
                    found = e->GetSFSObject("params");
                }
            }
            return found != nullptr;
        });
        return found;
    }
    // Extension pushes of these commands, in arrival order, as "command:noPlayer:cards".
    std::vector<std::string> Plays() const {
        std::vector<std::string> plays;
        for (const auto& e : events.Events()) {
            // Has to come before the read of "cmd", which is dereferenced unchecked and belongs to
            // extension responses; a login event in the same log would not have it.
            if (*e->Type() != *SFSEvent::EXTENSION_RESPONSE) {
                continue;
            }
            const std::string cmd = *e->GetString("cmd");
            if (cmd == "PLAYER_DANH_BAI" || cmd == "PLAYER_BO_LUOT" || cmd == "GAME_FINISH") {
                const auto p = e->GetSFSObject("params");
                std::string line = cmd;
                // Seat and cards are both optional, and a push without them leaves the bare
                // command. A PLAYER_DANH_BAI from seat 2 with cards 5 and 18 becomes
                // "PLAYER_DANH_BAI:2 5 18".
                if (const auto seat = p->GetInt("noPlayer")) {
                    line += ":" + std::to_string(*seat);
                }
                if (const auto cards = p->GetIntArray("cardThrow")) {
                    for (int card : *cards) {
                        line += " " + std::to_string(card);
                    }
                }
                plays.push_back(line);
            }
        }
        return plays;
    }
};

// A missing answer, an answer without "status" and a false "status" all count as refused. The
// first GetBool checks that the field is there, the second reads its value.
bool Ok(const ObjectPtr& answer) {
    return answer && answer->GetBool("status") && *answer->GetBool("status");
}

// Only creates the table; the creator is not seated and must still send USER_JOIN_ROOM. The new id
// comes back as "roomID", whereas the join expects it as "roomid". An empty password makes a table
// that can be joined without one.
ObjectPtr CreateSamTable(Player& player, double stake, const std::string& password) {
    auto create = SFSObject::NewInstance();
    create->PutUtfString("groupid", "Mavix_SamLoc-1");
    create->PutDouble("roomcash", stake);
    create->PutInt("maxuser", 5);
    create->PutUtfString("password", password);
    return player.Ask("CREATE_TABLE", create);
}

// GoogleTest builds a new fixture for each test, so each one starts its own server on its own
// folder, and accounts or tables made in one test do not reach the next.
struct DevServerTest : ::testing::Test {
    static devserver::DevServerOptions Options(const std::string& folder) {
        devserver::DevServerOptions options;
        options.dataFolder = folder;
        // Port 0 lets the system pick a free port, so test runs do not collide. The real number is
        // read back through GamePort().
        options.gamePort = 0;
        options.demoName = "demo01";
        options.demoPassword = "demo2424";
        options.seed = 5;
        options.tick = std::chrono::milliseconds(20);
        // Short clocks keep a whole hand within the tests' waits. In the two-client test neither
        // client plays a card, so its hand advances by these times: a turn of 0.1 s is five ticks
        // of 20 ms.
        options.timing.turnSeconds = 0.1;
        options.timing.declareSeconds = 0.5;
        options.timing.readySeconds = 0.5;
        options.timing.resultSeconds = 0.5;
        options.timing.botDelay = 0.05;
        options.timing.grace = 0;
        // The last test pumps for 1500 ms and then expects its empty tables to be gone. Raising
        // this value means lengthening that wait too.
        options.createdTableGrace = 1;
        return options;
    }
    // The order of these three members matters: the server's options read the folder's path, and
    // the port is read from the running server. On destruction the order is reversed, so the
    // server goes before its folder.
    support::TempFolder folder;
    devserver::DevServer server{Options(folder.Path())};
    unsigned short port = server.GamePort();
};

TEST_F(DevServerTest, RegistrationLoginAndPasswordChange) {
    Player alice;
    const EventPtr registered = alice.Enter(port, "register", "Alice_01", "matkhau1");
    ASSERT_TRUE(Player::LoggedIn(registered));
    // The token sits two levels down: the event's "data" object holds the server's reply, which
    // has a "data" object of its own.
    EXPECT_FALSE(registered->GetSFSObject("data")->GetSFSObject("data")->GetUtfString("token")->empty());
    auto info = SFSObject::NewInstance();
    info->PutUtfString("token",
                       *registered->GetSFSObject("data")->GetSFSObject("data")->GetUtfString("token"));
    const ObjectPtr profile = alice.Ask("GET_USER_INFO", info);
    ASSERT_TRUE(Ok(profile));
    EXPECT_EQ(*profile->GetUtfString("userName"), "Alice_01");
    EXPECT_EQ(*alice.client->MySelf()->GetVariable("UserCash")->GetDoubleValue(),
              devserver::AccountStore::kStartingCash);

    // Runs before the table of logins below, which relies on it: "matkhau1" must be refused there
    // as the old password and "moi12345" accepted.
    auto change = SFSObject::NewInstance();
    change->PutUtfString("oldPass", Digest("matkhau1"));
    change->PutUtfString("newPass", Digest("moi12345"));
    change->PutUtfString("newPassConfirm", Digest("moi12345"));
    EXPECT_TRUE(Ok(alice.Ask("CHANGE_PASS", change)));

    const struct {
        const char* type;
        const char* user;
        const char* password;
        bool accepted;
    } cases[] = {
        {"register", "alice_01", "whatever1", false},  // the name is taken in any letter case
        {"register", "bob", "matkhau1", false},        // too short
        {"login", "ALICE_01", "matkhau1", false},      // the old password
        {"login", "ALICE_01", "moi12345", true},      {"login", "nobody1", "moi12345", false},
        {"login", "demo01", "demo2424", true},  // the demo account made on the first start
        {"facebook", "alice_01", "moi12345", false},
    };
    for (const auto& c : cases) {
        // A new player for each case, because WaitLogin searches the whole log and would find the
        // login of an earlier case.
        Player other;
        EXPECT_EQ(Player::LoggedIn(other.Enter(port, c.type, c.user, c.password)), c.accepted)
            << c.type << " " << c.user << " " << c.password;
    }
}

// Six transfers are asked for and exactly one may go through. The balances and the receiver's
// history at the end would both show a second one.
TEST_F(DevServerTest, ATransferNeedsTheTradePasswordAndMovesMoneyBothWays) {
    Player sender, receiver;
    ASSERT_TRUE(Player::LoggedIn(receiver.Enter(port, "register", "nhantien", "matkhau1")));
    ASSERT_TRUE(Player::LoggedIn(sender.Enter(port, "login", "demo01", "demo2424")));
    const std::string receiverId = *receiver.client->MySelf()->GetVariable("UserID")->GetStringValue();
    auto transfer = SFSObject::NewInstance();
    transfer->PutUtfString("currencyCode", "QXV");
    transfer->PutUtfString("userID", receiverId);
    transfer->PutDouble("tradeCash", 2500);
    transfer->PutUtfString("tradeReason", "tiền ăn sáng");
    // The digest of a trade password that does not exist yet. The same request is sent again
    // unchanged after CREATE_TRADE_PASS, so the password's creation is what turns the refusal into
    // success.
    transfer->PutUtfString("tradePass", Digest("giaodich1"));
    EXPECT_FALSE(Ok(sender.Ask("TRADE_CASH", transfer)));  // no trade password yet

    auto create = SFSObject::NewInstance();
    // There is no trade password to replace yet, so the old password given here is the account's
    // login password.
    create->PutUtfString("oldPass", Digest("demo2424"));
    create->PutUtfString("newPass", Digest("giaodich1"));
    create->PutUtfString("newPassConfirm", Digest("giaodich1"));
    ASSERT_TRUE(Ok(sender.Ask("CREATE_TRADE_PASS", create)));
    EXPECT_TRUE(Ok(sender.Ask("TRADE_CASH", transfer)));
    const struct {
        const char* what;
        const char* key;
        double amount;
        std::string to;
    } refused[] = {
        {"a negative amount", "tradeCash", -100, receiverId},
        {"nothing", "tradeCash", 0, receiverId},
        {"more than the account holds", "tradeCash", 1e12, receiverId},
        {"to nobody", "tradeCash", 10, "999999"},
    };
    for (const auto& c : refused) {
        auto bad = SFSObject::NewInstance();
        bad->PutUtfString("userID", c.to);
        bad->PutDouble(c.key, c.amount);
        bad->PutUtfString("tradePass", Digest("giaodich1"));
        EXPECT_FALSE(Ok(sender.Ask("TRADE_CASH", bad))) << c.what;
    }
    // The receiver has asked for nothing since its login, so its new balance can only come in as a
    // push, and that is processed only while its events are pumped.
    receiver.events.PumpFor(std::chrono::milliseconds(100));
    const double kStart = devserver::AccountStore::kStartingCash;
    EXPECT_EQ(*sender.client->MySelf()->GetVariable("UserCash")->GetDoubleValue(), kStart - 2500);
    EXPECT_EQ(*receiver.client->MySelf()->GetVariable("UserCash")->GetDoubleValue(), kStart + 2500);
    auto transfers = SFSObject::NewInstance();
    // Type 2 lists transfers between accounts; the two-client test uses type 3 for the results of
    // hands.
    transfers->PutInt("transType", 2);
    const ObjectPtr history = receiver.Ask("GET_GIAO_DICH", transfers);
    ASSERT_TRUE(Ok(history));
    ASSERT_EQ(history->GetSFSArray("transList")->Size(), 1u);
    EXPECT_EQ(*history->GetSFSArray("transList")->GetSFSObject(0)->GetUtfString("transReason"),
              "tiền ăn sáng");
}

TEST_F(DevServerTest, TheLobbysMoveBackToTheEntryZoneLogsInByTheDigestAndKeepsTheToken) {
    Player first;
    const EventPtr login = first.Enter(port, "login", "demo01", "demo2424");
    ASSERT_TRUE(Player::LoggedIn(login));
    const std::string token = *login->GetSFSObject("data")->GetSFSObject("data")->GetUtfString("token");
    first.client->Disconnect();
    Player back;
    // This login does not ask for a new token. If it replaced the old one, the GET_USER_INFO below
    // would fail with the token saved from `first`.
    EXPECT_TRUE(Player::LoggedIn(back.Enter(port, "login", "demo01", "demo2424", "InitZone", true)));
    back.client->Disconnect();
    // The next game zone's login still proves itself with the login screen's token.
    Player game;
    ASSERT_TRUE(Player::LoggedIn(game.EnterZone(port, "Mavix_SamLoc", "demo01", "demo2424")));
    auto info = SFSObject::NewInstance();
    info->PutUtfString("token", token);
    EXPECT_TRUE(Ok(game.Ask("GET_USER_INFO", info)));
    Player wrong;
    // The password differs in its last digit, which shows that the lobby's form of login is
    // checked as well and not just let in.
    EXPECT_FALSE(Player::LoggedIn(wrong.Enter(port, "login", "demo01", "demo2425", "InitZone", true)));
    Player registration;
    EXPECT_FALSE(
        Player::LoggedIn(registration.Enter(port, "register", "moi_ne1", "matkhau1", "InitZone", true)))
        << "a registration's pw is made from its digest";
}

TEST_F(DevServerTest, AGameZoneLoginWithoutTheDigestMustShowTheToken) {
    Player entry;
    const EventPtr login = entry.Enter(port, "login", "demo01", "demo2424");
    ASSERT_TRUE(Player::LoggedIn(login));
    const std::string token = *login->GetSFSObject("data")->GetSFSObject("data")->GetUtfString("token");
    entry.client->Disconnect();

    Player impostor;
    // The login itself is accepted although the password is wrong. What the impostor lacks is the
    // proof: commands are refused until the token is shown, and a wrong token ends the connection.
    ASSERT_TRUE(Player::LoggedIn(impostor.EnterZone(port, "Mavix_TLMN", "demo01", "guessed")));
    EXPECT_FALSE(Ok(impostor.Ask("GET_ROOM_TYPES")));
    auto wrong = SFSObject::NewInstance();
    wrong->PutUtfString("token", "not-the-token");
    EXPECT_FALSE(Ok(impostor.Ask("GET_USER_INFO", wrong)));
    EXPECT_TRUE(impostor.events.WaitFor(SFSEvent::CONNECTION_LOST));

    Player owner;
    ASSERT_TRUE(Player::LoggedIn(owner.EnterZone(port, "Mavix_TLMN", "demo01", "demo2424")));
    auto right = SFSObject::NewInstance();
    right->PutUtfString("token", token);
    EXPECT_TRUE(Ok(owner.Ask("GET_USER_INFO", right)));
    const ObjectPtr types = owner.Ask("GET_ROOM_TYPES");
    ASSERT_TRUE(Ok(types));
    EXPECT_EQ(types->GetUtfStringArray("roomTypeCurrency")->at(0), "Vessa");
}

TEST_F(DevServerTest, OneAccountPlaysFromOnePlaceAtATime) {
    Player first, second, other;
    ASSERT_TRUE(Player::LoggedIn(first.Enter(port, "login", "demo01", "demo2424")));
    // Registers a second account while the main thread logs in, so the server has two logins in
    // progress at once. The thread uses only `other`, and the main thread touches that player
    // again only after the join.
    std::thread racing(
        [&] { ASSERT_TRUE(Player::LoggedIn(other.Enter(port, "register", "khach01", "matkhau1"))); });
    ASSERT_TRUE(Player::LoggedIn(second.Enter(port, "login", "demo01", "demo2424")));
    racing.join();
    EXPECT_TRUE(first.events.WaitFor(SFSEvent::CONNECTION_LOST));  // the older login gives way
    EXPECT_TRUE(Ok(second.Ask("GET_GAME_TYPES")));
    EXPECT_TRUE(Ok(other.Ask("GET_GAME_TYPES")));
}

// Both players sit at one Tien Len table; the server plays their turns when their clocks run out.
TEST_F(DevServerTest, TwoClientsAtOneTableSeeTheSamePlaysInTheSameOrder) {
    Player newcomer, one, two;
    ASSERT_TRUE(Player::LoggedIn(newcomer.Enter(port, "register", "nguoi01", "matkhau1")));
    newcomer.client->Disconnect();
    // Enter sends the digest along, so this game-zone login is verified at once and the test can
    // go on without GET_USER_INFO.
    ASSERT_TRUE(Player::LoggedIn(one.Enter(port, "login", "nguoi01", "matkhau1", "Mavix_TLMN")));
    ASSERT_TRUE(Player::LoggedIn(two.Enter(port, "login", "demo01", "demo2424", "Mavix_TLMN")));
    auto join = SFSObject::NewInstance();
    join->PutUtfString("zonename", "Mavix_TLMN");
    // The first player lets the server choose a table in the group. The second then joins by that
    // table's id, since another random join need not lead to the same one.
    join->PutBool("isplayrandom", true);
    join->PutUtfString("randomGroupName", "Mavix_TLMN-1");
    ASSERT_TRUE(Ok(one.Ask("USER_JOIN_ROOM", join)));
    const std::int32_t room = one.client->LastJoinedRoom()->Id();
    auto same = SFSObject::NewInstance();
    same->PutInt("roomid", room);
    ASSERT_TRUE(Ok(two.Ask("USER_JOIN_ROOM", same)));
    ASSERT_TRUE(Ok(one.Ask("PLAYER_ENTER_ROOM", SFSObject::NewInstance(), true, "GAME_STATE")));
    ASSERT_TRUE(Ok(two.Ask("PLAYER_ENTER_ROOM", SFSObject::NewInstance(), true, "GAME_STATE")));
    // The computer player at the table is an account too: a hand moves money, never makes or loses it.
    const double total = devserver::AccountStore(server.StorePath()).TotalCash();
    auto finished = [](const Player& p) {
        const auto plays = p.Plays();
        return std::find_if(plays.begin(), plays.end(), [](const std::string& s) {
                   // A test for the start of the line, since Plays may append a seat or cards to
                   // the command.
                   return s.rfind("GAME_FINISH", 0) == 0;
               }) != plays.end();
    };
    ASSERT_TRUE(one.events.PumpUntil([&] { return finished(one); }, std::chrono::seconds(60)));
    // The hand is over on the server by now, so the second client only has to catch up on what it
    // was sent; hence 10 seconds instead of 60.
    ASSERT_TRUE(two.events.PumpUntil([&] { return finished(two); }, std::chrono::seconds(10)));
    const auto seenByOne = one.Plays();
    const auto seenByTwo = two.Plays();
    // The two clients were not pumped for the same time, so one log may be longer. With 12 and 10
    // lines, the first 10 are compared. The check that follows keeps a nearly empty comparison
    // from passing.
    const std::size_t common = std::min(seenByOne.size(), seenByTwo.size());
    ASSERT_GT(common, 3u);
    EXPECT_EQ(std::vector<std::string>(seenByOne.begin(), seenByOne.begin() + static_cast<long>(common)),
              std::vector<std::string>(seenByTwo.begin(), seenByTwo.begin() + static_cast<long>(common)));
    // Both accounts' money moved by the result, and the store kept it.
    one.events.PumpFor(std::chrono::milliseconds(200));
    const double cashOne = *one.client->MySelf()->GetVariable("UserCash")->GetDoubleValue();
    EXPECT_NE(cashOne, devserver::AccountStore::kStartingCash);
    devserver::AccountStore store(server.StorePath());
    EXPECT_EQ(store.Find("nguoi01")->cash, cashOne);
    EXPECT_DOUBLE_EQ(store.TotalCash(), total);
    // The profile's pages show the hand.
    auto games = SFSObject::NewInstance();
    games->PutInt("transType", 3);
    const ObjectPtr history = one.Ask("GET_GIAO_DICH", games);
    ASSERT_TRUE(Ok(history));
    ASSERT_EQ(history->GetSFSArray("transList")->Size(), 1u);
    const auto line = history->GetSFSArray("transList")->GetSFSObject(0);
    EXPECT_EQ(*line->GetUtfString("transGame"), "Mavix_TLMN");
    // The amount is signed: had the hand cost this player 300, both sides would be -300.
    EXPECT_EQ(*line->GetDouble("transCash"), cashOne - devserver::AccountStore::kStartingCash);
    const ObjectPtr records = one.Ask("GET_USER_GAMES_RECORD");
    ASSERT_TRUE(Ok(records));
    // The record is a JSON array sent as text, and its numbers are quoted too, so the search is
    // for "1" with its quotes.
    const std::string result = *records->GetUtfString("result");
    EXPECT_EQ(result.front(), '[');
    EXPECT_NE(result.find(R"("zone_name":"Mavix_TLMN")"), std::string::npos) << result;
    EXPECT_NE(result.find(R"("total_game":"1")"), std::string::npos) << result;
}

TEST_F(DevServerTest, APlayerAtATableInvitesAnotherIntoIt) {
    Player host, guest;
    ASSERT_TRUE(Player::LoggedIn(guest.Enter(port, "register", "khach01", "matkhau1")));
    ASSERT_TRUE(Player::LoggedIn(host.Enter(port, "login", "demo01", "demo2424", "Mavix_SamLoc")));
    const ObjectPtr created = CreateSamTable(host, 100, "bimat");
    ASSERT_TRUE(Ok(created));
    const std::int32_t room = *created->GetInt("roomID");

    // Built once and sent twice: refused while the host is not seated, accepted from the room
    // after the join.
    auto invite = SFSObject::NewInstance();
    invite->PutUtfString("userName", "khach01");
    auto param = SFSObject::NewInstance();
    param->PutUtfString("msg", "demo01 mời bạn chơi");
    param->PutInt("roomID", room);
    invite->PutSFSObject("inviteParam", param);
    EXPECT_FALSE(Ok(host.Ask("SEND_INVITE_REQUEST", invite)));  // not sitting there yet

    auto join = SFSObject::NewInstance();
    join->PutInt("roomid", room);
    join->PutUtfString("password", "bimat");
    ASSERT_TRUE(Ok(host.Ask("USER_JOIN_ROOM", join)));
    const ObjectPtr list = host.Ask("GET_INVITE_LIST", SFSObject::NewInstance(), true);
    ASSERT_TRUE(Ok(list));
    const auto rows = list->GetSFSArray("inviteList");
    // Two users are connected, the host and the guest, so a single row also shows that the host is
    // not offered to itself.
    ASSERT_EQ(rows->Size(), 1u);
    EXPECT_EQ(*rows->GetSFSObject(0)->GetUtfString("userName"), "khach01");
    EXPECT_EQ(*rows->GetSFSObject(0)->GetUtfString("zone_name"), "InitZone");

    ASSERT_TRUE(Ok(host.Ask("SEND_INVITE_REQUEST", invite, true)));
    const EventPtr received = guest.events.WaitFor(SFSEvent::INVITATION);
    ASSERT_TRUE(received);
    const auto params = received->GetInvitation("invitation")->Params();
    // The host put only "msg" and "roomID" into the invitation. The zone and the password read
    // here were added by the server, and the guest needs both to get from InitZone to the table.
    EXPECT_EQ(*params->GetUtfString("zone_name"), "Mavix_SamLoc");
    EXPECT_EQ(*params->GetInt("roomID"), room);
    EXPECT_EQ(*params->GetUtfString("password"), "bimat");  // the inviter shares the table's password
    EXPECT_EQ(*params->GetUtfString("msg"), "demo01 mời bạn chơi");
}

TEST_F(DevServerTest, AFullTableTakesNobodyMore) {
    Player first, second, third;
    ASSERT_TRUE(Player::LoggedIn(first.Enter(port, "register", "nguoi01", "matkhau1")));
    ASSERT_TRUE(Player::LoggedIn(second.Enter(port, "register", "nguoi02", "matkhau1")));
    ASSERT_TRUE(Player::LoggedIn(third.Enter(port, "login", "demo01", "demo2424", "Mavix_TLMN")));
    first.client->Disconnect();
    second.client->Disconnect();
    Player one, two;
    ASSERT_TRUE(Player::LoggedIn(one.Enter(port, "login", "nguoi01", "matkhau1", "Mavix_TLMN")));
    ASSERT_TRUE(Player::LoggedIn(two.Enter(port, "login", "nguoi02", "matkhau1", "Mavix_TLMN")));
    auto create = SFSObject::NewInstance();
    create->PutUtfString("groupid", "Mavix_TLMN-1");
    create->PutDouble("roomcash", 100);
    // Two seats, so `one` and `two` fill the table and `third` must be turned away even though its
    // request is the same as theirs.
    create->PutInt("maxuser", 2);
    create->PutUtfString("password", "");
    const ObjectPtr created = one.Ask("CREATE_TABLE", create);
    ASSERT_TRUE(Ok(created));
    auto join = SFSObject::NewInstance();
    join->PutInt("roomid", *created->GetInt("roomID"));
    ASSERT_TRUE(Ok(one.Ask("USER_JOIN_ROOM", join)));
    ASSERT_TRUE(Ok(two.Ask("USER_JOIN_ROOM", join)));  // a computer player gives its seat up
    const ObjectPtr refused = third.Ask("USER_JOIN_ROOM", join);
    EXPECT_FALSE(Ok(refused));
    // Compares the whole text, so rewording the server's message means changing it here too.
    EXPECT_EQ(*refused->GetUtfString("message"), "Bàn chơi đã đủ người");
}

TEST_F(DevServerTest, BadInputIsRefusedWithoutHarm) {
    Player alice;
    ASSERT_TRUE(Player::LoggedIn(alice.Enter(port, "login", "demo01", "demo2424", "Mavix_SamLoc")));
    const struct {
        const char* command;
        bool toRoom;
    } refused[] = {
        {"NO_SUCH_COMMAND", false},
        {"PLAYER_DANH_BAI", false},  // not at a table
        {"CREATE_TABLE", false},     // no stake, no group
        {"SEND_INVITE_REQUEST", false},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(Ok(alice.Ask(c.command))) << c.command;
    }
    auto join = SFSObject::NewInstance();
    join->PutInt("roomid", 99999);
    EXPECT_FALSE(Ok(alice.Ask("USER_JOIN_ROOM", join)));

    // A password-protected table: the prompt, a wrong password, then the right one.
    const ObjectPtr created = CreateSamTable(alice, 500, "bimat");
    ASSERT_TRUE(Ok(created));
    // One request sent three times as it grows: without a password it brings the prompt, then a
    // wrong password is refused, and the right one replaces it under the same key. The creator has
    // to give the password like anyone else.
    auto locked = SFSObject::NewInstance();
    locked->PutInt("roomid", *created->GetInt("roomID"));
    const ObjectPtr prompt = alice.Ask("USER_JOIN_ROOM", locked);
    EXPECT_TRUE(*prompt->GetBool("passwordrequire"));
    locked->PutUtfString("password", "sai");
    EXPECT_FALSE(Ok(alice.Ask("USER_JOIN_ROOM", locked)));
    locked->PutUtfString("password", "bimat");
    EXPECT_TRUE(Ok(alice.Ask("USER_JOIN_ROOM", locked)));
    auto illegal = SFSObject::NewInstance();
    // The same card twice. The player is seated by now, so unlike the PLAYER_DANH_BAI above, this
    // one cannot be refused for want of a table.
    illegal->PutIntArray("cardThrow", {61, 61});
    EXPECT_FALSE(Ok(alice.Ask("PLAYER_DANH_BAI", illegal, true)));

    // Raw garbage closes that connection only.
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket raw(io);
    raw.connect({boost::asio::ip::make_address("127.0.0.1"), port});
    const unsigned char junk[] = {0x80, 0x00, 0x04, 0x12, 0xff, 0xff, 0x00};
    boost::asio::write(raw, boost::asio::buffer(junk));
    char byte = 0;
    boost::system::error_code closed;
    // Blocks until the server sends something or closes. The error code takes the closing as a
    // value where the other overload would throw; had the server answered with a byte, `closed`
    // would stay empty and the check would fail.
    raw.read_some(boost::asio::buffer(&byte, 1), closed);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Ok(alice.Ask("GET_ROOM_TYPES")));
    // Comes after the last request from `alice`: both use demo01, and a new login makes the older
    // one give way.
    Player later;
    EXPECT_TRUE(Player::LoggedIn(later.Enter(port, "login", "demo01", "demo2424")));
}

// Created tables are counted per user, and one that nobody sits at goes.
TEST_F(DevServerTest, ACreatedTableGoesWhenEmptyAndTheCapIsPerUser) {
    Player host, other;
    ASSERT_TRUE(Player::LoggedIn(host.Enter(port, "register", "chuban01", "matkhau1", "InitZone")));
    host.client->Disconnect();
    ASSERT_TRUE(Player::LoggedIn(host.Enter(port, "login", "chuban01", "matkhau1", "Mavix_SamLoc")));
    ASSERT_TRUE(Player::LoggedIn(other.Enter(port, "login", "demo01", "demo2424", "Mavix_SamLoc")));
    std::vector<std::int32_t> made;
    // Three tables are the cap for one user, so these succeed and the fourth is refused.
    for (int i = 0; i < 3; ++i) {
        const ObjectPtr created = CreateSamTable(host, 100, "");
        ASSERT_TRUE(Ok(created)) << i;
        made.push_back(*created->GetInt("roomID"));
    }
    const ObjectPtr refused = CreateSamTable(host, 100, "");
    EXPECT_FALSE(Ok(refused));
    EXPECT_NE(refused->GetUtfString("message")->find("bàn chơi"), std::string::npos);
    EXPECT_TRUE(Ok(CreateSamTable(other, 100, "")));  // another user's cap is their own

    // The host sits at the first and leaves it; the others were never joined. All of them go.
    auto join = SFSObject::NewInstance();
    join->PutInt("roomid", made[0]);
    ASSERT_TRUE(Ok(host.Ask("USER_JOIN_ROOM", join)));
    host.client->Send(boost::make_shared<Requests::LeaveRoomRequest>());
    host.events.PumpFor(std::chrono::milliseconds(1500));
    // The first table accepted this same join a moment ago, so a refusal now means that it is
    // gone.
    for (std::int32_t room : made) {
        auto again = SFSObject::NewInstance();
        again->PutInt("roomid", room);
        EXPECT_FALSE(Ok(host.Ask("USER_JOIN_ROOM", again))) << room;
    }
    // The cap counts tables that still exist: with the three gone, the host may create again.
    EXPECT_TRUE(Ok(CreateSamTable(host, 100, "")));
}

}  // namespace
