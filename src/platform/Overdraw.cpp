/*
 * Finds where in a draw list drawing can start, by walking it from the last command towards the
 * first until one hides the whole canvas. FirstShown turns the mapping into the canvas's pixel
 * rectangle, and Covers tests a command against it in turn by kind and alpha, corners, clip and
 * box. A sprite that passes still needs the caller's word that its picture is opaque.
 */
#include "platform/Overdraw.h"

#include "platform/Color.h"

#include <cmath>

namespace Overdraw {
namespace {
// A renderer fills the pixels whose centres lie inside a rectangle, so an
// edge within a quarter pixel of the canvas's still covers its last row.
constexpr float kSlackPixels = 0.25f;

bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

bool Covers(const DrawCommand& command, const RectLayout::ScreenMapping& mapping, const PixelRect& canvas) {
    // Text leaves gaps between its glyphs, and an alpha byte below 255 lets the layers beneath
    // show through.
    if (command.kind == DrawKind::Text || Color::ToByte(command.color.a) != 255) {
        return false;
    }
    // Rounded corners leave the canvas's corners showing (a radius under half a pixel is drawn square).
    if (command.kind == DrawKind::Quad && command.cornerRadius * mapping.scale > 0.5f) {
        return false;
    }
    // Both rectangles are whole pixels, so no slack applies: a clip that cuts one column off the
    // canvas rules the command out.
    if (command.clipped && !Contains(ClipPixels(command.clip, mapping), canvas)) {
        return false;
    }
    const Rect box = mapping.CanvasToScreen(command.rect);
    // On a canvas 1080 pixels wide at x 0, a box from 0.2 to 1079.8 passes, while one starting at
    // 0.3 does not.
    return box.x <= static_cast<float>(canvas.x) + kSlackPixels &&
           box.y <= static_cast<float>(canvas.y) + kSlackPixels &&
           box.x + box.width >= static_cast<float>(canvas.x + canvas.width) - kSlackPixels &&
           box.y + box.height >= static_cast<float>(canvas.y + canvas.height) - kSlackPixels;
}
} // namespace

PixelRect CanvasPixels(const RectLayout::ScreenMapping& mapping) {
    const Rect canvas = mapping.CanvasToScreen(Rect{0.0f, 0.0f, mapping.canvas.x, mapping.canvas.y});
    return {static_cast<int>(std::lround(canvas.x)), static_cast<int>(std::lround(canvas.y)),
            static_cast<int>(std::lround(canvas.width)), static_cast<int>(std::lround(canvas.height))};
}

PixelRect ClipPixels(const Rect& clip, const RectLayout::ScreenMapping& mapping) {
    // The origin rounds down and the size rounds up: x 10.4 and width 20.2 become 10 and 21.
    const Rect pixels = mapping.CanvasToScreen(clip);
    return {static_cast<int>(std::floor(pixels.x)), static_cast<int>(std::floor(pixels.y)),
            static_cast<int>(std::ceil(pixels.width)), static_cast<int>(std::ceil(pixels.height))};
}

std::size_t FirstShown(const DrawList& list, const RectLayout::ScreenMapping& mapping,
                       const std::function<bool(std::string_view sprite)>& opaqueSprite) {
    const PixelRect canvas = CanvasPixels(mapping);
    if (canvas.width <= 0 || canvas.height <= 0) {
        return 0;
    }
    // The index is tested before it is decremented, so the unsigned count stops after 0 and an
    // empty list skips the loop.
    for (std::size_t i = list.commands.size(); i-- > 0;) {
        const DrawCommand& command = list.commands[i];
        if (Covers(command, mapping, canvas) && (command.kind == DrawKind::Quad || opaqueSprite(command.resource))) {
            return i;
        }
    }
    return 0;
}
} // namespace Overdraw
