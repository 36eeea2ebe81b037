/*
 * Brings the process-wide level state to a known point around each board test and makes a built
 * level the running one. That state is static and outlives the fixture object, so it is cleared on
 * construction and again on destruction.
 */
#include "BoardTest.h"

#include "board/GridBuilder.h"
#include "board/LevelData.h"
#include "board/WordGame.h"
#include "platform/BuildInfo.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "progression/ChapterBuilder.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

namespace board_testing {

namespace {
void ResetLevelState() {
    CurrentGameData::runningLevel = LevelSession{};
    WordGame::newLevel = false;
    LevelData::Unload();
    ChapterBuilder::Reset();
}
} // namespace

BoardTest::BoardTest() {
    Files::SetContentFolders(FixtureFolder(), folder.Path() / "content");
    ResetLevelState();
    GameManager::Instance().languageType = 0;
    SettingsStore::Shared().SetInt(CurrentGameData::unlockLevel, 1);
}

BoardTest::~BoardTest() {
    ResetLevelState();
    Files::SetContentFolders(BuildInfo::SourceContentFolder(), BuildInfo::BuildContentFolder());
}

// The reference leads to the shared running record, so a second call changes what a reference from
// an earlier call shows.
LevelRecord& UseLevel(const std::vector<std::string>& words, int columns, int rows) {
    CurrentGameData::gameData = level_testing::MakeRecord(words, columns, rows);
    CurrentGameData::themeWordListRemain = CurrentGameData::gameData.themeWordList;
    return CurrentGameData::gameData;
}

} // namespace board_testing
