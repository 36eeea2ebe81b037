/*
 * Loads the chapter table for the running languageType once, guarded by a flag that Reset clears.
 */
#include "progression/ChapterBuilder.h"

#include "progression/GameManager.h"

void ChapterBuilder::Build() {
    if (buildSuccess) {
        return;
    }
    buildSuccess = true;
    chapter = ChapterTable::Load(ContentSource::Running(GameManager::Instance().languageType));
}

void ChapterBuilder::Reset() {
    chapter.clear();
    buildSuccess = false;
}
