/*
 * Pins down the Tien Len rule functions with hand-written tables first and random deals second.
 * The tables write cards as tokens, which the notation helpers turn into codes by 4 * rank - 3 +
 * suit, so 3a is 9 and 2d is 60, and each row is traced by its text so a failure names it. The
 * random test then plays the functions against each other: what the suggestion raises must pass
 * the legality check, and shuffling the input must change neither. Its deals come from one seeded
 * engine shared by all rounds, so a round depends on every draw made before it.
 */
#include "games/shedding/rules/TienLenRules.h"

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

TEST(TienLenCards, RankValueRunsFromThreeToTwo) {
    // The result is in ascending order whatever the input order, and it keeps duplicates: 3a (9)
    // and 3d (12) both give 3, while 2a (57) and 2d (60) both give 15.
    EXPECT_EQ(tienlen::GetListValue(Cards("2d 3a 3d 4a Kd Aa 2a")),
              (std::vector<int>{3, 3, 4, 13, 14, 15, 15}));
    EXPECT_EQ(tienlen::GetListValue({}), std::vector<int>{});
    // Codes that are no card still get ceil(code / 4) and never overflow.
    EXPECT_EQ(tienlen::GetListValue({LONG_MAX, -5, 0}),
              (std::vector<int>{-1, 0, static_cast<int>(LONG_MAX / 4 + 1)}));
}

struct KindCase {
    const char* cards;
    int kind;
};

TEST(TienLenRules, PlayKindOfEveryShape) {
    // A single card is kind none although it can be played, so callers have to treat singles
    // apart. Twos may form a set but end no straight and no pair run. Equal ranks are not enough
    // either: #0 #0 is none because the codes are not cards.
    const KindCase cases[] = {
        {"", tienlen::kKindNone},
        {"3a", tienlen::kKindNone},
        {"3a 3b", tienlen::kKindSet},
        {"2a 2b", tienlen::kKindSet},
        {"3a 4a", tienlen::kKindNone},
        {"3a 3b 3c", tienlen::kKindSet},
        {"3a 3b 4a", tienlen::kKindNone},
        {"5a 5b 5c 5d", tienlen::kKindSet},
        {"5a 5b 5c 6a", tienlen::kKindNone},
        {"5a 5b 5c 5d 6a", tienlen::kKindNone},
        {"3a 4b 5c", tienlen::kKindStraight},
        {"5c 3a 4b", tienlen::kKindStraight},
        {"3a 4b 5c 6d 7a 8b 9c 10d Ja Qb Kc Ad", tienlen::kKindStraight},
        {"Qa Ka Aa", tienlen::kKindStraight},
        {"Ja Qa Ka Aa 2a", tienlen::kKindNone},
        {"Ka Aa 2a", tienlen::kKindNone},
        {"3a 4a 6a", tienlen::kKindNone},
        {"3a 3b 4a 4b 5a 5b", tienlen::kKindPairRun},
        {"5b 3a 4a 3b 5a 4b", tienlen::kKindPairRun},
        {"3a 3b 4a 4b 5a 5b 6a 6b 7a 7b", tienlen::kKindPairRun},
        {"Ka Kb Aa Ab 2a 2b", tienlen::kKindNone},
        {"3a 3b 4a 4b 6a 6b", tienlen::kKindNone},
        {"3a 3b 3c 4a 4b 5a", tienlen::kKindNone},
        {"3a 3b 4a 4b 5a 5b 6a", tienlen::kKindNone},
        {"3a 3b #61", tienlen::kKindNone},
        {"#0 #0", tienlen::kKindNone},
        {"#61 #62 #63", tienlen::kKindNone},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.cards);
        EXPECT_EQ(tienlen::GetPairType(Cards(c.cards)), c.kind);
    }
}

struct ThrowCase {
    const char* selection;
    // Oldest play first, and the last one is the play to beat: 6a 6b is legal on Kd followed by 5b
    // 5a. An empty vector means leading, whereas a vector holding one empty string is a trick
    // whose last play has no cards, which is refused.
    std::vector<std::string> trick;
    bool playable;
};

