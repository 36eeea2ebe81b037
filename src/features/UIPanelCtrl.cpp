#include "features/UIPanelCtrl.h"

#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

bool UIPanelCtrl::ShouldDisplayWindfallInWin(bool newLevel) const {
    const int level = GameManager::Instance().currentLevel;
    if (CurrentGameData::ReadRemoveAds() != 0 || level < 13) {
        return false;
    }
    return newLevel && (level - 13) % 5 == 0;
}
