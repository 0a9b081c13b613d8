/*
 * Puts the cards of a row into the order in which two rows are compared, and compares them. SapXep
 * sorts the cards descending and, for five cards, lets FiveCardOrder pick a permutation from the
 * stored category and from where equal values touch. CompareTo settles on the category first and
 * walks both orders only on a tie, so the group that makes the category is weighed before the odd
 * cards.
 */
#include "games/maubinh/rules/Chi.h"

#include <algorithm>
#include <array>
#include <functional>

namespace ConstantBinh {
namespace {

using Order5 = std::array<int, 5>;

constexpr Order5 kDescending = {0, 1, 2, 3, 4};
constexpr Order5 kFirstLast = {1, 2, 3, 4, 0};   // the top card moves to the end
constexpr Order5 kTopTwoLast = {2, 3, 4, 0, 1};  // the top two cards move to the end

// Compares instead of subtracting, since the difference of two extreme longs could overflow.
int Compare(long a, long b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The positions (into the descending cards d, values w) of a five-card row's comparison order.
Order5 FiveCardOrder(PairType category, const std::array<long, 5>& d, const std::array<long, 5>& w) {
    // Sorting puts equal values next to each other, so testing two ends of a run is enough: w[0]
    // == w[3] means the first four are equal. Each result is a permutation of 0 to 4, so no card
    // is lost or doubled even when the category does not match the cards.
    switch (category) {
        case kStraight:
        case kStraightFlush:
            // An ace over a two is the wheel 5 4 3 2 A.
            return (d[0] > 52 && d[4] <= 8) ? kFirstLast : kDescending;
        case kFourOfAKind:
            return w[0] == w[3] ? kDescending : kFirstLast;
        case kFullHouse:
            return w[0] == w[2] ? kDescending : kTopTwoLast;
        case kThreeOfAKind:
            if (w[0] == w[2]) {
                return kDescending;
            }
            // Values 9 7 7 7 4 become 7 7 7 9 4; with the three at the bottom, K 9 4 4 4 becomes 4
            // 4 4 K 9.
            return w[1] == w[3] ? Order5{1, 2, 3, 0, 4} : kTopTwoLast;
        case kTwoPairs:
            if (w[0] == w[1] && w[2] == w[3]) {
                return kDescending;
            }
            // The odd card goes last: K K 9 5 5 becomes K K 5 5 9, and A 9 9 5 5 becomes 9 9 5 5
            // A.
            return (w[0] == w[1] && w[3] == w[4]) ? Order5{0, 1, 3, 4, 2} : kFirstLast;
        case kPair:
            if (w[0] == w[1]) {
                return kDescending;
            }
            if (w[1] == w[2]) {
                return {1, 2, 0, 3, 4};
            }
            return w[2] == w[3] ? Order5{2, 3, 0, 1, 4} : Order5{3, 4, 0, 1, 2};
        default:
            return kDescending;
    }
}

}  // namespace

std::vector<long> Chi::SapXep() const {
    std::vector<long> descending = cards;
    std::sort(descending.begin(), descending.end(), std::greater<long>());
    if (descending.size() == 3) {
        // Only a pair below its odd card is reordered among three cards: d1 d2 d0.
        if (category == kPair && CardValue(descending[0]) != CardValue(descending[1])) {
            std::rotate(descending.begin(), descending.begin() + 1, descending.end());
        }
        return descending;
    }
    if (descending.size() != 5) {
        return descending;
    }
    std::array<long, 5> d{};
    std::array<long, 5> w{};
    for (size_t i = 0; i < 5; ++i) {
        d[i] = descending[i];
        w[i] = CardValue(d[i]);
    }
    const Order5 order = FiveCardOrder(category, d, w);
    for (size_t i = 0; i < 5; ++i) {
        descending[i] = d[static_cast<size_t>(order[i])];
    }
    return descending;
}

int Chi::CompareTo(const Chi& other) const {
    const int byCategory = Compare(category, other.category);
    if (byCategory != 0) {
        return byCategory;
    }
    const std::vector<long> mine = SapXep();
    const std::vector<long> theirs = other.SapXep();
    const size_t count = std::min(mine.size(), theirs.size());
    for (size_t i = 0; i < count; ++i) {
        // Values are compared, not codes, so rows that differ only in suit reach the final 0.
        const int byValue = Compare(CardValue(mine[i]), CardValue(theirs[i]));
        if (byValue != 0) {
            return byValue;
        }
    }
    return 0;
}

}  // namespace ConstantBinh
