#include "board/LevelEditCtrl.h"

#include "platform/Loop.h"
#include "platform/Node.h"
#include "progression/GameManager.h"

LevelSelectionButton::LevelSelectionButton() {
    DefineOperation("Click", [this] { Click(); });
}

void LevelSelectionButton::Click() {
    GetNode().SendMessageUpwards("ReceiveSelectedLevel", level);
}

LevelEditCtrl::LevelEditCtrl() {
    DefineOperation("ToggleLevelList", [this] { ToggleLevelList(); });
    DefineOperation<int>("ReceiveSelectedLevel",
                         std::function<void(int)>([this](int index) { ReceiveSelectedLevel(index); }));
}

void LevelEditCtrl::Start() {
    Node* content = LevelListContentT != nullptr ? LevelListContentT : &GetNode();
    const int total = GameManager::Instance().totalLevel;
    for (int index = 0; index < total; ++index) {
        Node* button = LevelSelectionPre ? LevelSelectionPre(content) : Node::Create("LevelButton", content);
        button->SetName("Level" + std::to_string(index + 1));
        auto* selection = button->GetComponent<LevelSelectionButton>();
        if (selection == nullptr) {
            selection = button->AddComponent<LevelSelectionButton>();
        }
        selection->level = index + 1;
        selection->label = std::to_string(index + 1);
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
    GameManager::Instance().currentLevel = index;
    Loop::Current().After(0.0, [] { sceneLoadRequested.Raise(0); });
}
