// Costs of the engine layer's hot paths: one frame of a busy scene, and the
// settings store's write and flush.
#include "platform/Loop.h"
#include "platform/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

namespace {
// Measures what a frame costs with many updating components or many suspended coroutines, and what
// the settings store costs to write and to flush. Each benchmark builds its own loop or store and
// does its setup outside the timed loop. The store benchmarks share one file name per process, so
// each closes its store and then deletes the file before the next run opens it. The last one times
// a bare SQLite commit beside the store's flush and reports the ratio.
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
    // One untimed frame first, so work the loop does only once for new components stays out of the
    // figures.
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
        // Even indices resume on every frame, odd ones only after a quarter of a second. With 100
        // routines, 50 wake each frame while the other 50 mostly just wait.
        waiter->StartCoroutine(i % 2 == 0 ? waiter->Loop() : waiter->Sleeper());
    }
    for (auto _ : state) {
        loop.AdvanceFrames(1);
    }
    state.SetLabel(std::to_string(state.range(0)) + " routines");
}
BENCHMARK(FrameWithRunningRoutines)->Arg(100);

std::filesystem::path StoreFile() {
    // The process id keeps two benchmark runs on one machine from opening the same file.
    return std::filesystem::temp_directory_path() / ("wordgame-bench-" + std::to_string(::getpid()) + ".db");
}

void RemoveStore(const std::filesystem::path& file) {
    // In WAL mode SQLite keeps "-wal" and "-shm" files beside the database. Removing a file that
    // is already gone is no error, so this works whether or not closing the store deleted them.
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
            // The value differs on each pass, so no call merely repeats what is already stored.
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
            // Changes only on every tenth pass: i = 9 gives 0, i = 10 gives 1.
            store.SetInt("UnlockLevel", i / 10);
            store.SetString("CurDifficultyNumber", "A");
            benchmark::DoNotOptimize(store.Flush());
        }
    }
    RemoveStore(file);
}
BENCHMARK(SettingsFlush)->Unit(benchmark::kMicrosecond);

// The cost of committing one changed coin count, as the game does whenever
// the player earns or spends, against a bare SQLite commit of the same row at
// the same durability (WAL, synchronous=FULL), run side by side in turns so
// both see the same disk. Target: store/bare at most 1.5.
void SettingsFlushAgainstBareCommit(benchmark::State& state) {
    const auto storeFile = StoreFile();
    const auto bareFile = std::filesystem::path(storeFile.string() + "-bare.db");
    {
        SettingsStore store(storeFile);
        sqlite3* bare = nullptr;
        sqlite3_open(bareFile.c_str(), &bare);
        sqlite3_exec(bare,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE IF NOT EXISTS prefs(key TEXT "
                     "PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* begin = nullptr;
        sqlite3_stmt* upsert = nullptr;
        sqlite3_stmt* commit = nullptr;
        // The statements are prepared once and after the table exists: SQLite looks up table names
        // while compiling, and compiling stays out of the timed part.
        sqlite3_prepare_v2(bare, "BEGIN IMMEDIATE", -1, &begin, nullptr);
        sqlite3_prepare_v2(bare, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('money', 0, ?1)", -1, &upsert,
                           nullptr);
        sqlite3_prepare_v2(bare, "COMMIT", -1, &commit, nullptr);
        auto step = [](sqlite3_stmt* statement) {
            sqlite3_step(statement);
            // Without the reset, the next bind on the upsert would be refused as misuse. The bound
            // value survives a reset.
            sqlite3_reset(statement);
        };
        using Clock = std::chrono::steady_clock;
        Clock::duration storeTime{};
        Clock::duration bareTime{};
        int coins = 0;
        auto timeStore = [&] {
            const auto start = Clock::now();
            store.SetInt("money", coins);
            benchmark::DoNotOptimize(store.Flush());
            storeTime += Clock::now() - start;
        };
        auto timeBare = [&] {
            const auto start = Clock::now();
            step(begin);
            sqlite3_bind_int(upsert, 1, coins);
            step(upsert);
            step(commit);
            bareTime += Clock::now() - start;
        };
        for (auto _ : state) {
            // Turn about, so neither always follows the other's sync.
            ++coins;
            // The first pass has coins = 1 and times the bare commit first; coins = 2 times the
            // store first.
            if (coins % 2 == 0) {
                timeStore();
                timeBare();
            } else {
                timeBare();
                timeStore();
            }
        }
        // sqlite3_close refuses to close a connection that still has unfinalized statements.
        for (sqlite3_stmt* statement : {begin, upsert, commit}) {
            sqlite3_finalize(statement);
        }
        sqlite3_close(bare);
        // The library's own time covers both writes together, so the split comes from these sums.
        // For example, 300 us for the store and 200 us bare give a ratio of 1.5.
        const double runs = static_cast<double>(state.iterations());
        const double storeMicros = std::chrono::duration<double, std::micro>(storeTime).count() / runs;
        const double bareMicros = std::chrono::duration<double, std::micro>(bareTime).count() / runs;
        state.counters["store_us"] = storeMicros;
        state.counters["bare_us"] = bareMicros;
        state.counters["store/bare"] = storeMicros / bareMicros;
    }
    RemoveStore(storeFile);
    RemoveStore(bareFile);
}
BENCHMARK(SettingsFlushAgainstBareCommit)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
} // namespace

BENCHMARK_MAIN();
