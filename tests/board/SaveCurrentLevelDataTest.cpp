// The progress save: its exact two-line text, reading it back, the two slots,
// and a damaged file giving a fresh start with one log line.
#include "board/SaveCurrentLevelData.h"
#include "board/LevelSession.h"
#include "board/WordGame.h"
#include "platform/Files.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using testing_support::LogCapture;
using testing_support::TempFolder;

LetterObject Tile(char16_t letter, int x, int y, bool first, int word) {
    return LetterObject{letter, {x, y}, first, word};
}

// The level-12 board of the save's description: SUN found, "A" and "T" left.
LevelSave Level12() {
    // The third list holds the bonus words and the last one the positions of tiles lit by a tip;
    // both are empty here.
    return LevelSave{12, {"SUN"}, {}, {Tile(u'A', 0, 0, true, 1), Tile(u'T', 0, 1, false, 1)}, {}};
}

// The header objects take the first line, which ends in a comma, and the tiles share the second.
// Letters are stored as decimal codes, so 65 is A and 84 is T. The closing newline is part of the
// exact text.
constexpr const char* kLevel12Text =
    "[{\"level\":12},{\"wordIndex\":[\"SUN\"]},{\"bonusWord\":[]},\n"
    "{\"letter\":65,\"position\":{\"x\":0,\"y\":0},\"firstLetter\":true,\"wordIndex\":1},"
    "{\"letter\":84,\"position\":{\"x\":0,\"y\":1},\"firstLetter\":false,\"wordIndex\":1}]\n";

// Binary mode keeps "\n" from becoming "\r\n" on Windows, so the file holds exactly the given
// bytes. The temporary stream closes at the end of the statement, so the file can be read as soon
// as this returns.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A file that can't be read gives "<missing>", which equals no save text, so a comparison fails
// with a readable message.
std::string Read(const std::filesystem::path& file) {
    return Files::ReadText(file).value_or("<missing>");
}

TEST(SaveText, WritesTheTwoLinesExactly) {
    struct Case {
        const char* name;
        LevelSave save;
        std::string text;
    };
    // Each row is checked both ways, from save to text and back. In the last row the lit positions
    // (0,0) and (1,0) match S and U, so N at (2,0) gets no "hinted" key. Words stay as text while
    // tile letters become numbers: Ü is written as 220.
    const Case cases[] = {
        {"the level-12 board", Level12(), kLevel12Text},
        {"one word and one bonus word, no trailing commas",
         {3, {"CAT"}, {"act"}, {Tile(u'D', 1, 0, true, 2)}, {}},
         "[{\"level\":3},{\"wordIndex\":[\"CAT\"]},{\"bonusWord\":[\"act\"]},\n"
         "{\"letter\":68,\"position\":{\"x\":1,\"y\":0},\"firstLetter\":true,\"wordIndex\":2}]\n"},
        {"words in the order found",
         {4, {"SUN", "MOON"}, {"son", "mon", "nus"}, {Tile(u'X', 0, 0, false, 0)}, {}},
         "[{\"level\":4},{\"wordIndex\":[\"SUN\",\"MOON\"]},{\"bonusWord\":[\"son\",\"mon\",\"nus\"]},\n"
         "{\"letter\":88,\"position\":{\"x\":0,\"y\":0},\"firstLetter\":false,\"wordIndex\":0}]\n"},
        {"an empty board writes no words",
         {7, {"SUN", "SEA"}, {"use"}, {}, {}},
         "[{\"level\":7},{\"wordIndex\":[]},{\"bonusWord\":[]}\n]\n"},
        {"a letter beyond ASCII is its 16-bit code",
         {2, {"ÄRA"}, {}, {Tile(u'Ü', 0, 0, true, 0)}, {}},
         "[{\"level\":2},{\"wordIndex\":[\"ÄRA\"]},{\"bonusWord\":[]},\n"
         "{\"letter\":220,\"position\":{\"x\":0,\"y\":0},\"firstLetter\":true,\"wordIndex\":0}]\n"},
        {"a quote in a word cannot break the file",
         {5, {"A\"B"}, {}, {Tile(u'C', 0, 0, true, 0)}, {}},
         "[{\"level\":5},{\"wordIndex\":[\"A\\\"B\"]},{\"bonusWord\":[]},\n"
         "{\"letter\":67,\"position\":{\"x\":0,\"y\":0},\"firstLetter\":true,\"wordIndex\":0}]\n"},
        {"tiles lit by a paid tip say so after their four keys",
         {6,
          {},
          {},
          {Tile(u'S', 0, 0, true, 0), Tile(u'U', 1, 0, false, 0), Tile(u'N', 2, 0, false, 0)},
          {{0, 0}, {1, 0}}},
         "[{\"level\":6},{\"wordIndex\":[]},{\"bonusWord\":[]},\n"
         "{\"letter\":83,\"position\":{\"x\":0,\"y\":0},\"firstLetter\":true,\"wordIndex\":0,\"hinted\":true},"
         "{\"letter\":85,\"position\":{\"x\":1,\"y\":0},\"firstLetter\":false,\"wordIndex\":0,\"hinted\":true},"
         "{\"letter\":78,\"position\":{\"x\":2,\"y\":0},\"firstLetter\":false,\"wordIndex\":0}]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SaveCurrentLevelData::ToText(c.save), c.text);
        std::string error;
        const auto back = SaveCurrentLevelData::Parse(c.text, error);
        // Stops the test before the empty result would be dereferenced below.
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->level, c.save.level);
        EXPECT_EQ(back->hinted, c.save.hinted);
        // Compared as text and not word by word: the empty-board row loses its two words when
        // written, so the parsed save differs from c.save although the text is the same.
        EXPECT_EQ(SaveCurrentLevelData::ToText(*back), c.text);
    }
}

