#include "board/WordGame.h"

#include "board/ComboCtrl.h"
#include "board/GridBuilder.h"
#include "board/PropHintUI.h"
#include "board/ShakeCurrent.h"
#include "board/Thumb.h"
#include "board/TileCtrl.h"
#include "board/WordData.h"
#include "board/WordMapBuilder.h"
#include "features/MoneyMove.h"
#include "features/NewGuideCtrl.h"
#include "features/PiggyBankCtrl.h"
#include "features/Sound.h"
#include "features/UIPanelCtrl.h"
#include "level/WordText.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/ImageChange.h"
#include "progression/LanguageUISetting.h"
#include "services/CompanySDKInterfaces.h"

#include <algorithm>
#include <utility>

namespace {
void Play(int clip) {
    Sound::Instance().playMusic(clip, 1.0f, false);
}
} // namespace

WordGame::WordGame() {
    DefineOperation("CallAutoBuild", [this] { CallAutoBuild(); });
    collapseSubscription_ = TileCtrl::FinishCollapsedEvent.Subscribe([this] { FinshCollapsedRoutine(); });
}

WordGame::~WordGame() = default;

std::string_view WordGame::VerdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::None:
        return "none";
    case Verdict::ThemeWord:
        return "theme word";
    case Verdict::RepeatedThemeWord:
        return "theme word found before";
    case Verdict::BonusWord:
        return "bonus word";
    case Verdict::RepeatedBonusWord:
        return "repeated bonus word";
    case Verdict::Invalid:
        return "invalid";
    case Verdict::TooShort:
        return "too short";
    }
    return "none";
}

const std::vector<std::u16string>& WordGame::RemainedWordLetters() {
    static std::vector<std::string> seen;
    static std::vector<std::u16string> letters;
    if (seen != RemainedWord) {
        seen = RemainedWord;
        letters.clear();
        for (const std::string& word : RemainedWord) {
            letters.push_back(WordText::ToUtf16(word));
        }
    }
    return letters;
}

// ---- The bubble ----

void WordGame::ShowBubble(bool shown) {
    if (currentWordObject != nullptr) {
        currentWordObject->SetActive(shown);
    }
}

void WordGame::SetBubbleText(const std::string& text) {
    if (currentWordText == nullptr) {
        return;
    }
    currentWord = text;
    currentWordText->text = WordText::ShownUpper(text);
    // The bubble grows with the word under the finger.
    if (currentWordObject != nullptr) {
        currentWordObject->Rect().sizeDelta.x = std::max(220.0f, currentWordText->PreferredWidth() + 100.0f);
    }
}

void WordGame::RebuildBubbleText() {
    std::string text;
    for (const TileCtrl* tile : selectedTiles) {
        if (tile->selected) {
            text += tile->letter;
        }
    }
    SetBubbleText(text);
    ShowBubble(true);
}

void WordGame::Notify(const std::string& key) {
    if (UINotifEvent.HasSubscribers()) {
        UINotifEvent.Raise(LanguageUISetting::DisplayWord[key]);
    }
}

// ---- Touch ----

void WordGame::SetThumbPosition(Vector2 screenPosition) {
    const Vector2 viewport = RectLayout::CanvasToViewport(screenPosition);
    touch = {(viewport.x - 0.5f) * GridBuilder::ScreenWidth, (viewport.y - 0.5f) * GridBuilder::ScreenHeight};
}

void WordGame::HandleTouchDown(Vector2 position) {
    selectedTiles.clear();
    if (selectedTile != nullptr) {
        selectedTile->Select(false);
    }
    SetThumbPosition(position);
}

void WordGame::HandleTouchMove(Vector2 position) {
    if (selectedTile != nullptr) {
        SetThumbPosition(position);
    }
}

