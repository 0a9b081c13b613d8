#include "games/tala/rules/CardSort.h"

#include <array>

namespace ConstantTaLa {
namespace {

int Compare(long long a, long long b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// ceil(sum / 4), also for the negative sums that unknown ids can produce.
long long CeilQuarter(long long sum) {
    return sum >= 0 ? (sum + 3) / 4 : -((-sum) / 4);
}

// A meld counts as a set when its second card lies within the first card's rank (at most 3 above it).
bool IsSetMeld(const Meld& meld) {
    return meld.size() >= 2 && meld[1] <= meld[0] + 3;
}

// Cards in melds, melds, rank sum, set melds, cards in set melds: the first five ranking criteria.
std::array<long long, 5> MeldStats(const Melds& melds) {
    std::array<long long, 5> stats{};
    for (const Meld& meld : melds) {
        stats[0] += static_cast<long long>(meld.size());
        stats[1] += 1;
        for (long card : meld) {
            stats[2] += CeilQuarter(card);
        }
        if (IsSetMeld(meld)) {
            stats[3] += 1;
            stats[4] += static_cast<long long>(meld.size());
        }
    }
    return stats;
}

long long Sum(const std::vector<long>& cards) {
    long long sum = 0;
    for (long card : cards) {
        sum += card;
    }
    return sum;
}

}  // namespace

int CardSort::CompareTo(const CardSort& other) const {
    std::array<long long, 5> own = MeldStats(melds);
    std::array<long long, 5> theirs = MeldStats(other.melds);
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (int r = Compare(own[i], theirs[i]); r != 0) {
            return r;
        }
    }
    if (pairs.Count() != other.pairs.Count()) {
        return pairs.Count() < other.pairs.Count() ? -1 : 1;
    }
    return Compare(CeilQuarter(Sum(other.loose)), CeilQuarter(Sum(loose)));
}

bool operator<(const CardSort& a, const CardSort& b) {
    return a.CompareTo(b) < 0;
}

}  // namespace ConstantTaLa
