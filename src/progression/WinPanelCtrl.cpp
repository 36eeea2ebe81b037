/*
 * Runs the win panel from its opening to the start of the next level. ShowWinPanel clears the
 * per-win flags, fills in the texts and starts the progress routine, which moves the score and
 * chapter bar and then ends in one of three ways: the chapter reward, the cash branch or the plain
 * Next button. The reward's claim and the Next button both end in EnterNextGame, which acts once
 * per win. The routines share flags such as `claimed_`, `goingOn_` and `updateCashFinish` with the
 * callbacks. Start must have run before the layout takes effect, as it records the authored
 * positions.
 */
#include "progression/WinPanelCtrl.h"

#include "board/SolvedWordFlowLayout.h"
#include "board/VerseLayoutGroup.h"
#include "board/WordGame.h"
#include "features/DownPanelCtrl.h"
#include "features/EmotionPanelUI.h"
#include "features/RatingPanelController.h"
#include "features/RewardCoinFlight.h"
#include "features/Sound.h"
#include "features/StrengthController.h"
#include "features/UIPanelCtrl.h"
#include "features/UpPanelCtrl.h"
#include "features/VideoPanelUI.h"
#include "level/WordText.h"
#include "platform/Animator.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "progression/BibleBookFlight.h"
#include "progression/BibleManager.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/LanguageUISetting.h"
#include "services/CashRewardView.h"
#include "services/CompanySDKInterfaces.h"
#include "services/WindfallData.h"
#include "services/WindfallSDK.h"
#include "services/ZorbUtil.h"
#include "store/AdsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr int kBible = 4;

// Panel parts are optional: a null one is skipped, so callers need no check of their own.
void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

void Show(Graphic* graphic, bool shown) {
    if (graphic != nullptr) {
        graphic->GetNode().SetActive(shown);
    }
}

void Play(Sound& sound, int clip) {
    sound.playMusic(clip, 1.0f, false);
}

void Upload103(const std::string& operation, const std::string& object, const std::string& entrance,
               const std::string& tab) {
    CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), operation, object, entrance, tab);
}

// Levels done in a chapter of ten, for any level number.
int ChapterStep(int value) {
    // In C++ the remainder of a negative number is negative, so ten is added and the remainder
    // taken again: -1 gives 9, 20 gives 0, 23 gives 3.
    return ((value % 10) + 10) % 10;
}

std::string Decimal(double value) {
    char text[32];
    // "%g" keeps six significant digits and drops trailing zeros: 0.50 becomes "0.5", 12.0 becomes
    // "12".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A label's font from `base` down to half of it, until its text fits its box: one line for a label
// that does not wrap, its box's height for one that does.
void FitFont(Text& label, int base) {
    const Vector2 box = RectLayout::Size(label.GetNode());
    label.fontSize = base;
    const auto fits = [&] {
        return (label.wrap || label.PreferredWidth() <= box.x) && label.PreferredHeight() <= box.y;
    };
    // Steps of two, with half the base as the floor: a base of 40 goes 38, 36 and so on down to
    // 20. Text that still does not fit there keeps that smallest size.
    while (!fits() && label.fontSize - 2 >= base / 2) {
        label.fontSize -= 2;
    }
}

std::string TableText(const char* key) {
    return LanguageUISetting::DisplayWord[key];
}
} // namespace

WinPanelCtrl::WinPanelCtrl() {
    DefineOperation("NextGame", [this] { NextGame(); });
    DefineOperation("ClaimWithoutAD", [this] { ClaimWithoutAD(); });
    DefineOperation("ClaimWithAD", [this] { ClaimWithAD(); });
    DefineOperation<bool>("FinishedCashUpdate", [this](bool success) { FinishedCashUpdate(success); });
}

void WinPanelCtrl::Start() {
    if (WinPanel != nullptr) {
        // The positions as authored are the base of every later layout. LayOut and
        // LayOutChapterReward move the nodes, so reading the positions again later would add one
        // shift to another.
        authoredPosition_ = WinPanel->Rect().anchoredPosition;
    }
    if (cashRewardView != nullptr) {
        authoredCashPosition_ = cashRewardView->GetNode().Rect().anchoredPosition;
    }
    // Kept because FitFont shrinks the labels: each win starts from the full size again, and a
    // long word list does not leave the next one small.
    themeFontSize_ = ThemeText != nullptr ? ThemeText->fontSize : 0;
    solvedFontSize_ = solvedText != nullptr ? solvedText->fontSize : 0;
    if (videoPanelUI != nullptr && videoPanelUI->Sheet != nullptr) {
        authoredSheetPosition_ = videoPanelUI->Sheet->Rect().anchoredPosition;
    }
    for (RewardCoinFlight* coin : HomingFlightObject) {
        authoredCoinPositions_.push_back(coin->GetNode().Rect().anchoredPosition);
    }
    started_ = true;
    LayOut();
}

