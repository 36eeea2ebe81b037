#include "platform/Loop.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {
using testing_support::VirtualGame;

Event<int> processWide;

// Hears the process-wide event and starts a loop timer, keeping both handles as members, as
// the game's components do; `heard` lives outside it, so a call after it is gone shows.
class Listener : public Component {
public:
    std::vector<int>* heard = nullptr;
    Connection subscription;
    LoopTimer timer;

    void Listen() {
        subscription = processWide.Subscribe([this](int value) { heard->push_back(value); });
    }
    void CallBackIn(double seconds) {
        timer = Loop::Current().After(seconds, [this] { heard->push_back(-1); });
    }
};

Listener& MakeListener(std::vector<int>& heard) {
    auto* listener = Node::Create("Listener")->AddComponent<Listener>();
    listener->heard = &heard;
    return *listener;
}
} // namespace

// A subscriber that is destroyed is never called again, and one left alive still is.
TEST(OwnedConnections, ADestroyedSubscriberIsNotCalled) {
    VirtualGame game;
    std::vector<int> goneHeard;
    std::vector<int> keptHeard;
    Listener& gone = MakeListener(goneHeard);
    Listener& kept = MakeListener(keptHeard);
    gone.Listen();
    kept.Listen();
    processWide.Raise(1);
    gone.GetNode().Destroy();
    game.Frames(1); // destroyed at the end of the frame
    processWide.Raise(2);
    EXPECT_EQ(goneHeard, std::vector<int>{1});
    EXPECT_EQ(keptHeard, (std::vector<int>{1, 2}));
    EXPECT_EQ(processWide.SubscriberCount(), 1u);
    kept.GetNode().Destroy();
    game.Frames(1);
    EXPECT_FALSE(processWide.HasSubscribers());
}

// A timer's owner destroyed before it fires cancels it; one that lives sees it fire once.
TEST(OwnedConnections, ATimerEndsWithItsOwner) {
    VirtualGame game;
    std::vector<int> goneHeard;
    std::vector<int> keptHeard;
    Listener& gone = MakeListener(goneHeard);
    Listener& kept = MakeListener(keptHeard);
    gone.CallBackIn(0.5);
    kept.CallBackIn(0.5);
    game.Frames(1);
    gone.GetNode().Destroy();
    game.Seconds(1.0);
    EXPECT_TRUE(goneHeard.empty());
    EXPECT_EQ(keptHeard, std::vector<int>{-1});
    EXPECT_FALSE(kept.timer.Pending());
    EXPECT_TRUE(std::isinf(game.loop->NextDueTime()));
}

// Handles move, end what they held when given another, and outlive their event or loop harmlessly.
TEST(OwnedConnections, HandlesMoveAndOutliveWhatTheyConnect) {
    Event<int> event;
    std::vector<int> heard;
    Connection first = event.Subscribe([&](int value) { heard.push_back(value); });
    Connection moved = std::move(first);
    EXPECT_FALSE(first.Connected());
    EXPECT_TRUE(moved.Connected());
    event.Raise(1);
    moved = event.Subscribe([&](int value) { heard.push_back(value * 10); }); // ends the first
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 20}));
    EXPECT_EQ(event.SubscriberCount(), 1u);

    Connection outlivesEvent;
    {
        Event<> shortLived;
        outlivesEvent = shortLived.Subscribe([] {});
        EXPECT_TRUE(outlivesEvent.Connected());
    }
    EXPECT_FALSE(outlivesEvent.Connected());
    outlivesEvent.Disconnect();

    LoopTimer outlivesLoop;
    int fired = 0;
    {
        VirtualGame game;
        LoopTimer once = game.loop->After(0.1, [&] { ++fired; });
        outlivesLoop = std::move(once);
        EXPECT_TRUE(outlivesLoop.Pending());
        LoopTimer replaced = game.loop->After(0.1, [&] { fired += 10; });
        replaced = game.loop->After(0.1, [&] { fired += 100; }); // the first one is cancelled
        game.Seconds(0.5);
        EXPECT_EQ(fired, 101);
        outlivesLoop = game.loop->After(1.0, [&] { ++fired; });
    }
    EXPECT_FALSE(outlivesLoop.Pending());
    outlivesLoop.Cancel();
}
