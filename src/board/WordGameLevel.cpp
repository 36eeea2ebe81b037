// The life of a level: the controller's start-up, level start with the
// restore of an unfinished level, the start and leave covers, the won level,
// going on, leaving to the map, saving when the app is paused, the one-time
// offer and the test switches of non-release builds.
#include "board/ComboCtrl.h"
#include "board/GridBuilder.h"
#include "board/PropHintUI.h"
#include "board/SaveCurrentLevelData.h"
#include "board/ThemeWordUI.h"
#include "board/TileCtrl.h"
#include "board/WordData.h"
#include "board/WordGame.h"
#include "features/DailyGiftInit.h"
#include "features/NewGuideCtrl.h"
#include "features/OneTimeOfferPanel.h"
#include "features/PiggyBankCtrl.h"
#include "features/ShopInitialization.h"
#include "features/Sound.h"
#include "features/StrengthController.h"
#include "features/UIPanelCtrl.h"
#include "features/VideoPanelUI.h"
#include "platform/AnalyticsSdk.h"
#include "platform/LayoutGroup.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/LevelButtonCtrl.h"
#include "progression/LevelMap.h"
#include "progression/TimeCtrl.h"
#include "services/CompanySDK.h"
#include "services/CompanySDKCode.h"
#include "services/CompanySDKInterfaces.h"
#include "services/CompanySDKInterfacesWindfall.h"
#include "store/AdmobInGameScene.h"
#include "store/GameIAPManager.h"
#include "store/OneTimeOfferInitialization.h"
#include "store/SubsManager.h"

#include <algorithm>
#include <utility>

namespace {
// Takes a level from its start to the win or the exit. InitGame clears what the last level left,
// restores a matching save and starts cloudProcess, which builds the board one second later under
// the cover. SetEndGameData records a win, EndGameLogic shows the win panel, and NextGameLogic
// chooses between the next level, an ad and the way back to the map. SaveLevel depends on
// boardBuilt_, which is true only between the board's build and its clearing, so each exit saves
// before CloseLevel runs.
void Play(Sound& sound, int clip) {
    sound.playMusic(clip, 1.0f, false);
}

// A part the scene did not set is looked up once it exists (the map and the features are built later).
template <typename T> void FindIfUnset(T*& part) {
    // A part already set is kept, so the lookup can be repeated at each level start. One that is
    // not found stays null, which is why users of these parts test for it.
    if (part == nullptr) {
        part = Loop::Current().Root().GetComponentInChildren<T>(true);
    }
}

// Fills in the common id, so callers give only the operation and its details.
void Upload103(const std::string& operation, const std::string& object, const std::string& entrance,
               const std::string& tab) {
    CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), operation, object, entrance, tab);
}
} // namespace

// ---- Start-up ----

void WordGame::StartUpLaunch(GameManager& manager, CurrentGameData& data, CompanySDK& companySdk,
                             SubsManager& subscriptions) {
    data.PreSetupData();
    Loop::Current().SetTargetFrameRate(60);
    CompanySDKInterfaces::Statistics::Init("");
    CompanySDKInterfaces::Statistics::SetProtocol105IdForiOS(CompanySDKCode::IDForProtocol105());
    companySdk.Init(false);
    CompanySDKInterfaces::BuySDK::Init(CompanySDKCode::IDForProtocol45(), std::to_string(CompanySDKCode::Cid()),
                                       CompanySDKCode::ProductKey(), CompanySDKCode::AccessKey(), false);
    subscriptions.Init(
        "", {{"price1", GameIAPManager::IAPID::SubsIDMonth()}, {"price2", GameIAPManager::IAPID::SubsIDYear()}});
    // Comes after Init, which is what names the two subscriptions.
    subscriptions.QueryAllSubsPurchases();
    // A non-release build logs, and so do the maker's SDKs (the level screen's tools button follows it).
    const bool release = manager.Release;
    Log::SetEnabled(!release);
    if (!release) {
        ShowDebug();
    }
    data.InitialGameData();
    AnalyticsSdk::Shared().Initialize();
    // The collapse-finished notification is subscribed when the controller is made.
    Upload103("word_enters", "", "", "");
    // Goes to the statistics directly because this record carries its own id, 1889, not the one
    // Upload103 puts in.
    CompanySDKInterfaces::Statistics::Upload103Statistics(1889, "open_app", "",
                                                          std::to_string(CompanySDKCode::IDForProtocol105()), "");
}

