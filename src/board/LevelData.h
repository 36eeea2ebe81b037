#pragma once

#include "level/LevelTables.h"
#include "platform/Component.h"

#include <nlohmann/json.hpp>

#include <string_view>

// The running edition's level tables (see LevelTables), read by the level
// loader for a level whose asset carries no theme words.
class LevelData : public Component {
public:
    static constexpr const char* kTypeName = "LevelData";
    std::string_view TypeName() const override { return kTypeName; }

    // The edition's level tables, loaded once per edition for the whole run (the loader's cache).
    static inline LevelTables tables;
    static inline nlohmann::json& data = tables.data;
    static inline nlohmann::json& themeWordData = tables.themeWordData;

    // Loads the tables of an edition unless they are already loaded for it.
    // A missing or malformed resource leaves both tables empty and logs a line.
    static void Load(int languageType);
    // Forgets the loaded tables (tests, edition switches).
    static void Unload();

private:
    static inline int loadedLanguage = -1;
};
