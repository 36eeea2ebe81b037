/*
 * Chooses what a hint button shows and takes the payment when it is pressed. The update methods
 * set badges, texts and picture from the player's counts, coins and settings; UpdateTipsToolButton
 * also decides canPlayVideo, and PressTipsToolButton acts on that stored choice instead of working
 * it out again. A tip paid by count or coins is shown at once, while one paid by video waits for
 * OnVideoFinish. Both ends of a video lead to StartCoolDown, which looks for the next video frame
 * by frame. With no playerData, the updates return early and a press shows only its effect.
 */
#include "board/ButtonCtrl.h"

#include "board/GridBuilder.h"
#include "board/PropHintUI.h"
#include "board/WordGame.h"
#include "features/Sound.h"
#include "features/UIPanelCtrl.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Animator.h"
#include "platform/Graphic.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "services/CompanySDKInterfaces.h"
#include "store/AdsManager.h"

#include <string>

namespace {
void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

void SetText(Text* text, const std::string& value) {
    if (text != nullptr) {
        text->text = value;
    }
}

std::string RunningLevel(const GameManager& manager) {
    return std::to_string(manager.currentLevel);
}

// "word_prop_click": how the tool was paid (`object`) and which tool it was (`entrance`).
void BICount(const GameManager& manager, const std::string& object, const std::string& entrance) {
    // Callers pass object "1" for a count, "2" for coins and "3" for a video. Entrance is "1" for
    // the tip, "2" for the reset, "4" for the prop hint's lasting count or coins and "5" for its
    // daily allowance.
    CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "word_prop_click", object, entrance,
                                                          RunningLevel(manager));
}
} // namespace

ButtonCtrl::ButtonCtrl() {
    // The daily notice's clip ends: the button goes back to its rest (and its nudge).
    DefineOperation("DailyShowEnd", [this] {
        if (auto* animator = GetNode().GetComponent<Animator>()) {
            animator->SetInteger("Type", 0);
        }
    });
}

// Sets all three badges on every call, so none is left over from an earlier look.
void ButtonCtrl::ShowBadges(bool count, bool price, bool free) {
    Show(CountImage, count);
    Show(FixPriceImage, price);
    Show(FreeImage, free);
}

void ButtonCtrl::SetPicture(const std::string& sprite) {
    if (Picture != nullptr) {
        Picture->sprite = sprite;
    }
}

void ButtonCtrl::RefreshShell() {
    if (wordGame != nullptr && wordGame->uiPanelCtrl != nullptr) {
        wordGame->uiPanelCtrl->UpdateUI();
    }
}

// ---- Looks ----

void ButtonCtrl::UpdateTipsToolButton() {
    if (playerData == nullptr) {
        return;
    }
    CurrentGameData& data = *playerData;
    const GameDataSetting& tuning = data.GameSettingData;
    const int count = data.TipsToolCount();
    SetText(CountText, std::to_string(count));
    SetText(PriceText, std::to_string(tuning.TipsPrice));
    if (count > 0) {
        ShowBadges(true, false, false);
        SetPicture("ExtraUI/icon_cp03");
        canPlayVideo = false;
        return;
    }
    // The video is offered only when all four tests hold: too few coins, a watch left today, the
    // start level reached and an ad ready. At a price of 100, a player with 60 coins can get it,
    // but one with exactly 100 sees the price.
    if (data.Money() < tuning.TipsPrice && data.VideoWatchDaily() > 0 && data.UnlockLevel() >= tuning.VideoStartLevel &&
        AdsManager::isRewardedVideoValid(AdsID::AdmobRewardVideoID)) {
        ShowBadges(false, false, false);
        SetPicture("ExtraUI/icon_cp03_2");
        canPlayVideo = true;
        return;
    }
    ShowBadges(false, true, false);
    SetPicture("ExtraUI/icon_cp03");
    canPlayVideo = false;
}

void ButtonCtrl::UpdateResetToolButton() {
    if (playerData == nullptr) {
        return;
    }
    const int count = playerData->ResetToolCount();
    SetText(CountText, std::to_string(count));
    SetText(PriceText, std::to_string(playerData->GameSettingData.ResetPrice));
    // Exactly one badge shows: the count at 2 left, the price at 0.
    ShowBadges(count > 0, count <= 0, false);
}

