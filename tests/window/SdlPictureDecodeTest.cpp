// Pictures decode into the one pixel form the window uploads, shrunk to the
// size asked, and say whether they are opaque (what an opaque background
// covers is not drawn, so a wrong "opaque" would hide the screen below).
#include "platform/sdl/SdlImage.h"
#include "platform/sdl/SdlPictureCache.h"
#include "platform/sdl/SdlRenderer.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>

// Each case saves an 8 x 6 picture as PNG and decodes it twice, then decodes a file that does not
// exist.
TEST(SdlPictureDecode, GivesTheUploadFormAndTellsOpaquePictures) {
    testing_support::TempFolder folder;
    struct Case {
        const char* name;
        Uint32 format;
        Uint8 cornerAlpha; // one pixel's alpha; the rest are opaque
        bool opaque;
    };
    const Case cases[] = {
        {"rgba.png", SDL_PIXELFORMAT_ABGR8888, 255, true},
        {"one-clear-pixel.png", SDL_PIXELFORMAT_ARGB8888, 0, false},
        {"one-faint-pixel.png", SDL_PIXELFORMAT_ABGR8888, 254, false},
        {"rgb.png", SDL_PIXELFORMAT_RGB24, 255, true},
    };
    for (const Case& c : cases) {
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_ABGR8888);
        SDL_FillRect(source, nullptr, SDL_MapRGBA(source->format, 200, 100, 50, 255));
        // The odd pixel sits in the last column of the last row, so an opacity scan that stops
        // early misses it, and pixel 0, whose color is compared below, stays the same in each
        // case.
        const SDL_Rect corner{7, 5, 1, 1};
        SDL_FillRect(source, &corner, SDL_MapRGBA(source->format, 200, 100, 50, c.cornerAlpha));
        SDL_Surface* saved = SDL_ConvertSurfaceFormat(source, c.format, 0);
        const auto file = folder / c.name;
        std::string error;
        ASSERT_TRUE(SdlImage::SavePng(*saved, file, error)) << error;
        SDL_FreeSurface(saved);
        SDL_FreeSurface(source);

        // A size of 0 x 0 keeps the picture's own 8 x 6; 4 x 3 halves both sides.
        for (const auto& [width, height] : {std::pair{0, 0}, std::pair{4, 3}}) {
            std::string error;
            const SdlRenderer::Picture picture = SdlPictureDecoder::Decode(file, error, width, height);
            ASSERT_NE(picture.surface, nullptr) << c.name;
            EXPECT_EQ(picture.surface->format->format, SdlPictureCache::kFormat) << c.name;
            EXPECT_EQ(picture.surface->w, width == 0 ? 8 : width) << c.name;
            EXPECT_EQ(picture.surface->h, height == 0 ? 6 : height) << c.name;
            Uint8 r = 0;
            Uint8 g = 0;
            Uint8 b = 0;
            Uint8 a = 0;
            SDL_GetRGBA(static_cast<const Uint32*>(picture.surface->pixels)[0], picture.surface->format, &r, &g, &b,
                        &a);
            EXPECT_EQ((std::array<int, 4>{r, g, b, a}), (std::array<int, 4>{200, 100, 50, 255})) << c.name;
            // Opacity is compared at full size only. Shrinking blends the corner with its
            // neighbors: 254 averaged with three times 255 is 254.75, which can round to an opaque
            // 255.
            if (width == 0) {
                EXPECT_EQ(picture.opaque, c.opaque) << c.name;
            }
            // The surface belongs to the caller, so each pass frees its own.
            SDL_FreeSurface(picture.surface);
        }
    }
    std::string error;
    const SdlRenderer::Picture missing = SdlPictureDecoder::Decode(folder / "none.png", error);
    EXPECT_EQ(missing.surface, nullptr);
    EXPECT_FALSE(error.empty());
    // A failed decode must not claim to be opaque, or it would hide what lies below while drawing
    // nothing.
    EXPECT_FALSE(missing.opaque);
}
