// The development server's Tien Len and Sam tables: over many random hands every play that reaches
// the clients is legal for the hand that made it, turns follow the announced order, money moves
// balance, and a person's illegal requests are refused to them alone.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "devserver/SheddingGame.h"
#include "games/shedding/rules/SamRules.h"
#include "games/shedding/rules/TienLenRules.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

using devserver::CardList;
using devserver::ObjectPtr;
using devserver::SheddingGame;
using devserver::TablePerson;
using devserver::TableRunner;
using Kind = devserver::SheddingGame::Kind;

namespace {

// One message as the table handed it to the sink. A userId of 0 means the whole room, any other
// value the one person it was meant for. The tests depend on that difference to tell a public play
// from a private refusal.
struct Message {
    std::int32_t userId;
    std::string command;
    ObjectPtr params;
};

// A missing key gives an empty list instead of a failure, so a message without cards reads as a
// throw of nothing. The values are copied one by one into the list type that the rules and the
// hands use.
CardList Cards(const ObjectPtr& params, const std::string& key) {
    const auto list = params->GetIntArray(key);
    return list ? CardList(list->begin(), list->end()) : CardList();
}

// A missing key gives -1. Seats are numbered from 1 and expectedTurn uses 0 for nobody, so -1
// can't pass for either of them.
int Int(const ObjectPtr& params, const std::string& key) {
    const auto value = params->GetInt(key);
    return value ? *value : -1;
}

// The account differs from the user id on purpose of the checks: user 1 is account 101, so a money
// move booked under a user id would show up in paid under the wrong key.
TablePerson Person(std::int32_t userId) {
    TablePerson person;
    person.userId = userId;
    person.accountId = 100 + userId;
    person.userName = "nguoi" + std::to_string(userId);
    person.displayName = person.userName;
    person.cash = 1000000;
    return person;
}

struct TableFixture {
    // Setup(kind) is called for the game and again for the runner, and both must get the same
    // stake, seats and clocks. The callbacks hold this fixture's address, so a copied or moved
    // fixture would still write into the old one. Without computers given, the computer players
    // have no lent accounts.
    explicit TableFixture(Kind kind, std::uint32_t seed = 7, TableRunner::Computers computers = {})
        : table(
              kind == Kind::kSam ? devserver::MakeSam(Setup(kind)) : devserver::MakeTienLen(Setup(kind)),
              Setup(kind), 5, seed,
              [this](std::int32_t user, const std::string& command, ObjectPtr params) {
                  messages.push_back({user, command, params});
              },
              [this](const std::vector<std::pair<std::int64_t, double>>& moves) {
                  for (const auto& move : moves) {
                      // Moves of one account are added up over all hands. An account that took
                      // part in a settlement gets an entry even when its moves cancel out, so the
                      // size of paid counts accounts and not winners.
                      paid[move.first] += move.second;
                  }
                  return true;
              },
              std::move(computers)) {}

    // Static because the constructor calls it before any member exists. The times are table
    // seconds, compared with the now that the tests pass in, so a hand needs no real waiting.
    static devserver::TableSetup Setup(Kind kind) {
        devserver::TableSetup setup;
        setup.stake = 100;
        setup.seats = kind == Kind::kSam ? 5 : 4;
        setup.timing.turnSeconds = 3;
        setup.timing.declareSeconds = 2;
        setup.timing.readySeconds = 1;
        setup.timing.resultSeconds = 1;
        setup.timing.botDelay = 0.5;
        setup.timing.grace = 1;
        return setup;
    }

