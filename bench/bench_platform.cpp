#include <benchmark/benchmark.h>
static void Noop(benchmark::State& state) { for (auto _ : state) {} }
BENCHMARK(Noop);
BENCHMARK_MAIN();
