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

namespace {
bool Searchable(const TileCtrl* tile) {
    return tile->GetNode().ActiveSelf() && !tile->removed;
}
} // namespace

std::string GridBuilder::getNearbyString(TileCtrl* l, int end, bool verticle, bool normalWay,
                                         std::vector<TileCtrl*>* line) {
    std::string text;
    if (line != nullptr) {
        line->clear();
    }
    const int x = l->posIndex.x;
    const int y = l->posIndex.y;
    const int start = verticle ? y : x;
    const int step = normalWay ? 1 : -1;
    if (end < 0 || (verticle && end >= ColumnHeight(x)) || (!verticle && end >= static_cast<int>(tileList.size()))) {
        return {};
    }
    for (int at = start;; at += step) {
        TileCtrl* tile = nullptr;
        if (verticle) {
            tile = tileList[static_cast<std::size_t>(x)][static_cast<std::size_t>(at)];
        } else {
            if (ColumnHeight(at) <= y) {
                if (line != nullptr) {
                    line->clear();
                }
                return {};
            }
            tile = tileList[static_cast<std::size_t>(at)][static_cast<std::size_t>(y)];
        }
        text += tile->letter;
        if (line != nullptr) {
            line->push_back(tile);
        }
        if (at == end) {
            break;
        }
    }
    return text;
}

std::vector<TileCtrl*> GridBuilder::detectFourDirection(TileCtrl* l) {
    return DetectFrom(l, WordGame::RemainedWordLetters());
}

std::vector<TileCtrl*> GridBuilder::DetectFrom(TileCtrl* l, const std::vector<std::u16string>& words) {
    std::vector<TileCtrl*> line;
    const int x = l->posIndex.x;
    const int y = l->posIndex.y;
    const int columns = static_cast<int>(tileList.size());
    for (const std::u16string& word : words) {
        const int length = static_cast<int>(word.size());
        // Every direction starts with the tile itself.
        if (length == 0 || word.front() != l->letterCode) {
            continue;
        }
        // Down, up, right, left: the end of each line and whether it lies on the board.
        struct Direction {
            int dx;
            int dy;
        };
        for (const Direction direction : {Direction{0, -1}, Direction{0, 1}, Direction{1, 0}, Direction{-1, 0}}) {
            line.clear();
            bool fits = true;
            for (int k = 0; k < length; ++k) {
                const int cx = x + direction.dx * k;
                const int cy = y + direction.dy * k;
                if (cx < 0 || cx >= columns || cy < 0 || cy >= ColumnHeight(cx)) {
                    fits = false;
                    break;
                }
                TileCtrl* tile = tileList[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)];
                if (tile->letterCode != word[static_cast<std::size_t>(k)]) {
                    fits = false;
                    break;
                }
                line.push_back(tile);
            }
            if (fits) {
                return line;
            }
        }
    }
    return {};
}

std::vector<TileCtrl*> GridBuilder::FindTipsLetter() {
    const std::vector<std::u16string>& words = WordGame::RemainedWordLetters();
    for (const bool firstLettersOnly : {true, false}) {
        for (auto& stack : tileList) {
            for (TileCtrl* tile : stack) {
                if (!Searchable(tile) || (firstLettersOnly && !tile->firstLetter)) {
                    continue;
                }
                auto found = DetectFrom(tile, words);
                if (!found.empty()) {
                    temkk = found;
                    return found;
                }
            }
        }
    }
    temkk.clear();
    return {};
}

TileCtrl* GridBuilder::TileAt(Vector2Int place) const {
    if (place.x < 0 || static_cast<std::size_t>(place.x) >= tileList.size() || place.y < 0) {
        return nullptr;
    }
    const auto& stack = tileList[static_cast<std::size_t>(place.x)];
    return static_cast<std::size_t>(place.y) < stack.size() ? stack[static_cast<std::size_t>(place.y)] : nullptr;
}

std::vector<std::size_t> GridBuilder::WordInReadingOrder(const std::vector<LetterObject>& letters, int wordIndex) {
    std::vector<std::size_t> word;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].wordIndex == wordIndex) {
            word.push_back(i);
        }
    }
    // Later words only push a word's letters up: a lying word keeps one letter a column in order, a
    // standing one its order up the column. It reads from the end that holds its first letter.
    std::sort(word.begin(), word.end(), [&letters](std::size_t a, std::size_t b) {
        const Vector2Int pa = letters[a].position;
        const Vector2Int pb = letters[b].position;
        return pa.x != pb.x ? pa.x < pb.x : pa.y < pb.y;
    });
    if (!word.empty() && !letters[word.front()].firstLetter && letters[word.back()].firstLetter) {
        std::reverse(word.begin(), word.end());
    }
    return word;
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

void GridBuilder::Reveal(TileCtrl* tile, int& revealed) {
    curReviewNumber += 1;
    if (tile->questionMark) {
        tile->ChangeQuestionMark(false);
        reviewTileNum += 1;
        revealed += 1;
    }
}

void GridBuilder::RevealColumns(int from, int to, int& revealed) {
    for (int c = std::max(from, 0); c <= to && c < static_cast<int>(tileList.size()); ++c) {
        for (TileCtrl* tile : tileList[static_cast<std::size_t>(c)]) {
            Reveal(tile, revealed);
        }
    }
}

void GridBuilder::RevealRows(int from, int to, int& revealed) {
    for (auto& stack : tileList) {
        for (int r = std::max(from, 0); r <= to && r < static_cast<int>(stack.size()); ++r) {
            Reveal(stack[static_cast<std::size_t>(r)], revealed);
        }
    }
}

