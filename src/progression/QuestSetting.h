#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

// The quest lists, one per edition (`<Edition>/QuestSetting`): an object with
// the lists "DailyQuestList" and "LifeQuestList", one entry per quest.
struct QuestSetting {
    std::vector<nlohmann::json> DailyQuestList;
    std::vector<nlohmann::json> LifeQuestList;

    // Out of line, where the JSON type is whole: a file that only holds a
    // QuestSetting (as CurrentGameData does) need not read the JSON header.
    QuestSetting();
    QuestSetting(const QuestSetting& other);
    QuestSetting(QuestSetting&& other) noexcept;
    QuestSetting& operator=(const QuestSetting& other);
    QuestSetting& operator=(QuestSetting&& other) noexcept;
    ~QuestSetting();

    // The asset at `path`; empty lists (and a log line) when it is missing or
    // its lists are not lists.
    static QuestSetting Load(const std::string& path);
};
