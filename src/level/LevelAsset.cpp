#include "level/LevelAsset.h"

#include "level/ContentSource.h"
#include "level/LevelLayout.h"
#include "level/WordText.h"

using nlohmann::json;

namespace {
// Reading fails with a message naming the field; a small helper keeps each read one line.
struct Reader {
    std::string& error;

    bool Fail(const std::string& message) {
        if (error.empty()) {
            error = message;
        }
        return false;
    }

    bool Int(const json& object, const char* key, int& out, const std::string& where) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) {
            return true;
        }
        if (!it->is_number_integer() || it->get<long long>() < INT32_MIN || it->get<long long>() > INT32_MAX) {
            return Fail(where + key + " is not a whole number");
        }
        out = static_cast<int>(it->get<long long>());
        return true;
    }

    bool Bool(const json& object, const char* key, bool& out, const std::string& where) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) {
            return true;
        }
        if (!it->is_boolean()) {
            return Fail(where + key + " is not true or false");
        }
        out = it->get<bool>();
        return true;
    }

    bool Text(const json& object, const char* key, std::string& out, const std::string& where) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) {
            return true;
        }
        if (!it->is_string()) {
            return Fail(where + key + " is not a text");
        }
        out = it->get<std::string>();
        return true;
    }

    bool Vector(const json& object, const char* key, Vector2Int& out, const std::string& where) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) {
            return true;
        }
        if (!it->is_object()) {
            return Fail(where + key + " is not an object with x and y");
        }
        return Int(*it, "x", out.x, where + key + ".") && Int(*it, "y", out.y, where + key + ".");
    }

    const json* Array(const json& object, const char* key, const std::string& where) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) {
            return nullptr;
        }
        if (!it->is_array()) {
            Fail(where + key + " is not a list");
            return nullptr;
        }
        return &*it;
    }
};
} // namespace