TEST(TienLenRules, LegalPlayCheck) {
    // Plays of the same kind and length are decided by their highest code. 3b 4b 5d beats 3a 4a 5c
    // because 5d is 20 and 5c is 19, and 2a 2c loses to 2b 2d because 59 is below 60. The rows
    // where different kinds meet are the chops, and they depend on the exact number of pairs: four
    // pairs beat a four of a kind, but three or five do not.
    const ThrowCase cases[] = {
        // Leading a trick.
        {"", {}, false},
        {"2d", {}, true},
        {"3a 4b", {}, false},
        {"3a 4b 5c", {}, true},
        {"Ja Qa Ka Aa 2a", {}, false},
        {"Ka Kb Aa Ab 2a 2b", {}, false},
        // Singles compare by code, so suit decides within a rank.
        {"5b", {"5a"}, true},
        {"5a", {"5b"}, false},
        {"2b", {"2a"}, true},
        {"3a 3b", {"Ka"}, false},
        {"2c 2d", {"2a"}, false},
        // A single two falls to any pair run or to four of a kind.
        {"3a 3b 4a 4b 5a 5b", {"2d"}, true},
        {"3a 3b 4a 4b 5a 5b 6a 6b 7a 7b", {"2d"}, true},
        {"7a 7b 7c 7d", {"2d"}, true},
        {"7a 7b 7c", {"2d"}, false},
        {"3a 4a 5a", {"2d"}, false},
        // A pair or triple of twos.
        {"2c 2d", {"2a 2b"}, true},
        {"2a 2c", {"2b 2d"}, false},
        {"9a 9b 9c 9d", {"2a 2b"}, true},
        {"3a 3b 4a 4b 5a 5b 6a 6b", {"2a 2b"}, true},
        {"3a 3b 4a 4b 5a 5b", {"2a 2b"}, false},
        {"3a 3b 4a 4b 5a 5b 6a 6b 7a 7b", {"2a 2b"}, false},
        {"Ka Kb", {"2a 2b"}, false},
        {"9a 9b 9c 9d", {"2a 2b 2c"}, true},
        {"3a 3b 4a 4b 5a 5b 6a 6b", {"2a 2b 2c"}, true},
        // Four twos are never beaten.
        {"9a 9b 9c 9d", {"2a 2b 2c 2d"}, false},
        {"3a 3b 4a 4b 5a 5b 6a 6b", {"2a 2b 2c 2d"}, false},
        // Pair runs.
        {"3a 3b 3c 3d", {"9a 9b 10a 10b Ja Jb"}, true},
        {"3a 3b 3c 3d", {"9a 9b 10a 10b Ja Jb Qa Qb"}, false},
        {"3a 3b 4a 4b 5a 5b 6a 6b", {"9a 9b 10a 10b Ja Jb"}, true},
        {"9a 9b 10a 10b Ja Jb", {"3a 3b 4a 4b 5a 5b 6a 6b"}, false},
        {"4a 4b 5a 5b 6a 6b", {"3a 3b 4c 4d 5c 5d"}, true},
        {"4a 4b 5a 5b 6a 6b", {"4c 4d 5c 5d 6c 6d"}, false},
        {"4c 4d 5c 5d 6c 6d", {"4a 4b 5a 5b 6a 6b"}, true},
        {"9a 10a Ja Qa Ka Aa", {"3a 3b 4a 4b 5a 5b"}, false},
        // Sets without twos; four of a kind falls to a run of exactly four pairs.
        {"3a 3b 4a 4b 5a 5b 6a 6b", {"9a 9b 9c 9d"}, true},
        {"3a 3b 4a 4b 5a 5b 6a 6b 7a 7b", {"9a 9b 9c 9d"}, false},
        {"3a 3b 4a 4b 5a 5b", {"9a 9b 9c 9d"}, false},
        {"10a 10b 10c 10d", {"9a 9b 9c 9d"}, true},
        {"6a 6b", {"5a 5b"}, true},
        {"5c 5d", {"5a 5b"}, true},
        {"5a 5c", {"5b 5d"}, false},
        {"6a 6b 6c", {"5a 5b"}, false},
        {"3a 3b 4a 4b 5a 5b 6a 6b", {"5a 5b"}, false},
        // Straights: the same length with a higher top card only.
        {"4a 5a 6a", {"3a 4b 5c"}, true},
        {"3b 4b 5d", {"3a 4a 5c"}, true},
        {"3b 4b 5b", {"3a 4a 5c"}, false},
        {"4a 5a 6a 7a", {"3a 4b 5c"}, false},
        {"3a 3b 4a 4b 5a 5b", {"3c 4c 5c"}, false},
        // The highest cards are compared whatever order the cards are listed in: a dragged selection
        // with its top card first, and a play to beat listed out of order.
        {"5d 4a 3a", {"3b 4b 5a"}, true},
        {"3c 4c 5b", {"5d 3b 4b"}, false},
        {"6a 6b", {"Kd", "5b 5a"}, true},
        // Garbage from the server is never answered.
        {"3a 5a", {"4a 6a"}, false},
        {"#61", {}, false},
        {"4a", {""}, false},
        {"4a", {"#8"}, false},
    };
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(std::string(c.selection) + " on " + (c.trick.empty() ? "(lead)" : c.trick.back()));
        EXPECT_EQ(tienlen::CanThrow(Cards(c.selection), Trick(c.trick)), c.playable);
    }
}

