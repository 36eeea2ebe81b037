#pragma once

#include "platform/DrawList.h"
#include "platform/RectLayout.h"

// Draws a draw list on the page's 2D canvas (wordgame-web.js does the
// painting): quads with rounded corners, sprites from the content folders
// (tinted by their colour), and text runs in the same TTF fonts as the
// window, loaded as web fonts. Coordinates arrive in device pixels.
class WebCanvas {
public:
    void Draw(const DrawList& list, const RectLayout::ScreenMapping& mapping);
    // True once after a sprite finished loading, so the screen is drawn again.
    static bool TakeRedrawRequest();
};
