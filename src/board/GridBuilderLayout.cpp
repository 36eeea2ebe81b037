// The board's place on the screen: its area, the tiles' size, what stands
// above it, and laying it all out again when the area changes mid-level.
#include "board/GridBuilder.h"

#include "board/PropHintUI.h"
#include "board/SolvedWordFlowLayout.h"
#include "board/Thumb.h"
#include "board/TileCtrl.h"
#include "board/VerseLayoutGroup.h"
#include "board/WordGame.h"
#include "platform/Device.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/SettingsStore.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The screen's shape; without a screen, that of the board's area (`area`).
float DeviceRatio(Vector2 area) {
    const int width = Device::ScreenWidth();
    const int height = Device::ScreenHeight();
    if (width <= 0 || height <= 0) {
        return area.y / area.x;
    }
    return static_cast<float>(height) / static_cast<float>(width);
}

Vector2 AreaOf(const Node* letterPanel) {
    if (letterPanel == nullptr) {
        return {RectLayout::kReferenceWidth, RectLayout::kReferenceHeight};
    }
    const Vector2 area = RectLayout::Size(letterPanel->Parent() != nullptr ? *letterPanel->Parent() : *letterPanel);
    return {area.x > 0.0f ? area.x : RectLayout::kReferenceWidth,
            area.y > 0.0f ? area.y : RectLayout::kReferenceHeight};
}

// The board's left and bottom edge for a layout: the centre of the first used column's bottom cell.
Vector2 Origin(const GridBuilder::Layout& layout) {
    return {layout.tileSize * 0.5f + layout.offsetX - layout.screenWidth * 0.5f,
            layout.offsetY - layout.screenHeight * 0.5f};
}

float Top(const Rect& rect) {
    return rect.y + rect.height;
}
} // namespace

Vector2 GridBuilder::FollowLayout(const Layout& before, Vector2 point) const {
    const Layout now = CurrentLayout();
    const float scale = before.tileSize > 0.0f ? now.tileSize / before.tileSize : 1.0f;
    return Origin(now) + (point - Origin(before)) * scale;
}

void GridBuilder::ReadArea() {
    const Vector2 area = AreaOf(LetterPanel);
    ScreenWidth = area.x;
    ScreenHeight = area.y;
    ratio = DeviceRatio({ScreenWidth, ScreenHeight});
    const GameManager& manager = *gameManager;
    const bool noBanner = !manager.isScreenSupportBanner() || (manager.languageType == 4 && !manager.IsUserA());
    const float scoreY = ScoreUI != nullptr ? RectLayout::LocalPosition(*ScoreUI).y : ScreenHeight * 0.3f;
    highRatio = (ScreenHeight * 0.5f + scoreY - 65.0f) / ScreenHeight - (noBanner ? 0.1f : 0.2f);
}

bool GridBuilder::PropHintOffered() const {
    if (PropHintPanel == nullptr) {
        return false;
    }
    // Once its tutorial has run the tool can be used at any moment, so its panel always has room.
    return PropHintPanel->ActiveSelf() ||
           (SettingsStore::HasShared() && SettingsStore::Shared().HasKey(CurrentGameData::propHintNewGuide));
}

bool GridBuilder::LayoutOutdated() const {
    const Vector2 area = AreaOf(LetterPanel);
    return std::abs(area.x - ScreenWidth) > 0.5f || std::abs(area.y - ScreenHeight) > 0.5f ||
           std::abs(DeviceRatio({ScreenWidth, ScreenHeight}) - ratio) > 0.0001f ||
           PropHintOffered() != roofHasPropHint_;
}

float GridBuilder::PlaceRoof() {
    // Canvas y of the lowest edge above the board.
    float roof = std::numeric_limits<float>::infinity();
    if (solvedWordLayout != nullptr && solvedWordLayout->GetNode().ActiveInHierarchy()) {
        // Room for every word of the level, so the board never meets a row the list grows later.
        std::vector<std::string> words;
        for (const ThemeWordObject& word : levelSession->record.themeWordList) {
            words.push_back(word.word);
        }
        // The list's own top stays the roof when it shows nothing (the Bible edition's): the caption is above it.
        const float height = solvedWordLayout->HeightFor(words) * solvedWordLayout->GetNode().Rect().localScale.y;
        roof = std::min(roof, Top(RectLayout::WorldRect(solvedWordLayout->GetNode())) - height);
    }
    // The word bubble, where it stands above the board, shows over the found words but never over a tile.
    if (const Node* bubble = wordGame != nullptr ? wordGame->currentWordObject : nullptr;
        bubble != nullptr && bubble->Rect().anchoredPosition.y > 0.0f) {
        roof = std::min(roof, RectLayout::WorldRect(*bubble).y);
    }
    if (verseLayout != nullptr && verseLayout->GetNode().ActiveInHierarchy()) {
        // The verse line waits off the screen until the level's first collapse; it opens here.
        const Node& verse = verseLayout->GetNode();
        const float parentTop = verse.Parent() != nullptr ? Top(RectLayout::WorldRect(*verse.Parent())) : 0.0f;
        roof = std::min(roof, parentTop + VerseLayoutGroup::kOpenPosition.y - RectLayout::Size(verse).y);
    }
    roofHasPropHint_ = PropHintOffered();
    PropHintUI* propHint = wordGame != nullptr ? wordGame->propHintUI : nullptr;
    if (propHint != nullptr && PropHintPanel != nullptr) {
        // With nothing above the board the panel keeps its authored place.
        if (std::isfinite(roof)) {
            propHint->PlaceBelow(roof - kRoofGap);
        }
        if (roofHasPropHint_) {
            roof = std::min(roof, RectLayout::WorldRect(*PropHintPanel).y);
        }
    }
    if (!std::isfinite(roof) || LetterPanel == nullptr) {
        return std::numeric_limits<float>::infinity();
    }
    return RectLayout::WorldToLocalPoint(*LetterPanel, {0.0f, roof - kRoofGap}).y;
}

