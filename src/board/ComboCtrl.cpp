/*
 * Turns a combo count into a picture, a border glow and a clip. LookFor makes the choice,
 * ShowEffect plays it and ResetEffect clears picture and glow, while EndGameEffect removes the
 * pictures for good after a second.
 */
#include "board/ComboCtrl.h"

#include "board/BorderEffectCtrl.h"
#include "features/Sound.h"
#include "platform/Graphic.h"
#include "platform/Node.h"

#include <algorithm>

ComboCtrl::Look ComboCtrl::LookFor(int combo) {
    if (combo <= 1) {
        return {};
    }
    static constexpr Look kLooks[] = {{0, 1, 7}, {1, 2, 8}, {2, 3, 9}, {3, 4, 10}, {4, 4, 10}, {5, 4, 10}};
    // The table starts at combo 2 and its last row serves 7 and above: combo 3 takes row 1, and
    // combo 9 is cut to 7 and takes row 5.
    return kLooks[std::min(combo, 7) - 2];
}

void ComboCtrl::Start() {
    for (Image* image : ComboImage) {
        if (image != nullptr) {
            image->SetNativeSize();
        }
    }
}

void ComboCtrl::ShowEffect(int combo, bool endGame) {
    (void)endGame;
    const Look look = LookFor(combo);
    shownCombo = look.child < 0 ? 0 : combo;
    if (borderEffectCtrl != nullptr) {
        // Called for combos below 2 as well, where screen 0 puts the glow out.
        borderEffectCtrl->CallComboBorderEffect(look.screen);
    }
    if (look.child < 0) {
        return;
    }
    if (static_cast<std::size_t>(look.child) < comboChildren.size()) {
        Node* child = comboChildren[static_cast<std::size_t>(look.child)];
        // Hidden first, so that a long run starts its picture's animation again.
        child->SetActive(false);
        child->SetActive(true);
    }
    sound->playMusic2(look.clip, 1.0f, false);
}

void ComboCtrl::ResetEffect() {
    shownCombo = 0;
    if (borderEffectCtrl != nullptr) {
        borderEffectCtrl->CancelBorderEffect();
    }
    for (Node* child : comboChildren) {
        child->SetActive(false);
    }
}

void ComboCtrl::EndGameEffect() {
    if (GetNode().ActiveInHierarchy()) {
        StartCoroutine(EndGameRoutine());
    }
}

Routine ComboCtrl::EndGameRoutine() {
    co_await WaitSeconds(1.0);
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        GetNode().Child(i)->Destroy();
    }
    // With the list empty, a later ShowEffect skips the picture but still sets glow and sound.
    comboChildren.clear();
}
