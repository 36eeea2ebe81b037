/*
 * Writes a level's progress to one of two JSON files and reads it back. GetSavedLevel comes first:
 * it picks the slot name that the later writes use and keeps the parsed save, from which the
 * getters and the setSolved methods answer. Saving gathers tiles from the board or from a laid-out
 * record, and Write adds the session's found words before replacing the file. Parse accepts a file
 * only as a whole, so a save is restored completely or not at all.
 */
#include "board/SaveCurrentLevelData.h"

#include "board/GridBuilder.h"
#include "board/LevelSession.h"
#include "board/TileCtrl.h"
#include "board/WordGame.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/SettingsStore.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

using nlohmann::json;

namespace {
// A word list as the file writes it: "\"A\",\"B\"". Words go through the JSON
// writer so that a quote or backslash in a word cannot break the file.
std::string WordList(const std::vector<std::string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        out += json(words[i]).dump();
        if (i + 1 < words.size()) {
            out += ',';
        }
    }
    return out;
}

// The letter is written as its UTF-16 code number, so A becomes 65, and no escaping is needed. The
// hinted key appears only when true, which ReadLetter relies on when it treats a missing key as
// false.
std::string LetterText(const LetterObject& letter, bool hinted) {
    return "{\"letter\":" + std::to_string(static_cast<int>(letter.letter)) +
           ",\"position\":{\"x\":" + std::to_string(letter.position.x) + ",\"y\":" + std::to_string(letter.position.y) +
           "},\"firstLetter\":" + (letter.firstLetter ? "true" : "false") +
           ",\"wordIndex\":" + std::to_string(letter.wordIndex) + (hinted ? ",\"hinted\":true}" : "}");
}

// False when the key is missing, is no integer (1.0 counts as none) or does not fit an int; `out`
// is then left as it was.
bool ReadInt(const json& object, const char* key, int& out) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) {
        return false;
    }
    // The parser stores non-negative integers as unsigned, so each kind is compared in its own
    // 64-bit type before it is narrowed: 3000000000 is refused instead of wrapping to a negative
    // number.
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        out = static_cast<int>(value);
        return true;
    }
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// Words are appended as they are read, so after a failure `out` may hold the first few; Parse
// drops the whole save in that case.
bool ReadWords(const json& element, const char* key, std::vector<std::string>& out) {
    if (!element.is_object()) {
        return false;
    }
    const auto found = element.find(key);
    if (found == element.end() || !found->is_array()) {
        return false;
    }
    for (const json& word : *found) {
        if (!word.is_string()) {
            return false;
        }
        out.push_back(word.get<std::string>());
    }
    return true;
}

bool ReadLetter(const json& element, LetterObject& out, bool& hinted) {
    if (!element.is_object()) {
        return false;
    }
    int code = 0;
    // Checked before the cast, which would cut 65601 down to 65 and turn it into an A. Surrogate
    // halves are refused because one char16_t can't hold a full pair.
    if (!ReadInt(element, "letter", code) || code <= 0 || code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return false;
    }
    out.letter = static_cast<char16_t>(code);
    const auto position = element.find("position");
    if (position == element.end() || !position->is_object() || !ReadInt(*position, "x", out.position.x) ||
        !ReadInt(*position, "y", out.position.y)) {
        return false;
    }
    const auto first = element.find("firstLetter");
    if (first == element.end() || !first->is_boolean()) {
        return false;
    }
    out.firstLetter = first->get<bool>();
    // A tile that glows with a paid tip says so; older saves have no such key.
    const auto hint = element.find("hinted");
    if (hint != element.end() && !hint->is_boolean()) {
        return false;
    }
    hinted = hint != element.end() && hint->get<bool>();
    return ReadInt(element, "wordIndex", out.wordIndex);
}
} // namespace

std::filesystem::path SaveCurrentLevelData::UnlockSaveFile() {
    return Files::PrivateFolder() / UnlockSaveName;
}
std::filesystem::path SaveCurrentLevelData::PreGameSaveFile() {
    return Files::PrivateFolder() / PreSaveName;
}

void SaveCurrentLevelData::Awake() {
    // A builder that is already set is kept; the search runs only when there is none and a loop
    // exists to search in.
    if (gridBuilder == nullptr && Loop::HasCurrent()) {
        gridBuilder = Loop::Current().FindObjectOfType<GridBuilder>();
    }
}

