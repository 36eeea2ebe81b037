/*
 * Rescales particle nodes to the screen's shape. Awake records each emitter's authored scale,
 * inactive ones included, and Start multiplies that record by the factor, skipping nodes destroyed
 * in between.
 */
#include "features/UIParticleScale.h"

#include "platform/Device.h"
#include "platform/Node.h"

float UIParticleScale::ScreenFactor(int width, int height) {
    if (width <= 0 || height <= 0) {
        return 1.0f;
    }
    // 0.5625 is 9 / 16, so 1080 x 1920 gives 1 and 1080 x 2400 gives 0.8.
    return (static_cast<float>(width) / static_cast<float>(height)) / 0.5625f;
}

void UIParticleScale::Awake() {
    scaleData.clear();
    for (ParticleEmitter* emitter : GetNode().GetComponentsInChildren<ParticleEmitter>(true)) {
        Node& node = emitter->GetNode();
        scaleData.push_back({&node, node.Rect().localScale});
    }
}

void UIParticleScale::Start() {
    const float factor = ScreenFactor(Device::ScreenWidth(), Device::ScreenHeight());
    for (const ScaleData& data : scaleData) {
        if (data.transform != nullptr && !data.transform->IsDestroyed()) {
            data.transform->Rect().localScale = {data.beginScale.x * factor, data.beginScale.y * factor};
        }
    }
}
