/*
 * Builds clips and controllers, and runs a controller on a node as a small state machine. Entering
 * a state records the rest pose, applies the clip at time 0 and fires its hooks due then. Each
 * Update either takes one transition or advances the clip's time, poses the node and fires the
 * hooks that the step passed. Controllers are shared and read-only while running; parameter
 * values, time and rest pose belong to each Animator. Hooks can call back into the Animator, so
 * the state may differ after they run.
 */
#include "platform/Animator.h"

#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The hook takes the duration as it is now, so set the clip's length before calling this.
AnimationClip& AnimationClip::OnEnd(std::string operation) {
    hooks.push_back({duration, std::move(operation)});
    return *this;
}

namespace Clips {
namespace {
// Adds the group on first use, so fading works on a node that was built without one.
void SetAlpha(Node& node, float alpha) {
    auto* group = node.GetComponent<CanvasGroup>();
    if (group == nullptr) {
        group = node.AddComponent<CanvasGroup>();
    }
    group->alpha = alpha;
}
} // namespace

// With length 0 and no pose the node is left as it is; an end hook on such a clip fires as the
// state is entered.
AnimationClip Still(std::string name) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.duration = 0.0f;
    return clip;
}

AnimationClip GrowIn(float seconds, Ease ease) {
    AnimationClip clip{"GrowIn", seconds, false, AnimationClip::Scale, {}, {}};
    // Multiplies the rest scale instead of setting an absolute one, so a node authored at 0.5
    // grows to 0.5 and not to 1.
    clip.pose = [ease](Node& node, float t, const AnimationRest& rest) {
        node.Rect().localScale = rest.scale * Easing::Evaluate(ease, t);
    };
    return clip;
}

AnimationClip ShrinkOut(float seconds, Ease ease) {
    AnimationClip clip{"ShrinkOut", seconds, false, AnimationClip::Scale, {}, {}};
    clip.pose = [ease](Node& node, float t, const AnimationRest& rest) {
        node.Rect().localScale = rest.scale * (1.0f - Easing::Evaluate(ease, t));
    };
    return clip;
}

AnimationClip FadeIn(float seconds) {
    AnimationClip clip{"FadeIn", seconds, false, AnimationClip::Alpha, {}, {}};
    // Alpha is set outright and not multiplied by the rest alpha, so a fade runs between 0 and 1
    // whatever the group held before.
    clip.pose = [](Node& node, float t, const AnimationRest&) { SetAlpha(node, t); };
    return clip;
}

AnimationClip FadeOut(float seconds) {
    AnimationClip clip{"FadeOut", seconds, false, AnimationClip::Alpha, {}, {}};
    clip.pose = [](Node& node, float t, const AnimationRest&) { SetAlpha(node, 1.0f - t); };
    return clip;
}

AnimationClip SlideIn(Vector2 offset, float seconds, Ease ease) {
    AnimationClip clip{"SlideIn", seconds, false, AnimationClip::Position, {}, {}};
    // The offset fades out as the ease approaches 1, which brings the node to its rest position.
    clip.pose = [offset, ease](Node& node, float t, const AnimationRest& rest) {
        node.Rect().anchoredPosition = rest.position + offset * (1.0f - Easing::Evaluate(ease, t));
    };
    return clip;
}

AnimationClip SlideOut(Vector2 offset, float seconds, Ease ease) {
    AnimationClip clip{"SlideOut", seconds, false, AnimationClip::Position, {}, {}};
    clip.pose = [offset, ease](Node& node, float t, const AnimationRest& rest) {
        node.Rect().anchoredPosition = rest.position + offset * Easing::Evaluate(ease, t);
    };
    return clip;
}

AnimationClip Shake(float amplitude, float seconds) {
    AnimationClip clip{"Shake", seconds, true, AnimationClip::Position, {}, {}};
    clip.pose = [amplitude](Node& node, float t, const AnimationRest& rest) {
        // Two swings per pass, easing off towards the end of each.
        const float swing = std::sin(t * 4.0f * std::numbers::pi_v<float>) * (1.0f - 0.5f * t);
        node.Rect().anchoredPosition = rest.position + Vector2{amplitude * swing, 0.0f};
    };
    return clip;
}

