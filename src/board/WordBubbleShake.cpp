/*
 * Times the bubble's shake: StartShake sets the countdown, LateUpdate ends it and hides the
 * bubble, and StopShake ends it early with the bubble left showing.
 */
#include "board/WordBubbleShake.h"

#include "platform/Animator.h"
#include "platform/Graphic.h"
#include "platform/Loop.h"
#include "platform/Node.h"

void WordBubbleShake::Tint(bool wrong) {
    if (bubbleImage != nullptr) {
        bubbleImage->color = wrong ? Color::FromBytes(255, 205, 205) : Color::White();
    }
}

void WordBubbleShake::StartShake() {
    Tint(true);
    shakeTime = kShakeSeconds;
    starShake = true;
    if (bubble != nullptr) {
        bubble->SetActive(true);
    }
    if (animator != nullptr) {
        animator->SetInteger("Type", 1);
    }
}

void WordBubbleShake::StopShake() {
    starShake = false;
    Tint(false);
    if (animator != nullptr) {
        animator->SetInteger("Type", 0);
    }
}

void WordBubbleShake::LateUpdate() {
    if (!starShake) {
        return;
    }
    // Frames of 0.25 s take 0.8 to 0.55, 0.30, 0.05 and -0.20, so the shake ends on the fourth.
    shakeTime -= static_cast<float>(Time::DeltaTime());
    if (shakeTime >= 0.0f) {
        return;
    }
    starShake = false;
    shakeTime = kShakeSeconds;
    Tint(false);
    if (animator != nullptr) {
        animator->SetInteger("Type", 0);
    }
    if (bubble != nullptr) {
        bubble->SetActive(false);
    }
}