void GridBuilder::SetUpQuestMark() {
    if (!OpenQuestionLogic()) {
        ShowBlockPanel(false);
        return;
    }
    reviewTileNum = 0;
    const std::vector<TileCtrl*> word = FindTipsLetter();
    const int step = currentGameDataScr->QuestionMarkStep();
    const int columns = static_cast<int>(tileList.size());
    int tallest = 0;
    for (const auto& stack : tileList) {
        tallest = std::max(tallest, static_cast<int>(stack.size()));
    }
    int revealed = 0;
    if (step < 2) {
        currentGameDataScr->SetQuestionMarkStep(0);
        RevealColumns(0, columns - 1, revealed);
        if (revealed == 0) {
            ShowBlockPanel(false);
        }
        return;
    }
    const int tiles = TilesOnBoard();
    targetNumber = static_cast<int>(
        std::ceil(static_cast<double>(targetNumber + tiles - curReviewNumber) / static_cast<double>(step)));
    curReviewNumber = 0;
    if (word.size() >= 2 && word[0]->posIndex.x == word[1]->posIndex.x) {
        const int c = word[0]->posIndex.x;
        int left = 0;
        for (int k = 0; k < c; ++k) {
            left += ColumnHeight(k);
        }
        if (left > targetNumber) {
            int k = 0;
            int sum = 0;
            for (int at = columns - 1; at >= 0; --at) {
                sum += ColumnHeight(at);
                if (sum >= targetNumber) {
                    k = at;
                    break;
                }
            }
            RevealColumns(std::min(k, c), columns - 1, revealed);
        } else {
            int j = columns - 1;
            int sum = 0;
            for (int at = 0; at < columns; ++at) {
                sum += ColumnHeight(at);
                if (sum >= targetNumber) {
                    j = at;
                    break;
                }
            }
            // A target beyond the tiles left reaches every column.
            RevealColumns(0, std::max(j, c), revealed);
        }
    } else {
        const int y = word.empty() ? 0 : word[0]->posIndex.y;
        int below = 0;
        for (int k = 0; k < columns; ++k) {
            below += std::min(y - 1, ColumnHeight(k));
        }
        // With nothing left to reach (a target below 1) the region starts at the word's own row:
        // rows below 0 do not exist, and the word's row must always be shown.
        int b = y;
        if (targetNumber >= 1 && tiles > 0) {
            int total = 0;
            int d = 1;
            for (;; ++d) {
                for (int k = 0; k < columns; ++k) {
                    total += std::min(d, ColumnHeight(k));
                }
                if (total >= targetNumber || d > tallest + targetNumber) {
                    break;
                }
            }
            b = d - 1;
        }
        if (y != 0 && below >= targetNumber) {
            RevealRows(std::min(b, y), tallest - 1, revealed);
        } else {
            RevealRows(0, std::max(b, y), revealed);
        }
    }
    if (revealed == 0) {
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
    WaitforSetup();
}

void GridBuilder::WaitforSetup() {
    if (NewHandPanel != nullptr) {
        NewHandPanel->SetActive(false);
    }
    if (NewGuidPanel != nullptr) {
        NewGuidPanel->SetAsLastSibling();
    }
    const int unlocked = currentGameDataScr != nullptr ? currentGameDataScr->UnlockLevel() : 0;
    if (currentGameDataScr != nullptr && currentGameDataScr->NewGuidStep() == 0 && WordGame::newLevel &&
        unlocked == 1) {
        NewGuid_Swipe(1);
    }
    if (wordGameScr != nullptr) {
        wordGameScr->oneTimeOfferStart();
    }
    NewGuideCtrl* tutorial = wordGameScr != nullptr ? wordGameScr->newGuideCtrlScr : nullptr;
    if (tutorial != nullptr) {
        tutorial->NewGuidePanelShow(unlocked);
        if (tutorial->newGuideUIScr != nullptr) {
            tutorial->newGuideUIScr->NewGuide_PropHint();
            tutorial->newGuideUIScr->ShowRemoveAdGuide();
            tutorial->newGuideUIScr->ShowReviewTileGuide();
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
    const int target = static_cast<int>(CurrentGameData::gameData.themeWordList.size()) - swipeIndex;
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
    if (wordGameScr != nullptr && wordGameScr->newGuideCtrlScr != nullptr) {
        wordGameScr->newGuideCtrlScr->SwipeWordGuide(swipeIndex);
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
    if (wordGameScr != nullptr && wordGameScr->newGuideCtrlScr != nullptr) {
        wordGameScr->newGuideCtrlScr->HideSwipeGuide();
    }
}

void GridBuilder::OnDisable() {
    EndSwipeGuide();
}

void GridBuilder::NewGuide_SwipLogic() {
    if (currentGameDataScr == nullptr) {
        return;
    }
    if (finishInit && currentGameDataScr->NewGuidStep() == 0) {
        if (HandTran != nullptr) {
            HandTran->SetActive(false);
        }
        currentGameDataScr->SetNewGuidStep(1);
        // The first word is the swipe lesson's last step: its dimmer and text end with it.
        if (swipeGuideIndex != 2) {
            EndSwipeGuide();
        }
        if (wordGameScr != nullptr && wordGameScr->newGuideCtrlScr != nullptr) {
            wordGameScr->newGuideCtrlScr->NewGuidePanelShow(currentGameDataScr->UnlockLevel());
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

void GridBuilder::FixedUpdate() {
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