TEST(SaveText, RefusesWhatIsNotASave) {
    const std::string full = kLevel12Text;
    // The rows go from broken JSON through missing or mistyped headers to bad tiles. Numbers must
    // be whole and in range: 12.5 and 99999999999 are refused as levels, 70000 is above the 16-bit
    // limit of 65535, and 55296 is 0xD800, a surrogate that is no character by itself. Flags must
    // be true or false, so 1 is refused for both "firstLetter" and "hinted".
    const char* cases[] = {
        "",
        "   ",
        "[",
        "{\"level\":12}",
        "[{\"level\":12},{\"wordIndex\":[]}]",
        "[1,2,3,4]",
        "[{\"level\":\"12\"},{\"wordIndex\":[]},{\"bonusWord\":[]}]",
        "[{\"level\":12.5},{\"wordIndex\":[]},{\"bonusWord\":[]}]",
        "[{\"level\":99999999999},{\"wordIndex\":[]},{\"bonusWord\":[]}]",
        "[{\"level\":12},{\"wordIndex\":[1]},{\"bonusWord\":[]}]",
        "[{\"level\":12},{\"wordIndex\":[]},{\"bonusWord\":{}}]",
        "[{\"level\":12},{\"wordIndex\":[]},{\"bonusWord\":[]},{\"letter\":65}]",
        "[{\"level\":12},{\"wordIndex\":[]},{\"bonusWord\":[]},"
        "{\"letter\":70000,\"position\":{\"x\":0,\"y\":0},\"firstLetter\":true,\"wordIndex\":1}]",
        "[{\"level\":12},{\"wordIndex\":[]},{\"bonusWord\":[]},"
        "{\"letter\":55296,\"position\":{\"x\":0,\"y\":0},\"firstLetter\":true,\"wordIndex\":1}]",
        "[{\"level\":12},{\"wordIndex\":[]},{\"bonusWord\":[]},"
        "{\"letter\":65,\"position\":[0,0],\"firstLetter\":true,\"wordIndex\":1}]",
        "[{\"level\":12},{\"wordIndex\":[]},{\"bonusWord\":[]},"
        "{\"letter\":65,\"position\":{\"x\":0,\"y\":0},\"firstLetter\":1,\"wordIndex\":1}]",
        "[{\"level\":12},{\"wordIndex\":[]},{\"bonusWord\":[]},"
        "{\"letter\":65,\"position\":{\"x\":0,\"y\":0},\"firstLetter\":true,\"wordIndex\":1,\"hinted\":1}]",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(SaveCurrentLevelData::Parse(text, error));
        EXPECT_FALSE(error.empty());
    }
    // Cut anywhere, the example is refused: a save is whole or not a save.
    for (std::size_t cut = 0; cut + 1 < full.size(); ++cut) {
        // The longest piece tried lacks the closing bracket and the newline. Leaving off the
        // newline alone is not tried, as the array would still be complete.
        std::string error;
        EXPECT_FALSE(SaveCurrentLevelData::Parse(full.substr(0, cut), error)) << "cut at " << cut;
    }
}