// Short screens (wider than 9:16) show the panel smaller and a little lower;
// the Bible edition's panel, which carries the Bible button too, a little less so.
// Laid out again at every win, as the screen or the verse line may have changed.
void WinPanelCtrl::LayOut() {
    if (!started_) {
        return;
    }
    const auto [width, height] = ZorbUtil::GetScreenSize();
    const bool bible = gameManager->getLanguageType() == kBible;
    // The limit lies just under 16/9, so a 1080 by 1920 screen (1.7777778) counts as tall and
    // keeps its full size. A width of zero also counts as tall, which avoids the division.
    const bool shortScreen = width > 0 && static_cast<float>(height) / static_cast<float>(width) < 1.777777f;
    const float scale = !shortScreen ? 1.0f : bible ? 0.9f : 0.8f;
    Node* cashView = cashRewardView != nullptr ? &cashRewardView->GetNode() : nullptr;
    for (Node* node : {WinPanel, cashView}) {
        if (node != nullptr) {
            node->Rect().localScale = {scale, scale};
            // Sets the position outright instead of shifting it, so the layout can run at every
            // win without the panel creeping downwards.
            node->Rect().anchoredPosition = !shortScreen
                                                ? (node == WinPanel ? authoredPosition_ : authoredCashPosition_)
                                            : bible ? Vector2{0.0f, -70.0f}
                                                    : Vector2{0.0f, -50.0f};
        }
    }
    Node* ribbon = LevelText != nullptr ? LevelText->GetNode().Parent() : nullptr;
    if (WinPanel != nullptr && ribbon != nullptr && NextLevel != nullptr) {
        // Has to come after the scale and position are set above, because it measures the panel
        // where it now stands and corrects from there.
        FitUnderVerse(*WinPanel, *ribbon, *NextLevel, true);
    }
}

// The verse line above the board stays in sight: a panel whose top part would reach into it goes down
// below it and, where `shrink`, gets smaller where it would then leave the screen's foot. Answers how
// far it went down, in its parent's units.
float WinPanelCtrl::FitUnderVerse(Node& panel, const Node& top, const Node& bottom, bool shrink) {
    constexpr float kGap = 24.0f;
    constexpr float kFoot = 24.0f;
    Node* verse =
        uiPanelCtrl != nullptr && uiPanelCtrl->VersedWord != nullptr ? &uiPanelCtrl->VersedWord->GetNode() : nullptr;
    if (gameManager->getLanguageType() != kBible || verse == nullptr || !verse->ActiveInHierarchy() ||
        panel.Parent() == nullptr) {
        return 0.0f;
    }
    const Rect line = RectLayout::WorldRect(*verse);
    if (!line.Overlaps(RectLayout::CanvasRect())) {
        return 0.0f; // parked off the screen
    }
    const float ceiling = line.y - kGap;
    const float highest = RectLayout::WorldRect(top).Max().y;
    const float centre = RectLayout::WorldPosition(panel).y;
    const float scale = RectLayout::WorldScale(panel).y;
    // Nothing to do when the top part already ends below the line. A scale of zero is turned away
    // because the next steps divide by it.
    if (highest <= ceiling || scale <= 0.0f) {
        return 0.0f;
    }
    // The top part's upper edge and the bottom part's foot in the panel's own units.
    const float above = (highest - centre) / scale;
    const float below = (centre - RectLayout::WorldRect(bottom).y) / scale;
    // Example at scale 1 with the ceiling at 1300, the centre at 800, the top edge at 1600 and the
    // foot at 5: above is 800, below is 795, and 1276 / 1595 gives 0.8. The panel's height then
    // fits exactly between the ceiling and the foot margin.
    const float fitted = shrink ? std::min(scale, (ceiling - kFoot) / (above + below)) : scale;
    const float parentScale = RectLayout::WorldScale(*panel.Parent()).y;
    RectTransform& rect = panel.Rect();
    // The local scale is multiplied by the ratio of new to old world scale, so the parents'
    // scaling stays out of it.
    rect.localScale = rect.localScale * (fitted / scale);
    // Puts the top edge right at the ceiling. In the example above the centre goes to 1300 - 0.8 *
    // 800 = 660, so the panel moves down 140 and its foot lands at 24. Dividing by the parent's
    // scale turns world units into those of the anchored position.
    const float down = (centre - (ceiling - fitted * above)) / (parentScale > 0.0f ? parentScale : 1.0f);
    rect.anchoredPosition.y -= down;
    return down;
}

