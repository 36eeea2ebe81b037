/*
 * Checks the easing curves by value and then runs tweens on a node over the virtual clock, where
 * 60 frames make a second. A tween moves on with each frame, hands eased values to its update
 * callback and calls its completion callback once at the end. The tween test uses one coin and one
 * completion counter throughout, so its later counts build on the earlier ones.
 */
#include "platform/Tween.h"

#include "UiFixture.h"
#include "platform/RectLayout.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Easing, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
    const std::vector<std::pair<Ease, float>> halfway{
        {Ease::linear, 0.5f},
        {Ease::easeInSine, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::easeOutSine, std::sin(0.25f * 3.14159265f)},
        {Ease::easeInOutSine, 0.5f},
        {Ease::easeInQuad, 0.25f},
        {Ease::easeOutQuad, 0.75f},
        {Ease::easeOutBack, 1.0876975f},
    };
    for (const auto& [ease, expected] : halfway) {
        SCOPED_TRACE(std::string(Easing::Name(ease)));
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.5f), expected, 1e-4f);
        // Name and FromName must undo each other for each curve listed.
        EXPECT_EQ(Easing::FromName(Easing::Name(ease)), ease);
    }
    EXPECT_GT(Easing::Evaluate(Ease::easeOutBack, 0.7f), 1.0f); // overshoots before settling
    EXPECT_EQ(Easing::FromName("easeInElastic?"), std::nullopt);
}

TEST(Tween, FollowsItsPathAndCompletesOnceOnTheLastFrame) {
    UiScene scene;
    Node* coin = UiBuild::CreateNode(nullptr, "Coin", {0.0f, 0.0f}, {100.0f, 100.0f}, {50, 50});
    int completed = 0;
    Tween::MoveAlongPath(*coin, {{100.0f, 100.0f}, {500.0f, 900.0f}, {900.0f, 100.0f}}, 1.0f, Ease::linear,
                         [&] { ++completed; });
    // Half of a linear one-second tween, so the coin should be at the middle one of its three
    // points.
    scene.Frames(30);
    const Vector2 middle = RectLayout::WorldPosition(*coin);
    EXPECT_NEAR(middle.x, 500.0f, 1.0f); // a curve through every point
    EXPECT_NEAR(middle.y, 900.0f, 1.0f);
    scene.Frames(29);
    EXPECT_EQ(completed, 0); // frame 59 of a one-second tween
    scene.Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(RectLayout::WorldPosition(*coin), (Vector2{900.0f, 100.0f}));
    scene.Frames(30);
    EXPECT_EQ(completed, 1);

    // Eased values arrive through the update callback; a hidden node's tween stops without completing.
    std::vector<float> values;
    Tween::Value(
        *coin, 0.0f, 10.0f, 0.5f, Ease::easeInSine, [&](float v) { values.push_back(v); }, [&] { ++completed; });
    scene.Frames(15);
    // One value a frame and none at the start. The last is at 15 of 30 frames, halfway: 10 * (1 -
    // cos(45°)) is about 2.93.
    ASSERT_EQ(values.size(), 15u);
    EXPECT_NEAR(values[14], 10.0f * (1.0f - std::cos(0.5f * 3.14159265f * 0.5f)), 0.01f);
    // Showing the node again does not take the tween up where it stopped: no value and no
    // completion follow.
    coin->SetActive(false);
    coin->SetActive(true);
    scene.Frames(30);
    EXPECT_EQ(values.size(), 15u);
    EXPECT_EQ(completed, 1);

    // The completion callback may chain the next tween.
    Tween::MoveTo(*coin, {200.0f, 200.0f}, 0.1f, Ease::linear, [&] {
        ++completed;
        Tween::ScaleTo(*coin, {2.0f, 2.0f}, 0.1f, Ease::linear, [&] { ++completed; });
    });
    // Each tween lasts 0.1 s, or 6 frames, so 20 frames hold both, and the count goes from 1 to 3.
    scene.Frames(20);
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(coin->Rect().localScale, (Vector2{2.0f, 2.0f}));
}
