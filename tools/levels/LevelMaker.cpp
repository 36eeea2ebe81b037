// Lays out a pack of levels with the game's own layout generator and writes
// one level asset per level:
//
//   level-maker tools/levels/English.json content/English/_LevelData [--seed N]
//
// The pack is {"levels": [{"level": 1, "theme": "Pets", "chapterIndex": 1,
// "mapSize": {"x": 6, "y": 6}, "words": ["CAT", "DOG"], "verse": [...],
// "verseIndex": [...], "initialStep": 0}, ...]}. Words are laid in the
// pack's order; each after the first is vertical or reversed by chance, as
// the game does for words from its level tables.
#include "level/LayoutGenerator.h"
#include "level/LevelAsset.h"
#include "level/LevelLayout.h"
#include "level/WordText.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {
int Fail(const std::string& message) {
    std::cerr << "level-maker: " << message << "\n";
    return 1;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return Fail("usage: level-maker PACK.json OUT_DIR [--seed N]");
    }
    std::uint64_t seed = 1;
    if (argc >= 5 && std::string(argv[3]) == "--seed") {
        seed = std::strtoull(argv[4], nullptr, 10);
    }
    Random::InitState(seed);
    Log::SetEnabled(false);
    auto text = Files::ReadText(argv[1]);
    if (!text) {
        return Fail(std::string("cannot read ") + argv[1]);
    }
    auto pack = Json::Parse(*text, argv[1]);
    if (!pack || !pack->is_object() || !pack->contains("levels") || !(*pack)["levels"].is_array()) {
        return Fail("the pack must be an object with a list \"levels\"");
    }
    const std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);
    for (const auto& entry : (*pack)["levels"]) {
        std::string error;
        nlohmann::json asset = entry;
        asset.erase("words");
        auto record = LevelAsset::FromJson(asset, error);
        if (!record || record->level < 1 || !entry.contains("words") || !entry["words"].is_array()) {
            return Fail("level " + entry.value("level", nlohmann::json(0)).dump() + ": " +
                        (error.empty() ? "needs a level number and a list of words" : error));
        }
        for (const auto& word : entry["words"]) {
            ThemeWordObject theme;
            theme.word = WordText::ToUpper(word.get<std::string>());
            theme.wordIndex = static_cast<int>(record->themeWordList.size());
            theme.vertical = !record->themeWordList.empty() && Random::Range(0, 1) == 0;
            theme.reverse = !record->themeWordList.empty() && Random::Range(0, 4) == 0;
            record->themeWordList.push_back(theme);
        }
        LevelRecord& laid = *record;
        std::vector<ThemeWordObject> words = laid.themeWordList;
        // The generator lays the list back to front: the pack's first word goes in
        // last and lies unbroken, as after a shuffle.
        LayoutGenerator generator(laid);
        generator.BuildLayout(words);
        laid.finished = true;
        laid.totalLetter = static_cast<int>(laid.letterList.size());
        std::string why;
        if (!LevelLayout::Check(laid, why)) {
            return Fail("level " + std::to_string(laid.level) + ": " + why);
        }
        const auto file = out / ("level" + std::to_string(laid.level) + "_Default.json");
        if (!Files::WriteAtomically(file, LevelAsset::ToJson(laid).dump(2) + "\n")) {
            return Fail("cannot write " + file.string());
        }
        std::cout << file.string() << "\n";
    }
    return 0;
}
