/*
 * Sorts card lists, derives their rank values and filters suggested positions; lists come in by
 * value or const reference, so the caller's own list keeps its order.
 */
#include "games/shedding/rules/ShedCard.h"

#include <algorithm>

namespace shedding {

bool AllCardCodes(const CardList& cards) {
    return std::all_of(cards.begin(), cards.end(), [](long code) { return IsCardCode(code); });
}

CardList SortedCopy(CardList cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

std::vector<int> SortedRanks(const CardList& cards) {
    std::vector<int> ranks;
    ranks.reserve(cards.size());
    // The rank grows with the code, so ranks taken from sorted codes come out ascending.
    for (long code : SortedCopy(cards)) {
        ranks.push_back(RankValue(code));
    }
    return ranks;
}

std::vector<int> OnlyCardPicks(const CardList& hand, std::vector<int> picks) {
    for (int pick : picks) {
        // The sign is tested before the cast, which would turn -1 into a huge index. One stray
        // pick empties the whole answer, since a combination with a card missing is a different
        // play.
        if (pick < 0 || static_cast<size_t>(pick) >= hand.size() ||
            !IsCardCode(hand[static_cast<size_t>(pick)])) {
            return {};
        }
    }
    return picks;
}

CardList CPlaySuggestion::PickedCards() const {
    CardList cards;
    for (int pick : picks) {
        if (pick >= 0 && static_cast<size_t>(pick) < sortedHand.size()) {
            cards.push_back(sortedHand[static_cast<size_t>(pick)]);
        }
    }
    return cards;
}

}  // namespace shedding
