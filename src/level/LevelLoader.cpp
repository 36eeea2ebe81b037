/*
 * Builds the running record of a level. Load reads the asset and copies it; if it has words, their
 * layout is checked and redone when it breaks a rule, otherwise words and settings come from the
 * level tables and a layout is generated. The tables and chapters functions supply those sources
 * and are called only on the second path. Bad or missing data is logged and answered with a
 * fallback.
 */
#include "level/LevelLoader.h"

#include "level/LayoutGenerator.h"
#include "level/LevelAsset.h"
#include "level/LevelLayout.h"
#include "level/WordText.h"
#include "platform/Files.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {
constexpr const char* kLog = "LevelLoader";

// Table values may be numbers or texts; both are read through their text form.
std::string TextOf(const nlohmann::json& entry, const char* key) {
    if (!entry.is_object()) {
        return "";
    }
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) {
        return "";
    }
    // Texts are taken directly because dump would put them in quotes.
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Gives 0 when the entry is not an object, the key is missing or the value does not read as an
// integer, so one bad setting does not stop the level.
int IntOf(const nlohmann::json& entry, const char* key, int level) {
    if (entry.is_object()) {
        if (auto it = entry.find(key); it != entry.end()) {
            if (auto number = JsonFields::IntOrText(*it)) {
                return *number;
            }
        }
    }
    Log::Line(kLog, "level " + std::to_string(level) + ": " + key + " \"" + TextOf(entry, key) +
                        "\" in the level tables is not a whole number of 32 bits; 0 is used");
    return 0;
}

std::optional<LevelRecord> LoadAsset(const ContentSource& source, const std::string& path) {
    // An edition without a folder name reads from the top of the content folders.
    const std::string relative = !path.empty() && path.front() == '/' ? path.substr(1) : path;
    auto file = source.Find(relative, {".json"});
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

// Lays the level's words out with the layout generator, in the record only.
void LayOut(LevelRecord& record) {
    // The generator is given the record itself, and BuildLayout a separate copy of the words, so
    // changes to that list do not touch the record's own.
    std::vector<ThemeWordObject> words = record.themeWordList;
    LayoutGenerator generator(record);
    generator.BuildLayout(words);
}

Vector2Int BoardOfChapter(const std::vector<Chapter>& chapters, int chapterIndex, int level) {
    // Chapter numbers start at 1: chapter 3 is read from chapters[2], and 0 or a number past the
    // end falls to the default. The size must also fit the limits LevelAsset applies to stored
    // boards, so 33 columns fall back as well.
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

// The secondary source. False when the tables have no entry for the level.
bool ReadFromTables(LevelRecord& record, int level, const LevelTables& tables,
                    const std::function<const std::vector<Chapter>&()>& chapters) {
    // Level 1 is entry 0, and level 0 gives -1, which is refused. The entry must exist in both
    // arrays, as both are indexed with k below.
    const int k = level - 1;
    if (k < 0 || k >= static_cast<int>(tables.themeWordData.size()) || k >= static_cast<int>(tables.data.size())) {
        Log::Line(kLog, "level " + std::to_string(level) + " is in neither a level asset nor the level tables");
        return false;
    }
    record.totalLetter = 0;
    const nlohmann::json& words = tables.themeWordData[static_cast<std::size_t>(k)];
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
            // Numbered by the words kept so far, not by table position: in ["sun", 5, "moon"] the
            // 5 is skipped and MOON gets index 1.
            word.wordIndex = static_cast<int>(record.themeWordList.size());
            word.vertical = Random::Range(0, 1) == 0;
            word.reverse = Random::Range(0, 4) == 0;
            // The first word is kept horizontal. Both draws are made before this, so it takes as
            // many of them as the other words.
            if (record.themeWordList.empty()) {
                word.vertical = false;
            }
            record.themeWordList.push_back(std::move(word));
        }
    }
    const nlohmann::json& settings = tables.data[static_cast<std::size_t>(k)];
    record.chapterIndex = IntOf(settings, "ChapterID", level);
    record.theme = TextOf(settings, "theme");
    record.totalLetter = IntOf(settings, "LetterCount", level);
    // Needs chapterIndex from above, and must come before LayOut so that the generator gets a
    // record with its board size set.
    record.mapSize = BoardOfChapter(chapters(), record.chapterIndex, level);
    record.rewardLetterCount = IntOf(settings, "Word_reward", level);
    record.rewardPass = IntOf(settings, "Pass_reward", level);
    record.initialStep = IntOf(settings, "Initial_Step", level);
    // The tables carry no layout: the level gets one from the generator now,
    // so the board can be built when the level starts.
    if (!record.themeWordList.empty()) {
        LayOut(record);
    }
    return true;
}
} // namespace

