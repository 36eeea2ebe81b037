/*
 * Drives one chapter's button in a chapter list. InitButtons takes the chapter number from the
 * node's name, fills in the texts and picture that stay the same, then hands over to updateMap,
 * which sets the done, current or locked look and can be called again as the unlock level changes.
 * A click sends the chapter number up the node tree as "mapClick".
 */
#include "progression/MapButtonInit.h"

#include "level/ChapterTable.h"
#include "platform/Graphic.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Sprites.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "progression/ChapterBuilder.h"
#include "progression/LanguageUISetting.h"
#include "progression/LevelMap.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {
// Scales a chapter's chapterSnap to the picture's y position: a snap of 0.5 gives 586.5.
constexpr float kSnapUnit = 1173.0f;

void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}
} // namespace

// Runs Build before the lookup, so callers here need not have prepared the chapter table
// themselves.
int MapButtonInit::getChapter(int level) {
    ChapterBuilder::Build();
    return ChapterTable::ChapterOf(ChapterBuilder::chapter, level);
}

// Rounds to a tenth of a percent and drops a zero decimal: 0.1234 becomes 123 tenths and prints
// "12.3%", while 0.5 prints "50%".
std::string MapButtonInit::PercentText(double fraction) {
    char text[32];
    const double percent = std::round(fraction * 1000.0) / 10.0;
    if (percent == std::floor(percent)) {
        std::snprintf(text, sizeof text, "%.0f%%", percent);
    } else {
        std::snprintf(text, sizeof text, "%.1f%%", percent);
    }
    return text;
}

void MapButtonInit::Awake() {
    DefineOperation("click", [this] { click(); });
}

void MapButtonInit::InitButtons(int UnlockLevel, const std::string& dif) {
    (void)dif;
    const std::string& name = GetNode().Name();
    const std::string prefix = "MapButton";
    // Stays 0 when the name lacks the prefix or has no digits after it; the table lookups below
    // are then skipped and click sends nothing.
    int number = 0;
    if (name.rfind(prefix, 0) == 0) {
        std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
    }
    chapterNumber = number;
    const auto& chapters = ChapterBuilder::chapter;
    if (number >= 1 && number <= static_cast<int>(chapters.size())) {
        const Chapter& chapter = chapters[static_cast<std::size_t>(number - 1)];
        if (title != nullptr) {
            title->text = chapter.theme;
        }
        if (range != nullptr) {
            // The first level is one more than the sum of all earlier chapters' levels: after
            // chapters of 20 and 30 levels, a third with 40 shows "51-90".
            int first = 1;
            for (int n = 1; n < number; ++n) {
                first += chapters[static_cast<std::size_t>(n - 1)].levelNumber;
            }
            const std::string span = std::to_string(first) + "-" + std::to_string(first + chapter.levelNumber - 1);
            range->text =
                LanguageUISetting::ReplaceNumber(LanguageUISetting::DisplayWord[LanguageUISetting::game_level], span);
        }
        if (picture != nullptr) {
            const std::string path = LevelMap::bgPath(number);
            const bool found = Sprites::Find(path) != nullptr;
            // Without a matching sprite the path is cleared and the image disabled.
            picture->sprite = found ? path : std::string();
            picture->SetEnabled(found);
            picture->GetNode().Rect().anchoredPosition.y = chapter.chapterSnap * kSnapUnit;
        }
    }
    updateMap(UnlockLevel);
}

void MapButtonInit::updateMap(int UnlockLevel) {
    const auto& chapters = ChapterBuilder::chapter;
    const int c = getChapter(UnlockLevel);
    // A locked chapter's name: a pale grey that still reads on its darkened picture (the lock marks it).
    const Color grey = Color::FromBytes(185, 192, 212, 255);
    // The bar's left edge when there is no progress to show: used for locked chapters and for a
    // current one at fraction 0.
    float barLeft = -100.0f;
    if (chapterNumber < c) {
        look_ = "done";
        if (title != nullptr) {
            title->color = Color::White();
        }
        Show(percentage != nullptr ? &percentage->GetNode() : nullptr, false);
        Show(lockImage, false);
        Show(doneImage, true);
        Show(bar, false);
        Show(veil, false);
        if (button != nullptr) {
            button->SetInteractable(true);
        }
        // Leaves early because the shared ending below would switch the hidden bar back on.
        return;
    }
    // The size check keeps the lookup at c - 1 inside the table.
    if (chapterNumber == c && c <= static_cast<int>(chapters.size())) {
        look_ = "current";
        int before = 0;
        for (int n = 1; n < c; ++n) {
            before += chapters[static_cast<std::size_t>(n - 1)].levelNumber;
        }
        const int levels = chapters[static_cast<std::size_t>(c - 1)].levelNumber;
        // Counts only levels finished before UnlockLevel: with 20 levels in earlier chapters, 40
        // in this one and UnlockLevel 31, it is (31 - 1 - 20) / 40 = 0.25. A chapter with no
        // levels gives 0 instead of dividing by zero.
        const double fraction = levels > 0 ? static_cast<double>(UnlockLevel - 1 - before) / levels : 0.0;
        if (title != nullptr) {
            title->color = Color::White();
        }
        if (percentage != nullptr) {
            percentage->GetNode().SetActive(true);
            percentage->text = PercentText(fraction);
            percentage->color = Color::White();
        }
        Show(lockImage, false);
        Show(doneImage, false);
        Show(veil, false);
        if (fraction > 0.0) {
            // At 0.25 on a button 400 wide, the bar's left edge lands at 100.
            barLeft = static_cast<float>(fraction) * RectLayout::Size(GetNode()).x;
        }
        if (button != nullptr) {
            button->SetInteractable(true);
        }
    } else {
        look_ = "locked";
        if (title != nullptr) {
            title->color = grey;
        }
        if (percentage != nullptr) {
            percentage->color = grey;
            percentage->GetNode().SetActive(false);
        }
        Show(lockImage, true);
        Show(doneImage, false);
        Show(veil, true);
        if (button != nullptr) {
            button->SetInteractable(false);
        }
    }
    if (bar != nullptr) {
        // An earlier done look may have hidden the bar, so it is shown again before being placed.
        // Only the left offset changes; the vertical one is read back and kept.
        bar->SetActive(true);
        Vector2 offset = RectLayout::OffsetMin(bar->Rect());
        offset.x = barLeft;
        RectLayout::SetOffsetMin(bar->Rect(), offset);
    }
}

void MapButtonInit::click() {
    if (chapterNumber >= 1) {
        GetNode().SendMessageUpwards("mapClick", chapterNumber);
    }
}