AnimationClip Pulse(float amount, float seconds) {
    AnimationClip clip{"Pulse", seconds, true, AnimationClip::Scale, {}, {}};
    clip.pose = [amount](Node& node, float t, const AnimationRest& rest) {
        // Half a sine wave: an amount of 0.08 reaches 1.08 times the rest scale at t = 0.5 and is
        // back at rest at t = 1.
        node.Rect().localScale = rest.scale * (1.0f + amount * std::sin(t * std::numbers::pi_v<float>));
    };
    return clip;
}
} // namespace Clips

AnimatorController& AnimatorController::AddBool(const std::string& name, bool value) {
    parameters[name] = {Parameter::Type::Bool, value ? 1.0f : 0.0f};
    return *this;
}
AnimatorController& AnimatorController::AddInt(const std::string& name, int value) {
    parameters[name] = {Parameter::Type::Int, static_cast<float>(value)};
    return *this;
}
AnimatorController& AnimatorController::AddFloat(const std::string& name, float value) {
    parameters[name] = {Parameter::Type::Float, value};
    return *this;
}
// A trigger starts unset; the transition that uses it sets it back to 0.
AnimatorController& AnimatorController::AddTrigger(const std::string& name) {
    parameters[name] = {Parameter::Type::Trigger, 0.0f};
    return *this;
}
AnimatorController& AnimatorController::AddState(const std::string& name, AnimationClip clip) {
    if (states.empty()) {
        entry = name;
    }
    states.emplace_back(name, std::move(clip));
    return *this;
}
// Order matters: among transitions that could be taken from the same source, Update takes the
// first whose conditions hold.
AnimatorController& AnimatorController::AddTransition(Transition transition) {
    transitions.push_back(std::move(transition));
    return *this;
}
// Returns null for an unknown state, including the empty name of an animator that is not running.
// If two states share a name, the first is found.
const AnimationClip* AnimatorController::Clip(const std::string& state) const {
    for (const auto& [name, clip] : states) {
        if (name == state) {
            return &clip;
        }
    }
    return nullptr;
}

namespace AnimatorTemplates {
namespace {
using Mode = AnimatorController::Condition::Mode;

// "Open" is added first and so is the entry state, which makes a panel play its opening whenever
// it is enabled. Neither transition waits for its clip, so "close" can turn the panel round
// midway; the closed hook then does not run, because it sits at the end of the closing clip.
std::shared_ptr<const AnimatorController> OpenClose(AnimationClip open, AnimationClip close, std::string closedHook) {
    auto controller = std::make_shared<AnimatorController>();
    if (!closedHook.empty()) {
        close.OnEnd(std::move(closedHook));
    }
    controller->AddBool("close", false);
    controller->AddState("Open", std::move(open));
    controller->AddState("Close", std::move(close));
    controller->AddTransition({"Open", "Close", {{"close", Mode::If, 0}}, false});
    controller->AddTransition({"Close", "Open", {{"close", Mode::IfNot, 0}}, false});
    return controller;
}
} // namespace

std::shared_ptr<const AnimatorController> Panel(std::string closedHook) {
    return OpenClose(Clips::GrowIn(), Clips::ShrinkOut(), std::move(closedHook));
}

std::shared_ptr<const AnimatorController> SlidingPanel(std::string closedHook) {
    return OpenClose(Clips::SlideIn({0.0f, -1920.0f}), Clips::SlideOut({0.0f, -1920.0f}), std::move(closedHook));
}

std::shared_ptr<const AnimatorController> FadingPanel(std::string closedHook) {
    return OpenClose(Clips::FadeIn(), Clips::FadeOut(), std::move(closedHook));
}

std::shared_ptr<const AnimatorController> ShakeWhile(const std::string& parameter) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddInt(parameter, 0);
    controller->AddState("Idle", Clips::Still());
    controller->AddState("Shake", Clips::Shake());
    // Only a change to or from 0 matters: going from 2 to 1 keeps the current shake running. Back
    // in "Idle", the node is put back in place by Enter.
    controller->AddTransition({"Idle", "Shake", {{parameter, Mode::NotEqual, 0}}, false});
    controller->AddTransition({"Shake", "Idle", {{parameter, Mode::Equals, 0}}, false});
    return controller;
}

