/*
 * Drives the game frame by frame: the ways to move the clock all end in RunFrame, which sets the
 * new time and then runs the phases in a fixed order. Routines, invokes and timers live in lists
 * that callbacks may change during a walk, so entries are first marked as stopped, cancelled or
 * empty and erased once the walk is over. What is scheduled carries the number of its frame, which
 * is how a wait begun in one frame is held back to a later one. Destroyed nodes and components are
 * queued and taken apart near the end of the frame, after the phases that may still use them.
 */
#include "platform/Loop.h"

#include "platform/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
// The loop made last. Each loop remembers the one before it and puts it back when it ends, so
// nested loops must end in reverse order of their making.
Loop* currentLoop = nullptr;
// Virtual frame times are the start time plus n / 60 s (multiplied, not
// summed), yet 60 / 60 in floating point can still land a hair short of a
// whole second; waits and the fixed-step accumulator compare with this much
// slack, so a one-second wait started on frame 1 ends on frame 61 everywhere.
constexpr double kTimeSlack = 1e-9;
// Repeating calls faster than the frame rate run at most this often per frame.
constexpr int kMaxRepeatsPerFrame = 64;
} // namespace

// The loop holds this table by shared pointer and the handles by weak pointer, so a handle that
// outlives the loop finds no table and does nothing.
struct LoopTimer::Table {
    struct Timer {
        std::uint64_t id = 0;
        double dueTime = 0.0;
        // The frame in which After was called; the timer may run only in a later one.
        std::int64_t scheduledFrame = 0;
        // Empty once the timer is cancelled or has begun to run; RunTimers erases such entries.
        std::function<void()> action;
    };
    std::vector<Timer> timers;
    // Raised before use, so ids begin at 1 and 0 is left to mean a handle without a timer.
    std::uint64_t lastId = 0;
};

// The call this handle held before is cancelled first. The other handle is left with id 0, so its
// destructor cannot cancel the timer that moved here.
LoopTimer& LoopTimer::operator=(LoopTimer&& other) noexcept {
    if (this != &other) {
        Cancel();
        table_ = std::move(other.table_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

// Empties the action instead of erasing the entry, because a timer's action may cancel handles
// while RunTimers is walking the same vector by index.
void LoopTimer::Cancel() {
    if (const auto table = table_.lock(); table && id_ != 0) {
        for (Table::Timer& timer : table->timers) {
            if (timer.id == id_) {
                timer.action = nullptr;
            }
        }
    }
    table_.reset();
    id_ = 0;
}

// Already false while the action itself runs, since RunTimers takes the action out of the entry
// before calling it.
bool LoopTimer::Pending() const {
    if (const auto table = table_.lock(); table && id_ != 0) {
        for (const Table::Timer& timer : table->timers) {
            if (timer.id == id_ && timer.action) {
                return true;
            }
        }
    }
    return false;
}

Loop::Loop() : root_(new Node("")), timers_(std::make_shared<LoopTimer::Table>()) {
    previous_ = currentLoop;
    currentLoop = this;
}

// Routines, invokes and timers go first, so none of them can run during the teardown. Then comes
// OnDisable for the live components, and only after that OnDestroy, so no OnDestroy meets a
// collected component that has yet to be disabled.
Loop::~Loop() {
    for (auto& running : routines_) {
        running->stopped = true;
    }
    routines_.clear();
    invokes_.clear();
    timers_->timers.clear();
    std::vector<Component*> all = root_->GetComponentsInChildren<Component>(true);
    for (Component* component : all) {
        if (component->live_) {
            component->live_ = false;
            component->OnDisable();
        }
    }
    for (Component* component : all) {
        if (component->awoken_ && !component->destroyed_) {
            component->destroyed_ = true;
            component->OnDestroy();
        }
    }
    // OnDisable or OnDestroy may have started routines again; they are dropped while their owners
    // still exist.
    routines_.clear();
    // The tree is freed by hand here, while the other members are intact and currentLoop still
    // points to this loop, so destructors in the scene can still reach it.
    root_.reset();
    currentLoop = previous_;
}

Loop& Loop::Current() {
    if (currentLoop == nullptr) {
        throw std::logic_error("no game loop exists");
    }
    return *currentLoop;
}

bool Loop::HasCurrent() {
    return currentLoop != nullptr;
}

// Walks depth first with its own stack. Children are pushed in reverse so that the first is popped
// first: with children A and B, A and all below it come before B.
std::vector<Node*> Loop::FindWithTag(std::string_view tag) {
    std::vector<Node*> found;
    std::vector<Node*> pending{root_.get()};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        // Skipping a node here also skips its whole subtree, as its children are never pushed.
        if (!node->ActiveInHierarchy() || node->IsDestroyed()) {
            continue;
        }
        if (node->Tag() == tag) {
            found.push_back(node);
        }
        for (auto it = node->Children().rbegin(); it != node->Children().rend(); ++it) {
            pending.push_back(it->get());
        }
    }
    return found;
}

// Zero or a negative rate falls back to 60, which keeps the divisions by the rate valid.
void Loop::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : 60;
}

void Loop::AdvanceFrames(std::int64_t frames) {
    // Each frame's time is the start time plus a whole number of frame
    // lengths, so long runs do not drift from adding 1/60 over and over.
    const double start = time_;
    // Read once, so a rate changed during one of these frames counts from the next call. A quit
    // request lets the current frame finish and stops the ones after it.
    const double frameLength = 1.0 / targetFrameRate_;
    for (std::int64_t i = 1; i <= frames && !quitRequested_; ++i) {
        RunFrame(start + static_cast<double>(i) * frameLength);
    }
}

void Loop::AdvanceSeconds(double seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0.0)) {
        return;
    }
    // At 60 frames per second, 0.04 s is 2.4 frames and runs 2, while 0.005 s is 0.3 and runs
    // none.
    AdvanceFrames(std::llround(seconds * targetFrameRate_));
}

