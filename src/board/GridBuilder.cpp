#include "board/GridBuilder.h"

#include "board/TileCtrl.h"
#include "board/WordGame.h"
#include "features/NewGuideCtrl.h"
#include "level/WordText.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
// Notched iPhones: the board sits a little higher on them.
constexpr std::array<std::string_view, 9> kNotchedModels{"iPhone10,3", "iPhone10,6", "iPhone11,8",
                                                         "iPhone11,2", "iPhone11,6", "iPhone12,1",
                                                         "iPhone12,3", "iPhone12,5", "iPhone12,8"};

} // namespace

GridBuilder::GridBuilder() {
    DefineOperation("BuidlGrid", [this] { BuidlGrid(); });
    DefineOperation("FinishShuffle", [this] { FinishShuffle(); });
    DefineOperation("FinishReviewTile", [this] { FinishReviewTile(); });
}

void GridBuilder::NotifyCollapseFinished() {
    // Several tiles may see the end in one step; the level controller hears it once.
    if (!collapsePending) {
        return;
    }
    collapsePending = false;
    TileCtrl::FinishCollapsedEvent.Raise();
}

void GridBuilder::Start() {
    if (LetterPanel == nullptr) {
        LetterPanel = &GetNode();
    }
    // The reference tile takes the board's share of the height as it stood before the area was read.
    const float shareBefore = highRatio;
    ReadArea();
    if (ratio < kWideScreenRatio) {
        tileSizeOri = ScreenHeight * 0.5f / 7.0f;
    } else {
        tileSizeOri = std::min(ScreenHeight * shareBefore / 7.0f * 1.08f, ScreenWidth * 0.95f / 7.0f);
    }
    GrowPool(kPoolSize);
    offsetY = 400.0f;
    const std::string model = Device::Model();
    IsIphoneXDevice = std::find(kNotchedModels.begin(), kNotchedModels.end(), model) != kNotchedModels.end();
}

void GridBuilder::GrowPool(int count) {
    while (static_cast<int>(tileCtrlPool.size()) < count) {
        TileCtrl* tile = TileCtrl::CreateTile(LetterPanel != nullptr ? LetterPanel : &GetNode(),
                                              tileSizeOri > 0.0f ? tileSizeOri : 160.0f);
        tile->grid = this;
        tileCtrlPool.push_back(tile);
    }
}

void GridBuilder::GridInit() {
    // The screen may have changed shape since the board last read it (a window resized on the map).
    ReadArea();
    row = CurrentGameData::gameData.mapSize.y;
    column = CurrentGameData::gameData.mapSize.x;
    FinishVerticleCol = false;
    targetNumber = 0;
    curReviewNumber = 0;
    finishInit = false;
    // Whatever level comes, a lesson of the last one must not stay over its board.
    EndSwipeGuide();
}

void GridBuilder::ClearPreBuild() {
    for (TileCtrl* tile : tileCtrlPool) {
        tile->ResetTile();
    }
    tileList.clear();
    totalLetters = 0;
    // A collapse, slide or shuffle cut short by a new level must not leave its
    // counts behind: the next drop would wait on tiles that are gone and never
    // tell that it ended (the board would stay blocked).
    collapsePending = false;
    tilesCollapseY = 0;
    tilesCollapseX = 0;
    FinishVerticleCol = false;
    shuffleTileNum = 0;
    reviewTileNum = 0;
    temkk.clear();
}

int GridBuilder::TilesOnBoard() const {
    int count = 0;
    for (const auto& columnTiles : tileList) {
        count += static_cast<int>(columnTiles.size());
    }
    return count;
}

int GridBuilder::ColumnHeight(int c) const {
    if (c < 0 || c >= static_cast<int>(tileList.size())) {
        return 0;
    }
    return static_cast<int>(tileList[static_cast<std::size_t>(c)].size());
}

void GridBuilder::ChooseGoldenLetters(std::vector<bool>& golden) const {
    const LevelRecord& record = CurrentGameData::gameData;
    std::vector<int> left(record.themeWordList.size(), 0);
    for (std::size_t k = 0; k < record.themeWordList.size(); ++k) {
        const int length = WordText::Length(record.themeWordList[k].word);
        left[k] = length >= 2 ? Random::Range(1, length - 1) : 0;
    }
    int budget = 0;
    const int pigLetters = currentGameDataScr != nullptr ? currentGameDataScr->PiggyLetterCount() : 0;
    const int unlocked = currentGameDataScr != nullptr ? currentGameDataScr->UnlockLevel() : 0;
    if (GameManager::Instance().currentLevel == unlocked && pigLetters > 0) {
        budget = pigLetters;
    }
    for (std::size_t i = 0; i < record.letterList.size(); ++i) {
        const int word = record.letterList[i].wordIndex;
        if (word < 0 || word >= static_cast<int>(left.size())) {
            continue;
        }
        int& count = left[static_cast<std::size_t>(word)];
        count -= 1;
        if (budget > 0 && count == 0) {
            golden[i] = true;
            budget -= 1;
        }
    }
}

