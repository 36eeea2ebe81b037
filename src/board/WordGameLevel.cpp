// Level start and end, as far as the board needs them: loading the level,
// the start cover and the drop, and unlocking the next level when it is won.
#include "board/ComboCtrl.h"
#include "board/GridBuilder.h"
#include "board/PropHintUI.h"
#include "board/WordData.h"
#include "board/WordGame.h"
#include "features/NewGuideCtrl.h"
#include "features/PiggyBankCtrl.h"
#include "features/Sound.h"
#include "features/UIPanelCtrl.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "services/CompanySDKInterfaces.h"

void WordGame::InitGame(int level) {
    if (BlockPanel != nullptr) {
        BlockPanel->SetActive(true);
    }
    if (InGameCanvas != nullptr) {
        InGameCanvas->SetActive(true);
    }
    if (comboCtrlScr != nullptr) {
        comboCtrlScr->ResetEffect();
    }
    const int unlocked = currentGameDataScr->UnlockLevel();
    if (level > unlocked) {
        AnalyticsSdk::Design("LevelUnlockAbnormal");
        level = unlocked;
    }
    GameManager& manager = GameManager::Instance();
    manager.currentLevel = level;
    manager.unlockLevel = unlocked;
    StopAllCoroutines();
    CancelInvoke();
    levelEnded_ = false;
    currentGameDataScr->ReadEditLevel(level);

    selectedTiles.clear();
    tipsLetters.clear();
    tipsLetterCount = 0;
    if (propHintUIScr != nullptr) {
        propHintUIScr->InitPropHintUI();
    }
    if (currentWordText != nullptr) {
        currentWordText->text.clear();
    }
    if (currentWordObject != nullptr) {
        currentWordObject->SetActive(false);
    }
    comboCount = 0;
    grid->ClearPreBuild();
    grid->GridInit();
    if (UIPanelCtrlScr != nullptr) {
        UIPanelCtrlScr->InitialUI();
    }

    SolvedWord.clear();
    RemainedWord.clear();
    SolvedBonusWord.clear();
    for (const ThemeWordObject& word : CurrentGameData::themeWordListRemain) {
        RemainedWord.push_back(word.word);
    }
    if (currentGameDataScr->wordData != nullptr) {
        currentGameDataScr->wordData->UpdateThemeWordData();
    }
    newLevel = manager.currentLevel == currentGameDataScr->UnlockLevel();
    const LevelRecord& record = CurrentGameData::gameData;
    if (newLevel && CurrentGameData::themeWordListRemain.size() == record.themeWordList.size()) {
        if (piggyBankCtrlScr != nullptr) {
            piggyBankCtrlScr->UpdateLetterCoin(static_cast<int>(record.themeWordList.size()));
        }
        currentGameDataScr->SetQuestionMarkStep(record.initialStep != 0 ? record.initialStep + 1 : 0);
    }
    GridBuilder::buildOrShuffle = true;
    HandleTouchUp({});
    selectedTile = nullptr;
    firstTouchTile = true;
    FirstCollapsed = true;
    StartCoroutine(cloudProcess());
}

Routine WordGame::cloudProcess() {
    if (CloudProcess != nullptr) {
        CloudProcess->SetActive(true);
    }
    grid->cloudFinish = false;
    if (newGuideCtrlScr != nullptr) {
        newGuideCtrlScr->PreSetUpUI(currentGameDataScr->UnlockLevel());
    }
    co_await WaitSeconds(1.0);
    AnalyticsSdk::Progression(AnalyticsProgressionStatus::Start, std::to_string(GameManager::Instance().currentLevel));
    if (newGuideCtrlScr != nullptr) {
        newGuideCtrlScr->ShowBonusRemind();
    }
    grid->cloudFinish = true;
    grid->BuidlGrid();
    if (UIPanelCtrlScr != nullptr) {
        UIPanelCtrlScr->ShowThemeCaption();
    }
    co_await WaitSeconds(1.0);
    if (CloudProcess != nullptr) {
        CloudProcess->SetActive(false);
    }
    if (MovingMoeny != nullptr) {
        MovingMoeny->SetAsLastSibling();
    }
}

Routine WordGame::BlcokPanelEndGame(float delatTime) {
    if (EndGameBlockPanel != nullptr) {
        EndGameBlockPanel->SetActive(true);
    }
    co_await WaitSeconds(delatTime);
    if (BlockPanel != nullptr) {
        BlockPanel->SetActive(false);
    }
    if (EndGameBlockPanel != nullptr) {
        EndGameBlockPanel->SetActive(false);
    }
}

void WordGame::SetEndGameData() {
    Sound::Instance().playMusic(23, 1.0f, false);
    GameManager& manager = GameManager::Instance();
    const std::string level = std::to_string(manager.currentLevel);
    AnalyticsSdk::Progression(AnalyticsProgressionStatus::Complete, level);
    SettingsStore::Shared().SetInt(CurrentGameData::NowLevel, manager.currentLevel + 1);
    currentGameDataScr->AchievementEvent("02alllevel", 0, 0, 0);
    if (newLevel) {
        currentGameDataScr->SetUnlockLevel(currentGameDataScr->UnlockLevel() + 1);
        manager.unlockLevel = currentGameDataScr->UnlockLevel();
        currentGameDataScr->AchievementEvent("01newlevel", 0, 0, 0);
        currentGameDataScr->SetUnlockScore(0);
        currentGameDataScr->SetClueToolBuy(0);
    }
    CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103, "word_game_win", "", "", level);
}

Routine WordGame::EndGameLogic() {
    co_await NextFrame();
    if (UIPanelCtrlScr != nullptr) {
        UIPanelCtrlScr->ShowWinPanel(newLevel);
    }
    if (GameManager::Instance().currentLevel + 1 == currentGameDataScr->UnlockLevel()) {
        selectedTiles.clear();
        selectedTile = nullptr;
    }
}

void WordGame::oneTimeOfferStart() {
    oneTimeOfferShow = false;
}
