/*
 * Draws a frame's list of quads, sprites and texts with an SDL renderer, and decodes the pictures
 * for it. Draw clears the window, skips what a later opaque layer hides, and then sets the clip
 * and draws command by command. Sprites and texts are turned into textures kept in two maps:
 * sprites stay until they are forgotten or the renderer goes, while texts are evicted by age and
 * number. SdlPictureDecoder works on surfaces alone; Adopt turns what it decoded ahead of time
 * into textures, and Sprite loads at full size whatever is not there yet.
 */
#include "platform/sdl/SdlRenderer.h"

#include "platform/sdl/SdlImage.h"
#include "platform/sdl/SdlPictureCache.h"

#include "platform/Log.h"
#include "platform/Overdraw.h"
#include "platform/Sprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Text textures unused for this many frames are let go.
constexpr std::int64_t kTextLifetimeFrames = 600;
// Past this number Evict drops texts however recently they were used.
constexpr std::size_t kMaxCachedTexts = 2048;

// Whether no pixel of a picture lets what is below show through.
bool Opaque(const SDL_Surface& picture) {
    // A format without an alpha mask cannot be see-through.
    const Uint32 alpha = picture.format->Amask;
    if (alpha == 0) {
        return true;
    }
    // The scan reads 32-bit pixels. For other formats false is the cautious answer: it only means
    // that what lies below is drawn too.
    if (picture.format->BytesPerPixel != 4) {
        return false;
    }
    for (int y = 0; y < picture.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(picture.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * picture.pitch);
        for (int x = 0; x < picture.w; ++x) {
            if ((row[x] & alpha) != alpha) {
                return false;
            }
        }
    }
    return true;
}

SDL_Color ToSdl(const Color& color, float alpha = 1.0f) {
    return {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), Color::ToByte(color.a * alpha)};
}
} // namespace

// The SDL renderer and the fonts are borrowed. This object must go first, since SDL destroys a
// renderer's textures along with it.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {
    // Applies to fills and untextured geometry, and lets the fringe of DrawQuad fade out; textures
    // carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    // texts_ holds only textures that were made, while sprites_ also holds null ones for sprites
    // that failed to load.
    for (auto& [key, cached] : texts_) {
        SDL_DestroyTexture(cached.texture);
    }
    for (auto& [key, cached] : sprites_) {
        if (cached.texture != nullptr) {
            SDL_DestroyTexture(cached.texture);
        }
    }
}

