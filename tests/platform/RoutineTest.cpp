/*
 * Checks on which frame waits, delayed calls and events take effect, with time stepped by hand. A
 * Stepper routine appends its step and the frame number to a list, so a test can compare exact
 * frames as well as order. StartCoroutine runs a routine up to its first wait; after that
 * game.Frames(n) carries it on, at 1/60 s a frame. The last test steps by the wall clock instead,
 * and so holds frame lengths to bounds.
 */
#include "platform/Loop.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {
using testing_support::VirtualGame;

// A component whose routines note the frame on which each step ran.
class Stepper : public Component {
public:
    std::vector<std::string> steps;

    void Note(const std::string& what) { steps.push_back(what + "@" + std::to_string(Loop::Current().FrameCount())); }

    Routine Waits(double seconds) {
        Note("begin");
        // Even a wait of zero gives up the current frame: begun on frame 1, it resumes on frame 2.
        co_await WaitSeconds(seconds);
        Note("after-wait");
    }

    Routine Frames() {
        co_await NextFrame();
        Note("next");
        co_await NextFrame();
        Note("next");
    }

    Routine EndOfFrameThenNext() {
        co_await EndOfFrame();
        Note("eof");
        // This wait is made while the end of frame 1 is being handled and has to last until the
        // end of frame 2.
        co_await EndOfFrame();
        Note("eof");
    }

    bool ready = false;
    Routine Until() {
        co_await WaitUntil([this] { return ready; });
        Note("ready");
    }

    Routine Child() {
        Note("child-begin");
        co_await WaitSeconds(0.5);
        Note("child-end");
    }
    Routine Parent() {
        Note("parent-begin");
        // Child starts at once and Parent goes on in the frame Child ends, so neither hand-over
        // costs a frame.
        co_await Child();
        Note("parent-end");
    }

    Routine Thrower() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine CatchesChild() {
        try {
            co_await Thrower();
        } catch (const std::runtime_error& error) {
            Note(std::string("caught-") + error.what());
        }
    }

protected:
    void LateUpdate() override {
        if (noteLateUpdate) {
            Note("late");
        }
    }

public:
    bool noteLateUpdate = false;
};

// Members are built in this order: the game has to exist before the node is created in its loop,
// and the node before its component. Both pointers dangle once the node is destroyed.
struct RoutineTest : ::testing::Test {
    VirtualGame game;
    Node* node = Node::Create("Stepper");
    Stepper* stepper = node->AddComponent<Stepper>();
};
} // namespace

// One second is 60 frames, so a wait begun on frame 1 ends on frame 61. The look at frame 60
// catches a wait that ends a frame early.
TEST_F(RoutineTest, WaitSecondsResumesOnExactlyTheFrameTheWaitEnds) {
    game.Frames(1); // frame 1, time 1/60
    stepper->StartCoroutine(stepper->Waits(1.0));
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"begin@1"})) << "a routine runs at once up to its first wait";
    game.Frames(59); // frame 60: 59/60 s have passed since the start
    EXPECT_EQ(stepper->steps.size(), 1u);
    game.Frames(1); // frame 61: one second has passed
    EXPECT_EQ(stepper->steps.back(), "after-wait@61");
}

TEST_F(RoutineTest, ZeroSecondWaitAndNextFrameResumeOnTheFollowingFrames) {
    game.Frames(1);
    stepper->StartCoroutine(stepper->Waits(0.0));
    stepper->StartCoroutine(stepper->Frames());
    game.Frames(2);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"begin@1", "after-wait@2", "next@2", "next@3"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    stepper->noteLateUpdate = true;
    stepper->StartCoroutine(stepper->EndOfFrameThenNext());
    game.Frames(2);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"late@1", "eof@1", "late@2", "eof@2"}));
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
    stepper->StartCoroutine(stepper->Until());
    game.Frames(5);
    EXPECT_TRUE(stepper->steps.empty());
    stepper->ready = true;
    game.Frames(1);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"ready@6"}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
    game.Frames(1);
    stepper->StartCoroutine(stepper->Parent());
    game.Frames(30);
    EXPECT_EQ(stepper->steps,
              (std::vector<std::string>{"parent-begin@1", "child-begin@1", "child-end@31", "parent-end@31"}));
}

TEST_F(RoutineTest, ErrorsOfAnAwaitedRoutineReachTheCaller) {
    stepper->StartCoroutine(stepper->CatchesChild());
    game.Frames(1);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"caught-boom@1"}));

    testing_support::LogCapture log;
    stepper->StartCoroutine(stepper->Thrower());
    // Started on frame 1, it throws on frame 2; nothing awaits it, so the loop has to take the
    // error.
    game.Frames(2);
    EXPECT_TRUE(log.Contains("boom")) << "an uncaught error ends the routine with a log line";
}