namespace LevelAsset {
std::string ResourcePath(int languageType, int level) {
    return Edition::LanguageFolder(languageType) + "/_LevelData/level" + std::to_string(level) + "_Default";
}

std::optional<LevelRecord> FromJson(const json& asset, std::string& error) {
    error.clear();
    Reader read{error};
    if (!asset.is_object()) {
        read.Fail("the level is not a JSON object");
        return std::nullopt;
    }
    LevelRecord record;
    bool ok =
        read.Int(asset, "level", record.level, "") && read.Text(asset, "theme", record.theme, "") &&
        read.Int(asset, "chapterIndex", record.chapterIndex, "") &&
        read.Vector(asset, "firstWordPos", record.firstWordPos, "") &&
        read.Bool(asset, "autoBuild", record.autoBuild, "") && read.Bool(asset, "finished", record.finished, "") &&
        read.Int(asset, "totalLetter", record.totalLetter, "") && read.Vector(asset, "mapSize", record.mapSize, "") &&
        read.Int(asset, "rewardLetterCount", record.rewardLetterCount, "") &&
        read.Int(asset, "rewardPass", record.rewardPass, "") && read.Int(asset, "initialStep", record.initialStep, "");
    if (!ok) {
        return std::nullopt;
    }
    if (const json* verse = read.Array(asset, "verse", "")) {
        for (std::size_t i = 0; i < verse->size(); ++i) {
            if (!(*verse)[i].is_string()) {
                read.Fail("verse[" + std::to_string(i) + "] is not a text");
                return std::nullopt;
            }
            record.verse.push_back((*verse)[i].get<std::string>());
        }
    }
    if (const json* verseIndex = read.Array(asset, "verseIndex", "")) {
        for (std::size_t i = 0; i < verseIndex->size(); ++i) {
            const json& value = (*verseIndex)[i];
            if (!value.is_number_integer() || value.get<long long>() < INT32_MIN ||
                value.get<long long>() > INT32_MAX) {
                read.Fail("verseIndex[" + std::to_string(i) + "] is not a whole number");
                return std::nullopt;
            }
            record.verseIndex.push_back(static_cast<int>(value.get<long long>()));
        }
    }
    if (const json* words = read.Array(asset, "themeWordList", "")) {
        for (std::size_t i = 0; i < words->size(); ++i) {
            const std::string where = "themeWordList[" + std::to_string(i) + "].";
            const json& entry = (*words)[i];
            if (!entry.is_object()) {
                read.Fail("themeWordList[" + std::to_string(i) + "] is not an object");
                return std::nullopt;
            }
            ThemeWordObject word;
            if (!read.Text(entry, "word", word.word, where) || !read.Bool(entry, "reverse", word.reverse, where) ||
                !read.Bool(entry, "vertical", word.vertical, where) ||
                !read.Int(entry, "wordIndex", word.wordIndex, where)) {
                return std::nullopt;
            }
            if (word.word.empty()) {
                read.Fail(where + "word is empty");
                return std::nullopt;
            }
            record.themeWordList.push_back(std::move(word));
        }
    }
    if (const json* letters = read.Array(asset, "letterList", "")) {
        for (std::size_t i = 0; i < letters->size(); ++i) {
            const std::string where = "letterList[" + std::to_string(i) + "].";
            const json& entry = (*letters)[i];
            if (!entry.is_object()) {
                read.Fail("letterList[" + std::to_string(i) + "] is not an object");
                return std::nullopt;
            }
            LetterObject letter;
            std::string text;
            if (!read.Text(entry, "letter", text, where) || !read.Vector(entry, "position", letter.position, where) ||
                !read.Bool(entry, "firstLetter", letter.firstLetter, where) ||
                !read.Int(entry, "wordIndex", letter.wordIndex, where)) {
                return std::nullopt;
            }
            const std::u16string wide = WordText::ToUtf16(text);
            if (wide.size() != 1 || wide[0] == u'\uFFFD') {
                read.Fail(where + "letter \"" + text + "\" is not one character");
                return std::nullopt;
            }
            letter.letter = wide[0];
            record.letterList.push_back(letter);
        }
    }
    // The board size matters only when the asset carries its own words; the
    // level tables give it otherwise.
    if (!record.themeWordList.empty() && (record.mapSize.x < 1 || record.mapSize.x > LevelLayout::kMaxColumns ||
                                          record.mapSize.y < 1 || record.mapSize.y > LevelLayout::kMaxRows)) {
        read.Fail("mapSize " + std::to_string(record.mapSize.x) + " x " + std::to_string(record.mapSize.y) +
                  " is outside 1..32 columns and 1..64 rows");
        return std::nullopt;
    }
    if (!error.empty()) {
        return std::nullopt;
    }
    return record;
}

std::optional<LevelRecord> Parse(std::string_view text, std::string& error) {
    json asset = json::parse(text, nullptr, false);
    if (asset.is_discarded()) {
        error = "the level is not valid JSON";
        return std::nullopt;
    }
    return FromJson(asset, error);
}

json ToJson(const LevelRecord& record) {
    json words = json::array();
    for (const ThemeWordObject& word : record.themeWordList) {
        words.push_back({{"word", word.word},
                         {"reverse", word.reverse},
                         {"vertical", word.vertical},
                         {"wordIndex", word.wordIndex}});
    }
    json letters = json::array();
    for (const LetterObject& letter : record.letterList) {
        letters.push_back({{"letter", WordText::ToUtf8(letter.letter)},
                           {"position", {{"x", letter.position.x}, {"y", letter.position.y}}},
                           {"firstLetter", letter.firstLetter},
                           {"wordIndex", letter.wordIndex}});
    }
    return json{{"level", record.level},
                {"theme", record.theme},
                {"chapterIndex", record.chapterIndex},
                {"verse", record.verse},
                {"verseIndex", record.verseIndex},
                {"firstWordPos", {{"x", record.firstWordPos.x}, {"y", record.firstWordPos.y}}},
                {"autoBuild", record.autoBuild},
                {"finished", record.finished},
                {"totalLetter", record.totalLetter},
                {"mapSize", {{"x", record.mapSize.x}, {"y", record.mapSize.y}}},
                {"rewardLetterCount", record.rewardLetterCount},
                {"rewardPass", record.rewardPass},
                {"initialStep", record.initialStep},
                {"themeWordList", std::move(words)},
                {"letterList", std::move(letters)}};
}
} // namespace LevelAsset
