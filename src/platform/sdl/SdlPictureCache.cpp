#include "platform/sdl/SdlPictureCache.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

namespace {
constexpr std::string_view kMagic = "WGPX0001";
constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

std::uint64_t HashText(std::string_view text) {
    std::uint64_t hash = kFnvOffset;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
    }
    return hash;
}

// FNV-1a over 8-byte words: quick over megabytes, and enough to catch a torn or damaged entry.
std::uint64_t Checksum(const unsigned char* bytes, std::size_t size) {
    std::uint64_t hash = kFnvOffset;
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, 8);
        hash = (hash ^ word) * kFnvPrime;
    }
    for (; at < size; ++at) {
        hash = (hash ^ bytes[at]) * kFnvPrime;
    }
    return hash;
}

template <typename T> void Put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T> bool Get(std::string_view bytes, std::size_t& at, T& value) {
    if (bytes.size() - at < sizeof value) {
        return false;
    }
    std::memcpy(&value, bytes.data() + at, sizeof value);
    at += sizeof value;
    return true;
}
} // namespace

SdlPictureCache::SdlPictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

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
    return file.string() + "|" + std::to_string(size) + "|" + std::to_string(changed.time_since_epoch().count()) + "|" +
           std::to_string(width) + "x" + std::to_string(height);
}

std::filesystem::path SdlPictureCache::EntryFile(const std::filesystem::path& file, int width, int height) const {
    // One entry per picture and size: a changed picture replaces its old entry.
    const std::string name = file.string() + "@" + std::to_string(width) + "x" + std::to_string(height);
    char entry[24];
    std::snprintf(entry, sizeof entry, "%016llx.px", static_cast<unsigned long long>(HashText(name)));
    return folder_ / entry;
}

SDL_Surface* SdlPictureCache::Load(const std::filesystem::path& file, int width, int height) const {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    const std::string key = Key(file, width, height);
    if (key.empty()) {
        return nullptr;
    }
    const auto bytes = Files::ReadText(EntryFile(file, width, height));
    if (!bytes) {
        return nullptr;
    }
    const std::string_view entry = *bytes;
    std::size_t at = kMagic.size();
    std::uint32_t keyLength = 0;
    std::int32_t storedWidth = 0;
    std::int32_t storedHeight = 0;
    std::uint64_t checksum = 0;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const std::size_t pixelBytes = rowBytes * static_cast<std::size_t>(height);
    const bool headerFits = entry.substr(0, kMagic.size()) == kMagic && Get(entry, at, keyLength) &&
                            keyLength == key.size() && entry.size() - at >= keyLength &&
                            entry.substr(at, keyLength) == key;
    at += headerFits ? keyLength : 0;
    if (!headerFits || !Get(entry, at, storedWidth) || !Get(entry, at, storedHeight) || !Get(entry, at, checksum) ||
        storedWidth != width || storedHeight != height || entry.size() - at != pixelBytes) {
        return nullptr; // another picture under the same name, or an entry cut short: decode afresh
    }
    const auto* pixels = reinterpret_cast<const unsigned char*>(entry.data() + at);
    if (Checksum(pixels, pixelBytes) != checksum) {
        Log::Line("SdlPictureCache", "a damaged entry for " + file.string() + " is decoded again");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    auto* target = static_cast<unsigned char*>(surface->pixels);
    for (int row = 0; row < height; ++row) {
        std::memcpy(target + static_cast<std::size_t>(row) * static_cast<std::size_t>(surface->pitch),
                    pixels + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    }
    return surface;
}

bool SdlPictureCache::Store(const std::filesystem::path& file, const SDL_Surface& picture) const {
    if (picture.format == nullptr || picture.format->format != SDL_PIXELFORMAT_ARGB8888 || picture.w <= 0 ||
        picture.h <= 0) {
        return false;
    }
    const std::string key = Key(file, picture.w, picture.h);
    if (key.empty()) {
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(picture.w) * 4;
    std::string pixels(rowBytes * static_cast<std::size_t>(picture.h), '\0');
    const auto* source = static_cast<const unsigned char*>(picture.pixels);
    for (int row = 0; row < picture.h; ++row) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * rowBytes,
                    source + static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.pitch), rowBytes);
    }
    std::string entry(kMagic);
    Put(entry, static_cast<std::uint32_t>(key.size()));
    entry += key;
    Put(entry, static_cast<std::int32_t>(picture.w));
    Put(entry, static_cast<std::int32_t>(picture.h));
    Put(entry, Checksum(reinterpret_cast<const unsigned char*>(pixels.data()), pixels.size()));
    entry += pixels;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // A cache: written whole under its name, but never worth a disk sync.
    return Files::WriteAtomically(EntryFile(file, picture.w, picture.h), entry, Files::Sync::Written);
}