void GridBuilder::BuidlGrid() {
    GridInit();
    const LevelRecord& record = CurrentGameData::gameData;
    tileList.assign(static_cast<std::size_t>(std::max(column, 0)), {});
    totalLetters = static_cast<int>(record.letterList.size());
    tilesCollapseY = totalLetters;
    GrowPool(totalLetters);
    // Where each letter stands: its column and its place in that column.
    std::vector<Vector2Int> places(record.letterList.size(), Vector2Int{-1, -1});
    for (std::size_t i = 0; i < record.letterList.size(); ++i) {
        const int x = record.letterList[i].position.x;
        if (x < 0 || x >= column) {
            Log::Line(kTypeName, "letter " + std::to_string(i) + " lies outside the board; left out");
            tilesCollapseY -= 1;
            continue;
        }
        TileCtrl* tile = tileCtrlPool[i];
        tile->GetNode().SetActive(true);
        auto& stack = tileList[static_cast<std::size_t>(x)];
        places[i] = {x, static_cast<int>(stack.size())};
        stack.push_back(tile);
    }
    int first = -1;
    int last = -1;
    for (int c = 0; c < column; ++c) {
        if (ColumnHeight(c) > 0) {
            first = first < 0 ? c : first;
            last = c;
        }
    }
    first = std::max(first, 0);
    last = std::max(last, first);
    buildFirst = first;
    buildLast = last;
    SizeTiles(first, last);

    std::vector<bool> golden(record.letterList.size(), false);
    ChooseGoldenLetters(golden);
    const bool hidden = OpenQuestionLogic();
    for (std::size_t i = 0; i < record.letterList.size(); ++i) {
        if (places[i].x < 0) {
            continue;
        }
        const std::string letter = WordText::ToUtf8(record.letterList[i].letter);
        tileCtrlPool[i]->InitialTile(static_cast<int>(i), places[i].x, places[i].y, offsetX, offsetY, letter, golden[i],
                                     first, hidden);
    }
    if (buildOrShuffle) {
        collapsePending = true;
    } else {
        // Every new tile reports the end of its grow animation.
        shuffleTileNum = TilesOnBoard();
        if (shuffleTileNum == 0) {
            FinishShuffle();
        }
    }
    if (NewGuidPanel != nullptr) {
        NewGuidPanel->SetAsLastSibling();
    }
}

void GridBuilder::ShowBlockPanel(bool shown) {
    if (BlockPanel != nullptr) {
        BlockPanel->SetActive(shown);
    }
}

void GridBuilder::CollapseGrid() {
    ShowBlockPanel(true);
    tilesCollapseY = 0;
    collapsePending = true;
    for (auto& stack : tileList) {
        if (std::none_of(stack.begin(), stack.end(), [](const TileCtrl* tile) { return tile->removed; })) {
            continue;
        }
        std::vector<TileCtrl*> kept;
        int removedBelow = 0;
        for (TileCtrl* tile : stack) {
            if (tile->removed) {
                removedBelow += 1;
                continue;
            }
            tile->posIndex.y -= removedBelow;
            tile->UpdateData();
            tilesCollapseY += 1;
            kept.push_back(tile);
        }
        stack = std::move(kept);
    }
    HorizonalMove();
    // A found word ends the swipe lesson's step; only step 2 leads on to another, after the collapse.
    if (swipeGuideIndex == 2) {
        for (Node* part : {NewGuidPanel, NewHandPanel, HandTran}) {
            if (part != nullptr) {
                part->SetActive(false);
            }
        }
    } else if (swipeGuideIndex != -1) {
        EndSwipeGuide();
    }
}

void GridBuilder::HorizonalMove() {
    tilesCollapseX = 0;
    int first = -1;
    int last = -1;
    for (int c = 0; c < static_cast<int>(tileList.size()); ++c) {
        if (ColumnHeight(c) > 0) {
            first = first < 0 ? c : first;
            last = c;
        }
    }
    if (first < 0) {
        return;
    }
    std::vector<int> gaps;
    for (int c = first + 1; c < last; ++c) {
        if (ColumnHeight(c) == 0) {
            gaps.push_back(c);
        }
    }
    if (gaps.empty()) {
        return;
    }
    double mean = 0.0;
    for (int gap : gaps) {
        mean += gap;
    }
    mean /= static_cast<double>(gaps.size());
    const auto moveColumn = [this](int from, int to, bool leftSide) {
        auto& moving = tileList[static_cast<std::size_t>(from)];
        for (TileCtrl* tile : moving) {
            tile->posIndex.x = to;
            tile->UpdateDataX(leftSide);
            tilesCollapseX += 1;
        }
        tileList[static_cast<std::size_t>(to)] = std::move(moving);
        tileList[static_cast<std::size_t>(from)].clear();
    };
    if (mean > 0.5 * (last - first)) {
        // Columns right of the first gap close up to the left.
        int free = gaps.front();
        for (int c = gaps.front() + 1; c <= last; ++c) {
            if (ColumnHeight(c) > 0) {
                moveColumn(c, free, false);
                free += 1;
            }
        }
    } else {
        // Columns left of the last gap close up to the right.
        int free = gaps.back();
        for (int c = gaps.back() - 1; c >= first; --c) {
            if (ColumnHeight(c) > 0) {
                moveColumn(c, free, true);
                free -= 1;
            }
        }
    }
}

void GridBuilder::ShuffleDisapperaTile() {
    shuffleTileNum = 0;
    reviewTileNum = 0;
    for (auto& stack : tileList) {
        for (TileCtrl* tile : stack) {
            tile->removed = true;
            shuffleTileNum += 1;
            tile->ScaleTileDis();
        }
    }
}

void GridBuilder::RemovTipShow() {
    for (TileCtrl* tile : tileCtrlPool) {
        if (tile->GetNode().ActiveSelf() && tile->HintSelected) {
            tile->HintSelect(false);
        }
    }
}

void GridBuilder::FinishShuffle() {
    targetNumber = 0;
    SetUpQuestMark();
}

void GridBuilder::FinishReviewTile() {
    ShowBlockPanel(false);
}

bool GridBuilder::OpenQuestionLogic() const {
    if (currentGameDataScr == nullptr) {
        return false;
    }
    const int unlocked = currentGameDataScr->UnlockLevel();
    return currentGameDataScr->QuestionMarkStep() > 0 && unlocked > 30 &&
           GameManager::Instance().currentLevel == unlocked;
}
