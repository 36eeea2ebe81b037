// A level asset, a level table or a chapter table from outside: reading it never crashes, and
// whatever the loader accepts gets a board that keeps the layout rules.
#include "level/LevelAsset.h"
#include "level/LevelLayout.h"
#include "level/LevelLoader.h"
#include "platform/Log.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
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
    static const bool quiet = [] {
        Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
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
    LevelLoader loader(ContentSource{0, {Folder()}});
    for (int level : {1, 2}) {
        const LevelRecord record = loader.Load(level).record;
        std::string why;
        if (!record.themeWordList.empty() && !LevelLayout::Check(record, why)) {
            std::abort();
        }
    }
    return 0;
}
