#pragma once

#include "platform/Component.h"

#include <nlohmann/json.hpp>

#include <string_view>

// The level tables: theme words and level settings for levels whose asset
// carries no words of its own. Both tables come from the edition's resource
// "<Edition>/_LevelData/LevelData", an object
//   {"data": [{"ChapterID": .., "theme": .., "LetterCount": .., "Word_reward": ..,
//              "Pass_reward": .., "Initial_Step": ..}, ...],
//    "themeWordData": [["sun", "moon"], ...]}
// with one entry per level (index = level number - 1).
class LevelData : public Component {
public:
    static constexpr const char* kTypeName = "LevelData";
    std::string_view TypeName() const override { return kTypeName; }

    static inline nlohmann::json data = nlohmann::json::array();
    static inline nlohmann::json themeWordData = nlohmann::json::array();

    // Loads the tables of an edition unless they are already loaded for it.
    // A missing or malformed resource leaves both tables empty and logs a line.
    static void Load(int languageType);
    // Forgets the loaded tables (tests, edition switches).
    static void Unload();

private:
    static inline int loadedLanguage = -1;
};
