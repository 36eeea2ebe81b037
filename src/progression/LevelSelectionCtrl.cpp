/*
 * Keeps a zero-based index but shows and sends the level counted from one: index 0 reads "1" and
 * sends 1 up the node's parents.
 */
#include "progression/LevelSelectionCtrl.h"

#include "platform/Node.h"
#include "platform/Text.h"

LevelSelectionCtrl::LevelSelectionCtrl() {
    DefineOperation("SendSelectionUpward", [this] { SendSelectionUpward(); });
}

void LevelSelectionCtrl::InitialLevelSelection(int levelIndex) {
    index = levelIndex;
    label = std::to_string(levelIndex + 1);
    if (levelText != nullptr) {
        levelText->text = label;
    }
    GetNode().Rect().localScale = {1.0f, 1.0f};
}

void LevelSelectionCtrl::SendSelectionUpward() {
    GetNode().SendMessageUpwards("ReceiveSelectedLevel", index + 1);
}
