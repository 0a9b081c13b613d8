// Co Tuong move counting from the start position: how many positions per second the board model's
// move test (the points the selection markers show, IsCanMove and IsKingSafe) can visit.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "games/chess/rules/CoTuongPerft.h"

namespace {

void BM_CoTuongPerft3(benchmark::State& state) {
    const CBanCoModel board = StartPosition();
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        nodes += Perft(board, ConStantCoTuong::PHE_DO, 3);
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes_per_second"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CoTuongPerft3)->Unit(benchmark::kMillisecond);

// One selection's markers: every target of every red piece in the start position.
void BM_CoTuongStartMoves(benchmark::State& state) {
    const CBanCoModel board = StartPosition();
    for (auto _ : state) {
        benchmark::DoNotOptimize(GenerateMoves(board, ConStantCoTuong::PHE_DO));
    }
}
BENCHMARK(BM_CoTuongStartMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