    // The hands as the table holds them, with seat n at index n - 1. The cast is unchecked and
    // holds because the constructor makes nothing but the two shedding games.
    std::vector<CardList> Hands() const {
        return static_cast<const SheddingGame&>(table.Game()).Hands(table);
    }
    // Sends the cards just as given, without checking them, so the same helper serves legal plays
    // and requests that must be refused.
    void Play(std::int32_t user, const CardList& cards) {
        ObjectPtr params = Sfs2X::Entities::Data::SFSObject::NewInstance();
        params->PutIntArray("cardThrow", std::vector<std::int32_t>(cards.begin(), cards.end()));
        table.Command(user, "PLAYER_DANH_BAI", params, now);
    }
    void Pass(std::int32_t user) {
        table.Command(user, "PLAYER_BO_LUOT", Sfs2X::Entities::Data::SFSObject::NewInstance(), now);
    }
    // Both answers to the Sam question go through here: the command itself carries the choice and
    // the params stay empty.
    void Declare(std::int32_t user, bool sam) {
        table.Command(user, sam ? "PLAYER_BAO_SAM" : "PLAYER_KHONG_SAM",
                      Sfs2X::Entities::Data::SFSObject::NewInstance(), now);
    }

    // Swapping empties the fixture's list and gives the caller its own. A caller can then send
    // commands while looping over the result, since the new messages go into the other vector.
    std::vector<Message> Take() {
        std::vector<Message> taken;
        taken.swap(messages);
        return taken;
    }

    // Searches from the newest message back and returns null when there is none. The pointer aims
    // into messages, so the next message or Take may leave it dangling; read what you need before
    // moving the clock.
    const Message* Last(const std::string& command) const {
        for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
            if (it->command == command) {
                return &*it;
            }
        }
        return nullptr;
    }

    TableRunner table;
    std::vector<Message> messages;
    std::map<std::int64_t, double> paid;
    double now = 0;
};

// Follows the table as a client does and checks every play against the hand that made it.
struct Referee {
    Kind game = Kind::kTienLen;
    // The throws of the current trick, oldest first, which the rules need to judge the next throw.
    // An empty trick means that the player to move leads.
    std::vector<CardList> trick;
    int players = 0;
    int passes = 0;
    // The seat that must act next, as the last message announced it. 0 is nobody, so a play in
    // that state fails the turn check.
    int expectedTurn = 0;
    int localSeat = 0;
    int hands = 0;
    int plays = 0;

    // handsBefore must be taken before the tick that produced the message, because the table has
    // already removed the thrown cards by the time it arrives. A failed ASSERT leaves just this
    // method, so the caller has to check for it.
    void Check(const Message& m, const std::vector<CardList>& handsBefore) {
        if (m.command == "GAME_START") {
            players = Int(m.params, "totalPlayer");
            localSeat = Int(m.params, "noPlayer");
            trick.clear();
            passes = 0;
            // A Sam hand opens with the declarations, so nobody may play until GAME_PLAYING names
            // the first seat. A Tien Len hand names the leader in the deal itself.
            expectedTurn = game == Kind::kSam ? 0 : Int(m.params, "curNoPlayer");
        } else if (m.command == "GAME_PLAYING") {
            expectedTurn = Int(m.params, "curNoPlayer");
        } else if (m.command == "PLAYER_DANH_BAI") {
            const int seat = Int(m.params, "noPlayer");
            ASSERT_EQ(seat, expectedTurn);
            // If both turn fields were missing they would both read -1 and compare equal, so the
            // range is checked before seat - 1 is used as an index.
            ASSERT_GE(seat, 1);
            ASSERT_LE(seat, static_cast<int>(handsBefore.size()));
            const CardList& hand = handsBefore[static_cast<std::size_t>(seat - 1)];
            const CardList cards = Cards(m.params, "cardThrow");
            // Cards are struck off a copy one at a time, so a card listed twice fails: the first
            // copy is erased and the second search finds nothing.
            CardList rest = hand;
            for (long card : cards) {
                const auto found = std::find(rest.begin(), rest.end(), card);
                ASSERT_NE(found, rest.end()) << "card " << card << " not in the hand of seat " << seat;
                rest.erase(found);
            }
            // The Sam rule also looks at the hand the cards came from, so it gets the full hand
            // and not what is left after the throw.
            const bool legal =
                game == Kind::kSam ? sam::CanThrow(cards, trick, hand) : tienlen::CanThrow(cards, trick);
            ASSERT_TRUE(legal) << "illegal play by seat " << seat;
            trick.push_back(cards);
            expectedTurn = Int(m.params, "curNoPlayer");
            ++plays;
        } else if (m.command == "PLAYER_BO_LUOT") {
            ASSERT_EQ(Int(m.params, "noPlayer"), expectedTurn);
            ASSERT_FALSE(trick.empty()) << "a pass while leading";
            // The count runs through the whole trick and a play doesn't reset it. With four
            // players the third pass leaves one player in, so the trick is cleared and the next
            // throw is a lead.
            if (++passes == players - 1) {
                trick.clear();
                passes = 0;
            }
            expectedTurn = Int(m.params, "curNoPlayer");
        } else if (m.command == "GAME_FINISH") {
            double sum = 0;
            const auto results = m.params->GetSFSArray("userAffect");
            for (std::size_t i = 0; i < results->Size(); ++i) {
                // An entry without an amount counts as zero. What the winners gain must equal what
                // the losers pay, within a rounding margin.
                const auto cash = results->GetSFSObject(i)->GetDouble("userCashAffect");
                sum += cash ? *cash : 0;
            }
            EXPECT_NEAR(sum, 0, 1e-6) << "money made or lost by a hand";
            ++hands;
        }
    }
};