// The chapter-reward panel's card, like the win panel, keeps below the verse line; its coins go with it.
// (The card grows in, so it moves but keeps its size.)
void WinPanelCtrl::LayOutChapterReward() {
    Node* sheet = videoPanelUI != nullptr ? videoPanelUI->Sheet : nullptr;
    if (sheet == nullptr || videoPanelUI->Ribbon == nullptr) {
        return;
    }
    // Measured at its full size: until it first grows in, the card rests shrunk to nothing.
    sheet->Rect().localScale = {1.0f, 1.0f};
    // The card and the coins go back to their authored places first; otherwise the shift from an
    // earlier chapter reward would be added to this one.
    sheet->Rect().anchoredPosition = authoredSheetPosition_;
    for (std::size_t i = 0; i < HomingFlightObject.size() && i < authoredCoinPositions_.size(); ++i) {
        HomingFlightObject[i]->GetNode().Rect().anchoredPosition = authoredCoinPositions_[i];
    }
    // The card serves as its own bottom part, and with shrinking off only its position changes.
    // The returned distance moves the coins by the same amount.
    const float down = FitUnderVerse(*sheet, *videoPanelUI->Ribbon, *sheet, false);
    for (RewardCoinFlight* coin : HomingFlightObject) {
        coin->GetNode().Rect().anchoredPosition.y -= down;
    }
}

int WinPanelCtrl::getScore() const {
    const int unlocked = playerData != nullptr ? playerData->UnlockLevel() : 1;
    const int bonusWords = playerData != nullptr ? playerData->returnExistExtraWords() : 0;
    const auto& list = scoreSettingData.ScoreList;
    if (unlocked <= 1 || list.empty()) {
        return bonusWords;
    }
    // A player beyond the table's last row keeps its score rather than reading past it.
    const std::size_t row = std::min(static_cast<std::size_t>(unlocked - 2), list.size() - 1);
    return list[row].score + bonusWords;
}

std::string WinPanelCtrl::RankText(int score, int start) const {
    // A negative start would turn into a huge index in the cast below. It gives an empty text, as
    // does a start past the table's end.
    if (start < 0) {
        return "";
    }
    const std::optional<float> rank = scoreSettingData.RankFor(score, static_cast<std::size_t>(start));
    return rank ? ScoreSetting::ShortestText(*rank) : "";
}

float WinPanelCtrl::BarValue() const {
    // The fill runs from 0 to 1, so a fill of 0.3 reads as 3 levels of the chapter's ten.
    return PercentageImage != nullptr ? PercentageImage->fillAmount * 10.0f : 0.0f;
}

bool WinPanelCtrl::Shown() const {
    return WinPanel != nullptr && WinPanel->ActiveInHierarchy();
}

void WinPanelCtrl::SetCovered(bool covered) {
    // Covering makes the panel invisible and lets touches through but leaves its node active, so
    // Shown still answers true while the chapter reward stands in front.
    if (auto* group = WinPanel != nullptr ? WinPanel->GetComponent<CanvasGroup>() : nullptr) {
        group->alpha = covered ? 0.0f : 1.0f;
        group->blocksRaycasts = !covered;
    }
}

void WinPanelCtrl::SetAnimatorBool(Node* node, const char* name, bool value) {
    // Null is accepted so that callers can pass an optional part straight in; a node without an
    // animator is skipped too.
    if (node == nullptr) {
        return;
    }
    if (auto* animator = node->GetComponent<Animator>()) {
        animator->SetBool(name, value);
    }
}

// ---- Opening ----

