/*
 * Runs a timed shake: StartShake shows the bubble, sets the animator's Type to 1 and arms a
 * countdown, which LateUpdate drains by frame time before it puts both back.
 */
#include "board/ShakeCurrent.h"

#include "platform/Animator.h"
#include "platform/LayoutGroup.h"
#include "platform/Loop.h"
#include "platform/Node.h"

void ShakeCurrent::StartShake() {
    // Starting again during a shake restarts the full countdown.
    shakeTime = kShakeSeconds;
    starShake = true;
    if (bubble != nullptr) {
        bubble->SetActive(true);
    }
    if (animator != nullptr) {
        animator->SetInteger("Type", 1);
    }
}

void ShakeCurrent::StopShake() {
    starShake = false;
    if (animator != nullptr) {
        animator->SetInteger("Type", 0);
    }
}

void ShakeCurrent::LateUpdate() {
    if (!starShake) {
        return;
    }
    shakeTime -= static_cast<float>(Time::DeltaTime());
    if (shakeTime >= 0.0f) {
        return;
    }
    starShake = false;
    shakeTime = kShakeSeconds;
    if (animator != nullptr) {
        animator->SetInteger("Type", 0);
    }
    if (bubble != nullptr) {
        bubble->SetActive(false);
    }
}