// Plays hands with one person who sends nothing but Sam calls, so the clock makes that person's
// moves. The step limit ends a table that has stalled, and the count of hands after the loop then
// fails.
void PlayMany(Kind game, std::uint32_t seed, int wantedHands) {
    TableFixture f(game, seed);
    Referee referee;
    referee.game = game;
    f.table.Join(Person(1), f.now);
    bool declared = false;
    int samHands = 0;
    for (int step = 0; step < 200000 && referee.hands < wantedHands; ++step) {
        // Taken before the tick so that the referee sees the hands the plays were made from. 0.25
        // is exact in binary, so the clock gathers no rounding error over thousands of steps.
        const std::vector<CardList> before = f.Hands();
        f.now += 0.25;
        f.table.Tick(f.now);
        for (const Message& m : f.Take()) {
            // The macro is needed because a fatal failure inside Check returns from Check alone.
            // Without it the loop would go on with a referee that has lost track.
            ASSERT_NO_FATAL_FAILURE(referee.Check(m, before)) << "seed " << seed << " hand " << referee.hands;
            // The finished hands are counted, so the calls fall on hands 0, 3, 6 and so on: 20
            // calls in 60 hands, with ordinary hands in between.
            if (m.command == "GAME_START" && game == Kind::kSam && referee.hands % 3 == 0) {
                f.Declare(1, true);  // the person calls Sam now and then
                declared = true;
            }
            if (m.command == "GAME_FINISH" && declared) {
                // A Sam call is worth twenty stakes from, or to, every other player.
                const auto results = m.params->GetSFSArray("userAffect");
                for (std::size_t i = 0; i < results->Size(); ++i) {
                    const auto result = results->GetSFSObject(i);
                    if (*result->GetInt("noPlayer") == referee.localSeat) {
                        // With three players a call moves 20 * 100 * 2 = 4000. The sign is dropped
                        // because the caller may win or lose the hand.
                        EXPECT_EQ(std::abs(*result->GetDouble("userCashAffect")),
                                  20 * 100 * (referee.players - 1));
                    }
                }
                declared = false;
                ++samHands;
            }
        }
    }
    EXPECT_EQ(referee.hands, wantedHands);
    // Proves that the Sam branch really ran for Sam and stayed out of Tien Len; otherwise the
    // check of the amount could be skipped unnoticed.
    EXPECT_EQ(samHands > 0, game == Kind::kSam);
    EXPECT_GT(referee.plays, wantedHands * 2);
}