std::shared_ptr<const AnimatorController> PulseOnTrigger() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("Play");
    AnimationClip once = Clips::Pulse(0.15f, 0.3f);
    // Without looping, time stops at the clip's length and the last pose is the rest scale. "Idle"
    // has no pose to correct a scale left partway.
    once.loop = false;
    controller->AddState("Idle", Clips::Still());
    controller->AddState("Pulse", std::move(once));
    // The empty source lets the trigger start a pulse from any other state. A trigger set during a
    // pulse stays set, so the pulse plays again after "Idle" is entered.
    controller->AddTransition({"", "Pulse", {{"Play", Mode::If, 0}}, false});
    controller->AddTransition({"Pulse", "Idle", {}, true});
    return controller;
}
} // namespace AnimatorTemplates

void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
    controller = std::move(newController);
    // Scale clips multiply the scale read here, so the node should have its proper scale when a
    // controller is set.
    authoredScale_ = GetNode().Rect().localScale;
    // Cleared so that Enter does not look up the old controller's state name in the new one.
    state_.clear();
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void Animator::Awake() {
    authoredScale_ = GetNode().Rect().localScale;
}

void Animator::OnEnable() {
    // Values set before the node was hidden are dropped here, before the entry state can react to
    // them.
    values_.clear();
    if (controller) {
        for (const auto& [name, parameter] : controller->parameters) {
            values_[name] = parameter.defaultValue;
        }
        Enter(controller->entry);
    }
}

void Animator::OnDisable() {
    // Leave the node as it rests, so it shows up whole when shown again.
    if (const AnimationClip* clip = controller ? controller->Clip(state_) : nullptr) {
        if (clip->channels & AnimationClip::Position) {
            GetNode().Rect().anchoredPosition = rest_.position;
        }
    }
    // With no state, Update does nothing and Resting is true until the next OnEnable.
    state_.clear();
}

// Finds the stored value for a parameter of exactly this type, or logs and returns null, which the
// setters take as nothing to do. Only ResetTrigger passes false for writing, so it also works on
// an inactive animator without a log entry.
float* Animator::Value(const std::string& name, AnimatorController::Parameter::Type type, bool forWriting) {
    if (!controller) {
        Log::Once("Animator", GetNode().Name() + " has no controller; parameter " + name + " ignored");
        return nullptr;
    }
    auto declared = controller->parameters.find(name);
    if (declared == controller->parameters.end() || declared->second.type != type) {
        Log::Once("Animator", "parameter '" + name + "' does not exist on " + GetNode().Name());
        return nullptr;
    }
    if (forWriting && !IsActiveAndEnabled()) {
        // An inactive animator plays nothing, and starts from defaults when shown again.
        Log::Once("Animator", GetNode().Name() + " is not active; " + name + " is not kept");
        return nullptr;
    }
    auto found = values_.find(name);
    if (found == values_.end()) {
        found = values_.emplace(name, declared->second.defaultValue).first;
    }
    return &found->second;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (float* slot = Value(name, AnimatorController::Parameter::Type::Bool, true)) {
        *slot = value ? 1.0f : 0.0f;
    }
}
// The getters read the stored values directly: an undeclared name gives false or 0 without a log
// entry, and the type is not checked.
bool Animator::GetBool(const std::string& name) const {
    auto found = values_.find(name);
    return found != values_.end() && found->second != 0.0f;
}
// Parameters are stored as floats, so whole numbers are exact only up to 16777216 in size.
void Animator::SetInteger(const std::string& name, int value) {
    if (float* slot = Value(name, AnimatorController::Parameter::Type::Int, true)) {
        *slot = static_cast<float>(value);
    }
}
int Animator::GetInteger(const std::string& name) const {
    auto found = values_.find(name);
    return found != values_.end() ? static_cast<int>(found->second) : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (float* slot = Value(name, AnimatorController::Parameter::Type::Float, true)) {
        *slot = value;
    }
}
float Animator::GetFloat(const std::string& name) const {
    auto found = values_.find(name);
    return found != values_.end() ? found->second : 0.0f;
}
void Animator::SetTrigger(const std::string& name) {
    if (float* slot = Value(name, AnimatorController::Parameter::Type::Trigger, true)) {
        *slot = 1.0f;
    }
}
void Animator::ResetTrigger(const std::string& name) {
    if (float* slot = Value(name, AnimatorController::Parameter::Type::Trigger, false)) {
        *slot = 0.0f;
    }
}