void GridBuilder::GrowFoundWords(float boardTop) {
    if (solvedWordLayout == nullptr || !solvedWordLayout->followScreen ||
        !solvedWordLayout->GetNode().ActiveInHierarchy()) {
        return;
    }
    std::vector<std::string> words;
    for (const ThemeWordObject& word : levelSession->record.themeWordList) {
        words.push_back(word.word);
    }
    // Under the list come the gap, the prop-hint panel where it is offered, and the gap above the tiles.
    float below = kRoofGap;
    if (roofHasPropHint_ && PropHintPanel != nullptr) {
        below += RectLayout::WorldRect(*PropHintPanel).height + kRoofGap;
    }
    Node& list = solvedWordLayout->GetNode();
    const float top = Top(RectLayout::WorldRect(list));
    float chosen = 1.0f;
    for (float scale = SolvedWordFlowLayout::kMaxScale; scale > 1.0f; scale -= 0.05f) {
        solvedWordLayout->wordScale = scale;
        const float height = solvedWordLayout->HeightFor(words) * list.Rect().localScale.y;
        if (height <= 0.0f) {
            break;
        }
        if (top - height - below >= boardTop) {
            chosen = scale;
            break;
        }
    }
    solvedWordLayout->wordScale = chosen;
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    PlaceRoof();
}

void GridBuilder::SizeTiles(int first, int last) {
    const int rows = std::max(row, 1);
    const int columns = std::max(column, 1);
    const bool wide = ratio < kWideScreenRatio;
    if (wide) {
        // A wide board of few rows must still fit across a tablet's screen.
        tileSize =
            std::min(ScreenHeight * 0.5f / static_cast<float>(rows), ScreenWidth * 0.95f / static_cast<float>(columns));
    } else {
        tileSize = std::min(ScreenHeight * highRatio / static_cast<float>(rows) * 1.08f,
                            ScreenWidth * 0.95f / static_cast<float>(columns));
        const GameManager& manager = *gameManager;
        if (manager.languageType == 4 && manager.isScreenSupportBanner()) {
            tileSize *= 0.83f;
        }
    }
    // The tiles' top stays under the found words (all of them, once found) and the panels above the board.
    const float floor = IsIphoneXDevice ? 380.0f : 345.0f;
    if (solvedWordLayout != nullptr) {
        solvedWordLayout->wordScale = 1.0f;
    }
    const float roof = PlaceRoof();
    if (std::isfinite(roof)) {
        const float room = roof + ScreenHeight * 0.5f - floor;
        const float byHeight = room / static_cast<float>(rows);
        // A tablet's board takes all the height under the roof, and the width that gives it: half the
        // screen's height alone would leave it a narrow island on a wide screen.
        const float limit =
            wide ? std::min(byHeight, ScreenWidth * 0.95f / static_cast<float>(columns)) : std::min(tileSize, byHeight);
        tileSize = std::max(limit, 1.0f);
        // A board as wide as the screen allows leaves height over (a tall phone): the found words take it.
        if (byHeight > tileSize + 1.0f) {
            GrowFoundWords(floor + tileSize * static_cast<float>(rows));
        }
    }
    textSizeScale = tileSize / tileSizeOri * (wide ? 0.85f : 1.0f);
    offsetX = (ScreenWidth - tileSize * static_cast<float>(last - first + 1)) * 0.5f;
    offsetY = floor + tileSize * 0.5f;
}

void GridBuilder::FollowScreen() {
    const Layout before = CurrentLayout();
    ReadArea();
    if (tileList.empty()) {
        // Nothing is laid out yet: the next build takes the new area. The panels above still follow it.
        PlaceRoof();
        return;
    }
    SizeTiles(buildFirst, buildLast);
    for (TileCtrl* tile : tileCtrlPool) {
        if (tile->GetNode().ActiveSelf()) {
            tile->FollowLayout(before);
        }
    }
    // The tutorial hand sweeps between the ends of its word.
    if (minL <= maxL && minY <= maxY) {
        const Vector2 low = FollowLayout(before, {minL, minY});
        const Vector2 high = FollowLayout(before, {maxL, maxY});
        minL = low.x;
        minY = low.y;
        maxL = high.x;
        maxY = high.y;
        if (HandTran != nullptr) {
            HandTran->Rect().anchoredPosition = FollowLayout(before, HandTran->Rect().anchoredPosition);
        }
        PlaceHandPicture();
    }
    // A finger down stays over the tile it was on until it moves.
    if (wordGame != nullptr) {
        wordGame->touch = FollowLayout(before, wordGame->touch);
        if (wordGame->thumb != nullptr) {
            Vector2& thumb = wordGame->thumb->GetNode().Rect().anchoredPosition;
            thumb = FollowLayout(before, thumb);
        }
    }
}