TEST(SheddingTableTest, ComputerPlayersOnlyMakeLegalPlaysOverManyHands) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        PlayMany(Kind::kTienLen, seed, 60);
        PlayMany(Kind::kSam, seed, 60);
    }
}

TEST(SheddingTableTest, APersonsIllegalRequestsAreRefusedToThemAlone) {
    // A deal where a person leads the first trick.
    std::unique_ptr<TableFixture> f;
    // 0 stands for no person found yet, which ends the search as soon as a deal gives one of the
    // two the lead. The unique_ptr lets each seed start with a new fixture that isn't moved.
    std::int32_t mover = 0;
    CardList hand;
    for (std::uint32_t seed = 1; seed < 100 && mover == 0; ++seed) {
        f = std::make_unique<TableFixture>(Kind::kTienLen, seed);
        f->table.Join(Person(1), f->now);
        f->table.Join(Person(2), f->now);
        f->table.Ready(1, true, f->now);
        f->table.Ready(2, true, f->now);  // everyone ready: the deal
        for (const Message& m : f->messages) {
            if (m.command == "GAME_START" && Int(m.params, "noPlayer") == Int(m.params, "curNoPlayer")) {
                mover = m.userId;
                hand = Cards(m.params, "cardInHand");
            }
        }
    }
    ASSERT_NE(mover, 0);
    ASSERT_FALSE(hand.empty());
    // Drops the messages of the deal, so that each case below finds just the answer to its own
    // request.
    f->Take();
    const std::int32_t other = mover == 1 ? 2 : 1;
    long notMine = 0;
    // Looks for a real card that the mover lacks, so the refusal is about ownership and not about
    // the code. The range holds 52 codes and the hand 13, so one of the first 14 fits.
    for (long code = 9; code <= 60 && notMine == 0; ++code) {
        if (std::find(hand.begin(), hand.end(), code) == hand.end()) {
            notMine = code;
        }
    }
    // The cases share one table and depend on each refusal leaving it unchanged: the mover must
    // still have the lead when the last case tries to pass.
    const struct {
        const char* what;
        std::int32_t user;
        bool pass;
        CardList cards;
    } cases[] = {
        {"not their turn", other, false, {hand.front()}},
        {"a pass out of turn", other, true, {}},
        {"a card not in the hand", mover, false, {notMine}},
        {"a card listed twice", mover, false, {hand.front(), hand.front()}},
        {"no cards", mover, false, {}},
        {"a code that is no card", mover, false, {61}},
        {"a pass while leading", mover, true, {}},
    };
    for (const auto& c : cases) {
        if (c.pass) {
            f->Pass(c.user);
        } else {
            f->Play(c.user, c.cards);
        }
        const auto sent = f->Take();
        // Exactly one message, sent to the person who asked: the other person must not learn about
        // a refused request.
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].userId, c.user) << c.what;
        EXPECT_FALSE(*sent[0].params->GetBool("status")) << c.what;
    }
    // Two hands of 13 are still whole, so no refused throw took a card away.
    EXPECT_EQ(f->Hands()[static_cast<std::size_t>(0)].size() + f->Hands()[1].size(), 26u);
    f->Play(mover, {hand.front()});  // the lowest card leads
    const auto sent = f->Take();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].userId, 0);
    EXPECT_EQ(sent[0].command, "PLAYER_DANH_BAI");
}

