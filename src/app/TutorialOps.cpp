// The snapshot's key of the first level's swipe lesson: its step, its line of text and where its hand is.
#include "app/SimOps.h"

#include "app/GameApp.h"
#include "board/GridBuilder.h"
#include "board/TileCtrl.h"
#include "board/WordGame.h"
#include "features/NewGuideCtrl.h"
#include "platform/Node.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/headless/SimDriver.h"
#include "progression/CurrentGameData.h"

#include <algorithm>
#include <cmath>

using nlohmann::json;

namespace {
// Lives in the unnamed namespace because other op files define a function of the same name.
bool Shown(const Node* node) {
    return node != nullptr && node->ActiveInHierarchy();
}

// The lesson's word as its tiles stand, in the order the hand goes over them.
std::vector<TileCtrl*> LessonTiles(const GridBuilder& grid) {
    // The index counts back from the end of the list: with 5 theme words, a swipeGuideIndex of 1
    // selects wordIndex 4 and an index of 5 selects wordIndex 0. Hand rules out -1 before calling
    // this.
    const int target = static_cast<int>(grid.levelSession->record.themeWordList.size()) - grid.swipeGuideIndex;
    std::vector<TileCtrl*> tiles;
    for (const auto& stack : grid.tileList) {
        for (TileCtrl* tile : stack) {
            if (tile->wordIndex == target) {
                tiles.push_back(tile);
            }
        }
    }
    // Equal bounds mean the word stands in one column, so tiles are ordered by y; otherwise by x.
    const bool column = grid.minL == grid.maxL;
    std::sort(tiles.begin(), tiles.end(), [&](const TileCtrl* a, const TileCtrl* b) {
        const Vector2 p = a->GetNode().Rect().anchoredPosition;
        const Vector2 q = b->GetNode().Rect().anchoredPosition;
        // Multiplying by the direction flips the order. With handDirection -1, tiles at y 300 and
        // 100 give (300 - 100) * -1 = -200, which is below zero, so the upper tile comes first, as
        // a downward hand meets it.
        return column ? (p.y - q.y) * grid.handDirection < 0.0f : (p.x - q.x) * grid.handDirection < 0.0f;
    });
    return tiles;
}

json Hand(const GridBuilder& grid) {
    // An index of -1 means no swipe is being guided, so there is no hand to report even if its
    // node is active.
    if (!Shown(grid.HandTran) || grid.HandPicture == nullptr || grid.swipeGuideIndex == -1) {
        return nullptr;
    }
    const Vector2 track = grid.HandTran->Rect().anchoredPosition;
    const RectTransform& picture = grid.HandPicture->Rect();
    // Finds the picture's lower left corner from the track's position, the picture's offset and
    // its pivot. With track x 100, offset 20, pivot 0.5 and width 80 the left edge is 100 + 20 -
    // 40 = 80.
    const Vector2 low{track.x + picture.anchoredPosition.x - picture.pivot.x * picture.sizeDelta.x,
                      track.y + picture.anchoredPosition.y - picture.pivot.y * picture.sizeDelta.y};
    const Rect glove{low.x, low.y, picture.sizeDelta.x, picture.sizeDelta.y};
    std::string word;
    std::string at;
    // Starts above any distance on the board, so the first tile is taken; on a tie the earlier
    // tile in swipe order stays.
    float nearest = 1e30f;
    json covers = json::array();
    for (const TileCtrl* tile : LessonTiles(grid)) {
        const Vector2 centre = tile->GetNode().Rect().anchoredPosition;
        word += tile->letter;
        // Measured from the track's position rather than the picture's corner or centre, so "at"
        // can name a letter that "covers" does not.
        const float distance = std::hypot(centre.x - track.x, centre.y - track.y);
        if (distance < nearest) {
            nearest = distance;
            at = tile->letter;
        }
        // Where the letter is drawn: the middle of the tile's face.
        const float half = grid.tileSize * 0.28f;
        // With a tileSize of 100, half is 28 and the tested square is 56 wide, so a glove over the
        // tile's rim alone does not count as covering the letter.
        if (glove.Overlaps({centre.x - half, centre.y - half, half * 2.0f, half * 2.0f})) {
            covers.push_back(tile->letter);
        }
    }
    const bool column = grid.minL == grid.maxL;
    // Uses the same sign rule as the sort in LessonTiles: negative is down or left, the rest up or
    // right. Both must change together, or "word" would be spelled against "moving".
    const char* moving =
        column ? (grid.handDirection < 0.0f ? "down" : "up") : (grid.handDirection < 0.0f ? "left" : "right");
    return json{{"word", word}, {"at", at}, {"moving", moving}, {"covers", std::move(covers)}};
}
} // namespace

void AddTutorialOps(SimDriver& driver, GameApp& app) {
    WordGame& game = app.LevelScreen();
    driver.AddStateKey("tutorial", [&game] {
        // Read at snapshot time, not at registration, so the grid and the player data must be set
        // before the first snapshot.
        const GridBuilder& grid = *game.grid;
        const NewGuideCtrl* lesson = game.newGuideCtrl;
        // Stays null unless the swipe panel is on screen, even when its label still holds a text.
        json text = nullptr;
        if (lesson != nullptr && Shown(lesson->RemindPanelSwipe) && lesson->RemindPanelSwipeText != nullptr) {
            text = lesson->RemindPanelSwipeText->text;
        }
        return json{{"step", game.playerData->NewGuidStep()},
                    {"swipe", grid.swipeGuideIndex == -1 ? json(nullptr) : json(grid.swipeGuideIndex)},
                    {"text", std::move(text)},
                    {"hand", Hand(grid)}};
    });
}
