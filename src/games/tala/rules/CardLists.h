#pragma once
// List helpers over card ids shared by the meld search and the action checks. Lists are short (a hand
// holds at most ten cards), so plain scans beat any index.

#include <algorithm>
#include <vector>

#include "games/tala/rules/ConstantTaLa.h"

namespace TaLaRules::CardLists {

inline bool Contains(const std::vector<long>& cards, long card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

inline bool SharesCard(const ConstantTaLa::Meld& a, const ConstantTaLa::Meld& b) {
    return std::any_of(a.begin(), a.end(), [&](long card) { return Contains(b, card); });
}

// The cards of `cards` that are not in `removed`, in order (every copy of a removed id goes).
inline std::vector<long> Except(const std::vector<long>& cards, const std::vector<long>& removed) {
    std::vector<long> kept;
    for (long card : cards) {
        if (!Contains(removed, card)) {
            kept.push_back(card);
        }
    }
    return kept;
}

// The cards of every meld, meld after meld.
inline std::vector<long> MeldCards(const ConstantTaLa::Melds& melds) {
    std::vector<long> cards;
    for (const ConstantTaLa::Meld& meld : melds) {
        cards.insert(cards.end(), meld.begin(), meld.end());
    }
    return cards;
}

}  // namespace TaLaRules::CardLists