void WinPanelCtrl::ShowWinPanel(bool newLevel) {
    // Routines of an earlier win must end before the flags are cleared, or they would go on
    // writing to the same labels and flags.
    StopAllCoroutines();
    ending.clear();
    chestOpen = false;
    claimed_ = false;
    videoPending_ = false;
    goingOn_ = false;
    energySpent_ = false;
    CurrentGameData& data = *playerData;
    GameManager& manager = *gameManager;
    isNewLevel = newLevel;
    if (bibleBookFlight != nullptr) {
        bibleBookFlight->ResetBibleMove();
    }
    if (strengthController == nullptr) {
        // The energy controller sits on the map, which may be built after the level screen.
        strengthController = data.strengthController;
    }
    if (strengthController != nullptr) {
        strengthController->ShowUpStrengthBarView(true);
    }
    const int unlocked = data.UnlockLevel();
    int start = 0;
    if (newLevel) {
        // ProgressAnimation reads this count back, so it has to be stored before that routine
        // starts. Winning level 13 unlocks 14: the count is 3 and the bar starts at 2. Winning
        // level 20 unlocks 21: the count is 0, which stands for a full chapter, and the bar starts
        // at 9.
        data.SetChapterUnlockRewardCount(ChapterStep(unlocked - 1));
        start = ChapterStep(unlocked - 2);
        if (bibleBookFlight != nullptr) {
            bibleBookFlight->moveBibleCashMove();
        }
        const bool bible = manager.getLanguageType() == kBible;
        Show(BibleButton, bible);
        if (bible) {
            data.SetPropPointClicked(false);
        }
    } else {
        Show(BibleButton, false);
        // A replay gains nothing, so the bar starts where the progress already stands: with level
        // 14 unlocked, at 3.
        start = ChapterStep(unlocked - 1);
    }
    ShowCashBox();
    if (PercentageText != nullptr) {
        PercentageText->text = std::to_string(start) + "/10";
    }
    if (PercentageImage != nullptr) {
        PercentageImage->fillAmount = static_cast<float>(start) / 10.0f;
    }
    Show(BlockPanel, true);
    Show(NextLevel, false);
    // Switched off and on again, so the label is activated afresh even if the last win left it
    // showing.
    Show(TotalScoreText, false);
    Show(TotalScoreText, true);
    if (PercentageObject != nullptr) {
        // ShrinkProgress leaves this object small and hidden after a chapter reward or a cash
        // reward; both are undone here.
        PercentageObject->Rect().localScale = {kBarScale, kBarScale};
        PercentageObject->SetActive(true);
    }
    Play(*sound, 17);
    // Takes back the cover that a chapter reward puts over the panel.
    SetCovered(false);
    Show(WinPanel, true);
    LayOut();
    if (solvedWordLayout != nullptr) {
        solvedWordLayout->ResetSolvedWord();
    }
    if (LevelText != nullptr) {
        LevelText->text = LanguageUISetting::ReplaceNumber(TableText(LanguageUISetting::win_title),
                                                           std::to_string(manager.currentLevel));
    }
    const LevelRecord& record = CurrentGameData::gameData;
    if (ThemeText != nullptr) {
        ThemeText->text = WordText::ShownUpper(WordText::ToUpper(record.theme));
        FitFont(*ThemeText, themeFontSize_);
    }
    Upload103("word_coin_after", std::to_string(data.Money()), "", std::to_string(manager.currentLevel));
    StartCoroutine(ProgressAnimation(newLevel));
    if (solvedText != nullptr) {
        std::string words;
        for (const ThemeWordObject& word : record.themeWordList) {
            words += WordText::ShownUpper(word.word) + "  ";
        }
        solvedText->text = words;
        FitFont(*solvedText, solvedFontSize_);
    }
    // The percentile line. A rank that cannot be read (a table too short) leaves it empty
    // rather than showing the text with a hole where the number goes.
    const std::string rank = RankText(getScore(), data.RankIndex());
    // Stays hidden until ScoreChange has finished counting and shows it.
    Show(beatenText, false);
    if (beatenText != nullptr) {
        // The line needs a rank other than "0" and more than 20 levels won, so it first appears
        // with level 22 unlocked.
        beatenText->text =
            !rank.empty() && rank != "0" && unlocked - 1 > 20
                ? LanguageUISetting::ReplaceNumber(TableText(LanguageUISetting::win_brilliance_text), rank)
                : "";
    }
}

void WinPanelCtrl::ShowCashBox() {
    // Every box is hidden first, so the early return below leaves none showing from an earlier
    // win.
    for (Node* box : CashBox) {
        Show(box, false);
    }
    for (Node* box : CashBoxB) {
        Show(box, false);
    }
    const int language = gameManager->getLanguageType();
    CurrentGameData& data = *playerData;
    // The size check also protects the indexing below, which picks box 0 or 1.
    if ((language != 0 && language != 1) || data.WindfallUser() != "1" || !data.CashDailyCountAvailable() ||
        data.windfallData == nullptr || CashBox.size() < 2) {
        return;
    }
    // Box 0 stands for a cash level being available, box 1 for none; the second set below is
    // chosen in the same way.
    Show(CashBox[data.windfallData->HasAvailableCashLevel() ? 0 : 1], true);
    if (gameManager->IsOldCashUser()) {
        for (Node* box : CashBox) {
            if (box != nullptr) {
                box->Rect().anchoredPosition = cashOriUserA;
            }
        }
    }
    if (data.windfallData->HasBothCashBox() && CashBoxB.size() >= 2) {
        Show(CashBoxB[data.windfallData->HasAvailableCashInEightLevel() ? 0 : 1], true);
    }
}

