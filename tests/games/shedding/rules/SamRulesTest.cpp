#include "games/shedding/rules/SamRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "games/shedding/rules/CardNotation.h"

namespace {

using notation::Cards;
using notation::Trick;
using shedding::CardList;

TEST(SamRules, AceAndTwoCountLowOnlyBesideAThree) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {}},          {"3a Aa 2a", {1, 2, 3}},    {"2a 3a 4a", {2, 3, 4}},
        {"3a Aa", {1, 3}}, {"Qa Ka Aa", {12, 13, 14}}, {"Ka Aa 2a", {13, 14, 15}},
        {"3a 4a", {3, 4}},
    };
    for (const auto& [cards, low] : cases) {
        SCOPED_TRACE(cards);
        EXPECT_EQ(sam::GetListValue(Cards(cards)), low);
    }
    EXPECT_EQ(sam::GetOrgListValue(Cards("2a 3a Aa")), (std::vector<int>{3, 14, 15}));
}

TEST(SamRules, TwoCountsLowOnlyBesideAThree) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {}},
        {"3a Aa 2a", {2, 3, 14}},
        {"2a 2b 3a", {2, 2, 3}},
        {"3a Aa", {3, 14}},
        {"4a 2a", {4, 15}},
        {"Ka Aa 2a", {13, 14, 15}},
        {"3a 4a 5a", {3, 4, 5}},
    };
    for (const auto& [cards, values] : cases) {
        SCOPED_TRACE(cards);
        EXPECT_EQ(sam::GetListValueBegin2(Cards(cards)), values);
    }
    EXPECT_EQ(sam::GetListValueBegin2(CardList{0, 99, -3}), sam::GetOrgListValue(CardList{0, 99, -3}))
        << "codes outside the deck are read as the plain values read them";
}

TEST(SamRules, PlayKindOfEveryShape) {
    const std::pair<const char*, int> cases[] = {
        {"", sam::kKindNone},
        {"3a", sam::kKindNone},
        {"5a 5b", sam::kKindSet},
        {"2a 2b", sam::kKindSet},
        {"5a 5b 5c", sam::kKindSet},
        {"5a 5b 5c 5d", sam::kKindSet},
        {"5a 5b 5c 5d 6a", sam::kKindNone},
        {"5a 5b 6a", sam::kKindNone},
        {"3a 4a", sam::kKindNone},
        {"Aa 2a 3a", sam::kKindStraight},
        {"2a Aa 4a 3a", sam::kKindStraight},
        {"2a 3a 4a", sam::kKindStraight},
        {"Qa Ka Aa", sam::kKindStraight},
        {"Ka Aa 2a", sam::kKindNone},
        {"3a Aa", sam::kKindNone},
        {"3a 4a 5a 6a 7a 8a 9a 10a Ja Qa Ka Aa", sam::kKindNone},
        {"3a 4a 6a", sam::kKindNone},
        {"3a 4a #61", sam::kKindNone},
    };
    for (const auto& [cards, kind] : cases) {
        SCOPED_TRACE(cards);
        EXPECT_EQ(sam::GetPairType(Cards(cards)), kind);
    }
}

struct ThrowCase {
    const char* selection;
    std::vector<std::string> trick;
    const char* hand;  // the local hand, when it matters; otherwise the selection plus one card
    bool playable;
};