TEST(TienLenRules, LowestFourOfAKind) {
    // The index is a position in the sorted hand, not in the list as given: 5d 3a 5b 5c 5a sorts
    // to 3a 5a 5b 5c 5d, so the four starts at 1. With two fours the lower one is reported, and -1
    // means there is none.
    const std::pair<const char*, int> cases[] = {
        {"", -1},
        {"3a 3b 3c", -1},
        {"3a 3b 3c 4a", -1},
        {"3a 5a 5b 5c 5d 6a", 1},
        {"5a 5b 5c 5d 7a 7b 7c 7d", 0},
        {"5d 3a 5b 5c 5a", 1},
    };
    for (const auto& [hand, index] : cases) {
        SCOPED_TRACE(hand);
        EXPECT_EQ(tienlen::IndexOfTuQuy(Cards(hand)), index);
    }
}

enum class Search { Ngang, Doc, DoiThong };

struct SearchCase {
    Search search;
    const char* hand;
    // Counts cards for Ngang and Doc but pairs for DoiThong, so size 3 there yields six indices.
    // Zero and negative sizes expect an empty result.
    int size;
    const char* bound;  // the top card of the play to beat, or "#n" for a raw bound
    std::vector<int> indices;
};

std::vector<int> RunSearch(const SearchCase& c) {
    const CardList hand = Cards(c.hand);
    // The bound is one code, not a list. #0 lies below the whole deck, so it lets the search
    // accept any top card.
    const long bound = notation::Code(c.bound);
    switch (c.search) {
        case Search::Ngang:
            return tienlen::ListIndexOfNgang(hand, c.size, bound);
        case Search::Doc:
            return tienlen::ListIndexOfDoc(hand, c.size, bound);
        case Search::DoiThong:
            return tienlen::ListIndexOfDoiThong(hand, c.size, bound);
    }
    // Reached by none of the three enumerators; it gives the function a return value on the path
    // after the switch.
    return {};
}