void WinPanelCtrl::InitialWinPanel() {
    if (TotalScoreText != nullptr) {
        // This is the number ScoreChange later counts up from, so it has to be set before the
        // level's gain shows in getScore. Set afterwards, the difference would be zero and the
        // score would not move.
        TotalScoreText->text = std::to_string(getScore());
    }
    if (upPanelCtrl != nullptr) {
        upPanelCtrl->HideUpPanelWin(false);
    }
    if (downPanelCtrl != nullptr) {
        downPanelCtrl->HideDownPanelWin(false);
    }
    if (emotionPanelUI != nullptr) {
        emotionPanelUI->EmotionPanelEnd();
    }
    Show(BarCelebration, true);
}

void WinPanelCtrl::HideWinPanel() {
    // A level started before the sequence ended: nothing of the old win may pop up over it.
    // (Stopping is marked, not done at once, so this is safe from inside the claim's routine.)
    StopAllCoroutines();
    Show(WinPanel, false);
    Show(BlockPanel, false);
    if (videoPanelUI != nullptr) {
        videoPanelUI->GetNode().SetActive(false);
    }
}

void WinPanelCtrl::NextIconToggle(bool show) {
    // More than decoration: NextGame looks at whether this icon is active to decide if going on
    // costs energy.
    Show(NextBtnTarget, show);
    if (NextBtn != nullptr) {
        // NextGame disables the button once energy is spent; it becomes usable again here for the
        // new win.
        NextBtn->SetInteractable(true);
    }
    if (NextBtnText != nullptr) {
        Vector2& position = NextBtnText->GetNode().Rect().anchoredPosition;
        // The label moves right to make room for the icon and back when the icon is hidden; its
        // height is kept.
        position = {show ? 38.5f : 7.5f, position.y};
    }
}

// ---- The win sequence ----

Routine WinPanelCtrl::ProgressAnimation(bool newLevel) {
    CurrentGameData& data = *playerData;
    int count = data.ChapterUnlockRewardCount();
    // Zero on a new level means the chapter's tenth level was just won, so it is shown as 10/10.
    // The plain reward is paid here and not at the claim, which is why the claim adds no money
    // unless a video was watched. A replay leaves zero as it is and pays nothing.
    if (newLevel && count == 0) {
        count = 10;
        data.SetMoney(data.Money() + data.GameSettingData.ChapterUnlockReward);
    }
    if (upPanelCtrl != nullptr) {
        upPanelCtrl->HideUpPanelWin(true);
    }
    if (downPanelCtrl != nullptr) {
        downPanelCtrl->HideDownPanelWin(true);
    }
    // The energy icon is left out for a replay and when the unlocked level equals `QuestOpen`,
    // which makes going on free in both cases.
    NextIconToggle(newLevel && data.UnlockLevel() != data.GameSettingData.QuestOpen);
    co_await WaitSeconds(0.4);

    if (newLevel && emotionPanelUI != nullptr) {
        emotionPanelUI->EmotionPanelShow();
    }
    co_await WaitSeconds(0.4);

    Play(*sound, 16);
    if (PercentageText != nullptr) {
        PercentageText->text = std::to_string(count) + "/10";
    }
    // Started without waiting: the score counts up while this routine goes on to the bar.
    StartCoroutine(ScoreChange());
    if (newLevel && PercentageText != nullptr) {
        SetAnimatorBool(&PercentageText->GetNode(), "Play", true);
    }
    co_await WaitSeconds(0.25);

    StartCoroutine(PercentageBarAni(count));
    // The chapter reward takes precedence over a cash level and ends the routine without showing
    // the Next button. From here the claim leads to the next level.
    if (count == 10) {
        SetAnimatorBool(BoxObject, "open", true);
        chestOpen = true;
        ++chestOpens;
        co_await WaitSeconds(1.0);
        SetAnimatorBool(beatenText != nullptr ? &beatenText->GetNode() : nullptr, "disappear", true);
        SetAnimatorBool(FlowerObject, "disappear", true);
        co_await WaitSeconds(1.0);
        // Waited for, so the bar is gone before the reward card appears.
        co_await ShrinkProgress();
        if (ratingPanelController != nullptr) {
            ratingPanelController->OnPlayerFinishGame();
        }
        if (videoPanelUI != nullptr) {
            // The chapter-reward panel stands on its own: the win panel's title, words and score go.
            SetCovered(true);
            LayOutChapterReward(); // measured at rest, before the card starts to grow in
            videoPanelUI->ShowVideoPanel();
        }
        ending = "chapterReward";
        co_return;
    }
    if (gameManager->DetectCashLevel(gameManager->currentLevel)) {
        // The cash branch shows the Next button itself, on success and on failure, so nothing may
        // follow it here.
        co_await CashBranch();
        co_return;
    }
    Show(NextLevel, true);
    if (ratingPanelController != nullptr) {
        ratingPanelController->OnPlayerFinishGame();
    }
    ending = "next";
    // The rating panel gets its turn half a second after the Next button appears.
    co_await WaitSeconds(0.5);
    if (ratingPanelController != nullptr) {
        ratingPanelController->HandleRatingPanel();
    }
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->UpdateUI();
    }
}

