#pragma once

#include "platform/Event.h"
#include "platform/Node.h"
#include "platform/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The owning handle of a delayed call of the loop (Loop::After): the call is
// cancelled when the handle is destroyed, reset or cancelled, so an owner that
// keeps it as a member is never called after it is gone. Movable, not
// copyable; a loop that is gone first leaves it nothing to cancel.
class [[nodiscard]] LoopTimer {
public:
    struct Table;
    LoopTimer() = default;
    LoopTimer(std::weak_ptr<Table> table, std::uint64_t id) : table_(std::move(table)), id_(id) {}
    LoopTimer(LoopTimer&& other) noexcept : table_(std::move(other.table_)), id_(std::exchange(other.id_, 0)) {}
    LoopTimer& operator=(LoopTimer&& other) noexcept;
    LoopTimer(const LoopTimer&) = delete;
    LoopTimer& operator=(const LoopTimer&) = delete;
    ~LoopTimer() { Cancel(); }

    void Cancel();
    // Whether the call is still to come.
    bool Pending() const;

private:
    std::weak_ptr<Table> table_;
    std::uint64_t id_ = 0;
};

// The one game loop: it owns the scene and the clock. A frame is, in order:
//   the clock moves (frameStart), Start of new components, the fixed steps due
//   (0..n of 0.02 s from accumulated time, each FixedUpdate pass followed by
//   fixedStepDone, where triggers are detected), input (inputPhase), Start of
//   components made meanwhile, Update, routines whose wait has ended, due
//   invokes, due timers (After), LateUpdate, end-of-frame waits, destruction of
//   what was destroyed during the frame, then drawing (frameDone).
// The headless driver advances it by exact frame times (virtual clock), so a
// run is the same every time; the window runs it in real time.
class Loop {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    // At most this many fixed steps in one frame, so a long stall does not spiral.
    static constexpr int kMaxFixedStepsPerFrame = 8;

    Loop();
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    static Loop& Current();
    static bool HasCurrent();

    Node& Root() { return *root_; }
    Node* Find(std::string_view path) { return root_->Find(path); }
    // Active nodes with this tag, in scene order.
    std::vector<Node*> FindWithTag(std::string_view tag);
    template <typename T> T* FindObjectOfType() { return root_->GetComponentInChildren<T>(false); }

    // Clock.
    double Time() const { return time_; }
    double DeltaTime() const { return deltaTime_; }
    std::int64_t FrameCount() const { return frameCount_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond);
    // Runs one frame that lasts `deltaSeconds`.
    void StepFrame(double deltaSeconds);
    // Runs `frames` frames of 1 / target frame rate each (the virtual clock).
    void AdvanceFrames(std::int64_t frames);
    // Runs as many target-rate frames as fit in `seconds` (rounded to the nearest frame).
    void AdvanceSeconds(double seconds);
    // The window's real-time mode: runs one frame lasting the wall-clock time
    // since the previous call (at most kMaxRealTimeFrame, so a stall or a
    // debugger stop does not throw the game forward).
    // After a deliberate sleep (see NextDueTime) the front end passes a larger
    // `maxFrame`, so game time catches up with the time slept.
    void StepRealTime(double maxFrame = kMaxRealTimeFrame);
    static constexpr double kMaxRealTimeFrame = 0.1;

    // The game time at which the next frame has something to do: Time() when
    // something moves now (a new component, one whose per-frame hooks work,
    // a routine waiting for the next frame or a condition), else the earliest
    // timed wait, invoke or timer; infinity when nothing is due. A front end
    // may sleep until then or until an input arrives.
    double NextDueTime() const;
    // What makes the next frame due now, for finding a piece that never rests:
    // "Path/To/Node:TypeName" for each component that works every frame, with
    // " routine" for a routine waiting frame by frame; empty when the loop may sleep.
    std::vector<std::string> KeptAwakeBy() const;

    // The components hear the loop's calls (Start, Update, pause...) in the order
    // they were made. A part of the scene made late can stand where it would have
    // been made: the last `count` components move to index `at` (at most the
    // count of those before them). Not during a pass over the components (a
    // frame's input phase and the listeners of applicationPausing are between passes).
    std::size_t ComponentCount() const { return components_.size(); }
    void MoveLastComponents(std::size_t count, std::size_t at);
    // Runs Start of the components not started yet, as each frame does before its
    // fixed steps and after its input: a part made late starts as if made before
    // the frame it missed. Not during a pass over the components.
    void StartNewComponents();

    // Application state.
    void ApplicationPause(bool paused);
    bool IsPaused() const { return paused_; }
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Tells components and listeners the app is closing; call once before exit.
    void ApplicationQuit();

    // A delayed call not owned by a component (service answers, back ends, a
    // flight that outlives its screen): it runs while its handle lives.
    LoopTimer After(double seconds, std::function<void()> action);

    // Hooks for the back ends.
    Event<> frameStart;    // the clock has moved to the new frame's time
    Event<> inputPhase;    // read input, before Update
    Event<> fixedStepDone; // after each FixedUpdate pass: trigger detection
    Event<> frameDone;     // after the frame: drawing
    // Before the components hear a pause or a resume.
    Event<bool> applicationPausing;
    Event<bool> applicationPaused;
    Event<> applicationQuitting;

private:
    friend class Component;
    friend class Node;
    friend void routine_detail::Suspend(Routine::Handle, RoutineWait::Kind, double, std::function<bool()>);

    struct RunningRoutine {
        RoutineId id = 0;
        Component* owner = nullptr;
        Routine routine;
        RoutineWait wait;
        bool stopped = false;
    };
    struct PendingInvoke {
        Component* owner = nullptr;
        std::string operation;
        double dueTime = 0.0;
        double repeatSeconds = 0.0;
        std::int64_t scheduledFrame = 0;
        bool cancelled = false;
    };

    void Register(Component* component);
    void Unregister(Component* component);
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    void AddInvoke(Component* owner, const std::string& operation, double delay, double repeat);
    void CancelInvokes(const Component* owner, const std::string* operation);
    bool HasInvoke(const Component* owner, const std::string& operation) const;
    void QueueDestroy(Node* node);

    void RunFrame(double newTime);
    void RunFixedSteps(double deltaSeconds);
    void ResumeRoutines(bool endOfFrame);
    void ResumeOne(RunningRoutine& running);
    void RunInvokes();
    void RunTimers();
    void DestroyQueued();
    void PruneRoutines();
    bool IsDue(const RoutineWait& wait, bool endOfFrame) const;

    std::unique_ptr<Node> root_;
    std::vector<Component*> components_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<PendingInvoke> invokes_;
    std::shared_ptr<LoopTimer::Table> timers_;
    std::vector<Node*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;

    double time_ = 0.0;
    double deltaTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
    bool inEndOfFrame_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool quitDone_ = false;
    int resumeDepth_ = 0;
    RoutineId lastRoutineId_ = 0;
    Loop* previous_ = nullptr;
    double lastRealTime_ = -1.0;
};

// Game time for code that has no loop reference at hand.
namespace Time {
inline double Seconds() {
    return Loop::Current().Time();
}
inline double DeltaTime() {
    return Loop::Current().DeltaTime();
}
inline std::int64_t FrameCount() {
    return Loop::Current().FrameCount();
}
} // namespace Time
