/*
 * Fills one map segment: it sets the path picture, then builds ten level buttons under this node
 * and picks each one's look by comparing its level with the player's. Buttons are entered in the
 * map's levelDic, and the current one also takes the map's ring. The owner sets levelMap
 * beforehand; without it or its levelPre template, only the picture changes.
 */
#include "progression/LineInit.h"

#include "platform/Graphic.h"
#include "platform/Node.h"
#include "progression/GameManager.h"
#include "progression/LevelInit.h"
#include "progression/LevelMap.h"

void LineInit::LineInitialization(int startLevel, int nowLevel, int style) {
    if (auto* picture = GetNode().GetComponent<Image>()) {
        picture->sprite = LevelMap::lineSprites[style % 4];
    }
    if (levelMap == nullptr || !levelMap->levelPre) {
        return;
    }
    const int total = levelMap->gameManager->totalLevel;
    for (int index = 0; index < 10; ++index) {
        const int level = startLevel + index;
        Node* node = levelMap->levelPre(&GetNode());
        node->SetName("Level" + std::to_string(level));
        node->Rect().anchoredPosition = LevelMap::levelPositionList[style % 4][index];
        node->Rect().localScale = {1.0f, 1.0f};
        auto* button = node->GetComponent<LevelInit>();
        if (button == nullptr) {
            continue;
        }
        button->gameManager = levelMap->gameManager;
        button->level = level;
        if (level < nowLevel) {
            button->levelInitialization(3, false, true, std::to_string(level), Color::FromBytes(77, 77, 77, 235),
                                        FontStyle::Normal);
        } else if (level == nowLevel && (total <= 0 || level <= total)) {
            button->levelInitialization(2, false, true, std::to_string(level), Color::White(), FontStyle::Normal);
            levelMap->MoveRing(*button);
        } else {
            // Also reached by nowLevel itself when it exceeds a positive total: with total 500 and
            // nowLevel 501, button 501 is locked and the ring stays put.
            button->LockedLook();
            if (button->Text != nullptr) {
                button->Text->text = std::to_string(level);
            }
        }
        levelMap->levelDic[level] = button;
    }
}
