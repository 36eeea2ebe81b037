#include "progression/ChapterBuilder.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "progression/GameManager.h"

#include <charconv>

namespace {
// Values are stored as numbers or as texts; both are read through their text form.
int IntOf(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) {
        return 0;
    }
    const std::string text = it->is_string() ? it->get<std::string>() : it->dump();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        Log::Line(ChapterBuilder::kTypeName, std::string(key) + " \"" + text + "\" is not a whole number");
        return 0;
    }
    return value;
}
} // namespace

void ChapterBuilder::Build() {
    if (buildSuccess) {
        return;
    }
    buildSuccess = true;
    chapter.clear();
    const std::string path = GameManager::Instance().getLanguageTypePath() + "/Chapter";
    auto table = Resources::LoadJson(path);
    if (!table || !table->is_array()) {
        Log::Line(kTypeName, "no chapter table at " + path);
        return;
    }
    for (const auto& entry : *table) {
        if (!entry.is_object()) {
            Log::Line(kTypeName, path + " holds an entry that is not an object");
            chapter.push_back({});
            continue;
        }
        auto show = entry.find("show");
        std::string photoIndex;
        if (show != entry.end() && (show->is_string() || show->is_number())) {
            photoIndex = show->is_string() ? show->get<std::string>() : show->dump();
        }
        chapter.push_back({IntOf(entry, "line_number"), IntOf(entry, "row_number"), std::move(photoIndex)});
    }
}

void ChapterBuilder::Reset() {
    chapter.clear();
    buildSuccess = false;
}
