#pragma once

#include "platform/Component.h"
#include "platform/Ease.h"
#include "platform/Vector2.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Node;

// The pose a clip starts from: the node's scale when the animator woke (its
// authored scale) and its position and alpha when the state was entered.
struct AnimationRest {
    Vector2 scale{1.0f, 1.0f};
    Vector2 position;
    float alpha = 1.0f;
};

// A small procedural clip: it poses the node at a point of its run and calls
// operations of the node's components by name at given times (end hooks).
struct AnimationClip {
    enum Channel : unsigned { Scale = 1, Position = 2, Alpha = 4 };

    std::string name;
    float duration = 0.3f;
    bool loop = false;
    unsigned channels = 0;
    // t runs 0..1 over one pass of the clip.
    std::function<void(Node& node, float t, const AnimationRest& rest)> pose;
    struct Hook {
        float time = 0.0f; // seconds into the clip
        std::string operation;
    };
    std::vector<Hook> hooks;

    // Adds a hook at the clip's end.
    AnimationClip& OnEnd(std::string operation);
};

// Ready-made clips for interface templates.
namespace Clips {
AnimationClip Still(std::string name = "Still");
AnimationClip GrowIn(float seconds = 0.25f, Ease ease = Ease::easeOutBack);
AnimationClip ShrinkOut(float seconds = 0.2f, Ease ease = Ease::easeInSine);
AnimationClip FadeIn(float seconds = 0.2f);
AnimationClip FadeOut(float seconds = 0.2f);
// Comes from (or goes to) `offset` canvas units away from its place.
AnimationClip SlideIn(Vector2 offset, float seconds = 0.3f, Ease ease = Ease::easeOutSine);
AnimationClip SlideOut(Vector2 offset, float seconds = 0.3f, Ease ease = Ease::easeInSine);
// Side to side around its place, `amplitude` canvas units; loops.
AnimationClip Shake(float amplitude = 12.0f, float seconds = 0.4f);
// Breathes its scale up by `amount` and back; loops.
AnimationClip Pulse(float amount = 0.08f, float seconds = 1.0f);
} // namespace Clips

// States, parameters and the transitions between them; shared by every copy of a template.
struct AnimatorController {
    struct Parameter {
        enum class Type { Bool, Int, Float, Trigger };
        Type type = Type::Bool;
        float defaultValue = 0.0f;
    };
    struct Condition {
        enum class Mode { If, IfNot, Equals, NotEqual, Greater, Less };
        std::string parameter;
        Mode mode = Mode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        std::string from; // empty: from any state
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false; // only once the clip has run through
    };

    std::map<std::string, Parameter> parameters;
    std::vector<std::pair<std::string, AnimationClip>> states;
    std::vector<Transition> transitions;
    std::string entry;

    AnimatorController& AddBool(const std::string& name, bool value = false);
    AnimatorController& AddInt(const std::string& name, int value = 0);
    AnimatorController& AddFloat(const std::string& name, float value = 0.0f);
    AnimatorController& AddTrigger(const std::string& name);
    // The first state added is the entry state.
    AnimatorController& AddState(const std::string& name, AnimationClip clip);
    AnimatorController& AddTransition(Transition transition);
    const AnimationClip* Clip(const std::string& state) const;
};

// Controllers for the interface's usual behaviours.
namespace AnimatorTemplates {
// A panel: grows in when shown, shrinks out on bool "close" true (then
// `closedHook`, if any, runs), grows in again on "close" false.
std::shared_ptr<const AnimatorController> Panel(std::string closedHook = {});
// The same with a slide from below and back.
std::shared_ptr<const AnimatorController> SlidingPanel(std::string closedHook = {});
// The same fading in and out.
std::shared_ptr<const AnimatorController> FadingPanel(std::string closedHook = {});
// Shakes while int `parameter` is not 0.
std::shared_ptr<const AnimatorController> ShakeWhile(const std::string& parameter);
// Pulses once on trigger "Play", then rests.
std::shared_ptr<const AnimatorController> PulseOnTrigger();
} // namespace AnimatorTemplates

// Runs a controller on its node. As on a game engine, deactivating the node
// forgets the state: showing it again starts at the entry state with the
// parameters' defaults.
class Animator : public Component {
public:
    float speed = 1.0f;

    // Starts the controller at its entry state (at once when the node is active).
    void SetController(std::shared_ptr<const AnimatorController> newController);
    const AnimatorController* Controller() const { return controller.get(); }

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // Jumps to a state at once.
    void Play(const std::string& state);

    const std::string& CurrentState() const { return state_; }
    // Passes through the current clip (1 at its end; above 1 for loops run more than once).
    float NormalizedTime() const;
    std::string_view TypeName() const override { return "Animator"; }
    // At the end of a clip that does not loop, with no transition waiting.
    bool Resting() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float* Value(const std::string& name, AnimatorController::Parameter::Type type, bool forWriting);
    bool Holds(const AnimatorController::Condition& condition) const;
    void Enter(const std::string& state);
    void ApplyPose();
    void RunHooks(float from, float to);

    std::shared_ptr<const AnimatorController> controller;
    std::map<std::string, float> values_;
    std::string state_;
    float time_ = 0.0f;
    AnimationRest rest_;
    Vector2 authoredScale_{1.0f, 1.0f};
};
