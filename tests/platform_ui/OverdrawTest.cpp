// Drawing starts at the last command that hides the whole canvas: covered
// commands are dropped; partly covering, translucent, rounded, clipped and
// text commands hide nothing.
#include "platform/Overdraw.h"

#include <gtest/gtest.h>

#include <string>

namespace {
DrawCommand Command(DrawKind kind, Rect rect, std::string resource = "", float alpha = 1.0f) {
    DrawCommand command;
    command.kind = kind;
    command.rect = rect;
    command.color = Color(1, 1, 1, alpha);
    command.resource = std::move(resource);
    return command;
}

// Pictures named "opaque/..." have no transparent pixel.
bool OpaqueSprite(std::string_view sprite) {
    return sprite.starts_with("opaque/");
}
} // namespace

TEST(Overdraw, DrawingStartsAtTheLastOpaqueCoverOfTheWholeCanvas) {
    const Rect whole{0, 0, 1080, 1920};
    const auto clippedTo = [](DrawCommand command, Rect clip) {
        command.clipped = true;
        command.clip = clip;
        return command;
    };
    const auto rounded = [](DrawCommand command, float radius) {
        command.cornerRadius = radius;
        return command;
    };
    struct Case {
        const char* what;
        DrawCommand cover; // drawn after a fill of the canvas and a small picture
        bool hides;        // drawing starts at the cover, not at the fill
    };
    const Case cases[] = {
        {"an opaque picture over the canvas", Command(DrawKind::Sprite, whole, "opaque/bg"), true},
        {"a bigger one", Command(DrawKind::Sprite, {-50, -50, 1200, 2100}, "opaque/bg"), true},
        {"an opaque quad", Command(DrawKind::Quad, whole), true},
        {"a corner radius under half a pixel", rounded(Command(DrawKind::Quad, whole), 0.8f), true},
        {"short of an edge by a tenth of a pixel", Command(DrawKind::Sprite, {0, 0, 1080, 1919.8f}, "opaque/bg"), true},
        {"clipped to more than the canvas", clippedTo(Command(DrawKind::Quad, whole), {-10, -10, 1100, 1940}), true},
        {"a picture with transparent pixels", Command(DrawKind::Sprite, whole, "see-through/bg"), false},
        {"an opaque picture fading in", Command(DrawKind::Sprite, whole, "opaque/bg", 0.99f), false},
        {"a translucent quad", Command(DrawKind::Quad, whole, "", 0.5f), false},
        {"short of an edge by a pixel", Command(DrawKind::Sprite, {0, 0, 1080, 1918}, "opaque/bg"), false},
        {"covering the top half", Command(DrawKind::Quad, {0, 960, 1080, 960}), false},
        {"rounded corners", rounded(Command(DrawKind::Quad, whole), 24.0f), false},
        {"clipped to a panel", clippedTo(Command(DrawKind::Quad, whole), {100, 100, 880, 1720}), false},
        {"a text run, however big", Command(DrawKind::Text, whole, "Quillery"), false},
    };
    const auto mapping = RectLayout::ScreenMapping::ForWindow(540, 960);
    for (const Case& c : cases) {
        DrawList list;
        list.commands = {Command(DrawKind::Quad, whole), Command(DrawKind::Sprite, {40, 40, 100, 100}, "opaque/star"),
                         c.cover, Command(DrawKind::Text, {0, 900, 1080, 100}, "Play")};
        EXPECT_EQ(Overdraw::FirstShown(list, mapping, OpaqueSprite), c.hides ? 2u : 0u) << c.what;
    }

    // The last cover wins; with none, everything is drawn.
    DrawList list;
    list.commands = {Command(DrawKind::Sprite, whole, "opaque/a"), Command(DrawKind::Quad, {0, 0, 10, 10}),
                     Command(DrawKind::Sprite, whole, "opaque/b"), Command(DrawKind::Sprite, whole, "see-through/c")};
    EXPECT_EQ(Overdraw::FirstShown(list, mapping, OpaqueSprite), 2u);
    EXPECT_EQ(Overdraw::FirstShown(DrawList{}, mapping, OpaqueSprite), 0u);
}

TEST(Overdraw, ACoverNeedsOnlyTheCanvasNotTheLetterboxBars) {
    // A window wider than 3:4 shows the canvas between bars; everything is cut to the canvas.
    const auto mapping = RectLayout::ScreenMapping::ForWindow(2000, 1000);
    const Overdraw::PixelRect canvas = Overdraw::CanvasPixels(mapping);
    EXPECT_GT(canvas.x, 0);
    EXPECT_EQ(canvas.width + 2 * canvas.x, 2000);
    DrawList list;
    list.commands = {Command(DrawKind::Quad, {-400, 0, mapping.canvas.x + 800, mapping.canvas.y}),
                     Command(DrawKind::Sprite, {0, 0, mapping.canvas.x, mapping.canvas.y}, "opaque/bg")};
    EXPECT_EQ(Overdraw::FirstShown(list, mapping, OpaqueSprite), 1u);
}
