#pragma once
// A group of leftover cards linked to each other (a partial meld) and the orderings of its cards that
// the "Xếp Bài" button offers.

#include <cstdint>
#include <vector>

#include "games/tala/rules/ConstantTaLa.h"

namespace ConstantTaLa {

// A group whose links are of one kind is shown in joining order. A group linked both by suit and by rank
// is shown in every ordering that keeps each rank's cards next to each other (the orderings with the
// most adjacent same-rank cards), in the order of the swap-based permutation walk: at each position, the
// card already there first, then each later card swapped into it, in turn. For cards a, b, c that walk
// gives abc, acb, bac, bca, cba, cab.
//
// The kept orderings are counted and produced one at a time rather than listed: a group of ten cards
// with a single same-rank couple keeps 2 x 9! = 725,760 orderings, far too many to hold as lists.
class Pair {
public:
    std::vector<long> cards;    // the group's cards, in the order they joined
    PairType type = kPairNone;  // kind of links inside the group

    // Number of orderings offered. 0 for a group without cards, or linked both ways and larger than
    // kMaxArrangedCards (its count would not fit 64 bits).
    std::uint64_t OrderingCount() const;
    // The ordering at `index` in the walk's order, or an empty list when index >= OrderingCount().
    std::vector<long> Ordering(std::uint64_t index) const;

private:
    std::vector<long> UnrankBlockOrdering(std::uint64_t index) const;
};

}  // namespace ConstantTaLa
