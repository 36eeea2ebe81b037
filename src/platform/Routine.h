#pragma once

#include "platform/Coroutine.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

// Stepwise routines: a component starts one with StartCoroutine and it runs
// until its first wait, then resumes on later frames:
//
//   Routine Blink() {
//       co_await WaitSeconds(0.5f);
//       co_await NextFrame();
//       co_await WaitUntil([this] { return ready; });
//       co_await FadeOut();          // another routine, run to its end
//   }
//
// A routine belongs to its component: it stops when the component's node is
// deactivated or destroyed, or on StopCoroutine / StopAllCoroutines.

// What the innermost running routine of one started chain is waiting for.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, Seconds, Until };
    Kind kind = Kind::None;
    double untilTime = 0.0;
    std::int64_t suspendFrame = 0;
    bool suspendedAtEndOfFrame = false;
    std::function<bool()> predicate;
    coro::coroutine_handle<> waiting;
    bool done = false;
};

class Routine {
public:
    struct promise_type {
        RoutineWait* wait = nullptr;
        coro::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> handle) noexcept {
                promise_type& promise = handle.promise();
                if (promise.continuation) {
                    return promise.continuation;
                }
                if (promise.wait != nullptr) {
                    promise.wait->done = true;
                }
                return coro::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle GetHandle() const { return handle_; }

    // Awaiting a routine runs it inside the awaiting one and resumes the
    // caller when it ends; an exception it threw is thrown on in the caller.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle child;
            bool await_ready() const noexcept { return !child || child.done(); }
            coro::coroutine_handle<> await_suspend(Handle parent) noexcept {
                child.promise().wait = parent.promise().wait;
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() const {
                if (child && child.promise().exception) {
                    std::rethrow_exception(child.promise().exception);
                }
            }
        };
        return Awaiter{handle_};
    }

private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

namespace routine_detail {
// Records the wait on the chain's shared record; the loop resumes it.
void Suspend(Routine::Handle handle, RoutineWait::Kind kind, double seconds, std::function<bool()> predicate);
} // namespace routine_detail

// Resume on the first frame at least `seconds` of game time later (always a later frame).
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double secondsToWait) : seconds(secondsToWait) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        routine_detail::Suspend(handle, RoutineWait::Kind::Seconds, seconds, {});
    }
    void await_resume() const noexcept {}
};

// Resume on the next frame, after the Update calls.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        routine_detail::Suspend(handle, RoutineWait::Kind::NextFrame, 0.0, {});
    }
    void await_resume() const noexcept {}
};

// Resume at the end of this frame, after LateUpdate.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        routine_detail::Suspend(handle, RoutineWait::Kind::EndOfFrame, 0.0, {});
    }
    void await_resume() const noexcept {}
};

// Resume on the first later frame on which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> condition) : predicate(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        routine_detail::Suspend(handle, RoutineWait::Kind::Until, 0.0, predicate);
    }
    void await_resume() const noexcept {}
};