// The save component with a settings store where level 12 is the unlocked level.
class ProgressSave : public ::testing::Test {
protected:
    // Level 12 is stored as the unlocked level, which is why Choose(12) works on UnlockSave.json
    // and Choose(5) on PreGameSave.json. The component shares the fixture's session, so tests can
    // set and read the found words directly.
    void SetUp() override {
        store = std::make_unique<SettingsStore>(folder / "settings.db");
        SettingsStore::SetShared(store.get());
        store->SetInt(CurrentGameData::unlockLevel, 12);
        save.levelSession = &session;
    }
    // Runs before the members are destroyed, so the shared pointer is cleared while the store
    // still exists.
    void TearDown() override { SettingsStore::SetShared(nullptr); }

    // Picks the slot as well as reading it: fileName and later saves depend on this call. Returns
    // the level found in the file, or -1 when there is nothing to restore.
    int Choose(int level) {
        GameManager::Instance().currentLevel = level;
        return save.GetSavedLevel();
    }

    // Declared first, so it is built before the save member's initializer creates a node and is
    // destroyed after the other members.
    testing_support::VirtualGame game;
    TempFolder folder;
    // Declared after folder, so the store is destroyed before the folder that holds its database
    // file.
    std::unique_ptr<SettingsStore> store;
    // Only a reference: the fixture does not delete the component. Each test gets a new fixture
    // and so a new component with no slot chosen.
    SaveCurrentLevelData& save = *Node::Create("GameData")->AddComponent<SaveCurrentLevelData>();
    LevelSession session;
};

TEST_F(ProgressSave, RestoresTheSavedLevelFromItsSlot) {
    Write(SaveCurrentLevelData::UnlockSaveFile(), kLevel12Text);
    EXPECT_EQ(Choose(12), 12);
    EXPECT_EQ(save.fileName, "UnlockSave.json");
    ASSERT_TRUE(save.HasSavedLetter());
    const auto tiles = save.GetCurrentAsset();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[1].letter, u'T');
    EXPECT_EQ(tiles[1].position, (Vector2Int{0, 1}));
    EXPECT_TRUE(tiles[0].firstLetter);
    // Stale words show that restoring replaces the lists and does not append: only SUN may remain,
    // and the save's empty bonus list must clear "old".
    session.foundWords = {"OLD"};
    session.foundBonusWords = {"old"};
    save.setSolvedWord();
    save.setSolvedBonusWord();
    EXPECT_EQ(session.foundWords, std::vector<std::string>{"SUN"});
    EXPECT_TRUE(session.foundBonusWords.empty());

    // A replayed level reads the other slot, which is empty.
    EXPECT_EQ(Choose(5), -1);
    EXPECT_EQ(save.fileName, "PreGameSave.json");
    EXPECT_FALSE(save.HasSavedLetter());
}

