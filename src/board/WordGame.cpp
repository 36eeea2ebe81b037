/*
 * Runs a level's play from the finger to the board. The touch handlers build a straight selection
 * from an anchor tile, selectedTile, which is null between swipes. Lifting the finger hands the
 * selection to Judge, and a newly found theme word starts CollapsedRoutine, which pays, updates
 * the screens and lets the board collapse. FinishCollapsedRoutine then checks that some theme word
 * can still be swiped and otherwise starts a rebuild. The session holds the found and remaining
 * words that these steps share, and the level ends when none remain.
 */
#include "board/WordGame.h"

#include "board/ComboCtrl.h"
#include "board/GridBuilder.h"
#include "board/PropHintUI.h"
#include "board/Thumb.h"
#include "board/TileCtrl.h"
#include "board/WordBubbleShake.h"
#include "board/WordData.h"
#include "board/WordMapBuilder.h"
#include "features/HomingFlight.h"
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
#include "progression/LanguageUISetting.h"
#include "progression/LevelMap.h"
#include "services/CompanySDKInterfaces.h"

#include <algorithm>
#include <utility>

namespace {
void Play(Sound& sound, int clip) {
    sound.playMusic(clip, 1.0f, false);
}
} // namespace

WordGame::WordGame() : session(CurrentGameData::runningLevel) {
    // The session starts from the running level, but words found in an earlier round must not
    // count in this one.
    session.foundWords.clear();
    session.foundBonusWords.clear();
    session.layoutOrderReversed = false;
    DefineOperation("CallAutoBuild", [this] { CallAutoBuild(); });
}

WordGame::~WordGame() = default;

std::string_view WordGame::VerdictName(Verdict verdict) {
    return SwipeVerdictName(verdict);
}

