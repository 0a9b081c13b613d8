/*
 * Treats the orderings of several groups as one numbered list, by multiplying their counts once
 * and splitting an index back into one ordering per group.
 */
#include "games/tala/rules/PairOrderings.h"

#include <limits>
#include <utility>

namespace ConstantTaLa {

PairOrderings::PairOrderings(std::vector<Pair> groups) {
    std::uint64_t product = 1;
    for (Pair& group : groups) {
        std::uint64_t n = group.OrderingCount();
        if (n == 0) {
            continue;
        }
        // Dividing first detects overflow without causing it. count_ is still 0 on this return, so
        // the list stays empty.
        if (product > std::numeric_limits<std::uint64_t>::max() / n) {
            groups_.clear();
            counts_.clear();
            return;
        }
        product *= n;
        counts_.push_back(n);
        groups_.push_back(std::move(group));
    }
    count_ = groups_.empty() ? 0 : product;
}

std::vector<long> PairOrderings::At(std::uint64_t index) const {
    if (index >= count_) {
        return {};
    }
    // Mixed-radix digits, the last group's digit least significant.
    std::vector<std::uint64_t> digits(groups_.size());
    // Counts 2 and 3 with index 4 give digits 1 and 1: 4 % 3 = 1, then 4 / 3 = 1.
    for (std::size_t g = groups_.size(); g-- > 0;) {
        digits[g] = index % counts_[g];
        index /= counts_[g];
    }
    std::vector<long> entry;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        std::vector<long> part = groups_[g].Ordering(digits[g]);
        entry.insert(entry.end(), part.begin(), part.end());
    }
    return entry;
}

}  // namespace ConstantTaLa
