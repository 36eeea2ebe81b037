#include "progression/LevelButtonCtrl.h"

#include "platform/Node.h"

void LevelButtonCtrl::DisplayOrHidePanel(bool toggle) {
    GetNode().SetActive(toggle);
}

void LevelButtonCtrl::DisplayLevelButtonToggle(bool toggle) {
    GetNode().SetActive(toggle);
}
