/*
 * Handles a tap on a bonus word by sending the node's own text to the dictionary panel.
 */
#include "board/SolveBonusWordUI.h"

#include "features/UIPanelCtrl.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/GameManager.h"

SolveBonusWordUI::SolveBonusWordUI() {
    DefineOperation("SendWord", [this] { SendWord(); });
}

void SolveBonusWordUI::SendWord() {
    const Text* text = GetNode().GetComponent<Text>();
    // Uses the assigned panel controller, or else searches the whole tree, inactive nodes
    // included.
    UIPanelCtrl* shell =
        uiPanelCtrl != nullptr ? uiPanelCtrl : Loop::Current().Root().GetComponentInChildren<UIPanelCtrl>(true);
    // Definitions are English only.
    if (text != nullptr && shell != nullptr && shell->gameManager->getLanguageType() == 0) {
        shell->DisplayBonusDictionary(text->text);
    }
}
