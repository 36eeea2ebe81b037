/*
 * Runs a timed loading bar that ends early once an A/B group is stored. Update adds up the time
 * while ProgressAni, a coroutine, turns it into the bar's fill and text. ShowBar must come first,
 * because the component rests and no time counts while the bar is hidden.
 */
#include "progression/HomePageLoadingUI.h"

#include "platform/Graphic.h"
#include "platform/Loop.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "progression/CurrentGameData.h"

#include <cmath>

void HomePageLoadingUI::ShowBar() {
    if (PercentageText != nullptr) {
        PercentageText->text = "0%";
    }
    if (ProgressBar != nullptr) {
        ProgressBar->fillAmount = 0.0f;
    }
    if (Bar != nullptr) {
        Bar->SetActive(true);
    }
}

void HomePageLoadingUI::Update() {
    // With `speed` 2 the eight seconds of `maxTime` pass in four.
    spendTime += static_cast<float>(Time::DeltaTime()) * speed;
}

Routine HomePageLoadingUI::ProgressAni() {
    while (spendTime <= maxTime) {
        // The group has come: the bar is full and the player need not wait for the rest.
        if (SettingsStore::Shared().HasKey(CurrentGameData::curDifficultyNumber)) {
            spendTime = maxTime;
            percent = 1.0f;
            if (ProgressBar != nullptr) {
                ProgressBar->fillAmount = percent;
            }
            if (PercentageText != nullptr) {
                PercentageText->text = "100%";
            }
            break;
        }
        // Two of eight seconds give 0.25, shown as "25%". Rounding down keeps "100%" from
        // appearing early: 7.99 seconds still read "99%".
        percent = spendTime / maxTime;
        if (ProgressBar != nullptr) {
            ProgressBar->fillAmount = percent;
        }
        if (PercentageText != nullptr) {
            PercentageText->text = std::to_string(static_cast<int>(std::floor(percent * 100.0f))) + "%";
        }
        co_await NextFrame();
    }
    if (Bar != nullptr) {
        Bar->SetActive(false);
    }
}