// With no tiles left, both word lists are written empty and the comma after the third element is
// dropped, since a trailing comma would make the array invalid JSON. Tiles follow from the fourth
// element on, which is where Parse looks for them.
std::string SaveCurrentLevelData::ToText(const LevelSave& save) {
    const bool tilesLeft = !save.letters.empty();
    std::string text = "[{\"level\":" + std::to_string(save.level) + "},{\"wordIndex\":[" +
                       (tilesLeft ? WordList(save.wordIndex) : "") + "]},{\"bonusWord\":[" +
                       (tilesLeft ? WordList(save.bonusWord) : "") + "]}" + (tilesLeft ? "," : "") + "\n";
    for (std::size_t i = 0; i < save.letters.size(); ++i) {
        const Vector2Int at = save.letters[i].position;
        // Hints are matched to tiles by position, so a hinted place without a tile is not written.
        text += LetterText(save.letters[i], std::find(save.hinted.begin(), save.hinted.end(), at) != save.hinted.end());
        if (i + 1 < save.letters.size()) {
            text += ',';
        }
    }
    text += "]\n";
    return text;
}

std::optional<LevelSave> SaveCurrentLevelData::Parse(std::string_view text, std::string& error) {
    // With exceptions turned off, broken text comes back as a discarded value, not as a throw.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    // Exactly three elements is a valid save with no tiles, as ClearSlot writes it.
    if (!document.is_array() || document.size() < 3) {
        error = "not an array of the level, the found words and the found bonus words";
        return std::nullopt;
    }
    LevelSave save;
    if (!document[0].is_object() || !ReadInt(document[0], "level", save.level)) {
        error = "element 0 holds no level number";
        return std::nullopt;
    }
    if (!ReadWords(document[1], "wordIndex", save.wordIndex)) {
        error = "element 1 holds no list of found words";
        return std::nullopt;
    }
    if (!ReadWords(document[2], "bonusWord", save.bonusWord)) {
        error = "element 2 holds no list of found bonus words";
        return std::nullopt;
    }
    for (std::size_t i = 3; i < document.size(); ++i) {
        LetterObject letter;
        bool hinted = false;
        // One bad tile rejects the whole save, since a board with a hole in it would no longer
        // match its words.
        if (!ReadLetter(document[i], letter, hinted)) {
            error = "element " + std::to_string(i) + " is not a tile";
            return std::nullopt;
        }
        save.letters.push_back(letter);
        if (hinted) {
            save.hinted.push_back(letter.position);
        }
    }
    return save;
}

// The slot is the unlock file when the current level equals the stored unlock level, and the
// pre-game file otherwise. It is chosen even when nothing can be read, so a fresh level can still
// be saved afterwards.
int SaveCurrentLevelData::GetSavedLevel() {
    const int unlockLevel = SettingsStore::Shared().GetInt(CurrentGameData::unlockLevel);
    fileName = GameManager::Instance().currentLevel == unlockLevel ? UnlockSaveName : PreSaveName;
    // Dropped before any early return, so that a missing or unreadable file can't leave another
    // level's tiles behind.
    letterObjectData.reset();
    const std::filesystem::path file = Files::PrivateFolder() / fileName;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return -1;
    }
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) {
        Log::Line(kTypeName, "GetSavedLevel: cannot read " + fileName);
        return -1;
    }
    // An empty file skips the parser and is reported as damaged with this word as the reason.
    std::string why = "empty";
    if (!text->empty()) {
        letterObjectData = Parse(*text, why);
    }
    if (!letterObjectData) {
        // A level start reads the slot twice; the same damaged file is told once.
        const std::string damage = fileName + '\n' + *text;
        if (damage != lastDamage_) {
            lastDamage_ = damage;
            Log::Line(kTypeName, "GetSavedLevel: " + fileName + " is damaged (" + why + "); the level starts fresh");
        }
        return -1;
    }
    // After a good read, the same damage would be logged again if it came back.
    lastDamage_.clear();
    // A save without tiles gives -1, yet it stays in letterObjectData.
    return HasSavedLetter() ? letterObjectData->level : -1;
}

