// The chapter table "<Edition>/Chapter" and the map's chapter arithmetic over what it holds.
#include "level/ChapterTable.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        return 0;
    }
    const std::vector<Chapter> chapters = ChapterTable::FromJson(document);
    long long total = 0;
    for (const Chapter& chapter : chapters) {
        // Every chapter keeps whole lines of ten levels.
        if (chapter.levelNumber <= 0 || chapter.levelNumber % 10 != 0) {
            __builtin_trap();
        }
        total += chapter.levelNumber;
    }
    if (!chapters.empty() && total < 1000000) {
        // The last level falls in the last chapter, the next one past it.
        if (ChapterTable::ChapterOf(chapters, static_cast<int>(total)) != static_cast<int>(chapters.size()) ||
            ChapterTable::ChapterOf(chapters, static_cast<int>(total) + 1) != static_cast<int>(chapters.size()) + 1) {
            __builtin_trap();
        }
    }
    return 0;
}
