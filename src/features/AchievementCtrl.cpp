/*
 * Counts the new days it is told of and logs each one.
 */
#include "features/AchievementCtrl.h"

#include "platform/Log.h"

void AchievementCtrl::NewDataAchievement() {
    ++newDays;
    Log::Line(kTypeName, "new day");
}
