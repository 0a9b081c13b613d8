/*
 * Computes the raise amounts from stake, pot and follow amount, names the action type of a chosen
 * amount, and classifies a revealed hand of two to five cards. The list and the action type share
 * the four raise formulas, so a chosen amount must be matched against the same pot and follow it
 * was built from. A hand is validated, sorted by code and reduced to values; the helper for its
 * size then looks only for equal neighbours, with suits and straights considered for five cards
 * alone.
 */
#include "games/betting/rules/XiToRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "games/betting/rules/BettingCards.h"

namespace XiToRules {
namespace {

// The four pot raises, computed in one place so that the list and the action type compare the very
// same doubles.
double QuarterRaise(double total, double follow) {
    // The call comes first, then a share of the pot including that call: pot 300 and follow 100
    // give 100 + 400 * 0.25 = 200.
    return follow + (total + follow) * 0.25;
}
double HalfRaise(double total, double follow) {
    return follow + (total + follow) * 0.5;
}
double WholeRaise(double total, double follow) {
    // The call plus the pot including it: pot 300 and follow 100 give 500, and the double raise
    // gives 900.
    return 2 * follow + total;
}
double DoubleRaise(double total, double follow) {
    return 3 * follow + 2 * total;
}

bool Contains(const std::vector<double>& list, double amount) {
    return std::find(list.begin(), list.end(), amount) != list.end();
}

// A stake of 0 gives an infinite or undefined quotient, whose fmod is NaN: the raise is not offered.
bool PotIsMultipleOf(double total, double follow, double stake, double stakes) {
    // Pot 300, follow 100 and stake 100 give a quotient of 4, which passes for both 4 and 2; a
    // quotient of 6 passes for 2 only, so the quarter is left out.
    return std::fmod((total + follow) / stake, stakes) == 0;
}

// Insertion sort of a few codes on the stack (std::sort over part of a std::array trips GCC's bounds
// analysis).
void SortFew(long* codes, size_t count) {
    for (size_t i = 1; i < count; ++i) {
        const long code = codes[i];
        size_t j = i;
        for (; j > 0 && codes[j - 1] > code; --j) {
            codes[j] = codes[j - 1];
        }
        codes[j] = code;
    }
}

int KindOfTwo(const long* x) {
    return x[0] == x[1] ? kPair : kHighCard;
}

int KindOfThree(const long* x) {
    // The values are sorted, so equal ends mean everything between them is equal too. The other
    // helpers rely on the same order.
    if (x[0] == x[2]) {
        return kThreeOfAKind;
    }
    return (x[0] == x[1] || x[1] == x[2]) ? kPair : kHighCard;
}

int KindOfFour(const long* x) {
    if (x[0] == x[3]) {
        return kFourOfAKind;
    }
    if (x[0] == x[2] || x[1] == x[3]) {
        return kThreeOfAKind;
    }
    if (x[0] == x[1]) {
        return x[2] == x[3] ? kTwoPairs : kPair;
    }
    return (x[1] == x[2] || x[2] == x[3]) ? kPair : kHighCard;
}

bool IsStraightFlush(const long* c) {
    for (int i = 1; i < 5; ++i) {
        // Adding 4 to a code keeps the suit and raises the value by one: 40, 44, 48, 52, 56 is ten
        // to ace of one suit.
        if (c[i] != c[0] + 4 * i) {
            return false;
        }
    }
    return true;
}

bool IsFlush(const long* c) {
    for (int i = 1; i < 5; ++i) {
        if (c[i] % 4 != c[0] % 4) {
            return false;
        }
    }
    return true;
}

bool IsStraight(const long* x) {
    for (int i = 1; i < 5; ++i) {
        if (x[i] != x[0] + i) {
            return false;
        }
    }
    return true;
}

// Takes the sorted codes for the suits and their values for the rest. The order of the tests
// matters: a full house would also pass as three of a kind or two pairs, and a straight flush as a
// flush or straight.
int KindOfFive(const long* c, const long* x) {
    if (IsStraightFlush(c)) {
        return kStraightFlush;
    }
    if (x[0] == x[3] || x[1] == x[4]) {
        return kFourOfAKind;
    }
    if ((x[0] == x[2] && x[3] == x[4]) || (x[0] == x[1] && x[2] == x[4])) {
        return kFullHouse;
    }
    if (IsFlush(c)) {
        return kFlush;
    }
    if (IsStraight(x)) {
        return kStraight;
    }
    if (x[0] == x[2] || x[1] == x[3] || x[2] == x[4]) {
        return kThreeOfAKind;
    }
    if ((x[0] == x[1] && (x[2] == x[3] || x[3] == x[4])) || (x[1] == x[2] && x[3] == x[4])) {
        return kTwoPairs;
    }
    for (int i = 1; i < 5; ++i) {
        if (x[i] == x[i - 1]) {
            return kPair;
        }
    }
    return kHighCard;
}

}  // namespace

std::vector<double> GetRaiseList(double stake, double total, double follow) {
    std::vector<double> list;
    if (follow == 0) {
        list.push_back(follow + stake);
    }
    const double quarter = QuarterRaise(total, follow);
    // With pot 400, stake 100 and nothing to follow, the quarter equals the stake entry already
    // listed and is skipped.
    if (PotIsMultipleOf(total, follow, stake, 4) && !Contains(list, quarter)) {
        list.push_back(quarter);
    }
    const double half = HalfRaise(total, follow);
    if (PotIsMultipleOf(total, follow, stake, 2) && !Contains(list, half)) {
        list.push_back(half);
    }
    list.push_back(WholeRaise(total, follow));
    list.push_back(DoubleRaise(total, follow));
    return list;
}

int GetRaiseActionType(double chosen, double total, double follow) {
    // Exact comparison works because the same function produced the listed amount; a rounded or
    // reformatted amount could fall through to kRaiseOther.
    if (chosen == QuarterRaise(total, follow)) {
        return kRaiseQuarter;
    }
    if (chosen == HalfRaise(total, follow)) {
        return kRaiseHalf;
    }
    if (chosen == WholeRaise(total, follow)) {
        return kRaiseAll;
    }
    if (chosen == DoubleRaise(total, follow)) {
        return kRaiseDouble;
    }
    return kRaiseOther;
}

std::vector<long> GetVetorValue(const std::vector<long>& codes) {
    return BettingCards::Deck52Values(codes);
}

int GetPairType(const std::vector<long>& codes) {
    const size_t count = codes.size();
    if (count < 2 || count > 5 || !BettingCards::IsDeck52Hand(codes)) {
        return kHighCard;
    }
    std::array<long, 5> sorted{};
    // The count check above guarantees that the codes fit. With fewer than five, the tail stays 0
    // and is neither sorted nor read.
    std::copy(codes.begin(), codes.end(), sorted.begin());
    SortFew(sorted.data(), count);
    std::array<long, 5> values{};
    for (size_t i = 0; i < count; ++i) {
        values[i] = BettingCards::CeilQuarter(sorted[i]);
    }
    switch (count) {
        case 2:
            return KindOfTwo(values.data());
        case 3:
            return KindOfThree(values.data());
        case 4:
            return KindOfFour(values.data());
        default:
            return KindOfFive(sorted.data(), values.data());
    }
}

}  // namespace XiToRules
