#pragma once

#include "platform/DrawList.h"
#include "platform/RectLayout.h"

#include <cstddef>
#include <functional>
#include <string_view>

// What of a draw list a back end has to draw. A command that covers the
// whole canvas with opaque pixels (a screen's background picture, a full
// panel) hides everything drawn before it, so drawing starts there: each
// pixel is shaded once per layer that shows instead of once per layer
// stacked, which on a software renderer or a phone's GPU is the cost of a
// frame. Only whole-canvas covers count: a text run may spill past its box,
// and every command is cut to the canvas, so nothing below such a cover can
// show.
namespace Overdraw {
// Whole pixels, x and y from the window's top-left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// The pixels the canvas takes in the window (the letterbox bars are outside): every command is cut to them.
PixelRect CanvasPixels(const RectLayout::ScreenMapping& mapping);
// A command's own clip rectangle (canvas units) in whole pixels, as the renderer sets it.
PixelRect ClipPixels(const Rect& clip, const RectLayout::ScreenMapping& mapping);
// The index of the first command worth drawing: the last one that covers the
// whole canvas with opaque pixels, or 0 when none does. `opaqueSprite` says
// whether a sprite's picture is drawn and has no transparent pixel.
std::size_t FirstShown(const DrawList& list, const RectLayout::ScreenMapping& mapping,
                       const std::function<bool(std::string_view sprite)>& opaqueSprite);
} // namespace Overdraw
