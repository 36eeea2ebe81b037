/*
 * Drives the home screen from launch to the level map and back. At start a coroutine holds back
 * the play button until the player's A/B group is settled, then sets up what depends on it.
 * EnterGame does the once-per-launch work, hides this screen and opens the map; ShowHomePage
 * brings the screen back. `firstTime` tells the first entry from later ones and also picks the
 * animation, while `firstPending_` passes each refresh on to the next Update.
 */
#include "progression/HomeScreen.h"

#include "board/WordData.h"
#include "features/DailyGiftInit.h"
#include "features/Sound.h"
#include "features/StrengthController.h"
#include "features/SubscribeView.h"
#include "platform/Animator.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "platform/Sprites.h"
#include "platform/Widgets.h"
#include "progression/ChapterBuilder.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/HomePageLoadingUI.h"
#include "progression/LevelButtonCtrl.h"
#include "progression/LevelMap.h"
#include "services/CompanySDKCode.h"
#include "services/CompanySDKInterfaces.h"
#include "services/CompanySDKInterfacesWindfall.h"
#include "services/FirstCashRewardView.h"
#include "services/WindfallData.h"

#include <algorithm>
#include <string>

namespace {
// Does nothing for a hidden node, whose animator would not keep the value; callers must repeat the
// call once the node is shown.
void SetFirst(Node* node, bool first) {
    if (node == nullptr || !node->ActiveInHierarchy()) {
        return;
    }
    if (auto* animator = node->GetComponent<Animator>()) {
        animator->SetBool("first", first);
    }
}

// A reference that was already set wins over the search. The result can still be null, so users of
// these members check them.
template <typename T> T* OrFound(T* set) {
    return set != nullptr ? set : Loop::Current().FindObjectOfType<T>();
}
} // namespace

void HomeScreen::Awake() {
    DefineOperation("EnterGame", [this] { EnterGame(); });
    DefineOperation("ShowHomePage", [this] { ShowHomePage(); });
}

void HomeScreen::OnEnable() {
    RefreshTitleAndBackground();
}

// The references are completed before the coroutine starts, because it uses several of them.
void HomeScreen::Start() {
    subscribeView = OrFound(subscribeView);
    strengthController = OrFound(strengthController);
    windfallData = OrFound(windfallData);
    wordData = OrFound(wordData);
    StartCoroutine(StartRoutine());
}

void HomeScreen::Update() {
    // The animation bools are set once the screen is fully shown (animators forget them while hidden).
    if (!firstPending_) {
        return;
    }
    // Cleared before the work, so each refresh is applied once. During the first start the play
    // button may still be hidden and is then skipped; StartRoutine sets its bool after showing it.
    firstPending_ = false;
    SetFirst(PlayButton != nullptr ? &PlayButton->GetNode() : nullptr, firstTime);
    const int languageType = gameManager->getLanguageType();
    // The sign is tested before the cast, which would turn a negative type into a huge index.
    if (languageType >= 0 && static_cast<std::size_t>(languageType) < PlayTitle.size()) {
        SetFirst(PlayTitle[static_cast<std::size_t>(languageType)], firstTime);
    }
}

void HomeScreen::RefreshTitleAndBackground() {
    firstPending_ = true;
    const int languageType = gameManager->getLanguageType();
    for (std::size_t i = 0; i < PlayTitle.size(); ++i) {
        if (PlayTitle[i] != nullptr) {
            PlayTitle[i]->SetActive(static_cast<int>(i) == languageType);
        }
    }
    if (BGImage == nullptr || playerData == nullptr) {
        return;
    }
    std::string path;
    if (languageType == 4) {
        path = "Bible/BG/bg0" + std::to_string(Random::Range(1, 9));
    } else {
        ChapterBuilder::Build();
        const auto& chapters = ChapterBuilder::chapter;
        const int count = static_cast<int>(chapters.size());
        // Ten levels share a chapter: levels 1 to 10 give index 0, level 11 gives 1. Levels beyond
        // the table stay on the last chapter, and an empty table gives -1, which the fallback
        // below catches.
        const int index = std::min(count - 1, (playerData->UnlockLevel() - 1) / 10);
        // An edition without its chapter table shows the first chapter's picture.
        const std::string photoIndex =
            index >= 0 ? chapters[static_cast<std::size_t>(index)].photoIndex : std::string("1");
        path = "BackGround/" + photoIndex;
    }
    // A missing picture leaves the background empty (and an empty image would draw a plain quad).
    const bool found = Sprites::Find(path) != nullptr;
    BGImage->sprite = found ? path : std::string();
    BGImage->SetEnabled(found);
}

