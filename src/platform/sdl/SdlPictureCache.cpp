/*
 * Keeps decoded pictures on disk as raw pixels and reads them back while they still match their
 * source file. Store and Load build the same two strings: a file name from the path and drawn
 * size, and a longer key that also holds the source's size and change time. The key goes inside
 * the entry and is handed to the reader for checking, so a stale entry is found but not used. A
 * failure in Load means a null surface, upon which the caller decodes the picture itself.
 */
#include "platform/sdl/SdlPictureCache.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PictureCacheEntry.h"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

namespace {
constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

// FNV-1a: each byte is XORed in, then multiplied, wrapping at 64 bits. The result names files that
// a later run must find again, which std::hash does not promise. The cast keeps bytes from 0x80 up
// from being sign-extended into the high bits.
std::uint64_t HashText(std::string_view text) {
    std::uint64_t hash = kFnvOffset;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
    }
    return hash;
}
} // namespace

SdlPictureCache::SdlPictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

// An empty key means the file's size or change time could not be read; Load and Store both give up
// on it.
std::string SdlPictureCache::Key(const std::filesystem::path& file, int width, int height) const {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        return {};
    }
    const auto changed = std::filesystem::last_write_time(file, error);
    if (error) {
        return {};
    }
    // The pixels' form is part of the name: entries kept in another byte order are decoded afresh.
    return std::string(SDL_GetPixelFormatName(kFormat)) + "|" + file.string() + "|" + std::to_string(size) + "|" +
           std::to_string(changed.time_since_epoch().count()) + "|" + std::to_string(width) + "x" +
           std::to_string(height);
}

std::filesystem::path SdlPictureCache::EntryFile(const std::filesystem::path& file, int width, int height) const {
    // One entry per picture and size: a changed picture replaces its old entry.
    const std::string name = file.string() + "@" + std::to_string(width) + "x" + std::to_string(height);
    // 16 hex digits, ".px" and the closing null take 20 of the 24 bytes.
    char entry[24];
    std::snprintf(entry, sizeof entry, "%016llx.px", static_cast<unsigned long long>(HashText(name)));
    return folder_ / entry;
}

SDL_Surface* SdlPictureCache::Load(const std::filesystem::path& file, int width, int height) const {
    const std::string key = Key(file, width, height);
    if (key.empty()) {
        return nullptr;
    }
    const auto bytes = Files::ReadText(EntryFile(file, width, height));
    if (!bytes) {
        return nullptr;
    }
    std::string error;
    const auto pixels = PictureCacheEntry::Read(*bytes, key, width, height, error);
    if (!pixels) {
        // Matches the reader's message word for word; if that text changes, damaged entries are no
        // longer logged.
        if (error == "a damaged entry") {
            Log::Line("SdlPictureCache", "a damaged entry for " + file.string() + " is decoded again");
        }
        return nullptr; // another picture or size under the same name, or cut short: decoded afresh
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
    if (surface == nullptr) {
        return nullptr;
    }
    // The entry's rows are packed, while a surface's pitch may include padding, so the rows are
    // copied one by one. At width 3 a row is 12 bytes, and with a pitch of 16 row 2 goes from
    // offset 24 to offset 32.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    auto* target = static_cast<unsigned char*>(surface->pixels);
    for (int row = 0; row < height; ++row) {
        std::memcpy(target + static_cast<std::size_t>(row) * static_cast<std::size_t>(surface->pitch),
                    pixels->data() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    }
    return surface;
}

bool SdlPictureCache::Store(const std::filesystem::path& file, const SDL_Surface& picture) const {
    // Other formats may not have 4 bytes a pixel, which the row size below counts on.
    if (picture.format == nullptr || picture.format->format != kFormat || picture.w <= 0 || picture.h <= 0) {
        return false;
    }
    const std::string key = Key(file, picture.w, picture.h);
    if (key.empty()) {
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(picture.w) * 4;
    // Drops any padding at the row ends, giving the packed rows that Load expects.
    std::string pixels(rowBytes * static_cast<std::size_t>(picture.h), '\0');
    const auto* source = static_cast<const unsigned char*>(picture.pixels);
    for (int row = 0; row < picture.h; ++row) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * rowBytes,
                    source + static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.pitch), rowBytes);
    }
    const std::string entry = PictureCacheEntry::Write(key, picture.w, picture.h, pixels);
    std::error_code error;
    // The error is not looked at: without the folder the write below fails and reports it.
    std::filesystem::create_directories(folder_, error);
    // A cache: written whole under its name, but never worth a disk sync.
    return Files::WriteAtomically(EntryFile(file, picture.w, picture.h), entry, Files::Sync::Written);
}
