/*
 * Passes the level's events on to the widgets of the level screen. InitialUI resets them for a
 * level and calls UpdateUI, which rereads the coin total and the button states; later calls change
 * single parts as words are found. Methods that are called by name are registered in the
 * constructor, and timed effects run as coroutines, started only while the node is active in the
 * hierarchy. Optional widgets are checked for null before use, but gameManager and sound are not,
 * so both must be set before the calls that use them.
 */
#include "features/UIPanelCtrl.h"

#include "board/BorderEffectCtrl.h"
#include "board/ButtonCtrl.h"
#include "board/SolvedWordFlowLayout.h"
#include "board/ThemeWordUI.h"
#include "board/VerseLayoutGroup.h"
#include "board/VerseTileCtrl.h"
#include "board/WordGame.h"
#include "features/BonusWordPanel.h"
#include "features/NewGuideCtrl.h"
#include "features/ShopInitialization.h"
#include "features/Sound.h"
#include "features/UICustomFit.h"
#include "level/WordText.h"
#include "platform/Animator.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/RectLayout.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "progression/ChapterBuilder.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/LanguageUISetting.h"
#include "progression/LevelMap.h"
#include "progression/WinPanelCtrl.h"
#include "services/CashInMapView.h"
#include "services/CompanySDKInterfaces.h"
#include "services/CompanySDKInterfacesWindfall.h"
#include "services/GameDictionaryManager.h"
#include "services/WindfallSDK.h"

namespace {
constexpr int kBible = 4;

void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

bool IsBible(const GameManager& manager) {
    return manager.getLanguageType() == kBible;
}
} // namespace

UIPanelCtrl::UIPanelCtrl() {
    // The strings are the keys by which these methods are called, so a renamed one must change
    // wherever it is used; OnEnable, for one, schedules "ShakeButton".
    DefineOperation("ShakeButton", [this] { ShakeButton(); });
    DefineOperation("ShowHintCall", [this] { ShowHintCall(); });
    DefineOperation("UpdateBonusWordPanel", [this] { UpdateBonusWordPanel(); });
    DefineOperation("CollectBonusWord", [this] { CollectBonusWord(); });
    DefineOperation("DisplayWindfall", [this] { DisplayWindfall(); });
    DefineOperation("AddMoneyTest", [this] { AddMoneyTest(); });
}

void UIPanelCtrl::Start() {
    // Keeps a repeated Start from subscribing twice, which would show each notice twice.
    if (!notifSubscription_.Connected()) {
        // Ends with the shell: the event outlives every level screen of the process.
        notifSubscription_ = WordGame::UINotifEvent.Subscribe([this](const std::string& info) { NotifyInfo(info); });
    }
}

void UIPanelCtrl::OnEnable() {
    // The first nudge is due at once and the next ones every 30 seconds. OnDisable cancels the
    // timer, so each time the screen is enabled the cycle starts afresh.
    InvokeRepeating("ShakeButton", 0.0, kNudgeSeconds);
}

void UIPanelCtrl::OnDisable() {
    CancelInvoke();
}

// Brings the shell back to its level-start state. The found words are reset before the count is
// written, because UpdateWordCount reads that same list. gameManager must already hold the level
// being opened, as the caption takes its number from there.
void UIPanelCtrl::InitialUI() {
    if (LevelText != nullptr) {
        LevelText->text = LanguageUISetting::ReplaceNumber(
            LanguageUISetting::DisplayWord[LanguageUISetting::game_level], std::to_string(gameManager->currentLevel));
    }
    if (SolvedWord != nullptr) {
        SolvedWord->ResetSolvedWord();
    }
    UpdateWordCount();
    if (bonusWordPanel != nullptr) {
        bonusWordPanel->ResetSolvedBonusWord();
    }
    InitWindfallButton();
    Show(RemindBuyCoinPanel, false);
    if (bonusWordPanel != nullptr) {
        bonusWordPanel->DisplayBonusWordPanel(false);
    }
    if (ThemeHintImage != nullptr) {
        RectTransform& rect = ThemeHintImage->GetNode().Rect();
        // Parks the banner one full width to the right, from where ShowHint slides it back to x =
        // 0.
        rect.anchoredPosition = {RectLayout::Size(ThemeHintImage->GetNode()).x, 0.0f};
    }
    for (ButtonCtrl* button : ButtonList) {
        if (button != nullptr) {
            button->ResetButton();
        }
    }
    if (NotifText != nullptr) {
        NotifText->text.clear();
    }
    Show(NotifObject, false);
    if (winPanelCtrl != nullptr) {
        winPanelCtrl->InitialWinPanel();
    }
    winPanelShown_ = false;
    UpdateUI();
    UICustomFit::UpdateCustomFitList();
    if (gameDictionaryManager != nullptr) {
        gameDictionaryManager->OnGameBegin();
    }
    // Any value but -1 is used up here: interaction is switched on once and the marker goes back
    // to -1, so the next level start skips this step.
    if (newGuideCtrl != nullptr && newGuideCtrl->mapNewGuide != -1) {
        newGuideCtrl->InteractToggle(true);
        newGuideCtrl->mapNewGuide = -1;
    }
}