void WordGame::HandleClick(TileCtrl* tile) {
    if (firstTouchTile) {
        CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "word_game_begin", "", "",
                                                              std::to_string(GameManager::Instance().currentLevel));
        firstTouchTile = false;
    }
    if (selectedTile == nullptr) {
        selectedTiles.clear();
    }
    if (selectedTile != nullptr && selectedTile != tile) {
        HandleMove(tile);
        return;
    }
    if (selectedTile == tile) {
        // Back on the anchor: the selection shrinks back to it.
        for (TileCtrl* other : selectedTiles) {
            if (other != tile) {
                other->Select(false);
            }
        }
        selectedTiles.clear();
    }
    selectedTile = tile;
    if (!tile->selected) {
        Play(28);
        tile->Select(true);
    }
    if (std::find(selectedTiles.begin(), selectedTiles.end(), tile) == selectedTiles.end()) {
        selectedTiles.push_back(tile);
    }
    ShowBubble(true);
    if (shakeCurrentScr != nullptr) {
        shakeCurrentScr->StopShake();
    }
    SetBubbleText(tile->letter);
}

void WordGame::ExtendAlong(TileCtrl* tile, bool vertical) {
    // The run's line (its column, or its row) and the places along it, from the anchor to the tile.
    const int line = vertical ? selectedTile->posIndex.x : selectedTile->posIndex.y;
    const int from = vertical ? selectedTile->posIndex.y : selectedTile->posIndex.x;
    const int to = vertical ? tile->posIndex.y : tile->posIndex.x;
    const int step = to >= from ? 1 : -1;
    const int columns = static_cast<int>(grid->tileList.size());
    // The tile at a place of the line; none off the board or behind a question mark, where the run stops.
    const auto at = [&](int place) -> TileCtrl* {
        const int x = vertical ? line : place;
        const int y = vertical ? place : line;
        if (x < 0 || x >= columns || y < 0) {
            return nullptr;
        }
        const auto& stack = grid->tileList[static_cast<std::size_t>(x)];
        if (y >= static_cast<int>(stack.size()) || stack[static_cast<std::size_t>(y)]->questionMark) {
            return nullptr;
        }
        return stack[static_cast<std::size_t>(y)];
    };
    for (int place = from;; place += step) {
        TileCtrl* walked = at(place);
        if (walked == nullptr) {
            break;
        }
        if (std::find(selectedTiles.begin(), selectedTiles.end(), walked) == selectedTiles.end()) {
            selectedTiles.push_back(walked);
        }
        if (!walked->selected) {
            walked->Select(true);
        }
        if (place == to) {
            break;
        }
    }
    const int lo = std::min(from, to);
    const int hi = std::max(from, to);
    std::erase_if(selectedTiles, [&](TileCtrl* kept) {
        const int keptLine = vertical ? kept->posIndex.x : kept->posIndex.y;
        const int keptPlace = vertical ? kept->posIndex.y : kept->posIndex.x;
        const bool keep = keptLine == line && keptPlace >= lo && keptPlace <= hi;
        if (!keep) {
            kept->Select(false);
        }
        return !keep;
    });
}

void WordGame::HandleMove(TileCtrl* tile) {
    if (selectedTile == nullptr || tile == selectedTile || !tile->touched || grid == nullptr) {
        return;
    }
    if (tile->posIndex.x == selectedTile->posIndex.x) {
        ExtendAlong(tile, true);
    } else if (tile->posIndex.y == selectedTile->posIndex.y) {
        ExtendAlong(tile, false);
    } else {
        return;
    }
    if (selectedTiles.size() > 1) {
        Play(static_cast<int>((selectedTiles.size() - 1) % 11) + 28);
    }
    RebuildBubbleText();
}

void WordGame::ClearSelection() {
    if (selectedTile != nullptr) {
        selectedTile->Select(false);
        selectedTile = nullptr;
    }
    for (TileCtrl* tile : selectedTiles) {
        tile->Select(false);
    }
    selectedTiles.clear();
}