void WordGame::StartUpScreen() {
    InitTestLogic();
    // Must come before the two steps below: the map and the shop part they use may be found only
    // here.
    FindSceneParts();
    ListenToMap();
    if (shopInitialization != nullptr) {
        shopInitialization->productInitialization();
    }
}

void WordGame::ListenToMap() {
    // The connection test lets this be called again without a second subscription, which would
    // start a chosen level twice.
    if (levelMap != nullptr && !selectLevelSubscription_.Connected()) {
        selectLevelSubscription_ = levelMap->SelectLevelEvent.Subscribe([this](int level) { InitGame(level); });
    }
}

void WordGame::FindSceneParts() {
    // The player data's own save object comes first; the scene is searched only when it has none.
    if (saveCurrentLevelData == nullptr && playerData != nullptr) {
        saveCurrentLevelData = playerData->saveCurrentLevelData;
    }
    FindIfUnset(saveCurrentLevelData);
    if (saveCurrentLevelData != nullptr && saveCurrentLevelData->gridBuilder == nullptr) {
        saveCurrentLevelData->gridBuilder = grid;
    }
    if (saveCurrentLevelData != nullptr) {
        // Set on each call, unlike the grid above, so the save works on this controller's session
        // even if another controller used it before.
        saveCurrentLevelData->levelSession = &session;
    }
    FindIfUnset(levelMap);
    FindIfUnset(levelButtonCtrl);
    FindIfUnset(dailyGiftInit);
    FindIfUnset(strengthController);
    FindIfUnset(shopInitialization);
    FindIfUnset(oneTimeOfferPanel);
    FindIfUnset(admobInGameScene);
}

// ---- Level start ----

void WordGame::InitGame(int level) {
    FindSceneParts();
    if (BlockPanel != nullptr) {
        BlockPanel->SetActive(true);
    }
    if (InGameCanvas != nullptr) {
        InGameCanvas->SetActive(true);
    }
    // A level started from the home screen (its Play button, a link) takes the home screen's place.
    if (HomePageCanvas != nullptr) {
        HomePageCanvas->SetActive(false);
    }
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->HideWinPanel();
        // The leave cover runs on the interface panel, where StopAllCoroutines below does not
        // reach it. Left running, it would switch off the new level's start cover too early.
        if (exitCoverRoutine_ != 0) {
            uiPanelCtrl->StopCoroutine(exitCoverRoutine_);
            exitCoverRoutine_ = 0;
        }
    }
    if (comboCtrl != nullptr) {
        comboCtrl->ResetEffect();
    }
    const int unlocked = playerData->UnlockLevel();
    // A level beyond the unlocked one is reported and lowered: with 12 unlocked, a request for 15
    // starts 12.
    if (level > unlocked) {
        AnalyticsSdk::Design("LevelUnlockAbnormal");
        level = unlocked;
    }
    GameManager& manager = *gameManager;
    // Set before the restore below, which compares the saved level with this number.
    manager.currentLevel = level;
    // Ends what the last level left under way, such as a start cover about to build its board or a
    // delayed CallAutoBuild. Either would otherwise act on the new level.
    StopAllCoroutines();
    CancelInvoke();
    levelEnded_ = false;
    // From here until cloudProcess has built the board, SaveLevel writes nothing, so a pause under
    // the cover keeps the save on disk as it was.
    boardBuilt_ = false;
    rebuildPending_ = false;
    keptTipCount_ = 0;
    restoredTips_.clear();
    playerData->ReadEditLevel(level);

    selectedTiles.clear();
    tipsLetters.clear();
    tipsLetterCount = 0;
    if (propHintUI != nullptr) {
        propHintUI->InitPropHintUI();
    }
    // The bubble starts empty, at its empty size, wherever the last level left it.
    SetBubbleText("");
    if (currentWordObject != nullptr) {
        currentWordObject->SetActive(false);
        // The Bible edition's bubble stays above the board as well (over the verse line): low over the
        // floor, as (0, -650) from the screen's middle, it covered the bottom tiles, on a tall screen more.
        LayoutRebuilder::ForceRebuildLayoutImmediate(*currentWordObject);
    }
    comboCount = 0;
    grid->ClearPreBuild();
    grid->GridInit();
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->InitialUI();
    }
    // The last level's theme must not show while this one's caption is not due (a first visit shows none).
    if (ThemeWordShow != nullptr) {
        ThemeWordShow->ClearTheme();
    }

    // Emptied before the restore, which leaves every word in foundWords out of the remaining ones;
    // an old entry could take a word from this level.
    session.foundWords.clear();
    session.foundBonusWords.clear();
    session.layoutOrderReversed = false;
    SetUpGameTryBefore();
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->InitVerse();
    }
    if (playerData->wordData != nullptr) {
        playerData->wordData->UpdateThemeWordData();
    }
    // Fixed here because winning raises the unlocked level. With 12 unlocked, level 12 is new and
    // stays so after the win makes it 13; a replay of 7 is not new.
    newLevel = manager.currentLevel == playerData->UnlockLevel();
    if (strengthController != nullptr) {
        strengthController->HideStrengthBar(false);
    }
    const LevelRecord& record = session.record;
    // Equal sizes mean no theme word has been found yet, so a level resumed with found words keeps
    // the coin letter and question mark state it had.
    if (newLevel && session.remainingThemeWords.size() == record.themeWordList.size()) {
        if (piggyBankCtrl != nullptr) {
            piggyBankCtrl->UpdateLetterCoin(static_cast<int>(record.themeWordList.size()));
        }
        // A step of 3 in the record gives 4, while 0 stays 0.
        playerData->SetQuestionMarkStep(record.initialStep != 0 ? record.initialStep + 1 : 0);
    }
    if (grid != nullptr) {
        grid->buildOrShuffle = true;
    }
    // Ends a touch carried over from before. The selection was emptied above, so no tile of the
    // last board goes into it.
    HandleTouchUp({});
    selectedTile = nullptr;
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->changeBackground(record.chapterIndex);
    }
    TimeCtrl::levelTime = 0;
    firstTouchTile = true;
    FirstCollapsed = true;
    if (piggyBankCtrl != nullptr) {
        piggyBankCtrl->InitPiggy();
    }
    // Started only after StopAllCoroutines above, which would end it. The board does not exist yet
    // when InitGame returns.
    StartCoroutine(cloudProcess());
    AdmobInGameScene::ShowBanner = true;
}

