/*
 * Drives timed changes on a node through a component that a factory function adds and fills with
 * callables. Update adds up frame time, waits out the delay, runs start_ once to capture the
 * starting value, then passes the eased progress to apply_ every frame until the duration is used
 * up. Completion, StopAll and OnDisable all set finished_ before calling Destroy, but only
 * completion runs onComplete_. The public delay is read on each Update, so a caller can set it on
 * the returned tween.
 */
#include "platform/Tween.h"

#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// Frame times are sums of 1/60; this much slack ends a one-second tween on frame 60.
constexpr float kTimeSlack = 1e-4f;
} // namespace

// A negative, infinite or NaN duration becomes 0, which Update treats as done on the first frame
// past the delay. An infinite one would otherwise never complete.
Tween* Tween::Make(Node& node, float seconds, Ease ease, std::function<void()> onComplete) {
    auto* tween = node.AddComponent<Tween>();
    tween->seconds_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    tween->ease_ = ease;
    tween->onComplete_ = std::move(onComplete);
    return tween;
}

Vector2 Tween::PointOnPath(const std::vector<Vector2>& path, float t) {
    if (path.empty()) {
        return {};
    }
    if (path.size() == 1) {
        return path.front();
    }
    // A Catmull-Rom curve through every point, with mirrored end controls.
    std::vector<Vector2> points;
    points.reserve(path.size() + 2);
    // The curve needs a neighbour on both sides of every section. With 0 and 10 as the first two
    // values on an axis, the added control is -10.
    points.push_back(path[0] + (path[0] - path[1]));
    points.insert(points.end(), path.begin(), path.end());
    points.push_back(path.back() + (path.back() - path[path.size() - 2]));
    const int sections = static_cast<int>(points.size()) - 3;
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(sections);
    // Four points make three sections: t = 0.5 scales to 1.5, so section 1 at u = 0.5. At t = 1
    // the floor would give section 3, past the last, so it is held at 2 with u = 1.
    const int section = std::min(static_cast<int>(std::floor(scaled)), sections - 1);
    const float u = scaled - static_cast<float>(section);
    const Vector2 a = points[static_cast<std::size_t>(section)];
    const Vector2 b = points[static_cast<std::size_t>(section) + 1];
    const Vector2 c = points[static_cast<std::size_t>(section) + 2];
    const Vector2 d = points[static_cast<std::size_t>(section) + 3];
    // At u = 0 this yields b and at u = 1 it yields c, so neighbouring sections meet exactly at
    // the path's points.
    return ((a * -1.0f + b * 3.0f - c * 3.0f + d) * (u * u * u) + (a * 2.0f - b * 5.0f + c * 4.0f - d) * (u * u) +
            (c - a) * u + b * 2.0f) *
           0.5f;
}

Tween* Tween::MoveAlongPath(Node& node, std::vector<Vector2> path, float seconds, Ease ease,
                            std::function<void()> onComplete) {
    Tween* tween = Make(node, seconds, ease, std::move(onComplete));
    auto points = std::make_shared<std::vector<Vector2>>(std::move(path));
    Node* target = &node;
    tween->apply_ = [target, points](float eased) {
        if (!points->empty()) {
            RectLayout::SetWorldPosition(*target, PointOnPath(*points, eased));
        }
    };
    return tween;
}

Tween* Tween::MoveTo(Node& node, Vector2 canvasPoint, float seconds, Ease ease, std::function<void()> onComplete) {
    Tween* tween = Make(node, seconds, ease, std::move(onComplete));
    auto from = std::make_shared<Vector2>();
    Node* target = &node;
    // Read when the delay is over, not when the tween is made, so moves during the delay count.
    // Both callables share the one stored point.
    tween->start_ = [target, from] { *from = RectLayout::WorldPosition(*target); };
    tween->apply_ = [target, from, canvasPoint](float eased) {
        RectLayout::SetWorldPosition(*target, Vector2::Lerp(*from, canvasPoint, eased));
    };
    return tween;
}

Tween* Tween::ScaleTo(Node& node, Vector2 scale, float seconds, Ease ease, std::function<void()> onComplete) {
    Tween* tween = Make(node, seconds, ease, std::move(onComplete));
    auto from = std::make_shared<Vector2>();
    Node* target = &node;
    tween->start_ = [target, from] { *from = target->Rect().localScale; };
    tween->apply_ = [target, from, scale](float eased) {
        target->Rect().localScale = Vector2::Lerp(*from, scale, eased);
    };
    return tween;
}

Tween* Tween::Value(Node& owner, float from, float to, float seconds, Ease ease, std::function<void(float)> onUpdate,
                    std::function<void()> onComplete) {
    Tween* tween = Make(owner, seconds, ease, std::move(onComplete));
    tween->apply_ = [from, to, onUpdate = std::move(onUpdate)](float eased) {
        if (onUpdate) {
            onUpdate(from + (to - from) * eased);
        }
    };
    return tween;
}

void Tween::StopAll(Node& node) {
    for (const auto& component : node.Components()) {
        if (auto* tween = dynamic_cast<Tween*>(component.get()); tween != nullptr && !tween->finished_) {
            tween->finished_ = true;
            tween->Destroy();
        }
    }
}

void Tween::Update() {
    if (finished_) {
        return;
    }
    elapsed_ += static_cast<float>(Time::DeltaTime());
    if (elapsed_ + kTimeSlack < delay) {
        return;
    }
    if (!started_) {
        started_ = true;
        if (start_) {
            start_();
        }
    }
    const float run = elapsed_ - delay;
    const bool done = seconds_ <= 0.0f || run + kTimeSlack >= seconds_;
    // The last step uses exactly 1, whatever the frame time overshot. With delay 0.5 and a
    // duration of 1, an elapsed time of 0.75 gives 0.25.
    const float t = done ? 1.0f : run / seconds_;
    if (apply_) {
        apply_(Easing::Evaluate(ease_, t));
    }
    if (done) {
        finished_ = true;
        Destroy();
        if (onComplete_) {
            // Moved out first: the callback may start a new tween on this node.
            auto callback = std::move(onComplete_);
            onComplete_ = nullptr;
            callback();
        }
    }
}

// Hiding the node ends the tween where it stands; a tween that has already finished is left alone.
void Tween::OnDisable() {
    if (!finished_) {
        finished_ = true;
        Destroy();
    }
}