Routine WinPanelCtrl::ShrinkProgress() {
    if (PercentageObject == nullptr) {
        co_return;
    }
    // Shrinks by a fixed step each frame, so its duration depends on the frame rate. Only x is
    // tested, as both axes shrink by the same step. The scale is fetched again after every wait,
    // so no reference is held across frames.
    while (PercentageObject->Rect().localScale.x > 0.3f) {
        Vector2& scale = PercentageObject->Rect().localScale;
        scale = {scale.x - kBarShrinkPerFrame, scale.y - kBarShrinkPerFrame};
        co_await NextFrame();
    }
    PercentageObject->SetActive(false);
}

// The cash library is asked twice (the user's data, then the event that pays); a library that
// never answers counts as a failure after a while, so the player always gets the Next button.
Routine WinPanelCtrl::CashBranch() {
    CurrentGameData& data = *playerData;
    const double deadline = Loop::Current().Time() + kCashAnswerSeconds;
    if (cashRewardView != nullptr) {
        cashRewardView->ShowLoadingPanel(true);
    }
    // Cleared before the request goes out: an answer that arrives during the call itself would
    // otherwise be wiped and the wait would run to its deadline.
    updateCashFinish = false;
    updateCashSuccess = false;
    WindfallSDK::UpdateUserInfo([this](bool success) { FinishedCashUpdate(success); });
    while (!updateCashFinish && Loop::Current().Time() < deadline) {
        co_await NextFrame();
    }
    bool paid = false;
    if (updateCashFinish && updateCashSuccess && cashRewardView != nullptr && data.windfallData != nullptr) {
        realGainMoney = data.windfallData->GetCashReward();
        cashRewardView->InitCashRewardView();
        // The event is looked up by the exact amount. An amount with no entry is logged and takes
        // the failure path.
        const auto event = data.windfallData->CashSettingDic.find(realGainMoney);
        if (event != data.windfallData->CashSettingDic.end()) {
            // Cleared before the launch for the same reason as the flags above.
            cashSuccess = false;
            cashRewardView->finishLoad = false;
            WindfallSDK::LaunchEvent(event->second, [this](bool success, const WindfallReward& reward) {
                LaunchCashFinish(success, reward);
            });
            // The second wait ends one answer span after the first deadline, so time the first
            // answer did not use is added to it. With a span of 10 seconds and a first answer
            // after 2, up to 18 remain.
            while (!cashRewardView->finishLoad && Loop::Current().Time() < deadline + kCashAnswerSeconds) {
                co_await NextFrame();
            }
            // Both are needed: `finishLoad` belongs to the view and says its loading is over,
            // while `cashSuccess` holds the library's answer.
            paid = cashRewardView->finishLoad && cashSuccess;
        } else {
            Log::Line(kTypeName, "no cash event for the amount " + Decimal(realGainMoney));
        }
    }
    // `paid` can only be true when the view exists, so this branch uses it without a null check.
    if (paid) {
        cashRewardView->InitCashRewardView();
        SetAnimatorBool(beatenText != nullptr ? &beatenText->GetNode() : nullptr, "disappear", true);
        SetAnimatorBool(FlowerObject, "disappear", true);
        co_await WaitSeconds(0.5);
        co_await ShrinkProgress();
        Show(beatenText, false);
        cashRewardView->ShowCashReward();
        Upload103("word_cash_reward", WindfallSDK::GetCountry(), "", Decimal(realGainMoney));
        StartCoroutine(RewardAchieve());
        ending = "cash";
        co_await WaitSeconds(0.5);
    } else {
        if (cashRewardView != nullptr) {
            // Needed here as well as in LaunchCashFinish, which does not run when no event was
            // launched or no answer came.
            cashRewardView->ShowLoadingPanel(false);
            cashRewardView->ShowCashRewardFail();
        }
        ending = "cashFailed";
        co_await WaitSeconds(0.5);
    }
    // Reached on both paths, so a failed cash reward does not hold the player up.
    Show(NextLevel, true);
    if (ratingPanelController != nullptr) {
        ratingPanelController->OnPlayerFinishGame();
    }
}