// Tells whether the save belongs to the level being started, so currentLevel must be set before
// the call.
bool WordGame::PlayNewLevelBefore() {
    return saveCurrentLevelData != nullptr && saveCurrentLevelData->GetSavedLevel() == gameManager->currentLevel;
}

// Puts the saved tiles, found words and lit tips back into the session, then works out which words
// remain. Without a matching save the level stays as it was read. It runs before the board is
// built, so it changes only data and the interface.
void WordGame::SetUpGameTryBefore() {
    if (saveCurrentLevelData == nullptr) {
        return;
    }
    const bool matched = PlayNewLevelBefore();
    saveCurrentLevelData->GetSavedLevel();
    // A won level's slot holds no tiles, so a replay of it passes the level check but stops here
    // and starts fresh.
    if (!matched || !saveCurrentLevelData->HasSavedLetter()) {
        return;
    }
    LevelRecord& record = session.record;
    std::vector<LetterObject> tiles = saveCurrentLevelData->GetCurrentAsset();
    // An empty list leaves the record's own layout in place.
    if (!tiles.empty()) {
        record.letterList = std::move(tiles);
    }
    saveCurrentLevelData->setSolvedWord();
    saveCurrentLevelData->setSolvedBonusWord();
    // There are no tiles to light yet, so the places wait here until cloudProcess has built the
    // board.
    restoredTips_ = saveCurrentLevelData->GetHintedTiles();
    if (uiPanelCtrl != nullptr) {
        for (const std::string& word : session.foundWords) {
            uiPanelCtrl->UpdateUIAfterSolvedWord(word);
        }
        for (const std::string& word : session.foundBonusWords) {
            uiPanelCtrl->UpdateUIAfterSolvedBonusWord(word);
        }
    }
    std::vector<ThemeWordObject> remain;
    // Keeps the record's order: of SUN, MOON and STAR with MOON found, SUN and STAR remain.
    for (const ThemeWordObject& word : record.themeWordList) {
        if (std::find(session.foundWords.begin(), session.foundWords.end(), word.word) == session.foundWords.end()) {
            remain.push_back(word);
        }
    }
    session.remainingThemeWords = std::move(remain);
}