// Refreshes the buttons even without player data. The coin total is read once and written to the
// level, map and shop counters, so the three agree.
void UIPanelCtrl::UpdateUI() {
    if (ButtonList.size() > 0 && ButtonList[0] != nullptr) {
        ButtonList[0]->UpdateTipsToolButton();
    }
    if (ButtonList.size() > 1 && ButtonList[1] != nullptr) {
        ButtonList[1]->UpdateResetToolButton();
    }
    if (ButtonList.size() > 2 && ButtonList[2] != nullptr) {
        ButtonList[2]->UpdatePropHintButton();
    }
    if (playerData == nullptr) {
        return;
    }
    const std::string money = std::to_string(playerData->Money());
    if (MoneyText != nullptr) {
        MoneyText->text = money;
    }
    if (levelMap != nullptr && levelMap->moneyText != nullptr) {
        levelMap->moneyText->text = money;
    }
    if (shopInitialization != nullptr && shopInitialization->Money != nullptr) {
        shopInitialization->Money->text = money;
    }
}

// Writes the level screen's counter alone and takes the text as given, so the caller decides what
// amount is seen; the next UpdateUI puts the stored total back.
void UIPanelCtrl::UpdateMoney(const std::string& money) {
    if (MoneyText != nullptr) {
        MoneyText->text = money;
    }
}

void UIPanelCtrl::UpdateUIAfterSolvedWord(const std::string& word) {
    if (gameDictionaryManager != nullptr) {
        gameDictionaryManager->OnPlayerUnlockNewWord(word);
    }
    if (SolvedWord != nullptr) {
        SolvedWord->AddSolvedWord(word);
    }
    // Comes last because the count is read back from the list the word was just added to.
    UpdateWordCount();
}

void UIPanelCtrl::UpdateWordCount() {
    if (themeWordUI != nullptr) {
        themeWordUI->ShowWordCount(FoundWordCount(), static_cast<int>(CurrentGameData::gameData.themeWordList.size()));
    }
}

void UIPanelCtrl::UpdateUIAfterSolvedBonusWord(const std::string& word) {
    if (gameDictionaryManager != nullptr) {
        gameDictionaryManager->OnPlayerUnlockNewBonusWord(word);
    }
    if (bonusWordPanel != nullptr) {
        bonusWordPanel->AddBonusWordList(word);
    }
}

void UIPanelCtrl::InitVerse() {
    if (VersedWord == nullptr) {
        return;
    }
    if (IsBible(*gameManager)) {
        VersedWord->InitVerse();
    } else {
        // Other editions have no verse to fill in, so the whole line is switched off.
        VersedWord->GetNode().SetActive(false);
    }
}

Node* UIPanelCtrl::UpdateVerse(const std::string& word) {
    if (!IsBible(*gameManager) || VersedWord == nullptr) {
        return nullptr;
    }
    return VersedWord->ReviewSolvedWord(word);
}

void UIPanelCtrl::MoveVerse(Node& flying, Vector2 from, Node& verse) {
    // Reuses the flight component when the node already has one, so a node flown again does not
    // carry two.
    auto* flight = flying.GetComponent<VerseTileCtrl>();
    if (flight == nullptr) {
        flight = flying.AddComponent<VerseTileCtrl>();
    }
    flight->MoveVerse(from.x, from.y, 0.0f, &verse);
}

