// The development server's Xoc Dia tables: over many rounds every round runs waiting, shaking, betting
// (and the player banker's choice) to a payment that follows the doors and rates of its coins, bets
// on the system banker's table stay on the parity doors, and a person may take and quit the bank, sell
// a door and have others buy it; what a person may not do is refused to them alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "devserver/RunnerFixture.h"
#include "devserver/XocDiaGame.h"
#include "games/xocdia/rules/XocDiaRules.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

using devserver::XocDiaGame;

namespace {

// Indexed by door number: doors 0 and 1 pay 1 to 1, doors 3 and 4 pay 2.5, doors 2 and 5 pay 12.
// The rate is the gain on top of the stake, so 100 on door 3 changes the player's cash by +250 on
// a win and by -100 on a loss.
const std::vector<float> kRates = {1, 1, 12, 2.5f, 2.5f, 12};

using namespace runner_test;

// A missing key reads as 0, so an absent field shows up as a failed comparison in the test and not
// as a null dereference.
double Double(const ObjectPtr& params, const char* key) {
    const auto value = params->GetDouble(key);
    return value ? *value : 0;
}
// A missing key reads as an empty string. In CheckRounds an empty banker name stands for the
// system banker, so a bank announcement without its name would be judged by that banker's rules.
std::string Text(const ObjectPtr& params, const char* key) {
    const auto value = params->GetUtfString(key);
    return value ? *value : std::string();
}

// Runs the table in the test's own process on simulated time: `now` moves only when the test ticks
// the table, so minutes of play cost no real waiting. The seed is passed on to the fixture, and
// each test fixes its own.
struct XocDiaTable : RunnerFixture {
    explicit XocDiaTable(std::uint32_t seed = 7)
        : RunnerFixture(devserver::MakeXocDia(Setup()), Setup(), seed) {}

