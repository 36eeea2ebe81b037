/*
 * Builds the level picker and turns a pick into a scene reload. Start makes one button per level
 * and gives each its zero-based index; a pick comes back through ReceiveSelectedLevel, which flips
 * the list panel, stores the index as the current level and requests the reload.
 */
#include "board/LevelEditCtrl.h"

#include "platform/Loop.h"
#include "platform/Node.h"
#include "progression/GameManager.h"
#include "progression/LevelSelectionCtrl.h"

LevelEditCtrl::LevelEditCtrl() {
    DefineOperation("ToggleLevelList", [this] { ToggleLevelList(); });
    DefineOperation<int>("ReceiveSelectedLevel",
                         std::function<void(int)>([this](int index) { ReceiveSelectedLevel(index); }));
}

void LevelEditCtrl::Start() {
    Node* content = LevelListContentT != nullptr ? LevelListContentT : &GetNode();
    const int total = gameManager->totalLevel;
    for (int index = 0; index < total; ++index) {
        Node* button = LevelSelectionPre ? LevelSelectionPre(content) : Node::Create("LevelButton", content);
        // Names count from 1 while the stored index counts from 0, so index 4 is shown as Level5.
        button->SetName("Level" + std::to_string(index + 1));
        auto* selection = button->GetComponent<LevelSelectionCtrl>();
        if (selection == nullptr) {
            selection = button->AddComponent<LevelSelectionCtrl>();
        }
        selection->InitialLevelSelection(index);
        LevelSelectionList.push_back(button);
    }
}

void LevelEditCtrl::ToggleLevelList() {
    toggleLevelListDisplay = !toggleLevelListDisplay;
    if (LevelListPanelT != nullptr) {
        LevelListPanelT->SetActive(toggleLevelListDisplay);
    }
}

void LevelEditCtrl::ReceiveSelectedLevel(int index) {
    ToggleLevelList();
    gameManager->currentLevel = index;
    // Raised from a timer, not inside the pick's own call; the timer is kept in a member so that
    // it outlives this function.
    reloadTimer_ = Loop::Current().After(0.0, [this] { sceneLoadRequested.Raise(0); });
}
