#include "board/ButtonCtrl.h"

#include "board/PropHintUI.h"
#include "platform/Animator.h"
#include "platform/Graphic.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "progression/CurrentGameData.h"

#include <string>

namespace {
void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}
} // namespace

void ButtonCtrl::ShowBadges(bool count, bool price, bool free) {
    Show(CountImage, count);
    Show(FixPriceImage, price);
    Show(FreeImage, free);
}

void ButtonCtrl::UpdateTipsToolButton() {
    ++refreshes;
    if (currentGameDataScrip == nullptr) {
        return;
    }
    const int count = currentGameDataScrip->TipsToolCount();
    if (Countext != nullptr) {
        Countext->text = std::to_string(count);
    }
    if (PriceText != nullptr) {
        PriceText->text = std::to_string(currentGameDataScrip->GameSettingData.TipsPrice);
    }
    canPlayVideo = false;
    if (Picture != nullptr) {
        Picture->sprite = "ExtraUI/icon_cp03";
    }
    ShowBadges(count > 0, count <= 0, false);
}

void ButtonCtrl::UpdateResetToolButton() {
    ++refreshes;
    if (currentGameDataScrip == nullptr) {
        return;
    }
    const int count = currentGameDataScrip->ResetToolCount();
    if (Countext != nullptr) {
        Countext->text = std::to_string(count);
    }
    if (PriceText != nullptr) {
        PriceText->text = std::to_string(currentGameDataScrip->GameSettingData.ResetPrice);
    }
    ShowBadges(count > 0, count <= 0, false);
}

void ButtonCtrl::UpdatePropHintButton() {
    ++refreshes;
    if (currentGameDataScrip == nullptr) {
        return;
    }
    // The tool is offered once its tutorial has run.
    if (!SettingsStore::HasShared() || !SettingsStore::Shared().HasKey(CurrentGameData::propHintNewGuide)) {
        GetNode().SetActive(false);
        return;
    }
    const bool used = propHintUIScr != nullptr && propHintUIScr->LetterReviewd > 2;
    if (auto* button = GetNode().GetComponent<Button>()) {
        button->SetInteractable(!used);
    }
    const int daily = currentGameDataScrip->PropHintToolCountD();
    if (PriceText != nullptr) {
        PriceText->text = std::to_string(currentGameDataScrip->GameSettingData.PropHintPrice);
    }
    if (daily > 0) {
        if (Picture != nullptr) {
            Picture->sprite = used ? "ExtraUI/icon_cp12_1" : "ExtraUI/icon_cp12";
        }
        if (FreeText != nullptr) {
            FreeText->text = std::to_string(daily) + "/5";
        }
        if (Countext != nullptr) {
            Countext->text = std::to_string(daily);
        }
        ShowBadges(false, false, true);
        return;
    }
    const int lasting = currentGameDataScrip->PropHintToolCountL();
    if (Countext != nullptr) {
        Countext->text = std::to_string(lasting);
    }
    if (Picture != nullptr) {
        Picture->sprite = used ? "ExtraUI/icon_cp13_1" : "ExtraUI/icon_cp13";
    }
    ShowBadges(lasting > 0, lasting <= 0, false);
}

void ButtonCtrl::ResetButton() {
    Show(ButtonEffect, false);
    if (auto* animator = GetNode().GetComponent<Animator>()) {
        animator->SetInteger("Type", 0);
    }
}

void ButtonCtrl::ShowEffect() {
    if (ButtonEffect == nullptr) {
        return;
    }
    ButtonEffect->SetActive(true);
    if (GetNode().ActiveInHierarchy()) {
        StartCoroutine(HideEffect());
    }
}

Routine ButtonCtrl::HideEffect() {
    co_await WaitSeconds(kEffectSeconds);
    Show(ButtonEffect, false);
}

void ButtonCtrl::PressTipsToolButton() {
    ShowEffect();
}

void ButtonCtrl::PressResetToolButton() {
    ShowEffect();
}

void ButtonCtrl::PressPropHintButton() {
    ShowEffect();
}
