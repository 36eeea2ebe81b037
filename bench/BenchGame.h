#pragma once

// The assembled game in the headless loop on a manual clock, in a private
// folder of its own that goes when it does: what the whole-game benchmarks
// start from. Whichever front end the benchmark installs supplies its text
// metrics and sound.
#include "app/GameApp.h"
#include "platform/GameClock.h"
#include "platform/UiRuntime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

class BenchGame {
public:
    BenchGame() {
        GameClock::SetSource(clock_);
        GameClock::Anchor();
        char folder[] = "/tmp/wordgame-bench-XXXXXX";
        dataDir_ = mkdtemp(folder);
        AppOptions options;
        options.dataDir = dataDir_;
        options.seed = 1;
        options.seedGiven = true;
        app = std::make_unique<GameApp>(options);
        ui = std::make_unique<UiRuntime>(app->GetLoop());
    }
    ~BenchGame() {
        ui.reset();
        app.reset();
        GameClock::SetSource(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    Loop& GetLoop() { return app->GetLoop(); }

    std::unique_ptr<GameApp> app;
    std::unique_ptr<UiRuntime> ui;

private:
    std::shared_ptr<ManualClockSource> clock_ = std::make_shared<ManualClockSource>();
    std::filesystem::path dataDir_;
};

// Frame times in microseconds as the benchmark's counters: median, 99th percentile and worst.
inline void ReportFrameTimes(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) {
        state.SkipWithError("no frames were measured");
        return;
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
}
