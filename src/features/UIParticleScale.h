#pragma once

#include "platform/Component.h"
#include "platform/Vector2.h"

#include <string_view>
#include <vector>

class Node;

// Marks a particle effect: a burst of small pictures whose authored scale
// suits a 9:16 screen.
class ParticleEmitter : public Component {
public:
    std::string_view TypeName() const override { return "ParticleEmitter"; }
};

// Shrinks the particle effects below it on screens narrower than 9:16 (and
// grows them on wider ones) so they keep their size against the screen's width.
class UIParticleScale : public Component {
public:
    static constexpr const char* kTypeName = "UIParticleScale";
    std::string_view TypeName() const override { return kTypeName; }

    struct ScaleData {
        Node* transform = nullptr;
        Vector2 beginScale{1.0f, 1.0f};
    };
    std::vector<ScaleData> scaleData;

    // Screen width / height against 9:16.
    static float ScreenFactor(int width, int height);

protected:
    void Awake() override;
    void Start() override;
};