void WordGame::HandleTouchUp(Vector2 position) {
    (void)position;
    touch = {-GridBuilder::ScreenWidth, -GridBuilder::ScreenHeight};
    if (selectedTile == nullptr) {
        SetBubbleText("");
        ShowBubble(false);
        selectedTiles.clear();
        return;
    }
    if (selectedTiles.size() > 2) {
        Judge();
        ClearSelection();
        return;
    }
    const bool two = selectedTiles.size() == 2;
    lastJudgedText = currentWord;
    lastVerdict = Verdict::TooShort;
    for (TileCtrl* tile : selectedTiles) {
        tile->Select(false);
    }
    if (two) {
        Notify("game_tooshort");
    }
    selectedTile->Select(false);
    selectedTile = nullptr;
    SetBubbleText("");
    ShowBubble(false);
    selectedTiles.clear();
}

void WordGame::Judge() {
    const std::string s = currentWord;
    const std::string upper = WordText::ToUpper(s);
    const std::string lower = WordText::ToLower(s);
    lastJudgedText = upper;
    WordData* words = currentGameDataScr != nullptr ? currentGameDataScr->wordData : nullptr;
    if (words == nullptr) {
        Log::Line(kTypeName, "no word lists; the swipe is not judged");
        lastVerdict = Verdict::None;
        return;
    }
    if (words->IsValidWord(upper)) {
        auto& remain = CurrentGameData::themeWordListRemain;
        auto found =
            std::find_if(remain.begin(), remain.end(), [&](const ThemeWordObject& word) { return word.word == upper; });
        lastVerdict = Verdict::RepeatedThemeWord;
        if (found != remain.end()) {
            lastVerdict = Verdict::ThemeWord;
            if (auto named = std::find(RemainedWord.begin(), RemainedWord.end(), upper); named != RemainedWord.end()) {
                RemainedWord.erase(named);
            }
            remain.erase(found);
            Play(6);
            StartCoroutine(CollapsedRoutine(upper));
        }
        SetBubbleText("");
        ShowBubble(false);
    } else if (words->IsExtraWordExist(lower)) {
        lastVerdict = Verdict::RepeatedBonusWord;
        Play(4);
        if (shakeCurrentScr != nullptr) {
            shakeCurrentScr->StartShake();
        }
        Notify("game_repeatbonus");
    } else if (words->IsExtraWord(lower)) {
        lastVerdict = Verdict::BonusWord;
        FlyWord(ExtraWordsCount_Button);
        Play(5);
        currentGameDataScr->SetBonusCount(currentGameDataScr->BonusCount() + 1);
        SolvedBonusWord.push_back(s);
        if (UIPanelCtrlScr != nullptr) {
            UIPanelCtrlScr->UpdateUIAfterSolvedBonusWord(s);
            UIPanelCtrlScr->UpdateBonusWordButton();
        }
        currentGameDataScr->AchievementEvent("13bonus", 0, 0, 0);
        if (newGuideCtrlScr != nullptr) {
            newGuideCtrlScr->ShowBonusRemind();
        }
        SetBubbleText("");
        ShowBubble(false);
    } else {
        lastVerdict = Verdict::Invalid;
        if (shakeCurrentScr != nullptr) {
            shakeCurrentScr->StartShake();
        }
        comboCount = 0;
        if (comboCtrlScr != nullptr) {
            comboCtrlScr->ShowEffect(0, false);
        }
        Play(4);
    }
}

// ---- A found word ----