std::vector<std::u16string> WordGame::RemainedWordLetters() const {
    std::vector<std::u16string> letters;
    for (const ThemeWordObject& word : session.remainingThemeWords) {
        letters.push_back(WordText::ToUtf16(word.word));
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
    // currentWord keeps the letters as given; only the shown text is turned to upper case.
    currentWord = text;
    currentWordText->text = WordText::ShownUpper(text);
    // The bubble grows with the word under the finger.
    if (currentWordObject != nullptr) {
        // A text 90 wide would give 190 and so gets the minimum of 220; one 300 wide gives 400.
        currentWordObject->Rect().sizeDelta.x = std::max(220.0f, currentWordText->PreferredWidth() + 100.0f);
    }
}

void WordGame::RebuildBubbleText() {
    std::string text;
    // The tiles stand in swipe order from the anchor, so joining their letters spells the word in
    // the direction of the finger.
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

Vector2 WordGame::BoardArea() const {
    return grid != nullptr ? Vector2{grid->ScreenWidth, grid->ScreenHeight} : Vector2{1080.0f, 1920.0f};
}

void WordGame::SetThumbPosition(Vector2 screenPosition) {
    const Vector2 viewport = RectLayout::CanvasToViewport(screenPosition);
    const Vector2 area = BoardArea();
    // Moves the origin to the middle of the board area: on a 1080 by 1920 board, a viewport point
    // of (0.75, 0.25) becomes (270, -480).
    touch = {(viewport.x - 0.5f) * area.x, (viewport.y - 0.5f) * area.y};
}

void WordGame::HandleTouchDown(Vector2 position) {
    selectedTiles.clear();
    if (selectedTile != nullptr) {
        selectedTile->Select(false);
    }
    SetThumbPosition(position);
}

void WordGame::HandleTouchMove(Vector2 position) {
    // Movement counts only once a tile has been taken as the anchor.
    if (selectedTile != nullptr) {
        SetThumbPosition(position);
    }
}

// Three cases: with no anchor the tile becomes one, with another anchor the call is passed on as a
// move, and on the anchor itself the selection shrinks back to that single tile.
void WordGame::HandleClick(TileCtrl* tile) {
    // The flag is cleared on the first click, so later clicks do not report the start again.
    if (firstTouchTile) {
        CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "word_game_begin", "", "",
                                                              std::to_string(gameManager->currentLevel));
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
    // The anchor is still selected when the finger returns to it, so the sound is not played
    // again.
    if (!tile->selected) {
        Play(*sound, 28);
        tile->Select(true);
    }
    if (std::find(selectedTiles.begin(), selectedTiles.end(), tile) == selectedTiles.end()) {
        selectedTiles.push_back(tile);
    }
    ShowBubble(true);
    if (wordBubbleShake != nullptr) {
        // A shake left from the last word would hide the bubble when its time ran out, in the
        // middle of the new swipe.
        wordBubbleShake->StopShake();
    }
    SetBubbleText(tile->letter);
}

void WordGame::ExtendAlong(TileCtrl* tile) {
    // The model's straight run from the anchor to the tile; what it leaves out is no longer selected.
    std::vector<TileCtrl*> run;
    for (const Vector2Int cell : grid->model.SelectRun(selectedTile->posIndex, tile->posIndex)) {
        TileCtrl* walked = grid->TileAt(cell);
        if (!walked->selected) {
            walked->Select(true);
        }
        run.push_back(walked);
    }
    // With tiles (2,0) to (2,4) selected and a new run that ends at (2,2), the tiles at (2,3) and
    // (2,4) are deselected. The old list is needed for this, so it is replaced only afterwards.
    for (TileCtrl* kept : selectedTiles) {
        if (std::find(run.begin(), run.end(), kept) == run.end()) {
            kept->Select(false);
        }
    }
    selectedTiles = std::move(run);
}

void WordGame::HandleMove(TileCtrl* tile) {
    if (selectedTile == nullptr || tile == selectedTile || !tile->touched || grid == nullptr) {
        return;
    }
    // Only the anchor's own column or row can be followed: from (2,3) the tile (2,6) extends the
    // word, while (3,4) is ignored and the selection stays as it was.
    if (tile->posIndex.x != selectedTile->posIndex.x && tile->posIndex.y != selectedTile->posIndex.y) {
        return;
    }
    ExtendAlong(tile);
    if (selectedTiles.size() > 1) {
        // The clip climbs with the length and then starts over: 2 tiles play 29, 11 play 38 and 12
        // play 28 again.
        Play(*sound, static_cast<int>((selectedTiles.size() - 1) % 11) + 28);
    }
    RebuildBubbleText();
}

// The anchor is normally in selectedTiles too, so it can be deselected twice.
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
    // Off the board: the thumb meets no tile.
    touch = {-BoardArea().x, -BoardArea().y};
    // No tile was taken, so there is nothing to judge and lastVerdict keeps its former value.
    if (selectedTile == nullptr) {
        SetBubbleText("");
        ShowBubble(false);
        selectedTiles.clear();
        return;
    }
    if (selectedTiles.size() > 2) {
        // Judge, and the collapse it may start, read selectedTiles, so the selection is cleared
        // only afterwards.
        Judge();
        ClearSelection();
        return;
    }
    const bool two = selectedTiles.size() == 2;
    // Taken before the bubble is emptied below, because SetBubbleText overwrites currentWord.
    lastJudgedText = currentWord;
    lastVerdict = Verdict::TooShort;
    for (TileCtrl* tile : selectedTiles) {
        tile->Select(false);
    }
    // A single tile is let go without a message; only two tiles count as a word that is too short.
    if (two) {
        Notify("game_tooshort");
    }
    selectedTile->Select(false);
    selectedTile = nullptr;
    SetBubbleText("");
    ShowBubble(false);
    selectedTiles.clear();
}

// Gathers the lists, lets JudgeSwipe decide, and then acts on the verdict. lastJudgedText and
// lastVerdict hold the result after the selection is gone.
void WordGame::Judge() {
    WordData* words = playerData != nullptr ? playerData->wordData : nullptr;
    if (words == nullptr) {
        Log::Line(kTypeName, "no word lists; the swipe is not judged");
        lastJudgedText = WordText::ToUpper(currentWord);
        lastVerdict = Verdict::None;
        return;
    }
    std::vector<Vector2Int> run;
    for (const TileCtrl* tile : selectedTiles) {
        run.push_back(tile->posIndex);
    }
    SwipeWordLists lists;
    lists.themeWords = &words->themeWords;
    // Kept in a local because `lists` stores only its address, which must stay valid until
    // JudgeSwipe has returned.
    const std::vector<std::string> remaining = session.RemainingWords();
    lists.remainingWords = &remaining;
    lists.earnedBonusWord = [words](std::string_view word) { return words->IsExtraWordExist(word); };
    lists.dictionary = &words->wordsMap;
    // The very first level gives no bonus words.
    lists.bonusWordsAllowed = !(newLevel && gameManager->UnlockLevel() == 1);
    SwipeOutcome outcome = JudgeSwipe(grid->model.LettersOf(run), lists);
    // A word that could not be recorded (a full disk) is not paid: unrecorded, it would pay again
    // after the next start.
    if (outcome.verdict == Verdict::BonusWord && !words->RecordExtraWord(outcome.lower)) {
        // The word then takes the last branch below, with the shake and the lost combo of a wrong
        // word.
        outcome.verdict = Verdict::Invalid;
    }
    const std::string& s = outcome.spelled;
    const std::string& upper = outcome.upper;
    lastJudgedText = upper;
    lastVerdict = outcome.verdict;
    if (outcome.verdict == Verdict::ThemeWord || outcome.verdict == Verdict::RepeatedThemeWord) {
        if (outcome.verdict == Verdict::ThemeWord) {
            auto& remain = session.remainingThemeWords;
            // Relies on the word being in the list, since erasing at end() is undefined; the
            // verdict ThemeWord stands for a word not yet found. It must go before
            // CollapsedRoutine starts, because DetectEndGame there looks for an empty list.
            remain.erase(std::find_if(remain.begin(), remain.end(),
                                      [&](const ThemeWordObject& word) { return word.word == upper; }));
            Play(*sound, 6);
            StartCoroutine(CollapsedRoutine(upper));
        }
        // A theme word found before only closes the bubble: no sound, no shake, and the combo is
        // kept.
        SetBubbleText("");
        ShowBubble(false);
    } else if (outcome.verdict == Verdict::RepeatedBonusWord) {
        // An earned bonus word shakes the bubble but, unlike a wrong word, leaves comboCount
        // alone.
        Play(*sound, 4);
        if (wordBubbleShake != nullptr) {
            wordBubbleShake->StartShake();
        }
        Notify("game_repeatbonus");
    } else if (outcome.verdict == Verdict::BonusWord) {
        FlyWord(ExtraWordsCount_Button);
        Play(*sound, 5);
        // The word is already in the file at this point. If the game is killed before the count is
        // stored, WordData::SettleEarnedWordCredit makes up the difference at the next load.
        playerData->SetBonusCount(playerData->BonusCount() + 1);
        session.foundBonusWords.push_back(s);
        if (uiPanelCtrl != nullptr) {
            uiPanelCtrl->UpdateUIAfterSolvedBonusWord(s);
            uiPanelCtrl->UpdateBonusWordButton();
        }
        playerData->AchievementEvent("13bonus", 0, 0, 0);
        if (newGuideCtrl != nullptr) {
            newGuideCtrl->ShowBonusRemind();
        }
        SetBubbleText("");
        ShowBubble(false);
    } else {
        lastVerdict = Verdict::Invalid;
        if (wordBubbleShake != nullptr) {
            wordBubbleShake->StartShake();
        }
        // The next theme word starts again at a combo of 1, which earns no achievement.
        comboCount = 0;
        if (comboCtrl != nullptr) {
            comboCtrl->ShowEffect(0, false);
        }
        Play(*sound, 4);
    }
}

// ---- A found word ----

Routine WordGame::CollapsedRoutine(std::string s) {
    // The word comes by value because the routine goes on after Judge has returned and its outcome
    // is gone.
    WordRewardCount = 0;
    for (TileCtrl* tile : selectedTiles) {
        tile->RemoveBegin();
        if (tile->hasCoin) {
            WordRewardCount += 1;
            // Each coin tile taken lowers the count of coin letters by one.
            playerData->SetPiggyLetterCount(playerData->PiggyLetterCount() - 1);
        }
    }
    if (WordRewardCount > 0) {
        if (MovingMoney != nullptr && !selectedTiles.empty()) {
            // The coin starts from the middle tile of the word: index 2 for both 4 and 5 tiles.
            RectLayout::SetWorldPosition(*MovingMoney,
                                         RectLayout::WorldPosition(selectedTiles[selectedTiles.size() / 2]->GetNode()));
            MovingMoney->SetAsLastSibling();
            if (auto* coin = MovingMoney->GetComponent<PiggyCoinFlight>()) {
                coin->PiggyMove(0);
            }
        }
        if (piggyBankCtrl != nullptr) {
            piggyBankCtrl->AddGoldLetter(WordRewardCount);
        }
        const GameDataSetting& tuning = playerData->GameSettingData;
        // The amount per letter depends on whether the piggy bank has a level. At 2 per letter,
        // three coin tiles are reported as 6.
        const int perLetter = playerData->PiggyCoinLevel() != 0 ? tuning.LetterGoldA : tuning.LetterGoldFree;
        CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "word_coin_get",
                                                              std::to_string(perLetter * WordRewardCount), "7",
                                                              std::to_string(playerData->UnlockLevel()));
    }
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->UpdateUIAfterSolvedWord(s);
        if (gameManager->languageType == 4) {
            FlyVerseWord(uiPanelCtrl->UpdateVerse(s));
        }
    }
    session.foundWords.push_back(s);
    if (grid != nullptr && grid->OpenQuestionLogic()) {
        playerData->SetQuestionMarkStep(playerData->QuestionMarkStep() - 1);
    }
    // Judge has already taken the word off the remaining list, so the last word is noticed here.
    if (DetectEndGame()) {
        // Set before the collapse, so that FinishCollapsedRoutine stops early instead of looking
        // for further words or starting a rebuild.
        levelEnded_ = true;
        if (grid != nullptr) {
            grid->EndSwipeGuide();
        }
        StartCoroutine(BlockPanelEndGame(2.2f));
        ComboEffect(true);
        SetEndGameData();
        StartCoroutine(EndGameLogic());
    } else {
        if (BlockPanel != nullptr) {
            BlockPanel->SetActive(true);
        }
        ComboEffect(false);
    }
    if (propHintUI != nullptr) {
        propHintUI->InitPropHintUI();
    }
    if (grid == nullptr) {
        // Without a grid the word still counts in full; only the collapse is left out.
        co_return;
    }
    // The removed tiles shrink away before anything falls.
    grid->FinishVerticalCol = true;
    grid->CollapseGrid();
    // The flag stays raised for a quarter of a second after the collapse was asked for.
    co_await WaitSeconds(0.25);
    grid->FinishVerticalCol = false;
}