TEST(TienLenRules, SearchesForAnAnswer) {
    // Only the top card has to exceed the bound. In 3b 4b 5a 5c above 5b (18), 5a is 17 and 5c is
    // 19, so the straight takes index 3 and skips 2. The searches also differ on twos: Ngang and
    // DoiThong use them, while Doc refuses them even at size 1.
    const SearchCase cases[] = {
        {Search::Ngang, "3a 3b 4a 4b", 2, "3c", {2, 3}},
        {Search::Ngang, "3c 3d 4a", 2, "3b", {0, 1}},
        // The lowest pair of the rank keeps the top card that is above the bound.
        {Search::Ngang, "3a 3b 3d", 2, "3c", {0, 2}},
        {Search::Ngang, "3a 5a 7a", 1, "5a", {2}},
        {Search::Ngang, "Ka 2a 2b", 2, "Ad", {1, 2}},
        {Search::Ngang, "5a 5b 6a", 2, "5d", {}},
        {Search::Ngang, "3a 4a 5a", 1, "2d", {}},
        {Search::Ngang, "3a 3b", 3, "#0", {}},
        {Search::Ngang, "3a 3b", 0, "#0", {}},
        {Search::Ngang, "3a 3b 3c 3d", -2, "#0", {}},
        {Search::Ngang, "3a 3b #61 #62", 2, "3d", {}},
        {Search::Doc, "3b 4b 5b 6a", 3, "5a", {0, 1, 2}},
        {Search::Doc, "3b 4b 5a 5c", 3, "5b", {0, 1, 3}},
        {Search::Doc, "4a 5a 5b 6a", 3, "3d", {0, 1, 3}},
        {Search::Doc, "5a 6a 7a 9a", 3, "8a", {}},
        {Search::Doc, "Qa Ka Ab 2a", 3, "Kd", {0, 1, 2}},
        {Search::Doc, "Ka Aa 2a", 3, "Qd", {}},
        {Search::Doc, "3a 2a 2b", 1, "Ad", {}},
        {Search::Doc, "3a 4a", 3, "#0", {}},
        {Search::Doc, "3a 4a 5a", 0, "#0", {}},
        {Search::DoiThong, "3a 3b 4a 4b 5a 5b", 3, "#0", {0, 1, 2, 3, 4, 5}},
        {Search::DoiThong, "3a 3b 3c 4a 4b 5a 5b", 3, "#0", {0, 1, 3, 4, 5, 6}},
        {Search::DoiThong, "3a 3b 5a 5b 6a 6b 7a 7b", 3, "#0", {2, 3, 4, 5, 6, 7}},
        {Search::DoiThong, "3a 3b 4a 5a 5b 6a 6b 7a 7b", 3, "#0", {3, 4, 5, 6, 7, 8}},
        {Search::DoiThong, "5c 5d 6a 6b 7a 7b", 3, "5b", {0, 1, 2, 3, 4, 5}},
        {Search::DoiThong, "5a 5b 5d", 1, "5c", {0, 2}},
        // Twos are not left out of the pair-run search.
        {Search::DoiThong, "Ka Kb Aa Ab 2a 2b", 3, "#0", {0, 1, 2, 3, 4, 5}},
        {Search::DoiThong, "3a 3b 4a 4b", 3, "#0", {}},
        {Search::DoiThong, "3a 3b 4a 4b 5a 5b", 0, "#0", {}},
        {Search::DoiThong, "3a 3b 4a 4b 5a 5b", 3, "2d", {}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " above " + c.bound + " size " + std::to_string(c.size));
        EXPECT_EQ(RunSearch(c), c.indices);
    }
}

struct GuideCase {
    const char* hand;
    std::vector<std::string> trick;
    // Expected true only in the rows against three or four twos, and nothing is raised there even
    // though the hand holds a four of a kind.
    bool leaveHand;
    const char* raised;
};

