#include "progression/BibleRemindPoint.h"

#include "platform/Node.h"
#include "progression/BibleManager.h"
#include "progression/GameManager.h"

void BibleRemindPoint::Refresh() {
    if (dot != nullptr) {
        dot->SetActive(GameManager::Instance().languageType == 4 && !BibleManager::PropPointClicked);
    }
}

void BibleRemindPoint::OnEnable() {
    if (!subscription_.Connected()) {
        subscription_ = BibleManager::PropPointChangedEvent.Subscribe([this] { Refresh(); });
    }
    Refresh();
}

void BibleRemindPoint::OnDisable() {
    subscription_.Disconnect();
}