void Loop::StepRealTime(double maxFrame) {
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    // A negative lastRealTime_ marks the first call, which has nothing to measure from and lasts
    // one target frame.
    const double elapsed = lastRealTime_ < 0.0 ? 1.0 / targetFrameRate_ : now - lastRealTime_;
    // Stored even when the elapsed time is cut below: after a 0.5 s gap with a limit of 0.1 s, the
    // other 0.4 s is lost, not made up later. The inner max keeps the upper bound from falling
    // under the lower one, which clamp requires.
    lastRealTime_ = now;
    StepFrame(std::clamp(elapsed, 0.0, std::max(maxFrame, 0.0)));
}

// Uses the same tests by which NextDueTime returns the current time early, so the two must change
// together. Timed waits, invokes and timers are not listed, even when they have come due.
std::vector<std::string> Loop::KeptAwakeBy() const {
    std::vector<std::string> reasons;
    if (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        reasons.emplace_back("destruction");
    }
    const auto name = [](const Component& component) {
        return component.GetNode().Path() + ":" + std::string(component.TypeName());
    };
    for (const Component* component : components_) {
        if (component->live_ && !component->destroyed_ && (!component->started_ || !component->Idle())) {
            reasons.push_back(name(*component));
        }
    }
    for (const auto& running : routines_) {
        if (running->stopped || running->wait.done) {
            continue;
        }
        if (running->wait.kind != RoutineWait::Kind::None && running->wait.kind != RoutineWait::Kind::Seconds) {
            reasons.push_back((running->owner != nullptr ? name(*running->owner) : std::string()) + " routine");
        }
    }
    return reasons;
}