TEST(TienLenRules, SuggestionForTheLastPlay) {
    // When several answers exist the rows fix which one wins. Against a single two the run of
    // three pairs is raised before the four of a kind; against a pair of twos the four of a kind
    // is raised before the run of four pairs.
    const GuideCase cases[] = {
        {"3a 3b 4a 4b 5a 5b 7a 7b 7c 7d", {"9a"}, false, ""},
        {"3a 3b 4a 4b 5a 5b 7a 7b 7c 7d", {"2a"}, false, "3a 3b 4a 4b 5a 5b"},
        {"3a 3b 5a 5b 7a 7b 7c 7d", {"2a"}, false, "7a 7b 7c 7d"},
        {"3a 5a 9a", {"2a"}, false, ""},
        {"3a Ka Kb Aa Ab 2a 2b", {"2c"}, false, "Ka Kb Aa Ab 2a 2b"},
        {"3a 3b 4a 4b 5a 5b 6a 6b 9a 9b 9c 9d", {"2a 2b"}, false, "9a 9b 9c 9d"},
        {"3a 3b 4a 4b 5a 5b 6a 6b 9a", {"2a 2b"}, false, "3a 3b 4a 4b 5a 5b 6a 6b"},
        {"3a 3b 4a 4b 5a 5b 9a", {"2a 2b"}, false, ""},
        {"9a 9b 9c 9d", {"2a 2b 2c"}, true, ""},
        {"9a 9b 9c 9d", {"2a 2b 2c 2d"}, true, ""},
        {"3a 5c 5d 9a 9b", {"Kd", "5a 5b"}, false, "5c 5d"},
        {"3a 5c 9a 9b 9c", {"8a 8b 8c"}, false, "9a 9b 9c"},
        {"3a 3b 3c 3d Qa Qb Ka Kb Aa Ab", {"9a 9b 10a 10b Ja Jb"}, false, "Qa Qb Ka Kb Aa Ab"},
        {"3a 3b 3c 3d", {"9a 9b 10a 10b Ja Jb"}, false, ""},
        {"3b 4b 5b 6b 9a", {"3a 4a 5a"}, false, "3b 4b 5b"},
        {"9a 8a 7a 6a", {"3a 4a 5a"}, false, "6a 7a 8a"},
        {"3b 4b 5b", {}, false, ""},
        {"3b 4b 5b", {"3a 5a"}, false, ""},
        {"3b 4b 5b", {"#61"}, false, ""},
        {"", {"2a"}, false, ""},
    };
    for (const GuideCase& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " against " + (c.trick.empty() ? "(lead)" : c.trick.back()));
        const shedding::CPlaySuggestion s = tienlen::GuideCardToThrow(Cards(c.hand), Trick(c.trick));
        EXPECT_EQ(s.leaveHand, c.leaveHand);
        // The lists are compared in order and the picks come from the sorted hand, so the expected
        // text must list its cards ascending: the hand 9a 8a 7a 6a raises 6a 7a 8a.
        EXPECT_EQ(s.PickedCards(), Cards(c.raised));
        EXPECT_TRUE(std::is_sorted(s.sortedHand.begin(), s.sortedHand.end()));
    }
}

// A raised pair run holding twos is the one suggestion the check refuses: the server stays the judge.
TEST(TienLenRules, PairRunWithTwosIsRaisedButRefused) {
    const auto trick = Trick({"2c"});
    const auto s = tienlen::GuideCardToThrow(Cards("3a Ka Kb Aa Ab 2a 2b"), trick);
    // Needed before the refusal below, because an empty selection is refused as well and would let
    // that check pass without any pair run having been raised.
    ASSERT_FALSE(s.picks.empty());
    EXPECT_FALSE(tienlen::CanThrow(s.PickedCards(), trick));
}

// Random legal plays of a shuffled deck: every suggestion is accepted by the check (unless it is a pair
// run holding a two), and neither the check nor the suggestion depends on the order cards are listed in.
class TienLenDeal {
public:
    explicit TienLenDeal(unsigned seed) : rng_(seed) {}

    void Deal(CardList& hand, CardList& rest) {
        CardList deck;
        for (long code = 9; code <= 60; ++code) {
            deck.push_back(code);
        }
        std::shuffle(deck.begin(), deck.end(), rng_);
        // The hand gets 13 cards and the rest the other 39, so a play built from the rest never
        // shares a card with the hand.
        hand.assign(deck.begin(), deck.begin() + 13);
        rest.assign(deck.begin() + 13, deck.end());
    }

