#include "platform/RectLayout.h"

#include "platform/Device.h"

#include "UiFixture.h"

#include <gtest/gtest.h>

using namespace RectLayout;

namespace {
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}
} // namespace

// The canvas takes the window's shape: 1080 wide on a taller phone, 1920 high on a
// wider tablet; only a window beyond the limits (a desktop in landscape) keeps bars.
TEST(ScreenMapping, CanvasTakesTheWindowsShapeWithinItsLimits) {
    struct Case {
        int width, height;
        Vector2 canvas;
        float scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {540, 960, {1080.0f, 1920.0f}, 0.5f, 0.0f, 0.0f},            // 9:16
        {1080, 1920, {1080.0f, 1920.0f}, 1.0f, 0.0f, 0.0f},          // 9:16
        {1080, 2340, {1080.0f, 2340.0f}, 1.0f, 0.0f, 0.0f},          // 9:19.5: taller
        {540, 1200, {1080.0f, 2400.0f}, 0.5f, 0.0f, 0.0f},           // 9:20
        {1536, 2048, {1440.0f, 1920.0f}, 1.0667f, 0.0f, 0.0f},       // 3:4: wider
        {1000, 960, {1440.0f, 1920.0f}, 0.5f, 140.0f, 0.0f},         // wider than 3:4: bars left and right
        {1440, 3600, {1080.0f, 2560.0f}, 4.0f / 3.0f, 0.0f, 93.33f}, // taller than 9:21.3: bars
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto mapping = ScreenMapping::ForWindow(c.width, c.height);
        ExpectNear(mapping.canvas, c.canvas);
        ExpectNear(CanvasSizeFor(c.width, c.height), c.canvas);
        EXPECT_NEAR(mapping.scale, c.scale, 1e-4f);
        EXPECT_NEAR(mapping.offsetX, c.offsetX, 0.01f);
        EXPECT_NEAR(mapping.offsetY, c.offsetY, 0.01f);
        // The canvas's top-left corner is the first pixel inside the bars; y runs the other way.
        ExpectNear(mapping.CanvasToScreen(Vector2{0.0f, c.canvas.y}), {c.offsetX, c.offsetY});
        ExpectNear(mapping.ScreenToCanvas({c.offsetX, static_cast<float>(c.height) - c.offsetY}), {0.0f, 0.0f});
        const Vector2 point{123.0f, 1700.0f};
        ExpectNear(mapping.ScreenToCanvas(mapping.CanvasToScreen(point)), point);
        // A touch in a bar or beyond the window lands on the canvas's edge.
        ExpectNear(mapping.ScreenToCanvasClamped({-50.0f, -50.0f}), {0.0f, c.canvas.y});
    }
    ExpectNear(CanvasToViewport({540.0f, 480.0f}), {0.5f, 0.25f});
    ExpectNear(ViewportToCanvas({1.0f, 1.0f}), {kReferenceWidth, kReferenceHeight});
}

// Interface anchored to an edge follows it when the screen changes shape.
TEST(RectLayout, EdgeAnchorsFollowTheScreensShape) {
    UiScene scene;
    Node* top = Node::Create("Top");
    Anchor(top->Rect(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -20.0f}, {1080.0f, 200.0f});
    Node* fill = Node::Create("Fill");
    Stretch(fill->Rect());
    Node* right = Node::Create("Right");
    Anchor(right->Rect(), {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});

    Device::SetScreenSize(1080, 2340);
    EXPECT_EQ(WorldRect(*top), (Rect{0.0f, 2120.0f, 1080.0f, 200.0f}));
    EXPECT_EQ(WorldRect(*fill), (Rect{0.0f, 0.0f, 1080.0f, 2340.0f}));
    Device::SetScreenSize(1536, 2048);
    EXPECT_EQ(WorldRect(*fill), (Rect{0.0f, 0.0f, 1440.0f, 1920.0f}));
    EXPECT_EQ(WorldRect(*top), (Rect{180.0f, 1700.0f, 1080.0f, 200.0f}));
    EXPECT_EQ(WorldRect(*right), (Rect{1340.0f, 910.0f, 100.0f, 100.0f}));
    Device::SetScreenSize(1080, 1920);
    EXPECT_EQ(WorldRect(*right), (Rect{980.0f, 910.0f, 100.0f, 100.0f}));
}

TEST(RectLayout, AnchorsPivotAndScaleGiveTheWorldRectangle) {
    UiScene scene;
    Node* panel = Node::Create("Panel");
    Stretch(panel->Rect());
    panel->Rect().sizeDelta = {-80.0f, -120.0f}; // 40 and 60 in from each edge
    EXPECT_EQ(WorldRect(*panel), (Rect{40.0f, 60.0f, 1000.0f, 1800.0f}));

    // Top-right corner, pivot top-right, 20 in from both edges.
    Node* badge = Node::Create("Badge", panel);
    Anchor(badge->Rect(), {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -20.0f}, {100.0f, 50.0f});
    EXPECT_EQ(WorldRect(*badge), (Rect{920.0f, 1790.0f, 100.0f, 50.0f}));

    // Scale applies around the pivot, and to everything below.
    badge->Rect().localScale = {2.0f, 2.0f};
    EXPECT_EQ(WorldRect(*badge), (Rect{820.0f, 1740.0f, 200.0f, 100.0f}));
    Node* dot = Node::Create("Dot", badge);
    Anchor(dot->Rect(), {0.0f, 0.0f}, {0.5f, 0.5f}, {10.0f, 10.0f}, {10.0f, 10.0f});
    EXPECT_EQ(WorldRect(*dot), (Rect{830.0f, 1750.0f, 20.0f, 20.0f}));

    ExpectNear(WorldToLocalPoint(*badge, LocalToWorldPoint(*badge, {-7.0f, 3.0f})), {-7.0f, 3.0f});
}

TEST(RectLayout, OffsetsAndPositionsMoveTheRightEdges) {
    UiScene scene;
    Node* parent = UiBuild::CreateNode(nullptr, "Parent", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 400.0f});
    Node* child = Node::Create("Child", parent);
    child->Rect().anchorMin = {0.0f, 0.0f};
    child->Rect().anchorMax = {1.0f, 0.0f};
    child->Rect().pivot = {0.0f, 0.0f};
    child->Rect().sizeDelta = {0.0f, 50.0f};

    SetOffsetMin(child->Rect(), {10.0f, 20.0f});
    SetOffsetMax(child->Rect(), {-30.0f, 90.0f});
    ExpectNear(OffsetMin(child->Rect()), {10.0f, 20.0f});
    ExpectNear(OffsetMax(child->Rect()), {-30.0f, 90.0f});
    EXPECT_EQ(WorldRect(*child), (Rect{350.0f, 780.0f, 360.0f, 70.0f}));

    SetSizeWithCurrentAnchors(*child, 0, 100.0f);
    EXPECT_FLOAT_EQ(Size(*child).x, 100.0f);

    // Positions relative to the parent's pivot and on the canvas agree.
    SetLocalPosition(*child, {-200.0f, -200.0f});
    ExpectNear(WorldPosition(*child), {340.0f, 760.0f});
    SetWorldPosition(*child, {500.0f, 900.0f});
    ExpectNear(WorldPosition(*child), {500.0f, 900.0f});
    ExpectNear(LocalPosition(*child), {-40.0f, -60.0f});
}
