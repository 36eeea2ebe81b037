// The test canvas's level field: only a whole level number of the edition unlocks anything.
#include "levelscreen/LevelScreenTest.h"

#include "board/InputEventCtrl.h"
#include "features/UIPanelCtrl.h"
#include "platform/Node.h"
#include "progression/GameManager.h"

TEST_F(LevelScreenTest, TheLevelFieldUnlocksOnlyAWholeLevelNumberOfTheEdition) {
    // Sets the upper bound for the cases below: 10 is the last number accepted and 11 the first
    // one refused.
    GameManager::Instance().totalLevel = 10;
    auto* shell = Node::Create("TestShell")->AddComponent<UIPanelCtrl>();
    shell->gameManager = &GameManager::Instance();
    auto* field = shell->GetNode().AddComponent<InputEventCtrl>();
    field->uiPanelCtrl = shell;
    field->gameManager = shell->gameManager;
    struct Case {
        const char* typed;
        int unlocked;
    };
    // Besides both ends of the range, the cases cover a leading space, trailing text and a number
    // too large for a 32-bit int, none of which may count as a level.
    const Case cases[] = {{"", 0},   {"abc", 0}, {"0", 0},           {"11", 0}, {"-3", 0},
                          {" 5", 0}, {"5x", 0},  {"99999999999", 0}, {"1", 1},  {"10", 10}};
    for (const Case& c : cases) {
        // Cleared each time, so a refused entry can't pass on a value left by an earlier case.
        shell->testUnlockLevel = 0;
        field->OnEndEdit(c.typed);
        EXPECT_EQ(shell->testUnlockLevel, c.unlocked) << "typed \"" << c.typed << "\"";
    }
}