void WinPanelCtrl::FinishedCashUpdate(bool success) {
    // CashBranch polls the finish flag and reads the success flag after it, so the result is
    // stored first.
    updateCashSuccess = success;
    updateCashFinish = true;
}

void WinPanelCtrl::LaunchCashFinish(bool success, const WindfallReward& reward) {
    cashSuccess = success;
    std::string tag = "-1";
    if (success) {
        // Runs whenever the library reports success, even if CashBranch has stopped waiting by
        // then.
        playerData->WindfallCashedSuccess();
        if (cashRewardView != nullptr) {
            cashRewardView->UpdateCashData(reward.RewardContent);
        }
        tag = reward.RewardContent;
    }
    if (cashRewardView != nullptr) {
        cashRewardView->ShowLoadingPanel(false);
    }
    if (gameManager->currentLevel == 4) {
        UploadWindfallCurrencyStat(tag);
    }
}

void WinPanelCtrl::UploadWindfallCurrencyStat(const std::string& tag) {
    const std::string cash = Decimal(WindfallSDK::GetCash());
    Upload103("word_response_lv4_cash", tag, WindfallSDK::updateCountry, cash);
    Upload103("word_response_lv4_exchange", WindfallSDK::updateCurrencySuccess, WindfallSDK::updateCountry, cash);
}

Routine WinPanelCtrl::RewardAchieve() {
    co_await WaitSeconds(1.0);
    const double local = WindfallSDK::GetLocalCurrency();
    // Guards the division below. With 100 in cash and a local value of 8 the ratio is 12.5 and is
    // reported; below 10 nothing is sent.
    if (local <= 0.0) {
        co_return;
    }
    const double ratio = WindfallSDK::GetCash() / local;
    if (ratio >= 10.0) {
        Upload103("word_cash_reach", WindfallSDK::GetCountry(), "", Decimal(ratio));
    }
}

// The shown score counts up to the total in half a second: one point every 0.5 / d seconds, the
// first at once. Counted by elapsed time, so a gain larger than the frames in half a second
// still takes half a second.
Routine WinPanelCtrl::ScoreChange() {
    int shown = 0;
    if (TotalScoreText != nullptr) {
        // A label that is empty or does not start with a number makes stoi throw, and the count
        // then starts from zero.
        try {
            shown = std::stoi(TotalScoreText->text);
        } catch (const std::exception&) {
            shown = 0;
        }
    }
    const int difference = getScore() - shown;
    if (difference > 0 && TotalScoreText != nullptr) {
        const double step = 0.5 / difference;
        const double start = Loop::Current().Time();
        int raised = 0;
        while (true) {
            const double elapsed = Loop::Current().Time() - start;
            // A gain of 5 has a step of 0.1 seconds: after 0.25 seconds 1 + 2 = 3 points are due,
            // and all 5 after 0.4. A gain of 100 adds several points per frame. The small 1e-9
            // keeps a quotient such as 2.9999999999 from being rounded down to 2.
            const int due = std::min(difference, 1 + static_cast<int>(std::floor(elapsed / step + 1e-9)));
            if (due > raised) {
                raised = due;
                TotalScoreText->text = std::to_string(shown + raised);
            }
            if (raised >= difference) {
                break;
            }
            co_await NextFrame();
        }
    }
    // Reached without any gain too, so a replay also shows the line.
    Show(beatenText, true);
}

Routine WinPanelCtrl::PercentageBarAni(int count) {
    if (PercentageImage == nullptr) {
        co_return;
    }
    const float target = static_cast<float>(count) / 10.0f;
    while (PercentageImage->fillAmount < target) {
        // One level is a tenth of the bar and takes about 20 frames. The assignment after the loop
        // removes any overshoot and rounding, and brings a bar that stood too high straight to its
        // target.
        PercentageImage->fillAmount += 0.005f;
        co_await NextFrame();
    }
    PercentageImage->fillAmount = target;
}

// ---- The chapter reward ----

void WinPanelCtrl::ClaimWithoutAD() {
    // The first claim wins. A second tap, or a video callback that comes after a claim, stops at
    // this check, so the coins fly and the report goes out once.
    if (claimed_) {
        return;
    }
    claimed_ = true;
    videoPending_ = false;
    StartCoroutine(FinishClaimIE());
    Upload103("word_coin_get", std::to_string(playerData->GameSettingData.ChapterUnlockReward), "1",
              std::to_string(playerData->UnlockLevel()));
}

