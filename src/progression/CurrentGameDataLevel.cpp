// The running level: loading a level record from its asset or from the level tables.
#include "board/LevelAsset.h"
#include "board/LevelData.h"
#include "board/LevelLayout.h"
#include "board/WordMapBuilder.h"
#include "board/WordText.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "progression/ChapterBuilder.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

#include <charconv>

LevelRecord CurrentGameData::gameData;
std::vector<ThemeWordObject> CurrentGameData::themeWordListRemain;

namespace {
constexpr const char* kLog = CurrentGameData::kTypeName;

// Table values may be numbers or texts; both are read through their text form.
std::string TextOf(const nlohmann::json& entry, const char* key) {
    if (!entry.is_object()) {
        return "";
    }
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) {
        return "";
    }
    return it->is_string() ? it->get<std::string>() : it->dump();
}

int IntOf(const nlohmann::json& entry, const char* key, int level) {
    std::string text = TextOf(entry, key);
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    text = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Log::Line(kLog, "level " + std::to_string(level) + ": " + key + " \"" + text +
                            "\" in the level tables is not a whole number; 0 is used");
        return 0;
    }
    return value;
}

std::optional<LevelRecord> LoadAsset(const std::string& path) {
    // An edition without a folder name reads from the top of the content folders.
    const std::string relative = !path.empty() && path.front() == '/' ? path.substr(1) : path;
    auto file = Resources::Find(relative, {".json"});
    if (!file) {
        Log::Line(kLog, "level asset " + path + " is missing; trying the level tables");
        return std::nullopt;
    }
    auto text = Files::ReadText(*file);
    if (!text) {
        Log::Line(kLog, "level asset " + path + " cannot be read; trying the level tables");
        return std::nullopt;
    }
    std::string error;
    auto record = LevelAsset::Parse(*text, error);
    if (!record) {
        Log::Line(kLog, "level asset " + path + " is malformed (" + error + "); trying the level tables");
    }
    return record;
}

void FillRemain() {
    CurrentGameData::themeWordListRemain.clear();
    for (const ThemeWordObject& word : CurrentGameData::gameData.themeWordList) {
        CurrentGameData::themeWordListRemain.push_back(word);
    }
}

// Lays the level's words out with the layout generator, in the record only.
void LayOut() {
    std::vector<ThemeWordObject> words = CurrentGameData::gameData.themeWordList;
    WordMapBuilder builder;
    builder.BuildLayout(words);
}

Vector2Int BoardOfChapter(int chapterIndex, int level) {
    ChapterBuilder::Build();
    const auto& chapters = ChapterBuilder::chapter;
    if (chapterIndex >= 1 && chapterIndex <= static_cast<int>(chapters.size())) {
        const Chapter& chapter = chapters[static_cast<std::size_t>(chapterIndex - 1)];
        if (chapter.col >= 1 && chapter.col <= LevelLayout::kMaxColumns && chapter.row >= 1 &&
            chapter.row <= LevelLayout::kMaxRows) {
            return {chapter.col, chapter.row};
        }
    }
    Log::Line(kLog, "level " + std::to_string(level) + ": chapter " + std::to_string(chapterIndex) +
                        " gives no board size; 7 x 8 is used");
    return {7, 8};
}

void ReadFromTables(int level, int languageType) {
    LevelRecord& record = CurrentGameData::gameData;
    LevelData::Load(languageType);
    const int k = level - 1;
    if (k < 0 || k >= static_cast<int>(LevelData::themeWordData.size()) ||
        k >= static_cast<int>(LevelData::data.size())) {
        Log::Line(kLog, "level " + std::to_string(level) + " is in neither a level asset nor the level tables");
        CurrentGameData::themeWordListRemain.clear();
        return;
    }
    record.totalLetter = 0;
    const nlohmann::json& words = LevelData::themeWordData[static_cast<std::size_t>(k)];
    if (words.is_array()) {
        for (const auto& entry : words) {
            if (!entry.is_string()) {
                continue;
            }
            const std::string text = WordText::ToUpper(entry.get<std::string>());
            if (text.empty()) {
                continue;
            }
            ThemeWordObject word;
            word.word = text;
            word.wordIndex = static_cast<int>(record.themeWordList.size());
            word.vertical = Random::Range(0, 1) == 0;
            word.reverse = Random::Range(0, 4) == 0;
            if (record.themeWordList.empty()) {
                word.vertical = false;
            }
            record.themeWordList.push_back(std::move(word));
        }
    }
    const nlohmann::json& settings = LevelData::data[static_cast<std::size_t>(k)];
    record.chapterIndex = IntOf(settings, "ChapterID", level);
    record.theme = TextOf(settings, "theme");
    record.totalLetter = IntOf(settings, "LetterCount", level);
    record.mapSize = BoardOfChapter(record.chapterIndex, level);
    record.rewardLetterCount = IntOf(settings, "Word_reward", level);
    record.rewardPass = IntOf(settings, "Pass_reward", level);
    record.initialStep = IntOf(settings, "Initial_Step", level);
    FillRemain();
    // The tables carry no layout: the level gets one from the generator now,
    // so the board can be built when the level starts.
    if (!record.themeWordList.empty()) {
        LayOut();
    }
}
} // namespace

void CurrentGameData::ReadEditLevel(int level) {
    gameData = LevelRecord{};
    const int languageType = GameManager::Instance().languageType;
    const std::string path = LevelAsset::ResourcePath(languageType, level);
    gameDataTem = LoadAsset(path).value_or(LevelRecord{});

    for (const LetterObject& stored : gameDataTem.letterList) {
        LetterObject letter;
        letter.letter = stored.letter;
        letter.position = stored.position;
        letter.firstLetter = stored.firstLetter;
        letter.wordIndex = stored.wordIndex;
        gameData.letterList.push_back(letter);
    }
    for (const ThemeWordObject& stored : gameDataTem.themeWordList) {
        ThemeWordObject word;
        word.word = stored.word;
        word.vertical = stored.vertical;
        word.reverse = stored.reverse;
        word.wordIndex = static_cast<int>(gameData.themeWordList.size());
        gameData.themeWordList.push_back(std::move(word));
    }
    gameData.verse = gameDataTem.verse;
    gameData.verseIndex = gameDataTem.verseIndex;
    gameData.chapterIndex = gameDataTem.chapterIndex;
    gameData.theme = gameDataTem.theme;
    gameData.totalLetter = gameDataTem.totalLetter;
    gameData.mapSize = gameDataTem.mapSize;
    gameData.rewardLetterCount = gameDataTem.rewardLetterCount;
    gameData.rewardPass = gameDataTem.rewardPass;
    gameData.initialStep = gameDataTem.initialStep;
    gameData.level = level;

    if (!gameData.themeWordList.empty()) {
        std::string why;
        if (!LevelLayout::Check(gameData, why)) {
            // A board that cannot be built or cleared would leave the level unplayable.
            Log::Line(kTypeName, "level asset " + path + " has an unusable layout (" + why + "); it is laid out anew");
            LayOut();
        }
        FillRemain();
        return;
    }
    ReadFromTables(level, languageType);
}
