// Meld search, arrangement ranking and the "Xếp Bài" presses.

#include <gtest/gtest.h>

#include <climits>

#include "games/tala/rules/TaLaMelds.h"
#include "games/tala/rules/TaLaTestUtil.h"

namespace {

using ConstantTaLa::CardSort;
using ConstantTaLa::Melds;
using ConstantTaLa::Pair;
using TaLaTest::Cards;
using TaLaTest::Entries;

// Three aces (1, 2, 3) and the ace to four of one suit (1, 5, 9, 13).
const Cards kAceHand{1, 2, 3, 5, 9, 13};

TEST(TaLaCheckPair, LinksBySuitDistanceOrRank) {
    struct Case {
        long a, b;
        int link;
    };
    const Case cases[] = {
        {5, 13, 1},                         // same suit, two ranks apart
        {13, 5, 1},  {1, 5, 1}, {5, 6, 2},  // same rank
        {1, 13, 0},                         // same suit, three ranks apart
        {49, 1, 0},                         // king and ace: the ace is low only
        {45, 49, 1}, {2, 7, 0}, {0, 4, 0}, {-3, 1, 0}, {53, 49, 0}, {56, 52, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaLaRules::CheckPair(c.a, c.b), c.link) << c.a << " " << c.b;
    }
}

TEST(TaLaCheckPairMerge, GivesTheGroupTypeAfterTheCard) {
    struct Case {
        Cards group;
        ConstantTaLa::PairType type;
        long card;
        int merged;
    };
    const Case cases[] = {
        {{1}, ConstantTaLa::kPairNone, 2, 2},     {{1}, ConstantTaLa::kPairNone, 9, 1},
        {{1, 2}, ConstantTaLa::kPairRank, 6, 3},  // 6 links 2 by suit
        {{1, 2}, ConstantTaLa::kPairRank, 3, 2},  {{1, 9}, ConstantTaLa::kPairSuit, 5, 1},
        {{1, 9}, ConstantTaLa::kPairSuit, 50, 0}, {{1, 2, 6}, ConstantTaLa::kPairBoth, 10, 3},
        {{}, ConstantTaLa::kPairNone, 5, 0},      {{1}, ConstantTaLa::kPairNone, 99, 0},
    };
    for (const Case& c : cases) {
        Pair group;
        group.cards = c.group;
        group.type = c.type;
        EXPECT_EQ(TaLaRules::CheckPairMerge(group, c.card), c.merged) << c.card;
    }
}

TEST(TaLaGetPhomNgang, FindsSetsAndTheSubsetsOfFour) {
    struct Case {
        Cards sorted;
        Melds sets;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, {{1, 2, 3, 4}, {1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}}},
        {kAceHand, {{1, 2, 3}}},
        {{5, 6, 8, 9, 10, 11, 12},
         {{5, 6, 8}, {9, 10, 11, 12}, {9, 10, 11}, {9, 10, 12}, {9, 11, 12}, {10, 11, 12}}},
        {{1, 2, 5, 6}, {}},
        {{}, {}},
        {{0, 53, 54}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaLaRules::GetPhomNgang(c.sorted), c.sets);
    }
}

TEST(TaLaGetPhomDoc, FindsEveryContiguousStretchSuitBySuit) {
    struct Case {
        Cards sorted;
        Melds runs;
    };
    const Case cases[] = {
        {{1, 5, 9, 13}, {{1, 5, 9}, {1, 5, 9, 13}, {5, 9, 13}}},
        {{1, 45, 49}, {}},                                     // queen, king, ace
        {{4, 8, 12, 13, 17, 21}, {{4, 8, 12}, {13, 17, 21}}},  // suit 0 first, then suit 1
        {{2, 6, 14, 18}, {}},
        {{-7, -3, 1, 5}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaLaRules::GetPhomDoc(c.sorted), c.runs);
    }
}

TEST(TaLaXepCacPhom, RanksTheAceHandWorstFirst) {
    const std::vector<CardSort> sorts = TaLaRules::XepCacPhom(kAceHand, {});
    ASSERT_EQ(sorts.size(), 4u);
    EXPECT_EQ(sorts[0].melds, (Melds{{1, 5, 9}}));
    EXPECT_EQ(Entries(sorts[0].pairs), (std::vector<Cards>{{2, 3}}));
    EXPECT_EQ(sorts[0].loose, (Cards{13}));
    EXPECT_EQ(sorts[1].melds, (Melds{{5, 9, 13}}));
    EXPECT_EQ(Entries(sorts[1].pairs), (std::vector<Cards>{{1, 2, 3}}));
    EXPECT_TRUE(sorts[1].loose.empty());
    EXPECT_EQ(sorts[2].melds, (Melds{{1, 5, 9, 13}}));
    EXPECT_EQ(Entries(sorts[2].pairs), (std::vector<Cards>{{2, 3}}));
    EXPECT_TRUE(sorts[2].loose.empty());
    EXPECT_EQ(sorts[3].melds, (Melds{{1, 2, 3}, {5, 9, 13}}));
    EXPECT_TRUE(sorts[3].pairs.IsEmpty());
    EXPECT_TRUE(sorts[3].loose.empty());
}