TEST(SheddingTableTest, TheReadyPhaseShowsTheComputerPlayersReady) {
    TableFixture f(Kind::kSam);
    f.table.Join(Person(1), f.now);
    const auto sent = f.Take();
    ASSERT_FALSE(sent.empty());
    ASSERT_EQ(sent[0].command, "GAME_WAITING");
    EXPECT_EQ(sent[0].userId, 1);
    std::vector<std::string> computers;
    const auto list = sent[0].params->GetSFSArray("noPlayerList");
    for (std::size_t i = 0; list && i < list->Size(); ++i) {
        const std::string name = *list->GetSFSObject(i)->GetUtfString("userName");
        if (name != Person(1).userName) {
            computers.push_back(name);
        }
    }
    ASSERT_FALSE(computers.empty());
    std::vector<std::string> ready;
    // Message 0 was the waiting list. The rest must all be ready notices, so any other kind of
    // message sent on joining fails here.
    for (std::size_t i = 1; i < sent.size(); ++i) {
        ASSERT_EQ(sent[i].command, "PLAYER_READY");
        EXPECT_EQ(sent[i].userId, 0) << "the whole room";
        EXPECT_TRUE(*sent[i].params->GetBool("isReady"));
        ready.push_back(*sent[i].params->GetUtfString("userName"));
    }
    // Compares names and order: one notice for each computer player, in the order of the seat
    // list.
    EXPECT_EQ(ready, computers);
}

TEST(SheddingTableTest, APersonWhoLeavesMidHandIsPlayedForAndStillPays) {
    TableFixture f(Kind::kSam, 11);
    f.table.Join(Person(1), f.now);
    for (int i = 0; i < 20 && !f.Last("GAME_START"); ++i) {
        f.now += 0.25;
        f.table.Tick(f.now);
    }
    ASSERT_TRUE(f.Last("GAME_START"));
    f.table.Leave(1, f.now);
    // The person stops counting at once, though the hand goes on with their seat in it.
    EXPECT_EQ(f.table.People(), 0);
    for (int i = 0; i < 4000 && !f.Last("GAME_FINISH"); ++i) {
        f.now += 0.25;
        f.table.Tick(f.now);
    }
    ASSERT_TRUE(f.Last("GAME_FINISH"));
    EXPECT_EQ(f.paid.size(), 1u);  // the person's account took part in the result
    f.now += 5;
    f.table.Tick(f.now);
    EXPECT_EQ(f.table.TakenSeats(), 0);  // nobody left: the table empties
}

// Moves in quarter seconds, so clocks that follow one another fire in order. The time is rounded
// up to whole steps: 1.5 takes six ticks, 0.1 would take one.
void Advance(TableFixture& f, double seconds) {
    for (double end = f.now + seconds; f.now < end;) {
        f.now += 0.25;
        f.table.Tick(f.now);
    }
}

// Matches the exact user, so a message to the whole room (user 0) doesn't count as sent to a
// person.
bool Sent(const std::vector<Message>& messages, std::int32_t user, const std::string& command) {
    return std::any_of(messages.begin(), messages.end(),
                       [&](const Message& m) { return m.userId == user && m.command == command; });
}

TEST(SheddingTableTest, NobodySitsBeyondTheSeatsDuringAHand) {
    TableFixture f(Kind::kTienLen);
    f.table.Join(Person(1), f.now);
    Advance(f, 1.5);  // the ready clock deals: the person and two computer players
    ASSERT_TRUE(f.table.Playing());
    f.table.Join(Person(2), f.now);  // the free seat, waiting for the next hand
    EXPECT_EQ(f.table.TakenSeats(), 4);
    EXPECT_FALSE(f.table.HasRoom());
    f.table.Join(Person(3), f.now);
    EXPECT_EQ(f.table.TakenSeats(), 4);
    EXPECT_EQ(f.table.People(), 2);
    // Between hands a newcomer takes a computer player's seat.
    f.Take();
    for (int i = 0; i < 4000 && !f.Last("GAME_WAITING"); ++i) {
        Advance(f, 0.25);
    }
    ASSERT_TRUE(f.Last("GAME_WAITING"));
    EXPECT_TRUE(f.table.HasRoom());
    f.table.Join(Person(3), f.now);
    EXPECT_EQ(f.table.People(), 3);
    EXPECT_LE(f.table.TakenSeats(), 4);
}

