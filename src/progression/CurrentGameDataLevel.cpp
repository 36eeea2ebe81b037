// The running level: its record, loaded for the running edition.
#include "board/LevelData.h"
#include "level/LevelLoader.h"
#include "progression/ChapterBuilder.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

LevelSession CurrentGameData::runningLevel;

void CurrentGameData::ReadEditLevel(int level) {
    const int languageType = GameManager::Instance().languageType;
    LevelLoader loader(ContentSource::Running(languageType));
    // The run's own copies of the tables, each read once.
    loader.tables = [languageType]() -> const LevelTables& {
        LevelData::Load(languageType);
        return LevelData::tables;
    };
    loader.chapters = []() -> const std::vector<Chapter>& {
        ChapterBuilder::Build();
        return ChapterBuilder::chapter;
    };
    LoadedLevel loaded = loader.Load(level);
    gameData = std::move(loaded.record);
    gameDataTem = std::move(loaded.asset);
    themeWordListRemain = std::move(loaded.remain);
}
