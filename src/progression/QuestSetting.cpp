/*
 * Loads two quest lists from a JSON asset and keeps their entries as raw JSON. The special members
 * are defaulted here, where the JSON type is complete.
 */
#include "progression/QuestSetting.h"

#include "platform/Log.h"
#include "progression/DataAssetLoad.h"

#include <nlohmann/json.hpp>

QuestSetting::QuestSetting() = default;
QuestSetting::QuestSetting(const QuestSetting& other) = default;
QuestSetting::QuestSetting(QuestSetting&& other) noexcept = default;
QuestSetting& QuestSetting::operator=(const QuestSetting& other) = default;
QuestSetting& QuestSetting::operator=(QuestSetting&& other) noexcept = default;
QuestSetting::~QuestSetting() = default;

QuestSetting QuestSetting::Load(const std::string& path) {
    QuestSetting setting;
    auto document = LoadDataAsset("QuestSetting", path);
    if (!document) {
        return setting;
    }
    for (auto [name, list] :
         {std::pair{"DailyQuestList", &setting.DailyQuestList}, std::pair{"LifeQuestList", &setting.LifeQuestList}}) {
        // A document that is not an object has no member to look up, so end() stands for "not
        // found".
        auto found = document->is_object() ? document->find(name) : document->end();
        if (!document->is_object() || found == document->end() || !found->is_array()) {
            Log::Line("QuestSetting", path + " has no list " + name + ", loaded empty");
            // Each list is judged by itself: one that is missing stays empty while the other still
            // loads.
            continue;
        }
        list->assign(found->begin(), found->end());
    }
    return setting;
}
