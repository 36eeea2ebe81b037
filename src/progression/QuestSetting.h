#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The quest lists, one per edition (`<Edition>/QuestSetting`): an object with
// the lists "DailyQuestList" and "LifeQuestList", one entry per quest.
struct QuestSetting {
    std::vector<nlohmann::json> DailyQuestList;
    std::vector<nlohmann::json> LifeQuestList;

    // The asset at `path`; empty lists (and a log line) when it is missing or
    // its lists are not lists.
    static QuestSetting Load(const std::string& path);
};