TEST(SheddingTableTest, APersonWhoUnreadiesSitsTheNextHandOut) {
    TableFixture f(Kind::kTienLen);
    f.table.Join(Person(1), f.now);
    f.table.Join(Person(2), f.now);
    f.table.Ready(2, true, f.now);
    // Taking the ready back must count like never having been ready: when the clock runs out, the
    // deal passes this person by.
    f.table.Ready(2, false, f.now);
    f.Take();
    Advance(f, 1.5);
    const auto sent = f.Take();
    EXPECT_TRUE(Sent(sent, 1, "GAME_START"));
    EXPECT_FALSE(Sent(sent, 2, "GAME_START"));
    EXPECT_EQ(f.Hands().size(), 2u);  // person 1 and a computer player
}

TEST(SheddingTableTest, SamsDeclarationGivesAPersonTheGraceOfATurn) {
    TableFixture f(Kind::kSam);
    f.table.Join(Person(1), f.now);
    for (int i = 0; i < 20 && !f.Last("GAME_START"); ++i) {
        Advance(f, 0.25);
    }
    const Message* start = f.Last("GAME_START");
    ASSERT_TRUE(start);
    // Read at once, because the message that start points to may move when the next ones are
    // added.
    const int seat = Int(start->params, "noPlayer");
    auto declaredBy = [&](int number) {
        return std::any_of(f.messages.begin(), f.messages.end(), [&](const Message& m) {
            return m.command == "PLAYER_KHONG_SAM" && Int(m.params, "noPlayer") == number;
        });
    };
    // Binding to a member keeps the whole temporary setup alive to the end of the test.
    const auto& timing = TableFixture::Setup(Kind::kSam).timing;
    // The declaration time is 2 and the grace 1. At 2.5 seconds after the deal the person may
    // still answer; one second later, at 3.5, the table has answered no for them.
    Advance(f, timing.declareSeconds + timing.grace / 2);
    EXPECT_FALSE(declaredBy(seat)) << "the person's declaration was taken before the grace passed";
    Advance(f, timing.grace);
    EXPECT_TRUE(declaredBy(seat));
}

// Computer players borrowed as accounts are settled like people: every hand's moves add up to nothing.
TEST(SheddingTableTest, ComputerPlayersAccountsTakePartInTheSettlement) {
    std::set<std::int64_t> lent;
    std::int64_t next = 900;
    // The first callback lends an account and the second takes it back, so lent holds the accounts
    // that are out at the moment. Numbers from 900 up stay clear of person 1's account 101.
    TableRunner::Computers computers{[&]() -> std::optional<TablePerson> {
                                         TablePerson computer;
                                         computer.accountId = next++;
                                         computer.userName = "may." + std::to_string(computer.accountId);
                                         computer.cash = 1000000;
                                         lent.insert(computer.accountId);
                                         return computer;
                                     },
                                     [&](std::int64_t account) { lent.erase(account); }};
    {
        TableFixture f(Kind::kSam, 5, computers);
        f.table.Join(Person(1), f.now);
        int hands = 0;
        for (int i = 0; i < 20000 && hands < 5; ++i) {
            Advance(f, 0.25);
            hands += f.Last("GAME_FINISH") ? 1 : 0;
            // Clears the finished hand so that the next step doesn't count it again.
            if (f.Last("GAME_FINISH")) {
                f.Take();
            }
        }
        ASSERT_EQ(hands, 5);
        double sum = 0;
        for (const auto& entry : f.paid) {
            sum += entry.second;
        }
        // Here all players have accounts, so the payer sees both sides of each hand. Without lent
        // accounts it would see the person's side alone.
        EXPECT_NEAR(sum, 0, 1e-6);
        EXPECT_GT(f.paid.size(), 1u);
        for (const auto& entry : f.paid) {
            EXPECT_TRUE(entry.first == Person(1).accountId || entry.first >= 900) << entry.first;
        }
        EXPECT_FALSE(lent.empty());
    }
    EXPECT_TRUE(lent.empty());  // a table that goes gives its computer players back
}

}  // namespace