    // A random play of a random kind made of `cards`, or an empty list when none of the drawn shape is
    // in them.
    CardList RandomPlay(const CardList& cards) {
        // Sorting first makes Take use the lowest suits present in each rank.
        const CardList sorted = shedding::SortedCopy(cards);
        const int shape = Pick(0, 3);
        const int rank = Pick(3, 15);
        if (shape == 0) {
            // The list must not be empty here: the upper bound would become -1, below the lower
            // bound of 0.
            return {sorted[static_cast<size_t>(Pick(0, static_cast<int>(sorted.size()) - 1))]};
        }
        if (shape == 1) {
            return Take(sorted, rank, 1, Pick(2, 4));
        }
        if (shape == 2) {
            // The start rank is not limited to what fits. From 14 with three ranks, rank 16 has no
            // cards and the result is empty; from 13 the ranks 13, 14 and 15 can all be found,
            // giving a list that ends in a two and is no legal play, which the caller has to
            // filter out.
            return Take(sorted, rank, Pick(3, 6), 1);
        }
        return Take(sorted, rank, Pick(3, 5), 2);
    }

    void Shuffle(CardList& cards) { std::shuffle(cards.begin(), cards.end(), rng_); }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    // `perRank` cards of each of `ranks` consecutive ranks from `low`.
    static CardList Take(const CardList& sorted, int low, int ranks, int perRank) {
        CardList play;
        for (int r = low; r < low + ranks; ++r) {
            int taken = 0;
            for (long code : sorted) {
                if (shedding::RankValue(code) == r && taken < perRank) {
                    play.push_back(code);
                    ++taken;
                }
            }
            // One short rank voids the whole play, so a partly filled shape never gets out.
            if (taken < perRank) {
                return {};
            }
        }
        return play;
    }

    std::mt19937 rng_;
};

bool HasTwo(const CardList& cards) {
    return std::any_of(cards.begin(), cards.end(), shedding::IsTwo);
}

TEST(TienLenRules, SuggestionsAreLegalAndOrderDoesNotMatter) {
    TienLenDeal deal(20240611);
    int suggested = 0;
    for (int round = 0; round < 20000; ++round) {
        CardList hand, rest;
        deal.Deal(hand, rest);
        CardList play = deal.RandomPlay(rest);
        // The size test keeps singles in, since their kind is none too. Longer lists of kind none,
        // such as a straight running into a two, are dropped because they could never lie on the
        // table.
        if (play.empty() || (play.size() > 1 && tienlen::GetPairType(play) == tienlen::kKindNone)) {
            continue;
        }
        const std::vector<CardList> trick{play};
        const auto s = tienlen::GuideCardToThrow(hand, trick);
        const CardList raised = s.PickedCards();
        if (!raised.empty()) {
            ++suggested;
            // A run of pairs up to the twos is no play (kind none) and is the one refusal allowed.
            if (!HasTwo(raised) || tienlen::GetPairType(raised) != tienlen::kKindNone) {
                // Twos alone do not excuse a refusal: a raised pair of twos has kind set and must
                // still be accepted.
                EXPECT_TRUE(tienlen::CanThrow(raised, trick)) << ::testing::PrintToString(raised);
            }
        }
        // Copies are shuffled because the trick, the hand and the raised cards are still needed in
        // their first order for the comparisons.
        CardList shuffledPlay = play;
        deal.Shuffle(shuffledPlay);
        CardList shuffledHand = hand;
        deal.Shuffle(shuffledHand);
        EXPECT_EQ(tienlen::GuideCardToThrow(shuffledHand, {shuffledPlay}).PickedCards(), raised);
        // With nothing raised, one card of the hand stands in, so the order check also covers
        // rounds without a suggestion. The verdict is taken before the selection is shuffled and
        // must hold afterwards.
        CardList selection = raised.empty() ? CardList{hand[0]} : raised;
        const bool verdict = tienlen::CanThrow(selection, trick);
        deal.Shuffle(selection);
        EXPECT_EQ(tienlen::CanThrow(selection, {shuffledPlay}), verdict);
    }
    // The deal must really exercise the searches.
    EXPECT_GT(suggested, 1000);
}

}  // namespace