void UIPanelCtrl::UpdateBonusWordButton() {
    if (BonusWordButton == nullptr || playerData == nullptr) {
        return;
    }
    const std::vector<int>& unlock = playerData->GameSettingData.BonusWordUnlock;
    const int step = playerData->BonusWordUnlockLevel();
    // The step picks the threshold to reach. With thresholds 10 and 20, step 1 shows the button
    // from 20 bonus words on, while step 2 lies past the table and leaves it hidden.
    const bool full = step >= 0 && static_cast<std::size_t>(step) < unlock.size() &&
                      playerData->BonusCount() >= unlock[static_cast<std::size_t>(step)];
    BonusWordButton->SetActive(full);
}

void UIPanelCtrl::UpdateBonusWordPanel() {
    sound->playMusic(2, 1.0f, false);
    if (bonusWordPanel != nullptr) {
        bonusWordPanel->UpdateBonusWordPanel();
    }
    // The tap has been answered, so the button goes; UpdateBonusWordButton decides when it comes
    // back.
    Show(BonusWordButton, false);
}

void UIPanelCtrl::CollectBonusWord() {
    if (bonusWordPanel != nullptr) {
        bonusWordPanel->Collect();
    }
    // Collecting can change the coin total, so the counters are written again afterwards.
    UpdateUI();
}

void UIPanelCtrl::DisplayRemindBuyCoinPanel(bool flag) {
    Show(RemindBuyCoinPanel, flag);
}

// Follows the index order of ButtonList. An index out of range or an empty slot is ignored, and an
// entry after the third has no press action.
void UIPanelCtrl::DisplayButtonEffect(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= ButtonList.size() || ButtonList[index] == nullptr) {
        return;
    }
    ButtonCtrl& button = *ButtonList[static_cast<std::size_t>(index)];
    switch (index) {
    case 0:
        button.PressTipsToolButton();
        break;
    case 1:
        button.PressResetToolButton();
        break;
    case 2:
        button.PressPropHintButton();
        break;
    default:
        break;
    }
}

void UIPanelCtrl::NotifyInfo(const std::string& info) {
    // The subscription stays on while the screen is hidden, so notices can still arrive then; they
    // are dropped, not kept for later.
    if (!GetNode().ActiveInHierarchy()) {
        return;
    }
    StartCoroutine(NotifyInSecond(info));
}

// Takes the text by value: the coroutine's own copy stays valid after the caller's string has
// gone. If a second notice comes one second after the first, it is seen for half a second, because
// the first one's wait ends at 1.5.
Routine UIPanelCtrl::NotifyInSecond(std::string info) {
    // Notices are not cancelled: a second one replaces the text and the first one's end hides it.
    Show(NotifObject, true);
    if (NotifText != nullptr) {
        NotifText->text = info;
    }
    co_await WaitSeconds(kNoticeSeconds);
    if (NotifText != nullptr) {
        NotifText->text.clear();
    }
    Show(NotifObject, false);
}

void UIPanelCtrl::ShowHintCall() {
    // Without a banner the theme stands in its caption all the time; the tap draws the eye to it.
    if (ThemeHintImage == nullptr && themeWordUI != nullptr) {
        themeWordUI->Pulse();
        return;
    }
    if (ThemeHintImage == nullptr || !GetNode().ActiveInHierarchy()) {
        return;
    }
    StartCoroutine(ShowHint());
}

Routine UIPanelCtrl::ShowHint() {
    Node& banner = ThemeHintImage->GetNode();
    if (auto* text = banner.GetComponentInChildren<Text>(true)) {
        text->text = WordText::ToUpper(CurrentGameData::gameData.theme);
    }
    // Eight units a frame, not per second.
    while (banner.Rect().anchoredPosition.x > 0.0f) {
        // Leaves the loop as soon as zero is reached or passed, without waiting another frame, so
        // an overshoot is corrected before the next one. From 20 the banner goes to 12, then 4,
        // then -4, which the line after the loop sets to 0.
        banner.Rect().anchoredPosition = {banner.Rect().anchoredPosition.x - kBannerStep, 0.0f};
        if (banner.Rect().anchoredPosition.x <= 0.0f) {
            break;
        }
        co_await NextFrame();
    }
    banner.Rect().anchoredPosition = {0.0f, 0.0f};
}

