/*
 * The glow level lives only in the animator's "Screen" integer; raising it needs an active node,
 * while clearing it to 0 does not.
 */
#include "board/BoderEffectCtrl.h"

#include "platform/Animator.h"
#include "platform/Node.h"

void BoderEffectCtrl::CallComboBorderEffect(int screen) {
    if (animator != nullptr && GetNode().ActiveInHierarchy()) {
        animator->SetInteger("Screen", screen);
    }
}

void BoderEffectCtrl::CancealBorderEffect() {
    if (animator != nullptr) {
        animator->SetInteger("Screen", 0);
    }
}

int BoderEffectCtrl::Screen() const {
    return animator != nullptr ? animator->GetInteger("Screen") : 0;
}
