// A level asset, a level table or a chapter table from outside: reading it never crashes, and
// whatever the loader accepts gets a board that keeps the layout rules.
#include "board/LevelAsset.h"
#include "board/LevelData.h"
#include "board/LevelLayout.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "progression/ChapterBuilder.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("wordgame-fuzz-level-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "English" / "_LevelData");
        std::ofstream(path / "English" / "Chapter.json") << R"([{"line_number": 6, "row_number": 7}])";
        return path;
    }();
    return folder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<Loop> loop = [] {
        Log::SetEnabled(false);
        auto made = std::make_unique<Loop>();
        Files::SetContentFolders(Folder(), Folder());
        GameManager::Instance().languageType = 0;
        return made;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::string error;
    if (auto record = LevelAsset::Parse(text, error)) {
        // What was read writes back to the same thing.
        std::string again;
        auto back = LevelAsset::Parse(LevelAsset::ToJson(*record).dump(), again);
        if (!back || LevelAsset::ToJson(*back) != LevelAsset::ToJson(*record)) {
            std::abort();
        }
    }

    // The same bytes as a level asset (level 1) and as the level tables (level 2).
    std::ofstream(Folder() / "English" / "_LevelData" / "level1_Default.json", std::ios::binary) << text;
    std::ofstream(Folder() / "English" / "_LevelData" / "LevelData.json", std::ios::binary) << text;
    // Every other input is the chapter table too.
    std::ofstream(Folder() / "English" / "Chapter.json", std::ios::binary)
        << (size > 0 && (data[0] & 1) == 0 ? text : R"([{"line_number": 6, "row_number": 7}])");
    LevelData::Unload();
    ChapterBuilder::Reset();
    CurrentGameData loader;
    for (int level : {1, 2}) {
        loader.ReadEditLevel(level);
        const LevelRecord& record = CurrentGameData::gameData;
        std::string why;
        if (!record.themeWordList.empty() && !LevelLayout::Check(record, why)) {
            std::abort();
        }
    }
    return 0;
}
