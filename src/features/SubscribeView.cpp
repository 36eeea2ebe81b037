#include "features/SubscribeView.h"

#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

void SubscribeView::DisplaySubsPanel() {
    if (currentGameDataScr == nullptr || !GameManager::Instance().DidSubsUser()) {
        return;
    }
    if (currentGameDataScr->SubsDailyReward() == 0) {
        // The reward marked as paid and its coins are committed together.
        SettingsStore::Batch together(SettingsStore::Shared());
        currentGameDataScr->SetSubsDailyReward(1);
        currentGameDataScr->SetMoney(currentGameDataScr->Money() + currentGameDataScr->GameSettingData.SubsDailyCoin);
        Log::Line(kTypeName, "daily subscriber reward");
    }
}
