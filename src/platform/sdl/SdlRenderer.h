#pragma once

#include "platform/DrawList.h"
#include "platform/RectLayout.h"
#include "platform/sdl/SdlText.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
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
    // A decoded picture, whether all its pixels are opaque, and whether it was
    // shrunk for the screen (ForgetReduced lets it go when the window grows).
    struct Picture {
        SDL_Surface* surface = nullptr;
        bool opaque = false;
        bool reduced = false;
    };
    // Takes pictures decoded ahead (by sprite path) as the sprites' textures.
    void Adopt(std::map<std::string, Picture> pictures);
    void ForgetReduced();
    std::size_t CachedTexts() const { return texts_.size(); }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::int64_t lastUsed = 0;
        bool reduced = false;
        bool opaque = false; // a sprite with no transparent pixel: what it covers is not drawn
    };

    void SetClip(const DrawCommand& command, const RectLayout::ScreenMapping& mapping);
    void DrawQuad(const DrawCommand& command, const RectLayout::ScreenMapping& mapping);
    void DrawSprite(const DrawCommand& command, const RectLayout::ScreenMapping& mapping);
    void DrawText(const DrawCommand& command, const RectLayout::ScreenMapping& mapping);
    CachedTexture* Sprite(std::string_view path);
    CachedTexture MakeSpriteTexture(const Picture& picture);
    CachedTexture* TextTexture(const DrawCommand& command, int pixels);
    void Evict();

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    std::int64_t frame_ = 0;
    SDL_Rect canvasClip_{};
    std::map<std::string, CachedTexture, std::less<>> sprites_;
    std::map<std::tuple<std::string, std::string, FontStyle, int>, CachedTexture> texts_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_FPoint> outline_;
    bool clipIsCanvas_ = false;
};

// Decodes pictures without the renderer, so the window does it on a worker
// thread while its renderer starts and the first frame finds them decoded.
class SdlPictureCache;

class SdlPictureDecoder {
public:
    // A sprite to decode, shrunk by `scale` when it is below 1.
    struct Request {
        std::string path;
        float scale = 1.0f;
    };
    // The sprites' pictures by path (PNGs: their size is known ahead); read
    // from `cache` when it holds them at that size, and kept there when not.
    // The surfaces belong to the caller.
    static std::map<std::string, SdlRenderer::Picture> DecodeAll(const std::vector<Request>& sprites,
                                                                 const SdlPictureCache* cache = nullptr);
    // A picture file decoded in SdlPictureCache::kFormat, shrunk to width x height when that is given
    // and differs; no surface, and why in `error`, when it cannot be read.
    static SdlRenderer::Picture Decode(const std::filesystem::path& file, std::string& error, int width = 0,
                                       int height = 0);
};
