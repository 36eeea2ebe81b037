// The main of the whole-game benchmarks: Google Benchmark's, with the game's log
// silenced so its lines don't interleave with the figures.
#include "platform/Log.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
