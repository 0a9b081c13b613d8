#include "games/chan/rules/ChanRules.h"

#include <algorithm>
#include <cstddef>

#include "games/chan/rules/ChanCard.h"

namespace chan {
namespace {

int SameKindFromLast(const std::vector<int>& hand, int kind) {
    for (size_t i = hand.size(); i-- > 0;) {
        if (IsCardId(hand[i]) && CardKind(hand[i]) == kind) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Walks the hand from the first card; two neighbours of one number are a pair already and are passed
// over together, so only a single card can be offered to match the turn card's number.
int SameNumberSingle(const std::vector<int>& hand, int number) {
    int picked = -1;
    size_t i = 0;
    while (i < hand.size()) {
        const bool known = IsCardId(hand[i]);
        if (known && i + 1 < hand.size() && IsCardId(hand[i + 1]) &&
            CardNumber(hand[i]) == CardNumber(hand[i + 1])) {
            i += 2;
            continue;
        }
        if (known && CardNumber(hand[i]) == number) {
            picked = static_cast<int>(i);
        }
        ++i;
    }
    return picked;
}

bool Contains(const std::vector<int>& cards, int id) {
    return std::find(cards.begin(), cards.end(), id) != cards.end();
}

}  // namespace

int GoiY(const std::vector<int>& hand, int turnCard) {
    if (!IsCardId(turnCard)) {
        return -1;
    }
    const int sameKind = SameKindFromLast(hand, CardKind(turnCard));
    if (sameKind >= 0) {
        return sameKind;
    }
    return SameNumberSingle(hand, CardNumber(turnCard));
}

bool CoChiu(const std::vector<int>& eaten, const std::vector<int>& chiu) {
    for (size_t i = 0; i + 3 < eaten.size(); ++i) {
        const int kind = CardKind(eaten[i]);
        if (kind == 0) {
            continue;
        }
        bool oneKind = true;
        bool hasChiu = false;
        for (size_t k = i; k < i + 4; ++k) {
            oneKind = oneKind && CardKind(eaten[k]) == kind;
            hasChiu = hasChiu || Contains(chiu, eaten[k]);
        }
        if (oneKind && hasChiu) {
            return true;
        }
    }
    return false;
}

}  // namespace chan
