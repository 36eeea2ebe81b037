#include "board/LevelData.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "progression/GameManager.h"

void LevelData::Load(int languageType) {
    if (loadedLanguage == languageType) {
        return;
    }
    Unload();
    loadedLanguage = languageType;
    const std::string path = GameManager::LanguageFolder(languageType) + "/_LevelData/LevelData";
    auto tables = Resources::LoadJson(path);
    if (!tables) {
        Log::Line(kTypeName, "no level tables at " + path);
        return;
    }
    if (!tables->is_object()) {
        Log::Line(kTypeName, path + " is not an object with data and themeWordData");
        return;
    }
    if (auto it = tables->find("data"); it != tables->end() && it->is_array()) {
        data = std::move(*it);
    }
    if (auto it = tables->find("themeWordData"); it != tables->end() && it->is_array()) {
        themeWordData = std::move(*it);
    }
}

void LevelData::Unload() {
    data = nlohmann::json::array();
    themeWordData = nlohmann::json::array();
    loadedLanguage = -1;
}