double Loop::NextDueTime() const {
    if (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        return time_;
    }
    for (const Component* component : components_) {
        if (component->live_ && !component->destroyed_ && (!component->started_ || !component->Idle())) {
            return time_;
        }
    }
    double due = std::numeric_limits<double>::infinity();
    for (const auto& running : routines_) {
        if (running->stopped || running->wait.done) {
            continue;
        }
        switch (running->wait.kind) {
        // A routine that is being resumed right now has this kind; it adds no due time.
        case RoutineWait::Kind::None:
            break;
        case RoutineWait::Kind::Seconds:
            due = std::min(due, running->wait.untilTime);
            break;
        // Waits for the next frame, a condition or the end of a frame all need a frame to be run;
        // a condition can only be found true by asking it.
        default:
            return time_;
        }
    }
    for (const PendingInvoke& pending : invokes_) {
        if (!pending.cancelled) {
            due = std::min(due, pending.dueTime);
        }
    }
    for (const LoopTimer::Table::Timer& timer : timers_->timers) {
        if (timer.action) {
            due = std::min(due, timer.dueTime);
        }
    }
    // Something overdue counts as due now: a timer due at 2.0 when the time is 2.5 gives 2.5.
    // Infinity passes through unchanged.
    return std::max(due, time_);
}

// A negative, NaN or infinite length becomes zero, but the frame still runs with all its phases
// and is counted.
void Loop::StepFrame(double deltaSeconds) {
    if (!(deltaSeconds >= 0.0) || !std::isfinite(deltaSeconds)) {
        deltaSeconds = 0.0;
    }
    RunFrame(time_ + deltaSeconds);
}

// The count and the clock move before any callback, so whatever is scheduled during the frame is
// stamped with this frame's number and time.
void Loop::RunFrame(double newTime) {
    ++frameCount_;
    const double deltaSeconds = newTime - time_;
    deltaTime_ = deltaSeconds;
    time_ = newTime;
    frameStart.Raise();

    // Start runs before the first Update or FixedUpdate of each new component.
    StartNewComponents();
    RunFixedSteps(deltaSeconds);
    inputPhase.Raise();
    // Catches components made in the fixed steps or the input phase, so they get Update in this
    // same frame. One made during Update has not started yet, so the passes skip it until a later
    // start.
    StartNewComponents();
    // Goes by index and reads the size each turn, because Update may add components and make
    // iterators invalid.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i];
        if (component->live_ && component->started_ && !component->destroyed_) {
            component->Update();
        }
    }
    ResumeRoutines(false);
    RunInvokes();
    RunTimers();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i];
        if (component->live_ && component->started_ && !component->destroyed_) {
            component->LateUpdate();
        }
    }
    // Suspend copies this flag into waits begun during the pass, which lets IsDue tell them from
    // waits begun earlier in the frame.
    inEndOfFrame_ = true;
    ResumeRoutines(true);
    inEndOfFrame_ = false;
    DestroyQueued();
    // DestroyQueued prunes only when something was queued; this call clears stopped routines in
    // the other frames.
    PruneRoutines();
    frameDone.Raise();
}

// Time short of a step is carried over. At 60 frames per second the first frame gathers about
// 0.0167 s and runs no step, the second reaches 0.0333 s, runs one and keeps 0.0133 s; six frames
// make five steps.
void Loop::RunFixedSteps(double deltaSeconds) {
    fixedAccumulator_ += deltaSeconds;
    int steps = 0;
    while (fixedAccumulator_ + kTimeSlack >= kFixedDeltaTime) {
        // Reached when one more step is due than allowed. A 0.5 s frame runs eight steps, 0.16 s,
        // and of the remaining 0.34 s keeps only what is less than a step.
        if (steps == kMaxFixedStepsPerFrame) {
            // A stall: drop the backlog rather than run a burst of steps.
            fixedAccumulator_ = std::fmod(fixedAccumulator_, kFixedDeltaTime);
            break;
        }
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* component = components_[i];
            if (component->live_ && component->started_ && !component->destroyed_) {
                component->FixedUpdate();
            }
        }
        fixedStepDone.Raise();
        fixedAccumulator_ -= kFixedDeltaTime;
        ++steps;
    }
}

void Loop::StartNewComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i];
        if (component->live_ && !component->started_ && !component->destroyed_) {
            // Set before the call, so a Start that leads back here does not start the same
            // component twice.
            component->started_ = true;
            component->Start();
        }
    }
}

// Both arguments are cut to what the list allows, and the order inside each group is kept. With A
// B C D E, a count of 2 and index 1, the result is A D E B C.
void Loop::MoveLastComponents(std::size_t count, std::size_t at) {
    count = std::min(count, components_.size());
    const auto first = components_.end() - static_cast<std::ptrdiff_t>(count);
    at = std::min(at, components_.size() - count);
    std::rotate(components_.begin() + static_cast<std::ptrdiff_t>(at), first, components_.end());
}