TEST_F(ProgressSave, ADamagedOrEmptyFileStartsFreshWithOneLogLine) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t logLines;
    };
    const std::string example = kLevel12Text;
    // The last text is well formed but has no tiles, so it counts as nothing to restore and logs
    // nothing.
    const Case cases[] = {
        {"empty", "", 1},
        {"garbage", "\x01\xffnot a save at all", 1},
        {"truncated", example.substr(0, example.size() / 2), 1},
        {"a tile of the wrong shape", "[{\"level\":12},{\"wordIndex\":[]},{\"bonusWord\":[]},{\"x\":1}]\n", 1},
        {"an empty board is no save but no fault", "[{\"level\":12},{\"wordIndex\":[]},{\"bonusWord\":[]}\n]\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(SaveCurrentLevelData::UnlockSaveFile(), c.text);
        // The capture is new for each row while the component stays the same. The second read of a
        // damaged file must add no line, yet the next damaged text must be logged again.
        LogCapture log;
        EXPECT_EQ(Choose(12), -1);
        EXPECT_EQ(Choose(12), -1) << "a level start reads the slot twice";
        EXPECT_FALSE(save.HasSavedLetter());
        EXPECT_TRUE(save.GetCurrentAsset().empty());
        EXPECT_EQ(log.Lines().size(), c.logLines);
        // Reading never deletes or changes what is stored.
        EXPECT_EQ(Read(SaveCurrentLevelData::UnlockSaveFile()), c.text);
    }
    std::filesystem::remove(SaveCurrentLevelData::UnlockSaveFile());
    LogCapture log;
    EXPECT_EQ(Choose(12), -1);
    EXPECT_TRUE(log.Lines().empty()) << "no save is the normal case";
}

TEST_F(ProgressSave, ASaveOfAnotherLevelIsReportedAndKept) {
    std::string level9 = kLevel12Text;
    // The first "12" in the text is the level number, so only the header changes and the tiles
    // stay valid.
    level9.replace(level9.find("12"), 2, "9");
    Write(SaveCurrentLevelData::UnlockSaveFile(), level9);
    // The result is the level in the file, not the one asked for, so a caller can see the mismatch
    // by comparing the two.
    EXPECT_EQ(Choose(12), 9);
    EXPECT_EQ(Read(SaveCurrentLevelData::UnlockSaveFile()), level9);
}

TEST_F(ProgressSave, WritesTheChosenSlotOnly) {
    LevelRecord record;
    record.level = 5;
    session.foundWords = {"SUN"};
    // Fills the other slot first, so a write to the wrong file would show in the last check.
    Write(SaveCurrentLevelData::UnlockSaveFile(), kLevel12Text);
    Choose(5);
    ASSERT_TRUE(save.SaveLevelData(record));
    // No board: the replayed level is written with no tiles and no words.
    EXPECT_EQ(Read(SaveCurrentLevelData::PreGameSaveFile()),
              "[{\"level\":5},{\"wordIndex\":[]},{\"bonusWord\":[]}\n]\n");
    EXPECT_EQ(Read(SaveCurrentLevelData::UnlockSaveFile()), kLevel12Text);
}

TEST_F(ProgressSave, AFailedWriteIsReportedAndLeavesNothingBehind) {
    LevelRecord record;
    record.level = 12;
    // This component never had GetSavedLevel called, so it has no file name to write to; the save
    // must fail with one log line.
    SaveCurrentLevelData& fresh = *Node::Create("Fresh")->AddComponent<SaveCurrentLevelData>();
    LogCapture log;
    EXPECT_FALSE(fresh.SaveLevelData(record)) << "no slot chosen yet";
    EXPECT_EQ(log.Lines().size(), 1u);

    // A folder stands where the save goes, so the new file cannot take its place.
    std::filesystem::create_directories(folder / "UnlockSave.json" / "kept");
    Choose(12);
    EXPECT_FALSE(save.SaveLevelData(record));
    EXPECT_TRUE(std::filesystem::exists(folder / "UnlockSave.json" / "kept"));
    // A leftover would carry the save's name plus a further suffix. The trailing dot in the search
    // keeps the folder UnlockSave.json itself from matching.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().filename().string().find("UnlockSave.json."), std::string::npos)
            << "left behind: " << entry.path();
    }
}

TEST_F(ProgressSave, ClearTextDeletesBothSlots) {
    Write(SaveCurrentLevelData::UnlockSaveFile(), kLevel12Text);
    Write(SaveCurrentLevelData::PreGameSaveFile(), kLevel12Text);
    SaveCurrentLevelData::ClearText();
    EXPECT_FALSE(std::filesystem::exists(SaveCurrentLevelData::UnlockSaveFile()));
    EXPECT_FALSE(std::filesystem::exists(SaveCurrentLevelData::PreGameSaveFile()));
    // Capture starts after the first call, so this checks only that clearing slots that are
    // already gone stays silent.
    LogCapture log;
    SaveCurrentLevelData::ClearText();
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