bool SaveCurrentLevelData::HasSavedLetter() const {
    return letterObjectData && !letterObjectData->letters.empty();
}

std::vector<LetterObject> SaveCurrentLevelData::GetCurrentAsset() const {
    return letterObjectData ? letterObjectData->letters : std::vector<LetterObject>{};
}

std::vector<Vector2Int> SaveCurrentLevelData::GetHintedTiles() const {
    return letterObjectData ? letterObjectData->hinted : std::vector<Vector2Int>{};
}

// Without a parsed save the session's list is emptied, not left alone, so words from an earlier
// level don't carry over. setSolvedBonusWord works the same way.
void SaveCurrentLevelData::setSolvedWord() const {
    if (levelSession != nullptr) {
        levelSession->foundWords = letterObjectData ? letterObjectData->wordIndex : std::vector<std::string>{};
    }
}

void SaveCurrentLevelData::setSolvedBonusWord() const {
    if (levelSession != nullptr) {
        levelSession->foundBonusWords = letterObjectData ? letterObjectData->bonusWord : std::vector<std::string>{};
    }
}

// Only the level number is taken from the record; the tiles come from the live board, so those
// already removed are left out. Without a board the save has no tiles, and ToText then writes no
// found words either.
bool SaveCurrentLevelData::SaveLevelData(const LevelRecord& levelData) {
    LevelSave save;
    save.level = levelData.level;
    if (gridBuilder != nullptr) {
        for (const auto& columnTiles : gridBuilder->tileList) {
            for (const TileCtrl* tile : columnTiles) {
                if (tile->removed) {
                    continue;
                }
                LetterObject letter;
                letter.letter = tile->letterCode;
                letter.position = tile->posIndex;
                letter.firstLetter = tile->firstLetter;
                letter.wordIndex = tile->wordIndex;
                save.letters.push_back(letter);
                if (tile->HintSelected) {
                    save.hinted.push_back(tile->posIndex);
                }
            }
        }
    }
    return Write(save);
}

// Takes the tiles from the record's letter list and never looks at the board, whose tiles may
// still be the old ones.
bool SaveCurrentLevelData::SaveLaidOutLevel(const LevelRecord& levelData, const std::vector<Vector2Int>& hinted) {
    LevelSave save;
    save.level = levelData.level;
    save.letters = levelData.letterList;
    save.hinted = hinted;
    return Write(save);
}

// `save` is a copy, so the found words can be filled in here for both callers. Without a session
// the lists stay empty.
bool SaveCurrentLevelData::Write(LevelSave save) {
    // An empty name means GetSavedLevel has not run yet; joining it to the folder would give the
    // folder's own path.
    if (fileName.empty()) {
        Log::Line(kTypeName, "SaveLevelData: no level has been chosen; nothing saved");
        return false;
    }
    currentLevelList.level["level"] = save.level;
    if (levelSession != nullptr) {
        save.wordIndex = levelSession->foundWords;
        save.bonusWord = levelSession->foundBonusWords;
    }
    if (!Files::WriteAtomically(Files::PrivateFolder() / fileName, ToText(save))) {
        Log::Line(kTypeName, "SaveLevelData: " + fileName + " could not be written; the old save is kept");
        return false;
    }
    return true;
}

// Skips Write, so the session's found words and currentLevelList are not involved. The file stays
// in place but has no tiles, so the next GetSavedLevel returns -1.
bool SaveCurrentLevelData::ClearSlot(const LevelRecord& levelData) {
    if (fileName.empty()) {
        return false;
    }
    LevelSave save;
    save.level = levelData.level;
    if (!Files::WriteAtomically(Files::PrivateFolder() / fileName, ToText(save))) {
        Log::Line(kTypeName, "ClearSlot: " + fileName + " could not be written");
        return false;
    }
    return true;
}

void SaveCurrentLevelData::ClearText() {
    for (const auto& file : {UnlockSaveFile(), PreGameSaveFile()}) {
        std::error_code error;
        // Removing a missing file sets no error, so only real failures are logged, and a failure
        // on the first file does not stop the second.
        std::filesystem::remove(file, error);
        if (error) {
            Log::Line(kTypeName, "could not delete " + file.string() + ": " + error.message());
        }
    }
}
