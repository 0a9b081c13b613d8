// The Mau Binh automatic arrangement ("Xếp Bài"), one hand per iteration over 10,000 random deals: the
// reported time is the time per hand.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "games/maubinh/rules/BinhRules.h"

namespace {

std::vector<std::vector<long>> RandomHands(size_t count) {
    std::mt19937 random(13);
    std::vector<long> deck(52);
    std::iota(deck.begin(), deck.end(), 5L);
    std::vector<std::vector<long>> hands;
    hands.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        std::shuffle(deck.begin(), deck.end(), random);
        hands.emplace_back(deck.begin(), deck.begin() + 13);
    }
    return hands;
}

void BM_MauBinhAutoSort(benchmark::State& state) {
    const std::vector<std::vector<long>> hands = RandomHands(10000);
    size_t next = 0;
    for (auto _ : state) {
        std::vector<long> arranged = BinhRules::AutoSort(hands[next]);
        benchmark::DoNotOptimize(arranged.data());
        next = next + 1 == hands.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MauBinhAutoSort)->MinTime(1.0);

}  // namespace
