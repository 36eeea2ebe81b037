// When the loop has nothing to do: the window sleeps until NextDueTime, so a
// piece that moves must keep it awake and one at rest must not.
#include "UiFixture.h"

#include "platform/Animator.h"
#include "platform/Loop.h"
#include "platform/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {
// Has no Update of its own, so the loop has a reason to wake for it only while one of its routines
// is waiting.
class Waiter : public Component {
public:
    Routine Wait(double seconds) { co_await WaitSeconds(seconds); }
    // Never finishes, so it always has a next frame to wait for.
    Routine Frames() {
        for (;;) {
            co_await NextFrame();
        }
    }
};

// The empty Update is enough: overriding it is what makes the loop run every frame, whatever it
// does.
class Ticker : public Component {
protected:
    void Update() override {}
};

TEST(Idle, NextDueTimeFollowsWhatMoves) {
    struct Case {
        const char* what;
        std::function<void(Node&)> build;
        double due; // seconds after the frame; < 0: the next frame; infinity: nothing due
    };
    const double never = std::numeric_limits<double>::infinity();
    LoopTimer timer; // a loop timer runs while its handle lives
    const std::vector<Case> cases{
        {"an empty scene", [](Node&) {}, never},
        {"a component without per-frame work", [](Node& node) { node.AddComponent<Waiter>(); }, never},
        {"a component that updates every frame", [](Node& node) { node.AddComponent<Ticker>(); }, -1.0},
        {"a timed wait",
         [](Node& node) { node.AddComponent<Waiter>()->StartCoroutine(node.GetComponent<Waiter>()->Wait(2.0)); }, 2.0},
        {"a routine waiting frame by frame",
         [](Node& node) { node.AddComponent<Waiter>()->StartCoroutine(node.GetComponent<Waiter>()->Frames()); }, -1.0},
        {"a loop timer", [&timer](Node&) { timer = Loop::Current().After(0.5, [] {}); }, 0.5},
        {"a running tween", [](Node& node) { Tween::Value(node, 0.0f, 1.0f, 1.0f, Ease::linear, [](float) {}); }, -1.0},
        {"an animator playing its entrance",
         [](Node& node) { node.AddComponent<Animator>()->SetController(AnimatorTemplates::Panel()); }, -1.0},
        {"a pulse that loops",
         [](Node& node) {
             auto controller = std::make_shared<AnimatorController>();
             controller->AddState("Pulse", Clips::Pulse());
             node.AddComponent<Animator>()->SetController(controller);
         },
         -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiScene scene;
        Node* node = Node::Create("Piece");
        node->Rect().sizeDelta = {100.0f, 100.0f};
        c.build(*node);
        scene.Frames(3); // past Start and the first fixed steps
        Loop& loop = *scene.game.loop;
        const double due = loop.NextDueTime() - loop.Time();
        if (c.due < 0) {
            EXPECT_EQ(due, 0.0);
        } else if (std::isinf(c.due)) {
            EXPECT_TRUE(std::isinf(due)) << due;
        } else {
            EXPECT_NEAR(due, c.due - 3.0 / 60.0, 1e-6);
        }
    }
}

// Checks both directions: motion that ends lets the loop sleep without limit, and a later change
// wakes it again.
TEST(Idle, PiecesComeToRestWhenTheirMotionEnds) {
    UiScene scene;
    Node* node = Node::Create("Panel");
    node->Rect().sizeDelta = {100.0f, 100.0f};
    auto* animator = node->AddComponent<Animator>();
    animator->SetController(AnimatorTemplates::Panel());
    Tween::Value(*node, 0.0f, 1.0f, 0.5f, Ease::linear, [](float) {});
    Loop& loop = *scene.game.loop;
    // One second, twice the length of the tween and enough for the entrance clip to end as well.
    scene.Frames(60);
    EXPECT_TRUE(std::isinf(loop.NextDueTime())) << "the panel has grown in and the tween has ended";
    // A parameter change wakes the animator until its closing clip ends.
    animator->SetBool("close", true);
    // No frame has run since SetBool, so the change itself must make the loop due at once.
    // Otherwise a sleeping window would not start the closing clip.
    EXPECT_EQ(loop.NextDueTime(), loop.Time());
    scene.Frames(60);
    EXPECT_TRUE(std::isinf(loop.NextDueTime()));
}
} // namespace
