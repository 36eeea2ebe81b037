#pragma once

#include "platform/Component.h"
#include "platform/Ease.h"
#include "platform/Vector2.h"

#include <functional>
#include <vector>

class Node;

// A value moved over time with an ease, then a completion callback, once.
// A tween is a component of the node it moves: it ends with the node, and
// stops (without completing) when the node is hidden.
class Tween : public Component {
public:
    // Moves the node's pivot through canvas points (a smooth curve through
    // all of them; two points make a straight line) in `seconds`.
    static Tween* MoveAlongPath(Node& node, std::vector<Vector2> path, float seconds, Ease ease,
                                std::function<void()> onComplete = {});
    static Tween* MoveTo(Node& node, Vector2 canvasPoint, float seconds, Ease ease,
                         std::function<void()> onComplete = {});
    static Tween* ScaleTo(Node& node, Vector2 scale, float seconds, Ease ease, std::function<void()> onComplete = {});
    // Any value: `onUpdate` receives it each frame.
    static Tween* Value(Node& owner, float from, float to, float seconds, Ease ease,
                        std::function<void(float)> onUpdate, std::function<void()> onComplete = {});
    // Stops every tween on the node without completing them.
    static void StopAll(Node& node);

    float delay = 0.0f;
    bool IsRunning() const { return !finished_; }
    // Where a path passes at t (0..1), as MoveAlongPath follows it.
    static Vector2 PointOnPath(const std::vector<Vector2>& path, float t);
    std::string_view TypeName() const override { return "Tween"; }
    bool Resting() const override { return finished_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::function<void(float eased)> apply_;
    std::function<void()> start_;
    std::function<void()> onComplete_;
    float seconds_ = 0.0f;
    float elapsed_ = 0.0f;
    Ease ease_ = Ease::linear;
    bool started_ = false;
    bool finished_ = false;

    static Tween* Make(Node& node, float seconds, Ease ease, std::function<void()> onComplete);
};
