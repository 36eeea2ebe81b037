/*
 * Runs one round of a question answered by button. EmotionPanelShow clears the last answer and
 * enables the buttons; PlayEmotion animates the choice, locks the buttons and reports the answer.
 * The panel stays open until EmotionPanelEnd is called, and another answer by button needs a new
 * EmotionPanelShow.
 */
#include "features/EmotionPanelUI.h"

#include "features/Sound.h"
#include "platform/Animator.h"
#include "platform/Node.h"
#include "platform/Widgets.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "services/CompanySDKInterfaces.h"

#include <string>

namespace {
void SetBool(Node& node, const char* name, bool value) {
    if (auto* animator = node.GetComponent<Animator>()) {
        animator->SetBool(name, value);
    }
}
} // namespace

void EmotionPanelUI::EmotionPanelShow() {
    GetNode().SetActive(true);
    answered = -1;
    for (Button* button : EmotionList) {
        if (button != nullptr) {
            button->SetInteractable(true);
        }
    }
    SetBool(GetNode(), "play", true);
}

void EmotionPanelUI::EmotionPanelEnd() {
    GetNode().SetActive(false);
}

void EmotionPanelUI::PlayEmotion(int i) {
    for (int j = 0; j < static_cast<int>(EmotionList.size()); ++j) {
        if (EmotionList[j] == nullptr) {
            continue;
        }
        Node& button = EmotionList[j]->GetNode();
        // The opposite bool is cleared first, so a button never has "play" and "disappear" set
        // together.
        if (j == i) {
            SetBool(button, "disappear", false);
            SetBool(button, "play", true);
        } else {
            SetBool(button, "play", false);
            SetBool(button, "disappear", true);
        }
    }
    sound->playMusic(2, 1.0f, false);
    // Locks the chosen button too, so one showing takes one press.
    for (Button* button : EmotionList) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
    }
    answered = i;
    // The answer is sent counting from 1: index 0 goes out as "1", while `answered` keeps 0.
    CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "word_game_evaluate",
                                                          std::to_string(i + 1), "",
                                                          std::to_string(gameManager->UnlockLevel() - 1));
}