// Skips conditions and leaves triggers as they are. Playing the current state starts it again from
// time 0.
void Animator::Play(const std::string& state) {
    if (!controller || controller->Clip(state) == nullptr) {
        Log::Once("Animator", "no state '" + state + "' on " + GetNode().Name());
        return;
    }
    Enter(state);
}

// A loop of 0.4 seconds that has run for 1 second gives 2.5; a missing or zero-length clip counts
// as finished and gives 1.
float Animator::NormalizedTime() const {
    const AnimationClip* clip = controller ? controller->Clip(state_) : nullptr;
    if (clip == nullptr || clip->duration <= 0.0f) {
        return 1.0f;
    }
    return time_ / clip->duration;
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
    auto found = values_.find(condition.parameter);
    // A parameter without a value counts as 0, so IfNot holds for it and If does not.
    const float value = found != values_.end() ? found->second : 0.0f;
    switch (condition.mode) {
    case AnimatorController::Condition::Mode::If:
        return value != 0.0f;
    case AnimatorController::Condition::Mode::IfNot:
        return value == 0.0f;
    case AnimatorController::Condition::Mode::Equals:
        return value == condition.threshold;
    case AnimatorController::Condition::Mode::NotEqual:
        return value != condition.threshold;
    case AnimatorController::Condition::Mode::Greater:
        return value > condition.threshold;
    case AnimatorController::Condition::Mode::Less:
        return value < condition.threshold;
    }
    return false;
}

// The controller must be set; the callers check this.
void Animator::Enter(const std::string& state) {
    Node& node = GetNode();
    const AnimationClip* previous = controller->Clip(state_);
    if (previous != nullptr && (previous->channels & AnimationClip::Position)) {
        // Must come before the rest position is read below. A closed sliding panel stands 1920
        // units below its place; without this step that spot would become its rest, and reopening
        // would end there.
        node.Rect().anchoredPosition = rest_.position;
    }
    state_ = state;
    time_ = 0.0f;
    // Taken from the authored scale and not from the node, because ShrinkOut can leave the node at
    // scale 0 and any multiple of that stays 0.
    rest_.scale = authoredScale_;
    rest_.position = node.Rect().anchoredPosition;
    const auto* group = node.GetComponent<CanvasGroup>();
    rest_.alpha = group != nullptr ? group->alpha : 1.0f;
    ApplyPose();
    // Starting below 0 lets hooks at time 0 fire, as RunHooks leaves out its lower bound.
    RunHooks(-1.0f, 0.0f);
}

void Animator::ApplyPose() {
    const AnimationClip* clip = controller ? controller->Clip(state_) : nullptr;
    if (clip == nullptr || !clip->pose) {
        return;
    }
    float t = 1.0f;
    if (clip->duration > 0.0f) {
        // For a 0.4 second loop at time 1.0 the remainder is 0.2, so t is 0.5. A loop wraps to 0
        // at its end, while a single run stays at 1.
        t = clip->loop ? std::fmod(time_, clip->duration) / clip->duration : std::min(time_ / clip->duration, 1.0f);
    }
    clip->pose(GetNode(), t, rest_);
}