Routine WordGame::CollapsedRoutine(std::string s) {
    WordRewardCount = 0;
    for (TileCtrl* tile : selectedTiles) {
        tile->RemoveBegin();
        if (tile->hasCoin) {
            WordRewardCount += 1;
            currentGameDataScr->SetPiggyLetterCount(currentGameDataScr->PiggyLetterCount() - 1);
        }
    }
    if (WordRewardCount > 0) {
        if (MovingMoeny != nullptr && !selectedTiles.empty()) {
            RectLayout::SetWorldPosition(*MovingMoeny,
                                         RectLayout::WorldPosition(selectedTiles[selectedTiles.size() / 2]->GetNode()));
            MovingMoeny->SetAsLastSibling();
            if (auto* coin = MovingMoeny->GetComponent<MoveMoney>()) {
                coin->PiggyMove(0);
            }
        }
        if (piggyBankCtrlScr != nullptr) {
            piggyBankCtrlScr->AddGoldLetter(WordRewardCount);
        }
        const GameDataSetting& tuning = currentGameDataScr->GameSettingData;
        const int perLetter = currentGameDataScr->PiggyCoinLevel() != 0 ? tuning.LetterGoldA : tuning.LetterGoldFree;
        CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "word_coin_get",
                                                              std::to_string(perLetter * WordRewardCount), "7",
                                                              std::to_string(currentGameDataScr->UnlockLevel()));
    }
    if (UIPanelCtrlScr != nullptr) {
        UIPanelCtrlScr->UpdateUIAfterSolvedWord(s);
        if (GameManager::Instance().languageType == 4) {
            FlyVerseWord(UIPanelCtrlScr->UpdateVerse(s));
        }
    }
    SolvedWord.push_back(s);
    if (grid != nullptr && grid->OpenQuestionLogic()) {
        currentGameDataScr->SetQuestionMarkStep(currentGameDataScr->QuestionMarkStep() - 1);
    }
    if (DetectEndGame()) {
        levelEnded_ = true;
        if (grid != nullptr) {
            grid->EndSwipeGuide();
        }
        StartCoroutine(BlcokPanelEndGame(2.2f));
        ComboEffect(true);
        SetEndGameData();
        StartCoroutine(EndGameLogic());
    } else {
        if (BlockPanel != nullptr) {
            BlockPanel->SetActive(true);
        }
        ComboEffect(false);
    }
    if (propHintUIScr != nullptr) {
        propHintUIScr->InitPropHintUI();
    }
    if (grid == nullptr) {
        co_return;
    }
    // The removed tiles shrink away before anything falls.
    GridBuilder::FinishVerticleCol = true;
    grid->CollapseGrid();
    co_await WaitSeconds(0.25);
    GridBuilder::FinishVerticleCol = false;
}

void WordGame::FinshCollapsedRoutine() {
    // The level's first drop is no found word's collapse: the tips a resumed save brought stay lit.
    const bool firstDrop = FirstCollapsed;
    if (UIPanelCtrlScr != nullptr && UIPanelCtrlScr->FoundWordCount() == 1 && newGuideCtrlScr != nullptr &&
        newGuideCtrlScr->newGuideUIScr != nullptr) {
        newGuideCtrlScr->newGuideUIScr->ShowDicGuide();
    }
    if (FirstCollapsed) {
        FirstCollapsed = false;
        if (UIPanelCtrlScr != nullptr) {
            UIPanelCtrlScr->FinishVerseOpening();
            UIPanelCtrlScr->ShowThemeCaption();
        }
    }
    if (levelEnded_ || grid == nullptr) {
        return;
    }
    std::vector<TileCtrl*> tipped = std::exchange(tipsLetters, grid->FindTipsLetter());
    if (tipsLetters.empty()) {
        // No theme word lies in a line any more: lay the board out anew, free of charge.
        AnalyticsSdk::Progression(AnalyticsProgressionStatus::Fail,
                                  std::to_string(GameManager::Instance().currentLevel));
        tipsLetters = std::move(tipped);
        StartRebuild();
        return;
    }
    grid->SetUpQuestMark();
    if (UIPanelCtrlScr != nullptr) {
        UIPanelCtrlScr->UpdateUI();
    }
    if (firstDrop) {
        tipsLetters = std::move(tipped);
    } else {
        grid->RemovTipShow();
        tipsLetters.clear();
        tipsLetterCount = 0;
    }
    grid->NewGuide_SwipLogic();
}

