/*
 * Rebuilds one edition's table of display texts and saves it as JSON. BuildDisplayWord turns the
 * language type into a folder, reads the text resource, refills an emptied DisplayWordSetting from
 * it and writes what ToJson returns. FromJson reads the earlier file, whose texts are dropped
 * before the refill.
 */
#include "progression/DisplayWordCreate.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "progression/GameManager.h"

#include <nlohmann/json.hpp>

// One entry that is not a text rejects the whole table, so a caller gets a complete setting or
// none. A document that is no object ends at the first test, before `table` is dereferenced.
std::optional<DisplayWordSetting> DisplayWordSetting::FromJson(const nlohmann::json& document, std::string& error) {
    auto table = document.is_object() ? document.find("DisplayWord") : document.end();
    if (!document.is_object() || table == document.end() || !table->is_object()) {
        error = "DisplayWordSetting must be an object with the object DisplayWord";
        return std::nullopt;
    }
    DisplayWordSetting setting;
    for (auto entry = table->begin(); entry != table->end(); ++entry) {
        if (!entry->is_string()) {
            error = "DisplayWordSetting text of " + entry.key() + " must be a text";
            return std::nullopt;
        }
        setting.DisplayWord.Add(entry.key(), entry->get<std::string>());
    }
    return setting;
}

nlohmann::json DisplayWordSetting::ToJson() const {
    return {{"DisplayWord", DisplayWord.Entries()}};
}

std::optional<std::size_t> DisplayWordCreate::BuildDisplayWord(int languageType,
                                                               const std::filesystem::path& contentFolder) {
    const std::string folder = GameManager::LanguageFolder(languageType);
    if (folder.empty()) {
        Log::Line("DisplayWordCreate", "no edition with language type " + std::to_string(languageType));
        return std::nullopt;
    }
    auto text = Resources::LoadText("DisplayWord");
    if (!text) {
        Log::Line("DisplayWordCreate", "no resource DisplayWord");
        return std::nullopt;
    }
    const std::filesystem::path assetFile = contentFolder / folder / "DisplayWordSetting.json";
    DisplayWordSetting setting;
    // Neither an absent file nor one of the wrong form stops the build: `setting` then stays
    // default-made and is filled below.
    if (auto existing = Files::ReadText(assetFile)) {
        std::string error;
        auto document = Json::Parse(*existing, assetFile.string());
        if (auto parsed = document ? DisplayWordSetting::FromJson(*document, error) : std::nullopt) {
            setting = std::move(*parsed);
        } else if (!error.empty()) {
            Log::Line("DisplayWordCreate", assetFile.string() + ": " + error + "; written anew");
        }
    }
    // Without this, a key that has left the resource would linger in the saved file.
    setting.DisplayWord.Clear();
    std::vector<std::string> problems;
    if (!LanguageUISetting::BuildTextTable(*text, languageType, setting.DisplayWord, problems)) {
        Log::Line("DisplayWordCreate", "DisplayWord is not a JSON array");
        return std::nullopt;
    }
    // Problems with single rows are logged but do not stop the write; a resource that is no array
    // has already returned above.
    for (const std::string& problem : problems) {
        Log::Line("DisplayWordCreate", problem);
    }
    std::filesystem::create_directories(assetFile.parent_path());
    if (!Files::WriteAtomically(assetFile, setting.ToJson().dump(2) + "\n")) {
        Log::Line("DisplayWordCreate", "could not write " + assetFile.string());
        return std::nullopt;
    }
    Log::Line("DisplayWordCreate", folder + ": " + std::to_string(setting.DisplayWord.Size()) + " entries");
    return setting.DisplayWord.Size();
}