TEST(TaLaXepCacPhom, EatenCardsMustLieInMeldsOfTheirOwn) {
    struct Case {
        Cards eaten;
        Melds bestMelds;
        std::size_t count;
    };
    const Case cases[] = {
        {{9}, {{1, 2, 3}, {5, 9, 13}}, 4},  // 9 lies in a meld of every arrangement
        {{2}, {{1, 2, 3}, {5, 9, 13}}, 1},
        {{5, 9}, {}, 1},  // every run holds both: only the meldless arrangement is left
        {{2, 13}, {{1, 2, 3}, {5, 9, 13}}, 1},
        {{40}, {}, 1},  // an eaten card outside the hand lies in no meld
    };
    for (const Case& c : cases) {
        const std::vector<CardSort> sorts = TaLaRules::XepCacPhom(kAceHand, c.eaten);
        ASSERT_EQ(sorts.size(), c.count);
        EXPECT_EQ(sorts.back().melds, c.bestMelds);
    }
    // The meldless arrangement links the whole hand: four rank blocks, the three aces in any order.
    const CardSort none = TaLaRules::XepCacPhom(kAceHand, {5, 9}).back();
    EXPECT_EQ(none.pairs.Count(), 144u);
    EXPECT_EQ(none.pairs.At(0), kAceHand);
    EXPECT_TRUE(none.loose.empty());
}

TEST(TaLaXepCacPhom, AHandWithoutMeldGivesOneArrangementSplittingTheHand) {
    // 1, 2 share a rank; 6 links 2 by suit; 30 and 44 link nothing.
    const Cards hand{30, 1, 44, 6, 2};
    const std::vector<CardSort> sorts = TaLaRules::XepCacPhom(hand, {});
    ASSERT_EQ(sorts.size(), 1u);
    EXPECT_TRUE(sorts[0].melds.empty());
    EXPECT_EQ(Entries(sorts[0].pairs), (std::vector<Cards>{{1, 2, 6}, {2, 1, 6}, {6, 2, 1}, {6, 1, 2}}));
    EXPECT_EQ(sorts[0].loose, (Cards{30, 44}));
}

TEST(TaLaXepCacPhom, CompletesCouplesWithTheCandidatesLeftAndKeepsCopies) {
    // Sets of the 2s, 3s and 4s and three runs across them. The 4s and the run 7 11 15 have no later
    // disjoint partner and leave the list as one-meld arrangements; the 4s still complete the couple of
    // the 2s and 3s, and the same three sets come out twice.
    const ConstantTaLa::Meld s2{5, 6, 7}, s3{9, 10, 11}, s4{13, 14, 15}, r1{5, 9, 13}, r2{6, 10, 14},
        r3{7, 11, 15};
    const std::vector<CardSort> sorts = TaLaRules::XepCacPhom({5, 6, 7, 9, 10, 11, 13, 14, 15}, {});
    const std::vector<Melds> expected = {
        {r3}, {s4}, {s2, s3}, {r1, r2}, {r1, r3, r2}, {r2, r3, r1}, {s2, s4, s3}, {s3, s4, s2},
    };
    ASSERT_EQ(sorts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sorts[i].melds, expected[i]) << i;
    }
    EXPECT_TRUE(sorts.back().pairs.IsEmpty());
    EXPECT_TRUE(sorts.back().loose.empty());
}

TEST(TaLaXepCacPhom, NeverFailsOnOddInput) {
    const std::vector<Cards> hands = {
        {}, {0, -1, 53, 1000, -52}, {5, 5, 5, 5, 5}, {1, 1, 5, 5, 9, 9}, Cards(21, 7), Cards(200, 13),
    };
    for (const Cards& hand : hands) {
        const std::vector<CardSort> sorts = TaLaRules::XepCacPhom(hand, {5, 0, 77});
        ASSERT_FALSE(sorts.empty());
        // No card is lost: melds, one pairs entry and loose cards together hold the whole hand.
        const CardSort& best = sorts.back();
        std::size_t shown = best.loose.size() + best.pairs.At(0).size();
        for (const auto& meld : best.melds) {
            shown += meld.size();
        }
        EXPECT_EQ(shown, hand.size());
    }
}

