// Costs of the engine layer's hot paths: one frame of a busy scene, and the
// settings store's write and flush.
#include "platform/Loop.h"
#include "platform/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {
class Spinner : public Component {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 0.5f; }
};

class Waiter : public Component {
public:
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
    Routine Sleeper() {
        for (;;) {
            co_await WaitSeconds(0.25);
            ++ticks;
        }
    }
    long ticks = 0;
};

void FrameWithActiveComponents(benchmark::State& state) {
    ::Loop loop;
    for (int i = 0; i < state.range(0); ++i) {
        Node::Create("Spinner" + std::to_string(i))->AddComponent<Spinner>();
    }
    loop.AdvanceFrames(1);
    for (auto _ : state) {
        loop.AdvanceFrames(1);
    }
    state.SetLabel(std::to_string(state.range(0)) + " components");
}
BENCHMARK(FrameWithActiveComponents)->Arg(1000);

void FrameWithRunningRoutines(benchmark::State& state) {
    ::Loop loop;
    auto* waiter = Node::Create("Waiter")->AddComponent<Waiter>();
    loop.AdvanceFrames(1);
    for (int i = 0; i < state.range(0); ++i) {
        waiter->StartCoroutine(i % 2 == 0 ? waiter->Loop() : waiter->Sleeper());
    }
    for (auto _ : state) {
        loop.AdvanceFrames(1);
    }
    state.SetLabel(std::to_string(state.range(0)) + " routines");
}
BENCHMARK(FrameWithRunningRoutines)->Arg(100);

std::filesystem::path StoreFile() {
    return std::filesystem::temp_directory_path() / ("wordgame-bench-" + std::to_string(::getpid()) + ".db");
}

void RemoveStore(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(file.string() + suffix);
    }
}

void SettingsWrite(benchmark::State& state) {
    const auto file = StoreFile();
    {
        SettingsStore store(file);
        int i = 0;
        for (auto _ : state) {
            store.SetInt("Money", ++i);
        }
    }
    RemoveStore(file);
}
BENCHMARK(SettingsWrite);

// A flush as the game does it on pause: a handful of changed values, one transaction.
void SettingsFlush(benchmark::State& state) {
    const auto file = StoreFile();
    {
        SettingsStore store(file);
        int i = 0;
        for (auto _ : state) {
            store.SetInt("Money", ++i);
            store.SetInt("UnlockLevel", i / 10);
            store.SetString("CurDifficultyNumber", "A");
            benchmark::DoNotOptimize(store.Flush());
        }
    }
    RemoveStore(file);
}
BENCHMARK(SettingsFlush)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