void Loop::ApplicationPause(bool paused) {
    applicationPausing.Raise(paused);
    // Changes between the two events: listeners of applicationPausing still see the old state in
    // IsPaused, the components and later listeners the new one. Passing the same value twice tells
    // everybody twice.
    paused_ = paused;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i];
        if (component->live_ && !component->destroyed_) {
            component->OnApplicationPause(paused);
        }
    }
    applicationPaused.Raise(paused);
}

void Loop::ApplicationQuit() {
    if (quitDone_) {
        return;
    }
    // Set before the event, so a listener that calls this again returns at once.
    quitDone_ = true;
    quitRequested_ = true;
    applicationQuitting.Raise();
}

// A negative delay counts as zero, and even then the call waits for a later frame. Dropping the
// returned handle cancels it immediately.
LoopTimer Loop::After(double seconds, std::function<void()> action) {
    const std::uint64_t id = ++timers_->lastId;
    timers_->timers.push_back({id, time_ + std::max(0.0, seconds), frameCount_, std::move(action)});
    return LoopTimer(timers_, id);
}

void Loop::RunTimers() {
    std::vector<LoopTimer::Table::Timer>& timers = timers_->timers;
    // Timers run in the order they were made, not by due time. The count is taken first, so timers
    // started by an action are not looked at until the next frame.
    const std::size_t count = timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        // By index: an action may start timers (the vector grows) or cancel others.
        LoopTimer::Table::Timer& timer = timers[i];
        if (timer.action && frameCount_ > timer.scheduledFrame && time_ + kTimeSlack >= timer.dueTime) {
            // Moved out before the call: the running function then survives a growing vector and a
            // cancel of its own handle. A moved-from function has no guaranteed state, hence the
            // explicit null.
            std::function<void()> action = std::move(timer.action);
            timer.action = nullptr;
            action();
        }
    }
    std::erase_if(timers, [](const LoopTimer::Table::Timer& timer) { return !timer.action; });
}

void Loop::Register(Component* component) {
    components_.push_back(component);
}

void Loop::Unregister(Component* component) {
    std::erase(components_, component);
}

// Returns 0 for an invalid routine; real ids begin at 1. An id comes back even if the routine
// already ended in its first run.
RoutineId Loop::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) {
        return 0;
    }
    auto running = std::make_unique<RunningRoutine>();
    running->id = ++lastRoutineId_;
    running->owner = owner;
    running->routine = std::move(routine);
    // The promise keeps a pointer to the wait inside this entry, so entries are held by
    // unique_ptr: their address stays the same when the vector grows.
    running->routine.GetHandle().promise().wait = &running->wait;
    running->wait.waiting = running->routine.GetHandle();
    RunningRoutine& entry = *running;
    routines_.push_back(std::move(running));
    // A routine runs at once up to its first wait, as on a game engine.
    ResumeOne(entry);
    return entry.id;
}

// Only marks the entry, since a routine may stop itself and its frame must not be destroyed while
// it is running.
void Loop::StopRoutine(RoutineId id) {
    for (auto& running : routines_) {
        if (running->id == id) {
            running->stopped = true;
        }
    }
}

void Loop::StopRoutinesOf(const Component* owner) {
    for (auto& running : routines_) {
        if (running->owner == owner) {
            running->stopped = true;
        }
    }
}

// Apart from end-of-frame waits, a wait lasts at least until the next frame: zero seconds begun on
// frame 10 ends on frame 11.
bool Loop::IsDue(const RoutineWait& wait, bool endOfFrame) const {
    switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
        return !endOfFrame && frameCount_ > wait.suspendFrame;
    case RoutineWait::Kind::Seconds:
        return !endOfFrame && frameCount_ > wait.suspendFrame && time_ + kTimeSlack >= wait.untilTime;
    case RoutineWait::Kind::Until:
        // The frame test comes first, so the condition is not asked in the frame that began the
        // wait. An empty predicate never becomes due.
        return !endOfFrame && frameCount_ > wait.suspendFrame && wait.predicate && wait.predicate();
    case RoutineWait::Kind::EndOfFrame:
        // A wait begun in Update of frame 10 ends at the close of frame 10; one begun in that
        // closing pass ends at the close of frame 11.
        return endOfFrame && (frameCount_ > wait.suspendFrame || !wait.suspendedAtEndOfFrame);
    case RoutineWait::Kind::None:
        return false;
    }
    return false;
}