TEST(TaLaCompareTo, RanksByMeldsThenPairsThenLooseSum) {
    auto sort = [](Melds melds, Cards loose = {}) {
        CardSort s;
        s.melds = std::move(melds);
        s.loose = std::move(loose);
        return s;
    };
    struct Case {
        const char* why;
        CardSort worse, better;
    };
    const Case cases[] = {
        {"more cards in melds", sort({{1, 2, 3}, {5, 9, 13}}), sort({{1, 5, 9, 13}, {2, 6, 10}})},
        {"more melds", sort({{1, 5, 9, 13, 17, 21}}), sort({{1, 5, 9}, {13, 17, 21}})},
        {"higher ranks", sort({{1, 5, 9}}), sort({{5, 9, 13}})},
        {"more sets", sort({{9, 13, 17}}), sort({{13, 14, 15}})},
        {"more cards in sets", sort({{14, 15, 16}, {1, 5, 9, 13}}), sort({{13, 14, 15, 16}, {1, 5, 9}})},
        {"smaller loose sum", sort({{1, 2, 3}}, {40}), sort({{1, 2, 3}}, {20})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.worse.CompareTo(c.better), -1) << c.why;
        EXPECT_EQ(c.better.CompareTo(c.worse), 1) << c.why;
        EXPECT_TRUE(c.worse < c.better) << c.why;
        EXPECT_FALSE(c.better < c.worse) << c.why;
    }
    // More pairs entries rank higher.
    CardSort fewer = sort({{1, 2, 3}});
    CardSort more = sort({{1, 2, 3}});
    more.pairs = TaLaRules::GetPairs({5, 6, 10});
    EXPECT_EQ(fewer.CompareTo(more), -1);
    // Loose sums within the same quarter tie; so do arrangements that differ only in loose cards while
    // the loose lists are still empty, as during ranking.
    EXPECT_EQ(sort({{1, 2, 3}}, {21}).CompareTo(sort({{1, 2, 3}}, {24})), 0);
    EXPECT_EQ(sort({{1, 5, 9}}).CompareTo(sort({{2, 6, 10}})), 0);
    EXPECT_EQ(CardSort{}.CompareTo(CardSort{}), 0);
}

TEST(TaLaAutoCardSort, CyclesBestToWorstThenThePlainSort) {
    const Cards hand{13, 9, 5, 3, 2, 1};
    const std::vector<CardSort> sorts = TaLaRules::XepCacPhom(hand, {});
    int arrangement = static_cast<int>(sorts.size());
    int ordering = 0;
    const std::vector<Cards> shown = {
        {1, 2, 3, 5, 9, 13}, {1, 5, 9, 13, 2, 3}, {5, 9, 13, 1, 2, 3},
        {1, 5, 9, 2, 3, 13}, {1, 2, 3, 5, 9, 13},  // the plain sort
        {1, 2, 3, 5, 9, 13},                       // the best again
    };
    const bool arranged[] = {true, true, true, true, false, true};
    for (std::size_t press = 0; press < shown.size(); ++press) {
        TaLaRules::SortPress result = TaLaRules::AutoCardSort(hand, sorts, arrangement, ordering);
        EXPECT_EQ(result.hand, shown[press]) << "press " << press;
        EXPECT_EQ(result.arranged, arranged[press]) << "press " << press;
    }
}

TEST(TaLaAutoCardSort, ShowsEveryOrderingOfTheLinkedCards) {
    const Cards hand{30, 1, 44, 6, 2};
    const std::vector<CardSort> sorts = TaLaRules::XepCacPhom(hand, {});
    int arrangement = 1;
    int ordering = 0;
    const std::vector<Cards> shown = {
        {1, 2, 6, 30, 44}, {2, 1, 6, 30, 44}, {6, 2, 1, 30, 44}, {6, 1, 2, 30, 44}};
    for (std::size_t press = 0; press < 4; ++press) {
        EXPECT_EQ(TaLaRules::AutoCardSort(hand, sorts, arrangement, ordering).hand, shown[press]);
    }
    EXPECT_EQ(arrangement, 0);
    EXPECT_EQ(TaLaRules::AutoCardSort(hand, sorts, arrangement, ordering).hand, (Cards{1, 2, 6, 30, 44}));
}

TEST(TaLaAutoCardSort, OutOfRangeCursorsFallBackToThePlainSort) {
    const Cards hand{13, 9, 5};
    const std::vector<CardSort> sorts = TaLaRules::XepCacPhom(hand, {});
    struct Case {
        int arrangement, ordering;
    };
    const Case cases[] = {{-1, 0}, {7, 0}, {INT_MAX, INT_MIN}, {0, -5}};
    for (const Case& c : cases) {
        int arrangement = c.arrangement;
        int ordering = c.ordering;
        TaLaRules::SortPress result = TaLaRules::AutoCardSort(hand, sorts, arrangement, ordering);
        EXPECT_EQ(result.hand, (Cards{5, 9, 13}));
        EXPECT_FALSE(result.arranged);
        EXPECT_EQ(arrangement, 1);
        EXPECT_EQ(ordering, 0);
    }
    int arrangement = 1;
    int ordering = -3;
    EXPECT_EQ(TaLaRules::AutoCardSort(hand, sorts, arrangement, ordering).hand, (Cards{5, 9, 13}));
    EXPECT_EQ(arrangement, 0);
    int none = 0;
    EXPECT_TRUE(TaLaRules::AutoCardSort({}, {}, none, ordering).hand.empty());
}

}  // namespace