void ButtonCtrl::UpdatePropHintButton() {
    if (playerData == nullptr) {
        return;
    }
    // The tool is offered once its tutorial has run (the tutorial shows the button).
    if (!SettingsStore::HasShared() || !SettingsStore::Shared().HasKey(CurrentGameData::propHintNewGuide)) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    CurrentGameData& data = *playerData;
    // Tested after the node is switched on, so only an inactive parent holds the notice back; its
    // stored value then stays for a later update.
    if (data.PropHintDailyShow() != 0 && GetNode().ActiveInHierarchy()) {
        StartCoroutine(UpdatePropHintDaily());
    }
    // From the third revealed letter on, the button is disabled and takes the other picture,
    // whichever count would pay.
    const bool used = propHintUI != nullptr && propHintUI->LettersRevealed > 2;
    if (auto* button = GetNode().GetComponent<Button>()) {
        button->SetInteractable(!used);
    }
    SetText(PriceText, std::to_string(data.GameSettingData.PropHintPrice));
    const int daily = data.PropHintToolCountD();
    // The daily allowance hides the lasting count until it is used up; 3 left reads "3/5".
    if (daily > 0) {
        SetPicture(used ? "ExtraUI/icon_cp12_1" : "ExtraUI/icon_cp12");
        SetText(FreeText, std::to_string(daily) + "/" + std::to_string(kPropHintDaily));
        SetText(CountText, std::to_string(daily));
        ShowBadges(false, false, true);
        return;
    }
    const int lasting = data.PropHintToolCountL();
    SetText(CountText, std::to_string(lasting));
    SetPicture(used ? "ExtraUI/icon_cp13_1" : "ExtraUI/icon_cp13");
    ShowBadges(lasting > 0, lasting <= 0, false);
}

// A running HideEffect is not stopped here; when its time is up it only hides the same node again.
void ButtonCtrl::ResetButton() {
    Show(ButtonEffect, false);
    if (auto* animator = GetNode().GetComponent<Animator>()) {
        animator->SetInteger("Type", 0);
    }
}

// ---- Press effect ----

void ButtonCtrl::ShowEffect() {
    if (ButtonEffect == nullptr) {
        return;
    }
    ButtonEffect->SetActive(true);
    if (GetNode().ActiveInHierarchy()) {
        // A quick second press keeps the effect its full time.
        if (effectRoutine_ != 0) {
            StopCoroutine(effectRoutine_);
        }
        effectRoutine_ = StartCoroutine(HideEffect());
    }
}

void ButtonCtrl::OnEnable() {
    // A press effect whose 0.8 seconds stopped with the hidden button, or that was shown while it was
    // hidden, is over: the button comes back without a halo.
    Show(ButtonEffect, false);
    effectRoutine_ = 0;
}

Routine ButtonCtrl::HideEffect() {
    co_await WaitSeconds(kEffectSeconds);
    Show(ButtonEffect, false);
    // Forgets the finished routine, so the next ShowEffect has nothing to stop.
    effectRoutine_ = 0;
}

// ---- Payment ----

void ButtonCtrl::PayCoins(int price, const std::string& entrance) {
    // Needs gameManager and playerData set, and takes the price without looking at the balance:
    // the caller must know that the coins are there.
    BICount(*gameManager, "2", entrance);
    playerData->SetMoney(playerData->Money() - price);
    CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "word_coin_expend",
                                                          std::to_string(price), entrance, RunningLevel(*gameManager));
}

void ButtonCtrl::PressTipsToolButton() {
    ShowEffect();
    if (playerData == nullptr) {
        return;
    }
    // Comes before the count and the coins, so a press does what the button last offered. Nothing
    // is taken from the player here; the watch is counted when the video finishes.
    if (canPlayVideo) {
        BICount(*gameManager, "3", "1");
        // The letter comes once the video has been watched.
        PlayVideo();
        return;
    }
    if (playerData->TipsToolCount() <= 0) {
        PayCoins(playerData->GameSettingData.TipsPrice, "1");
    } else {
        BICount(*gameManager, "1", "1");
        playerData->SetTipsToolCount(playerData->TipsToolCount() - 1);
    }
    if (wordGame != nullptr) {
        wordGame->tipsShow();
    }
}

// Only takes the payment, a count before coins; unlike the tip, it does not start the tool itself.
void ButtonCtrl::PressResetToolButton() {
    ShowEffect();
    if (playerData == nullptr) {
        return;
    }
    if (playerData->ResetToolCount() > 0) {
        playerData->SetResetToolCount(playerData->ResetToolCount() - 1);
        BICount(*gameManager, "1", "2");
    } else {
        PayCoins(playerData->GameSettingData.ResetPrice, "2");
    }
}

