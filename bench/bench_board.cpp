// Word lists and layout generator figures:
//  - each dictionary ready for lookups, beside reading the same file and splitting it into lines;
//  - a million lookups of each of the three questions a swipe asks;
//  - one player build of a six-word level.
#include "board/GridBuilder.h"
#include "board/WordData.h"
#include "board/WordGame.h"
#include "board/WordMapBuilder.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {
const char* const kDictionaries[] = {"English", "German", "French", "Spanish", "Bible"};

std::filesystem::path DictionaryFile(int index) {
    return Files::ShippedFolder() / (std::string(kDictionaries[index]) + "_Dic.txt");
}

// The yardstick's read: one read of the whole file into a buffer of its size,
// with the C library alone (not the game's file helpers, which are measured).
std::string ReadDictionary(benchmark::State& state, int index) {
    std::string text;
    if (std::FILE* file = std::fopen(DictionaryFile(index).c_str(), "rb")) {
        std::fseek(file, 0, SEEK_END);
        text.resize(static_cast<std::size_t>(std::max(0L, std::ftell(file))));
        std::fseek(file, 0, SEEK_SET);
        text.resize(std::fread(text.data(), 1, text.size(), file));
        std::fclose(file);
        return text;
    }
    state.SkipWithError("dictionary missing: build the project first");
    return text;
}

// The yardstick: read the file and split it into lines.
void ReadAndSplitLines(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    state.SetLabel(kDictionaries[index]);
    for (auto _ : state) {
        std::string text = ReadDictionary(state, index);
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) {
                end = text.size();
            }
            lines.emplace_back(text, start, end - start);
            start = end + 1;
        }
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(ReadAndSplitLines)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Lines as views into the text, the cheapest split there is.
std::vector<std::string_view> SplitIntoLineViews(std::string_view rest) {
    std::vector<std::string_view> lines;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return lines;
}

// The same with the lines as views into the text.
void ReadAndSplitLineViews(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    state.SetLabel(kDictionaries[index]);
    for (auto _ : state) {
        std::string text = ReadDictionary(state, index);
        benchmark::DoNotOptimize(SplitIntoLineViews(text).data());
    }
}
BENCHMARK(ReadAndSplitLineViews)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Seconds to read a dictionary and split it into line views, best of five.
double SplitSeconds(benchmark::State& state, int index) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        std::string text = ReadDictionary(state, index);
        benchmark::DoNotOptimize(SplitIntoLineViews(text).data());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void LoadDictionary(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    state.SetLabel(kDictionaries[index]);
    const auto fileBytes = static_cast<double>(std::filesystem::file_size(DictionaryFile(index)));
    const double split = SplitSeconds(state, index);
    double heapBytes = 0;
    double ownBytes = 0;
    double best = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::size_t before = mallinfo2().uordblks;
        WordsMap map;
        map.AddWords(ReadDictionary(state, index));
        heapBytes = static_cast<double>(mallinfo2().uordblks - before);
        ownBytes = static_cast<double>(map.MemoryBytes());
        benchmark::DoNotOptimize(map.WordCount());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["heap/file"] = heapBytes / fileBytes;
    state.counters["held/file"] = ownBytes / fileBytes;
    // Target: under 3 (ready for lookups in under three times a plain read and split).
    state.counters["load/split"] = best / split;
}
BENCHMARK(LoadDictionary)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The path the game takes, from the file to the first lookup: WordData's loading
// routine reads the edition's dictionary from the shipped folder (and the earned
// words from the private folder), then a swipe is asked about.
void GameLoadsDictionary(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    state.SetLabel(kDictionaries[index]);
    const double split = SplitSeconds(state, index);
    const auto privateFolder = std::filesystem::temp_directory_path() / "wordgame-bench-private";
    std::filesystem::create_directories(privateFolder);
    Files::SetPrivateFolder(privateFolder);
    Loop loop;
    GameManager::Instance().languageType = index;
    SettingsStore::Shared().SetInt(CurrentGameData::unlockLevel, 5);
    WordData* data = Node::Create("GameData")->AddComponent<WordData>();
    double best = 1e9;
    double first = -1.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        data->InitData();
        while (!data->IsLoaded()) {
            loop.StepFrame(0.0);
        }
        benchmark::DoNotOptimize(data->IsExtraWord("zzzzqx"));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, seconds);
        if (first < 0.0) {
            first = seconds; // fresh memory, as in a starting game
        }
    }
    state.counters["load/split"] = best / split;
    state.counters["first_ms"] = first * 1000.0;
    state.counters["best_ms"] = best * 1000.0;
    std::filesystem::remove_all(privateFolder);
}
BENCHMARK(GameLoadsDictionary)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Swipes to look up: half dictionary words, half not.
std::vector<std::string> Swipes(const std::string& text, std::size_t count) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size() && words.size() < count) {
        const std::size_t end = text.find('\n', start);
        std::string word = text.substr(start, end - start);
        words.push_back(word);
        words.push_back(word + "q");
        start = end == std::string::npos ? text.size() : end + 1;
        for (int skip = 0; skip < 97 && start < text.size(); ++skip) {
            start = text.find('\n', start) + 1;
        }
    }
    return words;
}

