/*
 * Pays a subscriber's daily coins when the page is displayed, provided both pointers are set and
 * the reward counter still reads zero; setting it to 1 makes further calls do nothing until it is
 * reset elsewhere.
 */
#include "features/SubscribeView.h"

#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

void SubscribeView::DisplaySubsPanel() {
    if (playerData == nullptr || gameManager == nullptr || !gameManager->DidSubsUser()) {
        return;
    }
    if (playerData->SubsDailyReward() == 0) {
        // The reward marked as paid and its coins are committed together.
        SettingsStore::Batch together(SettingsStore::Shared());
        playerData->SetSubsDailyReward(1);
        playerData->SetMoney(playerData->Money() + playerData->GameSettingData.SubsDailyCoin);
        Log::Line(kTypeName, "daily subscriber reward");
    }
}