// The cover stays up for two seconds and the board is built in the middle, so the player does not
// see it being put together.
Routine WordGame::cloudProcess() {
    if (CloudProcess != nullptr) {
        CloudProcess->SetActive(true);
    }
    grid->cloudFinish = false;
    if (newGuideCtrl != nullptr) {
        newGuideCtrl->PreSetUpUI(playerData->UnlockLevel());
    }
    if (ThemeWordShow != nullptr) {
        ThemeWordShow->HideTheme();
    }
    co_await WaitSeconds(1.0);
    AnalyticsSdk::Progression(AnalyticsProgressionStatus::Start, std::to_string(gameManager->currentLevel));
    if (admobInGameScene != nullptr) {
        admobInGameScene->OnGameBegin();
    }
    if (newGuideCtrl != nullptr) {
        newGuideCtrl->ShowBonusRemind();
    }
    grid->cloudFinish = true;
    grid->BuildGrid();
    // From here SaveLevel writes the level, as its tiles are now there to be saved.
    boardBuilt_ = true;
    // Needs the built board, because it looks the tiles up by place. The exchange empties the
    // list, so the tips are restored once only.
    ShowKeptTips(std::exchange(restoredTips_, {}));
    if (ThemeWordShow != nullptr) {
        ThemeWordShow->ShowTheme();
    }
    co_await WaitSeconds(1.0);
    if (CloudProcess != nullptr) {
        CloudProcess->SetActive(false);
    }
    if (MovingMoney != nullptr) {
        MovingMoney->SetAsLastSibling();
    }
}

// Keeps the timing of the start cover but builds nothing. LeaveGameIE closes the level after the
// first second, while the cover still has a second to go.
Routine WordGame::cloudProcessExit() {
    if (CloudProcess != nullptr) {
        CloudProcess->SetActive(true);
    }
    grid->cloudFinish = false;
    if (newGuideCtrl != nullptr) {
        newGuideCtrl->PreSetUpUI(playerData->UnlockLevel());
    }
    co_await WaitSeconds(1.0);
    if (newGuideCtrl != nullptr) {
        newGuideCtrl->ShowBonusRemind();
    }
    grid->cloudFinish = true;
    co_await WaitSeconds(1.0);
    if (CloudProcess != nullptr) {
        CloudProcess->SetActive(false);
    }
}

// ---- The won level ----

Routine WordGame::BlockPanelEndGame(float deltaTime) {
    // Despite its name, deltaTime is the whole time in seconds that the end panel stays up. Both
    // block panels go down together afterwards.
    if (EndGameBlockPanel != nullptr) {
        EndGameBlockPanel->SetActive(true);
    }
    co_await WaitSeconds(deltaTime);
    if (BlockPanel != nullptr) {
        BlockPanel->SetActive(false);
    }
    if (EndGameBlockPanel != nullptr) {
        EndGameBlockPanel->SetActive(false);
    }
}

// Records the win: statistics, the next level's number, the unlocked level and the emptied save
// slot. It must run once per win, because newLevel stays true and a second run would unlock one
// more level.
void WordGame::SetEndGameData() {
    Play(*sound, 23);
    GameManager& manager = *gameManager;
    const std::string level = std::to_string(manager.currentLevel);
    AnalyticsSdk::Progression(AnalyticsProgressionStatus::Complete, level);
    SettingsStore::Shared().SetInt(CurrentGameData::NowLevel, manager.currentLevel + 1);
    playerData->AchievementEvent("02alllevel", 0, 0, 0);
    // Only the newest level moves the unlocked one: winning 12 with 12 unlocked gives 13, while a
    // replay of 7 changes nothing here.
    if (newLevel) {
        playerData->SetUnlockLevel(playerData->UnlockLevel() + 1);
        playerData->AchievementEvent("01newlevel", 0, 0, 0);
        playerData->SetUnlockScore(0);
        playerData->SetClueToolBuy(0);
    }
    // A won level must not come back half played: its slot now holds no tiles.
    if (saveCurrentLevelData != nullptr) {
        saveCurrentLevelData->ClearSlot(session.record);
    }
    // The time counts from InitGame, which sets it to zero.
    Upload103("word_game_time", std::to_string(TimeCtrl::levelTime), "", level);
    Upload103("word_game_win", "", "", level);
}

