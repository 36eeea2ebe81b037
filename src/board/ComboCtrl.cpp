#include "board/ComboCtrl.h"

#include "features/Sound.h"
#include "platform/Node.h"

#include <algorithm>

void ComboCtrl::ShowEffect(int combo, bool endGame) {
    (void)endGame;
    shownCombo = combo;
    if (combo < 2) {
        return;
    }
    const auto index = static_cast<std::size_t>(std::min(combo, 7) - 2);
    if (index < comboChildren.size()) {
        // Hidden first so that its animation starts again.
        comboChildren[index]->SetActive(false);
        comboChildren[index]->SetActive(true);
    }
    static constexpr int kClips[] = {7, 8, 9, 10, 10, 10};
    Sound::Instance().playMusic(kClips[index], 1.0f, false);
}

void ComboCtrl::ResetEffect() {
    shownCombo = 0;
    for (Node* child : comboChildren) {
        child->SetActive(false);
    }
}