void UIPanelCtrl::DisplayMoneyAni() {
    if (MoneyObject == nullptr || !GetNode().ActiveInHierarchy()) {
        return;
    }
    StartCoroutine(DisplayMoneyAniIE());
}

Routine UIPanelCtrl::DisplayMoneyAniIE() {
    if (auto* animator = MoneyObject->GetComponent<Animator>()) {
        animator->SetBool("shine", true);
    }
    co_await WaitSeconds(0.6);
    // Looked up again because a pointer found before the wait might no longer be valid after it.
    if (auto* animator = MoneyObject->GetComponent<Animator>()) {
        animator->SetBool("shine", false);
    }
}

Node* UIPanelCtrl::ButtonNode(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= ButtonList.size() || ButtonList[index] == nullptr) {
        return nullptr;
    }
    return &ButtonList[static_cast<std::size_t>(index)]->GetNode();
}

// Nudges one button picked at random. If that button is missing or hidden, this turn passes
// without a nudge; no other button is tried until the timer fires again.
void UIPanelCtrl::ShakeButton() {
    if (!GetNode().ActiveInHierarchy()) {
        return;
    }
    const int index = Random::Range(0, 2);
    Node* button = ButtonNode(index);
    if (button == nullptr || !button->ActiveInHierarchy()) {
        return;
    }
    if (auto* animator = button->GetComponent<Animator>()) {
        animator->SetInteger("Type", 1);
    }
    StartCoroutine(ShakeButtonIe(index));
}

// Gets the index and not the node, so the button is looked up anew after the three seconds and a
// slot emptied meanwhile is simply skipped.
Routine UIPanelCtrl::ShakeButtonIe(int index) {
    co_await WaitSeconds(kNudgeShakeSeconds);
    Node* button = ButtonNode(index);
    if (button != nullptr && button->ActiveSelf() && GetNode().ActiveSelf()) {
        if (auto* animator = button->GetComponent<Animator>()) {
            animator->SetInteger("Type", 0);
        }
    }
}

// Builds a new background only when the chapter differs from the last one. Outside the Bible
// edition, chapters 1 to 5 have an entry of their own at chapter - 1; everything else uses entry 5
// and has the picture filled in. So chapter 3 takes entry 2, while chapter 7 takes entry 5 with
// the photo from ChapterBuilder's entry 6.
void UIPanelCtrl::changeBackground(int chapter) {
    if (chapter == lastChapter) {
        return;
    }
    if (background != nullptr) {
        background->Destroy();
        // Cleared so that, when the list has no builder for this chapter, the steps below see null
        // and not the destroyed node.
        background = nullptr;
    }
    Node* parent = backgroundParent != nullptr ? backgroundParent : &GetNode();
    const bool chapterPicture = chapter >= 1 && chapter <= 5 && !IsBible(*gameManager);
    const std::size_t index = chapterPicture ? static_cast<std::size_t>(chapter - 1) : 5;
    if (index < backgroundList.size() && backgroundList[index]) {
        background = backgroundList[index](parent);
    }
    if (background != nullptr && !chapterPicture) {
        std::string photo;
        // Must come before the table is read. A chapter outside the table leaves the photo name
        // empty.
        ChapterBuilder::Build();
        if (chapter >= 1 && static_cast<std::size_t>(chapter) <= ChapterBuilder::chapter.size()) {
            photo = ChapterBuilder::chapter[static_cast<std::size_t>(chapter - 1)].photoIndex;
        }
        Node* picture = background->ChildCount() > 0 ? background->Child(0) : nullptr;
        if (auto* image = picture != nullptr ? picture->GetComponent<Image>() : nullptr) {
            image->sprite = (IsBible(*gameManager) ? std::string("Bible/BG/") : std::string("BackGround/")) + photo;
        }
    }
    if (background != nullptr) {
        background->SetParent(parent, 0);
        background->Rect().localScale = {1.0f, 1.0f};
    }
    // Set whether or not a background was made, so another call for the same chapter returns at
    // once.
    lastChapter = chapter;
}

void UIPanelCtrl::DisplaySolveWordDictionary(const std::string& word) {
    if (gameDictionaryManager != nullptr) {
        // The 0 here and the 1 in DisplayBonusDictionary tell the dictionary which kind of word is
        // asked for.
        gameDictionaryManager->WordDefinitionFrom(word, 0);
    }
}

