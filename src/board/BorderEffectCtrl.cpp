/*
 * Drives the border glow through one animator integer, where 0 is rest; without an animator the
 * setters do nothing and Screen reads 0.
 */
#include "board/BorderEffectCtrl.h"

#include "platform/Animator.h"
#include "platform/Node.h"

void BorderEffectCtrl::CallComboBorderEffect(int screen) {
    if (animator != nullptr && GetNode().ActiveInHierarchy()) {
        animator->SetInteger("Screen", screen);
    }
}

void BorderEffectCtrl::CancelBorderEffect() {
    if (animator != nullptr) {
        animator->SetInteger("Screen", 0);
    }
}

int BorderEffectCtrl::Screen() const {
    return animator != nullptr ? animator->GetInteger("Screen") : 0;
}