void WordGame::ComboEffect(bool endGame) {
    comboCount += 1;
    if (comboCtrlScr != nullptr) {
        comboCtrlScr->ShowEffect(comboCount, endGame);
    }
    static constexpr const char* kIds[] = {"06good",    "07wonderful", "08amazing",
                                           "09awesome", "10excellent", "11incredible"};
    if (comboCount >= 2 && currentGameDataScr != nullptr) {
        currentGameDataScr->AchievementEvent(kIds[std::min(comboCount, 7) - 2], 0, 0, 0);
    }
}

void WordGame::FlyWord(Node* des) {
    if (MovingObject == nullptr || grid == nullptr) {
        return;
    }
    if (auto* holder = MovingObject->GetComponent<MoneyMove>()) {
        holder->ClearObject();
    }
    for (TileCtrl* tile : selectedTiles) {
        Node* copy = TileCtrl::CreateFlyingCopy(*tile, MovingObject);
        auto* mover = copy->AddComponent<MoneyMove>();
        mover->ori = copy;
        mover->des = des;
        if (des != nullptr) {
            mover->desPos = RectLayout::WorldPosition(*des);
            mover->xchange = mover->ychange = RectLayout::Size(*des).x * 0.5f;
        }
        mover->time = 2.0f;
        mover->scaleSpeed = 3.0f;
        mover->Y = -1;
        mover->move([](bool) {});
    }
}

void WordGame::FlyVerseWord(Node* verse) {
    if (VerseFly == nullptr || verse == nullptr || currentWordObject == nullptr) {
        return;
    }
    if (UIPanelCtrlScr != nullptr) {
        UIPanelCtrlScr->MoveVerse(*VerseFly, RectLayout::WorldPosition(*currentWordObject), *verse);
    }
}

bool WordGame::DetectEndGame() const {
    return CurrentGameData::themeWordListRemain.empty();
}

void WordGame::StartRebuild() {
    // The tip's word stays unfound by a rebuild; its revealed letters glow again on the new board.
    keptTipWord_.clear();
    keptTipCount_ = tipsLetterCount;
    for (const TileCtrl* tile : tipsLetters) {
        keptTipWord_ += tile->letter;
    }
    grid->ShuffleDisapperaTile();
    tipsLetters.clear();
    tipsLetterCount = 0;
    rebuildPending_ = true;
    rebuildLaidOut_ = false;
    Invoke("CallAutoBuild", 0.5);
}

WordMapBuilder* WordGame::Builder() {
    WordMapBuilder* builder = GetNode().GetComponent<WordMapBuilder>();
    if (builder == nullptr && grid != nullptr) {
        builder = grid->GetNode().GetComponent<WordMapBuilder>();
    }
    if (builder == nullptr) {
        Log::Line(kTypeName, "no WordMapBuilder on " + GetNode().Name() + "; the board is not laid out anew");
        return nullptr;
    }
    builder->gridBuilderScr = grid;
    return builder;
}

bool WordGame::LayOutPendingRebuild() {
    if (rebuildPending_ && !rebuildLaidOut_) {
        if (WordMapBuilder* builder = Builder()) {
            builder->LayOutForPlayer();
            rebuildLaidOut_ = true;
        }
    }
    return rebuildPending_ && rebuildLaidOut_;
}

void WordGame::CallAutoBuild() {
    Play(13);
    GridBuilder::buildOrShuffle = false;
    if (WordMapBuilder* builder = Builder()) {
        if (rebuildLaidOut_) {
            builder->BuildLaidOut();
        } else {
            builder->AutoBuildForPlayer();
        }
    }
    rebuildPending_ = false;
    rebuildLaidOut_ = false;
    if (grid != nullptr) {
        ShowKeptTips(KeptTipPlaces(CurrentGameData::gameData.letterList));
    }
    keptTipCount_ = 0;
}