void SdlRenderer::Draw(const DrawList& list, const RectLayout::ScreenMapping& mapping) {
    // The clock for lastUsed and Evict.
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 28, 30, 38, 255); // the letterbox bars
    SDL_RenderClear(renderer_);
    const Overdraw::PixelRect canvas = Overdraw::CanvasPixels(mapping);
    canvasClip_ = {canvas.x, canvas.y, canvas.width, canvas.height};
    // The clip has just been turned off, so the first command must set one even if it is
    // unclipped.
    clipIsCanvas_ = false;
    // What a later opaque layer hides entirely is not drawn (a screen's background over the canvas's fill).
    const std::size_t first = Overdraw::FirstShown(list, mapping, [this](std::string_view sprite) {
        // Asking about a sprite loads it if need be. One that cannot be loaded counts as not
        // opaque, so what lies under it is still drawn.
        const CachedTexture* texture = Sprite(sprite);
        return texture != nullptr && texture->opaque;
    });
    for (std::size_t i = first; i < list.commands.size(); ++i) {
        const DrawCommand& command = list.commands[i];
        SetClip(command, mapping);
        switch (command.kind) {
        case DrawKind::Quad:
            DrawQuad(command, mapping);
            break;
        case DrawKind::Sprite:
            DrawSprite(command, mapping);
            break;
        case DrawKind::Text:
            DrawText(command, mapping);
            break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // With a check every 300 frames and a lifetime of 600, an unused text goes 601 to 900 frames
    // after its last use, or sooner when there are too many.
    if (frame_ % 300 == 0) {
        Evict();
    }
}

void SdlRenderer::SetClip(const DrawCommand& command, const RectLayout::ScreenMapping& mapping) {
    // Most commands share the canvas clip; setting it again would break the renderer's batches.
    if (!command.clipped && clipIsCanvas_) {
        return;
    }
    // A command's own clip is cut to the canvas, which keeps drawing off the letterbox bars.
    SDL_Rect clip = canvasClip_;
    if (command.clipped) {
        const Overdraw::PixelRect pixels = Overdraw::ClipPixels(command.clip, mapping);
        const SDL_Rect own{pixels.x, pixels.y, pixels.width, pixels.height};
        if (!SDL_IntersectRect(&canvasClip_, &own, &clip)) {
            // An empty rectangle hides the command; passing null would turn clipping off instead.
            clip = {0, 0, 0, 0};
        }
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    // After a clipped command this is false, so the next unclipped one puts the canvas clip back.
    clipIsCanvas_ = !command.clipped;
}

// Draws a filled rectangle, either directly or, with rounded corners, as a fan of triangles round
// the middle plus a soft one-pixel edge.
void SdlRenderer::DrawQuad(const DrawCommand& command, const RectLayout::ScreenMapping& mapping) {
    const Rect box = mapping.CanvasToScreen(command.rect);
    if (box.width <= 0.0f || box.height <= 0.0f) {
        return;
    }
    // Half the shorter side is the limit, or the corner arcs would overlap: a 100 x 20 box asked
    // for radius 30 gets 10.
    const float radius = std::min({command.cornerRadius * mapping.scale, box.width * 0.5f, box.height * 0.5f});
    const SDL_Color solid = ToSdl(command.color);
    if (radius <= 0.5f) {
        // A plain rectangle needs no outline of its own.
        SDL_SetRenderDrawColor(renderer_, solid.r, solid.g, solid.b, solid.a);
        const SDL_FRect rect{box.x, box.y, box.width, box.height};
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    // The same colour at alpha 0, so the edge fades out without shifting towards black.
    SDL_Color clear = solid;
    clear.a = 0;
    // The buffers are members, so their memory is reused from quad to quad.
    vertices_.clear();
    indices_.clear();
    // The outline: four arcs (a plain rectangle when the radius is 0), then a
    // one-pixel fringe fading to clear outside it for smooth edges.
    const int segments = radius <= 0.5f ? 0 : std::clamp(static_cast<int>(radius / 3.0f), 3, 16);
    // A radius of 12 gives 12 / 3 = 4 segments a corner, hence 5 points for each arc and 20 for
    // the outline.
    std::vector<SDL_FPoint>& outline = outline_;
    outline.clear();
    // Top right, top left, bottom left, bottom right. The order must match the start angles 0, 90,
    // 180 and 270 degrees below, or the arcs would bend the wrong way. The sine is subtracted
    // because y grows downwards on the screen.
    const SDL_FPoint centres[4] = {{box.x + box.width - radius, box.y + radius},
                                   {box.x + radius, box.y + radius},
                                   {box.x + radius, box.y + box.height - radius},
                                   {box.x + box.width - radius, box.y + box.height - radius}};
    for (int corner = 0; corner < 4; ++corner) {
        const float start = static_cast<float>(corner) * std::numbers::pi_v<float> * 0.5f;
        // Both ends of the arc are included; the straight sides come from joining the last point
        // of one arc to the first of the next.
        for (int i = 0; i <= segments; ++i) {
            const float angle =
                start + (segments == 0 ? 0.0f : static_cast<float>(i) / segments) * std::numbers::pi_v<float> * 0.5f;
            outline.push_back(
                {centres[corner].x + std::cos(angle) * radius, centres[corner].y - std::sin(angle) * radius});
        }
    }
    if (segments == 0) {
        outline = {{box.x + box.width, box.y},
                   {box.x, box.y},
                   {box.x, box.y + box.height},
                   {box.x + box.width, box.y + box.height}};
    }
    const SDL_FPoint middle{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
    // Vertex 0 is the middle, 1 to count are the outline, and the next count are the fringe in the
    // same order. The indices below depend on this layout. A fan from the middle fills the shape
    // because it is convex.
    vertices_.push_back({middle, solid, {0, 0}});
    const int count = static_cast<int>(outline.size());
    for (const SDL_FPoint& point : outline) {
        vertices_.push_back({point, solid, {0, 0}});
    }
    for (const SDL_FPoint& point : outline) {
        const float dx = point.x - middle.x;
        const float dy = point.y - middle.y;
        // Push the fringe out along the direction from the nearest corner centre.
        float nx = dx > 0 ? 1.0f : -1.0f;
        float ny = dy > 0 ? 1.0f : -1.0f;
        if (segments > 0) {
            const SDL_FPoint* nearest = &centres[0];
            float best = 1e30f;
            for (const SDL_FPoint& centre : centres) {
                const float d =
                    (point.x - centre.x) * (point.x - centre.x) + (point.y - centre.y) * (point.y - centre.y);
                if (d < best) {
                    best = d;
                    nearest = &centre;
                }
            }
            // For a point on an arc the nearest centre is that arc's own, so the difference
            // divided by its length points straight out and is one pixel long.
            const float length = std::max(std::sqrt(best), 0.001f);
            nx = (point.x - nearest->x) / length;
            ny = (point.y - nearest->y) / length;
        } else {
            nx *= 0.7071f;
            ny *= 0.7071f;
        }
        vertices_.push_back({{point.x + nx, point.y + ny}, clear, {0, 0}});
    }
    for (int i = 0; i < count; ++i) {
        const int a = 1 + i;
        // The remainder closes the ring: with 20 points, i = 19 joins vertex 20 to vertex 1.
        const int b = 1 + (i + 1) % count;
        indices_.insert(indices_.end(), {0, a, b});
        const int outerA = 1 + count + i;
        const int outerB = 1 + count + (i + 1) % count;
        // Two triangles fill the strip between an outline edge and the fringe edge outside it.
        indices_.insert(indices_.end(), {a, outerA, outerB, a, outerB, b});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

// Drops the textures made from shrunk pictures, for use when their size no longer fits. Full-size
// ones and remembered failures stay. A dropped sprite is loaded at full size when next drawn,
// unless Adopt brings it first. Pointers that Sprite returned for dropped entries are no longer
// valid.
void SdlRenderer::ForgetReduced() {
    std::erase_if(sprites_, [](auto& entry) {
        if (entry.second.reduced) {
            SDL_DestroyTexture(entry.second.texture);
            return true;
        }
        return false;
    });
}

// Takes over the surfaces and frees each of them, used or not. Making textures needs the renderer,
// which is why it is done here and not while decoding.
void SdlRenderer::Adopt(std::map<std::string, Picture> pictures) {
    for (auto& [path, picture] : pictures) {
        // A sprite already in the map wins, even one remembered as failed. Freeing a null surface
        // does nothing.
        if (picture.surface == nullptr || sprites_.count(path) != 0) {
            SDL_FreeSurface(picture.surface);
            continue;
        }
        CachedTexture cached = MakeSpriteTexture(picture);
        SDL_FreeSurface(picture.surface);
        if (cached.texture == nullptr) {
            continue; // drawn later through the ordinary load, which logs
        }
        cached.reduced = picture.reduced;
        sprites_.emplace(path, cached);
    }
}

// Leaves the surface to the caller to free. The size comes from the texture, so for a shrunk
// picture it is the shrunk size. A null texture in the result means failure.
SdlRenderer::CachedTexture SdlRenderer::MakeSpriteTexture(const Picture& picture) {
    CachedTexture cached;
    cached.texture = SDL_CreateTextureFromSurface(renderer_, picture.surface);
    if (cached.texture != nullptr) {
        SDL_QueryTexture(cached.texture, nullptr, nullptr, &cached.width, &cached.height);
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
        cached.opaque = picture.opaque;
    }
    return cached;
}

// The caller owns the returned surface, which is null on failure. A width or height of 0 keeps the
// picture's own size. `error` is filled when the file cannot be read, but stays empty when the
// conversion fails.
SdlRenderer::Picture SdlPictureDecoder::Decode(const std::filesystem::path& file, std::string& error, int width,
                                               int height) {
    SDL_Surface* picture = SdlImage::Load(file, error);
    if (picture != nullptr && picture->format->format != SdlPictureCache::kFormat) {
        // Whatever the PNG held (RGB, a palette, grey) in the one form the shrinking and the upload take.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(picture, SdlPictureCache::kFormat, 0);
        SDL_FreeSurface(picture);
        picture = converted;
    }
    if (picture != nullptr && width > 0 && height > 0 && (picture->w != width || picture->h != height)) {
        // A picture drawn smaller than its pixels: upload and draw only what the screen shows.
        SDL_Surface* reduced = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SdlPictureCache::kFormat);
        // The stretch needs both surfaces in one 32-bit format, hence the conversion above. If it
        // fails, the picture is kept at full size, so callers must look at the surface's real
        // size.
        if (reduced != nullptr && SDL_SoftStretchLinear(picture, nullptr, reduced, nullptr) == 0) {
            SDL_FreeSurface(picture);
            picture = reduced;
        } else if (reduced != nullptr) {
            SDL_FreeSurface(reduced);
        }
    }
    return {picture, picture != nullptr && Opaque(*picture)};
}

// Decodes a batch of sprites at the size they are drawn, reading from the cache where it can and
// filling it where it cannot. `cache` may be null. The caller owns the surfaces in the result
// until it hands them to Adopt.
std::map<std::string, SdlRenderer::Picture> SdlPictureDecoder::DecodeAll(const std::vector<Request>& sprites,
                                                                         const SdlPictureCache* cache) {
    std::map<std::string, SdlRenderer::Picture> decoded;
    for (const auto& [path, scale] : sprites) {
        const Sprites::SpriteInfo* info = Sprites::Find(path);
        // When a path is asked for twice, the first request's scale counts.
        if (info == nullptr || info->width <= 0 || decoded.count(path) != 0) {
            continue;
        }
        // Pictures are shrunk but not enlarged. Sizes are rounded up and kept to at least one
        // pixel: 301 x 200 at scale 0.5 becomes 151 x 100.
        const float shrink = std::min(scale, 1.0f);
        const int width = std::max(1, static_cast<int>(std::ceil(static_cast<float>(info->width) * shrink)));
        const int height = std::max(1, static_cast<int>(std::ceil(static_cast<float>(info->height) * shrink)));
        const bool reduced = shrink < 1.0f;
        if (SDL_Surface* kept = cache != nullptr ? cache->Load(info->file, width, height) : nullptr) {
            // The cache gives back pixels only, so opacity is worked out again.
            decoded.emplace(path, SdlRenderer::Picture{kept, Opaque(*kept), reduced});
            continue;
        }
        std::string error; // the sprite's own load logs it when it is drawn
        SdlRenderer::Picture picture = Decode(info->file, error, width, height);
        picture.reduced = reduced;
        // If the shrinking failed, the surface is still full size and must not be kept as the
        // entry for the smaller size.
        if (picture.surface != nullptr && cache != nullptr && picture.surface->w == width &&
            picture.surface->h == height) {
            cache->Store(info->file, *picture.surface);
        }
        // Failures go in as null surfaces; Adopt passes over them and the sprite is loaded when
        // drawn.
        decoded.emplace(path, picture);
    }
    return decoded;
}

// Returns the sprite's texture, loading it on first use, or null when there is none. The pointer
// leads into the map, where adding other entries does not move it; it holds until ForgetReduced
// drops the entry.
SdlRenderer::CachedTexture* SdlRenderer::Sprite(std::string_view path) {
    auto found = sprites_.find(path);
    if (found == sprites_.end()) {
        CachedTexture cached;
        if (const Sprites::SpriteInfo* info = Sprites::Find(path)) {
            std::string error;
            const Picture picture = SdlPictureDecoder::Decode(info->file, error);
            cached = picture.surface != nullptr ? MakeSpriteTexture(picture) : CachedTexture{};
            SDL_FreeSurface(picture.surface);
            if (cached.texture == nullptr) {
                // `error` is empty when the file was read but a later step failed, and then SDL's
                // own message is used.
                Log::Once("SdlRenderer",
                          "cannot load sprite " + std::string(path) + ": " + (error.empty() ? SDL_GetError() : error));
            }
        }
        // An unknown path or a failed load is stored as a null texture, so it is not tried again
        // each frame.
        found = sprites_.emplace(std::string(path), cached).first;
    }
    return found->second.texture != nullptr ? &found->second : nullptr;
}

void SdlRenderer::DrawSprite(const DrawCommand& command, const RectLayout::ScreenMapping& mapping) {
    CachedTexture* sprite = Sprite(command.resource);
    if (sprite == nullptr) {
        return;
    }
    const Rect box = mapping.CanvasToScreen(command.rect);
    const SDL_Color color = ToSdl(command.color);
    // Tint and alpha stay on the texture, which other commands share, so they are set at each
    // draw.
    SDL_SetTextureColorMod(sprite->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(sprite->texture, color.a);
    // The uv values are fractions of the texture, so they fit full-size and shrunk pictures alike:
    // x 0.5 and width 0.25 give 100 and 50 on a texture 200 wide, 50 and 25 on one 100 wide. At
    // least one pixel is taken, so a very thin slice still shows.
    const SDL_Rect source{static_cast<int>(std::lround(command.uv.x * sprite->width)),
                          static_cast<int>(std::lround(command.uv.y * sprite->height)),
                          std::max(1, static_cast<int>(std::lround(command.uv.width * sprite->width))),
                          std::max(1, static_cast<int>(std::lround(command.uv.height * sprite->height)))};
    const SDL_FRect target{box.x, box.y, box.width, box.height};
    SDL_RenderCopyF(renderer_, sprite->texture, &source, &target);
}

// Returns the texture of a text at a pixel size, rendering it if it is not cached. The key has no
// colour in it: the letters are rendered white and DrawText tints them, so one texture serves them
// all.
SdlRenderer::CachedTexture* SdlRenderer::TextTexture(const DrawCommand& command, int pixels) {
    const auto key = std::make_tuple(command.resource, command.font, command.style, pixels);
    auto found = texts_.find(key);
    if (found != texts_.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    TTF_Font* font = fonts_.FontFor(command.font, command.style, pixels, command.resource);
    if (font == nullptr) {
        return nullptr;
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, command.resource.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface != nullptr && surface->format->format != SdlPictureCache::kFormat) {
        // In the pictures' form: text and pictures share one texture format, so a renderer that picks
        // its shader by format (SDL's GLES one, a phone's) draws both with one and keeps its batches.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SdlPictureCache::kFormat, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    if (surface == nullptr) {
        Log::Once("SdlRenderer", std::string("cannot draw text: ") + TTF_GetError());
        return nullptr;
    }
    CachedTexture cached;
    cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // Read before the surface is freed.
    cached.width = surface->w;
    cached.height = surface->h;
    cached.lastUsed = frame_;
    SDL_FreeSurface(surface);
    // Nothing is stored on failure, so the text is tried again at its next draw.
    if (cached.texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    // Done before the new entry goes in, so it cannot be dropped itself. With 2048 recent texts
    // this frees none and the map grows to 2049; the next new text then makes Evict drop one.
    if (texts_.size() >= kMaxCachedTexts) {
        Evict();
    }
    return &texts_.emplace(key, cached).first->second;
}

void SdlRenderer::DrawText(const DrawCommand& command, const RectLayout::ScreenMapping& mapping) {
    // Rendered at the size shown rather than scaled: a font size of 40 at scale 0.5 is 20 pixels.
    // Text that rounds to 0 pixels is not drawn.
    const int pixels = static_cast<int>(std::lround(command.fontSize * mapping.scale));
    if (pixels < 1 || command.resource.empty()) {
        return;
    }
    CachedTexture* text = TextTexture(command, pixels);
    if (text == nullptr) {
        return;
    }
    const Rect box = mapping.CanvasToScreen(command.rect);
    const SDL_Color color = ToSdl(command.color);
    SDL_SetTextureColorMod(text->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(text->texture, color.a);
    // Centre the rendered run on the line's box; whole pixels keep letters crisp.
    const float x = std::round(box.x + (box.width - static_cast<float>(text->width)) * 0.5f);
    // With the box at y 10 and 30 high, a run 25 high goes to 12.5, rounded to 13. A run 40 high
    // starts at 5 and sticks out evenly above and below.
    const float y = std::round(box.y + (box.height - static_cast<float>(text->height)) * 0.5f);
    const SDL_FRect target{x, y, static_cast<float>(text->width), static_cast<float>(text->height)};
    SDL_RenderCopyF(renderer_, text->texture, nullptr, &target);
}

// Drops texts past their lifetime, and others while the map is over its limit. The size is read
// afresh at each step, so the second kind stops once 2048 are left. Those go in key order, not by
// age.
void SdlRenderer::Evict() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextLifetimeFrames || texts_.size() > kMaxCachedTexts) {
            SDL_DestroyTexture(it->second.texture);
            // erase returns the next entry; stepping on from the erased one would be invalid.
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}
