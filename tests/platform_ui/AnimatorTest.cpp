/*
 * Runs animation state machines frame by frame and checks state, node properties and end hooks at
 * chosen frames. A controller holds states, parameters and transitions; the animator plays it on
 * its node and, when a clip ends, calls an operation by the name given to the clip. The Hooks
 * component defines those operations, so it has to sit on the same node. Three tests cover the
 * ready-made panel controllers and one built by hand.
 */
#include "platform/Animator.h"

#include "UiFixture.h"

#include <gtest/gtest.h>

namespace {
// Counts the end hooks of its node's animations.
class Hooks : public Component {
public:
    int closed = 0;
    int shown = 0;
    void Awake() override {
        DefineOperation("ClosePanelEnd", [this] {
            ++closed;
            // Hiding the node is what a real close does, and it lets the tests show it again and
            // see the animator start over.
            GetNode().SetActive(false);
        });
        DefineOperation("ScaleShowTileEnd", [this] { ++shown; });
    }
};

// The members build on each other in declaration order: the node, then its hooks, then the
// animator. The controller follows in the constructor body, once all three exist.
struct Panel : UiScene {
    Node* node = UiBuild::CreateNode(nullptr, "Panel", {0.5f, 0.5f}, {}, {600, 600});
    Hooks* hooks = node->AddComponent<Hooks>();
    Animator* animator = node->AddComponent<Animator>();
    Panel() { animator->SetController(AnimatorTemplates::Panel("ClosePanelEnd")); }
};
} // namespace

TEST(Animator, PanelGrowsInAndItsCloseHookRunsOnceWhenTheCloseClipEnds) {
    Panel panel;
    EXPECT_EQ(panel.animator->CurrentState(), "Open");
    EXPECT_FLOAT_EQ(panel.node->Rect().localScale.x, 0.0f); // the grow starts from nothing
    panel.Frames(30);
    EXPECT_FLOAT_EQ(panel.node->Rect().localScale.x, 1.0f);

    panel.animator->SetBool("close", true);
    // One frame is spent on taking the transition; the close clip's own 12 frames (0.2 s at 60 per
    // second) are counted after it.
    panel.Frames(1);
    EXPECT_EQ(panel.animator->CurrentState(), "Close");
    panel.Frames(11); // the 0.2 s close clip ends on the 12th frame after entering
    EXPECT_EQ(panel.hooks->closed, 0);
    panel.Frames(1);
    EXPECT_EQ(panel.hooks->closed, 1);
    EXPECT_FALSE(panel.node->ActiveSelf());
    panel.Frames(30);
    EXPECT_EQ(panel.hooks->closed, 1);

    // Shown again it starts over from the entry state and the defaults.
    panel.node->SetActive(true);
    EXPECT_EQ(panel.animator->CurrentState(), "Open");
    // If the bool kept its old value, the panel would begin to close again as soon as it was
    // shown.
    EXPECT_FALSE(panel.animator->GetBool("close"));
    panel.animator->SetBool("close", false);
    panel.Frames(30);
    EXPECT_EQ(panel.hooks->closed, 1);
    EXPECT_FLOAT_EQ(panel.node->Rect().localScale.x, 1.0f);
}

TEST(Animator, SlidingAndFadingPanelsCloseThroughTheSameBool) {
    Panel panel;
    // Set before the controller, because the slide takes the node's position at that moment as its
    // resting place: 100 - 1920 puts the start at -1820.
    panel.node->Rect().anchoredPosition = {0.0f, 100.0f};
    panel.animator->SetController(AnimatorTemplates::SlidingPanel("ClosePanelEnd"));
    EXPECT_FLOAT_EQ(panel.node->Rect().anchoredPosition.y, 100.0f - 1920.0f); // starts below the screen
    panel.Frames(20);
    EXPECT_FLOAT_EQ(panel.node->Rect().anchoredPosition.y, 100.0f);
    panel.animator->SetBool("close", true);
    panel.Frames(20);
    EXPECT_EQ(panel.hooks->closed, 1);
    EXPECT_FLOAT_EQ(panel.node->Rect().anchoredPosition.y, 100.0f); // put back when hidden, ready to slide again

    // The hook hid the node at the end of the first close, so it must be shown again before the
    // next controller can play.
    panel.node->SetActive(true);
    panel.animator->SetController(AnimatorTemplates::FadingPanel("ClosePanelEnd"));
    // The test adds no CanvasGroup itself; the fade needs one to be there once its controller is
    // set.
    auto* group = panel.node->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    panel.Frames(12);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    panel.animator->SetBool("close", true);
    panel.Frames(14);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // The count runs across both controllers, one close for each.
    EXPECT_EQ(panel.hooks->closed, 2);
}

TEST(Animator, TriggersAreUsedOnceAndIntsHoldAShake) {
    UiScene scene;
    Node* tile = UiBuild::CreateNode(nullptr, "Tile", {0.5f, 0.5f}, {10.0f, 20.0f}, {100, 100});
    auto* hooks = tile->AddComponent<Hooks>();
    auto controller = std::make_shared<AnimatorController>();
    using Mode = AnimatorController::Condition::Mode;
    AnimationClip grow = Clips::GrowIn(0.1f);
    grow.OnEnd("ScaleShowTileEnd");
    controller->AddTrigger("Play").AddInt("Shake");
    controller->AddState("Idle", Clips::Still());
    controller->AddState("Grow", grow);
    controller->AddState("Shake", Clips::Shake(10.0f, 0.2f));
    controller->AddTransition({"", "Grow", {{"Play", Mode::If, 0}}, false});
    // With no condition and the last flag true, this transition waits for the clip to end. The two
    // shake transitions pass false and react as soon as their condition holds.
    controller->AddTransition({"Grow", "Idle", {}, true});
    controller->AddTransition({"Idle", "Shake", {{"Shake", Mode::NotEqual, 0}}, false});
    controller->AddTransition({"Shake", "Idle", {{"Shake", Mode::Equals, 0}}, false});
    auto* animator = tile->AddComponent<Animator>();
    animator->SetController(controller);

    animator->SetTrigger("Play");
    scene.Frames(1);
    EXPECT_EQ(animator->CurrentState(), "Grow");
    EXPECT_EQ(animator->GetFloat("Play"), 0.0f); // used up by the transition
    // The 0.1 s clip lasts 6 frames, so 10 more are enough for its hook to run and for the return
    // to Idle.
    scene.Frames(10);
    EXPECT_EQ(hooks->shown, 1);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetInteger("Shake", 1);
    scene.Frames(4);
    EXPECT_EQ(animator->CurrentState(), "Shake");
    EXPECT_NE(tile->Rect().anchoredPosition.x, 10.0f);
    // 40 frames are more than three times the 0.2 s clip, so only looping can keep the state.
    scene.Frames(40); // a looping clip keeps going while the int is set
    EXPECT_EQ(animator->CurrentState(), "Shake");
    animator->SetInteger("Shake", 0);
    scene.Frames(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(tile->Rect().anchoredPosition, (Vector2{10.0f, 20.0f})); // back in its place

    testing_support::LogCapture log;
    // An unknown parameter name is reported in the log and does not stop the caller.
    animator->SetBool("Missing", true);
    EXPECT_TRUE(log.Contains("parameter 'Missing' does not exist"));
}
