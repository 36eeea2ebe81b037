/*
 * Sends achievement events to listeners by id alone, logging each one first, and reads the
 * bonus-word count from the word lists.
 */
#include "board/WordData.h"
#include "platform/Log.h"
#include "progression/CurrentGameData.h"

void CurrentGameData::AchievementEvent(const std::string& id, int claimed, int questType, int number) {
    (void)claimed;
    (void)questType;
    (void)number;
    Log::Line(kTypeName, "achievement " + id);
    AchievementReported.Raise(id);
}

int CurrentGameData::returnExistExtraWords() const {
    return wordData != nullptr ? wordData->returnExistExtraWords() : 0;
}
