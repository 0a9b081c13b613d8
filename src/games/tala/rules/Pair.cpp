#include "games/tala/rules/Pair.h"

#include <array>
#include <utility>

namespace ConstantTaLa {
namespace {

// Rank tallies indexed by Rank(): 0 collects unknown ids, which only a hand-built group can hold.
using RankTally = std::array<int, kRankCount + 1>;

std::uint64_t Factorial(int n) {
    std::uint64_t f = 1;
    for (int i = 2; i <= n; ++i) {
        f *= static_cast<std::uint64_t>(i);
    }
    return f;
}

// Number of ways to finish an ordering whose last card has rank `open`, with `left` cards still to place
// and no rank other than `open` both placed and left: the open rank's remaining cards must come next, then
// every other rank as one block, blocks and the cards inside them in any order.
std::uint64_t CompletionCount(const RankTally& left, int open) {
    std::uint64_t count = Factorial(left[open]);
    int blocks = 0;
    for (int r = 0; r <= kRankCount; ++r) {
        if (r != open && left[r] > 0) {
            ++blocks;
            count *= Factorial(left[r]);
        }
    }
    return count * Factorial(blocks);
}

RankTally Tally(const std::vector<long>& cards) {
    RankTally tally{};
    for (long card : cards) {
        ++tally[Rank(card)];
    }
    return tally;
}

}  // namespace

std::uint64_t Pair::OrderingCount() const {
    if (cards.empty()) {
        return 0;
    }
    if (type != kPairBoth) {
        return 1;
    }
    if (cards.size() > kMaxArrangedCards) {
        return 0;
    }
    RankTally tally = Tally(cards);
    int blocks = 0;
    std::uint64_t count = 1;
    for (int n : tally) {
        if (n > 0) {
            ++blocks;
            count *= Factorial(n);
        }
    }
    return count * Factorial(blocks);
}

std::vector<long> Pair::Ordering(std::uint64_t index) const {
    if (index >= OrderingCount()) {
        return {};
    }
    if (type != kPairBoth) {
        return cards;
    }
    return UnrankBlockOrdering(index);
}

// Follows the permutation walk down a single branch: at each position it tries the candidates in the
// walk's order, skips whole subtrees by their count of kept orderings, and swaps in the candidate whose
// subtree holds `index`. A candidate can start a kept subtree only when it continues the current rank's
// block, or when that block is complete and the candidate's rank has not been placed yet.
std::vector<long> Pair::UnrankBlockOrdering(std::uint64_t index) const {
    std::vector<long> order = cards;
    RankTally left = Tally(order);
    std::array<bool, kRankCount + 1> placed{};
    int open = -1;
    for (std::size_t depth = 0; depth < order.size(); ++depth) {
        for (std::size_t i = depth; i < order.size(); ++i) {
            int rank = Rank(order[i]);
            bool fits = open < 0 || rank == open || (left[open] == 0 && !placed[rank]);
            if (!fits) {
                continue;
            }
            --left[rank];
            std::uint64_t subtree = CompletionCount(left, rank);
            if (index < subtree) {
                std::swap(order[depth], order[i]);
                placed[rank] = true;
                open = rank;
                break;
            }
            ++left[rank];
            index -= subtree;
        }
    }
    return order;
}

}  // namespace ConstantTaLa
