/*
 * Reads an edition's level tables into two JSON arrays. Load fetches the object from the content
 * source and passes it to FromJson, which moves the arrays out; a failure on the way leaves them
 * empty.
 */
#include "level/LevelTables.h"

#include "platform/Log.h"

namespace {
constexpr const char* kLog = "LevelData";
}

LevelTables LevelTables::FromJson(nlohmann::json tables, const std::string& what) {
    LevelTables result;
    if (!tables.is_object()) {
        Log::Line(kLog, what + " is not an object with data and themeWordData");
        return result;
    }
    // Each array is taken by itself, so a bad data field does not cost themeWordData.
    if (auto it = tables.find("data"); it != tables.end() && it->is_array()) {
        result.data = std::move(*it);
    }
    if (auto it = tables.find("themeWordData"); it != tables.end() && it->is_array()) {
        result.themeWordData = std::move(*it);
    }
    return result;
}

LevelTables LevelTables::Load(const ContentSource& source) {
    const std::string path = source.LanguageFolder() + "/_LevelData/LevelData";
    std::string error;
    auto tables = source.LoadJson(path, error);
    if (!tables) {
        Log::Line(kLog, "no level tables at " + path + " (" + error + ")");
        return {};
    }
    return FromJson(std::move(*tables), path);
}
