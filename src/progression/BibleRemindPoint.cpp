/*
 * Switches a dot on or off from the edition and the seen flag, listening for changes while
 * enabled.
 */
#include "progression/BibleRemindPoint.h"

#include "platform/Node.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

void BibleRemindPoint::Refresh() {
    if (dot != nullptr && playerData != nullptr) {
        dot->SetActive(gameManager->languageType == 4 && !playerData->PropPointClicked);
    }
}

void BibleRemindPoint::OnEnable() {
    // A repeated enable adds no second subscription.
    if (!subscription_.Connected() && playerData != nullptr) {
        subscription_ = playerData->PropPointChangedEvent.Subscribe([this] { Refresh(); });
    }
    // Catches changes made while disconnected.
    Refresh();
}

void BibleRemindPoint::OnDisable() {
    subscription_.Disconnect();
}
