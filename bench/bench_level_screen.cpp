// Level screen figures:
//  - one fixed step of a full 7 x 8 board with every tile falling (motion and trigger checks);
//  - the straight-word search on a full board with six remaining words, none in a line;
//  - the whole frame of the level screen mid-collapse (the loop's frame and the draw list),
//    median and 99th percentile over 3,000 frames (target: p99 under 2 ms).
#include "BusyBoard.h"

#include "platform/Collider2D.h"
#include "platform/DrawList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {
void BM_FixedStepAllFalling(benchmark::State& state) {
    BusyBoard board;
    board.StartAllFalling();
    for (auto _ : state) {
        if (!board.AnyFalling()) {
            state.PauseTiming();
            board.StartAllFalling();
            state.ResumeTiming();
        }
        for (auto& stack : board.Grid().tileList) {
            for (TileCtrl* tile : stack) {
                tile->MoveStep();
            }
        }
        Physics2D::DetectTriggers();
    }
    state.counters["tiles"] = BusyBoard::kColumns * BusyBoard::kRows;
}
BENCHMARK(BM_FixedStepAllFalling)->Unit(benchmark::kMicrosecond);

void BM_FindTipsLetterFullBoard(benchmark::State& state) {
    BusyBoard board;
    for (auto _ : state) {
        auto found = board.Grid().FindTipsLetter();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["remaining"] = static_cast<double>(board.app->LevelScreen().session.RemainingWords().size());
}
BENCHMARK(BM_FindTipsLetterFullBoard)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameMidCollapse(benchmark::State& state) {
    BusyBoard board;
    DrawList list;
    constexpr int kFrames = 3000;
    std::vector<double> micros;
    micros.reserve(kFrames);
    for (auto _ : state) {
        micros.clear();
        for (int frame = 0; frame < kFrames; ++frame) {
            if (!board.AnyFalling()) {
                board.StartAllFalling();
            }
            const auto start = std::chrono::steady_clock::now();
            board.GetLoop().AdvanceFrames(1);
            board.ui->BuildDrawList(list);
            const auto end = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
        benchmark::DoNotOptimize(list.commands.data());
    }
    ReportFrameTimes(state, micros);
    state.counters["commands"] = static_cast<double>(list.Size());
}
BENCHMARK(BM_LevelFrameMidCollapse)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