// Waits until the piggy button has gone, or a single frame when there is none, and only then opens
// the win panel.
Routine WordGame::EndGameLogic() {
    if (piggyBankCtrl != nullptr) {
        co_await piggyBankCtrl->HidePiggyButtonIE();
    } else {
        co_await NextFrame();
    }
    if (newLevel) {
        AdmobInGameScene::ShowBanner = false;
    }
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->ShowWinPanel(newLevel);
    }
    // True after a newly won level, since SetEndGameData has already raised the unlocked level: 12
    // + 1 is 13. A replay of the level just below the unlocked one passes as well.
    if (gameManager->currentLevel + 1 == playerData->UnlockLevel()) {
        selectedTiles.clear();
        selectedTile = nullptr;
    }
}

// ---- Going on ----

void WordGame::NextGameLogic() {
    Play(*sound, 2);
    CurrentGameData& data = *playerData;
    GameManager& manager = *gameManager;
    // Counts down to the next ad and stops at -1. Starting from 2, three calls give 1, 0 and -1,
    // and an ad is tried only below zero.
    if (data.AdLevelgapLocal >= 0) {
        data.AdLevelgapLocal -= 1;
    }
    // DetectOneTimeOffer compares this count with the offer's interval.
    data.SetOneTimeCount(data.OneTimeCount() + 1);
    const int unlocked = data.UnlockLevel();
    // After the last level there is no next one, so the way leads to the map. Both tests are
    // needed: with everything unlocked, a replay of an earlier level still goes on to the one
    // after it.
    if (unlocked >= manager.totalLevel && manager.currentLevel == manager.totalLevel) {
        StartCoroutine(LeaveGameIE());
        return;
    }
    if (unlocked == 11 && data.NewGuidStep() == 4) {
        data.SetNewGuidStep(5);
    }
    const int questOpen = data.GameSettingData.QuestOpen;
    // A replay goes straight on, and so does a new level unless its win unlocked level 11 or the
    // quest level. Those two cases fall through to the map below.
    if (!newLevel || (unlocked != 11 && unlocked != questOpen)) {
        // A video already watched for this win skips both offers; NextLevel clears the mark for
        // the next win.
        if (!data.FinishedVideo) {
            if (uiPanelCtrl != nullptr && uiPanelCtrl->ShouldDisplayWindfallInWin(newLevel) &&
                SettingsStore::Shared().HasKey(CurrentGameData::windfallUser) && data.WindfallUser() == "1" &&
                CompanySDKInterfacesWindfall::IsSDKReady()) {
                manager.CallBackEndFromSelf = true;
                Upload103("Word_windfall_show", "", "2", "");
                // The slot does not stop the flow: NextLevel below still runs in the same call.
                CompanySDKInterfacesWindfall::ShowSlot(1);
            } else if (data.AdLevelgapLocal < 0 && admobInGameScene != nullptr &&
                       admobInGameScene->HandleAdInWinDialog()) {
                // The countdown starts again once an ad was taken up. The return leaves
                // currentLevel unchanged, so the next level does not start from this call.
                data.AdLevelgapLocal = data.GameSettingData.AdLevelgap;
                return;
            }
        }
        NextLevel();
        return;
    }
    for (TileCtrl* tile : selectedTiles) {
        tile->Select(false);
    }
    if (unlocked == questOpen && newGuideCtrl != nullptr) {
        newGuideCtrl->ShowDisplayQuestGuide();
    }
    StartCoroutine(LeaveGameIE());
}

// Moves to the following level through InitGame, which lowers the number again if it lies above
// the unlocked level.
void WordGame::NextLevel() {
    playerData->FinishedVideo = false;
    GameManager& manager = *gameManager;
    manager.currentLevel += 1;
    const std::string level = std::to_string(manager.currentLevel);
    Upload103("word_game_open", "", "2", level);
    Upload103("word_coin_before", std::to_string(playerData->Money()), "", level);
    Play(*sound, 18);
    InitGame(manager.currentLevel);
}

// ---- Leaving ----

void WordGame::LeaveGame() {
    ++leaveCount;
    Play(*sound, 2);
    // Saved at once, while the board still stands; a second later CloseLevel clears it and
    // SaveLevel would have nothing to write.
    SaveLevel();
    StartCoroutine(LeaveGameIE());
}