void WordGame::FinishCollapsedRoutine() {
    // The level's first drop is no found word's collapse: the tips a resumed save brought stay lit.
    const bool firstDrop = FirstCollapsed;
    // The dictionary guide belongs to the moment when exactly one word has been found.
    if (uiPanelCtrl != nullptr && uiPanelCtrl->FoundWordCount() == 1 && newGuideCtrl != nullptr &&
        newGuideCtrl->newGuideUI != nullptr) {
        newGuideCtrl->newGuideUI->ShowDicGuide();
    }
    if (FirstCollapsed) {
        // Cleared here, which is why firstDrop took the old value above.
        FirstCollapsed = false;
        if (uiPanelCtrl != nullptr) {
            uiPanelCtrl->FinishVerseOpening();
            uiPanelCtrl->ShowThemeCaption();
        }
    }
    if (levelEnded_ || grid == nullptr) {
        return;
    }
    // The search serves as a test that a theme word can still be swiped. Its result goes into
    // tipsLetters for now, while the tiles tipped before are held in `tipped`.
    std::vector<TileCtrl*> tipped = std::exchange(tipsLetters, grid->FindTipsLetter());
    if (tipsLetters.empty()) {
        // No theme word lies in a line any more: lay the board out anew, free of charge.
        AnalyticsSdk::Progression(AnalyticsProgressionStatus::Fail, std::to_string(gameManager->currentLevel));
        // StartRebuild reads the tipped word from tipsLetters, so the old tips go back before it
        // is called.
        tipsLetters = std::move(tipped);
        StartRebuild();
        return;
    }
    grid->SetUpQuestMark();
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->UpdateUI();
    }
    if (firstDrop) {
        tipsLetters = std::move(tipped);
    } else {
        // After a found word's collapse the old tip no longer holds, so its glow, its tiles and
        // its count go together.
        grid->RemoveTipShow();
        tipsLetters.clear();
        tipsLetterCount = 0;
    }
    grid->NewGuide_SwipeLogic();
}

