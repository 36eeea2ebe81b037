#pragma once

#include "platform/Component.h"
#include "platform/PointerEvents.h"
#include "platform/Raycast.h"

#include <string_view>
#include <vector>

class Thumb;
class WordGame;

// Watches the first finger (or the mouse) and tells the level controller
// where a touch on the board begins, moves and ends. A touch must begin on a
// letter tile with no panel above it; while it lasts, the thumb's areas are on.
class InputController : public Component {
public:
    static constexpr const char* kTypeName = "InputController";
    std::string_view TypeName() const override { return kTypeName; }

    WordGame* game = nullptr;
    Thumb* thumb = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    GraphicRaycaster* raycasterOther = nullptr;
    bool mouseDown = false;
    PointerEventData pointerData;
    std::vector<RaycastResult> results;

    // No finger on the screen and no mouse button held or just changed.
    bool Resting() const override;

protected:
    void Start() override;
    void Update() override;

private:
    bool BeginsOnTile(Vector2 position);
    bool StaysOnBoard(Vector2 position);
    bool PanelAbove(Vector2 position);
    void Began(Vector2 position);
    void Held(Vector2 position);
    void Ended(Vector2 position);
    bool touching_ = false;
};
