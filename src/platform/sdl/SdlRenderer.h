#pragma once

#include "platform/DrawList.h"
#include "platform/RectLayout.h"
#include "platform/sdl/SdlText.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <thread>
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
    // Takes pictures decoded ahead (sprite path to surface) as the sprites'
    // textures; `reduced` ones were shrunk for the screen and are reloaded in
    // full by ForgetReduced (the window grew).
    void Adopt(std::map<std::string, SDL_Surface*> pictures, bool reduced);
    void ForgetReduced();
    std::size_t CachedTexts() const { return texts_.size(); }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::int64_t lastUsed = 0;
        bool reduced = false;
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

// Decodes pictures on a worker thread: the window starts it with the sprites
// the scene shows before it creates its renderer (the slowest step of opening
// a window), so the first frame finds them decoded.
class SdlPictureCache;

class SdlPictureDecoder {
public:
    SdlPictureDecoder() = default;
    ~SdlPictureDecoder();
    SdlPictureDecoder(const SdlPictureDecoder&) = delete;
    SdlPictureDecoder& operator=(const SdlPictureDecoder&) = delete;

    // Decodes the sprites' pictures, shrunk by `scale` when it is below 1;
    // read from `cache` when it holds them at that size, and kept there when not.
    void Start(std::vector<std::string> spritePaths, float scale, const SdlPictureCache* cache = nullptr);
    // Waits for the worker; the surfaces then belong to the caller.
    std::map<std::string, SDL_Surface*> Take();

private:
    std::thread worker_;
    std::map<std::string, SDL_Surface*> decoded_;
};
