// Decoded pictures kept between starts: read back as they were stored, and
// decoded afresh when the picture changed or the entry was damaged.
#include "platform/sdl/SdlPictureCache.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {
// The pixels count up from a start that depends on the seed, so a 5 x 3 picture has 15 different
// values and seeds 1 and 2 give different pictures. The caller frees the surface.
SDL_Surface* Picture(int width, int height, std::uint32_t seed) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SdlPictureCache::kFormat);
    for (int y = 0; y < height; ++y) {
        // Rows are found by pitch, in bytes, because a surface may pad its rows.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            row[x] = seed * 2654435761u + static_cast<std::uint32_t>(y * width + x);
        }
    }
    return surface;
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) {
        return false;
    }
    for (int y = 0; y < a.h; ++y) {
        // Compares only the w * 4 bytes of real pixels in each row; padding may differ between
        // equal pictures. The 4 assumes 32-bit pixels.
        if (std::memcmp(static_cast<const unsigned char*>(a.pixels) + y * a.pitch,
                        static_cast<const unsigned char*>(b.pixels) + y * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are on file before
    // the next step reads them. Old content is replaced.
    std::ofstream(file, std::ios::binary) << bytes;
}

// An empty folder gives an empty path.
std::filesystem::path OnlyEntry(const std::filesystem::path& folder) {
    std::filesystem::path found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_TRUE(found.empty()) << "one entry per picture and size";
        found = entry.path();
    }
    return found;
}
} // namespace

TEST(SdlPictureCache, KeepsPicturesUntilTheyChangeOrTheEntryIsDamaged) {
    testing_support::TempFolder folder;
    const auto source = folder / "bg.png";
    // Plain text, not a PNG: a picture that Load returns can't have been decoded from this file.
    WriteFile(source, "the picture's file");
    const SdlPictureCache cache(folder / "cache");
    SDL_Surface* picture = Picture(5, 3, 1);
    EXPECT_EQ(cache.Load(source, 5, 3), nullptr) << "nothing kept yet";
    ASSERT_TRUE(cache.Store(source, *picture));

    SDL_Surface* kept = cache.Load(source, 5, 3);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(SamePixels(*picture, *kept));
    EXPECT_EQ(kept->format->format, SdlPictureCache::kFormat);
    SDL_FreeSurface(kept);
    EXPECT_EQ(cache.Load(source, 4, 3), nullptr) << "another size is another entry";

    // A damaged entry (a byte of its pixels, or cut short) is not used.
    const auto entry = OnlyEntry(folder / "cache");
    std::string bytes;
    {
        // The inner block closes the entry before it is rewritten below.
        std::ifstream in(entry, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string flipped = bytes;
    // One flipped bit leaves the length as it was, so only a check of the content can notice it.
    flipped[flipped.size() - 3] ^= 0x40;
    WriteFile(entry, flipped);
    {
        testing_support::LogCapture log;
        EXPECT_EQ(cache.Load(source, 5, 3), nullptr);
        EXPECT_TRUE(log.Contains("damaged entry"));
    }
    // Four bytes less is one pixel short.
    WriteFile(entry, bytes.substr(0, bytes.size() - 4));
    EXPECT_EQ(cache.Load(source, 5, 3), nullptr);
    // With the old bytes back the entry loads again, so it was the damage that was refused, and
    // the failed loads left nothing behind that blocks it.
    WriteFile(entry, bytes);
    kept = cache.Load(source, 5, 3);
    ASSERT_NE(kept, nullptr);
    SDL_FreeSurface(kept);

    // The picture changed (new content): its entry no longer holds, and the new one replaces it.
    WriteFile(source, "the picture's new, longer file");
    EXPECT_EQ(cache.Load(source, 5, 3), nullptr);
    SDL_Surface* changed = Picture(5, 3, 2);
    ASSERT_TRUE(cache.Store(source, *changed));
    kept = cache.Load(source, 5, 3);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(SamePixels(*changed, *kept));
    // Called for its check alone: the new entry must have taken the old one's place, not joined
    // it.
    OnlyEntry(folder / "cache");
    SDL_FreeSurface(kept);
    SDL_FreeSurface(changed);
    SDL_FreeSurface(picture);
}
