#pragma once

#include "platform/Collider2D.h"
#include "platform/Component.h"

#include <string_view>

class WordGame;

// The small trigger object that follows the finger over the board and
// reports each tile it enters. Its two areas stretch from the finger back to
// the first tile's column or row, so a finger drifting beside the line still
// meets the tile of that line.
class Thumb : public Component, public ITriggerHandler {
public:
    static constexpr const char* kTypeName = "Thumb";
    std::string_view TypeName() const override { return kTypeName; }
    // The areas' shape before the first stretch: a fingertip.
    static constexpr float kFingertip = 24.0f;

    WordGame* game = nullptr;
    float lengthX = 0.0f;
    float lengthY = 0.0f;
    BoxCollider2D* horizontalArea = nullptr;
    BoxCollider2D* verticalArea = nullptr;

    // Adds the thumb's node with its two areas under `parent` (the board's letter layer).
    static Thumb* Create(Node* parent, WordGame* game);

    void EnableCollider(bool on);
    // It stands where the finger last was.
    bool Resting() const override;
    void OnTriggerEnter2D(BoxCollider2D& other) override;
    void OnTriggerExit2D(BoxCollider2D& other) override;

protected:
    void Start() override;
    void FixedUpdate() override;
};
