/*
 * Moves objects to a target in two ways. HomingFlight steps `ori` towards desPos in FixedUpdate
 * until it is within 0.1, then hides it, restores its place and scale, and reports.
 * PiggyCoinFlight leaves the movement to a tween and only shrinks the coin in Update, with
 * becomingSmall marking the flight.
 */
#include "features/HomingFlight.h"

#include "platform/Ease.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Tween.h"

#include <algorithm>

void HomingFlight::move(std::function<void(bool)> finished) {
    m_FinishFly = std::move(finished);
    GetNode().SetActive(true);
    if (ori != nullptr) {
        // Remembered so that arrival can put `ori` back where it started, ready for another
        // flight.
        oldlocalPosition = ori->Rect().anchoredPosition;
    }
    flying_ = true;
}

void HomingFlight::ClearObject() {
    for (const auto& child : GetNode().Children()) {
        child->Destroy();
    }
}

bool HomingFlight::Resting() const {
    return !flying_ || ori == nullptr || !ori->ActiveInHierarchy();
}

void HomingFlight::FixedUpdate() {
    if (!flying_ || ori == nullptr || !ori->ActiveInHierarchy()) {
        return;
    }
    const auto step = static_cast<float>(Loop::kFixedDeltaTime);
    const Vector2 at = RectLayout::WorldPosition(*ori);
    if (Vector2::Distance(at, desPos) < 0.1f) {
        flying_ = false;
        // Moved out and called last, so the callback can start a new flight without its own
        // callback being overwritten.
        auto done = std::move(m_FinishFly);
        if (Y == -1) {
            GetNode().Destroy();
        }
        ori->SetActive(false);
        ori->Rect().anchoredPosition = oldlocalPosition;
        ori->Rect().localScale = {1.0f, 1.0f};
        if (done) {
            done(true);
        }
        return;
    }
    // The share is taken of the remaining distance, so the flight slows near the target; a step of
    // 0.02 s would cover a tenth. The cap at 1 prevents overshooting.
    RectLayout::SetWorldPosition(*ori, Vector2::Lerp(at, desPos, std::min(1.0f, 5.0f * step)));
    Vector2& scale = ori->Rect().localScale;
    if (scale.x > 0.1f) {
        // With time and scaleSpeed at 1, the scale loses 0.9 per second, until x is 0.1 or less.
        const float shrink = 0.9f / time * step * scaleSpeed;
        scale = {scale.x - shrink, scale.y - shrink};
    }
}

void PiggyCoinFlight::PiggyMove(int i) {
    Node& coin = GetNode();
    coin.SetActive(true);
    entrance = i;
    oldPosition = RectLayout::WorldPosition(coin);
    std::vector<Vector2> path;
    if (screen != nullptr) {
        path.push_back(RectLayout::WorldPosition(*screen));
    }
    if (des != nullptr) {
        path.push_back(RectLayout::WorldPosition(*des));
    }
    // Tested before the start point is inserted, as the path would never be empty afterwards. With
    // no target the flight ends at once, still raising the event for entrance 0.
    if (path.empty()) {
        PiggyOnMoveEnd();
        return;
    }
    path.insert(path.begin(), oldPosition);
    Tween::MoveAlongPath(coin, path, 0.7f, Ease::easeInSine, [this] { PiggyOnMoveEnd(); });
    becomingSmall = true;
}

void PiggyCoinFlight::PiggyOnMoveEnd() {
    becomingSmall = false;
    GetNode().Rect().localScale = {1.0f, 1.0f};
    GetNode().SetActive(false);
    if (entrance == 0) {
        PiggyCoinEndEvent.Raise();
    }
}

void PiggyCoinFlight::Update() {
    if (!becomingSmall) {
        return;
    }
    const auto shrink = static_cast<float>(Time::DeltaTime());
    Vector2& scale = GetNode().Rect().localScale;
    // Loses one unit of scale per second, stopping at zero so the coin never flips.
    scale = {std::max(0.0f, scale.x - shrink), std::max(0.0f, scale.y - shrink)};
}