TEST(SamRules, LegalPlayCheck) {
    const ThrowCase cases[] = {
        // Leading.
        {"", {}, "3a", false},
        {"2a", {}, "2a", true},
        {"3a 4b", {}, "", false},
        {"Aa 2a 3a", {}, "", true},
        {"2a 3a 4a", {}, "", true},
        {"Ka Aa 2a", {}, "", false},
        {"3a Aa", {}, "", false},
        // Singles compare by rank alone.
        {"5b", {"5a"}, "", false},
        {"5a", {"5d"}, "", false},
        {"6a", {"5d"}, "", true},
        {"8a", {"7d"}, "", true},
        {"2a", {"7d"}, "2a 3a", true},
        {"2a", {"7d"}, "2a", false},
        {"Ka Kb", {"7d"}, "", false},
        // Only four of a kind chops a single two.
        {"3a 3b 3c 3d", {"2a"}, "", true},
        {"3a 3b", {"2a"}, "", false},
        {"2d", {"2a"}, "", false},
        {"3a 4a 5a", {"2a"}, "", false},
        {"3a 3b 3c", {"2a"}, "", false},
        // Two fours of a kind chop a set of twos.
        {"3a 3b 3c 3d 9a 9b 9c 9d", {"2a 2b"}, "", true},
        {"9a 9b 9c 9d", {"2a 2b"}, "", false},
        {"3a 3b 3c 3d 9a 9b 9c 9d", {"2a 2b 2c"}, "", true},
        {"3a 3b 3c 3d 9a 9b 9c 10a", {"2a 2b"}, "", false},
        // Straights by their top low value, same length only.
        {"2a 3a 4a", {"Ab 2b 3b"}, "", true},
        {"Ab 2b 3b", {"2a 3a 4a"}, "", false},
        {"Qa Ka Aa", {"Jb Qb Kb"}, "", true},
        {"Qa Ka Aa", {"Ab 2b 3b"}, "", true},
        {"3a 4a 5a 6a", {"3b 4b 5b"}, "", false},
        {"3a 4a 5a", {"3b 4b 5b"}, "", false},
        // Sets.
        {"6a 6b", {"5a 5b"}, "", true},
        {"5c 5d", {"5a 5b"}, "", false},
        {"6a 6b 6c", {"5a 5b"}, "", false},
        {"6a 6b 6c 6d", {"5a 5b 5c 5d"}, "", true},
        {"4a 4b 4c 4d", {"5a 5b 5c 5d"}, "", false},
        {"Aa Ab", {"Ka Kb"}, "", true},
        // Order of listing never matters.
        {"4a 2a 3a", {"3b Ab 2b"}, "", true},
        // Garbage from the server is never answered.
        {"4a 6a", {"3a 5a"}, "", false},
        {"#61", {}, "", false},
        {"4a", {""}, "", false},
        {"4a", {"#8"}, "", false},
    };
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(std::string(c.selection) + " on " + (c.trick.empty() ? "(lead)" : c.trick.back()));
        CardList hand = Cards(c.hand);
        if (hand.empty()) {
            hand = Cards(c.selection);
            hand.push_back(notation::Code("Kd"));
        }
        EXPECT_EQ(sam::CanThrow(Cards(c.selection), Trick(c.trick), hand), c.playable);
    }
}

struct GuideCase {
    const char* hand;
    std::vector<std::string> trick;
    bool leaveHand;
    const char* marked;
};

TEST(SamRules, SuggestionForTheLastPlay) {
    const GuideCase cases[] = {
        {"3a 4a 5a 9a 9b 9c 9d", {"7a"}, false, ""},
        {"3a 4a 5a", {"2a"}, true, ""},
        {"3a 4a 5a 6a", {"2a"}, false, ""},
        {"3a 9a 9b 9c 9d", {"2a"}, false, "9a 9b 9c 9d"},
        {"9d 3a 9b 9a 9c", {"2a"}, false, "9a 9b 9c 9d"},
        // Straights keep the first card of each rank and never run into a two.
        {"4b 5b 5c 6a 9a", {"3a 4a 5a"}, false, "4b 5b 6a"},
        {"3b 4b 5b", {"Aa 2a 3a"}, false, "3b 4b 5b"},
        {"3b 4b 6b 7b 8b", {"3a 4a 5a"}, false, "6b 7b 8b"},
        {"Kb Ab 2a", {"Ja Qa Ka"}, false, ""},
        {"Qb Kb Ab 2a", {"Ja Qa Ka"}, false, "Qb Kb Ab"},
        {"4b 5b", {"3a 4a 5a"}, false, ""},
        // Against a pair of twos: two fours of a kind, or one alone when four cards lie above it.
        {"3a 3b 3c 3d 9a 9b 9c 9d Ka", {"2a 2b"}, false, "3a 3b 3c 3d 9a 9b 9c 9d"},
        {"3a 3b 3c 3d 5a 6a 7a 8a", {"2a 2b"}, false, "3a 3b 3c 3d"},
        {"3a 4a 5a 6a 9a 9b 9c 9d", {"2a 2b"}, false, ""},
        {"9a 9b 9c 9d Ka Kb Kc", {"2a 2b"}, false, ""},
        // Other sets: the lowest equal cards above the set's rank, possibly from a larger group.
        {"3a 3b 6a 6b 6c", {"5a 5b"}, false, "6a 6b"},
        {"3a 5c 5d", {"5a 5b"}, false, ""},
        {"6a 6b", {"5a 5b 5c"}, false, ""},
        {"9a 9b 9c 9d Ka Kb", {"2a 2b 2c"}, false, ""},
        {"3b 4b 5b", {}, false, ""},
        {"3b 4b 5b", {"3a 5a"}, false, ""},
        {"3b 4b 5b", {"#61"}, false, ""},
        {"", {"2a"}, true, ""},
    };
    for (const GuideCase& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " against " + (c.trick.empty() ? "(lead)" : c.trick.back()));
        const shedding::CPlaySuggestion s = sam::GuideCardToThrow(Cards(c.hand), Trick(c.trick));
        EXPECT_EQ(s.leaveHand, c.leaveHand);
        EXPECT_EQ(s.PickedCards(), Cards(c.marked));
    }
}

