/*
 * Dresses a chapter's button for the map and takes its veil off when the chapter is open to the
 * player. HeaderInitialization does the naming, placing, picture and title, sets the button up as
 * ahead or reached, and registers it in chapterDic. Unveil is its last step for reached chapters,
 * but stands alone, so a header built as ahead can be opened later.
 */
#include "progression/ChapterHeader.h"

#include "platform/Graphic.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "progression/ChapterBuilder.h"
#include "progression/LevelInit.h"
#include "progression/LevelMap.h"

void ChapterHeader::HeaderInitialization(int chapterNumber, int nowChapter, int style, const std::string& bgPath) {
    if (chapterButton == nullptr) {
        return;
    }
    Node& node = chapterButton->GetNode();
    node.SetName("Level0" + std::to_string(chapterNumber));
    // Placed by its left edge, so each style's header sits where its path passes.
    node.Rect().anchorMin = node.Rect().anchorMax = {0.0f, 0.5f};
    node.Rect().pivot = {0.0f, 0.5f};
    // The remainder picks one of four positions, so styles 1 and 5 line up.
    node.Rect().anchoredPosition = {LevelMap::chapterPoint[style % 4], 0.0f};
    if (auto* frame = node.GetComponent<Image>()) {
        // The first chapter has its own picture at index 4, outside the four that rotate with the
        // style.
        frame->sprite = LevelMap::chapterSprites[chapterNumber == 1 ? 4 : style % 4];
    }
    if (title != nullptr) {
        const auto& chapters = ChapterBuilder::chapter;
        // Guards the n - 1 index below: chapter 0, or one past the table, shows just its number
        // and a dot.
        const bool known = chapterNumber >= 1 && chapterNumber <= static_cast<int>(chapters.size());
        title->text = std::to_string(chapterNumber) + ". " +
                      (known ? chapters[static_cast<std::size_t>(chapterNumber - 1)].theme : std::string());
    }
    // Only chapters beyond nowChapter stay veiled; the current one is opened.
    if (chapterNumber > nowChapter) {
        chapterButton->chapterInitialization(true, true, false, bgPath);
    } else {
        chapterButton->chapterInitialization(false, true, true, bgPath);
        Unveil();
    }
    if (levelMap != nullptr) {
        // Setting up the same chapter number again replaces its entry.
        levelMap->chapterDic[chapterNumber] = chapterButton;
    }
}

void ChapterHeader::Unveil() {
    if (chapterButton == nullptr) {
        return;
    }
    if (chapterButton->ImageMask != nullptr) {
        chapterButton->ImageMask->SetActive(false);
    }
    if (chapterButton->button != nullptr) {
        chapterButton->button->SetInteractable(true);
    }
    // Set to 1 once a ring is made, so further calls add no second one.
    if (chapterButton->ring == 0 && levelMap != nullptr && levelMap->chapterAroundPre) {
        Node* ring = levelMap->chapterAroundPre(&chapterButton->GetNode());
        ring->SetName("ChapterAround");
        ring->Rect().anchorMin = ring->Rect().anchorMax = {0.5f, 0.5f};
        ring->Rect().anchoredPosition = {0.0f, -2.6f};
        ring->Rect().localScale = {1.0f, 1.0f};
        chapterButton->ring = 1;
    }
}