void ButtonCtrl::PressPropHintButton() {
    ShowEffect();
    if (playerData == nullptr) {
        return;
    }
    CurrentGameData& data = *playerData;
    // The daily allowance goes first, then the lasting count, then coins. With 2 daily and 1
    // lasting, presses one and two use the allowance, the third the lasting count and the fourth
    // pays coins. Only the last two are reported as "propHintPaid".
    if (data.PropHintToolCountD() > 0) {
        data.SetPropHintToolCountD(data.PropHintToolCountD() - 1);
        AnalyticsSdk::Design("propHintFree");
        BICount(*gameManager, "1", "5");
        return;
    }
    if (data.PropHintToolCountL() > 0) {
        data.SetPropHintToolCountL(data.PropHintToolCountL() - 1);
        BICount(*gameManager, "1", "4");
    } else {
        PayCoins(data.GameSettingData.PropHintPrice, "4");
    }
    AnalyticsSdk::Design("propHintPaid");
}

// ---- The rewarded video of the tip ----

void ButtonCtrl::PlayVideo() {
    CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "video_trigger_show", "", "1", "");
    // The ad may have gone since the button was last drawn; the update then looks again at what
    // can be offered.
    if (!AdsManager::isRewardedVideoValid(AdsID::AdmobRewardVideoID)) {
        UpdateTipsToolButton();
        return;
    }
    // Ends a search still running from the last video, so that it does not go on refreshing the
    // panel during this one.
    if (tipsButtonRoutine_ != 0) {
        StopCoroutine(tipsButtonRoutine_);
        tipsButtonRoutine_ = 0;
    }
    adsManager->rewardedVideo(
        AdsID::AdmobRewardVideoID, [this] { OnVideoFinish(); }, [this] { OnVideoFail(); });
    CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "word_video_start", "", "1", "");
}

// The watched video is the payment: it uses up one of the day's watches, and the tip is shown
// without touching count or coins.
void ButtonCtrl::OnVideoFinish() {
    if (playerData != nullptr) {
        playerData->SetVideoWatchDaily(playerData->VideoWatchDaily() - 1);
    }
    AnalyticsSdk::Design("videoTips");
    if (wordGame != nullptr) {
        wordGame->tipsShow();
    }
    StartCoolDown();
}

// A failed video costs no daily watch and gives no tip, but the search for the next one starts all
// the same.
void ButtonCtrl::OnVideoFail() {
    StartCoolDown();
}

void ButtonCtrl::StartCoolDown() {
    if (tipsButtonRoutine_ != 0) {
        StopCoroutine(tipsButtonRoutine_);
        tipsButtonRoutine_ = 0;
    }
    // Withdrawn even when the button is hidden and no search can start, so the finished video is
    // not offered again until an update finds another.
    canPlayVideo = false;
    if (GetNode().ActiveInHierarchy()) {
        tipsButtonRoutine_ = StartCoroutine(UpdateTipsButtonIE());
    }
}

Routine ButtonCtrl::UpdateTipsButtonIE() {
    // The next video loads after the last one closed: look for it frame by frame for a while.
    canPlayVideo = false;
    // A search begun at 50 seconds gives up on the first frame at or after 60, or sooner if a
    // refresh turns canPlayVideo on.
    const double until = Loop::Current().Time() + kVideoCoolDownSeconds;
    while (Loop::Current().Time() < until) {
        co_await NextFrame();
        RefreshShell();
        if (canPlayVideo) {
            break;
        }
    }
    tipsButtonRoutine_ = 0;
}

// ---- The prop hint's daily notice ----

Routine ButtonCtrl::UpdatePropHintDaily() {
    int type = playerData->PropHintDailyShow();
    // Cleared before the wait below, so that updates during the wait do not start the notice a
    // second time.
    playerData->SetPropHintDailyShow(0);
    bool waited = false;
    while (wordGame != nullptr && wordGame->grid != nullptr && !wordGame->grid->finishInit) {
        co_await NextFrame();
        waited = true;
    }
    // A notice that had to wait for the board plays as type 1, whatever value was stored.
    if (waited) {
        type = 1;
    }
    sound->playMusic(42, 1.0f, false);
    if (auto* animator = GetNode().GetComponent<Animator>()) {
        animator->SetInteger("Type", type);
        animator->SetTrigger("DailyShow");
    }
}