// A random single, set (2..4 cards of one rank) or straight (3..5 ranks, aces and twos low beside a
// three) made of `rest`, or an empty list when the drawn shape is not in it.
CardList RandomPlay(const CardList& rest, std::mt19937& rng) {
    auto pick = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    const int shape = pick(0, 2);
    if (shape == 0) {
        return {rest[static_cast<size_t>(pick(0, static_cast<int>(rest.size()) - 1))]};
    }
    const int low = pick(1, 15);
    const int ranks = shape == 1 ? 1 : pick(3, 5);
    const int perRank = shape == 1 ? pick(2, 4) : 1;
    CardList play;
    for (int r = low; r < low + ranks; ++r) {
        const int rank = r <= 2 ? r + 13 : r;  // 1 and 2 stand for an ace and a two below a three
        int taken = 0;
        for (long code : rest) {
            if (shedding::RankValue(code) == rank && taken < perRank) {
                play.push_back(code);
                ++taken;
            }
        }
        if (taken < perRank) {
            return {};
        }
    }
    return sam::GetPairType(play) == sam::kKindNone ? CardList{} : play;
}

// Random ten-card hands against plays from the rest of the deck: every suggestion is accepted by the
// check, except a single four of a kind against a pair of twos, which the table still marks.
TEST(SamRules, SuggestionsAreLegal) {
    std::mt19937 rng(7);
    int suggested = 0;
    for (int round = 0; round < 20000; ++round) {
        CardList deck;
        for (long code = 9; code <= 60; ++code) {
            deck.push_back(code);
        }
        std::shuffle(deck.begin(), deck.end(), rng);
        const CardList hand(deck.begin(), deck.begin() + 10);
        const CardList rest = shedding::SortedCopy(CardList(deck.begin() + 10, deck.end()));
        const CardList play = RandomPlay(rest, rng);
        if (play.empty()) {
            continue;
        }
        const std::vector<CardList> trick{play};
        const CardList marked = sam::GuideCardToThrow(hand, trick).PickedCards();
        if (marked.empty()) {
            continue;
        }
        ++suggested;
        const bool lonelyFour = marked.size() == 4 && play.size() == 2 && shedding::IsTwo(play[0]);
        EXPECT_EQ(sam::CanThrow(marked, trick, hand), !lonelyFour) << ::testing::PrintToString(marked);
    }
    EXPECT_GT(suggested, 1000);
}

TEST(SamRules, SeatIndexCountsRoundTheTable) {
    struct Case {
        int seat, local, count, index;
    };
    const Case cases[] = {
        {3, 1, 4, 2},
        {1, 3, 4, 2},
        {1, 1, 4, 0},
        {5, 2, 5, 3},
        {2, 5, 5, 2},
        {6, 1, 4, 1},
        {1, 1, 0, -1},
        {3, 1, -2, -1},
        {INT_MIN, INT_MAX, 5, 0},
        {INT_MAX, INT_MIN, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seat) + " from " + std::to_string(c.local) + " of " +
                     std::to_string(c.count));
        EXPECT_EQ(sam::SetPlayerIndex(c.seat, c.local, c.count), c.index);
    }
}

}  // namespace
