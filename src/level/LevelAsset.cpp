/*
 * Converts levels between JSON and LevelRecord in both directions. Parse turns text into a JSON
 * value and hands it to FromJson, which reads the plain fields, then the verse, word and letter
 * lists, and last checks the board size. Failures are reported through one error text, which must
 * still be empty at the end for a record to be returned. ToJson writes the field names that
 * FromJson reads, so a name changed on one side must be changed on the other.
 */
#include "level/LevelAsset.h"

#include "level/ContentSource.h"
#include "level/LevelLayout.h"
#include "level/WordText.h"
#include "platform/JsonFields.h"

using nlohmann::json;

namespace {
// A vector field {"x": .., "y": ..}; missing leaves it as it was.
bool Vector(JsonFields::Reader& read, const char* key, Vector2Int& out) {
    // A null result covers both a missing field and one of the wrong kind; Ok() tells them apart,
    // so only the first lets the caller go on.
    const json* value = read.Object(key);
    if (value == nullptr) {
        return read.Ok();
    }
    // The key goes in front of the nested names, so a bad x in mapSize is reported as mapSize.x.
    JsonFields::Reader field = read.Nested(*value, std::string(key) + ".");
    return field.Int("x", out.x) && field.Int("y", out.y);
}
} // namespace

namespace LevelAsset {
// With an empty language folder the path starts with a slash, which LoadAsset in the loader
// strips.
std::string ResourcePath(int languageType, int level) {
    return Edition::LanguageFolder(languageType) + "/_LevelData/level" + std::to_string(level) + "_Default";
}

std::optional<LevelRecord> FromJson(const json& asset, std::string& error) {
    // Emptiness of this text decides success at the end, so a message left from an earlier call
    // would reject a good level.
    error.clear();
    JsonFields::Reader read(asset, "", error);
    if (!asset.is_object()) {
        read.Fail("the level is not a JSON object");
        return std::nullopt;
    }
    LevelRecord record;
    // The chain stops at the first failing field, and the half-filled record is then dropped.
    bool ok = read.Int("level", record.level) && read.Text("theme", record.theme) &&
              read.Int("chapterIndex", record.chapterIndex) && Vector(read, "firstWordPos", record.firstWordPos) &&
              read.Bool("autoBuild", record.autoBuild) && read.Bool("finished", record.finished) &&
              read.Int("totalLetter", record.totalLetter) && Vector(read, "mapSize", record.mapSize) &&
              read.Int("rewardLetterCount", record.rewardLetterCount) && read.Int("rewardPass", record.rewardPass) &&
              read.Int("initialStep", record.initialStep) && read.IntList("verseIndex", record.verseIndex);
    if (!ok) {
        return std::nullopt;
    }
    // A null list skips the block and leaves the record's list empty.
    if (const json* verse = read.List("verse")) {
        for (std::size_t i = 0; i < verse->size(); ++i) {
            if (!(*verse)[i].is_string()) {
                read.Fail("verse[" + std::to_string(i) + "] must be a text");
                return std::nullopt;
            }
            record.verse.push_back((*verse)[i].get<std::string>());
        }
    }
    if (const json* words = read.List("themeWordList")) {
        for (std::size_t i = 0; i < words->size(); ++i) {
            const std::string where = "themeWordList[" + std::to_string(i) + "].";
            const json& entry = (*words)[i];
            if (!entry.is_object()) {
                read.Fail("themeWordList[" + std::to_string(i) + "] must be an object");
                return std::nullopt;
            }
            ThemeWordObject word;
            JsonFields::Reader field = read.Nested(entry, where);
            if (!field.Text("word", word.word) || !field.Bool("reverse", word.reverse) ||
                !field.Bool("vertical", word.vertical) || !field.Int("wordIndex", word.wordIndex)) {
                return std::nullopt;
            }
            // A missing word field ends here too, since it leaves the default empty text.
            if (word.word.empty()) {
                read.Fail(where + "word is empty");
                return std::nullopt;
            }
            record.themeWordList.push_back(std::move(word));
        }
    }
    if (const json* letters = read.List("letterList")) {
        for (std::size_t i = 0; i < letters->size(); ++i) {
            const std::string where = "letterList[" + std::to_string(i) + "].";
            const json& entry = (*letters)[i];
            if (!entry.is_object()) {
                read.Fail("letterList[" + std::to_string(i) + "] must be an object");
                return std::nullopt;
            }
            LetterObject letter;
            std::string text;
            JsonFields::Reader field = read.Nested(entry, where);
            if (!field.Text("letter", text) || !Vector(field, "position", letter.position) ||
                !field.Bool("firstLetter", letter.firstLetter) || !field.Int("wordIndex", letter.wordIndex)) {
                return std::nullopt;
            }
            const std::u16string wide = WordText::ToUtf16(text);
            // Tiles hold one 16-bit unit, so the length is counted after conversion: "É" is two
            // bytes but passes, "AB" gives 2 and fails, and a missing letter gives 0 and fails. A
            // single U+FFFD marks a character that did not convert.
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
        // The limits in this text are written out by hand, so they must follow kMaxColumns and
        // kMaxRows when those change.
        read.Fail("mapSize " + std::to_string(record.mapSize.x) + " x " + std::to_string(record.mapSize.y) +
                  " is outside 1..32 columns and 1..64 rows");
        return std::nullopt;
    }
    // Catches what the list blocks pass over: a letterList given as a number, say, yields a null
    // list and an error text but no return above.
    if (!error.empty()) {
        return std::nullopt;
    }
    return record;
}

std::optional<LevelRecord> Parse(std::string_view text, std::string& error) {
    // The false argument turns exceptions off: bad text comes back as a discarded value instead.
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
        // A char16_t given straight to the JSON value would be stored as a number, which FromJson
        // refuses, so the letter goes out as UTF-8 text.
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
