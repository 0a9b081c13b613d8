// The orderings of linked leftovers, checked against a plain reference that lists every permutation of a
// group in the swap walk's order, keeps those with the most adjacent same-rank cards and combines the
// groups' lists pairwise.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <utility>

#include "games/tala/rules/TaLaMelds.h"
#include "games/tala/rules/TaLaTestUtil.h"

namespace {

using ConstantTaLa::CardSort;
using TaLaTest::Cards;
using TaLaTest::Entries;

namespace reference {

// Ids 1 to 52 run rank by rank, four cards each, so 1 to 4 give rank 1, 5 gives 2 and 52 gives 13
// (55 / 4).
int RankOf(long id) {
    return static_cast<int>((id + 3) / 4);
}

// Returns 1 for the same suit one or two ranks apart, 2 for equal ranks and 0 for no link. Cards
// of equal rank differ by at most 3, so the two kinds cannot overlap: 1 and 9 give 1, 1 and 2 give
// 2, 1 and 6 (gap 5) give 0.
int Link(long a, long b) {
    long gap = a > b ? a - b : b - a;
    if (gap == 4 || gap == 8) {
        return 1;
    }
    return RankOf(a) == RankOf(b) ? 2 : 0;
}

// Folds each link between the card and the group into the group's type, 3 meaning both kinds
// occur. The result stays 0 when nothing links, whatever type came in. For group {1, 9} of type 1
// and card 2, the link to 1 is of kind 2, so the answer is 3.
int Merge(const Cards& group, int type, long card) {
    int result = 0;
    for (long x : group) {
        int d = Link(card, x);
        if (d != 0) {
            type = type == 0 ? d : (type != d ? 3 : type);
            result = type;
        }
    }
    return result;
}

// `last` is an inclusive index, so the list must not be empty. The order is that of the swaps, not
// lexicographic: {a, b, c} gives abc, acb, bac, bca, cba, cab.
void Walk(Cards& cards, std::size_t depth, std::size_t last, std::vector<Cards>& out) {
    if (depth == last) {
        out.push_back(cards);
        return;
    }
    for (std::size_t i = depth; i <= last; ++i) {
        std::swap(cards[depth], cards[i]);
        Walk(cards, depth + 1, last, out);
        // Undoing the swap gives the next i the same starting order; without it the listing order
        // would change.
        std::swap(cards[depth], cards[i]);
    }
}

int SameRankNeighbours(const Cards& cards) {
    int n = 0;
    for (std::size_t i = 1; i < cards.size(); ++i) {
        n += RankOf(cards[i]) == RankOf(cards[i - 1]) ? 1 : 0;
    }
    return n;
}

// Groups with a single kind of link keep just the order in which their cards joined. Type 3 needs
// at least three cards, so size() - 1 cannot wrap here. Group {1, 2, 9} keeps four of its six
// permutations, {1,2,9}, {2,1,9}, {9,2,1} and {9,1,2}, in walk order.
std::vector<Cards> GroupOrderings(Cards cards, int type) {
    if (type != 3) {
        return {cards};
    }
    std::vector<Cards> all;
    Walk(cards, 0, cards.size() - 1, all);
    int best = 0;
    for (const Cards& c : all) {
        best = std::max(best, SameRankNeighbours(c));
    }
    std::vector<Cards> kept;
    for (const Cards& c : all) {
        if (SameRankNeighbours(c) == best) {
            kept.push_back(c);
        }
    }
    return kept;
}

// An empty list stands for "no group so far" and yields the other list unchanged. Otherwise the
// orderings of `a` vary slowest, so 4 orderings combined with 2 give 8, the first two sharing
// a[0].
std::vector<Cards> Combine(const std::vector<Cards>& a, const std::vector<Cards>& b) {
    if (a.empty()) {
        return b;
    }
    if (b.empty()) {
        return a;
    }
    std::vector<Cards> out;
    for (const Cards& x : a) {
        for (const Cards& y : b) {
            Cards joined = x;
            joined.insert(joined.end(), y.begin(), y.end());
            out.push_back(joined);
        }
    }
    return out;
}

// Grows one group at a time from the smallest card left. The joining order matters, as it is the
// starting order of the walk.
std::vector<Cards> Pairs(const Cards& leftovers) {
    Cards rest = leftovers;
    std::sort(rest.begin(), rest.end());
    std::vector<Cards> result;
    while (!rest.empty()) {
        Cards group{rest.front()};
        int type = 0;
        rest.erase(rest.begin());
        bool joined = true;
        while (joined) {
            joined = false;
            for (std::size_t i = 0; i < rest.size(); ++i) {
                int t = Merge(group, type, rest[i]);
                if (t != 0) {
                    group.push_back(rest[i]);
                    type = t;
                    // The scan restarts after each join, because a card passed over earlier may
                    // link to the new one. With {1, 9, 14, 17, 18}, 14 links to none of 1, 9 and
                    // 17, but joins once 18 is in, giving 1, 9, 17, 18, 14.
                    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
                    joined = true;
                    break;
                }
            }
        }
        // A card that linked to nothing still has type 0 and appears in no ordering.
        if (type != 0) {
            result = Combine(result, GroupOrderings(group, type));
        }
    }
    return result;
}

}  // namespace reference

// Distinct cards, mostly from a narrow band of ranks so that groups linked both ways are common.
Cards RandomCards(std::mt19937& rng, std::size_t n) {
    std::uniform_int_distribution<int> base(1, 10);
    std::uniform_int_distribution<int> spread(0, 3);
    std::uniform_int_distribution<int> suit(1, 4);
    std::uniform_int_distribution<int> any(1, 52);
    const bool narrow = rng() % 4 != 0;
    const int low = base(rng);
    Cards cards;
    while (cards.size() < n) {
        // The highest narrow id is (10 + 3 - 1) * 4 + 4 = 52, so the band stays inside the deck.
        // It holds 16 cards, which bounds n: asking for more would never finish.
        long id = narrow ? (low + spread(rng) - 1) * 4 + suit(rng) : any(rng);
        if (std::find(cards.begin(), cards.end(), id) == cards.end()) {
            cards.push_back(id);
        }
    }
    return cards;
}

TEST(TaLaGetPairs, MatchesTheFullPermutationListOnSmallGroups) {
    std::mt19937 rng(20240611);
    int linkedBothWays = 0;
    for (int round = 0; round < 1500; ++round) {
        const Cards leftovers = RandomCards(rng, 2 + round % 6);  // 2 to 7 cards
        const std::vector<Cards> expected = reference::Pairs(leftovers);
        ASSERT_EQ(Entries(TaLaRules::GetPairs(leftovers)), expected) << ::testing::PrintToString(leftovers);
        // More than one ordering means some group had type 3, since the other groups contribute
        // exactly one each.
        linkedBothWays += expected.size() > 1 ? 1 : 0;
    }
    EXPECT_GT(linkedBothWays, 300);  // the cases do exercise permuted groups
}

// A single group of eight costs the reference 8! = 40320 permutations, hence far fewer rounds than
// for the small hands.
TEST(TaLaGetPairs, MatchesTheFullPermutationListOnEightCards) {
    std::mt19937 rng(7);
    for (int round = 0; round < 25; ++round) {
        const Cards leftovers = RandomCards(rng, 8);
        ASSERT_EQ(Entries(TaLaRules::GetPairs(leftovers)), reference::Pairs(leftovers))
            << ::testing::PrintToString(leftovers);
    }
}

TEST(TaLaXepCacPhom, EveryArrangementMatchesTheReferenceOnItsLeftovers) {
    std::mt19937 rng(99);
    for (int round = 0; round < 400; ++round) {
        const Cards hand = RandomCards(rng, 3 + round % 5);  // 3 to 7 cards
        for (const CardSort& sort : TaLaRules::XepCacPhom(hand, {})) {
            Cards leftovers;
            for (long card : hand) {
                bool inMeld =
                    std::any_of(sort.melds.begin(), sort.melds.end(), [&](const ConstantTaLa::Meld& m) {
                        return std::find(m.begin(), m.end(), card) != m.end();
                    });
                if (!inMeld) {
                    leftovers.push_back(card);
                }
            }
            const std::vector<Cards> expected = reference::Pairs(leftovers);
            ASSERT_EQ(Entries(sort.pairs), expected) << ::testing::PrintToString(hand);
            Cards loose;
            for (long card : leftovers) {
                // Every ordering holds the same cards, so the first one is enough to tell linked
                // cards from loose ones. From leftovers {1, 2, 30} only 30 is loose.
                if (expected.empty() ||
                    std::find(expected[0].begin(), expected[0].end(), card) == expected[0].end()) {
                    loose.push_back(card);
                }
            }
            std::sort(loose.begin(), loose.end());
            ASSERT_EQ(sort.loose, loose) << ::testing::PrintToString(hand);
        }
    }
}

// The swap walk with every branch cut as soon as a rank's cards stop being adjacent: the same kept
// orderings, in the same order, without visiting the 10! permutations.
void WalkKept(Cards& cards, std::size_t depth, const std::function<void(const Cards&)>& visit) {
    // A rank whose cards stopped being adjacent inside the placed prefix may not be left unplaced.
    auto blocksIntact = [&](std::size_t placed) {
        // Looks at each place where the rank changes in the prefix. With 1 and 9 placed and 2
        // still waiting, the aces are already split, so the branch is cut. The rank of the last
        // placed card is not tested, as it can still continue.
        for (std::size_t i = 1; i < placed; ++i) {
            const int closed = reference::RankOf(cards[i - 1]);
            if (reference::RankOf(cards[i]) == closed) {
                continue;
            }
            for (std::size_t j = placed; j < cards.size(); ++j) {
                if (reference::RankOf(cards[j]) == closed) {
                    return false;
                }
            }
        }
        return true;
    };
    // The last card has only one place left, and the prefix before it has already been checked.
    if (depth + 1 >= cards.size()) {
        visit(cards);
        return;
    }
    for (std::size_t i = depth; i < cards.size(); ++i) {
        std::swap(cards[depth], cards[i]);
        if (blocksIntact(depth + 1)) {
            WalkKept(cards, depth + 1, visit);
        }
        // Needed after a cut branch too, or later orderings would come out in a different
        // sequence.
        std::swap(cards[depth], cards[i]);
    }
}

TEST(TaLaGetPairs, TenLinkedCardsWithOneSameRankCoupleKeep725760Orderings) {
    // Ace to king in odd ranks of one suit, and the ace, 2 and 4 of another: one group, one same-rank
    // couple (the aces), no meld.
    const Cards hand{1, 9, 17, 25, 33, 41, 49, 2, 6, 14};
    const std::vector<CardSort> sorts = TaLaRules::XepCacPhom(hand, {});
    ASSERT_EQ(sorts.size(), 1u);
    const ConstantTaLa::PairOrderings& pairs = sorts[0].pairs;
    // The two aces move as one block among nine, in either order: 2 * 9! = 725760.
    ASSERT_EQ(pairs.Count(), 725760u);
    EXPECT_TRUE(sorts[0].loose.empty());

    // The walk must start from the group's own card order, since that decides which ordering has
    // which index. It works on a copy because it swaps in place.
    Cards group = pairs.Groups().at(0).cards;
    std::uint64_t index = 0;
    WalkKept(group, 0, [&](const Cards& ordering) {
        // Comparing every 997th ordering and the last one samples the whole range without calling
        // At for each index.
        if (index % 997 == 0 || index + 1 == pairs.Count()) {
            ASSERT_EQ(pairs.At(index), ordering) << index;
        }
        ++index;
    });
    EXPECT_EQ(index, pairs.Count());
    // One past the last index yields an empty ordering.
    EXPECT_TRUE(pairs.At(pairs.Count()).empty());
}

}  // namespace
