/*
 * Pays a subscriber's daily coins: the reward flag goes to 1 before the coins are added, so later
 * calls pay nothing until it is 0 again.
 */
#include "store/SubscribeView.h"

#include "platform/Log.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

void SubscribeView::DisplaySubsPanel() {
    if (currentGameDataScr == nullptr || !GameManager::Instance().DidSubsUser()) {
        return;
    }
    if (currentGameDataScr->SubsDailyReward() == 0) {
        currentGameDataScr->SetSubsDailyReward(1);
        currentGameDataScr->SetMoney(currentGameDataScr->Money() + currentGameDataScr->GameSettingData.SubsDailyCoin);
        Log::Line(kTypeName, "daily subscriber reward");
    }
}
