/*
 * Turns the language folder's chapter table into a list of chapters and finds the chapter that
 * holds a level. Load fetches the table, FromJson reads it entry by entry, and ChapterOf walks the
 * finished list. Bad fields are logged and replaced by a default, so one faulty value does not
 * lose the rest of the table.
 */
#include "level/ChapterTable.h"

#include "platform/JsonFields.h"
#include "platform/Log.h"

#include <cmath>

namespace {
constexpr const char* kLog = "ChapterBuilder";
constexpr int kLevelsPerLine = 10;

void Problem(const std::string& key, const nlohmann::json& value, const char* what) {
    Log::Line(kLog, key + " " + value.dump() + " is not " + what);
}

// Values are stored as numbers or as texts of numbers.
int IntOf(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    // A missing field counts as 0 without a log line; only a value of the wrong kind is reported.
    if (it == entry.end()) {
        return 0;
    }
    if (auto number = JsonFields::IntOrText(*it)) {
        return *number;
    }
    Problem(key, *it, "a whole number of 32 bits");
    return 0;
}

float FloatOf(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) {
        return 0.0f;
    }
    std::optional<double> number = JsonFields::Number(*it);
    if (!number && it->is_string()) {
        try {
            std::size_t used = 0;
            const std::string text = it->get<std::string>();
            const double parsed = std::stod(text, &used);
            // The whole text must be a number: "1.5x" parses as 1.5 but uses 3 of its 4
            // characters, so it is refused. Text that stod cannot read throws, and ends in the
            // same report below.
            if (used == text.size() && std::isfinite(parsed)) {
                number = parsed;
            }
        } catch (const std::exception&) {
        }
    }
    if (!number || std::abs(*number) > 1.0e6) {
        Problem(key, *it, "a number");
        return 0.0f;
    }
    return static_cast<float>(*number);
}

std::string TextOf(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) {
        return {};
    }
    if (it->is_string()) {
        return it->get<std::string>();
    }
    // A number is accepted as its written form, so 12 becomes "12".
    if (it->is_number()) {
        return it->dump();
    }
    Problem(key, *it, "a text");
    return {};
}

// The map lays a chapter out in lines of ten levels; a count that is not a
// positive multiple of ten would leave levels without a button, and one past
// any real chapter would make the map's sums overflow.
int LevelCountOf(const nlohmann::json& entry) {
    constexpr int kMostLevels = 10000;
    const int count = IntOf(entry, "level_number");
    if (count > 0 && count % kLevelsPerLine == 0 && count <= kMostLevels) {
        return count;
    }
    // Rounds up to full lines within the limits: 25 becomes 30, 0 becomes 10 and 10005 becomes
    // 10000.
    const int rounded = count <= 0            ? kLevelsPerLine
                        : count > kMostLevels ? kMostLevels
                                              : (count / kLevelsPerLine + 1) * kLevelsPerLine;
    Log::Line(kLog, "level_number " + std::to_string(count) + " is not a multiple of 10 from 10 to " +
                        std::to_string(kMostLevels) + "; the map uses " + std::to_string(rounded));
    return rounded;
}
} // namespace

namespace ChapterTable {
std::vector<Chapter> FromJson(const nlohmann::json& table) {
    std::vector<Chapter> chapters;
    if (!table.is_array()) {
        return chapters;
    }
    for (const auto& entry : table) {
        if (!entry.is_object()) {
            Log::Line(kLog, "the chapter table holds an entry that is not an object");
            // An empty chapter holds the place, because chapters are found by position and
            // skipping one would renumber those after it.
            chapters.push_back({});
            continue;
        }
        Chapter chapter;
        chapter.index = IntOf(entry, "id");
        chapter.photoIndex = TextOf(entry, "show");
        chapter.col = IntOf(entry, "line_number");
        chapter.row = IntOf(entry, "row_number");
        chapter.theme = TextOf(entry, "chapter_theme");
        chapter.levelNumber = LevelCountOf(entry);
        chapter.chapterSnap = FloatOf(entry, "chapter_snap");
        chapters.push_back(std::move(chapter));
    }
    return chapters;
}

std::vector<Chapter> Load(const ContentSource& source) {
    const std::string path = source.LanguageFolder() + "/Chapter";
    std::string error;
    auto table = source.LoadJson(path, error);
    if (!table || !table->is_array()) {
        // The error text is added only if there is one; a table that loads but is not an array may
        // have none.
        Log::Line(kLog, "no chapter table at " + path + (error.empty() ? "" : " (" + error + ")"));
        return {};
    }
    return FromJson(*table);
}

int ChapterOf(const std::vector<Chapter>& chapters, int level) {
    int rest = level - 1;
    std::size_t index = 0;
    // Takes off whole chapters while the level lies beyond them. With chapters of 10 and 20
    // levels, level 10 leaves 9 and stays in chapter 1, while level 11 leaves 10, passes the first
    // and gives 2. A level past the last chapter gives the chapter count plus one, and an empty
    // list gives 1.
    while (index < chapters.size() && rest - chapters[index].levelNumber >= 0) {
        rest -= chapters[index].levelNumber;
        ++index;
    }
    return static_cast<int>(index) + 1;
}
} // namespace ChapterTable
