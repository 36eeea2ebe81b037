#pragma once

#include "platform/DrawList.h"
#include "platform/RectLayout.h"
#include "platform/sdl/SdlText.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

// Draws a draw list with an SDL renderer: rounded quads as smoothed
// triangles, sprites from the content folders, text runs as textures kept
// while they are in use.
class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(const DrawList& list, const RectLayout::ScreenMapping& mapping);
    std::size_t CachedTexts() const { return texts_.size(); }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::int64_t lastUsed = 0;
    };

    void SetClip(const DrawCommand& command, const RectLayout::ScreenMapping& mapping);
    void DrawQuad(const DrawCommand& command, const RectLayout::ScreenMapping& mapping);
    void DrawSprite(const DrawCommand& command, const RectLayout::ScreenMapping& mapping);
    void DrawText(const DrawCommand& command, const RectLayout::ScreenMapping& mapping);
    CachedTexture* Sprite(const std::string& path);
    CachedTexture* TextTexture(const DrawCommand& command, int pixels);
    void Evict();

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    std::int64_t frame_ = 0;
    SDL_Rect canvasClip_{};
    std::map<std::string, CachedTexture> sprites_;
    std::map<std::tuple<std::string, std::string, FontStyle, int>, CachedTexture> texts_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_FPoint> outline_;
    bool clipIsCanvas_ = false;
};
