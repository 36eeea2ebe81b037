/*
 * Drives the level picker on a hand-built node tree. After one frame the list holds an entry per
 * level; picking one stores it in the manager and hides the panel at once, while the scene request
 * arrives a frame later.
 */
#include "BoardTest.h"

#include "board/LevelEditCtrl.h"
#include "platform/Node.h"
#include "progression/GameManager.h"
#include "progression/LevelSelectionCtrl.h"

#include <gtest/gtest.h>

using board_testing::BoardTest;

TEST_F(BoardTest, LevelPickerListsEveryLevelAndReloadsTheGameWithThePickedOne) {
    Node* editor = Node::Create("Editor");
    auto* manager = Node::Create(GameManager::kTypeName)->AddComponent<GameManager>();
    manager->totalLevel = 12;
    Node* panel = Node::Create("LevelList", editor);
    Node* content = Node::Create("Content", panel);
    auto* picker = editor->AddComponent<LevelEditCtrl>();
    picker->gameManager = manager;
    picker->LevelListPanelT = panel;
    picker->LevelListContentT = content;
    int reloaded = -1;
    // -1 means no request yet, because 0 is the scene expected at the end.
    const auto subscription = picker->sceneLoadRequested.Subscribe([&reloaded](int scene) { reloaded = scene; });
    // The manager, panel and content are set before this frame, after which the list is expected
    // to be full.
    game.Frames(1);

    ASSERT_EQ(picker->LevelSelectionList.size(), 12u);
    EXPECT_EQ(content->ChildCount(), 12);
    // Labels count from 1, so index 11 shows "12".
    EXPECT_EQ(picker->LevelSelectionList[11]->GetComponent<LevelSelectionCtrl>()->label, "12");

    picker->ToggleLevelList();
    EXPECT_TRUE(picker->toggleLevelListDisplay);
    EXPECT_TRUE(panel->ActiveSelf());
    ASSERT_TRUE(content->FindChild("Level7")->GetComponent<LevelSelectionCtrl>()->CallOperation("SendSelectionUpward"));
    EXPECT_EQ(manager->currentLevel, 7);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(reloaded, -1); // the scene reloads on the next frame
    game.Frames(1);
    EXPECT_EQ(reloaded, 0);
}