TEST_F(RoutineTest, StopCoroutineAndStopAllCoroutines) {
    const RoutineId first = stepper->StartCoroutine(stepper->Waits(0.1));
    stepper->StartCoroutine(stepper->Frames());
    // The first routine has already noted its beginning; stopping it drops the step due on frame
    // 6.
    stepper->StopCoroutine(first);
    game.Frames(1);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"begin@0", "next@1"}));
    stepper->StopAllCoroutines();
    game.Frames(10);
    EXPECT_EQ(stepper->steps.size(), 2u);
}

TEST_F(RoutineTest, DeactivatingTheNodeStopsRoutinesButDisablingTheComponentDoesNot) {
    stepper->StartCoroutine(stepper->Frames());
    stepper->SetEnabled(false);
    game.Frames(1);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"next@1"}));

    // Drops the routine at its second wait. Switching the node on again does not bring it back, so
    // the list stays at one step.
    node->SetActive(false);
    game.Frames(3);
    node->SetActive(true);
    game.Frames(3);
    EXPECT_EQ(stepper->steps.size(), 1u);

    node->SetActive(false);
    testing_support::LogCapture log;
    EXPECT_EQ(stepper->StartCoroutine(stepper->Frames()), 0u);
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, DestroyingTheNodeEndsItsRoutines) {
    stepper->StartCoroutine(stepper->Waits(0.2));
    node->Destroy();
    // The wait would end on frame 12, long after the node is gone. The steps can't be read here
    // because the stepper went with it.
    game.Frames(30);
    EXPECT_EQ(game.loop->Root().ChildCount(), 0);
}

TEST(InvokeTest, DelayedRepeatingAndCancelledCallsByName) {
    VirtualGame game;
    auto* component = Node::Create("Timer")->AddComponent<Component>();
    std::vector<std::int64_t> autoBuild;
    std::vector<std::int64_t> ticks;
    component->DefineOperation("CallAutoBuild", [&] { autoBuild.push_back(Loop::Current().FrameCount()); });
    component->DefineOperation("Tick", [&] { ticks.push_back(Loop::Current().FrameCount()); });

    component->Invoke("CallAutoBuild", 0.5);
    component->InvokeRepeating("Tick", 1.0, 1.0);
    EXPECT_TRUE(component->IsInvoking("Tick"));
    game.Frames(29);
    EXPECT_TRUE(autoBuild.empty());
    game.Frames(1);
    EXPECT_EQ(autoBuild, std::vector<std::int64_t>{30});
    game.Frames(150);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{60, 120, 180}));

    component->CancelInvoke("Tick");
    EXPECT_FALSE(component->IsInvoking("Tick"));
    game.Frames(120);
    EXPECT_EQ(ticks.size(), 3u);

    testing_support::LogCapture log;
    component->Invoke("Missing", 0.0);
    game.Frames(1);
    EXPECT_TRUE(log.Contains("Missing"));
}

TEST(InvokeTest, DeactivationCancelsPendingCalls) {
    VirtualGame game;
    Node* node = Node::Create("Timer");
    auto* component = node->AddComponent<Component>();
    int calls = 0;
    component->DefineOperation("Tick", [&] { ++calls; });
    component->InvokeRepeating("Tick", 0.1, 0.1);
    // 0.1 s is 6 frames: the first call falls on frame 6 and the next would fall on frame 12.
    game.Frames(7);
    EXPECT_EQ(calls, 1);
    node->SetActive(false);
    // No frame passes between the two switches, yet the repeating call is gone.
    node->SetActive(true);
    game.Frames(60);
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, SubscribersMayLeaveWhileBeingCalled) {
    Event<int> event;
    event.Raise(1); // nobody listens: nothing happens
    std::vector<int> heard;
    // Declared first because the first subscriber captures it by reference; it gets its handle
    // below.
    Connection second;
    Connection first = event.Subscribe([&](int value) {
        heard.push_back(value);
        // Ends the second subscription in the middle of Raise(2), before its turn, so 20 is not
        // heard.
        second.Disconnect();
    });
    second = event.Subscribe([&](int value) { heard.push_back(value * 10); });
    event.Raise(2);
    EXPECT_EQ(heard, std::vector<int>{2});
    first.Disconnect();
    event.Raise(3);
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(LoopTest, RealTimeFramesMeasureTheWallClockWithinBounds) {
    VirtualGame game;
    game.loop->StepRealTime();
    EXPECT_NEAR(game.loop->DeltaTime(), 1.0 / 60, 1e-9) << "the first frame has the target length";
    // Has to be longer than kMaxRealTimeFrame, or the next step would have nothing to cut.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    game.loop->StepRealTime();
    EXPECT_DOUBLE_EQ(game.loop->DeltaTime(), Loop::kMaxRealTimeFrame) << "a stall is cut to the longest frame";
    game.loop->StepRealTime();
    EXPECT_LT(game.loop->DeltaTime(), Loop::kMaxRealTimeFrame);
    EXPECT_EQ(game.loop->FrameCount(), 3);
}
