#pragma once
// One row of a Mau Binh hand: its category and its cards, with the order the rows are compared in.

#include <utility>
#include <vector>

#include "games/maubinh/rules/ConstantBinh.h"

namespace ConstantBinh {

class Chi {
public:
    Chi() = default;
    Chi(PairType category, std::vector<long> cards) : category(category), cards(std::move(cards)) {}
    Chi(const Chi& other) = default;
    Chi(Chi&& other) = default;
    Chi& operator=(const Chi& other) = default;
    Chi& operator=(Chi&& other) = default;

    // The cards in comparison order: the defining group first (the four, the three, the higher then the
    // lower pair, the pair), then the other cards in descending order; a wheel straight (5 4 3 2 A) ends
    // with its ace. The order follows the stored category; a row whose count does not fit its category's
    // pattern, or an unknown category, comes back in plain descending order.
    std::vector<long> SapXep() const;

    // -1, 0 or 1 when this row is weaker than, equal to or stronger than `other`: category first, then
    // the values position by position in comparison order, over the shorter row's length. Suits never
    // decide.
    int CompareTo(const Chi& other) const;

    PairType category = kHighCard;
    std::vector<long> cards;
};

}  // namespace ConstantBinh
