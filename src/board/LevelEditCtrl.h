#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Loop.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameManager;
class Node;
class WordMapBuilder;

// The level picker of the editor build: a list of one button per level of
// the edition; picking one makes it the current level and reloads the game
// scene so the level opens in the editor.
class LevelEditCtrl : public Component {
public:
    static constexpr const char* kTypeName = "LevelEditCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    LevelEditCtrl();

    // Template of one level button: builds the button's node under the parent.
    std::function<Node*(Node* parent)> LevelSelectionPre;
    std::vector<Node*> LevelSelectionList;
    GameManager* gameManager = nullptr;
    Node* LevelListContentT = nullptr;
    Node* LevelListPanelT = nullptr;
    WordMapBuilder* wordMapBuilderScript = nullptr;
    bool toggleLevelListDisplay = false;

    // Raised on the frame after a level was picked, with the scene to load (0, the game).
    Event<int> sceneLoadRequested;

    void ToggleLevelList();
    void ReceiveSelectedLevel(int index);

protected:
    void Start() override;

private:
    LoopTimer reloadTimer_;
};
