// Driver ops of the level records and word lists.
#include "app/SimOps.h"

#include "app/GameApp.h"
#include "platform/headless/SimDriver.h"

#include "board/WordData.h"
#include "level/LevelAsset.h"
#include "level/WordText.h"
#include "platform/Node.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

using nlohmann::json;

namespace {
// The scene's player data object, or one kept for the driver while none exists.
CurrentGameData& LevelLoader(Loop& loop) {
    if (auto* inScene = loop.FindObjectOfType<CurrentGameData>()) {
        return *inScene;
    }
    static CurrentGameData standalone;
    return standalone;
}

WordData& WordLists(Loop& loop) {
    WordData* words = loop.FindObjectOfType<WordData>();
    if (words == nullptr) {
        words = Node::Create("WordData")->AddComponent<WordData>();
    }
    if (!words->Started()) {
        words->InitData();
    }
    return *words;
}
} // namespace

void AddBoardOps(SimDriver& driver, GameApp& app) {
    // {"op":"level","level":N}: loads level N of the running edition and answers its record.
    driver.AddOp("level", [&app](const json& request) {
        const double level = SimDriver::NumberField(request, "level");
        if (level < 1 || level > 1'000'000 || level != static_cast<int>(level)) {
            throw DriverError("level must be a whole number from 1");
        }
        LevelLoader(app.GetLoop()).ReadEditLevel(static_cast<int>(level));
        json remaining = json::array();
        for (const ThemeWordObject& word : CurrentGameData::themeWordListRemain) {
            remaining.push_back(word.word);
        }
        return json{{"record", LevelAsset::ToJson(CurrentGameData::gameData)}, {"remaining", std::move(remaining)}};
    });
    // {"op":"words","word":"tree","claim":false}: what the word lists say about a swipe.
    // The first call starts loading them; "loaded" tells when they are ready.
    driver.AddOp("words", [&app](const json& request) {
        const std::string swipe = SimDriver::TextField(request, "word");
        bool claim = false;
        if (auto found = request.find("claim"); found != request.end()) {
            if (!found->is_boolean()) {
                throw DriverError("\"claim\" must be true or false");
            }
            claim = found->get<bool>();
        }
        WordData& words = WordLists(app.GetLoop());
        const std::string lower = WordText::ToLower(swipe);
        words.UpdateThemeWordData();
        json answer{{"loaded", words.IsLoaded()},
                    {"themeWord", words.IsValidWord(WordText::ToUpper(swipe))},
                    {"earned", words.IsExtraWordExist(lower)},
                    {"inDictionary", words.wordsMap.Contains(lower)},
                    {"earnedCount", words.returnExistExtraWords()}};
        if (claim) {
            // As a swipe of a new bonus word does: record it, then count it.
            const bool newBonus = !words.IsExtraWordExist(lower) && words.IsExtraWord(lower);
            if (newBonus) {
                CurrentGameData& data = LevelLoader(app.GetLoop());
                data.SetBonusCount(data.BonusCount() + 1);
            }
            answer["newBonus"] = newBonus;
            answer["earnedCount"] = words.returnExistExtraWords();
        }
        return answer;
    });
}
