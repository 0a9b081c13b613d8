// The development server's Chan tables: over many random hands every eat that reaches the clients
// pairs by number, every chíu takes a card with three of its kind, each hand ends in a verdict or a
// draw, the money moves balance and the pot goes only to a correct declaration; a person's requests
// out of turn are refused to that person alone; the win needs a hand that pairs completely.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "devserver/ChanGame.h"
#include "games/chan/rules/ChanCard.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

using devserver::ChanGame;
using devserver::ObjectPtr;
using devserver::TablePerson;
using devserver::TableRunner;

namespace {

struct Message {
    std::int32_t userId;
    std::string command;
    ObjectPtr params;
};

int Int(const ObjectPtr& params, const std::string& key) {
    const auto value = params->GetInt(key);
    return value ? *value : -1;
}

bool Bool(const ObjectPtr& params, const std::string& key) {
    const auto value = params->GetBool(key);
    return value && *value;
}

double Double(const ObjectPtr& params, const std::string& key) {
    const auto value = params->GetDouble(key);
    return value ? *value : 0;
}

std::string Text(const ObjectPtr& params, const std::string& key) {
    const auto value = params->GetUtfString(key);
    return value ? *value : std::string();
}

std::vector<int> Cards(const ObjectPtr& params, const std::string& key) {
    const auto list = params->GetIntArray(key);
    return list ? std::vector<int>(list->begin(), list->end()) : std::vector<int>();
}

struct ChanFixture {
    explicit ChanFixture(std::uint32_t seed)
        : table(
              devserver::MakeChan(Setup()), Setup(), 5, seed,
              [this](std::int32_t user, const std::string& command, ObjectPtr params) {
                  messages.push_back({user, command, params});
              },
              [this](const std::vector<std::pair<std::int64_t, double>>& moves) {
                  for (const auto& move : moves) {
                      paid[move.first] += move.second;
                  }
                  return true;
              }) {}
    static devserver::TableSetup Setup() {
        devserver::TableSetup setup;
        setup.zone = "Mavix_Chan";
        setup.stake = 100;
        setup.seats = 4;
        setup.timing.turnSeconds = 3;
        setup.timing.declareSeconds = 2;
        setup.timing.readySeconds = 1;
        setup.timing.resultSeconds = 1;
        setup.timing.botDelay = 0.5;
        setup.timing.grace = 1;
        return setup;
    }
    void Run(double seconds) {
        for (double end = now + seconds; now < end; now += 0.25) {
            table.Tick(now);
        }
    }
    TablePerson Person(std::int32_t userId) const {
        TablePerson person;
        person.userId = userId;
        person.accountId = 100 + userId;
        person.userName = "nguoi" + std::to_string(userId);
        person.displayName = person.userName;
        person.cash = 1000000;
        return person;
    }

    TableRunner table;
    std::vector<Message> messages;
    std::map<std::int64_t, double> paid;
    double now = 0;
};

TEST(ChanTable, RandomHandsEndInAVerdictOrADrawAndTheirMovesFollowTheRules) {
    int verdicts = 0;
    int eats = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        ChanFixture f(seed);
        f.table.Join(f.Person(1), f.now);
        f.Run(2);
        ASSERT_TRUE(f.table.Playing()) << seed;
        f.Run(400);
        int results = 0;
        std::map<int, int> kindOfChiu;
        for (const Message& m : f.messages) {
            if (m.command == "PLAYER_EAT_CARD" && Bool(m.params, "status")) {
                const std::vector<int> eaten = Cards(m.params, "cardLeft");
                ASSERT_GE(eaten.size(), 2u);
                EXPECT_EQ(chan::CardNumber(eaten[eaten.size() - 1]), chan::CardNumber(eaten[eaten.size() - 2]))
                    << "an eat pairs by number";
                ++eats;
            }
            if (m.command == "PLAYER_CHIU") {
                const std::vector<int> eaten = Cards(m.params, "cardLeft");
                ASSERT_GE(eaten.size(), 4u);
                const int kind = chan::CardKind(Int(m.params, "turnCard"));
                for (size_t i = eaten.size() - 4; i < eaten.size(); ++i) {
                    EXPECT_EQ(chan::CardKind(eaten[i]), kind) << "chíu takes a card with three of its kind";
                }
            }
            if (m.command == "GAME_RESULT") {
                ++results;
                const int type = Int(m.params, "gameFinishType");
                EXPECT_TRUE(type == 1 || type == 4) << type;
                verdicts += type == 1 ? 1 : 0;
                double sum = 0;
                const auto list = m.params->GetSFSArray("listPlayer");
                for (size_t i = 0; list && i < list->Size(); ++i) {
                    sum += Double(list->GetSFSObject(i), "cashAffect");
                }
                EXPECT_NEAR(sum, 0, 1e-6) << "money moves balance";
                const std::string message = Text(m.params, "message");
                if (Bool(m.params, "anGa")) {
                    EXPECT_NE(message.find("đúng"), std::string::npos) << "the pot goes to a correct declaration";
                }
            }
        }
        EXPECT_GE(results, 1) << "seed " << seed;
    }
    EXPECT_GT(verdicts, 0);
    EXPECT_GT(eats, 0);
}

TEST(ChanTable, RequestsOutOfTurnAreRefusedToTheSenderAlone) {
    ChanFixture f(3);
    f.table.Join(f.Person(1), f.now);
    f.table.Join(f.Person(2), f.now);
    f.Run(2);
    ASSERT_TRUE(f.table.Playing());
    const size_t before = f.messages.size();
    auto params = Sfs2X::Entities::Data::SFSObject::NewInstance();
    params->PutInt("matchCard", 0);
    // Nobody may eat while the dealer has to throw, nor throw a card they do not hold.
    f.table.Command(1, "PLAYER_EAT_CARD", params, f.now);
    params->PutInt("turnCard", 999);
    f.table.Command(2, "PLAYER_THROW_CARD", params, f.now);
    ASSERT_EQ(f.messages.size(), before + 2);
    EXPECT_EQ(f.messages[before].userId, 1);
    EXPECT_FALSE(Bool(f.messages[before].params, "status"));
    EXPECT_EQ(f.messages[before + 1].userId, 2);
    EXPECT_FALSE(Bool(f.messages[before + 1].params, "status"));

    // A leave asked outside the hand lets the person go; during it, it is only answered.
    auto leave = Sfs2X::Entities::Data::SFSObject::NewInstance();
    leave->PutBool("isLeave", true);
    f.table.Command(1, "PLAYER_LEAVE", leave, f.now);
    EXPECT_TRUE(f.table.TakeDismissed().empty());
    EXPECT_EQ(f.messages.back().command, "PLAYER_LEAVE");
}

TEST(ChanTable, TheWinNeedsAHandThatPairsCompletely) {
    struct Case {
        std::vector<int> hand;
        int card;
        bool wins;
    };
    // Numbers: ids 0..3 chi (1); 4..15 two; 16..27 three; 28..39 four.
    const Case cases[] = {
        {{0, 4, 5}, 1, true},       // chi pair, two pair
        {{0, 4, 16}, 1, false},     // two and three alone
        {{4, 8, 16}, 20, true},     // near pair of twos, near pair of threes
        {{4, 8, 16}, 28, false},
        {{}, 4, false},             // a single card pairs nothing
        {{4}, -1, false},           // no card
        {{4}, 100, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChanGame::Wins(c.hand, c.card), c.wins) << c.card;
    }
}

}  // namespace
