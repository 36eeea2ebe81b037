#include "features/RatingPanelController.h"

#include "platform/Log.h"
#include "platform/SettingsStore.h"

void RatingPanelController::OnPlayerFinishGame() {
    ++finishedGames;
    SettingsStore& store = SettingsStore::Shared();
    const int needRate = store.GetInt(NeedRate, 1);
    if (needRate == 1 && store.GetInt(HasShowRate) == 1) {
        store.SetInt(ContinuePlayCountSinceLastRate, store.GetInt(ContinuePlayCountSinceLastRate) + 1);
    }
}

bool RatingPanelController::HandleRatingPanel() {
    // The popup and its conditions come with the rating prompt; until then it never appears.
    Log::Once(kTypeName, "HandleRatingPanel: no rating popup yet");
    return false;
}
