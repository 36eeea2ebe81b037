#pragma once

#include "level/LevelRecord.h"
#include "platform/Component.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GridBuilder;
struct LevelSession;

// The level number being saved, as the save's first element holds it.
struct CurrentLevelList {
    std::map<std::string, int> level{{"level", 0}};
    // Declared with the level map and never filled.
    std::map<std::string, LetterObject> letters;
    std::map<std::string, std::vector<int>> indexes;
};

// What one progress save holds.
struct LevelSave {
    int level = 0;
    // Theme words found so far, in the order they were found.
    std::vector<std::string> wordIndex;
    // Bonus words found on the level.
    std::vector<std::string> bonusWord;
    // The tiles still on the board, column by column, each column from the bottom.
    std::vector<LetterObject> letters;
    // Places of the tiles that glow with a paid tip (written as "hinted":true on their letter).
    std::vector<Vector2Int> hinted;
};

// The progress save of an unfinished level: "UnlockSave.json" while the newest
// level is played, "PreGameSave.json" for a replayed one, in the private folder.
// The file is one JSON array on two lines: the level, the found words and the
// found bonus words on the first, the tiles left on the second.
class SaveCurrentLevelData : public Component {
public:
    static constexpr const char* kTypeName = "SaveCurrentLevelData";
    std::string_view TypeName() const override { return kTypeName; }

    static constexpr const char* UnlockSaveName = "UnlockSave.json";
    static constexpr const char* PreSaveName = "PreGameSave.json";
    static std::filesystem::path UnlockSaveFile();
    static std::filesystem::path PreGameSaveFile();

    CurrentLevelList currentLevelList;
    // The slot chosen by the last GetSavedLevel; SaveLevelData writes to it.
    std::string fileName;
    // The save as read by the last GetSavedLevel, when it read one.
    std::optional<LevelSave> letterObjectData;
    // The board whose tiles are saved.
    GridBuilder* gridBuilder = nullptr;
    // The running level's words, whose found words are saved and restored (the level controller's).
    LevelSession* levelSession = nullptr;

    // Chooses the slot for the level being played and reads it: the saved
    // level number, or -1 when there is no restorable save (a damaged file is
    // logged in one line).
    int GetSavedLevel();
    // The last read save has at least one tile.
    bool HasSavedLetter() const;
    // The saved tiles, in file order.
    std::vector<LetterObject> GetCurrentAsset() const;
    // Places of the saved tiles that glow with a paid tip.
    std::vector<Vector2Int> GetHintedTiles() const;
    // Replace the level controller's found-word and found-bonus-word lists with the saved ones.
    void setSolvedWord() const;
    void setSolvedBonusWord() const;
    // Writes the running level to the chosen slot: the board's tiles and the
    // level controller's found words. The file is replaced whole or not at
    // all. False (and a log line) when no slot is chosen or the write fails.
    bool SaveLevelData(const LevelRecord& levelData);
    // The same for a board about to be built: the record's layout as the tiles, those at `hinted`
    // glowing (a save taken while a rebuild's old tiles go).
    bool SaveLaidOutLevel(const LevelRecord& levelData, const std::vector<Vector2Int>& hinted);
    // Writes the chosen slot as a board with no tiles left, which never restores (a won level).
    bool ClearSlot(const LevelRecord& levelData);

    // Deletes both save files (a missing file is fine).
    static void ClearText();

    // The file's text for `save`: no found words are written when no tile is left.
    static std::string ToText(const LevelSave& save);
    // Reads a save's text. Null, with `error` set, when it is not a save;
    // a save without tiles reads with `letters` empty.
    static std::optional<LevelSave> Parse(std::string_view text, std::string& error);

protected:
    void Awake() override;

private:
    bool Write(LevelSave save);
    std::string lastDamage_;
};
