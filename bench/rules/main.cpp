// The one entry point of the rule-core benchmarks; each table's file only registers its benchmarks.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