void WinPanelCtrl::ClaimWithAD() {
    // A second tap while a video is pending must not request another one. The plain claim remains
    // possible meanwhile and makes a later video result count for nothing.
    if (claimed_ || videoPending_) {
        return;
    }
    // A video that cannot be shown is a failed one: the plain reward.
    if (!AdsManager::isRewardedVideoValid(AdsID::AdmobRewardVideoID)) {
        ClaimWithoutAD();
        return;
    }
    videoPending_ = true;
    // The failure callback is the plain claim, so a video that breaks off still leads on to the
    // next level.
    adsManager->rewardedVideo(
        AdsID::AdmobRewardVideoID, [this] { OnVideoFinish(); }, [this] { ClaimWithoutAD(); });
}

void WinPanelCtrl::OnVideoFinish() {
    if (claimed_) {
        return;
    }
    claimed_ = true;
    videoPending_ = false;
    CurrentGameData& data = *playerData;
    const GameDataSetting& tuning = data.GameSettingData;
    // The plain reward was already paid in ProgressAnimation, so only the difference is added.
    // With a plain reward of 20 and a video reward of 50, this adds 30 and the player has 50 in
    // all.
    data.SetMoney(data.Money() + tuning.WatchVideoReward - tuning.ChapterUnlockReward);
    if (videoPanelUI != nullptr && videoPanelUI->NoRewardMoney != nullptr) {
        videoPanelUI->NoRewardMoney->text = "+ " + std::to_string(tuning.WatchVideoReward);
    }
    data.FinishedVideo = true;
    Upload103("word_coin_get", std::to_string(tuning.WatchVideoReward), "1", std::to_string(data.UnlockLevel()));
    StartCoroutine(FinishClaimIE());
}

Routine WinPanelCtrl::FinishClaimIE() {
    if (videoPanelUI != nullptr) {
        // The claim buttons go before the coins fly, so they cannot be tapped during the flight.
        Show(videoPanelUI->VideoAvailableClaim, false);
        Show(videoPanelUI->VideoAvailableDecline, false);
        Show(videoPanelUI->VideoUnAvailableUI, false);
        if (auto* image = videoPanelUI->GetNode().GetComponent<Image>()) {
            image->raycastTarget = true;
        }
    }
    for (std::size_t i = 0; i < HomingFlightObject.size(); ++i) {
        if (HomingFlightObject[i] != nullptr) {
            HomingFlightObject[i]->move();
        }
        if (i + 1 == HomingFlightObject.size()) {
            Play(*sound, 11);
        }
        // Coins leave 0.2 seconds apart, and the last one, which carries the sound, gets 0.5
        // seconds to arrive. Five coins take 4 * 0.2 + 0.5 = 1.3 seconds.
        co_await WaitSeconds(i + 1 < HomingFlightObject.size() ? 0.2 : 0.5);
    }
    if (uiPanelCtrl != nullptr) {
        // The money display is updated only after the coins' flight, although the money itself was
        // added earlier.
        uiPanelCtrl->DisplayMoneyAni();
        uiPanelCtrl->UpdateUI();
    }
    co_await WaitSeconds(0.8);
    Show(BarCelebration, false);
    // When the rating panel answers true, this routine ends without hiding the reward panel or
    // starting the next level.
    const bool rating = ratingPanelController != nullptr && ratingPanelController->HandleRatingPanel();
    if (!rating) {
        if (videoPanelUI != nullptr) {
            videoPanelUI->GetNode().SetActive(false);
        }
        EnterNextGame();
    }
}

// ---- Going on ----

void WinPanelCtrl::NextGame() {
    if (goingOn_ || energySpent_) {
        return;
    }
    if (isNewLevel && NextBtnTarget != nullptr && NextBtnTarget->ActiveSelf() && strengthController != nullptr) {
        // Energy is asked for only after a new level whose icon is shown. EnterNextGame is handed
        // over as a callback instead of being called here. A refusal leaves `energySpent_` false,
        // so the button can be tapped again; an acceptance blocks further taps until the next win.
        energySpent_ = strengthController->TryUseStrength(
            NextBtnTarget, [this] { EnterNextGame(); }, 2.0f, false);
        if (energySpent_ && NextBtn != nullptr) {
            NextBtn->SetInteractable(false);
        }
        return;
    }
    EnterNextGame();
}

void WinPanelCtrl::EnterNextGame() {
    // Once per win: a second tap or a late flight must not start a level twice.
    if (goingOn_) {
        return;
    }
    // Set before the game logic runs, so a call that comes back here from inside it is turned
    // away.
    goingOn_ = true;
    if (wordGame != nullptr) {
        wordGame->NextGameLogic();
    }
    if (cashRewardView != nullptr) {
        cashRewardView->CollectCashFinish();
    }
}
