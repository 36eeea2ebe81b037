/*
 * Prepares one chapter header on the level map and unveils it once the player has reached that
 * chapter. BeeLineInitlization names and places the button's node, chooses its picture and title,
 * then compares the chapter with the player's current one. Reached chapters go on through Unveil,
 * and either way the button ends up in the map's chapterDic.
 */
#include "progression/BeeLineInit.h"

#include "platform/Graphic.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "progression/ChapterBuilder.h"
#include "progression/ImageChange.h"
#include "progression/LevelInit.h"

void BeeLineInit::BeeLineInitlization(int chapterNumber, int nowChapter, int style, const std::string& bgPath) {
    if (chapterButton == nullptr) {
        return;
    }
    Node& node = chapterButton->GetNode();
    node.SetName("Level0" + std::to_string(chapterNumber));
    // Placed by its left edge, so each style's header sits where its path passes.
    node.Rect().anchorMin = node.Rect().anchorMax = {0.0f, 0.5f};
    node.Rect().pivot = {0.0f, 0.5f};
    // Styles repeat every four, so style 6 takes chapterPoint[2].
    node.Rect().anchoredPosition = {ImageChange::chapterPoint[style % 4], 0.0f};
    if (auto* frame = node.GetComponent<Image>()) {
        // Chapter 1 takes sprite 4 whatever its style; the others share sprites 0 to 3.
        frame->sprite = ImageChange::chapterSprites[chapterNumber == 1 ? 4 : style % 4];
    }
    if (title != nullptr) {
        const auto& chapters = ChapterBuilder::chapter;
        // Chapter n sits at index n - 1. A number outside the table gets a title such as "9. "
        // with no theme, instead of an index past the end.
        const bool known = chapterNumber >= 1 && chapterNumber <= static_cast<int>(chapters.size());
        title->text = std::to_string(chapterNumber) + ". " +
                      (known ? chapters[static_cast<std::size_t>(chapterNumber - 1)].theme : std::string());
    }
    // The current chapter counts as reached: with nowChapter 3, chapter 3 is unveiled and chapter
    // 4 is not.
    if (chapterNumber > nowChapter) {
        chapterButton->chapterInitlization(true, true, false, bgPath);
    } else {
        chapterButton->chapterInitlization(false, true, true, bgPath);
        Unveil();
    }
    if (imageChangeScr != nullptr) {
        imageChangeScr->chapterDic[chapterNumber] = chapterButton;
    }
}

void BeeLineInit::Unveil() {
    if (chapterButton == nullptr) {
        return;
    }
    if (chapterButton->ImageMask != nullptr) {
        chapterButton->ImageMask->SetActive(false);
    }
    if (chapterButton->button != nullptr) {
        chapterButton->button->SetInteractable(true);
    }
    // The ring count lets Unveil run repeatedly without stacking rings. It stays 0 while the map
    // cannot make one, so a later call can still add it.
    if (chapterButton->ring == 0 && imageChangeScr != nullptr && imageChangeScr->chapterAroundPre) {
        Node* ring = imageChangeScr->chapterAroundPre(&chapterButton->GetNode());
        ring->SetName("ChapterAround");
        ring->Rect().anchorMin = ring->Rect().anchorMax = {0.5f, 0.5f};
        ring->Rect().anchoredPosition = {0.0f, -2.6f};
        ring->Rect().localScale = {1.0f, 1.0f};
        chapterButton->ring = 1;
    }
}
