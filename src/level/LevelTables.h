#pragma once

#include "level/ContentSource.h"

#include <nlohmann/json.hpp>

// The level tables: theme words and level settings for levels whose asset
// carries no words of its own. Both come from the edition's resource
// "<Edition>/_LevelData/LevelData", an object
//   {"data": [{"ChapterID": .., "theme": .., "LetterCount": .., "Word_reward": ..,
//              "Pass_reward": .., "Initial_Step": ..}, ...],
//    "themeWordData": [["sun", "moon"], ...]}
// with one entry per level (index = level number - 1).
struct LevelTables {
    nlohmann::json data = nlohmann::json::array();
    nlohmann::json themeWordData = nlohmann::json::array();

    // Takes the two arrays of a tables object; anything else leaves them empty
    // and logs a line naming `what`.
    static LevelTables FromJson(nlohmann::json tables, const std::string& what);
    // The edition's tables; empty (and a log line) when missing or malformed.
    static LevelTables Load(const ContentSource& source);
};
