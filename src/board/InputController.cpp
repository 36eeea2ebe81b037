/*
 * Polls input once per Update and turns it into touch-down, touch-move and touch-up calls on the
 * game. Fingers come first: the mouse branch runs only while no touch is reported. Down and move
 * positions must pass raycast tests before they reach the game, while a release is forwarded
 * untested. The tests share the results list as scratch space, so its contents hold only until the
 * next raycast.
 */
#include "board/InputController.h"

#include "board/Thumb.h"
#include "board/TileCtrl.h"
#include "board/WordGame.h"
#include "platform/Node.h"
#include "platform/UiRuntime.h"

void InputController::Start() {
    // A raycaster assigned beforehand is kept; otherwise the one on this node or its parents is
    // used.
    if (raycaster == nullptr) {
        raycaster = GetNode().GetComponentInParent<GraphicRaycaster>();
    }
}

bool InputController::PanelAbove(Vector2 position) {
    if (raycasterOther == nullptr || !raycasterOther->IsActiveAndEnabled()) {
        return false;
    }
    raycasterOther->Raycast(position, results);
    return !results.empty();
}

bool InputController::BeginsOnTile(Vector2 position) {
    if (raycaster == nullptr) {
        return false;
    }
    raycaster->Raycast(position, results);
    // The front hit must be examined before PanelAbove runs, because that call raycasts into the
    // same list.
    if (results.empty() || results.front().Name() != TileCtrl::kCloneName) {
        return false;
    }
    return !PanelAbove(position);
}

bool InputController::StaysOnBoard(Vector2 position) {
    if (raycaster == nullptr) {
        return false;
    }
    raycaster->Raycast(position, results);
    // Unlike the start of a touch, a move may hit nothing, so a finger sliding over the gap
    // between two tiles is still followed. Something other than a tile in front stops the move.
    if (!results.empty() && results.front().Name() != TileCtrl::kCloneName) {
        return false;
    }
    return !PanelAbove(position);
}

void InputController::Began(Vector2 position) {
    if (game == nullptr || !BeginsOnTile(position)) {
        return;
    }
    touching_ = true;
    pointerData.position = position;
    pointerData.pressPosition = position;
    game->HandleTouchDown(position);
}

void InputController::Held(Vector2 position) {
    if (game == nullptr || !StaysOnBoard(position)) {
        return;
    }
    pointerData.position = position;
    // The thumb's collider comes on with the first accepted move rather than at touch-down, and
    // before the game handles that move.
    if (thumb != nullptr) {
        thumb->EnableCollider(true);
    }
    game->HandleTouchMove(position);
}

// No raycast here: a finger lifted off the board or over a panel must still end the touch and
// switch the collider off.
void InputController::Ended(Vector2 position) {
    touching_ = false;
    if (game != nullptr) {
        game->HandleTouchUp(position);
    }
    if (thumb != nullptr) {
        thumb->EnableCollider(false);
    }
}

bool InputController::Resting() const {
    // A button held since a press that missed the tiles leaves mouseDown false, so it counts as
    // resting once the press frame is over.
    return Input::TouchCount() == 0 && !Input::GetMouseButtonDown(0) && !Input::GetMouseButtonUp(0) &&
           !(mouseDown && Input::GetMouseButton(0));
}

void InputController::Update() {
    if (Input::TouchCount() > 0) {
        const Touch finger = Input::GetTouch(0);
        switch (finger.phase) {
        case TouchPhase::Began:
            Began(finger.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Held(finger.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            Ended(finger.position);
            break;
        }
        // Returning here keeps the mouse branch from handling the same frame again.
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        if (game != nullptr && BeginsOnTile(Input::MousePosition())) {
            mouseDown = true;
            game->HandleTouchDown(Input::MousePosition());
        }
    } else if (Input::GetMouseButton(0) && mouseDown) {
        Held(Input::MousePosition());
    } else if (Input::GetMouseButtonUp(0)) {
        mouseDown = false;
        Ended(Input::MousePosition());
    }
}