void UIPanelCtrl::DisplayBonusDictionary(const std::string& word) {
    if (gameDictionaryManager != nullptr) {
        gameDictionaryManager->WordDefinitionFrom(word, 1);
    }
}

void UIPanelCtrl::InitWindfallButton() {
    const int edition = gameManager->getLanguageType();
    // The English and German buttons keep their authored state.
    if (edition == 0 || edition == 1 || WindfallButton == nullptr) {
        return;
    }
    // The order matters: the store must exist before it is asked for the key, and playerData must
    // be set before its value is read. Only the exact text "1" turns the button on.
    const bool cashUser = SettingsStore::HasShared() && SettingsStore::Shared().HasKey(CurrentGameData::windfallUser) &&
                          playerData != nullptr && playerData->WindfallUser() == "1";
    WindfallButton->SetActive(cashUser);
    if (cashUser) {
        // Runs from InitialUI, so it counts each level start that shows the button, not each
        // session.
        CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "Word_windfall_show", "", "1",
                                                              "");
    }
}

void UIPanelCtrl::DisplayWindfall() {
    // Sent before the readiness check, so a tap that opens nothing is counted too.
    CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "Word_windfall_click", "", "1", "");
    if (!CompanySDKInterfacesWindfall::IsSDKReady()) {
        Log::Line(TypeName(), "DisplayWindfall: the cash library is not ready");
        return;
    }
    gameManager->CallBackEndFromSelf = true;
    // The callback captures this, so the shell has to be alive when the detail page calls back.
    WindfallSDK::OpenDetail([this] { UpdateCashView(); });
}

// True for a new level at 13 and every fifth one after it: 13, 18, 23. Level 16 leaves a remainder
// of 3 and gets no offer. The early return keeps lower levels out, which matters because 8 - 13 =
// -5 would also divide evenly.
bool UIPanelCtrl::ShouldDisplayWindfallInWin(bool newLevel) const {
    const int level = gameManager->currentLevel;
    if ((playerData != nullptr && playerData->RemoveAds() != 0) || level < 13) {
        return false;
    }
    return newLevel && (level - 13) % 5 == 0;
}

void UIPanelCtrl::UpdateCashView() {
    if (cashInMapView != nullptr) {
        cashInMapView->ShowCash(true);
    }
}

void UIPanelCtrl::FinishVerseOpening() {
    if (VersedWord != nullptr) {
        VersedWord->FinishBeginAnim();
    }
}

void UIPanelCtrl::ShowThemeCaption() {
    if (themeText != nullptr) {
        themeText->text = WordText::ToUpper(CurrentGameData::gameData.theme);
    }
    if (themeWordUI != nullptr) {
        themeWordUI->ShowTheme();
    }
}

void UIPanelCtrl::ShowWinPanel(bool newest) {
    // Kept apart from the panel itself, so WinPanelShown gives the right answer even on a screen
    // without one.
    winPanelShown_ = true;
    if (winPanelCtrl != nullptr) {
        winPanelCtrl->ShowWinPanel(newest);
    }
}

void UIPanelCtrl::HideWinPanel() {
    winPanelShown_ = false;
    if (winPanelCtrl != nullptr) {
        winPanelCtrl->HideWinPanel();
    }
}

// The found-word list is the one source of this count; without the widget it is 0.
int UIPanelCtrl::FoundWordCount() const {
    return SolvedWord != nullptr ? static_cast<int>(SolvedWord->SolvedWordListString.size()) : 0;
}

void UIPanelCtrl::AddMoneyTest() {
    if (playerData != nullptr) {
        playerData->SetMoney(playerData->Money() + 1000);
    }
    // Runs even without player data, since the buttons can still be refreshed.
    UpdateUI();
}

// Unlocks a level and sets the reward count to its place within a group of ten: level 23 gives 22
// % 10 = 2, and level 21 gives 0. Levels start at 1; passing 0 would store -1. The level is
// remembered even when there is no player data to change.
void UIPanelCtrl::Test_UnlockLevel(int level) {
    testUnlockLevel = level;
    if (playerData == nullptr) {
        return;
    }
    playerData->SetUnlockLevel(level);
    playerData->SetChapterUnlockRewardCount((level - 1) % 10);
}
