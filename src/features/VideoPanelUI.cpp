/*
 * Opens the reward offer in one of two forms, chosen by whether a rewarded video is ready at that
 * moment. With a video, the claim part appears at once and the decline part a second later through
 * the named DelayShow call; without one, the unavailable part is shown instead. OnDisable hides
 * all of them, so the next opening starts with none showing.
 */
#include "features/VideoPanelUI.h"

#include "platform/Graphic.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/CurrentGameData.h"
#include "store/AdsManager.h"

#include <string>

namespace {
void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}
} // namespace

VideoPanelUI::VideoPanelUI() {
    DefineOperation("DelayShow", [this] { DelayShow(); });
}

void VideoPanelUI::ShowVideoPanel() {
    GetNode().SetActive(true);
    if (auto* background = GetNode().GetComponent<Image>()) {
        background->raycastTarget = false;
    }
    const bool ready = AdsManager::isRewardedVideoValid(AdsID::AdmobRewardVideoID);
    Show(VideoAvailableClaim, ready);
    if (playerData != nullptr) {
        if (NoRewardMoney != nullptr) {
            NoRewardMoney->text = "+ " + std::to_string(playerData->GameSettingData.ChapterUnlockReward);
        }
        if (RewardMoney != nullptr) {
            RewardMoney->text = "+ " + std::to_string(playerData->GameSettingData.WatchVideoReward);
        }
    }
    if (ready) {
        Invoke("DelayShow", 1.0);
    } else {
        Show(VideoUnAvailableUI, true);
    }
}

void VideoPanelUI::DelayShow() {
    // The claim part may have been hidden during the wait, for example by the panel closing; the
    // decline part must then stay hidden too.
    if (VideoAvailableClaim != nullptr && VideoAvailableClaim->ActiveSelf()) {
        Show(VideoAvailableDecline, true);
    }
}

void VideoPanelUI::OnEnable() {
    VideoPanelShowed = true;
}

void VideoPanelUI::OnDisable() {
    Show(VideoAvailableClaim, false);
    Show(VideoAvailableDecline, false);
    Show(VideoUnAvailableUI, false);
    VideoPanelShowed = false;
}