    // Static because the constructor calls it twice while the base is still being built, once for
    // the game and once for the fixture; both must describe the same table.
    static devserver::TableSetup Setup() {
        devserver::TableSetup setup;
        setup.zone = "Mavix_XocDiaNew";
        setup.stake = 100;
        setup.seats = 8;
        setup.timing.turnSeconds = 3;
        setup.timing.declareSeconds = 2;
        setup.timing.resultSeconds = 1;
        setup.timing.botDelay = 0.5;
        return setup;
    }
    // The cast is unchecked and holds only while the constructor builds the table's game with
    // MakeXocDia.
    XocDiaGame& Game() { return static_cast<XocDiaGame&>(table.Game()); }
    // Ticks until `done` or `seconds` of table time went by.
    bool RunUntil(const std::function<bool()>& done, double seconds = 60) {
        // The limit is in table seconds counted from the current `now`, not from the start of the
        // test.
        const double end = now + seconds;
        // The condition is tested before the first tick, so one that already holds returns true
        // without moving the clock.
        while (!done()) {
            if (now > end) {
                return false;
            }
            // A step of 0.1 is well below the shortest time in Setup (the bots' 0.5 second delay),
            // so a phase lasting a second is looked at about ten times and cannot slip past
            // `done`.
            now += 0.1;
            table.Tick(now);
        }
        return true;
    }
};

// Replays the room's messages: every round's bets and its payment, checked against the coins.
void CheckRounds(const std::vector<Message>& messages, int& rounds) {
    // Adds up stakes under keys such as "bet:nguoi1:0", so repeated bets by one player on one door
    // become a single entry.
    std::map<std::string, double> expected;
    // Empty while the system holds the bank. The name outlives the round and is cleared only by an
    // announced PLAYER_HUY_LAM_CAI.
    std::string banker;
    std::vector<std::string> states;
    for (const Message& m : messages) {
        // Refusals carry the same command names as announcements. Without this filter a refused
        // PLAYER_DAT_CUOC would be added to the stakes and a refused PLAYER_LAM_CAI would change
        // the banker.
        if (m.userId != 0) {
            continue;  // a person's own answers
        }
        if (m.command == "PLAYER_LAM_CAI") {
            banker = Text(m.params, "playerLamCaiName");
        } else if (m.command == "PLAYER_HUY_LAM_CAI") {
            banker.clear();
        } else if (m.command == "GAME_WAITING") {
            // Stakes belong to one round and are dropped here, while the banker stays for the next
            // one.
            expected.clear();
            states.push_back("waiting");
        } else if (m.command == "GAME_START" || m.command == "GAME_PLAYING" ||
                   m.command == "GAME_CAI_LUA_CHON") {
            states.push_back(m.command);
        } else if (m.command == "PLAYER_DAT_CUOC") {
            const int door = Int(m.params, "kieuCuoc");
            ASSERT_TRUE(ConstantXocDia::IsDoor(door));
            if (banker.empty()) {
                EXPECT_TRUE(ConstantXocDia::IsParityDoor(door)) << "the system banker takes parity bets only";
            }
            EXPECT_NE(Text(m.params, "userName"), banker) << "the banker does not bet";
            // Stored as the bet, judged at the payment.
            expected["bet:" + Text(m.params, "userName") + ":" + std::to_string(door)] +=
                Double(m.params, "betCash");
        } else if (m.command == "GAME_FINISH") {
            const auto faces = m.params->GetIntArray("result");
            // The pointer and the size must be checked before the faces are copied; a failure
            // leaves the function at once.
            ASSERT_TRUE(faces && faces->size() == 4u);
            const XocDiaRules::RoundResult result =
                XocDiaRules::ReadResult(std::vector<int>(faces->begin(), faces->end()));
            std::map<std::string, double> affect;
            double bankerAffect = 0;
            for (const auto& entry : expected) {
                // Searching from the right finds the colon before the door even if a name contains
                // one. In "bet:nguoi1:0" it is at 10, so the name is the 6 characters from 4 on
                // and the door is 0.
                const size_t colon = entry.first.rfind(':');
                const std::string name = entry.first.substr(4, colon - 4);
                const int door = std::stoi(entry.first.substr(colon + 1));
                // A round has two winning doors, one of each kind, so a player who bet on both is
                // paid twice.
                const bool wins = door == result.parityDoor || door == result.patternDoor;
                const double change = wins ? entry.second * kRates[static_cast<size_t>(door)] : -entry.second;
                affect[name] += change;
                // The banker takes the other side of each bet: a player's +1200 on door 2 is -1200
                // here.
                bankerAffect -= change;
            }
            // The system banker has no name to look up, so its side of the round is not compared.
            if (!banker.empty()) {
                affect[banker] += bankerAffect;
            }
            const auto lines = m.params->GetSFSArray("playerFinishCash");
            std::map<std::string, double> reported;
            // Without the list the loop does not run and `reported` stays empty, which fails the
            // comparison below for each player whose change is not 0.
            for (size_t i = 0; lines && i < lines->Size(); ++i) {
                reported[Text(lines->GetSFSObject(i), "userName")] =
                    Double(lines->GetSFSObject(i), "userCashAffect");
            }
            for (const auto& entry : affect) {
                // Looking up an absent name yields 0, so a player whose bets cancel out, such as
                // 100 on each parity door, passes with or without a line.
                EXPECT_DOUBLE_EQ(reported[entry.first], entry.second) << entry.first;
            }
            ASSERT_GE(states.size(), 4u);
            const size_t n = states.size();
            // The order is read backwards from the payment. Without a choice the last three
            // entries are waiting, GAME_START and GAME_PLAYING; with one, GAME_CAI_LUA_CHON comes
            // last and the others sit one place further back.
            const bool chose = states[n - 1] == "GAME_CAI_LUA_CHON";
            EXPECT_EQ(states[n - (chose ? 2 : 1)], "GAME_PLAYING");
            EXPECT_EQ(states[n - (chose ? 3 : 2)], "GAME_START");
            EXPECT_EQ(states[n - (chose ? 4 : 3)], "waiting");
            ++rounds;
        }
    }
}

// The one person at the table sends nothing, so the bets and bankers come from the computer
// players. The messages are judged afterwards in one pass, which lets the banker be followed from
// round to round.
TEST(XocDiaGameTest, RoundsPayByTheDoorsAndRatesOfTheirCoins) {
    XocDiaTable t(11);
    t.table.Join(Person(1), t.now);
    ASSERT_TRUE(t.RunUntil([&t] { return t.Count("GAME_FINISH") >= 25; }, 2000));
    // The count comes back by reference because gtest's ASSERT macros need a function returning
    // void; a replay cut short by one of them also leaves it below 25.
    int rounds = 0;
    CheckRounds(t.messages, rounds);
    EXPECT_GE(rounds, 25);
    EXPECT_GE(t.Count("PLAYER_LAM_CAI"), 1u) << "computer players take the bank now and then";
    EXPECT_GE(t.Count("GAME_CAI_LUA_CHON"), 1u);
    // The history is capped at 32 rounds; up to there it has one entry for each payment.
    EXPECT_EQ(t.Game().History().size(), std::min<size_t>(t.Count("GAME_FINISH"), 32));
}

// Follows one round in which person 1 banks and person 2 bets. The user id of the last message
// tells the outcome of each action: 0 is an announcement to the room, the sender's own id a
// refusal.
TEST(XocDiaGameTest, APersonBetsBanksSellsAndIsRefusedAlone) {
    XocDiaTable t(3);
    // Keeps the bank free, so that person 1 can take it in the first waiting phase.
    t.Game().SetComputersBank(false);
    t.table.Join(Person(1), t.now);
    t.table.Join(Person(2), t.now);
    // The snapshot answers "PLAYER_READY" at a table without a ready phase.
    t.Send(1, "PLAYER_READY");
    ASSERT_NE(t.Last("GAME_STATE"), nullptr);
    EXPECT_EQ(t.Last("GAME_STATE")->userId, 1);
    const auto list = t.Last("GAME_STATE")->params->GetSFSArray("playerList");
    ASSERT_TRUE(list);
    EXPECT_GE(list->Size(), 3u) << "both people and the computer players";

    // Betting now is refused to the sender alone; taking the bank while waiting is announced.
    ASSERT_EQ(t.Game().State(), XocDiaGame::kWaiting);
    // The same object is sent three times; only its amount changes in between.
    ObjectPtr bet = Sfs2X::Entities::Data::SFSObject::NewInstance();
    bet->PutInt("kieuCuoc", 0);
    bet->PutInt("mucCuoc", 1);
    t.Send(1, "PLAYER_DAT_CUOC", bet);
    EXPECT_EQ(t.Last("PLAYER_DAT_CUOC")->userId, 1);
    EXPECT_FALSE(*t.Last("PLAYER_DAT_CUOC")->params->GetBool("status"));
    t.Send(1, "PLAYER_LAM_CAI");
    EXPECT_EQ(t.Game().BankerName(), "nguoi1");
    t.Send(2, "PLAYER_LAM_CAI");
    EXPECT_EQ(t.Last("PLAYER_LAM_CAI")->userId, 2) << "one banker at a time";

    // The round: person 2 bets on both parity doors unevenly, the banker sells the difference and
    // person 2 buys part of it.
    ASSERT_TRUE(t.RunUntil([&t] { return t.Game().State() == XocDiaGame::kBetting; }));
    t.Send(1, "PLAYER_DAT_CUOC", bet);
    EXPECT_EQ(t.Last("PLAYER_DAT_CUOC")->userId, 1) << "the banker does not bet";
    // This larger bet goes on door 0 alone, to make the parity doors differ and leave the banker
    // something to sell.
    bet->PutInt("mucCuoc", 50);
    t.Send(2, "PLAYER_DAT_CUOC", bet);
    ObjectPtr pattern = Sfs2X::Entities::Data::SFSObject::NewInstance();
    // Door 5 is not a parity door, so this bet is accepted only because a person holds the bank.
    pattern->PutInt("kieuCuoc", 5);
    pattern->PutInt("mucCuoc", 1);
    t.Send(2, "PLAYER_DAT_CUOC", pattern);
    EXPECT_EQ(t.Last("PLAYER_DAT_CUOC")->userId, 0) << "a player banker takes the pattern doors";
    ASSERT_TRUE(t.RunUntil([&t] { return t.Game().State() == XocDiaGame::kChoosing; }));
    const ObjectPtr choice = t.Last("GAME_CAI_LUA_CHON")->params;
    const double even = Double(choice, "chanCouldSoldCash");
    const double odd = Double(choice, "leCouldSoldCash");
    ASSERT_GT(even + odd, 0);
    // Takes the door with something to sell from the message itself, since the computer players'
    // bets also count. If even is positive, door 0 is sold and `1 - door`, door 1, serves for the
    // refused attempt.
    const int door = even > 0 ? 0 : 1;
    ObjectPtr sell = Sfs2X::Entities::Data::SFSObject::NewInstance();
    sell->PutInt("cuaCanBan", 1 - door);
    sell->PutDouble("cash", 100);
    t.Send(1, "CAI_BAN_CUA", sell);
    EXPECT_EQ(t.Last("CAI_BAN_CUA")->userId, 1) << "only the bigger door is for sale";
    sell->PutInt("cuaCanBan", door);
    t.Send(1, "CAI_BAN_CUA", sell);
    ASSERT_EQ(t.Last("CAI_BAN_CUA")->userId, 0);
    ObjectPtr buy = Sfs2X::Entities::Data::SFSObject::NewInstance();
    buy->PutDouble("cash", 200);
    t.Send(2, "PLAYER_MUA_CUA", buy);
    EXPECT_EQ(t.Last("PLAYER_MUA_CUA")->userId, 2) << "more than is on offer";
    // Exactly the 100 on offer, so the whole of it may be bought.
    buy->PutDouble("cash", 100);
    t.Send(2, "PLAYER_MUA_CUA", buy);
    EXPECT_EQ(t.Last("PLAYER_MUA_CUA")->userId, 0);
    EXPECT_EQ(Text(t.Last("PLAYER_MUA_CUA")->params, "userName"), "nguoi2");
    t.Send(1, "CAI_MO_BAT");
    // Opening the bowl ends the choice within the call: the state is checked without a tick in
    // between.
    ASSERT_EQ(t.Game().State(), XocDiaGame::kFinished);
    // The banker's gain is what the others lost, and the payer moved exactly the reported changes.
    const auto lines = t.Last("GAME_FINISH")->params->GetSFSArray("playerFinishCash");
    double total = 0;
    std::map<std::string, double> reported;
    for (size_t i = 0; i < lines->Size(); ++i) {
        total += Double(lines->GetSFSObject(i), "userCashAffect");
        reported[Text(lines->GetSFSObject(i), "userName")] = Double(lines->GetSFSObject(i), "userCashAffect");
    }
    // Each bet adds +x to one side and -x to the other, so the lines of a player banker's round
    // cancel out.
    EXPECT_DOUBLE_EQ(total, 0) << "a player banker's round moves money between the players only";
    // Accounts 101 and 102 belong to persons 1 and 2; the money moved must agree with what the
    // room was told.
    EXPECT_DOUBLE_EQ(t.paid[101], reported["nguoi1"]);
    EXPECT_DOUBLE_EQ(t.paid[102], reported["nguoi2"]);

    // Quitting the bank is for the waiting state only.
    t.Send(1, "PLAYER_HUY_LAM_CAI");
    // The table is still in its finished state here, so the request changes nothing.
    EXPECT_EQ(t.Game().BankerName(), "nguoi1");
    ASSERT_TRUE(t.RunUntil([&t] { return t.Game().State() == XocDiaGame::kWaiting; }));
    t.Send(1, "PLAYER_HUY_LAM_CAI");
    EXPECT_TRUE(t.Game().BankerName().empty());
}

}  // namespace