LevelLoader::LevelLoader(ContentSource source) : source_(std::move(source)) {
    tables = [this]() -> const LevelTables& {
        if (!tablesRead_) {
            // Set before the read, so an edition without tables is looked up once and not again
            // for later levels.
            tablesRead_ = true;
            ownTables_ = LevelTables::Load(source_);
        }
        return ownTables_;
    };
    chapters = [this]() -> const std::vector<Chapter>& {
        if (!chaptersRead_) {
            chaptersRead_ = true;
            ownChapters_ = ChapterTable::Load(source_);
        }
        return ownChapters_;
    };
}

LoadedLevel LevelLoader::Load(int level) {
    LoadedLevel loaded;
    LevelRecord& record = loaded.record;
    const std::string path = LevelAsset::ResourcePath(source_.languageType, level);
    // A missing or malformed asset becomes a default record, whose empty word list sends the level
    // to the tables below.
    loaded.asset = LoadAsset(source_, path).value_or(LevelRecord{});
    const LevelRecord& asset = loaded.asset;

    for (const LetterObject& stored : asset.letterList) {
        LetterObject letter;
        letter.letter = stored.letter;
        letter.position = stored.position;
        letter.firstLetter = stored.firstLetter;
        letter.wordIndex = stored.wordIndex;
        record.letterList.push_back(letter);
    }
    for (const ThemeWordObject& stored : asset.themeWordList) {
        ThemeWordObject word;
        word.word = stored.word;
        word.vertical = stored.vertical;
        word.reverse = stored.reverse;
        // Words are renumbered by position while the letters keep their stored index. If two words
        // were stored as 1 and 2 with letters to match, index 2 is out of range for two words, so
        // Check fails and the level is laid out anew.
        word.wordIndex = static_cast<int>(record.themeWordList.size());
        record.themeWordList.push_back(std::move(word));
    }
    // The verse fields come from the asset alone; ReadFromTables leaves them as they are but
    // overwrites the settings from chapterIndex to initialStep.
    record.verse = asset.verse;
    record.verseIndex = asset.verseIndex;
    record.chapterIndex = asset.chapterIndex;
    record.theme = asset.theme;
    record.totalLetter = asset.totalLetter;
    record.mapSize = asset.mapSize;
    record.rewardLetterCount = asset.rewardLetterCount;
    record.rewardPass = asset.rewardPass;
    record.initialStep = asset.initialStep;
    // The requested number wins over the one stored in the asset.
    record.level = level;

    if (!record.themeWordList.empty()) {
        std::string why;
        if (!LevelLayout::Check(record, why)) {
            // A board that cannot be built or cleared would leave the level unplayable.
            Log::Line(kLog, "level asset " + path + " has an unusable layout (" + why + "); it is laid out anew");
            LayOut(record);
        }
    } else if (!ReadFromTables(record, level, tables(), chapters)) {
        return loaded;
    }
    // Taken last, so the copies carry the final word list and indexes.
    loaded.remain = record.themeWordList;
    return loaded;
}
