/*
 * Flies a node from a start point to a target and plays the arrival effect there.
 * moveBibleCashMove starts the tween, whose completion callback runs Arrive; ResetBibleMove hides
 * the effect again.
 */
#include "progression/BibleBookFlight.h"

#include "platform/Animator.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Tween.h"
#include "progression/GameManager.h"

namespace {
constexpr int kBibleEdition = 4;
} // namespace

void BibleBookFlight::ResetBibleMove() {
    if (Effect != nullptr) {
        Effect->SetActive(false);
    }
}

void BibleBookFlight::moveBibleCashMove() {
    if (gameManager->languageType != kBibleEdition || StartPoint == nullptr || DesPoint == nullptr) {
        return;
    }
    Node& flying = GetNode();
    // A flight still under way is stopped first, so two tweens never pull the node at once.
    Tween::StopAll(flying);
    // The drop is 0.5 * 192 = 96, so a start at y 500 begins at 404.
    const Vector2 start = RectLayout::WorldPosition(*StartPoint) - Vector2{0.0f, kStartDrop};
    flying.SetActive(true);
    RectLayout::SetWorldPosition(flying, start);
    ++flights;
    Tween::MoveAlongPath(flying, {start, RectLayout::WorldPosition(*DesPoint)}, kFlightSeconds, Ease::easeInSine,
                         [this] { Arrive(); });
}

void BibleBookFlight::Arrive() {
    ++landings;
    if (Effect != nullptr) {
        Effect->SetActive(true);
    }
    Animator* pulse = animator;
    if (pulse == nullptr && Effect != nullptr) {
        pulse = Effect->GetComponent<Animator>();
    }
    if (pulse != nullptr) {
        pulse->SetTrigger("Play");
    }
    GetNode().SetActive(false);
}
