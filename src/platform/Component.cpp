/*
 * Keeps a component's live state in step with its node and its enabled flag, and gives it
 * operations that can be called by name. State changes go through Refresh, which fires the
 * lifecycle hooks. Routines, delayed calls and destruction are handed to the current Loop with
 * this component as their owner, so those calls need a running loop.
 */
#include "platform/Component.h"

#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Node.h"

#include <exception>
#include <string>

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    Refresh();
}

void Component::Refresh() {
    if (destroyed_ || node_ == nullptr) {
        return;
    }
    const bool shouldLive = node_->ActiveInHierarchy() && enabled_;
    // Awake depends on the node alone, so a disabled component on an active node wakes without
    // going live. The flag is set first, so a Refresh from within Awake does not run it twice.
    if (node_->ActiveInHierarchy() && !awoken_) {
        awoken_ = true;
        Awake();
    }
    if (destroyed_ || shouldLive == live_) {
        return;
    }
    // Set before the hook, so OnEnable and OnDisable already see the new state in
    // IsActiveAndEnabled.
    live_ = shouldLive;
    if (live_) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::Destroy() {
    if (destroyed_ || destroyQueued_) {
        return;
    }
    // Keeps a second Destroy in the same frame from queueing the component twice.
    destroyQueued_ = true;
    Loop::Current().componentDestroyQueue_.push_back(this);
}

void Component::DefineOperation(std::string name, std::function<void()> operation) {
    // Wrapped to ignore the argument, so both kinds of operation share one map. Defining a name
    // again replaces the earlier operation.
    operations_[std::move(name)] = [operation = std::move(operation)](const std::any&) { operation(); };
}

void Component::DefineOperationWithArgument(std::string name, Operation operation) {
    operations_[std::move(name)] = std::move(operation);
}

bool Component::HasOperation(std::string_view name) const {
    return operations_.find(std::string(name)) != operations_.end();
}

bool Component::CallOperation(std::string_view name, const std::any& argument) {
    auto found = operations_.find(std::string(name));
    if (found == operations_.end()) {
        Log::Line(TypeName(), "has no operation named " + std::string(name));
        return false;
    }
    // Copy: the operation may redefine or remove itself.
    Operation operation = found->second;
    // Only a wrong argument type is turned into false; other exceptions pass on to the caller.
    try {
        operation(argument);
    } catch (const std::bad_any_cast&) {
        Log::Line(TypeName(), "operation " + std::string(name) + " got an argument of the wrong type");
        return false;
    }
    return true;
}

RoutineId Component::StartCoroutine(Routine routine) {
    // Only the node has to be active: a disabled component on an active node may still start a
    // routine. The id 0 means that none was started.
    if (destroyed_ || node_ == nullptr || !node_->ActiveInHierarchy()) {
        Log::Line(TypeName(), "cannot start a routine while its node is inactive");
        return 0;
    }
    return Loop::Current().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    Loop::Current().StopRoutine(id);
}

void Component::StopAllCoroutines() {
    Loop::Current().StopRoutinesOf(this);
}

void Component::Invoke(const std::string& operationName, double delaySeconds) {
    // The repeat time 0.0 is a value InvokeRepeating refuses, which keeps single calls distinct
    // from repeating ones.
    Loop::Current().AddInvoke(this, operationName, delaySeconds, 0.0);
}

void Component::InvokeRepeating(const std::string& operationName, double delaySeconds, double repeatSeconds) {
    if (repeatSeconds <= 0.0) {
        Log::Line(TypeName(), "InvokeRepeating needs a positive repeat time for " + operationName);
        return;
    }
    Loop::Current().AddInvoke(this, operationName, delaySeconds, repeatSeconds);
}

void Component::CancelInvoke(const std::string& operationName) {
    Loop::Current().CancelInvokes(this, &operationName);
}

void Component::CancelInvoke() {
    // A null name stands for every operation of this component.
    Loop::Current().CancelInvokes(this, nullptr);
}

bool Component::IsInvoking(const std::string& operationName) const {
    return Loop::Current().HasInvoke(this, operationName);
}