struct WordsFixture {
    Loop loop;
    Node* node = Node::Create("GameData");
    WordData* data = node->AddComponent<WordData>();
    std::vector<std::string> swipes;

    explicit WordsFixture(benchmark::State& state) {
        GameManager::Instance().languageType = 1; // German, the largest
        SettingsStore::Shared().SetInt(CurrentGameData::unlockLevel, 5);
        std::string text = ReadDictionary(state, 1);
        swipes = Swipes(text, 2048);
        data->ProcessWordSource(std::move(text));
        CurrentGameData::gameData.themeWordList = {{"SONNE", false, false, 0}, {"MOND", false, true, 1},
                                                   {"STERN", true, false, 2},  {"HIMMEL", false, false, 3},
                                                   {"WOLKE", false, true, 4},  {"REGEN", false, false, 5}};
        data->UpdateThemeWordData();
        for (std::size_t i = 0; i < 300; ++i) {
            data->existExtraWords.push_back(swipes[i * 2]);
        }
        data->ProcessExtraWordData([&] {
            std::string lines;
            for (const auto& word : data->existExtraWords) {
                lines += word + "\n";
            }
            return lines;
        }());
    }
};

constexpr int kLookups = 1'000'000;

void MillionIsValidWord(benchmark::State& state) {
    WordsFixture fixture(state);
    const std::vector<std::string> swipes = {"SONNE", "MOND", "BAUM", "REGEN", "HAUS", "WOLKE", "AUTO", "XYZ"};
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < kLookups; ++i) {
            found += fixture.data->IsValidWord(swipes[static_cast<std::size_t>(i) & 7]);
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(MillionIsValidWord)->Unit(benchmark::kMillisecond);

void MillionIsExtraWordExist(benchmark::State& state) {
    WordsFixture fixture(state);
    const std::size_t mask = 2047;
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < kLookups; ++i) {
            found += fixture.data->IsExtraWordExist(fixture.swipes[static_cast<std::size_t>(i) & mask]);
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(MillionIsExtraWordExist)->Unit(benchmark::kMillisecond);

// Swipes that are no dictionary word run every step of the question without
// recording anything (recording appends to the file, a disk write per new word).
void MillionIsExtraWord(benchmark::State& state) {
    WordsFixture fixture(state);
    std::vector<std::string> misses;
    for (std::size_t i = 1; i < fixture.swipes.size(); i += 2) {
        misses.push_back(fixture.swipes[i]);
    }
    const std::size_t mask = 1023;
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < kLookups; ++i) {
            found += fixture.data->IsExtraWord(misses[static_cast<std::size_t>(i) & mask]);
        }
        benchmark::DoNotOptimize(found);
    }
}

// The dictionary lookup alone, on words it holds.
void MillionDictionaryHits(benchmark::State& state) {
    WordsFixture fixture(state);
    const std::size_t mask = 2047;
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < kLookups; ++i) {
            found +=
                fixture.data->wordsMap.Contains(fixture.swipes[static_cast<std::size_t>(i) & mask & ~std::size_t{1}]);
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(MillionIsExtraWord)->Unit(benchmark::kMillisecond);

BENCHMARK(MillionDictionaryHits)->Unit(benchmark::kMillisecond);

void PlayerBuildSixWords(benchmark::State& state) {
    Loop loop;
    auto* grid = Node::Create("Board")->AddComponent<GridBuilder>();
    grid->gameManager = Node::Create(GameManager::kTypeName)->AddComponent<GameManager>();
    Node* node = Node::Create("WordGame");
    auto* builder = node->AddComponent<WordMapBuilder>();
    Random::InitState(7);
    Log::SetEnabled(false); // as in a release build: the diagnostics are not part of the cost
    LevelRecord& record = CurrentGameData::gameData;
    record = LevelRecord{};
    record.mapSize = {6, 8};
    record.themeWordList = {{"APPLE", false, false, 0}, {"PEAR", false, true, 1}, {"PLUM", true, false, 2},
                            {"GRAPE", false, false, 3}, {"LIME", false, true, 4}, {"FIG", false, false, 5}};
    CurrentGameData::themeWordListRemain = record.themeWordList;
    for (auto _ : state) {
        builder->AutoBuildForPlayer();
        benchmark::DoNotOptimize(record.letterList.data());
    }
}
BENCHMARK(PlayerBuildSixWords)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
