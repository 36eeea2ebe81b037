// Level map figures, on the longest edition (English, 530 levels in 53 chapters):
//  - building the map at start (reading the chapter table, Play's InitLevelMap, then the map shown
//    and its first frame);
//  - every frame of a finger dragging the map from the first chapter to the last, chapters
//    built as they come near: median, 99th percentile and worst frame (the loop's frame and
//    the draw list; target: p99 under 2 ms, the build under 20 ms).
#include "BenchGame.h"

#include "platform/DrawList.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "progression/ChapterBuilder.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/LevelMap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double Micros(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::micro>(end - start).count();
}

// The headless front end, made before the game, which is made on its text metrics.
struct HeadlessSide {
    HeadlessFrontEnd frontEnd;
};

// The game at its home screen, in the headless loop, with its own private folder.
class MapGame : private HeadlessSide, public BenchGame {
public:
    MapGame() {
        app->BuildScene();
        app->GetLoop().AdvanceSeconds(0.5);
        map = app->GetLoop().Root().GetComponentInChildren<LevelMap>(true);
        GameManager::Instance().totalLevel = app->PlayerData().GameSettingData.TotalLevel;
    }
    // The map built and shown, as Play does.
    void Show() {
        map->InitLevelMap();
        map->LevelMapParent->SetActive(true);
    }
    void Frame(DrawList& list) {
        app->GetLoop().AdvanceFrames(1);
        ui->BuildDrawList(list);
    }

    LevelMap* map = nullptr;
};

void BM_MapBuildAtStart(benchmark::State& state) {
    std::vector<double> micros;
    DrawList list;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<MapGame>();
        // The chapter table is read at the first Play of a launch too.
        ChapterBuilder::Reset();
        state.ResumeTiming();
        const auto start = Clock::now();
        game->Show();
        game->Frame(list);
        micros.push_back(Micros(start, Clock::now()));
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_ms"] = micros[micros.size() / 2] / 1000.0;
    state.counters["max_ms"] = micros.back() / 1000.0;
}
BENCHMARK(BM_MapBuildAtStart)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_MapScrollEveryChapter(benchmark::State& state) {
    MapGame game;
    game.Show();
    DrawList list;
    game.Frame(list);
    std::vector<double> micros;
    int chapters = 0;
    for (auto _ : state) {
        micros.clear();
        // A finger drags the map on in strokes of 1,100 units, 110 a frame (6,600 a second), lifts, and
        // lands again; the map glides between strokes.
        const float top = game.map->MapHeight() - game.map->ViewHeight() - 10.0f;
        for (int strokes = 0; game.map->ViewBottom() < top && strokes < 400; ++strokes) {
            Vector2 point{540.0f, 1500.0f};
            game.ui->QueuePointer(UiRuntime::PointerPhase::Down, 0, point);
            for (int step = 0; step <= 10; ++step) {
                const auto start = Clock::now();
                game.Frame(list);
                micros.push_back(Micros(start, Clock::now()));
                point.y -= 110.0f;
                game.ui->QueuePointer(step < 10 ? UiRuntime::PointerPhase::Move : UiRuntime::PointerPhase::Up, 0,
                                      point);
            }
        }
        chapters = game.map->nowNumber;
    }
    ReportFrameTimes(state, micros);
    state.counters["frames"] = static_cast<double>(micros.size());
    state.counters["chapters"] = chapters;
    state.counters["commands"] = static_cast<double>(list.Size());
}
BENCHMARK(BM_MapScrollEveryChapter)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
