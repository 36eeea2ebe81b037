// The board's straight-word search, its question marks and the swipe tutorial's hand.
#include "board/GridBuilder.h"

#include "board/TileCtrl.h"
#include "board/WordGame.h"
#include "features/NewGuideCtrl.h"
#include "level/WordText.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

#include <algorithm>
#include <cmath>

std::vector<TileCtrl*> GridBuilder::TilesAt(const std::vector<Vector2Int>& cells) const {
    std::vector<TileCtrl*> tiles;
    for (const Vector2Int cell : cells) {
        if (TileCtrl* tile = TileAt(cell)) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

std::vector<TileCtrl*> GridBuilder::FindTipsLetter() {
    std::vector<std::u16string> words;
    if (wordGame != nullptr) {
        words = wordGame->RemainedWordLetters();
    } else {
        // A board without a level controller (tests): the record's remaining theme words.
        for (const ThemeWordObject& word : levelSession->remainingThemeWords) {
            words.push_back(WordText::ToUtf16(word.word));
        }
    }
    hintTiles = TilesAt(model.FindStraightWord(words));
    return hintTiles;
}

TileCtrl* GridBuilder::TileAt(Vector2Int place) const {
    if (place.x < 0 || static_cast<std::size_t>(place.x) >= tileList.size() || place.y < 0) {
        return nullptr;
    }
    const auto& stack = tileList[static_cast<std::size_t>(place.x)];
    return static_cast<std::size_t>(place.y) < stack.size() ? stack[static_cast<std::size_t>(place.y)] : nullptr;
}

std::vector<std::size_t> GridBuilder::WordInReadingOrder(const std::vector<LetterObject>& letters, int wordIndex) {
    return ::WordInReadingOrder(letters, wordIndex);
}

std::vector<TileCtrl*> GridBuilder::WordTiles(int wordIndex) const {
    std::vector<TileCtrl*> tiles;
    std::vector<LetterObject> letters;
    for (const auto& stack : tileList) {
        for (TileCtrl* tile : stack) {
            if (!tile->removed) {
                tiles.push_back(tile);
                letters.push_back(LetterObject{tile->letterCode, tile->posIndex, tile->firstLetter, tile->wordIndex});
            }
        }
    }
    std::vector<TileCtrl*> word;
    for (const std::size_t i : WordInReadingOrder(letters, wordIndex)) {
        word.push_back(tiles[i]);
    }
    return word;
}

void GridBuilder::SetUpQuestMark() {
    if (!OpenQuestionLogic()) {
        ShowBlockPanel(false);
        return;
    }
    reviewTileNum = 0;
    std::vector<Vector2Int> word;
    for (const TileCtrl* tile : FindTipsLetter()) {
        word.push_back(tile->posIndex);
    }
    const int step = playerData->QuestionMarkStep();
    if (step < 2) {
        playerData->SetQuestionMarkStep(0);
    }
    // Each opened tile reports the end of its animation (RevealTileEnd).
    for (TileCtrl* tile : TilesAt(model.OpenQuestionMarks(step, word))) {
        tile->ChangeQuestionMark(false);
        reviewTileNum += 1;
    }
    if (reviewTileNum == 0) {
        ShowBlockPanel(false);
    }
}

// ---- Level start and the swipe tutorial ----

bool GridBuilder::Resting() const {
    const bool startSettled = !cloudFinish || finishInit || tileList.empty();
    // A hidden hand may go on moving: nobody sees it.
    const bool handStill = !finishInit || NewHandPanel == nullptr || !NewHandPanel->ActiveSelf() ||
                           HandTran == nullptr || !HandTran->ActiveInHierarchy() || (minL == maxL && minY == maxY);
    return startSettled && handStill;
}

void GridBuilder::Update() {
    // A window resized or a phone turned: the board follows its area at once.
    if (LayoutOutdated()) {
        FollowScreen();
    }
    if (!cloudFinish || finishInit || tileList.empty()) {
        return;
    }
    for (const auto& stack : tileList) {
        for (const TileCtrl* tile : stack) {
            if (tile->updatePos) {
                return;
            }
        }
    }
    finishInit = true;
    WaitForSetup();
}

void GridBuilder::WaitForSetup() {
    if (NewHandPanel != nullptr) {
        NewHandPanel->SetActive(false);
    }
    if (NewGuidPanel != nullptr) {
        NewGuidPanel->SetAsLastSibling();
    }
    const int unlocked = playerData != nullptr ? playerData->UnlockLevel() : 0;
    if (playerData != nullptr && playerData->NewGuidStep() == 0 && WordGame::newLevel && unlocked == 1) {
        NewGuid_Swipe(1);
    }
    if (wordGame != nullptr) {
        wordGame->oneTimeOfferStart();
    }
    NewGuideCtrl* tutorial = wordGame != nullptr ? wordGame->newGuideCtrl : nullptr;
    if (tutorial != nullptr) {
        tutorial->NewGuidePanelShow(unlocked);
        if (tutorial->newGuideUI != nullptr) {
            tutorial->newGuideUI->NewGuide_PropHint();
            tutorial->newGuideUI->ShowRemoveAdGuide();
            tutorial->newGuideUI->ShowReviewTileGuide();
        }
    }
}

void GridBuilder::NewGuid_Swipe(int swipeIndex) {
    if (NewGuidPanel != nullptr) {
        NewGuidPanel->SetAsLastSibling();
    }
    swipeGuideIndex = swipeIndex;
    maxL = -std::numeric_limits<float>::max();
    minL = std::numeric_limits<float>::max();
    maxY = -std::numeric_limits<float>::max();
    minY = std::numeric_limits<float>::max();
    const int target = static_cast<int>(levelSession->record.themeWordList.size()) - swipeIndex;
    Vector2 first{};
    bool hasFirst = false;
    for (auto& stack : tileList) {
        for (TileCtrl* tile : stack) {
            if (tile->wordIndex != target) {
                continue;
            }
            tile->GetNode().SetAsLastSibling();
            const Vector2 at = tile->GetNode().Rect().anchoredPosition;
            maxL = std::max(maxL, at.x);
            minL = std::min(minL, at.x);
            maxY = std::max(maxY, at.y);
            minY = std::min(minY, at.y);
            if (tile->firstLetter) {
                first = at;
                hasFirst = true;
            }
        }
    }
    // The word to show is found already (a level resumed from its save): there is nothing to point at.
    if (minL > maxL) {
        EndSwipeGuide();
        return;
    }
    if (!hasFirst) {
        first = {minL, minL == maxL ? maxY : minY};
    }
    if (wordGame != nullptr && wordGame->newGuideCtrl != nullptr) {
        wordGame->newGuideCtrl->SwipeWordGuide(swipeIndex);
    }
    // The hand starts on the word's first letter and moves the way the word reads.
    if (minL == maxL) {
        handDirection = first.y >= maxY ? -1.0f : 1.0f;
    } else {
        handDirection = first.x <= minL ? 1.0f : -1.0f;
    }
    if (HandTran != nullptr) {
        HandTran->Rect().anchoredPosition = first;
        HandTran->SetActive(true);
        HandTran->SetAsLastSibling();
    }
    PlaceHandPicture();
    for (Node* part : {NewGuidPanel, NewHandPanel}) {
        if (part != nullptr) {
            part->SetActive(true);
        }
    }
    // The hand moves over the word's tiles, which now lie above the dimmer.
    if (NewHandPanel != nullptr) {
        NewHandPanel->SetAsLastSibling();
    }
}

void GridBuilder::PlaceHandPicture() {
    if (HandPicture == nullptr) {
        return;
    }
    // The fingertip touches the tile's right edge (a column word) or its bottom edge (a row word).
    const bool column = minL == maxL;
    HandPicture->Rect().anchoredPosition =
        column ? Vector2{tileSize * 0.45f, -tileSize * 0.05f} : Vector2{tileSize * 0.1f, -tileSize * 0.45f};
}

void GridBuilder::EndSwipeGuide() {
    for (Node* part : {HandTran, NewGuidPanel, NewHandPanel}) {
        if (part != nullptr) {
            part->SetActive(false);
        }
    }
    swipeGuideIndex = -1;
    if (wordGame != nullptr && wordGame->newGuideCtrl != nullptr) {
        wordGame->newGuideCtrl->HideSwipeGuide();
    }
}

void GridBuilder::OnDisable() {
    EndSwipeGuide();
}

void GridBuilder::NewGuide_SwipeLogic() {
    if (playerData == nullptr) {
        return;
    }
    if (finishInit && playerData->NewGuidStep() == 0) {
        if (HandTran != nullptr) {
            HandTran->SetActive(false);
        }
        playerData->SetNewGuidStep(1);
        // The first word is the swipe lesson's last step: its dimmer and text end with it.
        if (swipeGuideIndex != 2) {
            EndSwipeGuide();
        }
        if (wordGame != nullptr && wordGame->newGuideCtrl != nullptr) {
            wordGame->newGuideCtrl->NewGuidePanelShow(playerData->UnlockLevel());
        }
    }
    if (swipeGuideIndex == 2) {
        for (Node* part : {HandTran, NewGuidPanel, NewHandPanel}) {
            if (part != nullptr) {
                part->SetActive(false);
            }
        }
        NewGuid_Swipe(3);
    }
}

bool GridBuilder::PlanEnded() const {
    if (tilesCollapseY > 0 || tilesCollapseX > 0 || FinishVerticalCol) {
        return false;
    }
    for (const auto& stack : tileList) {
        for (const TileCtrl* tile : stack) {
            if (tile->GetNode().ActiveInHierarchy() && !tile->removed && tile->AtRest()) {
                return true;
            }
        }
    }
    return false;
}

void GridBuilder::FixedUpdate() {
    // A plan that moves no tile ends at its first step once the found word has shrunk away; a plan
    // that moves tiles ends with the last tile's move (TileCtrl::Fall, Slide).
    if (PlanEnded()) {
        FinishVerticalCol = true;
        NotifyCollapseFinished();
    }
    if (!finishInit || NewHandPanel == nullptr || !NewHandPanel->ActiveSelf() || HandTran == nullptr) {
        return;
    }
    if (minL == maxL && minY == maxY) {
        return;
    }
    // Along the word from its first letter to its last, then back to the first.
    Vector2& hand = HandTran->Rect().anchoredPosition;
    float& along = minL == maxL ? hand.y : hand.x;
    const float low = minL == maxL ? minY : minL;
    const float high = minL == maxL ? maxY : maxL;
    along += speed * handDirection;
    if (handDirection < 0.0f && along < low) {
        along = high;
    } else if (handDirection > 0.0f && along > high) {
        along = low;
    }
}
