#include "progression/LineInit.h"

#include "platform/Graphic.h"
#include "platform/Node.h"
#include "progression/GameManager.h"
#include "progression/ImageChange.h"
#include "progression/LevelInit.h"

void LineInit::LineInitlization(int startLevel, int nowLevel, int style) {
    if (auto* picture = GetNode().GetComponent<Image>()) {
        picture->sprite = ImageChange::lineSprites[style % 4];
    }
    if (imageChangeScr == nullptr || !imageChangeScr->levelPre) {
        return;
    }
    const int total = GameManager::Instance().totalLevel;
    for (int index = 0; index < 10; ++index) {
        const int level = startLevel + index;
        Node* node = imageChangeScr->levelPre(&GetNode());
        node->SetName("Level" + std::to_string(level));
        node->Rect().anchoredPosition = ImageChange::levelPositionList[style % 4][index];
        node->Rect().localScale = {1.0f, 1.0f};
        auto* button = node->GetComponent<LevelInit>();
        if (button == nullptr) {
            continue;
        }
        button->level = level;
        if (level < nowLevel) {
            button->levelInitlization(3, false, true, std::to_string(level), Color::FromBytes(77, 77, 77, 235),
                                      FontStyle::Normal);
        } else if (level == nowLevel && (total <= 0 || level <= total)) {
            button->levelInitlization(2, false, true, std::to_string(level), Color::White(), FontStyle::Normal);
            imageChangeScr->MoveRing(*button);
        } else {
            button->LockedLook();
            if (button->Text != nullptr) {
                button->Text->text = std::to_string(level);
            }
        }
        imageChangeScr->levelDic[level] = button;
    }
}
