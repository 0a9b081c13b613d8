/*
 * Checks a hand's range and repeats in one pass through a shared template, and derives 52-card
 * values only from a hand that passed.
 */
#include "games/betting/rules/BettingCards.h"

#include <bitset>

namespace BettingCards {
namespace {

template <typename IsCode>
bool AllDistinctCodes(const std::vector<long>& codes, IsCode isCode) {
    std::bitset<64> seen;
    for (long code : codes) {
        // The range test must come first: bitset::test throws for positions of 64 or more, and a
        // negative code would convert to a huge one.
        if (!isCode(code) || seen.test(static_cast<size_t>(code))) {
            return false;
        }
        seen.set(static_cast<size_t>(code));
    }
    return true;
}

}  // namespace

bool IsDeck52Hand(const std::vector<long>& codes) {
    return AllDistinctCodes(codes, IsDeck52Code);
}

bool IsBaCayHand(const std::vector<long>& codes) {
    return AllDistinctCodes(codes, IsBaCayCode);
}

std::vector<long> Deck52Values(const std::vector<long>& codes) {
    std::vector<long> values;
    if (!IsDeck52Hand(codes)) {
        return values;
    }
    values.reserve(codes.size());
    for (long code : codes) {
        values.push_back(CeilQuarter(code));
    }
    return values;
}

}  // namespace BettingCards