// Routines started during the pass lie beyond the count; StartRoutine has already run them to
// their first wait.
void Loop::ResumeRoutines(bool endOfFrame) {
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& running = *routines_[i];
        if (!running.stopped && !running.wait.done && IsDue(running.wait, endOfFrame)) {
            ResumeOne(running);
        }
    }
}

// Clears the wait and then resumes, so what the wait holds afterwards is the outcome: done, a new
// kind set by Suspend, or still None, which leaves the loop nothing to resume by.
void Loop::ResumeOne(RunningRoutine& running) {
    coro::coroutine_handle<> handle = running.wait.waiting;
    running.wait.kind = RoutineWait::Kind::None;
    running.wait.waiting = {};
    running.wait.predicate = nullptr;
    if (!handle) {
        running.stopped = true;
        return;
    }
    // While this is above zero PruneRoutines does nothing, so no coroutine frame is destroyed
    // under a running one. Routines that start others nest it deeper.
    ++resumeDepth_;
    handle.resume();
    --resumeDepth_;
    if (running.wait.done) {
        auto& promise = running.routine.GetHandle().promise();
        // Rethrown just to read its text: the error ends this routine and does not reach the
        // frame.
        if (promise.exception) {
            try {
                std::rethrow_exception(promise.exception);
            } catch (const std::exception& error) {
                Log::Line(running.owner->TypeName(), std::string("routine ended by an error: ") + error.what());
            } catch (...) {
                Log::Line(running.owner->TypeName(), "routine ended by an unknown error");
            }
        }
        running.stopped = true;
    } else if (running.wait.kind == RoutineWait::Kind::None) {
        Log::Line(running.owner->TypeName(), "routine waited on something the loop cannot resume; stopped");
        running.stopped = true;
    }
}

void Loop::PruneRoutines() {
    if (resumeDepth_ > 0) {
        return;
    }
    std::vector<std::unique_ptr<RunningRoutine>> finished;
    for (auto& running : routines_) {
        if (running->stopped) {
            finished.push_back(std::move(running));
        }
    }
    // Entries moved to the other list are null here, which is what marks them for removal.
    std::erase_if(routines_, [](const auto& running) { return running == nullptr; });
    // Frames are destroyed after the list is consistent: a destructor of a
    // routine's local may start or stop routines.
    finished.clear();
}

// A repeat of zero or less means a single call; a negative delay counts as zero.
void Loop::AddInvoke(Component* owner, const std::string& operation, double delay, double repeat) {
    invokes_.push_back({owner, operation, time_ + std::max(0.0, delay), repeat, frameCount_, false});
}

// A null operation cancels all invokes of the owner. Entries are only marked, as RunInvokes may be
// walking the list.
void Loop::CancelInvokes(const Component* owner, const std::string* operation) {
    for (PendingInvoke& pending : invokes_) {
        if (pending.owner == owner && (operation == nullptr || pending.operation == *operation)) {
            pending.cancelled = true;
        }
    }
}

// False for a single invoke during its own call, since it is marked before the call; a repeating
// one stays true.
bool Loop::HasInvoke(const Component* owner, const std::string& operation) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& pending) {
        return !pending.cancelled && pending.owner == owner && pending.operation == operation;
    });
}

