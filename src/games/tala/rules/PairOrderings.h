#pragma once
// The alternative orderings of all linked leftover cards of one arrangement (its "pairs").

#include <cstdint>
#include <vector>

#include "games/tala/rules/Pair.h"

namespace ConstantTaLa {

// Every entry holds the cards of all groups: one ordering of the first group, followed by one of the
// second, and so on. Entries run through the last group's orderings fastest, so they come in the order of
// combining the groups' lists pairwise, each entry of the list so far followed by each entry of the next.
// Entries are produced on request; the object holds only the groups.
class PairOrderings {
public:
    PairOrderings() = default;
    // Groups without orderings are left out. When the product of the counts would not fit 64 bits the
    // whole list is empty.
    explicit PairOrderings(std::vector<Pair> groups);

    std::uint64_t Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    // The entry at `index`, or an empty list when index >= Count().
    std::vector<long> At(std::uint64_t index) const;
    // The groups, in the order they were formed.
    const std::vector<Pair>& Groups() const { return groups_; }

private:
    std::vector<Pair> groups_;
    std::vector<std::uint64_t> counts_;
    std::uint64_t count_ = 0;
};

}  // namespace ConstantTaLa
