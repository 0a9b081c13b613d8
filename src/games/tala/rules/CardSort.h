#pragma once
// One arrangement of a Ta La hand: its melds, the orderings of its linked leftovers and its loose cards.

#include <vector>

#include "games/tala/rules/ConstantTaLa.h"
#include "games/tala/rules/PairOrderings.h"

namespace ConstantTaLa {

struct CardSort {
    Melds melds;              // disjoint melds of the hand, in the order the search found them
    PairOrderings pairs;      // orderings of all linked leftovers; empty when no leftover links to another
    std::vector<long> loose;  // leftovers linked to no other leftover, ascending

    // -1, 0 or 1: this arrangement ranks below, level with or above `other`. More cards in melds rank
    // higher; then more melds, a higher sum of meld ranks, more set melds, more cards in set melds, more
    // pairs entries, and last a smaller sum of loose card ids (compared as ceil(sum / 4)).
    int CompareTo(const CardSort& other) const;
};

// True when a ranks below b.
bool operator<(const CardSort& a, const CardSort& b);

}  // namespace ConstantTaLa