// Settles the group in order: a stored one is kept, a player with a group from an earlier round
// gets A at once, and anybody else waits behind the loading bar. Without a loading bar there is no
// wait and group A follows directly.
Routine HomeScreen::StartRoutine() {
    SettingsStore& store = SettingsStore::Shared();
    GameManager& manager = *gameManager;
    if (PlayButton != nullptr) {
        PlayButton->GetNode().SetActive(false);
        PlayButton->SetInteractable(false);
    }
    const auto showSettings = [this] {
        if (SettingButton != nullptr) {
            SettingButton->SetActive(true);
        }
    };
    bool olderGroup = false;
    // Looks for keys numbered below the current index; with an index of 4 it would try 1, 2 and 3.
    // One hit is enough.
    for (int i = 1; i < CurrentGameData::CurDifficultyNumberIndex; ++i) {
        if (store.HasKey(CurrentGameData::difficultyNumber + std::to_string(i))) {
            olderGroup = true;
            break;
        }
    }
    if (store.HasKey(CurrentGameData::curDifficultyNumber)) {
        showSettings();
        co_await WaitSeconds(1.0);
    } else if (olderGroup) {
        store.SetString(CurrentGameData::curDifficultyNumber, manager.currentABStringA);
        showSettings();
        co_await WaitSeconds(1.0);
    } else if (homePageLoadingUI != nullptr) {
        homePageLoadingUI->ShowBar();
        co_await homePageLoadingUI->ProgressAni();
    }
    // Repeated for the path through the loading bar, which has not shown the settings button yet.
    showSettings();
    if (!store.HasKey(CurrentGameData::curDifficultyNumber)) {
        // The remote configuration did not answer in time: group A.
        store.SetString(CurrentGameData::curDifficultyNumber, manager.currentABStringA);
    }
    if (windfallData != nullptr) {
        windfallData->SetUpWindfallData();
    }
    if (subscribeView != nullptr) {
        subscribeView->DisplaySubsPanel();
    }
    // Has to follow the group's storing, since the refill interval depends on IsUserA.
    ConfigureEnergy();
    if (PlayButton != nullptr) {
        PlayButton->GetNode().SetActive(true);
        SetFirst(&PlayButton->GetNode(), firstTime);
    }
    // The button is visible but does not react for these 0.4 seconds.
    co_await WaitSeconds(0.2);
    co_await WaitSeconds(0.2);
    if (PlayButton != nullptr) {
        PlayButton->SetInteractable(true);
    }
    startDone_ = true;
}

// Overwrites three of the asset's energy values in the player's data, through a reference, before
// the controller receives them; the upgrade and video amounts stay as loaded. Group A refills a
// unit in 10 minutes and others in 30, so eight units take 80 or 240 minutes.
void HomeScreen::ConfigureEnergy() {
    if (playerData == nullptr) {
        return;
    }
    Strength& strength = playerData->GameSettingData.strength;
    strength.UpdateStrength(gameManager->IsUserA() ? 10 : 30, 12, 8);
    if (strengthController != nullptr) {
        strengthController->SetupStrengthController(strength, playerData->ShopSettingData.StrengthShopItem);
    }
    Log::Line(kTypeName, "energy refill interval " + std::to_string(strength.energy_fill_interval) + " min");
}

void HomeScreen::EnterGame() {
    sound->playMusic(2, 1.0f, false);
    GameManager& manager = *gameManager;
    if (firstTime) {
        // The Bible edition, type 4, skips the windfall start-up altogether.
        if (manager.getLanguageType() != 4) {
            const std::string key = CompanySDKCode::WindfallAppKey();
            const std::string secret = CompanySDKCode::WindfallAppSecret();
            CompanySDKInterfacesWindfall::Android::Init(
                std::to_string(CompanySDKCode::Cid()), std::to_string(CompanySDKCode::DataChannel()),
                CompanySDKCode::IDForProtocol105(), CompanySDKInterfaces::BuySDK::GetUserType(), key, secret,
                !manager.Release, false, key, secret);
        }
        if (playerData != nullptr) {
            playerData->AdLevelgapLocal = 0;
            // Copied before the level map is set up; until then the manager's total is 0.
            manager.totalLevel = playerData->GameSettingData.TotalLevel;
        }
        if (levelMap != nullptr) {
            levelMap->InitLevelMap();
        }
        // Loaded once per launch: the window has them read while the home screen shows.
        if (wordData != nullptr && !wordData->Started()) {
            wordData->InitData();
        }
        // When the first cash reward is shown, the daily gift waits until it has been collected;
        // otherwise the gift comes at once. The handler captures just the gift pointer, and Own
        // ties the subscription to this component.
        if (firstCashRewardView != nullptr && firstCashRewardView->DisplayFirstReward()) {
            DailyGiftInit* gift = dailyGiftInit;
            Own(firstCashRewardView->collectFinished.Subscribe([gift] {
                if (gift != nullptr) {
                    gift->DailyGiftDefault();
                }
            }));
        } else if (dailyGiftInit != nullptr) {
            dailyGiftInit->DailyGiftDefault();
        }
    } else if (dailyGiftInit != nullptr) {
        dailyGiftInit->DailyGiftDefault();
    }
    GetNode().SetActive(false);
    if (mapPage != nullptr) {
        mapPage->SetActive(true);
    }
    if (levelButtonCtrl != nullptr) {
        levelButtonCtrl->DisplayOrHidePanel(true);
    }
    if (strengthController != nullptr) {
        strengthController->ShowUpStrengthBarView(false);
    }
    CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "word_play_click", "", "", "");
    // Cleared last, because the branches above still read it. From here on, refreshes pass false
    // to the animators, and later entries skip the set-up and go straight to the daily gift.
    firstTime = false;
}

// Undoes EnterGame's changes to the energy bar, this screen and the level button panel; the
// start-up coroutine is not started again from here.
void HomeScreen::ShowHomePage() {
    if (strengthController != nullptr) {
        strengthController->HideStrengthBar(false);
    }
    Log::Line(kTypeName, "ShowHomePage");
    GetNode().SetActive(true);
    if (levelButtonCtrl != nullptr) {
        levelButtonCtrl->DisplayOrHidePanel(false);
    }
}
