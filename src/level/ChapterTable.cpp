#include "level/ChapterTable.h"

#include "platform/JsonFields.h"
#include "platform/Log.h"

namespace {
constexpr const char* kLog = "ChapterBuilder";

// Values are stored as numbers or as texts of numbers.
int IntOf(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) {
        return 0;
    }
    if (auto number = JsonFields::IntOrText(*it)) {
        return *number;
    }
    Log::Line(kLog, std::string(key) + " " + it->dump() + " is not a whole number of 32 bits");
    return 0;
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
            chapters.push_back({});
            continue;
        }
        auto show = entry.find("show");
        std::string photoIndex;
        if (show != entry.end() && (show->is_string() || show->is_number())) {
            photoIndex = show->is_string() ? show->get<std::string>() : show->dump();
        }
        chapters.push_back({IntOf(entry, "line_number"), IntOf(entry, "row_number"), std::move(photoIndex)});
    }
    return chapters;
}

std::vector<Chapter> Load(const ContentSource& source) {
    const std::string path = source.LanguageFolder() + "/Chapter";
    std::string error;
    auto table = source.LoadJson(path, error);
    if (!table || !table->is_array()) {
        Log::Line(kLog, "no chapter table at " + path + (error.empty() ? "" : " (" + error + ")"));
        return {};
    }
    return FromJson(*table);
}
} // namespace ChapterTable
