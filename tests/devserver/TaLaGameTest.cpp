// The development server's Ta La tables: over many random games, played through by the computer players
// and by the clock for a person, every card is somewhere exactly once, every laid meld stays a meld,
// the game ends after the fourth discards or a full win with money moves that balance; a person's
// illegal requests are refused to them alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "devserver/TaLaGame.h"
#include "games/tala/rules/TaLaMelds.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

using devserver::ObjectPtr;
using devserver::TableMember;
using devserver::TablePerson;
using devserver::TableRunner;
using devserver::TaLaGame;

namespace {

// One recorded call of the table's send callback. The tests read this log instead of a network, so
// its order is the order in which the table sent things.
struct Message {
    std::int32_t userId;
    std::string command;
    ObjectPtr params;
};

constexpr std::int32_t kPerson = 7;

// A table with one person on a simulated clock. The callbacks capture `this`, so an instance must
// stay at its address and not be copied. They write to `messages` and `moves_`, which are
// constructed after `table`; Join therefore waits for the constructor body, when both exist.
struct TaLaTable {
    explicit TaLaTable(std::uint32_t seed)
        : table(
              devserver::MakeTaLa(Setup()), Setup(), 5, seed,
              [this](std::int32_t user, const std::string& command, ObjectPtr params) {
                  messages.push_back({user, command, params});
              },
              [this](const std::vector<std::pair<std::int64_t, double>>& moves) {
                  // Counts the entries of each batch, not amounts, and accepts every batch by
                  // returning true.
                  moves_ += static_cast<int>(moves.size());
                  return true;
              }) {
        TablePerson person;
        person.userId = kPerson;
        person.accountId = 107;
        person.userName = "nguoi";
        person.displayName = "Người";
        person.cash = 1000000;
        table.Join(person, now);
    }
    static devserver::TableSetup Setup() {
        devserver::TableSetup setup;
        setup.zone = "Mavix_TaLa";
        setup.stake = 100;
        setup.seats = 4;
        // Short times keep the games short in steps of 0.25 s: a turn of 2 s is 8 steps, a bot
        // delay of 0.5 s is 2.
        setup.timing.turnSeconds = 2;
        setup.timing.readySeconds = 1;
        setup.timing.resultSeconds = 1;
        setup.timing.botDelay = 0.5;
        setup.timing.grace = 0.5;
        return setup;
    }
    // The cast is unchecked; it relies on the constructor having given the runner a game from
    // MakeTaLa.
    const TaLaGame& Game() const { return static_cast<const TaLaGame&>(table.Game()); }
    // Time moves only here, so a run needs no real waiting and does not depend on the machine's
    // speed.
    void Step() {
        now += 0.25;
        table.Tick(now);
    }
    size_t Count(const std::string& command) const {
        return static_cast<size_t>(std::count_if(messages.begin(), messages.end(),
                                                 [&](const Message& m) { return m.command == command; }));
    }
    // Clears the log first, so afterwards `messages` holds only what this command caused, and
    // earlier counts are gone. The result is the last message's parameters, or null when nothing
    // was sent.
    ObjectPtr Send(const std::string& command,
                   ObjectPtr params = Sfs2X::Entities::Data::SFSObject::NewInstance()) {
        messages.clear();
        table.Command(kPerson, command, params, now);
        return messages.empty() ? ObjectPtr() : messages.back().params;
    }