void Loop::RunInvokes() {
    const std::size_t count = invokes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // An invoke may come due several times in one frame: repeating every 0.005 s, it runs
        // about three times in a frame of 1/60 s. Beyond the limit it stays due and goes on in the
        // next frame.
        for (int repeat = 0; repeat < kMaxRepeatsPerFrame; ++repeat) {
            PendingInvoke& pending = invokes_[i];
            if (pending.cancelled || frameCount_ <= pending.scheduledFrame || time_ + kTimeSlack < pending.dueTime) {
                break;
            }
            Component* owner = pending.owner;
            // Copied because the call may grow the vector and move the entry that holds the
            // string.
            const std::string operation = pending.operation;
            const bool repeating = pending.repeatSeconds > 0.0;
            if (repeating) {
                // Counted from the due time and not from the clock, so late frames do not shift
                // the rhythm: due at 1.0 and run at 1.01 with a repeat of 0.5, it is next due at
                // 1.5.
                pending.dueTime += pending.repeatSeconds;
            } else {
                pending.cancelled = true;
            }
            // The call may add invokes: `pending` is not used after it.
            owner->CallOperation(operation);
            if (!repeating) {
                break;
            }
        }
    }
    std::erase_if(invokes_, [](const PendingInvoke& pending) { return pending.cancelled; });
}

void Loop::QueueDestroy(Node* node) {
    destroyQueue_.push_back(node);
}

void Loop::DestroyQueued() {
    // OnDestroy may destroy more; go round until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The batch is taken out of the queues, so what OnDisable or OnDestroy queues is left for
        // the next round instead of changing the lists in use.
        std::vector<Node*> nodes = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<Component*> components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();

        // A node below another one in the batch goes with its ancestor.
        std::erase_if(nodes, [&nodes](Node* node) {
            return std::any_of(nodes.begin(), nodes.end(),
                               [node](Node* other) { return other != node && node->IsDescendantOf(other); });
        });
        std::vector<Component*> dying;
        for (Node* node : nodes) {
            auto inTree = node->GetComponentsInChildren<Component>(true);
            dying.insert(dying.end(), inTree.begin(), inTree.end());
        }
        for (Component* component : components) {
            // A component queued by itself may also sit in a dying tree; it must be listed once.
            if (!component->destroyed_ && std::find(dying.begin(), dying.end(), component) == dying.end()) {
                dying.push_back(component);
            }
        }
        for (Component* component : dying) {
            StopRoutinesOf(component);
            CancelInvokes(component, nullptr);
        }
        // Frames of the stopped routines are freed while their owners still exist, so destructors
        // of their locals can still use them.
        PruneRoutines();
        for (Component* component : dying) {
            if (component->live_) {
                component->live_ = false;
                component->OnDisable();
            }
        }
        for (Component* component : dying) {
            if (!component->destroyed_) {
                // Marked before the call; a component that never awoke is marked too, but hears no
                // OnDestroy.
                component->destroyed_ = true;
                if (component->awoken_) {
                    component->OnDestroy();
                }
            }
        }
        // The loop's plain pointers must go before the owning entries are erased below, or they
        // would dangle.
        std::erase_if(components_, [](Component* component) { return component->destroyed_; });
        // Components come before nodes, because a component's node must still exist to reach the
        // list that owns it.
        for (Component* component : components) {
            auto& owned = component->node_->components_;
            std::erase_if(owned, [component](const auto& entry) { return entry.get() == component; });
        }
        for (Node* node : nodes) {
            auto& siblings = node->parent_->children_;
            std::erase_if(siblings, [node](const auto& entry) { return entry.get() == node; });
        }
    }
}

// Only records what the routine waits for; IsDue reads it in later passes and ResumeOne clears it.
void routine_detail::Suspend(Routine::Handle handle, RoutineWait::Kind kind, double seconds,
                             std::function<bool()> predicate) {
    RoutineWait* wait = handle.promise().wait;
    if (wait == nullptr) {
        // Awaited outside a started routine: nothing will resume it.
        Log::Line("Routine", "a wait outside StartCoroutine is ignored");
        return;
    }
    Loop& loop = Loop::Current();
    wait->kind = kind;
    wait->waiting = handle;
    // Used by timed waits; the other kinds are decided without it.
    wait->untilTime = loop.time_ + seconds;
    wait->suspendFrame = loop.frameCount_;
    wait->suspendedAtEndOfFrame = loop.inEndOfFrame_;
    wait->predicate = std::move(predicate);
}
