// The chapter table "<Edition>/Chapter" and the map's chapter arithmetic over what it holds.
#include "level/ChapterTable.h"
#include "platform/Log.h"

#include <cstdint>
#include <string_view>

namespace {
// The map's walk from a level to its chapter, as ImageChange::getChapter does it.
int ChapterOf(const std::vector<Chapter>& chapters, int level) {
    int rest = level - 1;
    std::size_t index = 0;
    while (index < chapters.size() && rest - chapters[index].levelNumber >= 0) {
        rest -= chapters[index].levelNumber;
        ++index;
    }
    return static_cast<int>(index) + 1;
}
} // namespace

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
        ChapterOf(chapters, static_cast<int>(total));
        ChapterOf(chapters, static_cast<int>(total) + 1);
    }
    return 0;
}