void Animator::RunHooks(float from, float to) {
    const AnimationClip* clip = controller->Clip(state_);
    if (clip == nullptr || clip->hooks.empty()) {
        return;
    }
    // A copy, because an operation may change state_ and the test after the call needs the old
    // name.
    const std::string state = state_;
    for (const auto& hook : clip->hooks) {
        // Hook times repeat every pass of a looping clip.
        const float period = clip->loop && clip->duration > 0.0f ? clip->duration : 0.0f;
        for (float at = hook.time; at <= to; at += period) {
            if (at > from) {
                if (!GetNode().SendMessage(hook.operation)) {
                    Log::Once("Animator", GetNode().Name() + " has no operation " + hook.operation);
                }
                if (state_ != state || !IsActiveAndEnabled()) {
                    return; // the hook moved the animator on
                }
            }
            // A clip that does not repeat has each hook considered once; with a step of 0 the loop
            // would not end.
            if (period <= 0.0f) {
                break;
            }
        }
    }
}

// Uses the same rules as Update for which transitions apply, so a change there must be made here
// too. Exit times need no test, since the clip has already run through at this point.
bool Animator::Resting() const {
    if (!controller || state_.empty()) {
        return true;
    }
    const AnimationClip* clip = controller->Clip(state_);
    if (clip != nullptr && (clip->loop || time_ < clip->duration)) {
        return false;
    }
    return std::none_of(controller->transitions.begin(), controller->transitions.end(), [this](const auto& transition) {
        const bool applies = transition.from.empty() ? transition.to != state_ : transition.from == state_;
        return applies && std::all_of(transition.conditions.begin(), transition.conditions.end(),
                                      [this](const auto& condition) { return Holds(condition); });
    });
}

void Animator::Update() {
    if (!controller || state_.empty()) {
        return;
    }
    // One transition per frame: from any state first, then from the current one.
    const AnimationClip* clip = controller->Clip(state_);
    for (int pass = 0; pass < 2; ++pass) {
        bool moved = false;
        for (const auto& transition : controller->transitions) {
            // A transition from any state is passed over when it leads to the current one;
            // otherwise a lasting condition would restart the state every frame.
            const bool applies =
                pass == 0 ? transition.from.empty() && transition.to != state_ : transition.from == state_;
            if (!applies) {
                continue;
            }
            // In a looping clip, time keeps growing past the length, so this holds the transition
            // back only during the first pass.
            if (transition.hasExitTime && clip != nullptr && clip->duration > 0.0f && time_ < clip->duration) {
                continue;
            }
            if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                             [this](const auto& condition) { return Holds(condition); })) {
                continue;
            }
            for (const auto& condition : transition.conditions) {
                auto declared = controller->parameters.find(condition.parameter);
                if (declared != controller->parameters.end() &&
                    declared->second.type == AnimatorController::Parameter::Type::Trigger) {
                    // Only the triggers of the transition taken are used up. This comes before
                    // Enter, whose hooks may set the same trigger again.
                    values_[condition.parameter] = 0.0f;
                }
            }
            Enter(transition.to);
            moved = true;
            break;
        }
        if (moved) {
            // Time does not advance on the frame of a transition, so the new state is shown at its
            // start. A finished clip likewise shows its last pose and runs its end hooks before a
            // transition leaves it.
            return;
        }
    }
    if (clip == nullptr) {
        return;
    }
    const float before = time_;
    float after = time_ + static_cast<float>(Time::DeltaTime()) * speed;
    if (!clip->loop && clip->duration > 0.0f) {
        // Frame times are sums of 1/60: a clip ends on the frame its length is reached.
        after = after + 1e-4f >= clip->duration ? clip->duration : after;
    }
    // Once a clip is held at its end, time stands still, so the pose is not applied again and the
    // end hook fires once.
    if (after == before) {
        return;
    }
    time_ = after;
    ApplyPose();
    RunHooks(before, after);
}