void WordGame::ComboEffect(bool endGame) {
    comboCount += 1;
    if (comboCtrl != nullptr) {
        comboCtrl->ShowEffect(comboCount, endGame);
    }
    static constexpr const char* kIds[] = {"06good",    "07wonderful", "08amazing",
                                           "09awesome", "10excellent", "11incredible"};
    if (comboCount >= 2 && playerData != nullptr) {
        // A combo of 2 gives index 0, "06good", and 7 gives index 5, "11incredible". Higher combos
        // are held at 7 and so repeat the last one.
        playerData->AchievementEvent(kIds[std::min(comboCount, 7) - 2], 0, 0, 0);
    }
}

void WordGame::FlyWord(Node* des) {
    if (MovingObject == nullptr || grid == nullptr) {
        return;
    }
    if (auto* holder = MovingObject->GetComponent<HomingFlight>()) {
        // Copies from an earlier flight are cleared before new ones are added to the same holder.
        holder->ClearObject();
    }
    for (TileCtrl* tile : selectedTiles) {
        // Copies fly while the real tiles stay, because a bonus word does not take its letters off
        // the board.
        Node* copy = TileCtrl::CreateFlyingCopy(*tile, MovingObject);
        auto* mover = copy->AddComponent<HomingFlight>();
        mover->ori = copy;
        mover->des = des;
        if (des != nullptr) {
            mover->desPos = RectLayout::WorldPosition(*des);
            // Both offsets are half the target's width: a button 80 wide gives 40.
            mover->xchange = mover->ychange = RectLayout::Size(*des).x * 0.5f;
        }
        mover->time = 2.0f;
        mover->scaleSpeed = 3.0f;
        mover->Y = -1;
        mover->move([](bool) {});
    }
}

