// Ta La arrangement search: a typical hand and the worst hand (ten cards, no meld, one group whose
// orderings keep 2 x 9! = 725,760 entries). Counters: result_bytes is the memory the returned
// arrangements hold (their vectors' capacities), max_rss_kb the process's peak resident size so far;
// run one benchmark alone (--benchmark_filter) to read its own peak.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <vector>

#include "games/tala/rules/TaLaActions.h"
#include "games/tala/rules/TaLaMelds.h"

namespace {

using Cards = std::vector<long>;

// Two melds (three aces; the 2, 3, 4 of one suit), a linked couple, two loose cards.
const Cards kTypicalHand{1, 2, 3, 6, 10, 14, 22, 26, 31, 44};
// Odd ranks ace to king of one suit and the ace, 2 and 4 of another: all ten linked, no meld.
const Cards kWorstHand{1, 9, 17, 25, 33, 41, 49, 2, 6, 14};
// Ten cards, no meld, five same-rank couples linked by suit: 5! x 2^5 = 3,840 orderings.
const Cards kCouplesHand{1, 2, 9, 10, 17, 18, 25, 26, 33, 34};

template <typename T>
std::size_t Bytes(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

std::size_t ResultBytes(const std::vector<ConstantTaLa::CardSort>& sorts) {
    std::size_t bytes = Bytes(sorts);
    for (const ConstantTaLa::CardSort& sort : sorts) {
        bytes += Bytes(sort.melds) + Bytes(sort.loose) + Bytes(sort.pairs.Groups());
        for (const ConstantTaLa::Meld& meld : sort.melds) {
            bytes += Bytes(meld);
        }
        for (const ConstantTaLa::Pair& group : sort.pairs.Groups()) {
            bytes += Bytes(group.cards) + sizeof(std::uint64_t);
        }
    }
    return bytes;
}

void AddMemoryCounters(benchmark::State& state, const Cards& hand) {
    const std::vector<ConstantTaLa::CardSort> sorts = TaLaRules::XepCacPhom(hand, {});
    state.counters["result_bytes"] = static_cast<double>(ResultBytes(sorts));
    state.counters["orderings"] = static_cast<double>(sorts.back().pairs.Count());
    state.counters["arrangements"] = static_cast<double>(sorts.size());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_kb"] = static_cast<double>(usage.ru_maxrss);
}

void RankHand(benchmark::State& state, const Cards& hand) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TaLaRules::XepCacPhom(hand, {}));
    }
    AddMemoryCounters(state, hand);
}

void BM_TaLaRankTypicalHand(benchmark::State& state) {
    RankHand(state, kTypicalHand);
}
void BM_TaLaRankWorstHand(benchmark::State& state) {
    RankHand(state, kWorstHand);
}
void BM_TaLaRankCouplesHand(benchmark::State& state) {
    RankHand(state, kCouplesHand);
}

// One "Xếp Bài" press on the worst hand: producing a single ordering deep in the list.
void BM_TaLaWorstHandOneOrdering(benchmark::State& state) {
    const std::vector<ConstantTaLa::CardSort> sorts = TaLaRules::XepCacPhom(kWorstHand, {});
    const ConstantTaLa::PairOrderings& pairs = sorts.back().pairs;
    std::uint64_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pairs.At(index));
        index = (index + 104729) % pairs.Count();
    }
}

// The checks a discard and the full-win test make on a typical hand with an eaten card.
void BM_TaLaTypicalChecks(benchmark::State& state) {
    ConstantTaLa::SeatCards own;
    own.hand = kTypicalHand;
    own.eaten = {10};
    own.discards = {40, 41, 42};
    const ConstantTaLa::TableMelds table{{{11, 15, 19}}, {{36, 35, 34}}};
    for (auto _ : state) {
        const auto sorts = TaLaRules::XepCacPhom(own.hand, own.eaten);
        benchmark::DoNotOptimize(TaLaRules::CanSendCard(31, own));
        benchmark::DoNotOptimize(TaLaRules::CheckU(own, sorts, table));
    }
}

}  // namespace

BENCHMARK(BM_TaLaRankTypicalHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaLaRankWorstHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaLaRankCouplesHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaLaWorstHandOneOrdering)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaLaTypicalChecks)->Unit(benchmark::kMicrosecond);
