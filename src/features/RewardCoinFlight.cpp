/*
 * Flies a coin along a path while shrinking it, then puts it back for the next flight. move starts
 * the tween and sets becomingSmall, Update shrinks the coin while that flag is set, and OnMoveEnd
 * clears it and restores the coin.
 */
#include "features/RewardCoinFlight.h"

#include "platform/Ease.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Tween.h"

#include <algorithm>

void RewardCoinFlight::move() {
    Node& coin = GetNode();
    oldPosition = RectLayout::WorldPosition(coin);
    coin.SetActive(true);
    // The path starts where the coin stands: two points in des plus a desNode make four points.
    std::vector<Vector2> path{oldPosition};
    path.insert(path.end(), des.begin(), des.end());
    if (desNode != nullptr) {
        path.push_back(RectLayout::WorldPosition(*desNode));
    }
    Tween::MoveAlongPath(coin, std::move(path), kSeconds, Ease::easeInSine, [this] { OnMoveEnd(); });
    becomingSmall = true;
}

void RewardCoinFlight::OnMoveEnd() {
    Node& coin = GetNode();
    RectLayout::SetWorldPosition(coin, oldPosition);
    becomingSmall = false;
    coin.Rect().localScale = {1.0f, 1.0f};
    coin.SetActive(false);
    ++arrivals;
}

void RewardCoinFlight::Update() {
    if (!becomingSmall) {
        return;
    }
    // The scale loses 0.7 per second, so a one-second flight from 1 ends near 0.3; the clamp stops
    // a long frame from turning it negative.
    const float shrink = 0.7f * static_cast<float>(Loop::Current().DeltaTime());
    Vector2& scale = GetNode().Rect().localScale;
    scale = {std::max(0.0f, scale.x - shrink), std::max(0.0f, scale.y - shrink)};
}
