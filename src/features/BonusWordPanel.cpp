/*
 * Keeps the list of bonus words with their items, and runs a meter that trades collected words for
 * coins. The stored reward step picks one entry from each of two tuning tables: the words needed
 * and the coins paid. Redraw and Collect both read them through StepOf, so what is shown and what
 * is paid come from the same entries. The meter runs on the player's stored bonus count, not on
 * the length of BonusWordList.
 */
#include "features/BonusWordPanel.h"

#include "features/Sound.h"
#include "platform/Animator.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "progression/CurrentGameData.h"
#include "services/CompanySDKInterfaces.h"

#include <algorithm>
#include <string>

namespace {
void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// The words needed and the coins paid at the player's reward step; false when the tuning has no such step.
bool StepOf(const CurrentGameData& data, int& step, int& needed, int& reward) {
    const GameDataSetting& tuning = data.GameSettingData;
    step = data.BonusWordUnlockLevel();
    // Both tables must reach the step; if one is shorter, neither output is written and callers
    // stop without drawing or paying.
    if (step < 0 || static_cast<std::size_t>(step) >= tuning.BonusWordUnlock.size() ||
        static_cast<std::size_t>(step) >= tuning.BonusWordReward.size()) {
        return false;
    }
    needed = tuning.BonusWordUnlock[static_cast<std::size_t>(step)];
    reward = tuning.BonusWordReward[static_cast<std::size_t>(step)];
    return true;
}
} // namespace

BonusWordPanel::BonusWordPanel() {
    DefineOperation("Collect", [this] { Collect(); });
    DefineOperation("AddWordTest", [this] { AddWordTest(); });
    DefineOperation("ClosePanel", [this] { DisplayBonusWordPanel(false); });
}

// The word is recorded before an item is attempted, so without a factory, or when it returns null,
// BonusWordList grows and BonusWordObjectList does not. Don't match the two by index.
void BonusWordPanel::AddBonusWordList(const std::string& word) {
    if (std::find(BonusWordList.begin(), BonusWordList.end(), word) != BonusWordList.end()) {
        return;
    }
    BonusWordList.push_back(word);
    if (!BonusWordPref) {
        return;
    }
    Node* parent = FlowObject != nullptr ? FlowObject : &GetNode();
    Node* item = BonusWordPref(parent);
    if (item == nullptr) {
        return;
    }
    if (Text* text = item->GetComponentInChildren<Text>(true)) {
        text->text = word;
    }
    item->SetParent(parent);
    item->Rect().localScale = {1.0f, 1.0f};
    BonusWordObjectList.push_back(item);
}

// Clearing both lists drops the pointers to destroyed items and lets the same words be listed
// again.
void BonusWordPanel::ResetSolvedBonusWord() {
    for (Node* item : BonusWordObjectList) {
        if (item != nullptr) {
            item->Destroy();
        }
    }
    BonusWordObjectList.clear();
    BonusWordList.clear();
}

void BonusWordPanel::DisplayBonusWordPanel(bool flag) {
    GetNode().SetActive(flag);
}

void BonusWordPanel::UpdateBonusWordPanel() {
    GetNode().SetActive(true);
    if (auto* animator = GetNode().GetComponent<Animator>()) {
        animator->SetBool("close", false);
    }
    sound->playMusic(22, 1.0f, false);
    Redraw();
}

void BonusWordPanel::Redraw() {
    if (playerData == nullptr) {
        return;
    }
    int step = 0;
    int needed = 0;
    int reward = 0;
    if (!StepOf(*playerData, step, needed, reward)) {
        return;
    }
    const int count = playerData->BonusCount();
    if (CountText != nullptr) {
        CountText->text = std::to_string(reward);
    }
    // With 3 of 10 words the bar fills to 0.3; a surplus is held at 1. A need of zero or less
    // shows a full bar and avoids the division.
    if (BarImage != nullptr) {
        BarImage->fillAmount =
            needed > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(needed), 0.0f, 1.0f) : 1.0f;
    }
    const bool full = count >= needed;
    Show(RemindText, !full);
    Show(CollectButton, full);
    Show(CollectEffect, full);
}

// Checks the count itself instead of relying on the button being hidden, since the operation can
// also be called by name.
bool BonusWordPanel::Collect() {
    if (playerData == nullptr) {
        Log::Line(kTypeName, "Collect without the player data");
        return false;
    }
    CurrentGameData& data = *playerData;
    int step = 0;
    int needed = 0;
    int reward = 0;
    if (!StepOf(data, step, needed, reward)) {
        Log::Line(kTypeName, "no bonus reward at step " + std::to_string(step));
        return false;
    }
    if (data.BonusCount() < needed) {
        return false;
    }
    sound->playMusic(2, 1.0f, false);
    {
        // The braces end the batch before the statistics and the redraw, which then read the
        // updated values.
        SettingsStore::Batch together(SettingsStore::Shared());
        // Only the words needed are spent: 12 collected with 10 needed leaves 2 towards the next
        // reward.
        data.SetBonusCount(data.BonusCount() - needed);
        data.SetBonusWordUnlockCount(data.BonusWordUnlockCount() + 1);
        data.SetMoney(data.Money() + reward);
        // Step 0 moves to 1 and step 1 to 2; from 2 on the step stays, so later collections repeat
        // that reward.
        if (step <= 1) {
            data.SetBonusWordUnlockLevel(step + 1);
        }
    }
    CompanySDKInterfaces::Statistics::Upload101Statistics(CurrentGameData::ID101(), "word_extra_bonus", "", "",
                                                          std::to_string(data.BonusWordUnlockCount()), true);
    CompanySDKInterfaces::Statistics::Upload103Statistics(
        CurrentGameData::ID103(), "word_coin_get", std::to_string(reward), "2", std::to_string(data.UnlockLevel()));
    Redraw();
    return true;
}

void BonusWordPanel::AddWordTest() {
    if (playerData != nullptr) {
        playerData->SetBonusCount(playerData->BonusCount() + 1);
    }
    UpdateBonusWordPanel();
}

void BonusWordPanel::UpdateBonusWordList(const std::string& word) {
    BonusWordList.push_back(word);
}