Routine WordGame::LeaveGameIE() {
    // The leave cover outlives the level screen, which hides under it.
    exitCoverRoutine_ =
        uiPanelCtrl != nullptr ? uiPanelCtrl->StartCoroutine(cloudProcessExit()) : StartCoroutine(cloudProcessExit());
    // Waits until the cover has been up for a second, so the change from board to map happens
    // beneath it.
    co_await WaitSeconds(1.0);
    UpdateChapterList();
    if (levelButtonCtrl != nullptr) {
        levelButtonCtrl->DisplayLevelButtonToggle(true);
    }
    if (dailyGiftInit != nullptr) {
        dailyGiftInit->DailyGiftDefault();
    }
}

// Saves before closing, as LeaveGame does, but without a cover or a wait.
void WordGame::LeaveToHome() {
    SaveLevel();
    CloseLevel();
}

// Also closes the level, which its name does not tell, so the level must be saved before this is
// called.
void WordGame::UpdateChapterList() {
    if (levelMap != nullptr) {
        levelMap->updateLevel(playerData->UnlockLevel());
    }
    CloseLevel();
}

// Clears the board and both board flags before hiding the screen. A SaveLevel that comes later
// then leaves the slot alone instead of writing an empty board over it.
void WordGame::CloseLevel() {
    grid->ClearPreBuild();
    grid->GridInit();
    boardBuilt_ = false;
    rebuildPending_ = false;
    if (comboCtrl != nullptr) {
        comboCtrl->ResetEffect();
    }
    if (InGameCanvas != nullptr) {
        InGameCanvas->SetActive(false);
    }
}

// ---- Saving ----

bool WordGame::LevelInPlay() const {
    // This is also true under the start cover, before any tile is there; SaveLevel handles that
    // case itself.
    return InGameCanvas != nullptr && InGameCanvas->ActiveInHierarchy() && !levelEnded_;
}

// Writes one of two boards: the one on the screen, or during a rebuild the one to come. True means
// that nothing failed, not that something was written.
bool WordGame::SaveLevel() {
    if (saveCurrentLevelData == nullptr) {
        Log::Line(kTypeName, "SaveLevel: no progress save");
        return false;
    }
    // Before the board is built its tiles are not on the screen yet; the save
    // on disk still holds them, so writing now would lose them. Nothing failed.
    if (!boardBuilt_) {
        return true;
    }
    // While a rebuild's old tiles go, the board to come is saved in their place.
    if (LayOutPendingRebuild()) {
        const LevelRecord& record = session.record;
        // The record already holds the new layout, so the lit tips are saved at their places there
        // and not where the old tiles stood.
        return saveCurrentLevelData->SaveLaidOutLevel(record, KeptTipPlaces(record.letterList));
    }
    return saveCurrentLevelData->SaveLevelData(session.record);
}

void WordGame::OnApplicationPause(bool paused) {
    // The call that reports the return from a pause is ignored, and so is a level that is won or
    // not on the screen.
    if (!paused || !LevelInPlay()) {
        return;
    }
    // Ends the swipe first, so the save is not made with a word half selected.
    HandleTouchUp({});
    // A save that throws is logged here and does not carry the exception into the platform's pause
    // handling.
    try {
        if (!SaveLevel()) {
            Log::Line(kTypeName, "OnApplicationPause: the level was not saved");
        }
    } catch (const std::exception& error) {
        Log::Line(kTypeName, std::string("OnApplicationPause: saving failed: ") + error.what());
    }
}

// ---- The one-time offer ----