    TableRunner table;
    std::vector<Message> messages;
    int moves_ = 0;
    double now = 0;
};

// True when the rules' last arrangement has a single meld made of exactly these cards, in whatever
// order. Four cards of which only three combine fail: the found meld has three entries, the sorted
// input four.
bool IsMeld(const std::vector<long>& meld) {
    const std::vector<ConstantTaLa::CardSort> sorts = TaLaRules::XepCacPhom(meld, {});
    if (meld.size() < 3 || sorts.empty() || sorts.back().melds.size() != 1) {
        return false;
    }
    std::vector<long> found = sorts.back().melds.front();
    std::vector<long> sorted = meld;
    std::sort(found.begin(), found.end());
    std::sort(sorted.begin(), sorted.end());
    return found == sorted;
}

// Every card of the game lies once in the stock, a hand, a discard row or a laid meld; every meld holds.
void CheckCards(const TaLaTable& t, std::uint32_t seed) {
    // Between games and after the end there is no full deal to account for.
    if (t.Game().Over() || !t.table.Playing()) {
        return;
    }
    std::multiset<long> seen;
    for (const TableMember* player : t.table.Players()) {
        const ConstantTaLa::SeatCards cards = t.Game().CardsOf(*player);
        seen.insert(cards.hand.begin(), cards.hand.end());
        seen.insert(cards.discards.begin(), cards.discards.end());
        for (const auto& meld : cards.laid) {
            seen.insert(meld.begin(), meld.end());
            ASSERT_TRUE(IsMeld(meld)) << "seed " << seed;
        }
        // Eaten cards are part of the hand already, so they are checked against it and not added
        // to `seen`, where they would count twice.
        for (long card : cards.eaten) {
            ASSERT_EQ(std::count(cards.hand.begin(), cards.hand.end(), card), 1) << "an eaten card is held";
        }
    }
    // With hands of 10, 9 and 9 and nothing discarded, 28 cards are seen and the stock must hold
    // 24.
    ASSERT_EQ(seen.size() + static_cast<size_t>(t.Game().StockLeft()), 52u) << "seed " << seed;
    // The total alone would miss one card doubled while another is lost; the multiset keeps
    // duplicates, so this loop finds them.
    for (long card : seen) {
        ASSERT_EQ(seen.count(card), 1u) << "card " << card << ", seed " << seed;
    }
}

TEST(TaLaGame, RandomGamesKeepEveryCardOnceEveryMeldAndBalanceTheirMoney) {
    int fullWins = 0;
    int eats = 0;
    int sends = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        TaLaTable t(seed);
        // Two finished games per seed also cover the change from one game to the next. The bound
        // of 4000 steps is 1000 simulated seconds, so a stuck table fails the count below instead
        // of hanging.
        for (int step = 0; step < 4000 && t.Count("GAME_FINISH") < 2; ++step) {
            t.Step();
            CheckCards(t, seed);
            // A failed ASSERT inside CheckCards leaves only that function, so the test has to stop
            // itself here.
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
        ASSERT_EQ(t.Count("GAME_FINISH"), 2u) << "seed " << seed;
        for (const Message& m : t.messages) {
            // Messages without a status field pass; only an explicit false counts as a refusal.
            const auto status = m.params->GetBool("status");
            EXPECT_TRUE(!status || *status) << m.command << " refused, seed " << seed;
            if (m.command == "GAME_FINISH") {
                const auto affects = m.params->GetSFSArray("userAffect");
                double sum = 0;
                for (size_t i = 0; i < affects->Size(); ++i) {
                    sum += *affects->GetSFSObject(i)->GetDouble("userCashAffect");
                }
                EXPECT_LT(std::fabs(sum), 1e-6) << "the money of a game balances, seed " << seed;
            }
            // The player whose turn opens the game holds ten cards, the others nine.
            if (m.command == "GAME_START" && m.userId == kPerson) {
                EXPECT_EQ(m.params->GetIntArray("cardInHand")->size(),
                          *m.params->GetInt("curNoPlayer") == *m.params->GetInt("noPlayer") ? 10u : 9u);
            }
        }
        EXPECT_GT(t.moves_, 0) << "the person's money moved, seed " << seed;
        // Summed over all seeds, because a single game may have none of these; zero in total would
        // mean the rules about eating, sending and full wins went unexercised.
        fullWins += static_cast<int>(t.Count("PLAYER_FULL_WIN"));
        eats += static_cast<int>(t.Count("PLAYER_EAT_CARD"));
        sends += static_cast<int>(t.Count("PLAYER_SEND_CARD"));
    }
    EXPECT_GT(eats, 0) << "the computer players eat";
    EXPECT_GT(sends, 0) << "and send";
    EXPECT_GT(fullWins, 0) << "and win full";
}

TEST(TaLaGame, AGameEndsAfterEveryFourthDiscardWithItsRanking) {
    TaLaTable t(3);
    while (t.Count("GAME_FINISH") == 0 && t.now < 600) {
        t.Step();
    }
    ASSERT_EQ(t.Count("GAME_FINISH"), 1u);
    // A full win may end the game before the twelve discards are reached.
    if (t.Count("PLAYER_FULL_WIN") == 0) {
        // Four discards from each of the three players, the last finding no turn after it.
        EXPECT_EQ(t.Count("PLAYER_THROW_CARD"), 12u);
    }
    // Points into `messages`, so the table must not step while it is in use. The count asserted
    // above guarantees a match.
    const Message* finish = nullptr;
    for (const Message& m : t.messages) {
        finish = m.command == "GAME_FINISH" ? &m : finish;
    }
    const auto affects = finish->params->GetSFSArray("userAffect");
    ASSERT_EQ(affects->Size(), 3u);
    double sum = 0;
    std::set<std::string> texts;
    for (size_t i = 0; i < affects->Size(); ++i) {
        sum += *affects->GetSFSObject(i)->GetDouble("userCashAffect");
        texts.insert(*affects->GetSFSObject(i)->GetUtfString("userMessageAffect"));
        EXPECT_TRUE(affects->GetSFSObject(i)->ContainsKey("cardInHand"));
    }
    EXPECT_LT(std::fabs(sum), 1e-6);
    EXPECT_TRUE(texts.count("Nhất") == 1 || texts.count("Ù") == 1);
}

TEST(TaLaGame, APersonsIllegalRequestsAreRefusedToThemAlone) {
    TaLaTable t(5);
    // Into the game: the ready phase runs out.
    while (!t.table.Playing()) {
        t.Step();
    }
    const TableMember* person = nullptr;
    for (const TableMember* player : t.table.Players()) {
        person = player->person.userId == kPerson ? player : person;
    }
    ASSERT_NE(person, nullptr);
    // Wait for another seat's turn.
    while (t.table.TurnSeat() == person->seat) {
        // Send does not advance the clock, so once this loop ends all the requests below arrive at
        // the same simulated moment, outside the person's turn.
        t.Step();
    }
    struct Case {
        const char* command;
        const char* key;
        int value;
    };
    const Case cases[] = {
        {"PLAYER_ADD_CARD", nullptr, 0},          {"PLAYER_EAT_CARD", "cardInAction", 5},
        {"PLAYER_THROW_CARD", "cardInAction", 5}, {"PLAYER_FULL_WIN", nullptr, 0},
        {"PLAYER_FLIP_CARD", nullptr, 0},         {"PLAYER_SEND_CARD", nullptr, 0},
    };
    for (const Case& c : cases) {
        ObjectPtr params = Sfs2X::Entities::Data::SFSObject::NewInstance();
        if (c.key != nullptr) {
            params->PutInt(c.key, c.value);
        }
        const ObjectPtr answer = t.Send(c.command, params);
        // Exactly one message, addressed to the person, shows that the refusal was not announced
        // to the table as a move.
        ASSERT_EQ(t.messages.size(), 1u) << c.command;
        EXPECT_EQ(t.messages.back().userId, kPerson) << c.command;
        ASSERT_TRUE(answer) << c.command;
        EXPECT_FALSE(*answer->GetBool("status")) << c.command;
    }
}

}  // namespace