void WordGame::FlyVerseWord(Node* verse) {
    // A word without a token in the verse line simply has no flight.
    if (VerseFly == nullptr || verse == nullptr || currentWordObject == nullptr) {
        return;
    }
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->MoveVerse(*VerseFly, RectLayout::WorldPosition(*currentWordObject), *verse);
    }
}

bool WordGame::DetectEndGame() const {
    return session.remainingThemeWords.empty();
}

void WordGame::StartRebuild() {
    // The tip's word stays unfound by a rebuild; its revealed letters glow again on the new board.
    keptTipWord_.clear();
    // Word and count are saved before tipsLetters and tipsLetterCount are emptied below;
    // CallAutoBuild uses them to light the tip again.
    keptTipCount_ = tipsLetterCount;
    for (const TileCtrl* tile : tipsLetters) {
        keptTipWord_ += tile->letter;
    }
    grid->ShuffleDisappearTile();
    tipsLetters.clear();
    tipsLetterCount = 0;
    rebuildPending_ = true;
    rebuildLaidOut_ = false;
    // The half second between the old tiles' going and the new board is also the time in which
    // LayOutPendingRebuild can prepare the layout.
    Invoke("CallAutoBuild", 0.5);
}

WordMapBuilder* WordGame::Builder() {
    // The builder is looked for on this node first and on the grid's node second. Board and
    // session are set on it at each call, so it works on this game's own.
    WordMapBuilder* builder = GetNode().GetComponent<WordMapBuilder>();
    if (builder == nullptr && grid != nullptr) {
        builder = grid->GetNode().GetComponent<WordMapBuilder>();
    }
    if (builder == nullptr) {
        Log::Line(kTypeName, "no WordMapBuilder on " + GetNode().Name() + "; the board is not laid out anew");
        return nullptr;
    }
    builder->gridBuilder = grid;
    builder->levelSession = &session;
    return builder;
}

bool WordGame::LayOutPendingRebuild() {
    // Lays out at most once for each rebuild, so repeated calls keep the same board. The result is
    // true only while a prepared layout waits to be built.
    if (rebuildPending_ && !rebuildLaidOut_) {
        if (WordMapBuilder* builder = Builder()) {
            builder->LayOutForPlayer();
            rebuildLaidOut_ = true;
        }
    }
    return rebuildPending_ && rebuildLaidOut_;
}

void WordGame::CallAutoBuild() {
    Play(*sound, 13);
    if (WordMapBuilder* builder = Builder()) {
        // The new tiles grow in place.
        if (GridBuilder* board = builder->Board()) {
            board->buildOrShuffle = false;
        }
        // A layout prepared ahead is built as it stands; laying out again here could give a board
        // other than the one already prepared.
        if (rebuildLaidOut_) {
            builder->BuildLaidOut();
        } else {
            builder->AutoBuildForPlayer();
        }
    }
    // Both flags are cleared even when no builder was found, so LayOutPendingRebuild does not take
    // this rebuild for one still waiting.
    rebuildPending_ = false;
    rebuildLaidOut_ = false;
    if (grid != nullptr) {
        // Runs after the build, so that the kept word is looked up in the letters of the new board
        // rather than the old.
        ShowKeptTips(KeptTipPlaces(session.record.letterList));
    }
    // The kept tip is used up by one rebuild.
    keptTipCount_ = 0;
}
