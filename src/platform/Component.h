#pragma once

#include "platform/Event.h"
#include "platform/Routine.h"

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Node;
class Loop;

using RoutineId = std::uint64_t;

// A behaviour attached to a node. The loop calls the lifecycle hooks in this
// order: Awake (once, when the node is first active), OnEnable, Start (once,
// before the first Update), then Update, FixedUpdate and LateUpdate while the
// component is enabled and its node active in the hierarchy, OnDisable when it
// stops being so, and OnDestroy once at the end of the frame it was destroyed in.
//
// Operations are named so that delayed calls, animation end hooks and
// messages can reach them by name:
//   DefineOperation("CallAutoBuild", [this] { CallAutoBuild(); });
//   Invoke("CallAutoBuild", 0.5f);
class Component {
public:
    using Operation = std::function<void(const std::any& argument)>;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Node& GetNode() const { return *node_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its node active in the hierarchy: the state in which it updates.
    bool IsActiveAndEnabled() const { return live_; }
    bool IsDestroyed() const { return destroyed_; }
    // Removes the component at the end of the current frame.
    void Destroy();

    // Named operations.
    void DefineOperation(std::string name, std::function<void()> operation);
    void DefineOperationWithArgument(std::string name, Operation operation);
    template <typename T> void DefineOperation(std::string name, std::function<void(T)> operation) {
        DefineOperationWithArgument(std::move(name), [operation = std::move(operation)](const std::any& argument) {
            operation(std::any_cast<T>(argument));
        });
    }
    bool HasOperation(std::string_view name) const;
    // Calls the operation; false (and a log line) when there is none by that
    // name or the argument has the wrong type.
    bool CallOperation(std::string_view name, const std::any& argument = {});

    // Routines.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Delayed and repeating calls of an operation by name.
    void Invoke(const std::string& operationName, double delaySeconds);
    void InvokeRepeating(const std::string& operationName, double delaySeconds, double repeatSeconds);
    void CancelInvoke(const std::string& operationName);
    void CancelInvoke();
    bool IsInvoking(const std::string& operationName) const;

    // Keeps a subscription as long as this component lives: the scene's builder
    // subscribes a handler that calls this component and hands its handle here.
    void Own(Connection connection) { owned_.push_back(std::move(connection)); }

    // The name written before log lines of this component.
    virtual std::string_view TypeName() const { return "Component"; }

    // Whether its per-frame hooks have nothing to do until something else
    // happens (an input, a timer, a call), so the window may sleep. A
    // component that overrides Update, FixedUpdate or LateUpdate says here
    // when it rests; one that does not override them always rests.
    virtual bool Resting() const { return false; }
    // Its hooks are known to be the empty ones of this base, or it rests.
    bool Idle() const { return emptyHooks_ == kAllHooks || Resting(); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base hooks do nothing; each notes that, so the loop knows the
    // component needs no frames of its own.
    virtual void Update() { emptyHooks_ |= kUpdateHook; }
    virtual void FixedUpdate() { emptyHooks_ |= kFixedHook; }
    virtual void LateUpdate() { emptyHooks_ |= kLateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }

private:
    friend class Node;
    friend class Loop;

    // Brings the component's live state in line with its node and flag,
    // calling Awake, OnEnable or OnDisable as the change requires.
    void Refresh();

    static constexpr unsigned kUpdateHook = 1;
    static constexpr unsigned kFixedHook = 2;
    static constexpr unsigned kLateHook = 4;
    static constexpr unsigned kAllHooks = 7;
    unsigned emptyHooks_ = 0;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
    std::unordered_map<std::string, Operation> operations_;
    std::vector<Connection> owned_;
};