void WordGame::oneTimeOfferStart() {
    // Cleared first, so each early return below leaves it saying that no offer popped up; only the
    // last line sets it.
    oneTimeOfferShow = false;
    const auto& pending = OneTimeOfferInitialization::product1ContentsList;
    if (pending.size() == 1 && pending.front().isAdsItem) {
        return;
    }
    // An ads item at the front is passed over: for an ads item followed by two offers the index is
    // 1. A list holding nothing else has already returned above.
    const int index = !pending.empty() && pending.front().isAdsItem ? 1 : 0;
    if (!DetectOneTimeOffer(index)) {
        return;
    }
    Log::Line(kTypeName, "One time offer in");
    const Product1Content& offer = pending[static_cast<std::size_t>(index)];
    // Offer ids start at 1 and the counts at 0, so id 3 uses slot 2. The range test below also
    // catches an id of 0, which gives -1.
    const int slot = offer.oneTimeID - 1;
    const std::vector<int> shown = playerData->getOneTimeOfferTimes();
    if (slot < 0 || static_cast<std::size_t>(slot) >= shown.size()) {
        Log::Line(kTypeName, "one-time offer " + std::to_string(offer.oneTimeID) + " has no daily count");
        return;
    }
    // With a limit of 2, an offer shown once is shown again and its count becomes 2; after that it
    // stops here.
    if (shown[static_cast<std::size_t>(slot)] >= offer.sale_limit) {
        return;
    }
    playerData->setOneTimeOfferTimes(slot, shown[static_cast<std::size_t>(slot)] + 1);
    Upload103("word_offer_show", "1", std::to_string(slot), std::to_string(playerData->UnlockLevel()));
    if (oneTimeOfferPanel != nullptr) {
        oneTimeOfferPanel->UpdateOneTimeOfferPanel(index);
    }
    if (OneTimeOfferPanelObject != nullptr) {
        OneTimeOfferPanelObject->SetActive(true);
    }
    // The event's number is one above the id: id 1 sends popupGift1002 and id 4 sends
    // popupGift1005. Other ids send none.
    if (offer.oneTimeID >= 1 && offer.oneTimeID <= 4) {
        AnalyticsSdk::Design("popupGift100" + std::to_string(offer.oneTimeID + 1));
    }
    oneTimeOfferShow = true;
}

// An offer is due when enough levels have gone by and the player holds less than half the coins it
// gives. For 500 coins, a player with 249 gets it and one with 250 does not. An index outside the
// list gives false.
bool WordGame::DetectOneTimeOffer(int index) {
    const auto& pending = OneTimeOfferInitialization::product1ContentsList;
    if (pending.empty() || index < 0 || static_cast<std::size_t>(index) >= pending.size()) {
        return false;
    }
    const Product1Content& offer = pending[static_cast<std::size_t>(index)];
    return playerData->OneTimeCount() >= offer.sale_interval && playerData->Money() < offer.getCoins / 2;
}

// ---- Test switches ----

void WordGame::InitTestLogic() {
    // The tools' button shows only in a non-release build; their panel opens from it.
    const bool release = gameManager->Release;
    if (testCanvasButton != nullptr) {
        testCanvasButton->SetActive(!release);
    }
    // A release build forces the panel off. Otherwise it keeps its state and switchTestButton
    // opens or closes it.
    if (testCanvas != nullptr && release) {
        testCanvas->SetActive(false);
    }
}

void WordGame::ShowDebug() {
    // One try covers all the calls, so the first that throws skips the rest; the failure is logged
    // and the start-up goes on.
    try {
        CompanySDKInterfaces::BuySDK::SetDebugMode();
        CompanySDKInterfaces::BuySDK::SetAFDebugLog(true);
        CompanySDKInterfaces::ABTest::EnableLog(true);
        CompanySDKInterfaces::Statistics::EnableLog(true);
        CompanySDKInterfaces::Subscription::EnableLog(true);
    } catch (const std::exception& error) {
        Log::Line(kTypeName, std::string("ShowDebug: ") + error.what());
    }
}

void WordGame::switchTestButton() {
    if (testCanvas != nullptr) {
        testCanvas->SetActive(!testCanvas->ActiveSelf());
    }
}

// Solves the word FindTipsLetter gives, without a swipe. It selects and hides the tiles, takes the
// word off the remaining list and runs the same collapse routine with the word's letters.
void WordGame::SolveWord() {
    selectedTiles.clear();
    std::vector<TileCtrl*> word = grid->FindTipsLetter();
    if (word.empty()) {
        return;
    }
    std::string letters;
    for (TileCtrl* tile : word) {
        tile->Select(true);
        tile->GetNode().SetActive(false);
        selectedTiles.push_back(tile);
        letters += tile->letter;
    }
    auto& remain = session.remainingThemeWords;
    // The joined tile letters must equal the theme word exactly; if none matches, the list stays
    // as it is.
    remain.erase(std::remove_if(remain.begin(), remain.end(),
                                [&letters](const ThemeWordObject& theme) { return theme.word == letters; }),
                 remain.end());
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->UpdateUIAfterSolvedWord(letters);
    }
    // The routine takes the text by value, so it keeps its own copy after this function's string
    // is gone.
    StartCoroutine(CollapsedRoutine(letters));
    selectedTiles.clear();
}
