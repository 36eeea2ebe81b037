/*
 * Caches one edition's tables in static storage; assigning into tables keeps the data and
 * themeWordData references valid.
 */
#include "board/LevelData.h"

void LevelData::Load(int languageType) {
    if (loadedLanguage == languageType) {
        return;
    }
    tables = LevelTables::Load(ContentSource::Running(languageType));
    loadedLanguage = languageType;
}

void LevelData::Unload() {
    tables = LevelTables{};
    loadedLanguage = -1;
}
