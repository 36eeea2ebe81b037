/*
 * Flies a copy of a found word to its verse token: MoveVerse starts the tween, and Arrive at its
 * end reveals the token in CurVerse and hides the copy.
 */
#include "board/VerseTileCtrl.h"

#include "board/SolveWordUI.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "platform/Tween.h"

void VerseTileCtrl::Arrive() {
    if (CurVerse != nullptr && !CurVerse->IsDestroyed()) {
        if (auto* token = CurVerse->GetComponent<SolveWordUI>()) {
            token->ReviewSolvedWord();
        }
    }
    GetNode().SetActive(false);
}

void VerseTileCtrl::MoveVerse(float x, float y, float z, Node* verse) {
    (void)z;
    if (verse == nullptr) {
        return;
    }
    // A flight still under way lands at once.
    if (GetNode().ActiveSelf()) {
        Tween::StopAll(GetNode());
        Arrive();
    }
    // Set only after the old flight has landed, since Arrive reveals whatever CurVerse points to;
    // set earlier, the old token would stay unrevealed.
    CurVerse = verse;
    Node& flying = GetNode();
    flying.SetActive(true);
    RectLayout::SetWorldPosition(flying, {x, y});
    const Text* target = verse->GetComponentInChildren<Text>(true);
    if (auto* text = flying.GetComponentInChildren<Text>(true); text != nullptr && target != nullptr) {
        text->text = target->text;
        text->fontSize = target->fontSize;
    }
    flightPath = {{x, y}, RectLayout::WorldPosition(*verse)};
    Tween::MoveAlongPath(flying, flightPath, kFlightSeconds, Ease::linear, [this] { Arrive(); });
}
