#include "progression/BibleRemindPoint.h"

#include "platform/Node.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

void BibleRemindPoint::Refresh() {
    if (dot != nullptr && currentGameDataScr != nullptr) {
        dot->SetActive(GameManager::Instance().languageType == 4 && !currentGameDataScr->PropPointClicked);
    }
}

void BibleRemindPoint::OnEnable() {
    if (!subscription_.Connected() && currentGameDataScr != nullptr) {
        subscription_ = currentGameDataScr->PropPointChangedEvent.Subscribe([this] { Refresh(); });
    }
    Refresh();
}

void BibleRemindPoint::OnDisable() {
    subscription_.Disconnect();
}
