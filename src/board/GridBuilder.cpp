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

GridBuilder::GridBuilder() : levelSession(&CurrentGameData::runningLevel) {
    DefineOperation("BuildGrid", [this] { BuildGrid(); });
    DefineOperation("FinishShuffle", [this] { FinishShuffle(); });
    DefineOperation("FinishReviewTile", [this] { FinishReviewTile(); });
}

void GridBuilder::NotifyCollapseFinished() {
    // Several tiles may see the end in one step; the level controller hears it once.
    if (!collapsePending) {
        return;
    }
    collapsePending = false;
    if (wordGame != nullptr) {
        wordGame->FinishCollapsedRoutine();
    }
    FinishCollapsedEvent.Raise();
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
        // The smaller size wins, so that seven tiles fit across. A ScreenHeight of 1000 with a
        // share of 0.6 gives 92.6, a ScreenWidth of 600 gives 81.4, and 81.4 is taken.
        tileSizeOri = std::min(ScreenHeight * shareBefore / 7.0f * 1.08f, ScreenWidth * 0.95f / 7.0f);
    }
    // Comes after tileSizeOri is set, since new tiles are created at that size.
    GrowPool(kPoolSize);
    offsetY = 400.0f;
    const std::string model = Device::Model();
    IsIphoneXDevice = std::find(kNotchedModels.begin(), kNotchedModels.end(), model) != kNotchedModels.end();
}

// The pool only grows. Tiles made before the reference size is known get 160 instead.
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
    row = levelSession->record.mapSize.y;
    column = levelSession->record.mapSize.x;
    FinishVerticalCol = false;
    model.StartQuestionMarks();
    finishInit = false;
    // Whatever level comes, a lesson of the last one must not stay over its board.
    EndSwipeGuide();
}

void GridBuilder::ClearPreBuild() {
    for (TileCtrl* tile : tileCtrlPool) {
        tile->ResetTile();
    }
    tileList.clear();
    model.Clear();
    totalLetters = 0;
    // A collapse, slide or shuffle cut short by a new level must not leave its
    // counts behind: the next drop would wait on tiles that are gone and never
    // tell that it ended (the board would stay blocked).
    collapsePending = false;
    tilesCollapseY = 0;
    tilesCollapseX = 0;
    FinishVerticalCol = false;
    shuffleTileNum = 0;
    reviewTileNum = 0;
    hintTiles.clear();
}

int GridBuilder::TilesOnBoard() const {
    int count = 0;
    for (const auto& columnTiles : tileList) {
        count += static_cast<int>(columnTiles.size());
    }
    return count;
}

// A column outside the board counts as empty, so callers need no range check.
int GridBuilder::ColumnHeight(int c) const {
    if (c < 0 || c >= static_cast<int>(tileList.size())) {
        return 0;
    }
    return static_cast<int>(tileList[static_cast<std::size_t>(c)].size());
}

int GridBuilder::GoldenLetterBudget() const {
    const int pigLetters = playerData != nullptr ? playerData->PiggyLetterCount() : 0;
    const int unlocked = playerData != nullptr ? playerData->UnlockLevel() : 0;
    return gameManager->currentLevel == unlocked && pigLetters > 0 ? pigLetters : 0;
}

void GridBuilder::ShowModel() {
    tileList.assign(static_cast<std::size_t>(model.Columns()), {});
    for (int x = 0; x < model.Columns(); ++x) {
        auto& stack = tileList[static_cast<std::size_t>(x)];
        for (int y = 0; y < model.Height(x); ++y) {
            TileCtrl* tile = tileCtrlPool[static_cast<std::size_t>(model.At({x, y})->id)];
            tile->posIndex = {x, y};
            stack.push_back(tile);
        }
    }
}

void GridBuilder::UncoverTile(TileCtrl* tile) {
    if (BoardTile* shown = model.At(tile->posIndex)) {
        shown->hidden = false;
    }
    tile->SetUpQuestionMark(false);
}

void GridBuilder::BuildGrid() {
    GridInit();
    const LevelRecord& record = levelSession->record;
    totalLetters = static_cast<int>(record.letterList.size());
    GrowPool(totalLetters);
    for (std::size_t i = 0; i < record.letterList.size(); ++i) {
        const int x = record.letterList[i].position.x;
        if (x < 0 || x >= column) {
            Log::Line(kTypeName, "letter " + std::to_string(i) + " lies outside the board; left out");
        }
    }
    const std::vector<bool> golden = ChooseGoldenLetters(record, GoldenLetterBudget());
    const bool hidden = OpenQuestionLogic();
    model.Build(record.letterList, std::max(column, 0), golden, hidden);
    ShowModel();
    tilesCollapseY = model.TileCount();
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

    for (const auto& stack : model.ColumnsOfTiles()) {
        for (const BoardTile& shown : stack) {
            TileCtrl* tile = tileCtrlPool[static_cast<std::size_t>(shown.id)];
            tile->GetNode().SetActive(true);
            const std::string letter = WordText::ToUtf8(shown.letter);
            tile->InitialTile(shown.id, tile->posIndex.x, tile->posIndex.y, offsetX, offsetY, letter, shown.golden,
                              first, shown.hidden);
        }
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
    collapsePending = true;
    std::vector<Vector2Int> taken;
    for (const auto& stack : tileList) {
        for (const TileCtrl* tile : stack) {
            if (tile->removed) {
                taken.push_back(tile->posIndex);
            }
        }
    }
    const CollapsePlan plan = model.Collapse(taken);
    ShowModel();
    // The plan's moves are the tiles' animations; the collapse ends when the last of them ends.
    tilesCollapseY = static_cast<int>(plan.falls.size());
    tilesCollapseX = static_cast<int>(plan.slides.size());
    for (const TileMove& move : plan.falls) {
        tileCtrlPool[static_cast<std::size_t>(move.id)]->UpdateData();
    }
    for (const TileMove& move : plan.slides) {
        tileCtrlPool[static_cast<std::size_t>(move.id)]->UpdateDataX(plan.towardsRight);
    }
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

void GridBuilder::ShuffleDisappearTile() {
    shuffleTileNum = 0;
    reviewTileNum = 0;
    model.MarkAllLeaving();
    for (auto& stack : tileList) {
        for (TileCtrl* tile : stack) {
            tile->removed = true;
            shuffleTileNum += 1;
            tile->ScaleTileDis();
        }
    }
}

void GridBuilder::RemoveTipShow() {
    for (TileCtrl* tile : tileCtrlPool) {
        if (tile->GetNode().ActiveSelf() && tile->HintSelected) {
            tile->HintSelect(false);
        }
    }
}

void GridBuilder::FinishShuffle() {
    model.StartRevealCount();
    SetUpQuestMark();
}

void GridBuilder::FinishReviewTile() {
    ShowBlockPanel(false);
}

bool GridBuilder::OpenQuestionLogic() const {
    if (playerData == nullptr) {
        return false;
    }
    const int unlocked = playerData->UnlockLevel();
    return playerData->QuestionMarkStep() > 0 && unlocked > 30 && gameManager->currentLevel == unlocked;
}
