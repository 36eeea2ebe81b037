#pragma once

#include "platform/Component.h"

#include <string_view>

class Animator;
class Image;

// Shakes the word bubble for 0.8 seconds when a word is rejected, then hides it.
class WordBubbleShake : public Component {
public:
    static constexpr const char* kTypeName = "WordBubbleShake";
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr float kShakeSeconds = 0.8f;

    float shakeTime = kShakeSeconds;
    bool starShake = false;
    // The bubble (its animator has the int "Type": 1 shaking, 0 still).
    Node* bubble = nullptr;
    Animator* animator = nullptr;
    // Reddens while it shakes.
    Image* bubbleImage = nullptr;

    void StartShake();
    void StopShake();
    bool Resting() const override { return !starShake; }

protected:
    void LateUpdate() override;

private:
    void Tint(bool wrong);
};
