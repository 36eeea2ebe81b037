/*
 * Replays a draw list, in order, as calls to the page's JavaScript canvas between one begin and
 * one end. Each rectangle is first converted from canvas units to device pixels through the
 * mapping. The clip is sent only when it changes, so every command is drawn under the clip left by
 * those before it.
 */
#include "platform/web/WebCanvas.h"

#include "platform/Sprites.h"

#include <emscripten.h>

#include <cmath>

// clang-format off
EM_JS(void, WordgameCanvasBegin, (int width, int height, float canvasX, float canvasY, float canvasW, float canvasH), {
    WordgameWeb.canvas.begin(width, height, canvasX, canvasY, canvasW, canvasH);
});
EM_JS(void, WordgameCanvasClip, (int clipped, float x, float y, float w, float h), {
    WordgameWeb.canvas.clip(clipped, x, y, w, h);
});
EM_JS(void, WordgameCanvasQuad, (float x, float y, float w, float h, float r, float g, float b, float a, float radius), {
    WordgameWeb.canvas.quad(x, y, w, h, r, g, b, a, radius);
});
// UTF8ToString copies the text into a JavaScript string during the call, so the C++ pointer need
// only stay valid until it returns.
EM_JS(void, WordgameCanvasSprite, (const char* file, float x, float y, float w, float h, float r, float g, float b,
                                   float a, float u, float v, float uw, float vh), {
    WordgameWeb.canvas.sprite(UTF8ToString(file), x, y, w, h, r, g, b, a, u, v, uw, vh);
});
EM_JS(void, WordgameCanvasText, (const char* text, const char* font, int style, float pixels, float x, float y,
                                 float w, float h, float r, float g, float b, float a), {
    WordgameWeb.canvas.text(UTF8ToString(text), UTF8ToString(font), style, pixels, x, y, w, h, r, g, b, a);
});
EM_JS(void, WordgameCanvasEnd, (), { WordgameWeb.canvas.end(); });
EM_JS(int, WordgameCanvasTakeRedraw, (), { return WordgameWeb.canvas.takeRedraw() ? 1 : 0; });
// clang-format on

void WebCanvas::Draw(const DrawList& list, const RectLayout::ScreenMapping& mapping) {
    const Rect canvas = mapping.CanvasToScreen(RectLayout::CanvasRect());
    WordgameCanvasBegin(mapping.windowWidth, mapping.windowHeight, canvas.x, canvas.y, canvas.width, canvas.height);
    // Matches a page that is unclipped after begin: leading unclipped commands send no clip call.
    bool clipped = false;
    Rect clip;
    for (const DrawCommand& command : list.commands) {
        // Rectangles are compared only while clipping is on, so differing unused ones cost
        // nothing. Commands unclipped, A, A, B, unclipped make three calls: A, B, then off.
        if (command.clipped != clipped || (clipped && !(command.clip == clip))) {
            clipped = command.clipped;
            clip = command.clip;
            const Rect pixels = mapping.CanvasToScreen(clip);
            WordgameCanvasClip(clipped ? 1 : 0, pixels.x, pixels.y, pixels.width, pixels.height);
        }
        const Rect box = mapping.CanvasToScreen(command.rect);
        const Color& c = command.color;
        switch (command.kind) {
        case DrawKind::Quad:
            if (box.width > 0.0f && box.height > 0.0f) {
                // The radius is a length, so it takes the scale without the offset: 8 at scale 1.5
                // becomes 12.
                WordgameCanvasQuad(box.x, box.y, box.width, box.height, c.r, c.g, c.b, c.a,
                                   command.cornerRadius * mapping.scale);
            }
            break;
        case DrawKind::Sprite:
            // A name with no sprite entry draws nothing, and the rest of the list goes on.
            if (const Sprites::SpriteInfo* info = Sprites::Find(command.resource)) {
                WordgameCanvasSprite(info->file.c_str(), box.x, box.y, box.width, box.height, c.r, c.g, c.b, c.a,
                                     command.uv.x, command.uv.y, command.uv.width, command.uv.height);
            }
            break;
        case DrawKind::Text: {
            // Rounded to whole pixels: 15 at scale 1.5 is 22.5, so 23. Sizes that round to 0 are
            // skipped below.
            const float pixels = std::round(command.fontSize * mapping.scale);
            if (pixels >= 1.0f && !command.resource.empty()) {
                WordgameCanvasText(command.resource.c_str(), command.font.c_str(), static_cast<int>(command.style),
                                   pixels, box.x, box.y, box.width, box.height, c.r, c.g, c.b, c.a);
            }
            break;
        }
        }
    }
    WordgameCanvasEnd();
}

// WebFrontEnd::Frame keeps a true answer in mustDraw_, which forces a draw even when the new list
// equals the last one drawn.
bool WebCanvas::TakeRedrawRequest() {
    return WordgameCanvasTakeRedraw() != 0;
}
